// A returns-and-exchanges document: goods taken back out of stock, returned or exchanged.
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/jxc/x_returns_exchanges_item_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_service.h"

namespace qav::entity::jxc {

XReturnsExchangesEntity::XReturnsExchangesEntity()
    : XReturnsExchangesEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString())
{
}

XReturnsExchangesEntity::XReturnsExchangesEntity(const QString& enterpriseId, const QString& applyUsersId,
                                                 const QString& unused)
{
    Q_UNUSED(unused);
    SetEntityName(1382);
    SetEnterpriseId(enterpriseId);
    SetApplyUsersId(applyUsersId);
}

XReturnsExchangesEntity::XReturnsExchangesEntity(const XReturnsExchangesEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), applyUsersId_(other.applyUsersId_),
      remark_(other.remark_), type_(other.type_), submitTime_(other.submitTime_)
{
    for (XReturnsExchangesItemEntity* item : other.items_)
        items_.append(item->Clone());
}

XReturnsExchangesEntity::~XReturnsExchangesEntity() { qDeleteAll(items_); }

X_COLUMN_SETTER(XReturnsExchangesEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XReturnsExchangesEntity, SetApplyUsersId, const QString&, applyUsersId_, "apply_users_id")
X_COLUMN_SETTER(XReturnsExchangesEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XReturnsExchangesEntity, SetType, int, type_, "type")
X_COLUMN_SETTER(XReturnsExchangesEntity, SetSubmitTime, const QDateTime&, submitTime_, "submit_time")

void XReturnsExchangesEntity::AppendItem(XReturnsExchangesItemEntity* item)
{
    if (item && !items_.contains(item))
        items_.append(item);
}

void XReturnsExchangesEntity::SetItemList(const QList<XReturnsExchangesItemEntity*>& items)
{
    for (XReturnsExchangesItemEntity* item : qAsConst(items_)) {
        if (!items.contains(item))
            delete item;
    }
    items_ = items;
}

bool XReturnsExchangesEntity::Save(qav::core::XInfo& info)
{
    return XJxcDocumentSave::Save(qav::service::jxc::XReturnsExchangesService::GetService(), this,
                                  qav::service::jxc::XReturnsExchangesItemService::GetService(), items_,
                                  QStringLiteral("returns_exchanges_id"), info);
}

} // namespace qav::entity::jxc
