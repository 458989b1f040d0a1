// Money collected from a customer.
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/jxc/x_collection_service.h"
#include "api_cpp/tool/x_format_tool.h"

namespace qav::entity::jxc {

using qav::core::NULL_STRING;

// Delegates with null ids, so both constructors run the same set-up.
XCollectionEntity::XCollectionEntity() : XCollectionEntity(NULL_STRING, NULL_STRING) {}

XCollectionEntity::XCollectionEntity(const QString& enterpriseId, const QString& customerId)
{
    SetEntityName(1077);
    SetEnterpriseId(enterpriseId);
    SetCustomerId(customerId);
    SetProjectId(NULL_STRING);
    SetEngineeringId(NULL_STRING);
}

// The members are copied by hand, and Clone relies on this constructor. A column added to the
// class has to be added here too, or clones lose its value.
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

bool XCollectionEntity::AcceptsMoney(const QList<XCollectionEntity*>& collections, const XCollectionEntity* collection,
                                     qint64 money)
{
    // With no collection chosen there is no amount to test, so nothing is refused.
    if (!collection)
        return true;
    qint64 project = 0;
    qint64 customer = 0;
    for (const XCollectionEntity* other : collections) {
        // The edited collection is counted even when it is marked for deletion; other marked ones
        // are skipped. It has to be in the list itself, otherwise money never enters the sums.
        if (!other || other->GetCustomerId() != collection->customerId_
            || (other != collection && other->GetIsDelEntityState()))
            continue;
        // The proposed amount replaces the stored one. With 300 for project A and 500 for project
        // B, changing the 300 to 700 gives a customer sum of 1200 and a project sum of 700.
        const qint64 value = other == collection ? money : other->moneyInt64_;
        if (!qav::core::XFormatTool::AddMoney(customer, value, customer))
            return false;
        // The customer sum does not cover this one: a negative amount in another project can keep
        // the customer sum low while the project sum runs out of range.
        if (other->projectId_ == collection->projectId_ && !qav::core::XFormatTool::AddMoney(project, value, project))
            return false;
    }
    return true;
}

} // namespace qav::entity::jxc
