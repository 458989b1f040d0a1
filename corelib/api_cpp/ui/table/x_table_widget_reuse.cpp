// The grid of the paged table: a new page shown in the cell widgets of the page before it.
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_color_edit_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_edit_label.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_table_row_extend_frame.h"
#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <algorithm>

namespace qav::ui::custom {

using qav::core::XFormatTool;
using qav::core::XLanguage;

namespace {
const QString NULL_MARKER = QStringLiteral("Null|*&Null");
const char* const CELL_ENTITY_ID = "qavEntityId";

// The operations a row's operation cell offers, in order.
QList<QString> ShownOperations(const QList<QString>& all, const XTableRow* row)
{
    QList<QString> names;
    for (const QString& name : all)
        if (!row->GetIgnoreBtnNameList().contains(name))
            names.append(name);
    return names;
}

// The item a combo box built for the unit selects: the last key equal to the value, else the
// "no choice" marker (for which the box gets an extra item).
QVariant CurrentChoice(const XTableUnit* unit)
{
    QVariant current(NULL_MARKER);
    const QMap<QVariant, QString>& items = unit->GetEnumParam();
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        if (unit->GetValue() == it.key())
            current = it.key();
    return current;
}

uint Fingerprint(const QMap<QVariant, QString>& items)
{
    uint hash = qHash(items.size());
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        hash = (hash * 31u + (qHash(it.key().toString()) ^ uint(it.key().userType()))) * 31u + qHash(it.value());
    return hash;
}

// Whether a drop-down of `a` lists what one of `b` lists: the same texts and the same keys, of the
// same types (QVariant's equality alone takes the key 1 for the key "1").
bool SameEntries(const QMap<QVariant, QString>& a, const QMap<QVariant, QString>& b)
{
    if (a.size() != b.size())
        return false;
    for (auto i = a.cbegin(), j = b.cbegin(); i != a.cend(); ++i, ++j)
        if (i.key().userType() != j.key().userType() || !(i.key() == j.key()) || i.value() != j.value())
            return false;
    return true;
}

// The key types whose equality is exact and agrees with the order of the keys: among keys all of one
// such type, a value of that type equals one key at most, the one the map finds.
bool IsExactKeyType(int type)
{
    return type == QMetaType::QString || type == QMetaType::Int || type == QMetaType::LongLong;
}

// A model shown by drop-downs of a table, counting the drop-downs alive that were given it.
class XSharedChoiceModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    int boxes = 0;
};

} // namespace

const char* XTableWidget::CellEntityIdProperty() { return CELL_ENTITY_ID; }

bool XTableWidget::NeedsNoChoiceItem(const XTableUnit* unit) const
{
    return ChoiceRow(unit) == unit->GetEnumParam().size();
}

int XTableWidget::ChoiceRow(const XTableUnit* unit) const
{
    const QMap<QVariant, QString>& items = unit->GetEnumParam();
    const XChoiceList* list = ChoicesOf(unit);
    const QVariant value = unit->GetValue();
    if (list->keyType != QMetaType::UnknownType && value.userType() == list->keyType) {
        auto it = list->rowOfKey.constFind(value);
        // No key equal to the value: the row of a key equal to the marker, which only a text can be.
        if (it == list->rowOfKey.cend() && list->keyType == QMetaType::QString)
            it = list->rowOfKey.constFind(QVariant(NULL_MARKER));
        return it == list->rowOfKey.cend() ? items.size() : it.value();
    }
    const QVariant current = CurrentChoice(unit);
    int row = 0;
    for (auto it = items.cbegin(); it != items.cend() && !(it.key() == current); ++it)
        ++row;
    return row;
}

XTableWidget::XChoiceList* XTableWidget::ChoicesOf(const XTableUnit* unit) const
{
    const QMap<QVariant, QString>& items = unit->GetEnumParam();
    // Every empty map is shared with every other: an empty alias stands for no map.
    for (const auto& list : choiceLists_)
        if (list->items.isSharedWith(items) || (!list->alias.isEmpty() && list->alias.isSharedWith(items)))
            return list.get();
    const uint fingerprint = Fingerprint(items);
    for (const auto& list : choiceLists_) {
        if (list->fingerprint == fingerprint && SameEntries(list->items, items)) {
            list->alias = items;
            return list.get();
        }
    }
    auto list = std::make_unique<XChoiceList>();
    list->items = items;
    list->fingerprint = fingerprint;
    list->keyType = items.isEmpty() ? QMetaType::UnknownType : items.firstKey().userType();
    if (!IsExactKeyType(list->keyType))
        list->keyType = QMetaType::UnknownType;
    for (auto it = items.cbegin(); it != items.cend() && list->keyType != QMetaType::UnknownType; ++it)
        if (it.key().userType() != list->keyType)
            list->keyType = QMetaType::UnknownType;
    if (list->keyType != QMetaType::UnknownType) {
        int row = 0;
        for (auto it = items.cbegin(); it != items.cend(); ++it)
            list->rowOfKey.insert(list->rowOfKey.cend(), it.key(), row++);
    }
    choiceLists_.push_back(std::move(list));
    return choiceLists_.back().get();
}

