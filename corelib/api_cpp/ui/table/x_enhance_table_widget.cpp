// The paged entity table: screens and extend functions above the grid, the paging bar below.
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_date_or_datetime_edit_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace qav::ui::custom {

using qav::core::XLanguage;
using qav::core::XQueryParam;

namespace {
// The date of a date screen that stands for "no filter"; an empty screen starts on it.
const QDate NO_FILTER_DATE(2000, 1, 1);
// Midnight on that day. Any other time of the same day, such as 00:01, differs from it and counts
// as a filter. It is built from NO_FILTER_DATE, so it has to stay below that line.
const QDateTime NO_FILTER_DATE_TIME(NO_FILTER_DATE, QTime(0, 0));

// With content-following widths on, sizes the grid's data columns to their headers and cells.
void FitColumns(XTableWidget* grid)
{
    // Tested here so that callers can call without asking first. A delayed call also sees the
    // setting as it is when the timer fires, not as it was when the grid was shown.
    if (!grid->GetDynamicColWidth())
        return;
    // The column's index serves as its position in the grid, so a column with a negative one has
    // nothing to resize.
    for (const XTableColumn& column : grid->GetColumnList())
        if (!column.GetIsExtendWin() && column.GetIndex() >= 0)
            grid->resizeColumnToContents(column.GetIndex());
}

// The grid sets its fixed column widths whenever it is shown, after its event filters have run;
// content-following widths are therefore applied once that show has been handled.
class XFitColumnsOnShow : public QObject
{
public:
    // The grid is the filter's parent and deletes it. The object name is the mark by which
    // SetDynamicColWidth finds out that a grid already has its filter.
    explicit XFitColumnsOnShow(XTableWidget* grid) : QObject(grid), grid_(grid) { setObjectName(NAME); }
    static const QString NAME;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == grid_ && event->type() == QEvent::Show) {
            XTableWidget* grid = grid_;
            // A zero timer runs once control is back in the event loop, after the grid has handled
            // the show. The lambda holds the grid's pointer and not this filter, and the grid as
            // context object cancels the call when it is destroyed.
            QTimer::singleShot(0, grid, [grid]() { FitColumns(grid); }); // dropped with the grid
        }
        // The event is passed on; returning true would keep the show from reaching the grid.
        return false;
    }

private:
    XTableWidget* grid_;
};
const QString XFitColumnsOnShow::NAME = QStringLiteral("fitColumnsOnShow");
}

