// The grid of the paged table: the widget of each cell, the edit-to-signal path and colour texts.
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_data_type_tool.h"
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_table_text_delegate.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/table/x_cell_layout.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/ui/widget/x_color_edit_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_date_or_datetime_edit_widget.h"
#include "api_cpp/ui/widget/x_edit_label.h"
#include "api_cpp/ui/widget/x_font_edit_widget.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_mult_combo_box.h"
#include "api_cpp/ui/widget/x_vector_widget.h"
#include <QCheckBox>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVector2D>
#include <QVector3D>
#include <cmath>

namespace qav::ui::custom {

using qav::core::XFormatTool;
using qav::core::XLanguage;

namespace {
// Start value of the id that ReceiveLineEnter hands out with SendEnterChangeAddRate. A receiver
// that sets ok but leaves the id alone has this text looked up as the entity id, not an empty one.
const QString NULL_MARKER = QStringLiteral("Null|*&Null");
// Besides drawing the red frame, this sheet is the refused state itself: RevertRefused and
// RememberEditStart compare the field's sheet with this text. Any other sheet set on a refused
// field makes both treat it as accepted.
const QString FAILURE_STYLE = QStringLiteral("border:1px solid rgba(255,0,0,255)");
const QString SUCCESS_STYLE = QStringLiteral("border:0px");
// The unit's value when the field took focus: what a refused edit goes back to.
const char* const EDIT_START_PROPERTY = "qavEditStart";
// The money columns of document lines leave their top open and take the exact cap of a real
// field: it is the money range of a document line.
static_assert(double(XFormatTool::LINE_MONEY_TOP) == XLineEdit::EXACT_LIMIT,
              "a document line's money top is the exact cap");

// Setting the sheet a field already has polishes it and its children again (a price field's list
// of hundreds of prompts at each keystroke): only a change is set.
void SetEditSheet(QWidget* editor, const QString& sheet)
{
    if (editor->styleSheet() != sheet)
        editor->setStyleSheet(sheet);
}

// Gives a layout item that takes up free width. The colour block cells put one on each side, which
// centres the blocks. The layout it is added to owns it.
QSpacerItem* Spacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// A label text: rich only when it carries colour codes, so record text never renders as HTML.
void SetLabelText(QLabel* label, const QString& text)
{
    const QString shown = XTableWidget::HighlightColors(text);
    // HighlightColors returns its input unchanged when it finds no colour code, so comparing the
    // two texts is the test. "a<b" stays plain and shows its bracket, while "#FF0000" comes back
    // as markup and needs rich text.
    label->setTextFormat(shown == text ? Qt::PlainText : Qt::RichText);
    label->setText(shown);
}

// A cell is a pair: the widget that fills the cell, and the object the edits are tied to. They are
// one and the same here, but a check box cell pairs a layout container with the box inside it,
// because SetUnitValue and CheckBoxChanged work on the box.
XTableWidget::XCell Same(QWidget* widget)
{
    return {widget, widget};
}

// What an int cell lets be typed: digits, a sign only where the range goes below 0. A number beyond
// the range is let through, so that the cell refuses it with the range instead of dropping the key.
QValidator* IntKeysValidator(const QVariant& bottom, QObject* parent)
{
    // With a bottom of -5 the pattern takes "-3"; with a bottom of 0 the minus key does nothing,
    // since no value in the range could start with it. The plus sign is accepted either way.
    const bool signedRange = bottom.toDouble() < 0;
    return new QRegularExpressionValidator(QRegularExpression(signedRange ? QStringLiteral("[+-]?\\d+")
                                                                          : QStringLiteral("\\+?\\d+")),
                                           parent);
}
} // namespace

QString XTableWidget::RefusalText(const QString& title, const QString& reason)
{
    return XLineEdit::RefusalText(title, reason);
}

QString XTableWidget::OutOfRangeReason(const QString& low, const QString& high)
{
    return XLineEdit::OutOfRangeReason(low, high);
}

// A widget moved from one window into another walks the whole focus chain of the window it leaves,
// so cells are built in the window they end up in: a table of a few hundred rows in a large view
// otherwise spent seconds in that walk. Cells of an extend frame are built in the frame. Line
// edits stay in the viewport, because they find the view whose history they keep through their
// parent.
QWidget* XTableWidget::CellParent()
{
    return extendCellParent_ ? extendCellParent_ : viewport();
}

// Without mouse tracking a widget reports moves only while a button is held. The event filter lets
// the table see the events of a control that covers the cell. Editors with a SendMouseMove signal
// of their own are connected to OnMouseMove instead.
void XTableWidget::Track(QWidget* widget)
{
    widget->setAttribute(Qt::WA_MouseTracking);
    widget->installEventFilter(this);
}

// The highlight flag comes from ReadOnlyText and decides two things together: whether colour codes
// in the text are painted, and whether the text can be selected with the mouse. Numbers and check
// marks get neither.
QWidget* XTableWidget::CreateReadOnlyLabel(const QString& text, Qt::Alignment alignment, bool highlight)
{
    auto* label = new XEditLabel(QString(), CellParent(), false);
    label->SetMouseEvent(true);
    label->SetAlignment(alignment);
    if (highlight) {
        SetLabelText(label->GetLabel(), text);
        label->GetLabel()->setTextInteractionFlags(Qt::TextSelectableByMouse);
    } else {
        label->GetLabel()->setTextFormat(Qt::PlainText);
        label->GetLabel()->setText(text);
    }
    connect(label, &XEditLabel::SendMouseMove, this, &XTableWidget::OnMouseMove);
    return label;
}

// Does the wiring that the int, double and text fields share; the caller makes the field, because
// the constructor depends on the type. TextChange leads to LineEditChanged as a keystroke and
// TextEdited as a finished edit, so swapping the two would swap SendChange and SendEdit.
XLineEdit* XTableWidget::CreateLineEdit(XLineEdit* edit, XTableRow* row, XTableUnit* unit,
                                        const QString& propertyName)
{
    // The id and the property name travel with the field. ReceiveLineEnter finds the field's place
    // in its row by them, and GetUnitByLineEdit falls back on them when the widget itself leads to
    // no unit.
    edit->GetParamMap().insert(QStringLiteral("id"), row->GetEntityId());
    edit->setFrame(false);
    edit->SetPropertyName(propertyName);
    edit->setAlignment(unit->GetAlignment());
    Track(edit);
    connect(edit, &XLineEdit::TextEdited, this, &XTableWidget::OnLineEdit);
    connect(edit, &XLineEdit::TextChange, this, &XTableWidget::OnLineChanged);
    connect(edit, &XLineEdit::SendInputPrompt, this, &XTableWidget::OnInputPrompt);
    connect(edit, &XLineEdit::SendPromptChanged, this, &XTableWidget::OnPromptChanged);
    connect(edit, &XLineEdit::SendEnter, this, &XTableWidget::ReceiveLineEnter);
    return edit;
}

XImageLabel* XTableWidget::CreateImageLabel(QWidget* parent, const QPixmap& pixmap, int width, int height)
{
    auto* label = new XImageLabel(pixmap, width, height, parent);
    Track(label);
    connect(label, &XImageLabel::clicked, this, &XTableWidget::OnImageLabelClicked);
    return label;
}

// The clicked label is known only through sender(), so this slot has to be reached by a signal;
// called directly it finds no label and emits nothing.
void XTableWidget::OnImageLabelClicked()
{
    if (auto* label = qobject_cast<XImageLabel*>(sender()))
        emit SendImageLabelClicked(label);
}

// The unit's style picks the kind of cell, and only the normal style goes on to choose by the
// value's type. The meaning of bottom and top depends on the cell: limits for numbers, a length
// for text, width and height for pictures. A style without a case gives an empty pair.
XTableWidget::XCell XTableWidget::CreateCell(XTableRow* row, XTableUnit* unit, const QVariant& bottom,
                                             const QVariant& top, const QString& propertyName)
{
    const QVariant value = unit->GetValue();
    switch (unit->GetStyle()) {
    case XTUS_Normal:
        return CreateValueCell(row, unit, bottom, top, propertyName);
    case XTUS_EditColorBlock: {
        auto* container = new QWidget(CellParent());
        QHBoxLayout* layout = XCellLayout::Row();
        layout->addItem(Spacer());
        // One unit holds several colours here, so each editor carries the row's id, its block's id
        // and the property name in its own parameters. ColorChanged reads them back to tell which
        // block was edited.
        for (const XTableUnit::XTU_EditColorBlock& block : unit->GetEditColorBlockVector()) {
            auto* editor = new XColorEditWidget(QString(), block.color, true, container);
            editor->SetIsEdit(unit->GetIsEdit());
            editor->SetMouseEvent(true);
            editor->AppendParam(QStringLiteral("id"), row->GetEntityId());
            editor->AppendParam(QStringLiteral("blockId"), block.id);
            editor->AppendParam(QStringLiteral("propertyName"), propertyName);
            connect(editor, &XColorEditWidget::Changed, this, &XTableWidget::ColorChanged);
            connect(editor, &XColorEditWidget::SendMouseMove, this, &XTableWidget::OnMouseMove);
            connect(editor, &XColorEditWidget::SendInfo, this, &XTableWidget::SendUnitInfo);
            layout->addWidget(editor);
        }
        layout->addItem(Spacer());
        XCellLayout::Set(container, layout);
        // The unit is tied to the container, not to any one editor. ColorChanged reaches the unit
        // through the editor's parent, so the editors must stay direct children of this container.
        return {container, container};
    }
    case XTUS_ColorBlock: {
        auto* container = new QWidget(CellParent());
        QHBoxLayout* layout = XCellLayout::Row();
        layout->addItem(Spacer());
        const QMap<QString, QString>& blocks = unit->GetBlockTitleColorMap();
        // The list of titles sets the order on screen. The map would give them sorted by title, so
        // it serves only to look up each colour.
        for (const QString& title : unit->GetBlockTitles()) {
            auto* label = new QLabel(title, container);
            label->setTextFormat(Qt::PlainText);
            label->setStyleSheet(QStringLiteral("border-radius:10px;padding:2px 4px;background-color:") + blocks.value(title)
                                 + QStringLiteral(";"));
            Track(label);
            layout->addWidget(label);
        }
        layout->addItem(Spacer());
        XCellLayout::Set(container, layout);
        return {container, container};
    }
    case XTUS_Enum:
        return CreateEnumCell(unit);
    case XTUS_Image:
        return CreateImageCell(unit, bottom, top);
    case XTUS_Button:
        return CreateButtonCell(row, unit);
    case XTUS_SelectBtn:
        return CreateSelectBtnCell(row, unit, propertyName);
    case XTUS_Progress: {
        auto* bar = new QProgressBar(CellParent());
        // The value is read as a percentage. QProgressBar ignores a value outside its range, so
        // 120 is not shown as a full bar.
        bar->setRange(0, 100);
        bar->setValue(value.toInt());
        bar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The title replaces the bar's usual percentage text. It is a QProgressBar format, so a
        // "%p" inside it is still replaced by the percentage.
        if (unit->GetParamMap().contains(QStringLiteral("title")))
            bar->setFormat(unit->GetParamMap().value(QStringLiteral("title")).toString());
        Track(bar);
        return {bar, bar};
    }
    }
    return {};
}

// Chooses the editor by the type of the stored value. A read-only value with a text form becomes a
// label right away; fonts, pixmaps and colours have none, so they go on to the switch even when
// read-only, and the font and colour editors are then told so through SetIsEdit.
XTableWidget::XCell XTableWidget::CreateValueCell(XTableRow* row, XTableUnit* unit, const QVariant& bottom,
                                                  const QVariant& top, const QString& propertyName)
{
    const QVariant value = unit->GetValue();
    const bool edit = unit->GetIsEdit();
    // Validators are set only when both ends of the range are known. With one end missing, keys
    // are not filtered here, and the check in LineEditChanged still gets the end that is set.
    const bool bounded = bottom.isValid() && top.isValid();
    if (!edit) {
        QString text;
        bool highlight = false;
        if (ReadOnlyText(value, unit->GetDecimalPlaces(), &text, &highlight))
            return Same(CreateReadOnlyLabel(text, unit->GetAlignment(), highlight));
    }
    // The type decides both the field and the later check in LineEditChanged. Number types other
    // than Int and Double, such as LongLong, have no case of their own and are edited as text.
    switch (static_cast<int>(value.type())) {
    case QVariant::Bool: {
        auto* container = new QWidget(CellParent());
        auto* box = new QCheckBox(container);
        box->setChecked(value.toBool());
        Track(box);
        QHBoxLayout* layout = XCellLayout::Row();
        layout->addWidget(box, 0, unit->GetAlignment());
        XCellLayout::Set(container, layout);
        // Connected after setChecked, so that filling the cell does not reach CheckBoxChanged and
        // go out as an edit. The date and colour editors below keep the same order.
        connect(box, &QCheckBox::stateChanged, this, &XTableWidget::CheckBoxChanged);
        return {container, box};
    }
    case QVariant::Int: {
        XLineEdit* line = CreateLineEdit(new XLineEdit(viewport(), QVariant::Int, unit->GetIsInputPrompt()), row, unit,
                                         propertyName);
        line->setText(value.toString());
        if (bounded)
            line->setValidator(IntKeysValidator(bottom, line));
        return {line, line};
    }
    case QVariant::Double: {
        // The text is formatted with the same number of decimal places the validator gets. With 2
        // places, QDoubleValidator rejects a third digit after the point.
        const QString text = XFormatTool::FormatDouble(value.toDouble(), unit->GetDecimalPlaces());
        XLineEdit* line = CreateLineEdit(new XLineEdit(viewport(), QVariant::Double, unit->GetIsInputPrompt()), row,
                                         unit, propertyName);
        line->setText(text);
        if (bounded)
            line->setValidator(
                new QDoubleValidator(bottom.toDouble(), top.toDouble(), unit->GetDecimalPlaces(), line));
        return {line, line};
    }
    case QVariant::Date:
    case QVariant::DateTime: {
        const bool isDate = value.type() == QVariant::Date;
        auto* editor = new XDateOrDatetimeEditWidget(isDate, CellParent());
        editor->SetMouseEvent(true);
        if (isDate)
            editor->SetCurrentDate(value.toDate());
        else
            editor->SetCurrentDateTime(value.toDateTime());
        connect(editor, &XDateOrDatetimeEditWidget::SendMouseMove, this, &XTableWidget::OnMouseMove);
        connect(editor, &XDateOrDatetimeEditWidget::SendDateChanged, this, &XTableWidget::DateChanged);
        connect(editor, &XDateOrDatetimeEditWidget::SendDateTimeChanged, this, &XTableWidget::DateTimeChanged);
        return {editor, editor};
    }
    case QVariant::Font: {
        auto* editor = new XFontEditWidget(QString(), value.value<QFont>(), CellParent());
        editor->SetIsEdit(edit);
        editor->AppendParam(QStringLiteral("id"), row->GetEntityId());
        editor->AppendParam(QStringLiteral("propertyName"), propertyName);
        connect(editor, &XFontEditWidget::Changed, this, &XTableWidget::FontChanged);
        return {editor, editor};
    }
    case QVariant::Pixmap: {
        const QPixmap pixmap = value.value<QPixmap>();
        // For a picture, bottom is the width and top the height, and each falls back on the
        // picture's own size. A 200 by 100 picture with bottom 64 and no top is given a width of
        // 64 and a height of 100.
        const int width = bottom.isValid() ? bottom.toInt() : pixmap.width();
        const int height = top.isValid() ? top.toInt() : pixmap.height();
        auto* container = new QWidget(CellParent());
        XImageLabel* label = CreateImageLabel(container, pixmap, width, height);
        QHBoxLayout* layout = XCellLayout::Row();
        layout->addWidget(label);
        XCellLayout::Set(container, layout);
        return {container, label};
    }
    case QVariant::Color: {
        auto* editor = new XColorEditWidget(QString(), value.value<QColor>(), true, CellParent());
        editor->SetIsEdit(edit);
        editor->SetMouseEvent(true);
        editor->AppendParam(QStringLiteral("id"), row->GetEntityId());
        editor->AppendParam(QStringLiteral("propertyName"), propertyName);
        connect(editor, &XColorEditWidget::Changed, this, &XTableWidget::ColorChanged);
        connect(editor, &XColorEditWidget::SendMouseMove, this, &XTableWidget::OnMouseMove);
        connect(editor, &XColorEditWidget::SendInfo, this, &XTableWidget::SendUnitInfo);
        return {editor, editor};
    }
    case QVariant::Vector2D: {
        const double minimum = XLineEdit::LowerLimit(bottom);
        const double maximum = XLineEdit::UpperLimit(top);
        auto* editor = new XVectorWidget(QString(), propertyName, value, minimum, maximum,
                                         unit->GetDecimalPlaces(), CellParent());
        editor->SetMouseEvent(true);
        connect(editor, &XVectorWidget::SendChanged, this, &XTableWidget::VectorEditChanged);
        connect(editor, &XVectorWidget::SendMouseMove, this, &XTableWidget::OnMouseMove);
        return {editor, editor};
    }
    case QVariant::Vector3D:
        // A point in space has no editor.
        return {};
    default: {
        // The cell checks its text's length itself (LineEditChanged), so the field is given no bottom
        // of its own to refuse an empty text by.
        XLineEdit* line = CreateLineEdit(
            new XLineEdit(viewport(), value, propertyName, QVariant(), top, unit->GetIsInputPrompt()), row, unit,
            propertyName);
        line->setAcceptDrops(false);
        // A field leaves its cursor at the end of a text it is given, which would show the tail of
        // a long text. Position 0 shows its beginning.
        line->setCursorPosition(0);
        return {line, line};
    }
    }
}

// Gives the one text form of a value, used by the labels, the text items and the labels that later
// replace those items. Both pointers must be valid. On false the text is left untouched and
// highlight is already true, so neither result means anything then.
bool XTableWidget::ReadOnlyText(const QVariant& value, int decimalPlaces, QString* text, bool* highlight)
{
    *highlight = true;
    switch (static_cast<int>(value.type())) {
    case QVariant::Bool:
        *highlight = false;
        *text = value.toBool() ? QStringLiteral("\u221a") : QStringLiteral("\u00d7");
        return true;
    case QVariant::Int:
        *highlight = false;
        *text = value.toString();
        return true;
    case QVariant::Double:
        *highlight = false;
        *text = XFormatTool::FormatDouble(value.toDouble(), decimalPlaces);
        return true;
    case QVariant::Date:
        *text = qav::core::XDataTypeTool::ToString(value.toDate());
        return true;
    case QVariant::DateTime:
        *text = qav::core::XDataTypeTool::ToString(value.toDateTime());
        return true;
    case QVariant::Vector2D: {
        // Vectors are shown with 2 decimal places whatever the unit's own setting; decimalPlaces
        // counts only for a plain double.
        const QVector2D v = value.value<QVector2D>();
        *text = QStringLiteral("x:") + XFormatTool::FormatDouble(v.x(), 2) + QStringLiteral(",y:")
            + XFormatTool::FormatDouble(v.y(), 2);
        return true;
    }
    case QVariant::Vector3D: {
        const QVector3D v = value.value<QVector3D>();
        *text = QStringLiteral("x:") + XFormatTool::FormatDouble(v.x(), 2) + QStringLiteral(",y:")
            + XFormatTool::FormatDouble(v.y(), 2) + QStringLiteral(",z:") + XFormatTool::FormatDouble(v.z(), 2);
        return true;
    }
    case QVariant::Font:
    case QVariant::Pixmap:
    case QVariant::Color:
        return false;
    default:
        *text = value.toString();
        return true;
    }
}

// Puts the text in the grid as a table item instead of a widget. On false nothing has been placed
// and the cell still needs its widget. The row and column are grid positions, and the table owns
// the item after setItem.
bool XTableWidget::CreateTextItem(int row, int column, XTableUnit* unit)
{
    QString text;
    if (!TextItemText(unit, &text))
        return false;
    auto* cell = new QTableWidgetItem(text);
    cell->setTextAlignment(static_cast<int>(unit->GetAlignment()));
    // Leaving out ItemIsEditable keeps the table from opening its own editor on a double click,
    // which TextItemDoubleClicked uses to show the full text.
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // This mark tells the table's own text items from any other item; GetTextItem and
    // GetTextItemUnit ignore a cell without it.
    cell->setData(TEXT_ITEM_ROLE, true);
    QString shown;
    bool selectable = false;
    // Only the flag is wanted from this call. It marks the same texts that CreateReadOnlyLabel
    // would make selectable and coloured, so the delegate can treat them alike.
    ReadOnlyText(unit->GetValue(), unit->GetDecimalPlaces(), &shown, &selectable);
    if (selectable)
        cell->setData(XTableTextDelegate::DOCUMENT_ROLE, true);
    setItem(row, column, cell);
    return true;
}

// Finds the item that stands for a unit, or null once the unit has a widget. The unit's column
// index is a position in columnList_, and that column's GetIndex is the grid column; the two need
// not agree. GetBuiltWidget is asked, not GetWidget, because GetWidget may run the builder, which
// itself calls this method.
QTableWidgetItem* XTableWidget::GetTextItem(const XTableUnit* unit) const
{
    if (!unit || unit->GetBuiltWidget() || !unit->GetRow() || unit->GetColIndex() < 0
        || unit->GetColIndex() >= columnList_.size())
        return nullptr;
    QTableWidgetItem* cell = item(unit->GetRow()->GetIndex(), columnList_.at(unit->GetColIndex()).GetIndex());
    return cell && cell->data(TEXT_ITEM_ROLE).toBool() ? cell : nullptr;
}

// The way back from a grid position to its unit, by a scan of the rows and then of the row's
// units. The check of the item comes first, so a cell that holds a widget or nothing costs no
// scan.
XTableUnit* XTableWidget::GetTextItemUnit(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    if (!cell || !cell->data(TEXT_ITEM_ROLE).toBool())
        return nullptr;
    for (XTableRow* candidate : rowList_) {
        if (!candidate || candidate->GetIndex() != row)
            continue;
        for (XTableUnit* unit : candidate->GetUnitList()) {
            if (unit->GetColIndex() >= 0 && unit->GetColIndex() < columnList_.size()
                && columnList_.at(unit->GetColIndex()).GetIndex() == column)
                return unit;
        }
    }
    return nullptr;
}

// Only stores the choice. It takes effect when SetTextBuilder next runs for a unit; cells already
// made are not touched here.
void XTableWidget::SetIsTextAsItem(bool value)
{
    textAsItem_ = value;
}

// Decides what happens when someone asks for the widget of a text cell. Normally a label is built
// at that moment; with text kept as items the unit is given a null widget instead. The builder
// captures the table and the unit by pointer, so both must outlive it.
void XTableWidget::SetTextBuilder(XTableUnit* unit)
{
    if (textAsItem_)
        unit->SetWidget(nullptr);
    else
        unit->SetWidgetBuilder([this, unit]() { return BuildTextLabel(unit); });
}

// The label is the one a read-only cell was built with, showing the item's text (which SetUnitValue
// may have changed); it takes the item's place.
QObject* XTableWidget::BuildTextLabel(XTableUnit* unit)
{
    QTableWidgetItem* cell = GetTextItem(unit);
    if (!cell)
        return nullptr;
    // The position is copied because the item is deleted before the label takes its place. The
    // item's text must likewise be read, by building the label, before that deletion.
    const int r = cell->row();
    const int c = cell->column();
    QString text;
    bool highlight = false;
    ReadOnlyText(unit->GetValue(), unit->GetDecimalPlaces(), &text, &highlight);
    QWidget* label = CreateReadOnlyLabel(cell->text(), unit->GetAlignment(), highlight);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete takeItem(r, c);
    setCellWidget(r, c, label);
    label->installEventFilter(this);
    // From here on GetTextItem gives null for this unit, and UnitWidget and SetUnitValue work on
    // the label.
    unit->SetWidget(label);
    return label;
}

// Builds what it needs before answering: first the row, then the label of a text item, hence the
// const_cast. QTableWidget::cellWidget is not virtual, so a call through a base class pointer
// skips all this and may give null for a row not yet built.
QWidget* XTableWidget::cellWidget(int row, int column) const
{
    const_cast<XTableWidget*>(this)->BuildRow(row);
    if (QWidget* widget = QTableWidget::cellWidget(row, column))
        return widget;
    XTableUnit* unit = GetTextItemUnit(row, column);
    return unit ? qobject_cast<QWidget*>(unit->GetWidget()) : nullptr;
}

// Gives the unit's widget without turning a text item into a label; null means the text is in an
// item. Code that walks over many cells should ask here, since GetWidget could build a label for
// each. The unit must not be null.
QObject* XTableWidget::UnitWidget(const XTableUnit* unit) const
{
    return GetTextItem(unit) ? nullptr : unit->GetWidget();
}

void XTableWidget::TextItemPressed(int row, int column)
{
    if (XTableUnit* unit = GetTextItemUnit(row, column))
        emit SendSelectedUnitPropertyName(GetPropertyNameByUnit(unit));
}

void XTableWidget::TextItemDoubleClicked(int row, int column)
{
    const QTableWidgetItem* cell = item(row, column);
    // The unit lookup also proves that the item exists, so it must stay ahead of the call to
    // text().
    if (GetTextItemUnit(row, column) && !cell->text().isEmpty())
        XEditLabel::ShowFullText(cell->text(), this);
}

// Makes one of three cells: a label for a read-only unit, a box with ticks for several choices, or
// a plain combo box. In the label, a value missing from the choices shows as an empty text.
XTableWidget::XCell XTableWidget::CreateEnumCell(XTableUnit* unit)
{
    const QVariant value = unit->GetValue();
    const QMap<QVariant, QString>& items = unit->GetEnumParam();
    if (!unit->GetIsEdit()) {
        auto* label = new QLabel(items.value(value), CellParent());
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(unit->GetAlignment());
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Track(label);
        return {label, label};
    }
    if (unit->GetIsEnumMult()) {
        // Uses the frame directly, not CellParent(): outside an extend frame it is null and the
        // box starts without a parent.
        auto* box = new XMultComboBox(extendCellParent_);
        box->setStyleSheet(QStringLiteral("border: none"));
        const QString text = value.toString();
        // Splitting an empty text would give one empty entry, which would tick a choice whose key
        // is empty. Otherwise "1,3" ticks the keys 1 and 3; keys are compared as text, so number
        // keys match too.
        const QStringList selected = text.isEmpty() ? QStringList() : text.split(QLatin1Char(','));
        for (auto it = items.cbegin(); it != items.cend(); ++it)
            box->AppendItem(it.value(), it.key(), selected.contains(it.key().toString()));
        Track(box);
        connect(box, &XMultComboBox::SendCurSelected, this, &XTableWidget::MultComboBoxChanged);
        return {box, box};
    }
    // The box makes its pop-up lists only when first opened, so it has no window of its own to
    // carry along and is built where it stays.
    auto* box = new XComboBox(CellParent());
    box->setStyleSheet(QStringLiteral("border: none"));
    // A search of the box's rows for the choice cost more than filling the box.
    const int row = ChoiceRow(unit);
    // The entries the other cells of the list show: a page of boxes holds them once.
    ShowChoices(box, unit, row == items.size());
    // The entries have to be in the box before a row can be chosen, so this follows ShowChoices.
    box->SetCurrentIndex(row);
    Track(box);
    connect(box, &XComboBox::SendActivated, this, &XTableWidget::ComboBoxChanged);
    return {box, box};
}

// Shows pictures from file paths. With both bottom and top set they are a box the picture is
// fitted into with its proportions kept: 200 by 100 fitted into 50 by 50 becomes 50 by 25. With
// only one of them set the picture keeps its size.
XTableWidget::XCell XTableWidget::CreateImageCell(XTableUnit* unit, const QVariant& bottom, const QVariant& top)
{
    const QVariant value = unit->GetValue();
    const bool scale = bottom.isValid() && top.isValid();
    auto pixmapOf = [&](const QString& path) {
        QPixmap pixmap(path);
        return scale ? pixmap.scaled(bottom.toInt(), top.toInt(), Qt::KeepAspectRatio, Qt::FastTransformation)
                     : pixmap;
    };
    if (value.type() == QVariant::StringList) {
        auto* container = new QWidget(CellParent());
        QHBoxLayout* layout = XCellLayout::Row();
        // The first three paths are taken before they are tested. In a list of five whose second
        // path is no image, two pictures appear and the fourth path is not tried.
        const QStringList paths = value.toStringList().mid(0, 3);
        for (const QString& path : paths) {
            if (qav::core::XFileTool::IsImageFile(path).isImage)
                layout->addWidget(CreateImageLabel(container, pixmapOf(path)));
        }
        XCellLayout::Set(container, layout);
        return {container, container};
    }
    const QString path = value.toString();
    // A path that is no image still gets a label, with an empty pixmap, so the cell always has its
    // widget.
    XImageLabel* label = CreateImageLabel(CellParent(), qav::core::XFileTool::IsImageFile(path).isImage ? pixmapOf(path) : QPixmap());
    return {label, label};
}

// A map gives one button per entry, in key order, with the key as caption and the value as
// payload. Any other value is read as captions separated by commas: "Open,Print" gives two
// buttons, and both send the row's entity id.
XTableWidget::XCell XTableWidget::CreateButtonCell(XTableRow* row, XTableUnit* unit)
{
    auto* container = new QWidget(CellParent());
    QHBoxLayout* layout = XCellLayout::Row();
    layout->addStretch();
    QPushButton* first = nullptr;
    auto add = [&](const QString& caption, const QVariant& payload) {
        auto* button = new QPushButton(caption, container);
        Track(button);
        XCellLayout::DropLatePolishRequest(button);
        // The caption and payload are copied into the handler, because the references they come
        // from are gone by the time of a click.
        connect(button, &QPushButton::clicked, this,
                [this, caption, payload]() { emit OperationBtnClicked(caption, QList<QVariant>{payload}); });
        layout->addWidget(button);
        if (!first)
            first = button;
    };
    const QVariant value = unit->GetValue();
    if (value.type() == QVariant::Map) {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            add(it.key(), it.value());
    } else {
        for (const QString& part : value.toString().split(QLatin1Char(',')))
            add(part, QVariant(row->GetEntityId()));
    }
    layout->addStretch();
    XCellLayout::Set(container, layout);
    // Only an empty map leaves no button; the container then stands for the cell itself.
    return {container, first ? static_cast<QObject*>(first) : container};
}

// A text with a "..." button whose choice is made by whoever receives SendSelectBtnClicked. The
// answer changes the label's text only; the unit's value is not set here.
XTableWidget::XCell XTableWidget::CreateSelectBtnCell(XTableRow* row, XTableUnit* unit, const QString& propertyName)
{
    auto* container = new QWidget(CellParent());
    QHBoxLayout* layout = XCellLayout::Row();
    auto* label = new QLabel(container);
    label->setWordWrap(true);
    SetLabelText(label, unit->GetValue().toString());
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Track(label);
    layout->addWidget(label, 2);
    auto* button = new QPushButton(QStringLiteral("..."), container);
    QFont font = button->font();
    // Negative spacing pulls the three dots together so that they fit the narrow button.
    font.setLetterSpacing(QFont::AbsoluteSpacing, -3);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("font-size: 15px;"));
    button->setFixedWidth(30);
    Track(button);
    XCellLayout::DropLatePolishRequest(button);
    layout->addWidget(button, 1);
    XCellLayout::Set(container, layout);
    // The id is copied, not read from the row at the click, because the row may be gone once the
    // receiver has answered.
    const QString id = row->GetEntityId();
    const QPointer<QLabel> shown(label);
    connect(button, &QPushButton::clicked, this, [this, id, propertyName, shown]() {
        bool ok = false;
        QString text;
        // The answer comes back through ok and text, which are read on the next line, so the
        // receiver must be connected directly; a queued one would answer too late.
        emit SendSelectBtnClicked(id, propertyName, ok, text);
        // The receiver may have refilled the table (the label gone, or showing another row's cell):
        // the label takes the text only while it still shows this cell.
        const XTableUnit* unit = ok && shown ? GetUnitByWidget(shown) : nullptr;
        if (unit && unit->GetRow()->GetEntityId() == id && GetPropertyNameByUnit(unit) == propertyName)
            SetLabelText(shown, text);
    });
    return {container, label};
}

