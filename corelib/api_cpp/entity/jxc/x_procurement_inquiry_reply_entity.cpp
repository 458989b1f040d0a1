// A supplier's quotation for one line of a procurement inquiry.
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_reply_service.h"

namespace qav::entity::jxc {

using qav::core::NULL_STRING;

// Keeps a supplier's price for an inquiry line, with the quotation time, a remark and the flag
// that marks it as chosen. It refers to its line by id only, while the line owns the object and
// reads its price, flag and deletion state. The one thing it owns is an optional material, which
// is cloned on copy and deleted with it.
XProcurementInquiryReplyEntity::XProcurementInquiryReplyEntity() : XProcurementInquiryReplyEntity(NULL_STRING, NULL_STRING)
{
}

XProcurementInquiryReplyEntity::XProcurementInquiryReplyEntity(const QString& itemId, const QString& customerId)
{
    SetEntityName(1342);
    SetProcurementInquiryItemId(itemId);
    SetCustomerId(customerId);
}

// The chosen flag and the line id are copied too, so cloning a whole line keeps its selection.
XProcurementInquiryReplyEntity::XProcurementInquiryReplyEntity(const XProcurementInquiryReplyEntity& other)
    : XBaseEntity(other),
      itemId_(other.itemId_),
      customerId_(other.customerId_),
      moneyInt64_(other.moneyInt64_),
      quotationTime_(other.quotationTime_),
      isSelect_(other.isSelect_),
      remark_(other.remark_),
      material_(other.material_ ? other.material_->Clone() : nullptr)
{
}

XProcurementInquiryReplyEntity::~XProcurementInquiryReplyEntity() { delete material_; }

XProcurementInquiryReplyEntity* XProcurementInquiryReplyEntity::Clone()
{
    return new XProcurementInquiryReplyEntity(*this);
}

bool XProcurementInquiryReplyEntity::Save(qav::core::XInfo& info)
{
    // The row is written by the shared service, with no child rows to follow.
    return qav::service::jxc::XProcurementInquiryReplyService::GetService().Save(this, false, info);
}

// These column names must equal the Q_PROPERTY names in the header.
X_COLUMN_SETTER(XProcurementInquiryReplyEntity, SetProcurementInquiryItemId, const QString&, itemId_,
                "procurement_inquiry_item_id")
X_COLUMN_SETTER(XProcurementInquiryReplyEntity, SetCustomerId, const QString&, customerId_, "customer_id")
X_COLUMN_SETTER(XProcurementInquiryReplyEntity, SetMoneyInt64, qint64, moneyInt64_, "money_int64")
X_COLUMN_SETTER(XProcurementInquiryReplyEntity, SetQuotationTime, const QDateTime&, quotationTime_, "quotation_time")
X_COLUMN_SETTER(XProcurementInquiryReplyEntity, SetIsSelect, bool, isSelect_, "is_select")
X_COLUMN_SETTER(XProcurementInquiryReplyEntity, SetRemark, const QString&, remark_, "remark")

void XProcurementInquiryReplyEntity::SetMaterialEntity(qav::entity::material::XMaterialEntity* material)
{
    // Passing the object already held must do nothing, or it would be deleted and then kept.
    if (material == material_)
        return;
    delete material_;
    material_ = material;
}

} // namespace qav::entity::jxc
