// The grid of the paged table: header, row layout, ownership, operation cells and widths.
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/table/x_cell_layout.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/ui/table/x_table_text_delegate.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_table_row_extend_frame.h"
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <utility>

namespace qav::ui::custom {

using qav::core::XLanguage;

namespace {
const QString NULL_MARKER = QStringLiteral("Null|*&Null");
// The rows of a page whose widgets are built with the page; the widgets of the rows after them wait
// (see Append). More than a screen shows, so that a page opens with the rows in view built.
constexpr int EAGER_ROWS = 100;
}

XTableWidget::XTableWidget(QWidget* parent, const QList<XTableColumn>& columns, bool isNumber, bool isDel,
                           const QList<QString>& operationBtnList)
    : QTableWidget(parent), isDel_(isDel), isNumber_(isNumber), operationBtnList_(operationBtnList),
      eagerRows_(EAGER_ROWS)
{
    Build(columns);
}

XTableWidget::XTableWidget(QWidget* parent, bool isNumber, bool isDel, const QList<QString>& operationBtnList)
    : XTableWidget(parent, QList<XTableColumn>(), isNumber, isDel, operationBtnList)
{
}

XTableWidget::~XTableWidget()
{
    pendingRows_.clear();
    // Taken out of the list first: a field losing focus while its row goes finds no row.
    const QList<XTableRow*> rows = std::exchange(rowList_, {});
    qDeleteAll(rows);
}

void XTableWidget::Build(const QList<XTableColumn>& columns)
{
    qRegisterMetaType<QList<qav::core::XInfo>>();
    qRegisterMetaType<Qt::CheckState>("Qt::CheckState");
    columnList_ = columns;
    hasOperationColumn_ = isDel_ || !operationBtnList_.isEmpty();
    for (const XTableColumn& column : columnList_)
        hasExtendColumn_ = hasExtendColumn_ || column.GetIsExtendWin();

    QStringList labels{XLanguage::Tr(809)};
    if (hasExtendColumn_)
        labels << XLanguage::Tr(991);
    if (hasOperationColumn_)
        labels << XLanguage::Tr(78);
    for (XTableColumn& column : columnList_) {
        if (column.GetIsExtendWin())
            continue;
        column.SetIndex(labels.size());
        labels << column.GetName() + (column.GetIsSort() ? QStringLiteral(" \u2191\u2193") : QString());
    }
    headerCount_ = labels.size();
    setColumnCount(headerCount_);
    setHorizontalHeaderLabels(labels);
    if (!isNumber_)
        verticalHeader()->hide();
    hideColumn(0);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &XTableWidget::ColumnClicked);
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this, &XTableWidget::RowItemDoubleClicked);
    verticalScrollBar()->installEventFilter(this);
    connect(this, &QTableWidget::cellPressed, this, &XTableWidget::TextItemPressed);
    connect(this, &QTableWidget::cellDoubleClicked, this, &XTableWidget::TextItemDoubleClicked);
    // The row information follows the mouse over text items as it does over label cells, and the
    // items' texts wrap and cut as the labels' do.
    viewport()->setMouseTracking(true);
    textDelegate_ = new XTableTextDelegate(this);
    setItemDelegate(textDelegate_);
    // The columns get their widths now, not only when the table is first shown: the grid places
    // each cell widget at the widths it has when the rows arrive, and a view that fills its table
    // before showing it had every cell a column's width left of its header until a re-layout.
    UpdateColWidth();
}