// --- edits -----------------------------------------------------------------------------------

void XTableWidget::EmitChange(XTableUnit* unit, QString propertyName, QVariant value, bool change, bool edit)
{
    // Everything needed is copied out of the unit and its row before the first signal, and the
    // property name and value are passed by value. A receiver may refill the table, so neither the
    // unit nor the row may be touched after an emit.
    XTableRow* row = unit->GetRow();
    // A row can stand for several entities. Its edit then goes out once with the whole list of
    // ids, not once per entity.
    if (row->GetIsMultEntity()) {
        const QVector<QString> ids = row->GetEntityIdVector();
        if (change)
            emit SendChange(ids, propertyName, value);
        if (edit)
            emit SendEdit(ids, propertyName, value);
        return;
    }
    const QString id = row->GetEntityId();
    if (change)
        emit SendChange(id, propertyName, value);
    if (edit)
        emit SendEdit(id, propertyName, value);
}

void XTableWidget::CheckBoxChanged(int state)
{
    auto* box = qobject_cast<QCheckBox*>(sender());
    XTableUnit* unit = GetUnitByWidget(box);
    if (!box || !unit || !unit->GetIsEdit())
        return;
    // Anything but a full check, a partial one included, is sent as false. QCheckBox also signals
    // a state set by code, so a change made through SetUnitValue passes here as well.
    EmitChange(unit, GetPropertyNameByUnit(unit), QVariant(state == Qt::Checked), true, true);
}

