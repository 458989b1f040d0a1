// Money collected from a customer.
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/jxc/x_collection_service.h"

namespace qav::entity::jxc {

using qav::core::NULL_STRING;

XCollectionEntity::XCollectionEntity() : XCollectionEntity(NULL_STRING, NULL_STRING) {}

XCollectionEntity::XCollectionEntity(const QString& enterpriseId, const QString& customerId)
{
    SetEntityName(1077);
    SetEnterpriseId(enterpriseId);
    SetCustomerId(customerId);
    SetProjectId(NULL_STRING);
    SetEngineeringId(NULL_STRING);
}

XCollectionEntity::XCollectionEntity(const XCollectionEntity& other)
    : XBaseEntity(other),
      enterpriseId_(other.enterpriseId_),
      customerId_(other.customerId_),
      projectId_(other.projectId_),
      engineeringId_(other.engineeringId_),
      moneyInt64_(other.moneyInt64_),
      remark_(other.remark_)
{
}

XCollectionEntity::~XCollectionEntity() = default;

XCollectionEntity* XCollectionEntity::Clone() { return new XCollectionEntity(*this); }

bool XCollectionEntity::Save(qav::core::XInfo& info)
{
    return qav::service::jxc::XCollectionService::GetService().Save(this, false, info);
}

X_COLUMN_SETTER(XCollectionEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XCollectionEntity, SetCustomerId, const QString&, customerId_, "customer_id")
X_COLUMN_SETTER(XCollectionEntity, SetProjectId, const QString&, projectId_, "project_id")
X_COLUMN_SETTER(XCollectionEntity, SetEngineeringId, const QString&, engineeringId_, "engineering_id")
X_COLUMN_SETTER(XCollectionEntity, SetMoneyInt64, qint64, moneyInt64_, "money_int64")
X_COLUMN_SETTER(XCollectionEntity, SetRemark, const QString&, remark_, "remark")

} // namespace qav::entity::jxc
