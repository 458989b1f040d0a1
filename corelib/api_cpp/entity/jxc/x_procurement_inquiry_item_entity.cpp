// One line of a procurement inquiry: a material to buy and the suppliers' quotations.
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/jxc/x_jxc_entity_tool.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_item_service.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_reply_service.h"
#include "api_cpp/tool/x_format_tool.h"

namespace qav::entity::jxc {

using qav::core::NULL_STRING;
using qav::core::XInfo;
using qav::core::XLanguageContentType;

// Holds a material to be bought within an inquiry, together with the supplier replies that quote
// for it. Judgements about the replies run through GetLiveReplyList, so a reply marked by
// RemoveReplyById drops out of the price summary, the selection and the readiness check while its
// object stays in replies_. The results go to the caller through an XInfo, which carries messages,
// named values and a success flag. The material, the unit and the replies belong to this object,
// so copies clone them and the destructor deletes them; the parent is only a back pointer, used to
// find the line's position.
XProcurementInquiryItemEntity::XProcurementInquiryItemEntity() : XProcurementInquiryItemEntity(NULL_STRING, NULL_STRING)
{
}

XProcurementInquiryItemEntity::XProcurementInquiryItemEntity(const QString& inquiryId, const QString& materialId)
{
    SetEntityName(30056);
    SetProcurementInquiryId(inquiryId);
    SetMaterialId(materialId);
    SetUnitId(NULL_STRING);
}

// The pointers are cloned rather than copied because both objects delete what they hold; shared
// pointers would be freed twice.
XProcurementInquiryItemEntity::XProcurementInquiryItemEntity(const XProcurementInquiryItemEntity& other)
    : XBaseEntity(other),
      inquiryId_(other.inquiryId_),
      materialId_(other.materialId_),
      materialParam_(other.materialParam_),
      amound_(other.amound_),
      unitId_(other.unitId_),
      material_(other.material_ ? other.material_->Clone() : nullptr),
      unit_(other.unit_ ? other.unit_->Clone() : nullptr)
{
    // Replies marked for deletion are cloned as well, and a cloned reply keeps the line id its
    // source carried.
    for (XProcurementInquiryReplyEntity* reply : other.replies_)
        replies_.append(reply->Clone());
}

XProcurementInquiryItemEntity::~XProcurementInquiryItemEntity()
{
    delete material_;
    delete unit_;
    qDeleteAll(replies_);
}

XProcurementInquiryItemEntity* XProcurementInquiryItemEntity::Clone() { return new XProcurementInquiryItemEntity(*this); }

// The last argument is the column name and has to match the Q_PROPERTY name in the header. The
// spelling "amound" is therefore part of the stored schema, and changing it in one place alone
// would break the match.
X_COLUMN_SETTER(XProcurementInquiryItemEntity, SetProcurementInquiryId, const QString&, inquiryId_,
                "procurement_inquiry_id")
X_COLUMN_SETTER(XProcurementInquiryItemEntity, SetMaterialId, const QString&, materialId_, "material_id")
X_COLUMN_SETTER(XProcurementInquiryItemEntity, SetMaterialParam, const QString&, materialParam_, "material_param")
X_COLUMN_SETTER(XProcurementInquiryItemEntity, SetAmound, int, amound_, "amound")
X_COLUMN_SETTER(XProcurementInquiryItemEntity, SetUnitId, const QString&, unitId_, "unit_id")

void XProcurementInquiryItemEntity::SetMaterialEntity(qav::entity::material::XMaterialEntity* material)
{
    // Without this check, setting the same object again would delete it and then keep a dangling
    // pointer.
    if (material == material_)
        return;
    delete material_;
    material_ = material;
}

X_OWNED_LINK_SETTER(XProcurementInquiryItemEntity, SetExtendUnitEntity, qav::entity::material::XMaterialExtendUnitEntity, unit_, SetUnitId)

void XProcurementInquiryItemEntity::AppendItem(XProcurementInquiryReplyEntity* reply)
{
    // A pointer held twice would be deleted twice by the destructor, so a repeated append does
    // nothing.
    if (reply && !replies_.contains(reply))
        replies_.append(reply);
}

void XProcurementInquiryItemEntity::SetItemList(const QList<XProcurementInquiryReplyEntity*>& replies)
{
    // Only replies absent from the new list are deleted, so a caller may pass back a reordered or
    // extended version of the current list. The new list must hold no null and no repeated
    // pointer, since later loops dereference its entries and the destructor deletes them one by
    // one.
    for (XProcurementInquiryReplyEntity* held : qAsConst(replies_)) {
        if (!replies.contains(held))
            delete held;
    }
    replies_ = replies;
}

XProcurementInquiryReplyEntity* XProcurementInquiryItemEntity::GetReply(const QVariant& id) const
{
    // This search covers replies marked for deletion too, unlike GetReplyBySelect.
    for (XProcurementInquiryReplyEntity* reply : replies_) {
        if (QVariant(reply->GetId()) == id)
            return reply;
    }
    return nullptr;
}

QList<XProcurementInquiryReplyEntity*> XProcurementInquiryItemEntity::GetLiveReplyList() const
{
    QList<XProcurementInquiryReplyEntity*> live;
    for (XProcurementInquiryReplyEntity* reply : replies_) {
        if (!reply->GetIsDelEntityState())
            live.append(reply);
    }
    return live;
}

XProcurementInquiryReplyEntity* XProcurementInquiryItemEntity::GetReplyBySelect() const
{
    for (XProcurementInquiryReplyEntity* reply : GetLiveReplyList()) {
        if (reply->GetIsSelect())
            return reply;
    }
    return nullptr;
}

// Works in whole hundredths. Live prices of 1000, 1001 and 1004 give lowest 1000, highest 1004 and
// average 3005 / 3 = 1001, the fraction being cut off. With no live reply the three values are
// still written, as 0, and the result is false.
bool XProcurementInquiryItemEntity::GetSummaryPrice(XInfo& info) const
{
    const QList<XProcurementInquiryReplyEntity*> live = GetLiveReplyList();
    qint64 lowest = 0;
    qint64 highest = 0;
    qint64 sum = 0;
    bool inRange = true;
    for (int i = 0; i < live.size(); ++i) {
        const qint64 money = live.at(i)->GetMoneyInt64();
        // The first reply seeds both bounds; starting from 0 would leave the lowest at 0 for any
        // set of positive prices.
        lowest = i == 0 ? money : qMin(lowest, money);
        highest = i == 0 ? money : qMax(highest, money);
        // Once an addition fails, the short circuit stops further summing, while the lowest and
        // highest go on being tracked and stay valid.
        inRange = inRange && qav::core::XFormatTool::AddMoney(sum, money, sum);
    }
    // A sum of the replies beyond 64 bits gives no average (0), never a wrapped one.
    if (!inRange)
        X_LOG_INFO << QStringLiteral("询价回复金额合计超出范围：") + GetId();
    // The empty test comes before the division and so prevents dividing by zero.
    info.AppendParam(QStringLiteral("average"), live.isEmpty() || !inRange ? qint64(0) : sum / live.size());
    info.AppendParam(QStringLiteral("lowest"), lowest);
    info.AppendParam(QStringLiteral("highest"), highest);
    if (live.isEmpty()) {
        info.Append(QStringLiteral("未查询到询价回复信息"));
        info.SetIsFunResult(false);
        return false;
    }
    info.SetIsFunResult(true);
    return true;
}

// Reports just the first failed condition: a line with no live replies and amount 0 gives 10441,
// not 10324. On success info is left untouched, so a caller must use the return value and not the
// flag in info.
bool XProcurementInquiryItemEntity::GetIsApplication(XInfo& info) const
{
    XLanguageContentType failure = 0;
    if (GetLiveReplyList().isEmpty())
        failure = 10441;
    else if (!GetReplyBySelect())
        failure = 10442;
    else if (amound_ == 0)
        failure = 10324;
    if (failure == 0)
        return true;
    // A line without its material object is named by its material id.
    info.Append(QLatin1Char('[') + (material_ ? material_->GetName() : materialId_) + QLatin1Char(']'));
    info.Append(failure);
    info.SetIsFunResult(false);
    return false;
}

// Marks replies without removing them from replies_, so they are still in the list that Save hands
// on. Ids that match nothing are ignored, and if none match, info does not change.
void XProcurementInquiryItemEntity::RemoveReplyById(const QList<QVariant>& ids, XInfo& info)
{
    bool marked = false;
    for (XProcurementInquiryReplyEntity* reply : qAsConst(replies_)) {
        if (ids.contains(QVariant(reply->GetId()))) {
            reply->SetEntityDel();
            marked = true;
        }
    }
    if (!marked)
        return;
    // The list is read, extended and written back so that ids already entered by other lines
    // survive. If it holds A and this line is B, it becomes A, B, and a second call adds nothing.
    QStringList list = info.GetParam(QStringLiteral("itemIdList")).toStringList();
    if (!list.contains(GetId()))
        list.append(GetId());
    info.AppendParam(QStringLiteral("itemIdList"), list);
}

void XProcurementInquiryItemEntity::GetProperty(const QString& name, XInfo& info)
{
    // The base class answers first, and the names below are tried only if it did not succeed. An
    // early return below leaves the flag unset, which tells the caller that no value was found.
    XBaseEntity::GetProperty(name, info);
    if (info.GetIsFunResult())
        return;
    QVariant value;
    if (name == QLatin1String("material")) {
        if (!material_)
            return;
        value = material_->GetName();
    } else if (name == QLatin1String("money")) {
        // The name is recognised but has no single value on a line, so it succeeds with an empty
        // text.
        value = QString();
    } else if (name == QLatin1String("materialProperty")) {
        auto* enterprise = XJxcEntityTool::GetEnterprise(info);
        // The lookup goes by material id and not through material_, so it also works for a line
        // that was given no material object.
        auto* material = XJxcEntityTool::GetMaterial(enterprise, materialId_);
        auto* type = XJxcEntityTool::GetMaterialType(enterprise, material);
        if (!material || !type)
            return;
        value = material->TransformParamGroup(type, materialParam_);
    } else if (name == QLatin1String("order")) {
        // Positions shown start at 1: the first line has index 0 and yields 1. A line without a
        // parent, or not in its parent's list, gets no value.
        const int index = parent_ ? parent_->GetItemList().indexOf(this) : -1;
        if (index < 0)
            return;
        value = index + 1;
    } else {
        return;
    }
    info.AppendParam(QStringLiteral("value"), value);
    info.SetIsFunResult(true);
}

bool XProcurementInquiryItemEntity::Save(XInfo& info)
{
    // The column name is the one by which a reply refers to its line. The whole of replies_ is
    // passed, including replies marked for deletion.
    return XJxcDocumentSave::Save(qav::service::jxc::XProcurementInquiryItemService::GetService(), this,
                                  qav::service::jxc::XProcurementInquiryReplyService::GetService(), replies_,
                                  QStringLiteral("procurement_inquiry_item_id"), info);
}

} // namespace qav::entity::jxc
