// A door/window instance's choice of one project material for one placed material.
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/service/doorwindow/x_alone_material_select_service.h"

namespace qav::entity::doorwindow {

// Fills, copies and stores the record of one choice. The default constructor passes null markers
// and the single kind to the four-argument one, which runs its values through the setters; each
// setter gives the member, its column name and the new value to SetColumnValue. The copy
// constructor, which Clone uses, takes the members over directly, and Save leaves the writing to
// the selection service.
XAloneMaterialSelectEntity::XAloneMaterialSelectEntity()
    : XAloneMaterialSelectEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, qav::core::NULL_STRING, XAMS_SINGLE)
{
}

XAloneMaterialSelectEntity::XAloneMaterialSelectEntity(const QString& doorWindowId, const QString& projectMaterialId,
                                                       const QString& windowTypeMaterialId, XAMS_TYPE type)
{
    SetDoorWindowId(doorWindowId);
    SetProjectMaterialId(projectMaterialId);
    SetWindowTypeMaterialId(windowTypeMaterialId);
    SetType(int(type));
}

bool XAloneMaterialSelectEntity::Save(qav::core::XInfo& info)
{
    return qav::service::doorwindow::XAloneMaterialSelectService::GetService().Save(this, false, info);
}

// A new column needs an entry in this list as well: a member left out keeps its header default in
// the copy, so Clone would lose its value without an error.
XAloneMaterialSelectEntity::XAloneMaterialSelectEntity(const XAloneMaterialSelectEntity& other)
    : XBaseEntity(other), doorWindowId_(other.doorWindowId_), projectMaterialId_(other.projectMaterialId_),
      windowTypeMaterialId_(other.windowTypeMaterialId_), type_(other.type_)
{
}

XAloneMaterialSelectEntity& XAloneMaterialSelectEntity::SetDoorWindowId(const QString& value)
{
    SetColumnValue(doorWindowId_, "door_window_id", value);
    return *this;
}

XAloneMaterialSelectEntity& XAloneMaterialSelectEntity::SetProjectMaterialId(const QString& value)
{
    SetColumnValue(projectMaterialId_, "project_material_id", value);
    return *this;
}

XAloneMaterialSelectEntity& XAloneMaterialSelectEntity::SetWindowTypeMaterialId(const QString& value)
{
    SetColumnValue(windowTypeMaterialId_, "window_type_material_id", value);
    return *this;
}

XAloneMaterialSelectEntity& XAloneMaterialSelectEntity::SetType(int value)
{
    SetColumnValue(type_, "type", value);
    return *this;
}

} // namespace qav::entity::doorwindow