// The other constructors delegate to this one. The top row is filled from left to right: add
// button, extend functions, stretch, a label and an editor for each screen, filter button. The
// screens are copied and the copies take the values the user enters, while the extend functions
// are taken over and deleted with the widget.
XEnhanceTableWidget::XEnhanceTableWidget(QWidget* parent, const QString& title, const QList<XTableColumn>& columns,
                                         bool isNumber, bool isAdd, bool isDel, bool isPaging, int pagingBtnCount,
                                         PagingBtnStyle style, PagingBtnForm form,
                                         const QList<XTableExtfun*>& extfuns, const QList<QString>& operationBtnList,
                                         const QList<XTableScreen>& screens, bool isGroupBox)
    : QWidget(parent), isAdd_(isAdd), isPaging_(isPaging), isGroupBox_(isGroupBox), screens_(screens),
      extfuns_(extfuns)
{
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    // Everything below goes into innerLayout_, which is the outer layout itself or, with a group
    // box, the layout inside that box.
    innerLayout_ = layout_;
    if (isGroupBox) {
        groupBox_ = new QGroupBox(title, this);
        layout_->addWidget(groupBox_);
        innerLayout_ = new QVBoxLayout(groupBox_);
    }
    // Has to run once innerLayout_ is settled and before the grid is added, or the row would not
    // stand above the grid. It also sets topLayout_ and addBtn_, which are used further down.
    BuildTopRow(title);

    table_ = new XTableWidget(this, columns, isNumber, isDel, operationBtnList);
    using T = XTableWidget;
    using E = XEnhanceTableWidget;
    connect(table_, &T::SendEnterChangeAddRate, this, &E::SendEnderChangeAddRowRate);
    // The grid's signals are passed on so that an owner connects to this widget alone. QOverload
    // names the variant, because SendChange and SendEdit exist both for one id and for a vector of
    // ids.
    connect(table_, QOverload<const QString&, const QString&, const QVariant&>::of(&T::SendChange), this,
            QOverload<const QString&, const QString&, const QVariant&>::of(&E::SendChange));
    connect(table_, QOverload<const QVector<QString>&, const QString&, const QVariant&>::of(&T::SendChange), this,
            QOverload<const QVector<QString>&, const QString&, const QVariant&>::of(&E::SendChange));
    connect(table_, QOverload<const QString&, const QString&, const QVariant&>::of(&T::SendEdit), this,
            QOverload<const QString&, const QString&, const QVariant&>::of(&E::SendEdit));
    connect(table_, QOverload<const QVector<QString>&, const QString&, const QVariant&>::of(&T::SendEdit), this,
            QOverload<const QVector<QString>&, const QString&, const QVariant&>::of(&E::SendEdit));
    connect(table_, &T::DelBtnClick, this, &E::DelBtnClick);
    // Unlike a plain relay this runs a method, which stores the order in the query before a page
    // is asked for.
    connect(table_, &T::OnOrder, this, &E::TableOrder);
    connect(table_, &T::OperationBtnClicked, this, &E::OperationBtnClicked);
    connect(table_, &T::OnInfo, this, &E::SendRowInfo);
    connect(table_, &T::SendInputPrompt, this, &E::SendInputPrompt);
    connect(table_, &T::SendPromptChanged, this, &E::SendPromptChanged);
    connect(table_, &T::SendSelectedUnitPropertyName, this, &E::SendSelectedUnitPropertyName);
    connect(table_, &T::SendSelectBtnClicked, this, &E::SendSelectBtnClicked);
    connect(table_, &T::SendImageLabelClicked, this, &E::SendImageLabelClicked);
    connect(table_, &T::SendMultChanged, this, &E::SendMultChanged);
    connect(table_, &T::SendKeyF2, this, &E::SendKeyF2);
    // The title is captured by value, since the constructor's parameter is gone when the signal
    // comes. With the title "Stock" and the text "too long" the message reads "Stock：too long";
    // without a title it is the text alone.
    connect(table_, &T::SendVerificationInfo, this, [this, title](const QString& text) {
        qav::core::XInfo info(title.isEmpty() ? text : title + QStringLiteral("：") + text);
        info.SetWarning();
        emit SendRefusal(info);
    });
    innerLayout_->addWidget(table_);

    if (isPaging) {
        paging_ = new XPagingBtnGroup(this, form, pagingBtnCount, style);
        innerLayout_->addWidget(paging_);
        connect(paging_, &XPagingBtnGroup::BeginPaging, this, &E::BeginPaging);
    }
    // The stretch is added after the buttons and before the screens, so it pushes the screens to
    // the right edge. The layout takes ownership of it.
    if (addBtn_ || !extfuns_.isEmpty() || !screens_.isEmpty()) {
        spacer_ = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        topLayout_->addItem(spacer_);
    }
    // Editor i belongs to screen i: UpdateQueryParam pairs the two lists by position, so each pass
    // must append exactly one widget.
    for (int i = 0; i < screens_.size(); ++i) {
        auto* label = new QLabel(screens_[i].GetTitle(), this);
        QWidget* editor = BuildScreen(i);
        editor->setMaximumWidth(200);
        topLayout_->addWidget(label);
        topLayout_->addWidget(editor);
        screenWidgets_.append(editor);
    }
    // Without screens there is no filter button, and GetIsScreenState then answers false.
    if (!screens_.isEmpty()) {
        screenBtn_ = new QPushButton(XLanguage::Tr(105), this);
        screenBtn_->setCheckable(true);
        // The filter works only while the button is pressed, whatever the boxes hold: a pressed
        // button stands out plainly, so that a box's text with the filter off is not taken for a
        // filter that finds everything.
        screenBtn_->setStyleSheet(QStringLiteral("QPushButton:checked{background-color:#1e6fd9;color:white;"
                                                 "font-weight:bold;border:1px solid #124a94;padding:2px 8px;}"));
        topLayout_->addWidget(screenBtn_);
        // Connected to clicked and not to toggled: ScreenChanged presses the button by setChecked,
        // which emits toggled but not clicked. With toggled, the edit that first presses the
        // button would ask for the page twice.
        connect(screenBtn_, &QPushButton::clicked, this, &E::ScreenBtn);
    }
}