void XTableWidget::Refresh(QList<XTableRow*>& rows)
{
    DropUnusedChoiceLists();
    if (RefreshInPlace(rows))
        return;
    const int vertical = verticalScrollBar() ? verticalScrollBar()->value() : 0;
    const int horizontal = horizontalScrollBar() ? horizontalScrollBar()->value() : 0;
    // While the viewport is hidden, removing or placing a cell widget does not clip it against every
    // sibling (which grows with the square of the page).
    const bool viewportHidden = viewport()->isHidden();
    viewport()->hide();
    pendingRows_.clear();
    qDeleteAll(rowList_);
    rowList_ = rows;
    RemvoeAll();
    // All Qt rows are made at once: inserting them one by one makes the view re-place every cell
    // widget laid so far after each insert, which grows with the square of the page.
    auto layable = [this](const XTableRow* row) {
        return row && (row->GetUnitSize() == 0 || row->GetUnitSize() == columnList_.size());
    };
    setUpdatesEnabled(false);
    setRowCount(static_cast<int>(std::count_if(rowList_.cbegin(), rowList_.cend(), layable)));
    int next = 0;
    for (XTableRow* row : qAsConst(rowList_)) {
        if (layable(row) && (row->GetIndex() < 0 || row->GetIndex() >= rowCount()))
            row->SetIndex(next);
        next += layable(row) ? 1 : 0;
        if (row && row->GetUnitSize() == 0)
            AppendDeleted(row);
        else
            Append(row);
    }
    // The cell widgets get their places before they are shown: left at the origin they would all be
    // painted (and clipped against one another) once.
    updateGeometries();
    setUpdatesEnabled(true);
    if (!viewportHidden)
        viewport()->show();
    if (vertical != 0)
        verticalScrollBar()->setValue(vertical);
    if (horizontal != 0)
        horizontalScrollBar()->setValue(horizontal);
}

// The old cells are hidden while the viewport is: a shown cell widget deleted (later, by the event
// loop) under a shown viewport clips the region of every sibling left, which made a refill over a
// long page grow with the square of the rows it held.
void XTableWidget::RemvoeAll()
{
    pendingRows_.clear();
    const bool viewportHidden = viewport()->isHidden();
    viewport()->hide();
    setUpdatesEnabled(false);
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (QWidget* widget = QTableWidget::cellWidget(r, c)) {
                widget->hide();
                removeCellWidget(r, c);
                widget->deleteLater();
            }
        }
    }
    clearContents();
    setRowCount(0);
    setUpdatesEnabled(true);
    if (!viewportHidden)
        viewport()->show();
    viewport()->update();
}

XTableColumn& XTableWidget::AppendColumn(const QString& caption)
{
    columnList_.append(XTableColumn(caption));
    return columnList_.last();
}

int XTableWidget::GetShowColumnCount() const
{
    int count = 0;
    for (const XTableColumn& column : columnList_)
        count += column.GetIsExtendWin() ? 0 : 1;
    return count;
}

void XTableWidget::SetRowHeader(XTableRow* row, bool withInfo)
{
    auto* item = new QTableWidgetItem(row->GetNum());
    item->setData(ENTITY_ID_ROLE, QVariant(row->GetEntityId()));
    if (withInfo) {
        QList<qav::core::XInfo> infos;
        for (XTableUnit* unit : row->GetUnitList()) {
            if (!unit->GetInfo().GetIsEmpty())
                infos.append(unit->GetInfo());
        }
        item->setData(INFO_LIST_ROLE, QVariant::fromValue(infos));
    }
    setVerticalHeaderItem(row->GetIndex(), item);
}

void XTableWidget::Append(XTableRow* row)
{
    if (!row || row->GetUnitSize() != columnList_.size()) {
        X_LOG_INFO << "XTableWidget::Append添加的列和表包含的列数量不同";
        return;
    }
    if (row->GetIndex() < 0 || row->GetIndex() >= rowCount()) {
        row->SetIndex(rowCount());
        insertRow(row->GetIndex());
    }
    const int r = row->GetIndex();
    if (pendingRows_.size() < rowCount())
        pendingRows_.resize(rowCount());
    pendingRows_[r] = XPendingRow();
    const bool wait = r >= eagerRows_;
    int column = 1 + (hasExtendColumn_ ? 1 : 0) + (hasOperationColumn_ ? 1 : 0);
    for (XTableUnit* unit : row->GetUnitList()) {
        if (columnList_.at(unit->GetColIndex()).GetIsExtendWin() && hasExtendColumn_) {
            SetFrameBuilder(row, unit);
            continue;
        }
        if (CreateTextItem(r, column, unit))
            SetTextBuilder(unit);
        else if (wait && unit->GetIsEdit() && !editorsWait_)
            BuildWaitingEditor(row, unit, r, column);
        else if (wait)
            unit->SetWidgetBuilder([this, row, unit]() {
                BuildRow(row->GetIndex());
                return unit->GetBuiltWidget();
            });
        ++column;
    }
    SetRowHeader(row, true);
    if (!wait) {
        BuildRowWidgets(row, row->GetIsSelected());
        return;
    }
    pendingRows_[r] = XPendingRow{row, row->GetIsSelected()};
    row->SetWidgetBuilder([this, row]() { BuildRow(row->GetIndex()); });
}

