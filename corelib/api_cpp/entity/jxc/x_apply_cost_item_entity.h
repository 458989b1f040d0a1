// One line of a cost application.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_jxc_enums.h"
#include <functional>

namespace qav::entity::customer {
class XCustomerEntity;
}
namespace qav::entity::material {
class XMaterialEntity;
class XMaterialExtendUnitEntity;
class XMaterialTypeEntity;
} // namespace qav::entity::material

namespace qav::entity::print {
class XPrintWidgetEntity;
}

namespace qav::entity::jxc {

class XApplyCostEntity;
class XInStorageItemEntity;
class XPaymentEntity;
class XPettyCashEntity;

// A line of a cost application (table tb_apply_cost_item): a material in a unit, or a free-text
// item, with a count, a unit price and the money written off, all money in hundredths. Owns the
// application copy, material, customer, payment and petty-cash record it holds; the parent link
// (the application whose list holds the line) is not owned.
class QAV_CORE_API XApplyCostItemEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "apply_cost_id:XApplyCostEntity")
    Q_CLASSINFO("FreeProperties", "material_id,customer_id,unit_id")
    // The payment and the petty-cash record a line is charged to: never stored naming one that is gone.
    Q_CLASSINFO("LinkProperties", "payment_id:XPaymentEntity,petty_cash_id:XPettyCashEntity")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString apply_cost_id READ GetApplyCostId WRITE SetApplyCostId)
    Q_PROPERTY(QString material_id READ GetMaterialId WRITE SetMaterialId)
    Q_PROPERTY(QString customer_id READ GetCustomerId WRITE SetCustomerId)
    Q_PROPERTY(QString payment_id READ GetPaymentId WRITE SetPaymentId)
    Q_PROPERTY(QString petty_cash_id READ GetPettyCashId WRITE SetPettyCashId)
    Q_PROPERTY(bool is_petty_cash READ GetIsPettyCash WRITE SetIsPettyCash)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(double length READ GetLength WRITE SetLength)
    Q_PROPERTY(double width READ GetWidth WRITE SetWidth)
    Q_PROPERTY(int amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(QString unit_id READ GetUnitId WRITE SetUnitId)
    Q_PROPERTY(qint64 money_int64 READ GetMoneyInt64 WRITE SetMoneyInt64)
    Q_PROPERTY(qint64 write_off_money_int64 READ GetWriteOffMoneyInt64 WRITE SetWriteOffMoneyInt64)
    Q_PROPERTY(QString material_param READ GetMaterialParam WRITE SetMaterialParam)
    Q_PROPERTY(QString number READ GetNumber WRITE SetNumber)

public:
    XApplyCostItemEntity();
    XApplyCostItemEntity(const QString& enterpriseId, const QString& applyCostId);
    // Copies the columns and context ids and clones the held objects; the copy has no parent link.
    XApplyCostItemEntity(const XApplyCostItemEntity& other);
    XApplyCostItemEntity& operator=(const XApplyCostItemEntity&) = delete;
    ~XApplyCostItemEntity() override;

    XApplyCostItemEntity* Clone() override;
    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    void ToString(qav::core::XInfo& info) override;
    // Saves the row; the result is the database's outcome.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XApplyCostItemEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetApplyCostId() const { return applyCostId_; }
    Q_INVOKABLE XApplyCostItemEntity& SetApplyCostId(const QString& value);
    Q_INVOKABLE const QString& GetMaterialId() const { return materialId_; }
    Q_INVOKABLE XApplyCostItemEntity& SetMaterialId(const QString& value);
    Q_INVOKABLE const QString& GetCustomerId() const { return customerId_; }
    Q_INVOKABLE XApplyCostItemEntity& SetCustomerId(const QString& value);
    Q_INVOKABLE const QString& GetPaymentId() const { return paymentId_; }
    Q_INVOKABLE XApplyCostItemEntity& SetPaymentId(const QString& value);
    Q_INVOKABLE const QString& GetPettyCashId() const { return pettyCashId_; }
    Q_INVOKABLE XApplyCostItemEntity& SetPettyCashId(const QString& value);
    Q_INVOKABLE bool GetIsPettyCash() const { return isPettyCash_; }
    Q_INVOKABLE XApplyCostItemEntity& SetIsPettyCash(bool value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XApplyCostItemEntity& SetRemark(const QString& value);
    Q_INVOKABLE double GetLength() const { return length_; }
    Q_INVOKABLE XApplyCostItemEntity& SetLength(double value);
    Q_INVOKABLE double GetWidth() const { return width_; }
    Q_INVOKABLE XApplyCostItemEntity& SetWidth(double value);
    Q_INVOKABLE int GetAmound() const { return amound_; }
    Q_INVOKABLE XApplyCostItemEntity& SetAmound(int value);
    Q_INVOKABLE const QString& GetUnitId() const { return unitId_; }
    Q_INVOKABLE XApplyCostItemEntity& SetUnitId(const QString& value);
    Q_INVOKABLE qint64 GetMoneyInt64() const { return moneyInt64_; }
    Q_INVOKABLE XApplyCostItemEntity& SetMoneyInt64(qint64 value);
    // The line's money: amount times unit price, in hundredths; 0 when it leaves 64 bits (never a
    // wrapped figure).
    qint64 GetLineMoneyInt64() const;
    // The same money, false and `money` untouched when it leaves 64 bits.
    bool GetLineMoneyInt64(qint64& money) const;
    // Whether `amount` units at `unitHundredths` make a line's money within the money range of a
    // document line (0 to XFormatTool::LINE_MONEY_TOP yuan).
    static bool AcceptsMoney(int amount, qint64 unitHundredths);
    // What a line adds to a sum: false when that leaves 64 bits. A line it passes over adds 0.
    using XMoneyOf = std::function<bool(const XApplyCostItemEntity*, qint64&)>;
    // The checked sum of `of` over `lines`: false, and `total` untouched, when a line's figure or
    // the sum leaves 64 bits. Every document summing cost lines sums them here.
    static bool SumMoney(const QList<XApplyCostItemEntity*>& lines, const XMoneyOf& of, qint64& total);
    // `of` for a line's whole money (amount times unit price) and for its written-off money.
    static bool LineMoneyOf(const XApplyCostItemEntity* line, qint64& money) { return line->GetLineMoneyInt64(money); }
    static bool WriteOffMoneyOf(const XApplyCostItemEntity* line, qint64& money)
    {
        money = line->GetWriteOffMoneyInt64();
        return true;
    }
    Q_INVOKABLE qint64 GetWriteOffMoneyInt64() const { return writeOffMoneyInt64_; }
    Q_INVOKABLE XApplyCostItemEntity& SetWriteOffMoneyInt64(qint64 value);
    Q_INVOKABLE const QString& GetMaterialParam() const { return materialParam_; }
    Q_INVOKABLE XApplyCostItemEntity& SetMaterialParam(const QString& value);
    Q_INVOKABLE const QString& GetNumber() const { return number_; }
    Q_INVOKABLE XApplyCostItemEntity& SetNumber(const QString& value);

    // Context values of the views; not columns.
    XApplyCostItemEntity& SetProjectId(const QString& value) { projectId_ = value; return *this; }
    XApplyCostItemEntity& SetEngineeringId(const QString& value) { engineeringId_ = value; return *this; }
    XApplyCostItemEntity& SetBatchId(const QString& value) { batchId_ = value; return *this; }
    const QString& GetProjectId() const { return projectId_; }
    const QString& GetEngineeringId() const { return engineeringId_; }
    const QString& GetBatchId() const { return batchId_; }

    // Related objects: each setter deletes the one held before, takes ownership and points its id
    // column at the new one (the null marker for null).
    void SetApplyCostEntity(XApplyCostEntity* application);
    void SetMaterialEntity(qav::entity::material::XMaterialEntity* material);
    void SetCustomerEntity(qav::entity::customer::XCustomerEntity* customer);
    void SetPaymentEntity(XPaymentEntity* payment);
    void SetPettyCashEntity(XPettyCashEntity* pettyCash);
    XApplyCostEntity* GetApplyCostEntity() const { return application_; }
    qav::entity::material::XMaterialEntity* GetMaterialEntity() const { return material_; }
    qav::entity::customer::XCustomerEntity* GetCustomerEntity() const { return customer_; }
    XPaymentEntity* GetPaymentEntity() const { return payment_; }
    XPettyCashEntity* GetPettyCashEntity() const { return pettyCash_; }
    // The application whose line list holds this line (not owned).
    void SetParent(XApplyCostEntity* parent) { parent_ = parent; }
    XApplyCostEntity* GetParent() const { return parent_; }

    // The amount in base units (truncated), by the given unit or, for null, the base unit.
    int GetAmoundByUnit(const qav::entity::material::XMaterialExtendUnitEntity* unit) const;
    // The price of one base unit (truncated toward zero).
    qint64 GetUnitMoney(const qav::entity::material::XMaterialExtendUnitEntity* unit) const;
    // The written-off money per base unit.
    qint64 GetUnitWriteOff(const qav::entity::material::XMaterialExtendUnitEntity* unit) const;
    // Money still to pay (positive) or to get back (negative) once the write-off is approved; 0
    // when the difference leaves 64 bits.
    qint64 GetSettlementMoneyInt64() const;
    QString GetNumberByAc() const;
    QString GetTitle(const qav::entity::material::XMaterialTypeEntity* type,
                     const qav::entity::material::XMaterialEntity* material) const;
    bool GetCompareByMaterial(const XApplyCostItemEntity* other) const;

    // ---- stock received for this line and its print fields
    // The stock-in lines that received the goods of this line (owned); null is not taken.
    void AppendInStorageItem(XInStorageItemEntity* item);
    void SetInStorageItemList(const QList<XInStorageItemEntity*>& items);
    const QList<XInStorageItemEntity*>& GetInStorageItemList() const { return inStorageItems_; }
    // Base units received in passed stock-in documents (running total truncated after each line).
    int GetAmoundByIsi(const QList<qav::entity::material::XMaterialExtendUnitEntity*>& units) const;
    // Base units received over stock-in documents of the given statuses, summed without rounding.
    double GetInStorageAmound(const QList<qav::core::XISIE_ProcessStatus>& statuses,
                              const QList<qav::entity::material::XMaterialExtendUnitEntity*>& units) const;
    // One line per receipt: "time : amount unit".
    QString GetInStorageInfo(qav::entity::material::XMaterialTypeEntity* type,
                             qav::entity::material::XMaterialEntity* material) const;
    // The columns of the cost-application table (template type 2 only).
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;

private:
    // Answers the print keys "amound_unit" and "subtotal"; false for other names.
    bool GetPrintProperty(const QString& name, qav::core::XInfo& info) const;
    // The held application copy, else the parent link.
    XApplyCostEntity* GetOwnerApplication() const { return application_ ? application_ : parent_; }
    // Whether the unit fits the line's unit; logs when it does not.
    bool GetIsUnitUsable(const qav::entity::material::XMaterialExtendUnitEntity* unit) const;

    QString enterpriseId_;
    QString applyCostId_;
    QString materialId_ = qav::core::NULL_STRING;
    QString customerId_ = qav::core::NULL_STRING;
    QString paymentId_ = qav::core::NULL_STRING;
    QString pettyCashId_ = qav::core::NULL_STRING;
    bool isPettyCash_ = false;
    QString remark_;
    double length_ = 0.0;
    double width_ = 0.0;
    int amound_ = 1;
    QString unitId_ = qav::core::NULL_STRING;
    qint64 moneyInt64_ = 0;
    qint64 writeOffMoneyInt64_ = 0;
    QString materialParam_;
    QString number_;
    QString projectId_ = qav::core::NULL_STRING;
    QString engineeringId_ = qav::core::NULL_STRING;
    QString batchId_;
    XApplyCostEntity* application_ = nullptr;                       // owned
    qav::entity::material::XMaterialEntity* material_ = nullptr;    // owned
    qav::entity::customer::XCustomerEntity* customer_ = nullptr;    // owned
    XPaymentEntity* payment_ = nullptr;                             // owned
    XPettyCashEntity* pettyCash_ = nullptr;                         // owned
    XApplyCostEntity* parent_ = nullptr;                            // not owned
    QList<XInStorageItemEntity*> inStorageItems_;                   // owned
};

} // namespace qav::entity::jxc
