// A returns-and-exchanges document: goods taken back out of stock, returned or exchanged.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_jxc_enums.h"
#include <QDateTime>
#include <QList>

namespace qav::entity::material {
class XMaterialEntity;
}

namespace qav::entity::jxc {

class XReturnsExchangesItemEntity;

// The document with its lines (owned); type 0 return, 1 exchange; the submit time seals it. A
// sealed return and an open exchange count against their stock batches.
class QAV_CORE_API XReturnsExchangesEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "apply_users_id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString apply_users_id READ GetApplyUsersId WRITE SetApplyUsersId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(int type READ GetType WRITE SetType)
    Q_PROPERTY(QDateTime submit_time READ GetSubmitTime WRITE SetSubmitTime)

public:
    XReturnsExchangesEntity();
    XReturnsExchangesEntity(const QString& enterpriseId, const QString& applyUsersId, const QString& unused);
    XReturnsExchangesEntity(const XReturnsExchangesEntity& other);
    XReturnsExchangesEntity& operator=(const XReturnsExchangesEntity&) = delete;
    ~XReturnsExchangesEntity() override;
    XReturnsExchangesEntity* Clone() override { return new XReturnsExchangesEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XReturnsExchangesEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetApplyUsersId() const { return applyUsersId_; }
    Q_INVOKABLE XReturnsExchangesEntity& SetApplyUsersId(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XReturnsExchangesEntity& SetRemark(const QString& value);
    Q_INVOKABLE int GetType() const { return type_; }
    Q_INVOKABLE XReturnsExchangesEntity& SetType(int value);
    Q_INVOKABLE const QDateTime& GetSubmitTime() const { return submitTime_; }
    Q_INVOKABLE XReturnsExchangesEntity& SetSubmitTime(const QDateTime& value);

    const QList<XReturnsExchangesItemEntity*>& GetItemList() const { return items_; }
    // Null is ignored; the document owns the line.
    void AppendItem(XReturnsExchangesItemEntity* item);
    // Deletes the lines held before (except those passed again) and takes the given ones.
    void SetItemList(const QList<XReturnsExchangesItemEntity*>& items);
    int GetItemSize() const { return items_.size(); }

    qav::core::XREIE_Type GetTypeByEnum() const { return type_; }
    XReturnsExchangesEntity& SetTypeByEnum(qav::core::XREIE_Type value) { return SetType(value); }
    // The applicant's display name (not stored).
    const QString& GetApplyUsersName() const { return applyUsersName_; }
    void SetApplyUsersName(const QString& value) { applyUsersName_ = value; }
    // Sealed: the submit time is set (neither null nor the unset time).
    bool GetIsSealed() const;
    // The seal check: appends the first failure's message and returns false; changes nothing.
    bool GetIsSubmit(qav::core::XInfo& info) const;
    QString GetStrType() const;
    // Hundredths: the returned goods of cost applications at their price per base unit. Lines
    // whose batch, cost-application line or material is missing are left out.
    // 0 when a line's money or the sum leaves 64 bits (never a wrapped figure).
    qint64 GetTotalMoneyByApplyCost(const QList<qav::entity::material::XMaterialEntity*>& materials) const;
    // Whether `line` of `lines` (a record's lines as its editor holds them) may take `amount` in the
    // unit `unitId`: that sum over `lines` stays within the money range of a document line (0 to
    // XFormatTool::LINE_MONEY_TOP yuan); over `line` alone it is the line's money. The editors
    // refuse a keystroke that fails this.
    static bool AcceptsLineMoney(const QList<XReturnsExchangesItemEntity*>& lines,
                                 const XReturnsExchangesItemEntity* line, double amount, const QString& unitId,
                                 const QList<qav::entity::material::XMaterialEntity*>& materials);

    // The document, then its lines, in one transaction; the database's outcome.
    bool Save(qav::core::XInfo& info) override;

private:
    // The sum of GetTotalMoneyByApplyCost over `lines`, `changed` at `amount` in `unitId`; false
    // when a line's money or the sum leaves 64 bits.
    static bool SumMoney(const QList<XReturnsExchangesItemEntity*>& lines,
                         const QList<qav::entity::material::XMaterialEntity*>& materials,
                         const XReturnsExchangesItemEntity* changed, double amount, const QString& unitId,
                         qint64& total);

    QString enterpriseId_ = qav::core::NULL_STRING;
    QString applyUsersId_ = qav::core::NULL_STRING;
    QString remark_;
    int type_ = 0;
    QDateTime submitTime_ = qav::core::NULL_DATETIME;
    QString applyUsersName_;
    QList<XReturnsExchangesItemEntity*> items_; // owned
};

} // namespace qav::entity::jxc