// The editor of a row whose other widgets wait stays hidden until its row comes into view (see
// updateEditorGeometries): shown where the grid first put it, every such editor of a long page
// would take part in each repaint and, once deleted, clip every sibling it leaves.
void XTableWidget::BuildWaitingEditor(XTableRow* row, XTableUnit* unit, int r, int column)
{
    BuildUnit(row, unit, r, column, false);
    if (QWidget* cell = QTableWidget::cellWidget(r, column))
        cell->hide();
}

void XTableWidget::SetEagerRows(int count, bool editorsWait)
{
    eagerRows_ = qMax(0, count);
    editorsWait_ = editorsWait;
}

bool XTableWidget::GetIsRowPending(int qtRow) const
{
    return qtRow >= 0 && qtRow < pendingRows_.size() && pendingRows_.at(qtRow).row;
}

void XTableWidget::BuildRow(int qtRow)
{
    if (!GetIsRowPending(qtRow))
        return;
    const XPendingRow pending = pendingRows_.at(qtRow);
    pendingRows_[qtRow] = XPendingRow();
    pending.row->SetWidgetBuilder(nullptr);
    BuildRowWidgets(pending.row, pending.checked);
}

// The widgets of a row whose text items (and, for a row that waited, editors) are in place: every
// cell that is neither a text item nor in the expand panel, nor built already.
void XTableWidget::BuildRowWidgets(XTableRow* row, bool checked)
{
    const int r = row->GetIndex();
    setCellWidget(r, 0, CreateMultCheckBox(checked));
    int column = 1;
    if (hasExtendColumn_) {
        auto* frame = new XTableRowExtendFrame(nullptr);
        frame->installEventFilter(this);
        // Made without a parent: CreateExtendBtn puts it in its cell, and leaving the viewport would
        // search the viewport's children (all cells so far) for it.
        auto* button = new QPushButton;
        setCellWidget(r, column++, CreateExtendBtn(button, frame));
        row->SetExtendBtn(button);
        row->SetExtendFrame(frame);
    }
    if (hasOperationColumn_) {
        QWidget* cell = CreateOperationCell(row, false);
        setCellWidget(r, column++, cell);
        row->SetOperationBtnParentWidget(cell);
    }
    for (XTableUnit* unit : row->GetUnitList()) {
        if (columnList_.at(unit->GetColIndex()).GetIsExtendWin() && hasExtendColumn_)
            continue;
        if (!GetTextItem(unit) && !unit->GetBuiltWidget())
            BuildUnit(row, unit, r, column, false);
        ++column;
    }
}

void XTableWidget::BuildUnit(XTableRow* row, XTableUnit* unit, int r, int column, bool inFrame)
{
    const XTableColumn& head = columnList_.at(unit->GetColIndex());
    const QVariant bottom = head.GetBottom().isValid() ? head.GetBottom() : row->GetBottom();
    const QVariant top = head.GetTop().isValid() ? head.GetTop() : row->GetTop();
    const QString propertyName = useRowProperty_ ? row->GetPropertyName() : head.GetPropertyName();
    extendCellParent_ = inFrame ? row->GetExtendFrame() : nullptr;
    const XCell cell = CreateCell(row, unit, bottom, top, propertyName);
    extendCellParent_ = nullptr;
    if (cell.cell) {
        if (inFrame)
            row->GetExtendFrame()->AppendWidget(head.GetName(), cell.cell);
        else
            setCellWidget(r, column, cell.cell);
    }
    if (cell.editor)
        cell.editor->installEventFilter(this);
    unit->SetWidget(cell.editor);
}

