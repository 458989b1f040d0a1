// A customer's project: the building order under which engineering jobs are kept.
#include "api_cpp/entity/customer/x_project_entity.h"

namespace qav::entity::customer {

XProjectEntity::XProjectEntity() = default;

XProjectEntity::XProjectEntity(const XProjectEntity& other) : XBaseEntity(other), enterpriseId_(other.enterpriseId_) {}

XProjectEntity& XProjectEntity::SetEnterpriseId(const QString& value)
{
    SetColumnValue(enterpriseId_, "enterprise_id", value);
    return *this;
}

} // namespace qav::entity::customer