XEnhanceTableWidget::XEnhanceTableWidget(QWidget* parent, const QString& title, const QList<XTableColumn>& columns,
                                         bool isNumber, bool isAdd, bool isDel, bool isPaging, int pagingBtnCount,
                                         PagingBtnStyle style, PagingBtnForm form,
                                         const QList<QString>& operationBtnList, const QList<XTableScreen>& screens,
                                         bool isGroupBox)
    : XEnhanceTableWidget(parent, title, columns, isNumber, isAdd, isDel, isPaging, pagingBtnCount, style, form,
                          QList<XTableExtfun*>(), operationBtnList, screens, isGroupBox)
{
}

// A table without a paging bar. The count, style and form passed on here have no effect, as they
// are read only when isPaging is true.
XEnhanceTableWidget::XEnhanceTableWidget(QWidget* parent, const QString& title, const QList<XTableColumn>& columns,
                                         bool isNumber, bool isAdd, bool isDel, const QList<XTableExtfun*>& extfuns,
                                         const QList<QString>& operationBtnList, const QList<XTableScreen>& screens,
                                         bool isGroupBox)
    : XEnhanceTableWidget(parent, title, columns, isNumber, isAdd, isDel, false, 5, PBS_Icon, PBF_Simple, extfuns,
                          operationBtnList, screens, isGroupBox)
{
}

XEnhanceTableWidget::XEnhanceTableWidget(QWidget* parent, const QString& title, const QList<XTableColumn>& columns,
                                         bool isNumber, bool isAdd, bool isDel, const QList<QString>& operationBtnList,
                                         const QList<XTableScreen>& screens, bool isGroupBox)
    : XEnhanceTableWidget(parent, title, columns, isNumber, isAdd, isDel, false, 5, PBS_Icon, PBF_Simple,
                          QList<XTableExtfun*>(), operationBtnList, screens, isGroupBox)
{
}

XEnhanceTableWidget::XEnhanceTableWidget(QWidget* parent, const QString& title, const QList<XTableColumn>& columns,
                                         bool isNumber, bool isAdd, bool isDel, bool isGroupBox)
    : XEnhanceTableWidget(parent, title, columns, isNumber, isAdd, isDel, false, 5, PBS_Icon, PBF_Simple,
                          QList<XTableExtfun*>(), QList<QString>(), QList<XTableScreen>(), isGroupBox)
{
}

XEnhanceTableWidget::~XEnhanceTableWidget()
{
    // The caller hands over the extend functions: it must neither delete them nor give the same
    // ones to a second table.
    qDeleteAll(extfuns_);
}

void XEnhanceTableWidget::BuildTopRow(const QString&)
{
    // Made even when nothing goes into it, because the constructor and DisableBin use it without a
    // test.
    topLayout_ = new QHBoxLayout();
    innerLayout_->addLayout(topLayout_);
    if (isAdd_) {
        addBtn_ = new QPushButton(XLanguage::Tr(76), this);
        topLayout_->addWidget(addBtn_);
        // The lambda drops the checked flag that clicked carries.
        connect(addBtn_, &QPushButton::clicked, this, [this]() { emit AddBtnClick(); });
    }
    for (XTableExtfun* extfun : qAsConst(extfuns_))
        BuildExtfun(extfun);
}

