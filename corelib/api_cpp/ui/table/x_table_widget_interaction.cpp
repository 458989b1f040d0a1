// The grid of the paged table: multi-select, sorting, page search, expand frames, keys and previews.
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/table/x_cell_layout.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_date_or_datetime_edit_widget.h"
#include "api_cpp/ui/widget/x_edit_label.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_mult_combo_box.h"
#include "api_cpp/ui/widget/x_table_row_extend_frame.h"
#include <QCheckBox>
#include <QCursor>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace qav::ui::custom {

// The box takes its tick before stateChanged is connected, so building a cell for a row that is
// already ticked sends no SendMultChanged. The box is a child of the returned cell, which is what
// lets RowCheckBox find it again.
QWidget* XTableWidget::CreateMultCheckBox(bool checked)
{
    auto* cell = new QWidget(viewport());
    QHBoxLayout* layout = XCellLayout::Row();
    auto* box = new QCheckBox(cell);
    box->setChecked(checked);
    layout->addWidget(box, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    XCellLayout::Set(cell, layout);
    connect(box, &QCheckBox::stateChanged, this, &XTableWidget::OnCheckBoxStateChanged);
    return cell;
}

// Null when column 0 of the row holds no widget, as for a row still waiting to be built; callers
// then fall back on the tick kept in pendingRows_.
QCheckBox* XTableWidget::RowCheckBox(int qtRow) const
{
    QWidget* cell = QTableWidget::cellWidget(qtRow, 0);
    return cell ? cell->findChild<QCheckBox*>() : nullptr;
}

// Scans the rows because no row number is stored with the box, so nothing has to be renumbered
// when rows come or go. The result is -1 when no row holds the box.
int XTableWidget::QtRowOfCheckBox(QObject* box) const
{
    for (int r = 0; r < rowCount(); ++r) {
        if (RowCheckBox(r) == box)
            return r;
    }
    return -1;
}

// A pending row counts as having a tick although its box does not exist yet, because its
// pendingRows_ entry carries one.
bool XTableWidget::GetHasRowCheck(int qtRow) const
{
    return RowCheckBox(qtRow) || GetIsRowPending(qtRow);
}

// A built box takes precedence over the pending entry. A row with neither reads as unchecked, and
// the pending test has to come before the at() lookup.
bool XTableWidget::GetIsRowChecked(int qtRow) const
{
    if (QCheckBox* box = RowCheckBox(qtRow))
        return box->isChecked();
    return GetIsRowPending(qtRow) && pendingRows_.at(qtRow).checked;
}

void XTableWidget::SetRowCheckedQuietly(int qtRow, bool checked)
{
    if (QCheckBox* box = RowCheckBox(qtRow)) {
        // While blocked, the box cannot reach OnCheckBoxStateChanged, so whoever calls this must
        // report the change itself, as RowCheckChanged does for a whole run.
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    } else if (GetIsRowPending(qtRow)) {
        pendingRows_[qtRow].checked = checked;
    }
}

// Runs for ticks set by code as well as for clicks: ColumnClicked and RowItemDoubleClicked rely on
// it for their reports. It needs sender(), so it works only as a slot called by a box's signal.
void XTableWidget::OnCheckBoxStateChanged(int state)
{
    const int clicked = QtRowOfCheckBox(sender());
    if (clicked >= 0)
        RowCheckChanged(clicked, state);
}

// A Shift click checks the run of unchecked rows above the clicked one (from the nearest checked
// row) and reports the run and the clicked row in one emission; the boxes it checks stay quiet.
void XTableWidget::RowCheckChanged(int clicked, int state)
{
    QList<int> rows;
    if (state == Qt::Checked && isShiftPressed_) {
        // Each checked row restarts the run and then becomes its first entry. With row 1 checked
        // and a Shift click on row 4, the list is cleared at 1 and ends as 1, 2, 3; adding the
        // clicked row reports 1 to 4. With no checked row above, the run starts at row 0.
        for (int r = 0; r < clicked; ++r) {
            if (GetIsRowChecked(r))
                rows.clear();
            rows.append(r);
        }
        for (int r : qAsConst(rows))
            SetRowCheckedQuietly(r, true);
    }
    // Without Shift, or when a box is cleared, this is the only row reported. Added last, it keeps
    // the ids in row order.
    rows.append(clicked);
    QList<QVariant> ids;
    for (int r : qAsConst(rows)) {
        // A row without a vertical header item has no id to give and is left out, so the list can
        // be shorter than the run.
        if (QTableWidgetItem* item = verticalHeaderItem(r))
            ids.append(item->data(ENTITY_ID_ROLE));
    }
    emit SendMultChanged(static_cast<Qt::CheckState>(state), ids);
}

// Sorts nothing itself: a sortable column only emits OnOrder with its property name and direction.
// A click on section 0 also switches the ticks of all rows.
void XTableWidget::ColumnClicked(int section)
{
    QHeaderView* header = horizontalHeader();
    // Hidden first, so that a click on a column that cannot be sorted leaves no arrow behind.
    header->setSortIndicatorShown(false);
    for (const XTableColumn& column : qAsConst(columnList_)) {
        if (column.GetIndex() != section)
            continue;
        if (column.GetIsSort()) {
            header->setSortIndicatorShown(true);
            emit OnOrder(column.GetPropertyName(), header->sortIndicatorOrder() == Qt::DescendingOrder);
        }
        break;
    }
    if (section != 0 || rowCount() == 0)
        return;
    // One unticked row is enough to tick them all; only a fully ticked table is cleared. Ticks on,
    // off, on give Checked, and the next click, finding all three on, gives Unchecked. Rows with
    // neither a box nor a pending tick have no say.
    bool anyUnchecked = false;
    for (int r = 0; r < rowCount() && !anyUnchecked; ++r)
        anyUnchecked = GetHasRowCheck(r) && !GetIsRowChecked(r);
    const Qt::CheckState state = anyUnchecked ? Qt::Checked : Qt::Unchecked;
    for (int r = 0; r < rowCount(); ++r) {
        if (QCheckBox* box = RowCheckBox(r)) {
            // Emits stateChanged only if the state differs, so each changed row reports itself and
            // the others stay silent. The comparison in the pending branch gives the same result.
            box->setCheckState(state);
        } else if (GetIsRowPending(r) && pendingRows_.at(r).checked != anyUnchecked) {
            // A box not built yet changes as the box would, with the same report.
            pendingRows_[r].checked = anyUnchecked;
            // The new tick is already stored here, so a receiver that asks GetMultiEntityId during
            // the signal sees it.
            RowCheckChanged(r, state);
        }
    }
}

void XTableWidget::RowItemDoubleClicked(int row)
{
    // Flips the tick column between shown and hidden; with isCheckBox_ off it always ends up
    // hidden. Hiding leaves the ticks as they are.
    isShowCheckBox_ = isCheckBox_ && !isShowCheckBox_;
    setColumnHidden(0, !isShowCheckBox_);
    if (isShowCheckBox_) {
        // A pending row has no box to tick, so it is built first. Ticking the box then reports the
        // row through the usual slot, unless it was ticked already.
        BuildRow(row);
        if (QCheckBox* box = RowCheckBox(row))
            box->setChecked(true);
    }
}

QList<QVariant> XTableWidget::GetMultiEntityId()
{
    QList<QVariant> ids;
    // With the tick column hidden nothing counts as selected, even if boxes are still ticked.
    if (!isShowCheckBox_)
        return ids;
    for (int r = 0; r < rowCount(); ++r) {
        QTableWidgetItem* item = verticalHeaderItem(r);
        // Ids leave here as strings, whereas SendMultChanged and GetAllIdList pass on the stored
        // variant.
        if (GetIsRowChecked(r) && item)
            ids.append(QVariant(item->data(ENTITY_ID_ROLE).toString()));
    }
    return ids;
}

QList<QVariant> XTableWidget::GetAllIdList()
{
    QList<QVariant> ids;
    for (int r = 0; r < rowCount(); ++r) {
        QTableWidgetItem* item = verticalHeaderItem(r);
        // A row without a header item yields an invalid QVariant instead of being skipped, so
        // position n in the list is always row n.
        ids.append(item ? item->data(ENTITY_ID_ROLE) : QVariant());
    }
    return ids;
}

namespace {
// Whether the widget a cell of a row not built yet waits for shows a text that RowSearchText reads:
// a choice, or a text that is no item (an editor that waits, a text with colour codes). Tick boxes
// (of the row or of a value), operation and expand cells, badges, buttons, pictures, bars, font and
// colour cells show none; text items, and editors unless they wait, are there already.
bool WaitsWithText(const XTableWidget* table, const XTableUnit* unit)
{
    const QList<XTableColumn>& columns = table->GetColumnList();
    // Nothing waits if the widget or the text item already exists. The range checks must stay
    // ahead of columns.at().
    if (unit->GetBuiltWidget() || table->GetTextItem(unit) || unit->GetColIndex() < 0
        || unit->GetColIndex() >= columns.size() || columns.at(unit->GetColIndex()).GetIsExtendWin())
        return false;
    if (unit->GetStyle() == XTUS_Enum)
        return true;
    const int type = static_cast<int>(unit->GetValue().type());
    // A normal cell is judged by the type of its value: a string will show text and returns true,
    // a bool becomes a tick box and returns false.
    return unit->GetStyle() == XTUS_Normal && type != QVariant::Font && type != QVariant::Pixmap
        && type != QVariant::Color && type != QVariant::Bool;
}
} // namespace

QString XTableWidget::RowSearchText(int qtRow) const
{
    QString text;
    for (int c = 0; c < columnCount(); ++c) {
        QWidget* widget = QTableWidget::cellWidget(qtRow, c);
        if (!widget) {
            const QTableWidgetItem* cell = item(qtRow, c);
            // Without a widget, only an item marked with TEXT_ITEM_ROLE adds its text; other items
            // are passed over.
            if (cell && cell->data(TEXT_ITEM_ROLE).toBool())
                text += cell->text();
            continue;
        }
        if (auto* date = qobject_cast<XDateOrDatetimeEditWidget*>(widget)) {
            // Both kinds are written as a plain date, so 5 March 2024 is found as 2024.03.05 and a
            // time of day cannot be searched for.
            text += date->GetDateOrDatetime() ? date->GetCurrentDate().toString(QStringLiteral("yyyy.MM.dd"))
                                              : date->GetCurrentDateTime().toString(QStringLiteral("yyyy.MM.dd"));
        } else if (auto* label = qobject_cast<XEditLabel*>(widget)) {
            text += label->GetText();
        } else if (auto* line = qobject_cast<XLineEdit*>(widget)) {
            text += line->text();
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            // Both kinds of combo box offer every entry, not only the current one.
            for (int i = 0; i < box->count(); ++i)
                text += box->itemText(i);
        } else if (auto* plain = qobject_cast<QLabel*>(widget)) {
            text += plain->text();
        }
    }
    return text;
}

// Rows are hidden, not removed, so ticks and ids survive a search. An empty text shows every row
// again and builds none.
void XTableWidget::SearchByPage(const QString& text)
{
    for (int r = 0; r < rowCount(); ++r) {
        // The texts of a row's widgets count too: a row whose widgets wait is built first when one
        // of them will show a text.
        if (!text.isEmpty() && GetIsRowPending(r)) {
            const QList<XTableUnit*>& units = pendingRows_.at(r).row->GetUnitList();
            // Building must come before RowSearchText, which reads only existing widgets and
            // items. Rows with no waiting text stay pending, which spares the cost of their
            // widgets.
            if (std::any_of(units.cbegin(), units.cend(), [this](const XTableUnit* unit) { return WaitsWithText(this, unit); }))
                BuildRow(r);
        }
        setRowHidden(r, !text.isEmpty() && !RowSearchText(r).contains(text, Qt::CaseSensitive));
    }
}

QWidget* XTableWidget::CreateExtendBtn(QPushButton* button, XTableRowExtendFrame*)
{
    auto* cell = new QWidget(viewport());
    QHBoxLayout* layout = XCellLayout::Row();
    button->setText(QStringLiteral("+"));
    // The button is handed in from outside; from here on the cell is its parent and deletes it
    // along with itself.
    button->setParent(cell);
    layout->addWidget(button, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    XCellLayout::DropLatePolishRequest(button);
    XCellLayout::Set(cell, layout);
    connect(button, &QPushButton::clicked, this, &XTableWidget::ExtendBtnClicked);
    return cell;
}

void XTableWidget::ExtendBtnClicked(bool)
{
    auto* button = qobject_cast<QPushButton*>(sender());
    XTableRow* row = GetRowByExtendBtn(button);
    if (!row || !row->GetExtendFrame())
        return;
    XTableRowExtendFrame* frame = row->GetExtendFrame();
    if (frame->isHidden()) {
        BuildFrameCells(row);
        // Must run before the button gets its minus sign, because it resets every built button,
        // this one included, to plus. It also keeps at most one frame open at a time.
        HideAllExtendWin();
        button->setText(QStringLiteral("-"));
        frame->move(button->mapToGlobal(QPoint(button->x() + button->width(), button->y())));
        frame->show();
    } else {
        button->setText(QStringLiteral("+"));
        frame->hide();
    }
}

void XTableWidget::HideAllExtendWin()
{
    for (XTableRow* row : qAsConst(rowList_)) {
        // Rows whose button has not been built are passed over; the frame is tested separately
        // because it may be missing even when the button is there.
        if (!row || !row->GetBuiltExtendBtn())
            continue;
        row->GetBuiltExtendBtn()->setText(QStringLiteral("+"));
        if (row->GetBuiltExtendFrame())
            row->GetBuiltExtendFrame()->hide();
    }
}

// Closes the open expand frame and the picture preview together with the table.
void XTableWidget::hideEvent(QHideEvent* event)
{
    HideAllExtendWin();
    if (imagePreviewLabel_)
        imagePreviewLabel_->hide();
    QTableWidget::hideEvent(event);
}

// Turns the picture preview on: until this is called the label is null and eventFilter skips its
// preview steps. The first call fixes the size; later calls change nothing.
void XTableWidget::OpenImageLabelEnterShow(const QSize& size)
{
    if (imagePreviewLabel_)
        return;
    imagePreviewLabel_ = new XImageLabel(this);
    imagePreviewLabel_->setFixedSize(size);
    // Hidden explicitly, since Qt would otherwise show a child label along with its parent table.
    imagePreviewLabel_->hide();
}

// Gives the top left corner, in screen coordinates, of the first operation button whose text
// matches exactly. QPoint(0, 0) is also the answer when the row or the button is not found.
QPoint XTableWidget::GetOperationBtnPoint(const QString& entityId, const QString& text)
{
    XTableRow* row = GetRowByEntityId(entityId);
    if (!row || !row->GetOperationBtnParentWidget())
        return QPoint(0, 0);
    const QList<QPushButton*> buttons = row->GetOperationBtnParentWidget()->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->text() == text)
            return button->mapToGlobal(QPoint(0, 0));
    }
    return QPoint(0, 0);
}

