// A user's application to spend money, line by line.
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"

namespace qav::entity::jxc {

XApplyCostEntity::XApplyCostEntity() : XApplyCostEntity(qav::core::NULL_STRING, qav::core::NULL_STRING) {}

XApplyCostEntity::XApplyCostEntity(const QString& enterpriseId, const QString& applyUsersId)
{
    SetEnterpriseId(enterpriseId);
    SetApplyUsersId(applyUsersId);
}

XApplyCostEntity::XApplyCostEntity(const XApplyCostEntity& other)
    : XBaseEntity(other),
      enterpriseId_(other.enterpriseId_),
      applyUsersId_(other.applyUsersId_),
      woUsersId_(other.woUsersId_),
      processStatus_(other.processStatus_)
{
    for (XApplyCostItemEntity* item : other.itemList_)
        itemList_.append(item->Clone());
}

XApplyCostEntity::~XApplyCostEntity() { qDeleteAll(itemList_); }

XApplyCostEntity* XApplyCostEntity::Clone() { return new XApplyCostEntity(*this); }

XApplyCostEntity& XApplyCostEntity::SetEnterpriseId(const QString& value)
{
    SetColumnValue(enterpriseId_, "enterprise_id", value);
    return *this;
}

XApplyCostEntity& XApplyCostEntity::SetApplyUsersId(const QString& value)
{
    SetColumnValue(applyUsersId_, "apply_users_id", value);
    return *this;
}

XApplyCostEntity& XApplyCostEntity::SetWoUsersId(const QString& value)
{
    SetColumnValue(woUsersId_, "wo_users_id", value);
    return *this;
}

XApplyCostEntity& XApplyCostEntity::SetProcessStatus(int value)
{
    SetColumnValue(processStatus_, "process_status", value);
    return *this;
}

void XApplyCostEntity::SetItemList(const QList<XApplyCostItemEntity*>& list)
{
    for (XApplyCostItemEntity* held : qAsConst(itemList_)) {
        if (!list.contains(held))
            delete held;
    }
    itemList_ = list;
}

XApplyCostItemEntity* XApplyCostEntity::GetItem(const QList<XApplyCostEntity*>& applications, const QString& id)
{
    for (XApplyCostEntity* application : applications) {
        if (!application)
            continue;
        for (XApplyCostItemEntity* item : qAsConst(application->itemList_)) {
            if (item->GetId() == id)
                return item;
        }
    }
    return nullptr;
}

} // namespace qav::entity::jxc
