// Drop-down list in which several entries are ticked at once.
#include "api_cpp/ui/widget/x_mult_combo_box.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include <QHash>

namespace qav::ui::custom {

XMultComboBox::XMultComboBox(QWidget* parent)
    : QComboBox(parent)
    , unselectedIcon_(QStringLiteral(":/img/mult_2.png"))
    , selectedIcon_(QStringLiteral(":/img/mult_1.png"))
{
    // Qt emits activated only for a choice made by the user, even of the current row, so setting
    // the index from code toggles nothing. The popup has closed by then and must be opened again.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int row) {
        UpdateIndexStatus(row);
        showPopup(); // the user goes on ticking
    });
    XComboBoxBounds::Apply(this);
}

XMultComboBox::~XMultComboBox() = default;

// Changes icon and flag together, since the icon is only what the user sees and GetIsSelected
// reads the flag alone. It sends no SendCurSelected.
void XMultComboBox::SetRowState(int row, bool selected)
{
    setItemIcon(row, selected ? selectedIcon_ : unselectedIcon_);
    setItemData(row, selected, SELECTED_ROLE);
}

bool XMultComboBox::GetIsSelected(int row) const
{
    return itemData(row, SELECTED_ROLE).toBool();
}

void XMultComboBox::AppendItem(const QString& text, const QVariant& data, bool isSelected)
{
    addItem(isSelected ? selectedIcon_ : unselectedIcon_, text, data);
    // Entries are found by value: a repeated value marks the first entry that carries it.
    const int row = findData(data, Qt::UserRole);
    if (row >= 0)
        setItemData(row, isSelected, SELECTED_ROLE);
}

// Appends unticked rows in pairs up to the shorter list: three texts with two values add two rows.
// The hash replaces a search through all rows for each new entry.
void XMultComboBox::AppendItems(const QList<QString>& texts, const QList<QString>& values)
{
    const int n = qMin(texts.size(), values.size());
    // The first row of each text value; a value of another type could equal a text, so such rows
    // leave the search of AppendItem in charge.
    QHash<QString, int> first;
    for (int row = 0; row < count(); ++row) {
        const QVariant data = itemData(row, Qt::UserRole);
        // This is decided before any row of the batch is added, so the fallback can append the
        // whole batch without doubling entries.
        if (data.type() != QVariant::String) {
            for (int i = 0; i < n; ++i)
                AppendItem(texts.at(i), values.at(i), false);
            return;
        }
        if (!first.contains(data.toString()))
            first.insert(data.toString(), row);
    }
    for (int i = 0; i < n; ++i) {
        addItem(unselectedIcon_, texts.at(i), values.at(i));
        // A value not seen before falls back to the row just added. With values A, B, A in an
        // empty box, the third row is 2 but the lookup gives 0, so the flag is written to row 0.
        const int row = first.value(values.at(i), count() - 1);
        if (row == count() - 1)
            first.insert(values.at(i), row);
        setItemData(row, false, SELECTED_ROLE);
    }
}

// Replaces all entries and their ticks; rows follow the key order of the map.
void XMultComboBox::UpdateItem(const QMap<QVariant, QString>& items)
{
    clear();
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        AppendItem(it.value(), it.key(), false);
}

void XMultComboBox::SetItemSelected(int value)
{
    const int row = findData(value, Qt::UserRole);
    if (row >= 0)
        SetRowState(row, true);
}

// The new set replaces the earlier ticks, and values without an entry are skipped. SendCurSelected
// is not sent, so a caller that needs it must act itself.
void XMultComboBox::SetAllItemSelected(const QList<QVariant>& values)
{
    ClearAllSelected();
    for (const QVariant& value : values)
        SetItemSelected(value.toInt());
}

void XMultComboBox::ClearAllSelected()
{
    for (int row = 0; row < count(); ++row)
        SetRowState(row, false);
}

// Values come in row order, not in the order of ticking.
QList<QVariant> XMultComboBox::GetSelectedValues() const
{
    QList<QVariant> values;
    for (int row = 0; row < count(); ++row) {
        if (GetIsSelected(row))
            values.append(itemData(row, Qt::UserRole));
    }
    return values;
}

// Toggles one row, then sends the complete selection, not just the change: with values 1, 2, 3 and
// 1 ticked, row 2 sends 1 and 3.
void XMultComboBox::UpdateIndexStatus(int row)
{
    if (row < 0 || row >= count())
        return;
    SetRowState(row, !GetIsSelected(row));
    emit SendCurSelected(GetSelectedValues());
}

} // namespace qav::ui::custom