namespace {
const char* const FRAME_BUILT = "qavCellsBuilt";
}

bool XTableWidget::GetIsFrameBuilt(const XTableRow* row)
{
    return row->GetBuiltExtendFrame() && row->GetBuiltExtendFrame()->property(FRAME_BUILT).toBool();
}

// A row's expand panel holds many cells and is seldom opened: its cells are built, all at once and
// in the columns' order, when it first opens or the widget of one of them is asked for.
void XTableWidget::SetFrameBuilder(XTableRow* row, XTableUnit* unit)
{
    unit->SetWidgetBuilder([this, row, unit]() {
        BuildFrameCells(row);
        return unit->GetBuiltWidget();
    });
}

void XTableWidget::BuildFrameCells(XTableRow* row)
{
    if (!row || !row->GetExtendFrame() || GetIsFrameBuilt(row))
        return;
    row->GetExtendFrame()->setProperty(FRAME_BUILT, true);
    for (XTableUnit* unit : row->GetUnitList()) {
        if (columnList_.at(unit->GetColIndex()).GetIsExtendWin() && !unit->GetBuiltWidget())
            BuildUnit(row, unit, row->GetIndex(), -1, true);
    }
}

void XTableWidget::AppendDeleted(XTableRow* row)
{
    const int n = GetShowColumnCount();
    if (row->GetIndex() < 0 || row->GetIndex() >= rowCount()) {
        row->SetIndex(rowCount());
        insertRow(row->GetIndex());
    }
    const int r = row->GetIndex();
    SetRowHeader(row, false);
    setCellWidget(r, 0, CreateMultCheckBox(row->GetIsSelected()));
    int column = 1;
    if (hasExtendColumn_)
        setCellWidget(r, column++, new QWidget(viewport()));
    if (hasOperationColumn_) {
        if (row->GetEntityId() != NULL_MARKER) {
            QWidget* cell = CreateOperationCell(row, true);
            setCellWidget(r, column, cell);
            row->SetOperationBtnParentWidget(cell);
        }
        ++column;
    }
    if (n <= 0)
        return;
    for (int i = 0; i < n; ++i) {
        auto* item = new QTableWidgetItem();
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setItem(r, column + i, item);
    }
    if (n > 1)
        setSpan(r, column, 1, n);
    item(r, column)->setText(row->GetMsg());
}