void XTableWidget::ComboBoxChanged(int index)
{
    auto* box = qobject_cast<XComboBox*>(sender());
    XTableUnit* unit = GetUnitByWidget(box);
    if (!box || !unit || !unit->GetIsEdit())
        return;
    // The key of the choice is sent, not the text shown; the key is kept as the entry's user data.
    EmitChange(unit, GetPropertyNameByUnit(unit), box->itemData(index, Qt::UserRole), true, true);
}

// The type sent depends on the count: the single choice 2 goes out as the key itself, while 2 and
// 5 go out as the text "2,5", the form CreateEnumCell reads back. There is no edit check, since
// this box is made only for units that are editable when built.
void XTableWidget::MultComboBoxChanged(const QList<QVariant>& values)
{
    XTableUnit* unit = GetUnitByWidget(sender());
    if (!unit)
        return;
    QVariant value;
    if (values.isEmpty()) {
        // Clearing every choice is an edit too: it is sent as an empty text.
        value = QString();
    } else if (values.size() == 1) {
        value = values.first();
    } else {
        QStringList texts;
        for (const QVariant& v : values)
            texts << v.toString();
        value = texts.join(QLatin1Char(','));
    }
    EmitChange(unit, GetPropertyNameByUnit(unit), value, true, true);
}