// Copies what it needs from the extend function: the connections capture the title, not the
// object.
void XEnhanceTableWidget::BuildExtfun(XTableExtfun* extfun)
{
    const QString title = extfun->GetTitle();
    if (extfun->GetType() == XTableExtfun::XTE_Button) {
        auto* button = new QPushButton(title, this);
        topLayout_->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, title]() {
            // Both variants are sent for one click, so a receiver connected to both runs twice.
            // The ids are read at the click, after the directly connected receivers of the first
            // signal have finished.
            emit SendExtendBtn(title);
            emit SendExtendBtn(title, GetMultiEntityId());
        });
    } else if (extfun->GetType() == XTableExtfun::XTE_ComboBox) {
        // Leaves before the label is added, so that no label stands in the row without its box.
        if (extfun->GetEnumParamMap().isEmpty()) {
            X_LOG_INFO << "表格扩展功能下拉列表为空";
            return;
        }
        topLayout_->addWidget(new QLabel(title, this));
        auto* box = new XComboBox(this);
        box->setMaximumWidth(200);
        const QMap<QString, QVariant>& entries = extfun->GetEnumParamMap();
        // The key is the text shown and the value is the item's data. A QMap runs in key order, so
        // the entries appear sorted by their text.
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            box->addItem(it.key(), it.value());
        box->SetCurrentIndexByUserData(extfun->GetEnumValue());
        topLayout_->addWidget(box);
        connect(box, QOverload<int>::of(&XComboBox::SendUserChanged), this,
                [this, title, box]() { emit SendExtendCBox(title, box->currentData()); });
    } else {
        X_LOG_INFO << "未知表格控件扩展功能";
    }
}

// Picks the editor in a fixed order: a list of choices first, then the select button, then the
// property type. UpdateQueryParam casts the editors back without a check and must test in the same
// order. Initial values are set before the change signal is connected, so building a screen asks
// for no page.
QWidget* XEnhanceTableWidget::BuildScreen(int index)
{
    XTableScreen& screen = screens_[index];
    if (!screen.GetEnumParamMap().isEmpty()) {
        auto* box = new XComboBox(this);
        box->UpdateItem(screen.GetEnumParamMap());
        connect(box, QOverload<int>::of(&XComboBox::SendUserChanged), this, &XEnhanceTableWidget::ScreenChanged);
        return box;
    }
    if (screen.GetIsSelectBtn()) {
        auto* container = new QWidget(this);
        auto* layout = new QHBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(container);
        // The text comes from whoever answers SendScreenBtnClicked; as plain text, any markup in
        // it is shown literally.
        label->setTextFormat(Qt::PlainText);
        auto* button = new QPushButton(XLanguage::Tr(23), container);
        layout->addWidget(label);
        layout->addWidget(button);
        // The index is captured, and SelectScreen looks the screen up by it at the click.
        connect(button, &QPushButton::clicked, this, [this, index, label]() { SelectScreen(index, label); });
        return container;
    }
    const QVariant& value = screen.GetValue();
    switch (screen.GetPropertyType()) {
    case QVariant::Bool: {
        auto* box = new QCheckBox(this);
        if (value.isValid())
            box->setChecked(value.toBool());
        connect(box, &QCheckBox::stateChanged, this, &XEnhanceTableWidget::ScreenChanged);
        return box;
    }
    case QVariant::Date: {
        auto* editor = new XDateOrDatetimeEditWidget(true, this);
        // A screen without a value starts on the date that UpdateQueryParam reads as no filter.
        editor->SetCurrentDate(value.isValid() ? value.toDate() : NO_FILTER_DATE);
        connect(editor, &XDateOrDatetimeEditWidget::SendDateChanged, this, &XEnhanceTableWidget::ScreenChanged);
        return editor;
    }
    case QVariant::DateTime: {
        auto* editor = new XDateOrDatetimeEditWidget(false, this);
        editor->SetCurrentDateTime(value.isValid() ? value.toDateTime() : NO_FILTER_DATE_TIME);
        connect(editor, &XDateOrDatetimeEditWidget::SendDateTimeChanged, this,
                &XEnhanceTableWidget::ScreenChanged);
        return editor;
    }
    // Whole numbers, decimals and text share this line edit; the text is turned into the
    // property's type when the query is built.
    default: {
        // No bottom: an emptied search field is no filter, not a refused text.
        auto* edit = new XLineEdit(this, QString(), QStringLiteral("search"), QVariant(), 50, false);
        edit->setPlaceholderText(screen.GetTitle());
        edit->setAlignment(Qt::AlignLeft);
        if (value.isValid())
            edit->setText(value.toString());
        // textChanged comes with each typed character and also with setText, so each of them asks
        // for a page again. That is why the initial text is set above this line.
        connect(edit, &QLineEdit::textChanged, this, &XEnhanceTableWidget::ScreenChanged);
        return edit;
    }
    }
}

