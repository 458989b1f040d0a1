// An engineering job: a building section of a project, under which door/window instances are ordered.
#include "api_cpp/entity/customer/x_engineering_entity.h"

namespace qav::entity::customer {

XEngineeringEntity::XEngineeringEntity() = default;

XEngineeringEntity::XEngineeringEntity(const XEngineeringEntity& other) : XBaseEntity(other), projectId_(other.projectId_) {}

XEngineeringEntity& XEngineeringEntity::SetProjectId(const QString& value)
{
    SetColumnValue(projectId_, "project_id", value);
    return *this;
}

} // namespace qav::entity::customer