void XTableWidget::DateChanged(const QDate& date)
{
    XTableUnit* unit = GetUnitByWidget(sender());
    if (!unit || !unit->GetIsEdit() || unit->GetValue() == QVariant(QString()))
        return;
    EmitChange(unit, GetPropertyNameByUnit(unit), QVariant(date), true, true);
}

void XTableWidget::DateTimeChanged(const QDateTime& dateTime)
{
    XTableUnit* unit = GetUnitByWidget(sender());
    if (!unit || !unit->GetIsEdit() || unit->GetValue() == QVariant(QString()))
        return;
    EmitChange(unit, GetPropertyNameByUnit(unit), QVariant(dateTime), true, true);
}

// Serves both kinds of colour cell. A single editor leads straight to its unit, while a colour
// block is found through its container. The property name comes from the editor's parameters in
// both cases.
void XTableWidget::ColorChanged()
{
    auto* editor = qobject_cast<XColorEditWidget*>(sender());
    if (!editor)
        return;
    XTableUnit* unit = GetUnitByWidget(editor);
    if (!unit)
        unit = GetUnitByWidget(editor->parent());
    if (!unit || !unit->GetIsEdit())
        return;
    const QMap<QString, QVariant>& params = editor->GetParamMap();
    const QString propertyName = params.value(QStringLiteral("propertyName")).toString();
    const QVariant value(editor->GetColor());
    // For several entities the ids come from the row, and the block's id is not part of what is
    // sent.
    if (unit->GetRow()->GetIsMultEntity()) {
        EmitChange(unit, propertyName, value, true, true);
        return;
    }
    QString id = params.value(QStringLiteral("id")).toString();
    // The receiver gets one id made of both parts joined without a separator: row "12" and block
    // "3" give "123".
    if (params.contains(QStringLiteral("blockId")))
        id += params.value(QStringLiteral("blockId")).toString();
    emit SendChange(id, propertyName, value);
    emit SendEdit(id, propertyName, value);
}