// The receiver of the signal makes the choice and hands back value and text through the arguments.
// Both are read right after the emit, so the receiver must be connected directly; a queued one
// would run too late.
void XEnhanceTableWidget::SelectScreen(int index, QLabel* label)
{
    QVariant value;
    QString text;
    emit SendScreenBtnClicked(screens_[index].GetPropertyName(), value, text);
    label->setText(text);
    // Stored in the screen because the label shows only the text; UpdateQueryParam takes the value
    // from here.
    screens_[index].SetValue(value);
    ScreenChanged();
}

// Any edit of a screen switches the filter on. The button has to be pressed first, since
// UpdateQueryParam reads its state, and the query has to be complete before the page is asked for.
void XEnhanceTableWidget::ScreenChanged()
{
    if (screenBtn_)
        screenBtn_->setChecked(true);
    UpdateQueryParam();
    emit SendPaging();
}

// The click has already flipped the button, so its state is read from there and not from the
// argument. Releasing it takes the screens' parameters out of the query and keeps the editors'
// contents.
void XEnhanceTableWidget::ScreenBtn(bool)
{
    UpdateQueryParam();
    emit SendPaging();
}

void XEnhanceTableWidget::UpdateQueryParam()
{
    // Another filter gives another set of rows, in which a page such as 7 may not exist.
    page_.SetPageNum(1);
    const bool active = GetIsScreenState();
    for (int i = 0; i < screens_.size(); ++i) {
        XTableScreen& screen = screens_[i];
        const QString name = screen.GetPropertyName();
        const bool add = screen.GetIsAddQueryObject();
        // Removed before the filter state is tested: this clears the parameter when the filter
        // goes off, and keeps it from standing in the query twice when it is appended again below.
        if (add)
            query_.RemoveParam(name);
        if (!active)
            continue;
        QWidget* editor = screenWidgets_.value(i);
        // The value read from the editor; invalid when the editor stands for "no filter".
        QVariant value;
        qav::core::XQueryParamOperator op = qav::core::XQPO_EQUAL;
        if (!screen.GetEnumParamMap().isEmpty()) {
            const QVariant data = static_cast<XComboBox*>(editor)->currentData();
            if (screen.GetPropertyType() == QVariant::Int) {
                // An Int choice of -1 stands for "no filter", while 0 is a real value to search
                // for. For String the empty choice plays that part.
                if (data.toInt() != -1)
                    value = data.toInt();
            } else if (screen.GetPropertyType() == QVariant::String) {
                if (!data.toString().isEmpty())
                    value = data.toString();
            } else {
                value = data;
            }
        } else if (screen.GetIsSelectBtn()) {
            // No editor is read here: SelectScreen has already put the chosen value into the
            // screen, so the loop goes on without the shared steps at its end.
            if (add)
                query_.AppendParam(XQueryParam(name, qav::core::XQPO_EQUAL, screen.GetValue(), true));
            continue;
        } else {
            switch (screen.GetPropertyType()) {
            case QVariant::Bool:
                // A check box has no "no filter" state: while the filter is on, an unchecked box
                // searches for false.
                value = static_cast<QCheckBox*>(editor)->isChecked();
                break;
            case QVariant::Int: {
                bool ok = false;
                // Text that is not a whole decimal number leaves value invalid and so filters
                // nothing: "12" gives 12, while "12a" and an empty field give no filter.
                const int n = static_cast<XLineEdit*>(editor)->text().toInt(&ok, 10);
                if (ok)
                    value = n;
                break;
            }
            case QVariant::Double: {
                bool ok = false;
                const double d = static_cast<XLineEdit*>(editor)->text().toDouble(&ok);
                if (ok)
                    value = d;
                break;
            }
            case QVariant::Date: {
                const QDate date = static_cast<XDateOrDatetimeEditWidget*>(editor)->GetCurrentDate();
                // 1 January 2000 is reserved as the empty state, so choosing it switches this
                // screen off.
                if (date != NO_FILTER_DATE)
                    value = date;
                break;
            }
            case QVariant::DateTime: {
                const QDateTime dateTime = static_cast<XDateOrDatetimeEditWidget*>(editor)->GetCurrentDateTime();
                if (dateTime != NO_FILTER_DATE_TIME)
                    value = dateTime;
                break;
            }
            default: {
                const QString text = static_cast<XLineEdit*>(editor)->text();
                // Text is searched with the LIKE operator; the other kinds of screen keep
                // XQPO_EQUAL.
                op = qav::core::XQPO_LIKE;
                if (!text.isEmpty())
                    value = text;
                else
                    screen.SetValue(text);
                break;
            }
            }
        }
        // Leaves both the screen's stored value and the query as they are. The text branch has
        // therefore already stored its empty text itself.
        if (!value.isValid())
            continue;
        // The value is stored for every screen that gets here, including one that stays out of the
        // query, so that the owner can read it through GetScreenByState.
        screen.SetValue(value);
        if (add)
            query_.AppendParam(XQueryParam(name, op, value, true));
    }
}

