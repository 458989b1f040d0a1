// A door/window instance's choice among project materials of the same series and material type.
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"

namespace qav::entity::doorwindow {

// Links a door or window to a project material by two ids, both starting as NULL_STRING when none
// are given. The setters pass field and column name to SetColumnValue, so the name must match the
// property.
XRepeatMaterialSelectEntity::XRepeatMaterialSelectEntity()
    : XRepeatMaterialSelectEntity(qav::core::NULL_STRING, qav::core::NULL_STRING)
{
}

XRepeatMaterialSelectEntity::XRepeatMaterialSelectEntity(const QString& doorWindowId, const QString& projectMaterialId)
{
    SetDoorWindowId(doorWindowId);
    SetProjectMaterialId(projectMaterialId);
}

// The base is default-constructed instead of copied, and the ids go straight into the fields
// without SetColumnValue.
XRepeatMaterialSelectEntity::XRepeatMaterialSelectEntity(const XRepeatMaterialSelectEntity& other)
    : XBaseEntity(), doorWindowId_(other.doorWindowId_), projectMaterialId_(other.projectMaterialId_)
{
}

XRepeatMaterialSelectEntity& XRepeatMaterialSelectEntity::SetDoorWindowId(const QString& value)
{
    SetColumnValue(doorWindowId_, "door_window_id", value);
    return *this;
}

XRepeatMaterialSelectEntity& XRepeatMaterialSelectEntity::SetProjectMaterialId(const QString& value)
{
    SetColumnValue(projectMaterialId_, "project_material_id", value);
    return *this;
}

} // namespace qav::entity::doorwindow
