// The editable drop-down list of the whole user interface.
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/other/x_log.h"
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>

namespace qav::ui::custom {

namespace {
// Set on a box whose width policy XComboBoxBounds chose, so that only that choice is undone.
const char* const BOUNDED_WIDTH = "qavBoundedWidth";
} // namespace

void XComboBoxBounds::Apply(QComboBox* box)
{
    QAbstractItemModel* model = box->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, box, [box] { Fit(box); });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, box, [box] { Fit(box); });
    QObject::connect(model, &QAbstractItemModel::modelReset, box, [box] { Fit(box); });
    Fit(box);
}

void XComboBoxBounds::SetUniformRows(QComboBox* box)
{
    if (auto* list = qobject_cast<QListView*>(box->view()))
        list->setUniformItemSizes(true);
}

// A list view restyled (the box placed in a styled dock, a cell's style sheet) lays out all its rows
// at once, asking the delegate for each row's size unless the rows are uniform; a box's size hint
// measures the text of every entry unless its width follows a length of text.
void XComboBoxBounds::Fit(QComboBox* box)
{
    // Runs for every entry added: the cheap tests first.
    if (box->count() > LONG_LIST) {
        // Makes the drop-down list now at the latest, which the first restyle of the box would make.
        SetUniformRows(box);
        if (box->sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow && box->minimumContentsLength() == 0) {
            box->setProperty(BOUNDED_WIDTH, true);
            // "With icon": the plain policy looks at every entry for an icon.
            box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            box->setMinimumContentsLength(MINIMUM_CONTENTS_LENGTH);
        }
    } else if (box->sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon
               && box->property(BOUNDED_WIDTH).toBool()) {
        box->setProperty(BOUNDED_WIDTH, false);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
        box->setMinimumContentsLength(0);
    }
}

XComboBox::XComboBox(QWidget* parent) : QComboBox(parent)
{
    MakeEditable();
    Init(true);
}

XComboBox::XComboBox(QList<QString>& colorNames, QWidget* parent) : QComboBox(parent)
{
    MakeEditable();
    auto* model = new QStandardItemModel(this);
    for (const QString& name : colorNames) {
        auto* item = new QStandardItem(name);
        QColor color;
        color.setNamedColor(name);
        if (color.isValid())
            item->setData(color, Qt::DecorationRole);
        model->appendRow(item);
    }
    setModel(model);
    setIconSize(QSize(20, 20));
    Init(false);
}

XComboBox::~XComboBox() = default;

// setEditable(true) also makes the drop-down list's window at once in a style whose list is a pop-up
// menu; the box's own line edit makes it editable without that window, which PreparePopups makes.
void XComboBox::MakeEditable()
{
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    setLineEdit(edit);
}

void XComboBox::Init(bool sendPlainUserChanged)
{
    connect(this, QOverload<int>::of(&QComboBox::activated), this,
            [this, sendPlainUserChanged](int row) { OnActivated(row, sendPlainUserChanged); });
    completer_ = new QCompleter(this);
    completer_->setModel(model());
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    completer_->setFilterMode(Qt::MatchContains);
    setCompleter(completer_);
    XComboBoxBounds::Apply(this);
}

// The drop-down list and the completer's list are windows of their own, with a frame, scroll bars
// and a view each: made for every box at once they were most of the cost of a table column of
// boxes (restyled and moved with the box), so they are made when the user first needs them.
void XComboBox::PreparePopups()
{
    if (popupsPrepared_)
        return;
    popupsPrepared_ = true;
    setView(new QListView(this));
    XComboBoxBounds::SetUniformRows(this);
    // Items are single lines of one height: the pop-up then lays out thousands of matches at once
    // instead of measuring each row (a key in a box of 10,000 items took some 40 ms).
    if (auto* popupView = qobject_cast<QListView*>(completer_->popup()))
        popupView->setUniformItemSizes(true);
}

void XComboBox::showPopup()
{
    PreparePopups();
    QComboBox::showPopup();
}