void XTableWidget::ShowChoices(XComboBox* box, const XTableUnit* unit, bool noChoice)
{
    XChoiceList* list = ChoicesOf(unit);
    auto* model = static_cast<XSharedChoiceModel*>(list->models[noChoice ? 1 : 0]);
    if (!model) {
        model = new XSharedChoiceModel(this);
        XComboBox::AppendItems(model, list->items);
        if (noChoice) {
            auto* none = new QStandardItem(XLanguage::Tr(560));
            none->setData(QVariant(NULL_MARKER), Qt::UserRole);
            model->appendRow(none);
        }
        list->models[noChoice ? 1 : 0] = model;
    }
    box->SetSharedModel(model);
    ++model->boxes;
    connect(box, &QObject::destroyed, model, [model] { --model->boxes; });
}

void XTableWidget::DropUnusedChoiceLists()
{
    auto unused = [](const std::unique_ptr<XChoiceList>& list) {
        for (QStandardItemModel* model : list->models)
            if (model && static_cast<XSharedChoiceModel*>(model)->boxes > 0)
                return false;
        for (QStandardItemModel* model : list->models)
            delete model;
        return true;
    };
    choiceLists_.erase(std::remove_if(choiceLists_.begin(), choiceLists_.end(), unused), choiceLists_.end());
}

void XTableWidget::SetIsReuseCells(bool value) { reuseCells_ = value; }

bool XTableWidget::TextItemText(const XTableUnit* unit, QString* text) const
{
    if (unit->GetStyle() != XTUS_Normal || unit->GetIsEdit())
        return false;
    bool highlight = false;
    if (!ReadOnlyText(unit->GetValue(), unit->GetDecimalPlaces(), text, &highlight))
        return false;
    // Colour codes need the label's rich text.
    return !(highlight && HighlightColors(*text) != *text);
}

// A cell is taken over when the widget built for the old unit is the one that would be built for the
// new one, and it holds no edit of the user's: the same style, kind of value, editability, limits,
// alignment and choices. Everything a widget keeps besides its value is then the same.
bool XTableWidget::CanReuseUnit(XTableUnit* old, XTableUnit* unit, bool inFrame, const QString& oldProperty,
                                const QString& propertyName, const QVariant& oldBottom, const QVariant& oldTop,
                                const QVariant& bottom, const QVariant& top) const
{
    if (old->GetStyle() != unit->GetStyle() || old->GetIsEdit() != unit->GetIsEdit()
        || old->GetAlignment() != unit->GetAlignment() || old->GetDecimalPlaces() != unit->GetDecimalPlaces()
        || old->GetIsInputPrompt() != unit->GetIsInputPrompt() || oldProperty != propertyName)
        return false;
    QString text;
    // A text cell is an item, or the label built for it when it was asked for.
    if (!inFrame && TextItemText(unit, &text))
        return GetTextItem(old) != nullptr || qobject_cast<XEditLabel*>(old->GetBuiltWidget()) != nullptr;
    QObject* widget = old->GetBuiltWidget();
    if (!widget)
        return false;
    if (unit->GetStyle() == XTUS_Enum) {
        if (old->GetEnumParam() != unit->GetEnumParam())
            return false;
        if (!unit->GetIsEdit())
            return qobject_cast<QLabel*>(widget) != nullptr;
        auto* box = qobject_cast<XComboBox*>(widget);
        return box && !unit->GetIsEnumMult() && !old->GetIsEnumMult() && NeedsNoChoiceItem(old) == NeedsNoChoiceItem(unit)
            && !(box->lineEdit() && box->lineEdit()->isModified());
    }
    if (unit->GetStyle() != XTUS_Normal)
        return false;
    const QVariant::Type type = unit->GetValue().type();
    if (!unit->GetIsEdit()) {
        bool highlight = false, oldHighlight = false;
        QString oldText;
        return qobject_cast<XEditLabel*>(widget)
            && ReadOnlyText(unit->GetValue(), unit->GetDecimalPlaces(), &text, &highlight)
            && ReadOnlyText(old->GetValue(), old->GetDecimalPlaces(), &oldText, &oldHighlight)
            && highlight == oldHighlight;
    }
    if (type != old->GetValue().type() || oldBottom != bottom || oldTop != top)
        return false;
    switch (static_cast<int>(type)) {
    case QVariant::Bool:
        return qobject_cast<QCheckBox*>(widget) != nullptr;
    case QVariant::Color:
        return qobject_cast<XColorEditWidget*>(widget) != nullptr;
    case QVariant::Int:
    case QVariant::Double:
    case QVariant::String: {
        auto* line = qobject_cast<XLineEdit*>(widget);
        return line && !line->isModified();
    }
    default:
        return false;
    }
}

