// A door/window's process drawings gathered by processing size, as the settlement shows them.
#pragma once
#include <QList>
#include <QString>

namespace qav::entity::doorwindow {
class XDoorWindowEntity;
}
namespace qav::entity::produce {
class XProcessDrawEntity;
}

namespace qav::ui::print {

// Drawings of one processing size make one group: the first drawing's unit area and the summed
// count, in the order the sizes first appear.
class XProcessSizeGroups
{
public:
    struct Group
    {
        QString size;
        double unitArea = 0.0;
        int count = 0;
    };

    // The groups of the drawings in `drawings` that belong to `doorWindow`.
    static QList<Group> Of(const qav::entity::doorwindow::XDoorWindowEntity* doorWindow,
                           const QList<qav::entity::produce::XProcessDrawEntity*>& drawings);
};

} // namespace qav::ui::print