// Works like ColorChanged for a font: the id and property name are those stored in the editor when
// it was built, except that a row of several entities sends its whole list of ids.
void XTableWidget::FontChanged()
{
    auto* editor = qobject_cast<XFontEditWidget*>(sender());
    XTableUnit* unit = GetUnitByWidget(editor);
    if (!editor || !unit || !unit->GetIsEdit())
        return;
    const QString propertyName = editor->GetParamMap().value(QStringLiteral("propertyName")).toString();
    const QVariant value(editor->GetValue());
    if (unit->GetRow()->GetIsMultEntity()) {
        EmitChange(unit, propertyName, value, true, true);
        return;
    }
    const QString id = editor->GetParamMap().value(QStringLiteral("id")).toString();
    emit SendChange(id, propertyName, value);
    emit SendEdit(id, propertyName, value);
}

void XTableWidget::VectorEditChanged(const QVariant& value)
{
    auto* editor = qobject_cast<XVectorWidget*>(sender());
    XTableUnit* unit = GetUnitByWidget(editor);
    if (!editor || !unit || !unit->GetIsEdit())
        return;
    EmitChange(unit, editor->GetPropertyName(), value, true, true);
}

// The value in the signal is left unused, because LineEditChanged reads the text itself. False
// marks a keystroke, which goes out as SendChange; OnLineEdit passes true for a finished edit,
// which goes out as SendEdit.
void XTableWidget::OnLineChanged(const QVariant&)
{
    LineEditChanged(qobject_cast<XLineEdit*>(sender()), false);
}