// Shows the unit's value in the widget (or item) that CanReuseUnit accepted, as the widget built for
// it would show it, without the signals of a user's edit.
void XTableWidget::ReuseUnit(XTableRow* row, XTableUnit* old, XTableUnit* unit, bool inFrame)
{
    QObject* widget = old->GetBuiltWidget();
    unit->SetWidget(widget);
    const QVariant value = unit->GetValue();
    QString text;
    if (!inFrame && TextItemText(unit, &text)) {
        if (QTableWidgetItem* cell = GetTextItem(old)) {
            cell->setText(text);
            SetTextBuilder(unit);
        } else {
            static_cast<XEditLabel*>(widget)->GetLabel()->setText(text);
        }
        return;
    }
    if (unit->GetStyle() == XTUS_Enum) {
        const QMap<QVariant, QString>& items = unit->GetEnumParam();
        if (!unit->GetIsEdit()) {
            static_cast<QLabel*>(widget)->setText(items.value(value));
            return;
        }
        auto* box = static_cast<XComboBox*>(widget);
        // Found among the entries: a search of the box's rows per cell cost more than the rest of the page.
        box->SetCurrentIndex(ChoiceRow(unit));
        // An editable box keeps a text typed over the same item: show the item's own text.
        if (box->lineEdit() && box->lineEdit()->text() != box->currentText())
            box->setEditText(box->currentText());
        return;
    }
    if (!unit->GetIsEdit()) {
        bool highlight = false;
        ReadOnlyText(value, unit->GetDecimalPlaces(), &text, &highlight);
        QLabel* label = static_cast<XEditLabel*>(widget)->GetLabel();
        if (highlight) {
            const QString shown = HighlightColors(text);
            label->setTextFormat(shown == text ? Qt::PlainText : Qt::RichText);
            label->setText(shown);
        } else {
            label->setText(text);
        }
        return;
    }
    if (value.type() == QVariant::Bool) {
        const QSignalBlocker blocker(widget);
        static_cast<QCheckBox*>(widget)->setChecked(value.toBool());
        return;
    }
    if (value.type() == QVariant::Color) {
        auto* editor = static_cast<XColorEditWidget*>(widget);
        editor->AppendParam(QStringLiteral("id"), row->GetEntityId());
        editor->SetColor(value.value<QColor>());
        return;
    }
    auto* line = static_cast<XLineEdit*>(widget);
    line->GetParamMap().insert(QStringLiteral("id"), row->GetEntityId());
    // A refused or accepted edit marked the field; a new field has no such mark.
    if (!line->styleSheet().isEmpty())
        line->setStyleSheet(QString());
    if (value.type() == QVariant::Double) {
        line->setText(XFormatTool::FormatDouble(value.toDouble(), unit->GetDecimalPlaces()));
    } else {
        line->setText(value.toString());
        if (value.type() == QVariant::String)
            line->setCursorPosition(0);
    }
}