void XTableWidget::SendRowInfo()
{
    // Uses the cursor's screen position rather than an event's, because moves also arrive from
    // widgets inside cells, whose events carry their own coordinates.
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(QCursor::pos()));
    if (!index.isValid())
        return;
    if (QTableWidgetItem* item = verticalHeaderItem(index.row()))
        emit OnInfo(item->data(INFO_LIST_ROLE).value<QList<qav::core::XInfo>>());
}

void XTableWidget::OnMouseMove(const QPoint&)
{
    SendRowInfo();
}

void XTableWidget::mouseMoveEvent(QMouseEvent* event)
{
    QTableWidget::mouseMoveEvent(event);
    // Over a text item no label reports the move.
    const QTableWidgetItem* cell = itemAt(event->pos());
    if (cell && cell->data(TEXT_ITEM_ROLE).toBool())
        SendRowInfo();
}

bool XTableWidget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Widgets that belong to no unit send nothing, and the press goes on to its usual handling
        // either way.
        if (XTableUnit* unit = GetUnitByWidget(watched))
            emit SendSelectedUnitPropertyName(GetPropertyNameByUnit(unit));
        break;
    case QEvent::MouseMove:
        SendRowInfo();
        break;
    case QEvent::FocusIn:
        if (auto* line = qobject_cast<XLineEdit*>(watched))
            RememberEditStart(line);
        break;
    case QEvent::FocusOut:
        // A menu or a prompt list over the field keeps the typed text; anything else ends the edit.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            if (auto* line = qobject_cast<XLineEdit*>(watched))
                RevertRefused(line);
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
            if (XTableUnit* unit = GetUnitByWidget(watched)) {
                if (QTableWidgetItem* item = verticalHeaderItem(unit->GetRow()->GetIndex()))
                    emit SendKeyF2(item->data(ENTITY_ID_ROLE).toString(), GetPropertyNameByUnit(unit));
            }
            // F2 ends here whether or not a unit was found, so the watched widget never receives
            // it.
            return true;
        }
        break;
    case QEvent::Enter:
        // The preview is an XImageLabel too, so it is excluded to keep it from previewing itself.
        if (imagePreviewLabel_ && watched != imagePreviewLabel_ && qobject_cast<XImageLabel*>(watched)) {
            const QPixmap* pixmap = static_cast<XImageLabel*>(watched)->GetPixmap();
            // A label without a picture empties the preview rather than showing the previous one.
            imagePreviewLabel_->setPixmap(pixmap ? pixmap->scaled(imagePreviewLabel_->size(), Qt::IgnoreAspectRatio,
                                                                  Qt::FastTransformation)
                                                 : QPixmap());
            imagePreviewLabel_->show();
        }
        break;
    case QEvent::Leave:
        // Leaving an expand frame closes it and puts its button back to plus, so the next click
        // opens it again.
        if (auto* frame = qobject_cast<XTableRowExtendFrame*>(watched)) {
            if (XTableRow* row = GetRowByExtendFrame(frame)) {
                if (row->GetExtendBtn())
                    row->GetExtendBtn()->setText(QStringLiteral("+"));
                frame->hide();
            }
        }
        if (imagePreviewLabel_ && watched != imagePreviewLabel_ && qobject_cast<XImageLabel*>(watched))
            imagePreviewLabel_->hide();
        break;
    default:
        break;
    }
    return QTableWidget::eventFilter(watched, event);
}

void XTableWidget::keyPressEvent(QKeyEvent* event)
{
    // Returning before the base class keeps the arrow keys from moving the current cell up or
    // down.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        return;
    if (event->key() == Qt::Key_Shift)
        isShiftPressed_ = true;
    QTableWidget::keyPressEvent(event);
}

void XTableWidget::keyReleaseEvent(QKeyEvent* event)
{
    QTableWidget::keyReleaseEvent(event);
    if (event->key() == Qt::Key_Shift)
        isShiftPressed_ = false;
}

} // namespace qav::ui::custom
