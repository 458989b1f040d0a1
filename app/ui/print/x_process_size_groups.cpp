// A door/window's process drawings gathered by processing size, as the settlement shows them.
#include "ui/print/x_process_size_groups.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include <algorithm>

namespace qav::ui::print {

// Neither pointer is checked here, so `doorWindow` and each entry of `drawings` must be non-null.
QList<XProcessSizeGroups::Group> XProcessSizeGroups::Of(const qav::entity::doorwindow::XDoorWindowEntity* doorWindow,
                                                        const QList<qav::entity::produce::XProcessDrawEntity*>& drawings)
{
    QList<Group> groups;
    for (const qav::entity::produce::XProcessDrawEntity* drawing : drawings) {
        if (drawing->GetDoorWindowId() != doorWindow->GetId())
            continue;
        const QString size = drawing->GetSpecsFormulaResult();
        // The search runs over the groups found so far and compares the size text exactly, so two
        // spellings of one size stay apart.
        auto at = std::find_if(groups.begin(), groups.end(), [&size](const Group& group) { return group.size == size; });
        // Two drawings of the same size with counts 2 and 3 leave one group with count 5.
        if (at == groups.end())
            groups.append({size, drawing->GetUnitArea(), drawing->GetAmoundByWindowType()});
        else
            at->count += drawing->GetAmoundByWindowType();
    }
    return groups;
}

} // namespace qav::ui::print