// Changes the order alone; the page number and the screens' parameters stay as they are.
void XEnhanceTableWidget::TableOrder(const QString& propertyName, bool isDesc)
{
    query_.GetQueryProjections().SetOrder(propertyName);
    query_.GetQueryProjections().SetDesc(isDesc);
    emit SendPaging();
}

// The turning flag is set just for the length of the emit. A receiver has to run within it,
// through a direct connection, to see the flag; page requests from screens or sorting leave it
// unset.
void XEnhanceTableWidget::BeginPaging()
{
    // Only the paging buttons come here: the query is the one last counted.
    page_.SetIsTurning(true);
    emit SendPaging();
    page_.SetIsTurning(false);
}

// The widths are fitted after the rows are in, because they follow the cells' contents. The paging
// bar is redrawn from page_, so the owner updates the page before calling this.
void XEnhanceTableWidget::Refresh(QList<XTableRow*>& rows)
{
    table_->Refresh(rows);
    FitColumns(table_);
    RefreshPaging();
}

void XEnhanceTableWidget::RefreshPaging()
{
    // The bar gets the address of this widget's own page and not a copy, so both work on the same
    // page.
    if (paging_)
        paging_->SetPage(&page_);
}

// With byState true the result is null while the filter is off, so the caller has to test it. The
// pointer leads to the widget's own list: values may be changed, but adding or removing screens
// would break the pairing with the editors.
QList<XTableScreen>* XEnhanceTableWidget::GetScreenByState(bool byState)
{
    if (!byState)
        return &screens_;
    return GetIsScreenState() ? &screens_ : nullptr;
}

bool XEnhanceTableWidget::GetIsScreenState() const
{
    return screenBtn_ && screenBtn_->isChecked();
}

XEnhanceTableWidget* XEnhanceTableWidget::AddParam(const QString& key, const QVariant& value)
{
    params_.insert(key, value);
    // Returned so that calls can be chained.
    return this;
}

// The name is kept in the group box's title alone; without a group box it is empty, even if the
// constructor was given a title.
QString XEnhanceTableWidget::GetTableName() const
{
    return groupBox_ ? groupBox_->title() : QString();
}

// Does nothing without a group box. The title put before refusal messages is the constructor's and
// does not follow this change.
void XEnhanceTableWidget::SetTableName(const QString& name)
{
    if (groupBox_)
        groupBox_->setTitle(name);
}

// Looks at the widgets placed directly in the top row, so the button inside a select screen is not
// reached. Captions are compared with the text shown, which for the built-in buttons is the
// translated one.
void XEnhanceTableWidget::DisableBin(const QList<QString>& captions)
{
    for (int i = 0; i < topLayout_->count(); ++i) {
        // The stretch has no widget; qobject_cast turns that null, like any widget that is not a
        // push button, into null.
        auto* button = qobject_cast<QPushButton*>(topLayout_->itemAt(i)->widget());
        if (button && captions.contains(button->text()))
            button->setEnabled(false);
    }
}

