// One line of a customer order: a material in a unit, an amount and a unit price.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::material {
class XMaterialEntity;
class XMaterialExtendUnitEntity;
class XMaterialTypeEntity;
} // namespace qav::entity::material

namespace qav::entity::jxc {

class XOutStorageItemEntity;

class XJxcOrderEntity;

// A line of a customer order. Money is in hundredths; the amount counts units of `unit_id` (the
// null marker: the material's base unit). Owns the order copy, material and unit it holds.
class QAV_CORE_API XJxcOrderItemEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "jxc_order_id:XJxcOrderEntity")
    Q_CLASSINFO("FreeProperties", "unit_id,in_storage_item_id")
    // A line is written only while the material it names is stored; no material is allowed.
    Q_CLASSINFO("LinkProperties", "material_id:XMaterialEntity")
    // An order's lines of the enterprise with their ids from the index alone: the order-line picker's
    // pages join each passed order to its lines through it.
    Q_CLASSINFO("Indexes", "jxc_order_id+enterprise_id+id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString jxc_order_id READ GetJxcOrderId WRITE SetJxcOrderId)
    Q_PROPERTY(QString material_id READ GetMaterialId WRITE SetMaterialId)
    Q_PROPERTY(QString unit_id READ GetUnitId WRITE SetUnitId)
    Q_PROPERTY(QString in_storage_item_id READ GetInStorageItemId WRITE SetInStorageItemId)
    Q_PROPERTY(QString number READ GetNumber WRITE SetNumber)
    Q_PROPERTY(qint64 money_int64 READ GetMoneyInt64 WRITE SetMoneyInt64)
    Q_PROPERTY(double amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(QString material_param READ GetMaterialParam WRITE SetMaterialParam)
    Q_PROPERTY(int returns_exchanges READ GetReturnsExchanges WRITE SetReturnsExchanges)

public:
    // 0 none, 1 exchange, 2 return.
    typedef qint32 XJOIE_RE;
    static constexpr XJOIE_RE XJOIE_None = 0;
    static constexpr XJOIE_RE XJOIE_Exchange = 1;
    static constexpr XJOIE_RE XJOIE_Return = 2;

    XJxcOrderItemEntity();
    XJxcOrderItemEntity(const QString& enterpriseId, const QString& jxcOrderId, const QString& materialId);
    // Copies the columns and clones the held order, material and unit; the typed subtotal is not copied.
    XJxcOrderItemEntity(const XJxcOrderItemEntity& other);
    XJxcOrderItemEntity& operator=(const XJxcOrderItemEntity&) = delete;
    ~XJxcOrderItemEntity() override;

    XJxcOrderItemEntity* Clone() override;
    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    void ToString(qav::core::XInfo& info) override;
    // Saves the row; the result is the database's outcome.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XJxcOrderItemEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetJxcOrderId() const { return jxcOrderId_; }
    Q_INVOKABLE XJxcOrderItemEntity& SetJxcOrderId(const QString& value);
    Q_INVOKABLE const QString& GetMaterialId() const { return materialId_; }
    Q_INVOKABLE XJxcOrderItemEntity& SetMaterialId(const QString& value);
    Q_INVOKABLE const QString& GetUnitId() const { return unitId_; }
    Q_INVOKABLE XJxcOrderItemEntity& SetUnitId(const QString& value);
    Q_INVOKABLE const QString& GetInStorageItemId() const { return inStorageItemId_; }
    Q_INVOKABLE XJxcOrderItemEntity& SetInStorageItemId(const QString& value);
    Q_INVOKABLE const QString& GetNumber() const { return number_; }
    Q_INVOKABLE XJxcOrderItemEntity& SetNumber(const QString& value);
    Q_INVOKABLE qint64 GetMoneyInt64() const { return moneyInt64_; }
    Q_INVOKABLE XJxcOrderItemEntity& SetMoneyInt64(qint64 value);
    Q_INVOKABLE double GetAmound() const { return amound_; }
    Q_INVOKABLE XJxcOrderItemEntity& SetAmound(double value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XJxcOrderItemEntity& SetRemark(const QString& value);
    Q_INVOKABLE const QString& GetMaterialParam() const { return materialParam_; }
    Q_INVOKABLE XJxcOrderItemEntity& SetMaterialParam(const QString& value);
    Q_INVOKABLE int GetReturnsExchanges() const { return returnsExchanges_; }
    Q_INVOKABLE XJxcOrderItemEntity& SetReturnsExchanges(int value);
    XJxcOrderItemEntity& SetReturnsExchangesToEnum(XJOIE_RE value) { return SetReturnsExchanges(value); }
    XJOIE_RE GetReturnsExchangesToEnum() const { return returnsExchanges_; }

    // Each takes ownership, deletes the object held before and points its id column at the new one.
    void SetJxcOrderEntity(XJxcOrderEntity* order);
    void SetMaterialEntity(qav::entity::material::XMaterialEntity* material);
    void SetExtendUnitEntity(qav::entity::material::XMaterialExtendUnitEntity* unit);
    XJxcOrderEntity* GetJxcOrderEntity() const { return order_; }
    qav::entity::material::XMaterialEntity* GetMaterialEntity() const { return material_; }
    qav::entity::material::XMaterialExtendUnitEntity* GetExtendUnitEntity() const { return unit_; }
    // A line total typed by the user, in hundredths; -1 when none was typed. Not a column.
    void SetSubtotalMoneyInt64(qint64 value) { subtotalMoneyInt64_ = value; }
    qint64 GetSubtotalMoneyInt64() const { return subtotalMoneyInt64_; }

    // The amount in base units, by the held unit or by the unit of `units` named by `unit_id`.
    double GetAmoundByUnit() const;
    double GetAmoundByUnit(const QList<qav::entity::material::XMaterialExtendUnitEntity*>& units) const;
    // The price of one base unit (truncated toward zero).
    qint64 GetUnitMoney() const;
    // The order's number, "-" and the line's number.
    QString GetNumberByJo() const;
    QString GetReturnsExchangesTitle() const;
    QString GetTitle(const qav::entity::material::XMaterialTypeEntity* type,
                     const qav::entity::material::XMaterialEntity* material) const;

    // ---- stock issued against this line: the stock-out lines naming it (owned; the setter frees
    // only what the new list does not hold).
    void SetOsiList(const QList<XOutStorageItemEntity*>& items);
    const QList<XOutStorageItemEntity*>& GetOsiList() const { return osiList_; }
    // The issued amounts in the stock-out lines' own units; a line of a till sale (its held order,
    // or `order`, is settled at the till) is shipped in full, in its own unit.
    double GetAmoundByOutStorage() const;
    double GetAmoundByOutStorage(const XJxcOrderEntity* order) const;
    // The issued amounts in base units (a till sale's line: its own amount).
    double GetOutStorageAmound(const QList<qav::entity::material::XMaterialExtendUnitEntity*>& units) const;
    // ---- print fields: the receipt table's columns (type 11) and the label's fields (type 13);
    // the 80 x 150 mm label layout.
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;
    void GetDefPrintPropertyList(qav::entity::print::XPrintTemplateEntity* printTemplate, int layout) override;

private:
    QString enterpriseId_;
    QString jxcOrderId_;
    QString materialId_;
    QString unitId_ = qav::core::NULL_STRING;
    QString inStorageItemId_ = qav::core::NULL_STRING;
    QString number_;
    qint64 moneyInt64_ = 0;
    double amound_ = 1.0;
    QString remark_;
    QString materialParam_;
    int returnsExchanges_ = 0;
    qint64 subtotalMoneyInt64_ = -1;
    XJxcOrderEntity* order_ = nullptr;                                // owned
    qav::entity::material::XMaterialEntity* material_ = nullptr;      // owned
    qav::entity::material::XMaterialExtendUnitEntity* unit_ = nullptr; // owned
    QList<XOutStorageItemEntity*> osiList_;                           // owned
};

} // namespace qav::entity::jxc