bool XTableWidget::CanReuseRow(XTableRow* old, XTableRow* row) const
{
    // A row whose widgets wait has none to take over (see Append).
    if (!old || !row || old->GetUnitSize() != columnList_.size() || row->GetUnitSize() != columnList_.size()
        || old->GetEntityId() == NULL_MARKER || row->GetEntityId() == NULL_MARKER || old->GetHasWidgetBuilder())
        return false;
    if (hasOperationColumn_
        && (ShownOperations(operationBtnList_, old) != ShownOperations(operationBtnList_, row)
            || old->GetIsIgnoreDelBtn() != row->GetIsIgnoreDelBtn() || !old->GetBuiltOperationBtnParentWidget()))
        return false;
    if (hasExtendColumn_ && (!old->GetBuiltExtendFrame() || !old->GetBuiltExtendBtn()))
        return false;
    // An expand panel that was never opened has no cells yet: the new row's are built in it later.
    const bool frameBuilt = GetIsFrameBuilt(old);
    for (int k = 0; k < columnList_.size(); ++k) {
        const XTableColumn& head = columnList_.at(k);
        if (head.GetIsExtendWin() && hasExtendColumn_ && !frameBuilt)
            continue;
        const QVariant oldBottom = head.GetBottom().isValid() ? head.GetBottom() : old->GetBottom();
        const QVariant oldTop = head.GetTop().isValid() ? head.GetTop() : old->GetTop();
        const QVariant bottom = head.GetBottom().isValid() ? head.GetBottom() : row->GetBottom();
        const QVariant top = head.GetTop().isValid() ? head.GetTop() : row->GetTop();
        const QString oldProperty = useRowProperty_ ? old->GetPropertyName() : head.GetPropertyName();
        const QString propertyName = useRowProperty_ ? row->GetPropertyName() : head.GetPropertyName();
        const bool inFrame = head.GetIsExtendWin() && hasExtendColumn_;
        if (!CanReuseUnit(old->GetUnitList().at(k), row->GetUnitList().at(k), inFrame, oldProperty, propertyName,
                          oldBottom, oldTop, bottom, top))
            return false;
    }
    return true;
}

void XTableWidget::ReuseRow(XTableRow* old, XTableRow* row)
{
    const int r = row->GetIndex();
    if (QCheckBox* box = RowCheckBox(r)) {
        const QSignalBlocker blocker(box);
        box->setChecked(row->GetIsSelected());
    }
    if (hasOperationColumn_) {
        QWidget* cell = old->GetBuiltOperationBtnParentWidget();
        cell->setProperty(CELL_ENTITY_ID, row->GetEntityId());
        row->SetOperationBtnParentWidget(cell);
    }
    const bool frameBuilt = GetIsFrameBuilt(old);
    if (hasExtendColumn_) {
        row->SetExtendBtn(old->GetBuiltExtendBtn());
        row->SetExtendFrame(old->TakeExtendFrame());
    }
    for (int k = 0; k < columnList_.size(); ++k) {
        const bool inFrame = columnList_.at(k).GetIsExtendWin() && hasExtendColumn_;
        if (inFrame && !frameBuilt)
            SetFrameBuilder(row, row->GetUnitList().at(k));
        else
            ReuseUnit(row, old->GetUnitList().at(k), row->GetUnitList().at(k), inFrame);
    }
    SetRowHeader(row, true);
}

// Builds the row's cells anew in its grid row: the old row's widgets and items go.
void XTableWidget::RebuildRow(int r, XTableRow* row)
{
    for (int c = 0; c < columnCount(); ++c) {
        if (QWidget* widget = QTableWidget::cellWidget(r, c)) {
            removeCellWidget(r, c);
            widget->deleteLater();
        }
        delete takeItem(r, c);
    }
    Append(row);
}

bool XTableWidget::RefreshInPlace(QList<XTableRow*>& rows)
{
    if (!reuseCells_ || rows.isEmpty() || rows.size() != rowList_.size() || rows.size() != rowCount())
        return false;
    for (int i = 0; i < rows.size(); ++i) {
        XTableRow* row = rows.at(i);
        const XTableRow* old = rowList_.at(i);
        if (!row || !old || row->GetUnitSize() != columnList_.size() || old->GetUnitSize() != columnList_.size()
            || old->GetIndex() != i || (row->GetIndex() >= 0 && row->GetIndex() != i))
            return false;
    }
    // A field being edited is left as a new page always left it: gone with its old widget.
    if (QWidget* focus = QApplication::focusWidget()) {
        if (viewport()->isAncestorOf(focus))
            return false;
        for (const XTableRow* old : qAsConst(rowList_))
            if (old->GetBuiltExtendFrame() && old->GetBuiltExtendFrame()->isAncestorOf(focus))
                return false;
    }
    setUpdatesEnabled(false);
    // The rows of a new page start with their extend frames closed.
    HideAllExtendWin();
    // A new page starts with nothing selected and no row filtered out, as a page of new rows does.
    if (selectionModel())
        selectionModel()->clear();
    const QList<XTableRow*> olds = rowList_;
    rowList_ = rows;
    for (int i = 0; i < rows.size(); ++i) {
        XTableRow* row = rows.at(i);
        row->SetIndex(i);
        if (isRowHidden(i))
            setRowHidden(i, false);
        if (CanReuseRow(olds.at(i), row))
            ReuseRow(olds.at(i), row);
        else
            RebuildRow(i, row);
    }
    qDeleteAll(olds);
    updateGeometries();
    setUpdatesEnabled(true);
    viewport()->update();
    return true;
}

} // namespace qav::ui::custom