const QList<XTableColumn>& XEnhanceTableWidget::GetColumnList() const { return table_->GetColumnList(); }
QList<QVariant> XEnhanceTableWidget::GetAllIdList() { return table_->GetAllIdList(); }
QList<QVariant> XEnhanceTableWidget::GetMultiEntityId() { return table_->GetMultiEntityId(); }
QPoint XEnhanceTableWidget::GetOperationBtnPoint(const QString& entityId, const QString& caption)
{
    return table_->GetOperationBtnPoint(entityId, caption);
}
void XEnhanceTableWidget::SearchByPage(const QString& text) { table_->SearchByPage(text); }
void XEnhanceTableWidget::SetUnitValue(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    table_->SetUnitValue(entityId, propertyName, value);
}
void XEnhanceTableWidget::SetUnitEnumParam(const QString& entityId, const QString& propertyName,
                                           const QMap<QVariant, QString>& enumParam, const QVariant& value)
{
    table_->SetUnitEnumParam(entityId, propertyName, enumParam, value);
}
void XEnhanceTableWidget::OpenImageLabelEnterShow(const QSize& size) { table_->OpenImageLabelEnterShow(size); }
void XEnhanceTableWidget::UpdateColWidth()
{
    table_->UpdateColWidth();
    // Has to follow the grid's own pass, which would otherwise replace the fitted widths.
    FitColumns(table_);
}
// Returns the inner grid and not this widget, so a chained call goes to the grid.
XTableWidget* XEnhanceTableWidget::SetUseRowProperty(bool value) { return table_->SetUseRowProperty(value); }
bool XEnhanceTableWidget::GetUseRowProperty() const { return table_->GetUseRowProperty(); }
void XEnhanceTableWidget::SetIsCheckBox(bool value) { table_->SetIsCheckBox(value); }
bool XEnhanceTableWidget::GetIsCheckBox() const { return table_->GetIsCheckBox(); }
void XEnhanceTableWidget::SetIsShowCheckBox(bool value) { table_->SetIsShowCheckBox(value); }
bool XEnhanceTableWidget::GetIsShowCheckBox() const { return table_->GetIsShowCheckBox(); }
bool XEnhanceTableWidget::GetIsDel() const { return table_->GetIsDel(); }
// The new setting must reach the grid first, because FitColumns reads it from there. Switching it
// off leaves the event filter installed, where it has no effect, and leaves the present widths
// alone.
void XEnhanceTableWidget::SetDynamicColWidth(bool value)
{
    table_->SetDynamicColWidth(value);
    // One filter per grid is enough; without this test each further call with true would add
    // another, and every show would fit the columns several times.
    if (value && !table_->findChild<QObject*>(XFitColumnsOnShow::NAME, Qt::FindDirectChildrenOnly))
        table_->installEventFilter(new XFitColumnsOnShow(table_));
    FitColumns(table_);
}
bool XEnhanceTableWidget::GetDynamicColWidth() const { return table_->GetDynamicColWidth(); }
void XEnhanceTableWidget::SetOpenEnterByLineEdit(bool value) { table_->SetOpenEnterByLineEdit(value); }
bool XEnhanceTableWidget::GetOpenEnterByLineEdit() const { return table_->GetOpenEnterByLineEdit(); }
// Lowering the count removes the rows beyond it together with their items; raising it adds empty
// rows.
void XEnhanceTableWidget::SetRowCount(int count) { table_->setRowCount(count); }
int XEnhanceTableWidget::GetSliderPosition() const { return table_->verticalScrollBar()->sliderPosition(); }
// Qt limits the position to the scroll bar's present range, so a saved position can be restored
// only once the rows are back in the grid.
void XEnhanceTableWidget::SetSliderPosition(int position) { table_->verticalScrollBar()->setSliderPosition(position); }
void XEnhanceTableWidget::ScrollToBottom() { table_->scrollToBottom(); }

} // namespace qav::ui::custom