void XComboBox::focusInEvent(QFocusEvent* event)
{
    PreparePopups();
    QComboBox::focusInEvent(event);
}

void XComboBox::OnActivated(int row, bool sendPlainUserChanged)
{
    if (itemData(row, Qt::UserRole).isValid()) {
        setCurrentIndex(row);
        emit SendActivated(row);
    }
    if (!isProgrammaticSelection_) {
        emit SendUserChanged(row);
        if (sendPlainUserChanged)
            emit SendUserChanged();
    }
}

void XComboBox::SetCurrentIndex(int row)
{
    isProgrammaticSelection_ = true;
    // The line edit shows the row's text first: Qt's box would then also give the text to the
    // completer as its prefix, which matches it against every entry (10,000 customers), for a
    // prefix that only matters once the user types, which sets it again.
    if (QLineEdit* edit = lineEdit(); edit && row >= 0 && row < count() && edit->text() != itemText(row))
        edit->setText(itemText(row));
    setCurrentIndex(row);
    isProgrammaticSelection_ = false;
}

void XComboBox::SetCurrentIndexByUserData(const QVariant& value)
{
    const int row = findData(value, Qt::UserRole);
    if (row < 0) {
        X_LOG_INFO << "项" << value << "不在下拉列表中";
        return;
    }
    SetCurrentIndex(row);
}

void XComboBox::UpdateItem(const QMap<QVariant, QString>& items)
{
    if (GetHasSharedModel()) {
        setInsertPolicy(QComboBox::InsertAtBottom);
        UseModel(new QStandardItemModel(this));
    }
    clear();
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    if (!standard || modelColumn() != 0 || rootModelIndex().isValid()) {
        for (auto it = items.cbegin(); it != items.cend(); ++it)
            addItem(QIcon(), it.value(), it.key());
        return;
    }
    AppendItems(standard, items);
}

// The rows as addItem makes them, inserted at once: a box, its completer and its list take one
// insertion instead of one per entry (a table page of boxes of 10,000 customers took a second).
void XComboBox::AppendItems(QStandardItemModel* model, const QMap<QVariant, QString>& items)
{
    QList<QStandardItem*> rows;
    rows.reserve(items.size());
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        auto* row = new QStandardItem(it.value());
        if (it.key().isValid())
            row->setData(it.key(), Qt::UserRole);
        rows.append(row);
    }
    model->invisibleRootItem()->appendRows(rows);
}

void XComboBox::SetSharedModel(QAbstractItemModel* model)
{
    // Qt's box would add a typed text as a row of the model, which every box of it would then list.
    setInsertPolicy(QComboBox::NoInsert);
    UseModel(model);
}

bool XComboBox::GetHasSharedModel() const { return model() && model()->QObject::parent() != this; }

void XComboBox::UseModel(QAbstractItemModel* model)
{
    // The completer first: the box deletes a model of its own that it replaces.
    completer_->setModel(model);
    setModel(model);
    XComboBoxBounds::Apply(this);
}

void XComboBox::SetReadOnly()
{
    setEditable(false);
    setFocusPolicy(Qt::NoFocus);
}

void XComboBox::wheelEvent(QWheelEvent*)
{
    // The wheel neither changes the item nor scrolls the parent: rows of a table scroll past it.
}

void XComboBox::keyPressEvent(QKeyEvent* event)
{
    PreparePopups();
    QLineEdit* edit = lineEdit();
    const int caret = edit ? edit->cursorPosition() : 0;
    const int length = edit ? edit->text().length() : 0;
    QComboBox::keyPressEvent(event);
    if (!edit)
        return;
    // Inline completion moves the caret; keep it where the user typed.
    const int newLength = edit->text().length();
    if (newLength > length)
        edit->setCursorPosition(caret + 1);
    else if (newLength < length)
        edit->setCursorPosition(event->key() == Qt::Key_Backspace ? caret - 1 : caret);
}

} // namespace qav::ui::custom
