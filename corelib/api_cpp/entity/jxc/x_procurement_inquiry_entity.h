// A request for quotations: the materials to buy, each with the suppliers' prices.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
} // namespace qav::entity::material

namespace qav::entity::jxc {

class XProcurementInquiryItemEntity;
class XProcurementInquiryReplyEntity;

// A procurement inquiry (table tb_procurement_inquiry). Owns its lines, which point back to it.
// Save writes the row, the lines and their replies in one transaction.
class QAV_CORE_API XProcurementInquiryEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "tabulator_id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString tabulator_id READ GetTabulatorId WRITE SetTabulatorId)
    Q_PROPERTY(QDateTime submit_time READ GetSubmitTime WRITE SetSubmitTime)

public:
    XProcurementInquiryEntity();
    XProcurementInquiryEntity(const QString& enterpriseId, const QString& tabulatorId, const QString& name);
    // Copies the columns and the tabulator name and clones the lines (their parent is the copy).
    XProcurementInquiryEntity(const XProcurementInquiryEntity& other);
    XProcurementInquiryEntity& operator=(const XProcurementInquiryEntity&) = delete;
    ~XProcurementInquiryEntity() override;

    XProcurementInquiryEntity* Clone() override;
    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    // Writes the row and then its lines with their replies (for a deleted inquiry: removes the
    // line and reply rows) in one transaction; false at the first failure, nothing kept.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XProcurementInquiryEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetTabulatorId() const { return tabulatorId_; }
    Q_INVOKABLE XProcurementInquiryEntity& SetTabulatorId(const QString& value);
    Q_INVOKABLE const QDateTime& GetSubmitTime() const { return submitTime_; }
    Q_INVOKABLE XProcurementInquiryEntity& SetSubmitTime(const QDateTime& value);
    const QString& GetTabulatorName() const { return tabulatorName_; }
    void SetTabulatorName(const QString& value) { tabulatorName_ = value; }

    void AppendItem(XProcurementInquiryItemEntity* item);
    void SetItemList(const QList<XProcurementInquiryItemEntity*>& items);
    const QList<XProcurementInquiryItemEntity*>& GetItemList() const { return items_; }
    int GetItemSize() const { return items_.size(); }
    XProcurementInquiryItemEntity* GetItem(const QVariant& id) const;
    XProcurementInquiryReplyEntity* GetReply(const QVariant& id) const;
    // The replies of all lines, line by line (not owned by the list).
    QList<XProcurementInquiryReplyEntity*> GetAllReplyList() const;
    void RemoveReplyById(const QList<QVariant>& ids, qav::core::XInfo& info);
    static QList<XProcurementInquiryReplyEntity*> GetReplyByMaterial(const QList<XProcurementInquiryEntity*>& inquiries,
                                                                     const QString& materialId,
                                                                     const QString& materialParam);
    // Sorts the lines by material type kind, type sort and material sort; lines whose material
    // or type is not given go last, in their former order.
    void SortItemByMaterial(const QList<qav::entity::material::XMaterialTypeEntity*>& types,
                            const QList<qav::entity::material::XMaterialEntity*>& materials);
    // The submission check; the first failing line is named in "itemId".
    bool GetIsBeginSubmit(qav::core::XInfo& info, const QList<qav::entity::material::XMaterialEntity*>& materials) const;

    // ---- print form: the inquiry's fields and line table for any template type, and the A4
    // inquiry layout whatever the template's type.
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;
    void GetDefPrintPropertyList(qav::entity::print::XPrintTemplateEntity* printTemplate, int layout) override;

private:
    QString enterpriseId_;
    QString tabulatorId_;
    QDateTime submitTime_ = qav::core::NULL_DATETIME;
    QString tabulatorName_;
    QList<XProcurementInquiryItemEntity*> items_; // owned
};

} // namespace qav::entity::jxc