QWidget* XTableWidget::CreateOperationCell(XTableRow* row, bool forceMerge)
{
    auto* cell = new QWidget(viewport());
    if (row->GetEntityId() == NULL_MARKER)
        return cell;
    QHBoxLayout* layout = XCellLayout::Row();
    layout->setSpacing(0);
    QList<QString> names;
    for (const QString& name : qAsConst(operationBtnList_)) {
        if (!row->GetIgnoreBtnNameList().contains(name))
            names.append(name);
    }
    const bool merge = operationBtnList_.size() > 1 && (forceMerge || isOperationMerge_);
    // Clicks find their row again through the entity id the cell holds: the row objects of a page may
    // be replaced, and a later page may show another row in this cell (see SetIsReuseCells).
    cell->setProperty(CellEntityIdProperty(), row->GetEntityId());
    auto rowOf = [this, cell]() { return GetRowByEntityId(cell->property(CellEntityIdProperty()).toString()); };
    if (merge) {
        // A row that hides every operation (a total row, say) gets no menu button: an empty menu
        // would be a button that does nothing.
        if (!names.isEmpty()) {
            auto* button = new QPushButton(XLanguage::Tr(78), cell);
            // The menu lives with its button, so that a refresh removes both.
            auto* menu = new QMenu(button);
            for (const QString& name : qAsConst(names)) {
                QAction* action = menu->addAction(name);
                connect(action, &QAction::triggered, this, [this, rowOf, name]() {
                    if (XTableRow* r = rowOf())
                        OperationClicked(r, name);
                });
            }
            button->setMenu(menu);
            XCellLayout::DropLatePolishRequest(button);
            layout->addWidget(button);
        }
    } else {
        for (const QString& name : qAsConst(names)) {
            auto* button = new QPushButton(name, cell);
            connect(button, &QPushButton::clicked, this, [this, rowOf, name]() {
                if (XTableRow* r = rowOf())
                    OperationClicked(r, name);
            });
            XCellLayout::DropLatePolishRequest(button);
            layout->addWidget(button);
        }
    }
    if (isDel_ && !row->GetIsIgnoreDelBtn()) {
        auto* button = new QPushButton(cell);
        button->setFlat(true);
        button->setIcon(QIcon(QStringLiteral(":/tools/Recycler.png")));
        button->setIconSize(QSize(20, 20));
        button->setObjectName(QStringLiteral("delete"));
        connect(button, &QPushButton::clicked, this, [this, rowOf]() {
            if (XTableRow* r = rowOf())
                DeleteClicked(r);
        });
        XCellLayout::DropLatePolishRequest(button);
        layout->addWidget(button);
    }
    XCellLayout::Set(cell, layout);
    return cell;
}

QList<QVariant> XTableWidget::ClickIds(XTableRow* row)
{
    QList<QVariant> ids = isShowCheckBox_ ? GetMultiEntityId() : QList<QVariant>();
    const QVariant own(row->GetEntityId());
    if (!ids.contains(own))
        ids.append(own);
    return ids;
}

void XTableWidget::OperationClicked(XTableRow* row, const QString& name)
{
    emit OperationBtnClicked(name, ClickIds(row));
}

void XTableWidget::DeleteClicked(XTableRow* row)
{
    const QList<QVariant> ids = ClickIds(row);
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), XLanguage::Tr(10022), QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    XModalHook::Exec(&box);
    if (box.clickedButton() == yes)
        emit DelBtnClick(ids);
}

void XTableWidget::UpdateColWidth()
{
    setColumnWidth(0, 40);
    int column = 1;
    if (hasExtendColumn_)
        setColumnWidth(column++, 40);
    const int operationWidth = (isDel_ ? 40 : 0) + (operationBtnList_.isEmpty() ? 0 : 60);
    if (column < columnCount())
        setColumnWidth(column, operationWidth);
    for (const XTableColumn& head : qAsConst(columnList_)) {
        if (!head.GetIsExtendWin() && head.GetIndex() >= 0)
            setColumnWidth(head.GetIndex(), static_cast<int>(head.GetRatio() * 100.0));
    }
}

bool XTableWidget::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        UpdateColWidth();
    return QTableWidget::event(event);
}

void XTableWidget::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
}

void XTableWidget::updateEditorGeometries()
{
    executeDelayedItemsLayout();
    const QRect band = viewport()->rect();
    // An empty band (a table never laid out) shows no row.
    if (!pendingRows_.isEmpty() && rowCount() > 0 && !band.isEmpty()) {
        QHeaderView* rows = verticalHeader();
        const int first = rows->visualIndexAt(band.top());
        int last = rows->visualIndexAt(band.bottom());
        if (last < 0)
            last = rowCount() - 1;
        for (int v = first; v >= 0 && v <= last; ++v) {
            const int r = rows->logicalIndex(v);
            if (!isRowHidden(r))
                BuildRow(r);
        }
    }
    QStyleOptionViewItem option = viewOptions();
    for (int r = 0; r < rowCount(); ++r) {
        if (GetIsRowPending(r))
            continue;
        for (int c = 0; c < columnCount(); ++c) {
            QWidget* widget = QTableWidget::cellWidget(r, c);
            if (!widget)
                continue;
            const QModelIndex index = model()->index(r, c);
            const QRect rect = visualRect(index);
            if (!rect.isValid() || !rect.intersects(band)) {
                if (!widget->isHidden())
                    widget->hide();
                continue;
            }
            option.rect = rect;
            itemDelegate(index)->updateEditorGeometry(widget, option, index);
            if (widget->isHidden())
                widget->show();
        }
    }
}

