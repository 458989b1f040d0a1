// A stock-in line: one batch of goods that later issues, returns and exchanges draw on.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_jxc_enums.h"
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>

namespace qav::entity::material {
class XMaterialEntity;
class XMaterialExtendUnitEntity;
} // namespace qav::entity::material
namespace qav::entity::produce {
class XProcessDrawEntity;
} // namespace qav::entity::produce

namespace qav::entity::jxc {

class XApplyCostItemEntity;
class XInStorageEntity;
class XJxcOrderItemEntity;
class XOutStorageItemEntity;
class XReturnsExchangesItemEntity;
class XWarehouseLocationEntity;

// One line of a stock-in document (table tb_in_storage_item) and the stock batch every later
// movement names: goods of a cost-application line (type 0), a semi-finished good of a process
// drawing (type 1) or other, borrowed goods (type 2), counted in the unit of unit_id (the null
// marker: the material's base unit). Prices are hundredths, -1 when unset. Owns the loaded
// document, drawing and cost-application line copies and the lists of issues, returns and
// exchanges and warehouse locations; the link to the holding document is not owned.
class QAV_CORE_API XInStorageItemEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "in_storage_id:XInStorageEntity")
    Q_CLASSINFO("FreeProperties", "process_draw_id,semi_finished_id,apply_cost_item_id,unit_id,storage_id")
    // A line is written only while the material it names is stored; no material is allowed.
    Q_CLASSINFO("LinkProperties", "material_id:XMaterialEntity")
    Q_PROPERTY(QString in_storage_id READ GetInStorageId WRITE SetInStorageId)
    Q_PROPERTY(QString material_id READ GetMaterialId WRITE SetMaterialId)
    Q_PROPERTY(QString process_draw_id READ GetProcessDrawId WRITE SetProcessDrawId)
    Q_PROPERTY(QString semi_finished_id READ GetSemiFinishedId WRITE SetSemiFinishedId)
    Q_PROPERTY(QString apply_cost_item_id READ GetApplyCostItemId WRITE SetApplyCostItemId)
    Q_PROPERTY(int type READ GetType WRITE SetType)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(double length READ GetLength WRITE SetLength)
    Q_PROPERTY(double width READ GetWidth WRITE SetWidth)
    Q_PROPERTY(double amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(QString unit_id READ GetUnitId WRITE SetUnitId)
    Q_PROPERTY(QString material_param READ GetMaterialParam WRITE SetMaterialParam)
    Q_PROPERTY(QDateTime production_date READ GetProductionDate WRITE SetProductionDate)
    Q_PROPERTY(int shelf_life_days READ GetShelfLifeDays WRITE SetShelfLifeDays)
    Q_PROPERTY(qint64 purchase_unit_price_int64 READ GetPurchaseUnitPriceInt64 WRITE SetPurchaseUnitPriceInt64)
    Q_PROPERTY(qint64 recommended_selling_price_int64 READ GetRecommendedSellingPriceInt64 WRITE
                   SetRecommendedSellingPriceInt64)
    Q_PROPERTY(qint64 suggested_retail_price_int64 READ GetSuggestedRetailPriceInt64 WRITE SetSuggestedRetailPriceInt64)
    // The storehouse the stock statistics filter by.
    Q_PROPERTY(QString storage_id READ GetStorageId WRITE SetStorageId)

public:
    typedef qav::entity::material::XMaterialExtendUnitEntity Unit;

    XInStorageItemEntity();
    explicit XInStorageItemEntity(const QString& inStorageId);
    // A semi-finished good of a process drawing.
    XInStorageItemEntity(const QString& processDrawId, const QString& semiFinishedId, double amound);
    XInStorageItemEntity(const XInStorageItemEntity& other);
    XInStorageItemEntity& operator=(const XInStorageItemEntity&) = delete;
    ~XInStorageItemEntity() override;
    XInStorageItemEntity* Clone() override { return new XInStorageItemEntity(*this); }
    void ToString(qav::core::XInfo& info) override;
    // The row only; the held objects and lists are not written.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetInStorageId() const { return inStorageId_; }
    Q_INVOKABLE XInStorageItemEntity& SetInStorageId(const QString& value);
    Q_INVOKABLE const QString& GetMaterialId() const { return materialId_; }
    Q_INVOKABLE XInStorageItemEntity& SetMaterialId(const QString& value);
    Q_INVOKABLE const QString& GetProcessDrawId() const { return processDrawId_; }
    Q_INVOKABLE XInStorageItemEntity& SetProcessDrawId(const QString& value);
    Q_INVOKABLE const QString& GetSemiFinishedId() const { return semiFinishedId_; }
    Q_INVOKABLE XInStorageItemEntity& SetSemiFinishedId(const QString& value);
    Q_INVOKABLE const QString& GetApplyCostItemId() const { return applyCostItemId_; }
    Q_INVOKABLE XInStorageItemEntity& SetApplyCostItemId(const QString& value);
    Q_INVOKABLE int GetType() const { return type_; }
    Q_INVOKABLE XInStorageItemEntity& SetType(int value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XInStorageItemEntity& SetRemark(const QString& value);
    // Type 0: the loaded cost-application line's size (0 without it); type 2: the line's own; else 0.
    Q_INVOKABLE double GetLength() const;
    Q_INVOKABLE XInStorageItemEntity& SetLength(double value);
    Q_INVOKABLE double GetWidth() const;
    Q_INVOKABLE XInStorageItemEntity& SetWidth(double value);
    Q_INVOKABLE double GetAmound() const { return amound_; }
    Q_INVOKABLE XInStorageItemEntity& SetAmound(double value);
    Q_INVOKABLE const QString& GetUnitId() const { return unitId_; }
    Q_INVOKABLE XInStorageItemEntity& SetUnitId(const QString& value);
    Q_INVOKABLE const QString& GetMaterialParam() const { return materialParam_; }
    Q_INVOKABLE XInStorageItemEntity& SetMaterialParam(const QString& value);
    Q_INVOKABLE const QDateTime& GetProductionDate() const { return productionDate_; }
    Q_INVOKABLE XInStorageItemEntity& SetProductionDate(const QDateTime& value);
    Q_INVOKABLE int GetShelfLifeDays() const { return shelfLifeDays_; }
    Q_INVOKABLE XInStorageItemEntity& SetShelfLifeDays(int value);
    Q_INVOKABLE qint64 GetPurchaseUnitPriceInt64() const { return purchaseUnitPriceInt64_; }
    Q_INVOKABLE XInStorageItemEntity& SetPurchaseUnitPriceInt64(qint64 value);
    Q_INVOKABLE qint64 GetRecommendedSellingPriceInt64() const { return recommendedSellingPriceInt64_; }
    Q_INVOKABLE XInStorageItemEntity& SetRecommendedSellingPriceInt64(qint64 value);
    Q_INVOKABLE qint64 GetSuggestedRetailPriceInt64() const { return suggestedRetailPriceInt64_; }
    Q_INVOKABLE XInStorageItemEntity& SetSuggestedRetailPriceInt64(qint64 value);
    Q_INVOKABLE const QString& GetStorageId() const { return storageId_; }
    Q_INVOKABLE XInStorageItemEntity& SetStorageId(const QString& value);

    qav::core::XISIE_Type GetTypeToEnum() const { return type_; }
    XInStorageItemEntity& SetTypeToEnum(qav::core::XISIE_Type value) { return SetType(value); }

    // The document whose list holds the line (not owned; set by XInStorageEntity::AppendItem).
    XInStorageEntity* GetParent() const { return parent_; }
    void SetParent(XInStorageEntity* parent) { parent_ = parent; }
    // Loaded copies (owned): a setter frees the one held before. The drawing's setter also points
    // process_draw_id at it (the null marker for null).
    XInStorageEntity* GetInStorageEntity() const { return inStorage_; }
    void SetInStorageEntity(XInStorageEntity* document);
    qav::entity::produce::XProcessDrawEntity* GetProcessDrawEntity() const { return processDraw_; }
    void SetProcessDrawEntity(qav::entity::produce::XProcessDrawEntity* drawing);
    XApplyCostItemEntity* GetApplyCostItemEntity() const { return applyCostItem_; }
    void SetApplyCostItemEntity(XApplyCostItemEntity* item);

    // ---- what the batch holds (owned lists; a setter frees only what the new list does not hold)
    QList<XOutStorageItemEntity*>& GetOutStorageItemList() { return outItems_; }
    const QList<XOutStorageItemEntity*>& GetOutStorageItemList() const { return outItems_; }
    void SetOutStorageItemList(const QList<XOutStorageItemEntity*>& items);
    // False (and not taken) for null and for an id the list already holds.
    bool AppendOutStorageItem(XOutStorageItemEntity* item);
    QList<XReturnsExchangesItemEntity*>& GetReturnsExchangesItemList() { return reItems_; }
    const QList<XReturnsExchangesItemEntity*>& GetReturnsExchangesItemList() const { return reItems_; }
    void SetReturnsExchangesItemList(const QList<XReturnsExchangesItemEntity*>& items);
    bool AppendReturnsExchangesItem(XReturnsExchangesItemEntity* item);
    QList<XWarehouseLocationEntity*>& GetWlList() { return locations_; }
    const QList<XWarehouseLocationEntity*>& GetWlList() const { return locations_; }
    void SetWlList(const QList<XWarehouseLocationEntity*>& locations);
    // Null and locations already held are not taken.
    void AppendWl(XWarehouseLocationEntity* location);
    // The order lines that sold goods of this batch over the counter (in_storage_item_id = this
    // line's id), each with its order loaded.
    QList<XJxcOrderItemEntity*>& GetJxcOrderItemList() { return soldItems_; }
    const QList<XJxcOrderItemEntity*>& GetJxcOrderItemList() const { return soldItems_; }
    void SetJxcOrderItemList(const QList<XJxcOrderItemEntity*>& items);

    // ---- amounts in base units
    // By the first unit of the list with the line's unit id (none: the amount itself).
    double GetAmoundByUnit(const QList<Unit*>& units) const;
    // Base unit: the amount; a given unit: amount × rate; no unit: 0 and an information log line.
    double GetAmoundByUnit(const Unit* unit) const;
    // Whether the batch is `ratio` of its shelf life old or older; never for a shelf life of 0 days
    // or less (goods that do not expire).
    bool GetIsApproachingExpiration(double ratio) const;
    // The same at the moment `now` (one reading of the clock for many batches).
    bool GetIsApproachingExpiration(double ratio, const QDateTime& now) const;
    // The same material with the same parameters (types 0 and 2 only).
    bool GetCompareByMaterial(const XInStorageItemEntity* other) const;
    // The goods the batch holds: material id and parameter text, of its cost-application line for
    // type 0 (the null marker while that line is not loaded), its own for type 2. False for the
    // other types. Two batches compare equal by material exactly when their keys are equal and
    // name a material, so the key can index a hash of stock groups.
    bool GetGoodsKey(QString& materialId, QString& param) const;
    static QList<QVariant> GetMaterialId(const QList<XInStorageItemEntity*>& items);
    static QList<QVariant> GetBatchId(const QList<XInStorageItemEntity*>& items);
    static QMap<QVariant, QString> GetTypeMap();
    QString GetTypeTitle() const;

    // ---- movement balances
    double GetWarehouseAmound() const;
    double GetWlAmoundByUnit(const QList<Unit*>& units) const;
    // Issued from documents no longer editable (a line without its document counts, with a warning).
    double GetAmoundByOutStorage(const QList<Unit*>& units) const;
    // Sold from the batch: lines of approved orders that are no return or exchange (a line without
    // its order counts, with a warning).
    double GetAmoundBySale(const QList<Unit*>& units) const;
    // What has left the batch: issued and sold.
    double GetAmoundGoneOut(const QList<Unit*>& units) const;
    // Sealed returns; open exchanges (in base units, summed without rounding).
    double GetUnitReturnsAmound(const QList<Unit*>& units) const;
    double GetUnitExchangesAmound(const QList<Unit*>& units) const;
    // Received − issued − sold − returned − exchanged, unrounded, so 0.6 left is 0.6 and not 0; a negative
    // remainder logs a warning.
    double GetUnitStorageAmound(const QList<Unit*>& units) const;
    // What an issue can still take from the batch, in base units: for semi-finished goods (type 1)
    // the amount less what was issued, for goods (types 0 and 2) `GetUnitStorageAmound`; `units` are
    // the extension units of the batch's material (none for type 1).
    double GetRemainingAmound(const QList<Unit*>& units) const;
    // The material the batch books and what one base unit of it is worth in stock, in hundredths,
    // for the turnover ratios: goods of a cost application (their line looked up in `costLines`)
    // at the money written off per base unit, and before the write-off at the batch's purchase
    // price or else the money applied for; other goods at the batch's purchase price. False when
    // nothing values the batch (semi-finished goods, no price, the cost line or the material not
    // loaded).
    bool GetStockValuation(const QHash<QString, XApplyCostItemEntity*>& costLines,
                           const QHash<QString, qav::entity::material::XMaterialEntity*>& materials,
                           const qav::entity::material::XMaterialEntity*& material, double& unitCost) const;
    // The same with the batch's cost line already found among the applications' lines (nullptr
    // when none of them is the batch's); read for goods of a cost application only.
    bool GetStockValuation(const XApplyCostItemEntity* costLine,
                           const QHash<QString, qav::entity::material::XMaterialEntity*>& materials,
                           const qav::entity::material::XMaterialEntity*& material, double& unitCost) const;
    // "storehouse-shelf-amount" per location, without separator.
    QString GetWarehouseInfo() const;

private:
    QString inStorageId_ = qav::core::NULL_STRING;
    QString materialId_ = qav::core::NULL_STRING;
    QString processDrawId_ = qav::core::NULL_STRING;
    QString semiFinishedId_ = qav::core::NULL_STRING;
    QString applyCostItemId_ = qav::core::NULL_STRING;
    int type_ = 0;
    QString remark_;
    double length_ = 0.0;
    double width_ = 0.0;
    double amound_ = 0.0;
    QString unitId_ = qav::core::NULL_STRING;
    QString materialParam_;
    QDateTime productionDate_ = QDateTime::currentDateTime();
    int shelfLifeDays_ = 0;
    qint64 purchaseUnitPriceInt64_ = -1;
    qint64 recommendedSellingPriceInt64_ = -1;
    qint64 suggestedRetailPriceInt64_ = -1;
    QString storageId_ = qav::core::NULL_STRING;
    XInStorageEntity* parent_ = nullptr;                                 // not owned
    XInStorageEntity* inStorage_ = nullptr;                              // owned
    qav::entity::produce::XProcessDrawEntity* processDraw_ = nullptr;    // owned
    XApplyCostItemEntity* applyCostItem_ = nullptr;                      // owned
    QList<XOutStorageItemEntity*> outItems_;                             // owned
    QList<XReturnsExchangesItemEntity*> reItems_;                        // owned
    QList<XWarehouseLocationEntity*> locations_;                         // owned
    QList<XJxcOrderItemEntity*> soldItems_;                              // owned
};

} // namespace qav::entity::jxc
