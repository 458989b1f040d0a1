// One line of a procurement inquiry: a material to buy and the suppliers' quotations.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::material {
class XMaterialEntity;
class XMaterialExtendUnitEntity;
} // namespace qav::entity::material

namespace qav::entity::jxc {

class XProcurementInquiryEntity;
class XProcurementInquiryReplyEntity;

// An inquiry line (table tb_procurement_inquiry_item). Owns its replies, material and unit; the
// parent inquiry is not owned. Replies marked for deletion count nowhere.
class QAV_CORE_API XProcurementInquiryItemEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "procurement_inquiry_id:XProcurementInquiryEntity")
    Q_CLASSINFO("FreeProperties", "material_id,unit_id")
    Q_PROPERTY(QString procurement_inquiry_id READ GetProcurementInquiryId WRITE SetProcurementInquiryId)
    Q_PROPERTY(QString material_id READ GetMaterialId WRITE SetMaterialId)
    Q_PROPERTY(QString material_param READ GetMaterialParam WRITE SetMaterialParam)
    Q_PROPERTY(int amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(QString unit_id READ GetUnitId WRITE SetUnitId)

public:
    XProcurementInquiryItemEntity();
    XProcurementInquiryItemEntity(const QString& inquiryId, const QString& materialId);
    // Copies the columns and clones the material, unit and replies; the copy has no parent.
    XProcurementInquiryItemEntity(const XProcurementInquiryItemEntity& other);
    XProcurementInquiryItemEntity& operator=(const XProcurementInquiryItemEntity&) = delete;
    ~XProcurementInquiryItemEntity() override;

    XProcurementInquiryItemEntity* Clone() override;
    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    // Saves the row and then its replies in one transaction; false at the first failure.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetProcurementInquiryId() const { return inquiryId_; }
    Q_INVOKABLE XProcurementInquiryItemEntity& SetProcurementInquiryId(const QString& value);
    Q_INVOKABLE const QString& GetMaterialId() const { return materialId_; }
    Q_INVOKABLE XProcurementInquiryItemEntity& SetMaterialId(const QString& value);
    Q_INVOKABLE const QString& GetMaterialParam() const { return materialParam_; }
    Q_INVOKABLE XProcurementInquiryItemEntity& SetMaterialParam(const QString& value);
    Q_INVOKABLE int GetAmound() const { return amound_; }
    Q_INVOKABLE XProcurementInquiryItemEntity& SetAmound(int value);
    Q_INVOKABLE const QString& GetUnitId() const { return unitId_; }
    Q_INVOKABLE XProcurementInquiryItemEntity& SetUnitId(const QString& value);

    void SetParent(XProcurementInquiryEntity* parent) { parent_ = parent; }
    XProcurementInquiryEntity* GetParent() const { return parent_; }
    // Deletes the material held before and takes ownership; material_id is not touched.
    void SetMaterialEntity(qav::entity::material::XMaterialEntity* material);
    qav::entity::material::XMaterialEntity* GetMaterialEntity() const { return material_; }
    // Deletes the unit held before, takes ownership and points unit_id at it.
    void SetExtendUnitEntity(qav::entity::material::XMaterialExtendUnitEntity* unit);
    qav::entity::material::XMaterialExtendUnitEntity* GetExtendUnitEntity() const { return unit_; }

    void AppendItem(XProcurementInquiryReplyEntity* reply);
    void SetItemList(const QList<XProcurementInquiryReplyEntity*>& replies);
    const QList<XProcurementInquiryReplyEntity*>& GetItemList() const { return replies_; }
    XProcurementInquiryReplyEntity* GetReply(const QVariant& id) const;
    // The first chosen reply that is not marked for deletion, or null.
    XProcurementInquiryReplyEntity* GetReplyBySelect() const;
    // Lowest, highest and average price of the live replies into "lowest", "highest", "average".
    bool GetSummaryPrice(qav::core::XInfo& info) const;
    // Whether the line is ready: live replies, a chosen one, an amount above 0.
    bool GetIsApplication(qav::core::XInfo& info) const;
    // Marks the replies with these ids for deletion and lists this line in "itemIdList".
    void RemoveReplyById(const QList<QVariant>& ids, qav::core::XInfo& info);
    // The replies not marked for deletion.
    QList<XProcurementInquiryReplyEntity*> GetLiveReplyList() const;

    // The inquiry table's columns, for any template type.
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;

private:
    QString inquiryId_;
    QString materialId_;
    QString materialParam_;
    int amound_ = 1;
    QString unitId_ = qav::core::NULL_STRING;
    XProcurementInquiryEntity* parent_ = nullptr;                         // not owned
    qav::entity::material::XMaterialEntity* material_ = nullptr;          // owned
    qav::entity::material::XMaterialExtendUnitEntity* unit_ = nullptr;    // owned
    QList<XProcurementInquiryReplyEntity*> replies_;                      // owned
};

} // namespace qav::entity::jxc
