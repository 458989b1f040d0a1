// The groups of the privilege list as the privilege views lay them out.
#include "ui/view/basics/x_privileges_grid.h"
#include "api_cpp/other/x_language.h"
#include <QGridLayout>
#include <QGroupBox>

namespace qav::ui::view {

QList<QList<qav::core::XPrivileges>> XPrivilegesGrid::Groups(const QList<qav::core::XPrivileges>& list)
{
    QList<QList<qav::core::XPrivileges>> groups;
    for (const qav::core::XPrivileges& entry : list) {
        if (groups.isEmpty() || groups.last().first().groupTitle != entry.groupTitle)
            groups.append(QList<qav::core::XPrivileges>());
        groups.last().append(entry);
    }
    return groups;
}

QGridLayout* XPrivilegesGrid::AddGroup(QLayout* layout, QWidget* parent, const qav::core::XPrivileges& first,
                                       QGroupBox** box)
{
    auto* group = new QGroupBox(qav::core::XLanguage::Tr(first.groupTitle), parent);
    layout->addWidget(group);
    if (box)
        *box = group;
    auto* grid = new QGridLayout(group);
    // Equal columns, so that the cells of every group line up under each other.
    for (int column = 0; column < COLUMNS; ++column)
        grid->setColumnStretch(column, 1);
    return grid;
}

void XPrivilegesGrid::Place(QGridLayout* grid, QWidget* cell, int position)
{
    grid->addWidget(cell, position / COLUMNS, position % COLUMNS);
}

} // namespace qav::ui::view