void XTableWidget::OnLineEdit(const QVariant&)
{
    LineEditChanged(qobject_cast<XLineEdit*>(sender()), true);
}

// When the widget leads to no unit, the unit is searched by entity id and property name among
// those with a line edit already built. The unit found this way may hold a different field from
// the one passed in, and no cell is built by the search.
XTableUnit* XTableWidget::GetUnitByLineEdit(XLineEdit* editor) const
{
    if (XTableUnit* unit = GetUnitByWidget(editor))
        return unit;
    if (!editor)
        return nullptr;
    const QString id = editor->GetParamMap().value(QStringLiteral("id")).toString();
    for (XTableRow* row : rowList_) {
        if (!row || row->GetEntityId() != id)
            continue;
        for (XTableUnit* unit : row->GetUnitList()) {
            if (GetPropertyNameByUnit(unit) == editor->GetPropertyName()
                && qobject_cast<XLineEdit*>(unit->GetBuiltWidget()))
                return unit;
        }
    }
    return nullptr;
}

// Tests the editor's own text by the type stored in the unit (the converted value of the editor
// would turn "abc" into 0) and sends the value only when it passes.
void XTableWidget::LineEditChanged(XLineEdit* editor, bool commit)
{
    XTableUnit* unit = GetUnitByLineEdit(editor);
    if (!editor || !unit || !unit->GetIsEdit())
        return;
    const QString propertyName = GetPropertyNameByUnit(unit);
    XTableRow* row = unit->GetRow();
    const XTableColumn& head = columnList_.at(unit->GetColIndex());
    // Each end is settled separately, and the column's wins over the row's. A column with bottom 0
    // and no top, in a row ranging from -10 to 50, is checked against 0 to 50.
    const QVariant bottom = head.GetBottom().isValid() ? head.GetBottom() : row->GetBottom();
    const QVariant top = head.GetTop().isValid() ? head.GetTop() : row->GetTop();
    // A cell holds one line: a text pasted from a spreadsheet cell is taken without its line break.
    const QString text = XLineEdit::OneLineText(editor->text());
    // A refusal ends the edit: the unit keeps its last accepted value and neither SendChange nor
    // SendEdit goes out. RevertRefused later takes the field itself back.
    auto refuse = [&](const QString& message) {
        MarkRefused(editor, unit, message);
        emit SendVerificationInfo(message);
    };
    QVariant value;
    switch (static_cast<int>(unit->GetValue().type())) {
    case QVariant::Int:
    case QVariant::Double: {
        // The one check of typed numbers, the one every bounded line edit makes.
        const QString why = XLineEdit::NumberRefusal(text, unit->GetValue().type(), bottom, top);
        if (!why.isEmpty())
            return refuse(why);
        if (unit->GetValue().type() == QVariant::Int) {
            value = text.toInt();
            break;
        }
        X_LOG_DEBUG << "表格内容修改：" + propertyName + "，开始发出修改信号";
        value = text.toDouble();
        break;
    }
    default: {
        // An amount shown as text (a price, an advance) is checked as the amount it reads; an
        // emptied cell passes, for the view to take as an unset amount.
        if (head.GetIsMoney()) {
            qint64 hundredths = 0;
            if (!text.isEmpty() && !XFormatTool::ParseMoneyInt64(text, hundredths)) {
                // An amount too large for 64 bits is a number all the same: refused as beyond the range.
                bool number = false;
                const double amount = text.toDouble(&number);
                const QString why =
                    number && !std::isnan(amount) ? XLineEdit::RangeRefusal(amount, bottom, top) : QString();
                return refuse(why.isEmpty() ? XLanguage::Tr(10154) : why);
            }
            // The amount is counted in hundredths and the range in whole units: "12.34" is 1234
            // here and is tested as 12.34.
            const QString why =
                text.isEmpty() ? QString() : XLineEdit::RangeRefusal(double(hundredths) / 100.0, bottom, top);
            if (!why.isEmpty())
                return refuse(why);
            value = text;
            break;
        }
        // For ordinary text the range limits the number of characters. With a top of 20, a text of
        // 21 characters is beyond it.
        const QString why = XLineEdit::LengthRefusal(text.length(), bottom, top);
        if (!why.isEmpty())
            return refuse(why);
        value = text;
        break;
    }
    }
    SetEditSheet(editor, SUCCESS_STYLE);
    editor->setToolTip(QString());
    // The finished edit shows what the cell took.
    if (commit && editor->text() != text)
        editor->SetValue(text);
    // The unit follows what was sent, so that a later refusal goes back to this value.
    QVariant kept = value;
    // The unit keeps its type, because the type picks the check for the next edit. A LongLong unit
    // given "12" stores the number 12, while the text "12" is what gets sent. If the text does not
    // convert, the unit keeps its old value.
    if (kept.convert(unit->GetValue().userType()))
        unit->SetValue(kept);
    // A receiver may refill the table (the property dock shows the changed item anew): the unit is
    // not read once the edit has gone.
    const bool isDouble = unit->GetValue().type() == QVariant::Double;
    // A keystroke sends only SendChange and a finished edit only SendEdit, unlike the other
    // editors, which send both at once.
    EmitChange(unit, propertyName, value, !commit, commit);
    if (isDouble)
        X_LOG_DEBUG << "表格内容修改：信号发出完成";
}

