// The groups of the privilege list as the privilege views lay them out.
#pragma once
#include "api_cpp/other/x_privileges.h"
#include <QList>

class QGridLayout;
class QGroupBox;
class QLayout;
class QWidget;

namespace qav::ui::view {

// Splits the privilege list into its groups (runs of entries with the same group caption) and
// lays a group's cells five to a grid row, so that every privilege view shows the same grid.
class XPrivilegesGrid
{
public:
    static constexpr int COLUMNS = 5;

    // The runs of consecutive entries with the same group caption, in list order.
    static QList<QList<qav::core::XPrivileges>> Groups(const QList<qav::core::XPrivileges>& list);
    // A group box titled with the group's caption, holding a grid, added to `layout`.
    static QGridLayout* AddGroup(QLayout* layout, QWidget* parent, const qav::core::XPrivileges& first,
                                 QGroupBox** box = nullptr);
    // Cell `position` lies in row position / 5, column position % 5.
    static void Place(QGridLayout* grid, QWidget* cell, int position);
};

} // namespace qav::ui::view
