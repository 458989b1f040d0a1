// A stock-out document: goods issued from stock batches, approved like the other documents.
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_stock_amount_check.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"

namespace qav::entity::jxc {

using qav::core::NULL_STRING;
using qav::core::XInfo;
using qav::core::XLanguage;

// Holds a stock-out document in memory and decides when it may be submitted. The column setters
// change plain values, while the constructors, the entity setters and the destructor share one
// ownership rule: the document frees its lines and its two user copies. GetIsSubmit looks at the
// review status before the lines and reports through the caller's info. Save hands the document
// and its lines to the shared document routine in one call.
XOutStorageEntity::XOutStorageEntity() : XOutStorageEntity(NULL_STRING, NULL_STRING) {}

XOutStorageEntity::XOutStorageEntity(const QString& enterpriseId, const QString& applyUsersId)
{
    SetEntityName(1072);
    SetEnterpriseId(enterpriseId);
    SetApplyUsersId(applyUsersId);
    // GetIsConfirm compares this column with the null marker, so a new document counts as
    // unconfirmed until a storekeeper is set, even once its status is passed.
    SetStorageManagerUsersId(NULL_STRING);
}

// Both objects delete what they hold, so the copy needs users and lines of its own; sharing a
// pointer would free it twice. A user that is not loaded stays null.
XOutStorageEntity::XOutStorageEntity(const XOutStorageEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), applyUsersId_(other.applyUsersId_),
      storageManagerUsersId_(other.storageManagerUsersId_), consumingUsersName_(other.consumingUsersName_),
      submitTime_(other.submitTime_), remark_(other.remark_), processStatus_(other.processStatus_),
      receiveRemark_(other.receiveRemark_), applyUsers_(other.applyUsers_ ? other.applyUsers_->Clone() : nullptr),
      storageManagerUsers_(other.storageManagerUsers_ ? other.storageManagerUsers_->Clone() : nullptr),
      items_(qav::core::CloneList(other.items_))
{
}

XOutStorageEntity::~XOutStorageEntity()
{
    qDeleteAll(items_);
    delete applyUsers_;
    delete storageManagerUsers_;
}

X_COLUMN_SETTER(XOutStorageEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XOutStorageEntity, SetApplyUsersId, const QString&, applyUsersId_, "apply_users_id")
X_COLUMN_SETTER(XOutStorageEntity, SetStorageManagerUsersId, const QString&, storageManagerUsersId_,
                "storage_manager_users_id")
X_COLUMN_SETTER(XOutStorageEntity, SetConsumingUsersName, const QString&, consumingUsersName_, "consuming_users_name")
X_COLUMN_SETTER(XOutStorageEntity, SetSubmitTime, const QDateTime&, submitTime_, "submit_time")
X_COLUMN_SETTER(XOutStorageEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XOutStorageEntity, SetProcessStatus, int, processStatus_, "process_status")
X_COLUMN_SETTER(XOutStorageEntity, SetReceiveRemark, const QString&, receiveRemark_, "receive_remark")

void XOutStorageEntity::SetApplyUsersEntity(qav::entity::basics::XUsersEntity* user)
{
    // Setting the user already held must not free it, or applyUsers_ would point at deleted
    // memory. Null frees the held user and clears the pointer.
    if (user != applyUsers_)
        delete applyUsers_;
    applyUsers_ = user;
}

void XOutStorageEntity::SetStorageManagerUsersEntity(qav::entity::basics::XUsersEntity* user)
{
    if (user != storageManagerUsers_)
        delete storageManagerUsers_;
    storageManagerUsers_ = user;
}

void XOutStorageEntity::AppendItem(XOutStorageItemEntity* item)
{
    // A line held twice would be deleted twice by the destructor, and a null line would break
    // GetIsSubmit, which uses its lines without a null check.
    if (item && !items_.contains(item))
        items_.append(item);
}

void XOutStorageEntity::SetItemList(const QList<XOutStorageItemEntity*>& items)
{
    qav::core::ReplaceOwnedList(items_, items);
}

bool XOutStorageEntity::GetIsSubmit(XInfo& info) const
{
    if (processStatus_ == qav::core::XOSIE_Submit || processStatus_ == qav::core::XOSIE_Pass) {
        info.Append(1093);
        return false;
    }
    // The loop below would accept a document without lines, so the empty case needs its own
    // refusal.
    if (items_.isEmpty()) {
        info.Append(10333);
        return false;
    }
    for (const XOutStorageItemEntity* item : items_) {
        // The null marker means that no batch was chosen, which leaves the line with no stock to
        // draw on.
        if (item->GetInStorageItemId() == NULL_STRING) {
            info.Append(10236);
            return false;
        }
        // The amount check receives info itself, so no message is added here when it refuses.
        if (!GetIsAmountSubmittable(item->GetAmound(), info))
            return false;
    }
    return true;
}

QPair<QString, QColor> XOutStorageEntity::GetProcessStatusTitleAndColor() const
{
    // Status 0 has no case of its own: a new document gets its title and white colour from the
    // default, as does a value outside the three named ones.
    switch (processStatus_) {
    case qav::core::XOSIE_Submit: return {XLanguage::Tr(1081), QColor(QStringLiteral("#7FFFD4"))};
    case qav::core::XOSIE_Modify: return {XLanguage::Tr({360, 1184}), QColor(QStringLiteral("#FF9912"))};
    case qav::core::XOSIE_Pass: return {XLanguage::Tr({360, 955}), QColor(QStringLiteral("#00C957"))};
    default: return {XLanguage::Tr(2), QColor(QStringLiteral("#FFFFFF"))};
    }
}

bool XOutStorageEntity::Save(XInfo& info)
{
    // out_storage_id is the column through which a line row belongs to its document.
    return XJxcDocumentSave::Save(qav::service::jxc::XOutStorageService::GetService(), this,
                                  qav::service::jxc::XOutStorageItemService::GetService(), items_,
                                  QStringLiteral("out_storage_id"), info);
}

} // namespace qav::entity::jxc