// The tooltip doubles as the memory of the last reason reported. An accepted text clears it, so
// the same refusal after a good value is reported again. A table outside any view shows just the
// frame and the tooltip.
void XTableWidget::MarkRefused(XLineEdit* editor, XTableUnit* unit, const QString& message)
{
    const QString why = RefusalText(columnList_.at(unit->GetColIndex()).GetName(), message);
    SetEditSheet(editor, FAILURE_STYLE);
    // Each keystroke is tested: the dock hears a reason once, not once per key.
    if (editor->toolTip() == why)
        return;
    editor->setToolTip(why);
    if (qav::ui::view::XBaseView* view = qav::ui::view::XBaseView::FindView(this)) {
        qav::core::XInfo info(why);
        info.SetError();
        emit view->SendCommandMsg(info);
    }
}

// Suppose the edit began at 250 and 10000 was accepted on the way to a refused text. The unit then
// holds 10000, so the field shows 250 again, the unit is set to 250, and both signals carry 250 to
// undo the value already sent. A field not marked as refused is left alone.
void XTableWidget::RevertRefused(XLineEdit* editor)
{
    XTableUnit* unit = GetUnitByWidget(editor);
    if (!unit || editor->styleSheet() != FAILURE_STYLE)
        return;
    // Keystrokes on the way to the refused text may have been sent (10000 on the way to 100001):
    // the cell and its record go back to the value the edit started from.
    const QVariant start = editor->property(EDIT_START_PROPERTY);
    const QVariant value = start.isValid() ? start : unit->GetValue();
    editor->setStyleSheet(QString());
    editor->setToolTip(QString());
    {
        // Without the blocker, putting the old text back would reach LineEditChanged as a new
        // edit.
        const QSignalBlocker blocker(editor);
        editor->CancelEdit();
        editor->setText(value.type() == QVariant::Double ? XFormatTool::FormatDouble(value.toDouble(), unit->GetDecimalPlaces())
                                                         : value.toString());
        editor->setCursorPosition(0);
    }
    // If no keystroke was accepted, the unit still holds the start value and there is nothing to
    // undo. The unit is set before the signal because it may be gone afterwards.
    if (value != unit->GetValue()) {
        unit->SetValue(value);
        EmitChange(unit, GetPropertyNameByUnit(unit), value, true, true);
    }
}

// A field still marked as refused keeps the start value it has. Taking the unit's value then would
// store a half-typed number, and RevertRefused would go back to that.
void XTableWidget::RememberEditStart(XLineEdit* editor)
{
    if (XTableUnit* unit = GetUnitByWidget(editor))
        if (editor->styleSheet() != FAILURE_STYLE)
            editor->setProperty(EDIT_START_PROPERTY, unit->GetValue());
}

// Adds the row's entity id and the field itself to the typed text, so that the receiver knows
// which cell asks. A field that belongs to no unit sends nothing.
void XTableWidget::OnInputPrompt(const QString& text)
{
    auto* editor = qobject_cast<XLineEdit*>(sender());
    XTableUnit* unit = GetUnitByWidget(editor);
    if (editor && unit)
        emit SendInputPrompt(unit->GetRow()->GetEntityId(), editor, text);
}

void XTableWidget::OnPromptChanged(const QString& text)
{
    auto* editor = qobject_cast<XLineEdit*>(sender());
    XTableUnit* unit = GetUnitByWidget(editor);
    if (editor && unit)
        emit SendPromptChanged(unit->GetRow()->GetEntityId(), editor, text);
}

