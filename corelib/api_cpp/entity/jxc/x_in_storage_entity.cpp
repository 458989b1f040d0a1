// A stock-in document: goods received into a warehouse, approved like the other documents.
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/jxc/x_stock_amount_check.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_warehouse_location_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <algorithm>

namespace qav::entity::jxc {

using qav::core::NULL_STRING;
using qav::core::XInfo;
using qav::core::XLanguage;

// Delegates with null ids, so the entity name and the storage manager id are set in one place.
XInStorageEntity::XInStorageEntity() : XInStorageEntity(NULL_STRING, NULL_STRING) {}

XInStorageEntity::XInStorageEntity(const QString& enterpriseId, const QString& handledByUsersId)
{
    SetEntityName(1070);
    SetEnterpriseId(enterpriseId);
    SetHandledByUsersId(handledByUsersId);
    SetStorageManagerUsersId(NULL_STRING);
}

// A deep copy: both users and the lines are cloned, because the destructor deletes them and shared
// pointers would be freed twice. Members are listed by hand, so a new one must be added here to be
// copied.
XInStorageEntity::XInStorageEntity(const XInStorageEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), handledByUsersId_(other.handledByUsersId_),
      submitTime_(other.submitTime_), processStatus_(other.processStatus_), remark_(other.remark_),
      storageManagerUsersId_(other.storageManagerUsersId_), receiveRemark_(other.receiveRemark_),
      handledByUsers_(other.handledByUsers_ ? other.handledByUsers_->Clone() : nullptr),
      storageManagerUsers_(other.storageManagerUsers_ ? other.storageManagerUsers_->Clone() : nullptr),
      items_(qav::core::CloneList(other.items_))
{
}

// The document owns its lines and both users, so pointers handed out by GetItem are not to be used
// after this.
XInStorageEntity::~XInStorageEntity()
{
    qDeleteAll(items_);
    delete handledByUsers_;
    delete storageManagerUsers_;
}

X_COLUMN_SETTER(XInStorageEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XInStorageEntity, SetHandledByUsersId, const QString&, handledByUsersId_, "handled_by_users_id")
X_COLUMN_SETTER(XInStorageEntity, SetSubmitTime, const QDateTime&, submitTime_, "submit_time")
X_COLUMN_SETTER(XInStorageEntity, SetProcessStatus, int, processStatus_, "process_status")
X_COLUMN_SETTER(XInStorageEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XInStorageEntity, SetStorageManagerUsersId, const QString&, storageManagerUsersId_,
                "storage_manager_users_id")
X_COLUMN_SETTER(XInStorageEntity, SetReceiveRemark, const QString&, receiveRemark_, "receive_remark")

void XInStorageEntity::SetHandledByUsersEntity(qav::entity::basics::XUsersEntity* user)
{
    // The old user is freed unless it is the one being set, which would otherwise be left dangling
    // in the member.
    if (user != handledByUsers_)
        delete handledByUsers_;
    handledByUsers_ = user;
}

void XInStorageEntity::SetStorageManagerUsersEntity(qav::entity::basics::XUsersEntity* user)
{
    // Same rule as for the handling user: passing the current object again must not free it.
    if (user != storageManagerUsers_)
        delete storageManagerUsers_;
    storageManagerUsers_ = user;
}

void XInStorageEntity::AppendItem(XInStorageItemEntity* item)
{
    // A line held twice would be deleted twice by the destructor and counted twice in the sums.
    if (!item || items_.contains(item))
        return;
    // The parent link lets code that starts from a line reach this document and its status when no
    // separate copy of the document is loaded on the line.
    item->SetParent(this);
    items_.append(item);
}

void XInStorageEntity::SetItemList(const QList<XInStorageItemEntity*>& items)
{
    qav::core::ReplaceOwnedList(items_, items);
}

// Returns the first line with the id, or null. The line stays owned by this document.
XInStorageItemEntity* XInStorageEntity::GetItem(const QString& id) const
{
    for (XInStorageItemEntity* item : items_) {
        if (item->GetId() == id)
            return item;
    }
    return nullptr;
}

// Searches the documents in list order and stops at the first match. Null documents are skipped,
// and the line found still belongs to its document.
XInStorageItemEntity* XInStorageEntity::GetItem(const QList<XInStorageEntity*>& documents, const QString& id)
{
    for (const XInStorageEntity* document : documents) {
        if (!document)
            continue;
        if (XInStorageItemEntity* item = document->GetItem(id))
            return item;
    }
    return nullptr;
}

// Marks the matching lines as deleted but keeps them in the list, so Save still receives them.
// Code that goes through the lines meets them too and has to check the mark where it matters, as
// AcceptsLineMoney does.
XInStorageEntity& XInStorageEntity::RemoveItemByStatus(const QList<QVariant>& ids)
{
    for (XInStorageItemEntity* item : qAsConst(items_)) {
        if (ids.contains(QVariant(item->GetId())))
            item->SetEntityDel();
    }
    return *this;
}

// Largest amount first, changing the order of the held list itself. std::sort is not stable, so
// lines with equal amounts may change places.
void XInStorageEntity::SortItemByAmound()
{
    std::sort(items_.begin(), items_.end(), [](const XInStorageItemEntity* a, const XInStorageItemEntity* b) {
        // The comparison must stay strict; with >= equal amounts would break the ordering
        // std::sort requires.
        return a->GetAmound() > b->GetAmound();
    });
}

// Tests whether a line could take a new amount and three new prices without a money total going
// out of range. Nothing is stored. With lines of 2 at 500 and 3 at 100, raising the first amount
// to 4 makes that price's total 4 x 500 + 3 x 100 = 2300.
bool XInStorageEntity::AcceptsLineMoney(const XInStorageItemEntity* line, double amount, qint64 purchase,
                                        qint64 recommended, qint64 retail) const
{
    using Price = qint64 (XInStorageItemEntity::*)() const;
    // Pairs the getter that reads a stored price with the proposed value for the same price, so
    // one loop can handle the three kinds. A wrong pairing would mix two prices in one total.
    const QList<QPair<Price, qint64>> prices{{&XInStorageItemEntity::GetPurchaseUnitPriceInt64, purchase},
                                             {&XInStorageItemEntity::GetRecommendedSellingPriceInt64, recommended},
                                             {&XInStorageItemEntity::GetSuggestedRetailPriceInt64, retail}};
    for (const auto& price : prices) {
        qint64 sum = 0;
        // The line's own product is tested first, which also covers a line that is marked deleted
        // or not in the list and so is missing from the total below. A negative price is left out
        // of the calculation.
        if (price.second >= 0 && !qav::core::XFormatTool::MultiplyMoney(amount, price.second, sum))
            return false;
        // The product test above writes its result into sum, so the total has to start again from
        // zero.
        sum = 0;
        for (const XInStorageItemEntity* item : items_) {
            if (!item || item->GetIsDelEntityState())
                continue;
            // The line under edit counts with the proposed amount and price, the others with their
            // stored values.
            const bool changed = item == line;
            const qint64 unit = changed ? price.second : (item->*price.first)();
            if (unit >= 0
                && !qav::core::XFormatTool::AddMoneyProduct(sum, changed ? amount : item->GetAmound(), unit, sum))
                return false;
        }
    }
    return true;
}

// Stops at the first obstacle and puts its message into info, so the user sees one reason at a
// time. The cheap checks on the document come before those on the lines.
bool XInStorageEntity::GetIsSubmit(XInfo& info) const
{
    // A document that is waiting for approval or has passed it cannot be submitted again; a new
    // one or one sent back for changes can.
    if (processStatus_ == qav::core::XISIE_Submit || processStatus_ == qav::core::XISIE_Pass) {
        info.Append(1093);
        return false;
    }
    if (items_.isEmpty()) {
        info.Append(10333);
        return false;
    }
    for (const XInStorageItemEntity* item : items_) {
        // A line needs at least one of the four ids to say what is being received; it is refused
        // when all of them are null.
        if (item->GetApplyCostItemId() == NULL_STRING && item->GetProcessDrawId() == NULL_STRING
            && item->GetSemiFinishedId() == NULL_STRING && item->GetMaterialId() == NULL_STRING) {
            info.Append(10236);
            return false;
        }
        // The check receives info as well, so nothing more is appended here when it refuses the
        // amount.
        if (!GetIsAmountSubmittable(item->GetAmound(), info))
            return false;
    }
    return true;
}

// An unknown status gives an empty title. GetProcessStatusColor covers the same four statuses, so
// a new one has to be added to both.
QString XInStorageEntity::GetProcessStatusTitle() const
{
    switch (processStatus_) {
    case qav::core::XISIE_New: return XLanguage::Tr(2);
    case qav::core::XISIE_Submit: return XLanguage::Tr(1081);
    case qav::core::XISIE_Modify: return XLanguage::Tr({360, 1184});
    case qav::core::XISIE_Pass: return XLanguage::Tr({360, 955});
    default: return QString();
    }
}

// Also returns an empty string for an unknown status, so a caller has to be ready for a missing
// colour.
QString XInStorageEntity::GetProcessStatusColor() const
{
    switch (processStatus_) {
    case qav::core::XISIE_New: return QStringLiteral("#FAEBD7");
    case qav::core::XISIE_Submit: return QStringLiteral("#7FFFD4");
    case qav::core::XISIE_Modify: return QStringLiteral("#FF9912");
    case qav::core::XISIE_Pass: return QStringLiteral("#00C957");
    default: return QString();
    }
}

// Counts the lines whose amount is fully placed in warehouses. It uses the same comparison as
// GetIsSetConfirm, so that method's line check passes exactly when this count equals the number of
// lines.
int XInStorageEntity::GetConfirmNum() const
{
    int count = 0;
    for (const XInStorageItemEntity* item : items_) {
        // Compared through the tool and not with ==, because doubles seldom match exactly: 0.1 +
        // 0.2 is not equal to 0.3.
        if (qav::core::XGeometricTool::GetDoubleEqual(item->GetWarehouseAmound(), item->GetAmound(), 2))
            ++count;
    }
    return count;
}

// The answer is the result flag in info, not a return value. The flag is set to false first, so
// each early return leaves a refusal with its message.
void XInStorageEntity::GetIsSetConfirm(XInfo& info) const
{
    info.SetIsFunResult(false);
    if (items_.isEmpty()) {
        info.Append(10333);
        return;
    }
    // Warehouses are confirmed after approval, so a document in another status is refused before
    // its lines are looked at.
    if (processStatus_ != qav::core::XISIE_Pass) {
        info.Append(1110);
        return;
    }
    for (const XInStorageItemEntity* item : items_) {
        // One line whose placed amount differs from its received amount is enough to refuse the
        // whole document.
        if (!qav::core::XGeometricTool::GetDoubleEqual(item->GetWarehouseAmound(), item->GetAmound(), 2)) {
            info.Append(QStringLiteral("全部入库明细需要指定仓库"));
            return;
        }
    }
    info.SetIsFunResult(true);
}

bool XInStorageEntity::Save(XInfo& info)
{
    // A deleted document takes its lines' rows and the warehouse locations holding those batches.
    const QString id = GetId();
    // The id is captured by value, so the function does not depend on a local variable or on the
    // entity when it is called.
    const auto removeLocations = [id](XInfo& writeInfo) {
        auto& lines = qav::service::jxc::XInStorageItemService::GetService();
        qav::core::XQueryObject query;
        // The lines are looked up in the database by document id and not taken from the held list,
        // so lines that were not loaded are found as well.
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("in_storage_id"), qav::core::XQPO_EQUAL, id, true));
        // The read gets its own info so that its result flag stays apart from that of the write;
        // just the message is passed on if it fails.
        XInfo readInfo;
        const QList<QVariant> lineIds = lines.FindProperty(query, QStringLiteral("id"), readInfo);
        // A failed read must not be taken for a document without lines, or the deletion would go
        // on and leave the locations behind.
        if (!readInfo.GetIsFunResult()) {
            writeInfo.Append(readInfo.GetInfo());
            return false;
        }
        // No lines means no locations to remove. This counts as success and avoids a query with an
        // empty IN list.
        if (lineIds.isEmpty())
            return true;
        qav::core::XQueryObject locations;
        locations.AppendParam(
            qav::core::XQueryParam(QStringLiteral("in_storage_item_id"), qav::core::XQPO_IN, lineIds, true));
        return qav::service::jxc::XWarehouseLocationService::GetService().Remove(locations, false, writeInfo);
    };
    // The shared save routine receives the document, its lines and the column that ties them
    // together. The location clean-up is handed over as a function, so the routine decides when it
    // runs.
    return XJxcDocumentSave::Save(qav::service::jxc::XInStorageService::GetService(), this,
                                  qav::service::jxc::XInStorageItemService::GetService(), items_,
                                  QStringLiteral("in_storage_id"), info, removeLocations);
}

} // namespace qav::entity::jxc