void XTableWidget::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    updateEditorGeometries();
}

int XTableWidget::sizeHintForRow(int row) const
{
    const_cast<XTableWidget*>(this)->BuildRow(row);
    return QTableWidget::sizeHintForRow(row);
}

// The measure takes in as many shown rows from the top of the view as the header's precision says
// (all with a precision of 0 or less), and it may look above the view too.
int XTableWidget::sizeHintForColumn(int column) const
{
    if (!pendingRows_.isEmpty()) {
        auto* self = const_cast<XTableWidget*>(this);
        const int precision = verticalHeader()->resizeContentsPrecision();
        const int top = qMax(0, rowAt(0));
        int shown = 0;
        for (int r = 0; r < rowCount() && (precision <= 0 || r < top || shown < precision); ++r) {
            self->BuildRow(r);
            shown += r >= top && !isRowHidden(r) ? 1 : 0;
        }
    }
    return QTableWidget::sizeHintForColumn(column);
}

XTableWidget* XTableWidget::SetUseRowProperty(bool value)
{
    useRowProperty_ = value;
    return this;
}

XTableWidget* XTableWidget::SetIsOperationMerge(bool value)
{
    isOperationMerge_ = value;
    return this;
}

void XTableWidget::SetIsShowCheckBox(bool value)
{
    isShowCheckBox_ = value;
    setColumnHidden(0, !value);
}

XTableRow* XTableWidget::GetRowByEntityId(const QString& id) const
{
    for (XTableRow* row : rowList_) {
        if (row && row->GetEntityId() == id)
            return row;
    }
    return nullptr;
}

XTableRow* XTableWidget::GetRowByExtendBtn(QPushButton* button) const
{
    for (XTableRow* row : rowList_) {
        if (row && row->GetBuiltExtendBtn() == button)
            return row;
    }
    return nullptr;
}

XTableRow* XTableWidget::GetRowByExtendFrame(XTableRowExtendFrame* frame) const
{
    for (XTableRow* row : rowList_) {
        if (row && row->GetBuiltExtendFrame() == frame)
            return row;
    }
    return nullptr;
}

XTableRow* XTableWidget::GetRowByWidget(QObject* widget) const
{
    XTableUnit* unit = GetUnitByWidget(widget);
    return unit ? unit->GetRow() : nullptr;
}

XTableUnit* XTableWidget::GetUnitByWidget(QObject* widget) const
{
    if (!widget)
        return nullptr;
    for (XTableRow* row : rowList_) {
        if (!row)
            continue;
        for (XTableUnit* unit : row->GetUnitList()) {
            if (unit->GetBuiltWidget() == widget)
                return unit;
        }
    }
    return nullptr;
}

XTableUnit* XTableWidget::GetUnitByIdAndProperty(const QString& id, const QString& propertyName) const
{
    XTableRow* row = GetRowByEntityId(id);
    if (!row)
        return nullptr;
    for (XTableUnit* unit : row->GetUnitList()) {
        if (GetPropertyNameByUnit(unit) == propertyName)
            return unit;
    }
    return nullptr;
}

QString XTableWidget::GetPropertyNameByUnit(const XTableUnit* unit) const
{
    if (!unit)
        return QString();
    if (useRowProperty_ && unit->GetRow())
        return unit->GetRow()->GetPropertyName();
    if (unit->GetColIndex() < 0 || unit->GetColIndex() >= columnList_.size())
        return QString();
    return columnList_.at(unit->GetColIndex()).GetPropertyName();
}

} // namespace qav::ui::custom
