// A supplier's quotation for one line of a procurement inquiry.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::material {
class XMaterialEntity;
}

namespace qav::entity::jxc {

// A quotation (table tb_procurement_inquiry_reply): a price in hundredths from a supplier, of
// which one per line is chosen. Owns the material copy it holds.
class QAV_CORE_API XProcurementInquiryReplyEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "procurement_inquiry_item_id:XProcurementInquiryItemEntity")
    Q_CLASSINFO("FreeProperties", "customer_id")
    Q_PROPERTY(QString procurement_inquiry_item_id READ GetProcurementInquiryItemId WRITE SetProcurementInquiryItemId)
    Q_PROPERTY(QString customer_id READ GetCustomerId WRITE SetCustomerId)
    Q_PROPERTY(qint64 money_int64 READ GetMoneyInt64 WRITE SetMoneyInt64)
    Q_PROPERTY(QDateTime quotation_time READ GetQuotationTime WRITE SetQuotationTime)
    Q_PROPERTY(bool is_select READ GetIsSelect WRITE SetIsSelect)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)

public:
    XProcurementInquiryReplyEntity();
    XProcurementInquiryReplyEntity(const QString& itemId, const QString& customerId);
    XProcurementInquiryReplyEntity(const XProcurementInquiryReplyEntity& other);
    XProcurementInquiryReplyEntity& operator=(const XProcurementInquiryReplyEntity&) = delete;
    ~XProcurementInquiryReplyEntity() override;

    XProcurementInquiryReplyEntity* Clone() override;
    // Saves the row; the result is the database's outcome.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetProcurementInquiryItemId() const { return itemId_; }
    Q_INVOKABLE XProcurementInquiryReplyEntity& SetProcurementInquiryItemId(const QString& value);
    Q_INVOKABLE const QString& GetCustomerId() const { return customerId_; }
    Q_INVOKABLE XProcurementInquiryReplyEntity& SetCustomerId(const QString& value);
    Q_INVOKABLE qint64 GetMoneyInt64() const { return moneyInt64_; }
    Q_INVOKABLE XProcurementInquiryReplyEntity& SetMoneyInt64(qint64 value);
    Q_INVOKABLE const QDateTime& GetQuotationTime() const { return quotationTime_; }
    Q_INVOKABLE XProcurementInquiryReplyEntity& SetQuotationTime(const QDateTime& value);
    Q_INVOKABLE bool GetIsSelect() const { return isSelect_; }
    Q_INVOKABLE XProcurementInquiryReplyEntity& SetIsSelect(bool value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XProcurementInquiryReplyEntity& SetRemark(const QString& value);

    // Deletes the material held before and takes ownership; material_id is not touched.
    void SetMaterialEntity(qav::entity::material::XMaterialEntity* material);
    qav::entity::material::XMaterialEntity* GetMaterialEntity() const { return material_; }

private:
    QString itemId_;
    QString customerId_;
    qint64 moneyInt64_ = 0;
    QDateTime quotationTime_;
    bool isSelect_ = false;
    QString remark_;
    qav::entity::material::XMaterialEntity* material_ = nullptr; // owned
};

} // namespace qav::entity::jxc