// Selecting the whole text lets the next key typed replace the old value.
void XTableWidget::FocusLineEdit(XLineEdit* edit)
{
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

// Enter moves to the next line edit to the right in the unit order of the same row. After the last
// one, the receiver of SendEnterChangeAddRate may name a row to go on with, and its first line
// edit takes the focus.
void XTableWidget::ReceiveLineEnter()
{
    auto* editor = qobject_cast<XLineEdit*>(sender());
    if (!editor)
        return;
    const QString id = editor->GetParamMap().value(QStringLiteral("id")).toString();
    for (XTableRow* row : qAsConst(rowList_)) {
        if (!row || row->GetEntityId() != id)
            continue;
        bool found = false;
        for (XTableUnit* unit : row->GetUnitList()) {
            if (!found) {
                // The units up to and including the field's own are passed over, so the field
                // cannot pick itself.
                found = GetPropertyNameByUnit(unit) == editor->GetPropertyName();
                continue;
            }
            if (auto* target = qobject_cast<XLineEdit*>(UnitWidget(unit)))
                return FocusLineEdit(target);
        }
    }
    bool ok = false;
    QString nextId = NULL_MARKER;
    // Both arguments are filled in by the receiver during the emit, so this too needs a direct
    // connection. With ok left false the focus stays where it is.
    emit SendEnterChangeAddRate(ok, nextId);
    if (!ok)
        return;
    XTableRow* next = GetRowByEntityId(nextId);
    if (!next)
        return;
    // The row index is used as a scroll position, which fits a table that scrolls by whole rows.
    // The row is brought into view before one of its fields takes the focus.
    verticalScrollBar()->setSliderPosition(next->GetIndex());
    for (XTableUnit* unit : next->GetUnitList()) {
        if (auto* target = qobject_cast<XLineEdit*>(UnitWidget(unit)))
            return FocusLineEdit(target);
    }
}

// --- values pushed from outside --------------------------------------------------------------

QString XTableWidget::GetNumberRefusal(const QString& entityId, const QString& propertyName, double value) const
{
    // Lets a caller test a number before pushing it in. An empty result means no objection, and is
    // also the answer for an unknown cell or one that does not hold a number.
    const XTableUnit* unit = GetUnitByIdAndProperty(entityId, propertyName);
    const int type = unit ? int(unit->GetValue().type()) : QVariant::Invalid;
    // A missing unit has the type Invalid and leaves here, so the unit can be used below without
    // another check.
    if (type != QVariant::Int && type != QVariant::Double)
        return QString();
    const XTableColumn& head = columnList_.at(unit->GetColIndex());
    const XTableRow* row = unit->GetRow();
    const QVariant bottom = head.GetBottom().isValid() ? head.GetBottom() : row->GetBottom();
    const QVariant top = head.GetTop().isValid() ? head.GetTop() : row->GetTop();
    // The number goes through the check for typed text, so both paths refuse alike: 2.5 for an Int
    // unit is tested as the text "2.5".
    const QString why = XLineEdit::NumberRefusal(QVariant(value).toString(), type, bottom, top);
    return why.isEmpty() ? QString() : RefusalText(head.GetName(), why);
}

// Updates what the cell shows and does not itself store the value in the unit. In a normal cell
// the type of the incoming value, not of the stored one, picks the branch, and a widget that does
// not fit that type is left as it is.
void XTableWidget::SetUnitValue(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    XTableUnit* unit = GetUnitByIdAndProperty(entityId, propertyName);
    if (!unit)
        return;
    QObject* widget = UnitWidget(unit);
    if (unit->GetStyle() == XTUS_Enum) {
        // A box of several choices needs a list here. The comma text that MultComboBoxChanged
        // sends is not split, and toList makes an empty list of it.
        if (auto* mult = qobject_cast<XMultComboBox*>(widget))
            mult->SetAllItemSelected(value.toList());
        else if (auto* box = qobject_cast<XComboBox*>(widget))
            box->SetCurrentIndexByUserData(value);
        return;
    }
    if (unit->GetStyle() != XTUS_Normal)
        return;
    switch (static_cast<int>(value.type())) {
    case QVariant::Bool:
        if (auto* box = qobject_cast<QCheckBox*>(widget))
            box->setChecked(value.toBool());
        return;
    case QVariant::Int:
        if (auto* line = qobject_cast<XLineEdit*>(widget))
            line->setText(value.toString());
        return;
    case QVariant::Double: {
        const QString text = XFormatTool::FormatDouble(value.toDouble(), unit->GetDecimalPlaces());
        if (auto* line = qobject_cast<XLineEdit*>(widget))
            line->setText(text);
        else if (auto* label = qobject_cast<XEditLabel*>(widget))
            label->SetText(text);
        else if (QTableWidgetItem* cell = GetTextItem(unit))
            cell->setText(text);
        return;
    }
    case QVariant::Date:
        if (auto* editor = qobject_cast<XDateOrDatetimeEditWidget*>(widget))
            editor->SetCurrentDate(value.toDate());
        return;
    case QVariant::DateTime:
        if (auto* editor = qobject_cast<XDateOrDatetimeEditWidget*>(widget))
            editor->SetCurrentDateTime(value.toDateTime());
        return;
    case QVariant::Color:
        if (auto* editor = qobject_cast<XColorEditWidget*>(widget))
            editor->SetColor(value.value<QColor>());
        return;
    default:
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(value.toString());
        else if (auto* line = qobject_cast<XLineEdit*>(widget))
            line->setText(value.toString());
        else if (auto* editLabel = qobject_cast<XEditLabel*>(widget))
            editLabel->SetText(value.toString());
        else if (QTableWidgetItem* cell = GetTextItem(unit))
            cell->setText(value.toString());
        return;
    }
}

void XTableWidget::SetUnitEnumParam(const QString& entityId, const QString& propertyName,
                                    const QMap<QVariant, QString>& enumParam, const QVariant& value)
{
    // Gives one editable cell a new set of choices. An invalid value means no choice is passed
    // along: the box of several choices is refilled with nothing ticked, and the single one is not
    // told which entry to select.
    XTableUnit* unit = GetUnitByIdAndProperty(entityId, propertyName);
    if (!unit || !unit->GetIsEdit() || unit->GetStyle() != XTUS_Enum)
        return;
    unit->SetEnumParam(enumParam);
    if (auto* mult = qobject_cast<XMultComboBox*>(unit->GetWidget())) {
        // The keys themselves are the item data (text keys stay apart); the chosen ones are ticked.
        const QList<QVariant> chosen = value.isValid() ? value.toList() : QList<QVariant>();
        // AppendItem adds to what is there, so the old entries have to go first.
        mult->clear();
        for (auto it = enumParam.cbegin(); it != enumParam.cend(); ++it)
            mult->AppendItem(it.value(), it.key(), chosen.contains(it.key()));
    } else if (auto* box = qobject_cast<XComboBox*>(unit->GetWidget())) {
        // Entries of the box's own: the other cells keep the list they share.
        box->UpdateItem(enumParam);
        if (value.isValid())
            box->SetCurrentIndexByUserData(value);
    }
}

// --- colour texts ----------------------------------------------------------------------------

QString XTableWidget::HighlightColors(const QString& text)
{
    // Every cell text of a page comes here: one without '#' has no code, and needs no match.
    if (!text.contains(QLatin1Char('#')))
        return text;
    // The eight-digit form must come first. With the order reversed, "#80FF0000" would match as
    // "#80FF00" and leave "00" behind as text. In a run of seven digits the first six are the code
    // and the seventh stays ordinary text.
    static const QRegularExpression code(QStringLiteral("#[0-9a-fA-F]{8}|#[0-9a-fA-F]{6}"));
    QString result;
    int last = 0;
    bool found = false;
    QRegularExpressionMatchIterator it = code.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        found = true;
        // The result is shown as HTML, so the text between codes is escaped piece by piece: "<b>"
        // before a code stays visible as typed. The codes hold only "#" and hex digits and need no
        // escaping.
        result += text.mid(last, match.capturedStart() - last).toHtmlEscaped();
        const QString m = match.captured();
        result += QStringLiteral("<span style=\"background-color:%1;color:%2;\">%3</span>")
                      .arg(m, CalculateInverseColor(m), m);
        last = match.capturedEnd();
    }
    // A text such as "No. #12" has the sign but no code. It is returned as it came, unescaped,
    // which is how SetLabelText knows to keep it plain.
    if (!found)
        return text;
    result += text.mid(last).toHtmlEscaped();
    return QStringLiteral("<html>") + result + QStringLiteral("</html>");
}

// Picks the text colour that goes on a code's own colour by taking each channel from 255:
// "#FF0000" gives "#00ffff". The alpha of an eight-digit code is dropped, and a name QColor cannot
// read gives white.
QString XTableWidget::CalculateInverseColor(const QString& colorName)
{
    QColor color;
    color.setNamedColor(colorName);
    if (!color.isValid())
        return QStringLiteral("#ffffff");
    return QColor(255 - color.red(), 255 - color.green(), 255 - color.blue(), 255).name();
}

} // namespace qav::ui::custom
