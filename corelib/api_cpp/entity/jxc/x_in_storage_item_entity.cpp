// A stock-in line: one batch of goods that later issues, returns and exchanges draw on.
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/tool/x_format_tool.h"

namespace qav::entity::jxc {

using qav::core::NULL_STRING;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;

// Delegates with the null marker, so both ways of construction run the same setter calls.
XInStorageItemEntity::XInStorageItemEntity() : XInStorageItemEntity(NULL_STRING) {}

// Fields without a setter call here keep their initialisers from the header: type 0, shelf life 0,
// all three prices -1 (unset) and the null marker as storage id.
XInStorageItemEntity::XInStorageItemEntity(const QString& inStorageId)
{
    SetEntityName(1071);
    SetInStorageId(inStorageId);
    SetMaterialId(NULL_STRING);
    SetProcessDrawId(NULL_STRING);
    SetApplyCostItemId(NULL_STRING);
    SetSemiFinishedId(NULL_STRING);
    SetUnitId(NULL_STRING);
    SetProductionDate(QDateTime::currentDateTime());
}

// The delegated constructor runs first and writes null markers into the id columns; the setters
// below then replace the two that matter here, so this order must stay.
XInStorageItemEntity::XInStorageItemEntity(const QString& processDrawId, const QString& semiFinishedId, double amound)
    : XInStorageItemEntity(NULL_STRING)
{
    SetProcessDrawId(processDrawId);
    SetSemiFinishedId(semiFinishedId);
    SetAmound(amound);
}

// A deep copy: each held object and list is cloned, because both lines free theirs in the
// destructor and shared pointers would be freed twice. parent_ is left out, so a copy belongs to
// no document until one takes it.
XInStorageItemEntity::XInStorageItemEntity(const XInStorageItemEntity& other)
    : XBaseEntity(other), inStorageId_(other.inStorageId_), materialId_(other.materialId_),
      processDrawId_(other.processDrawId_), semiFinishedId_(other.semiFinishedId_),
      applyCostItemId_(other.applyCostItemId_), type_(other.type_), remark_(other.remark_), length_(other.length_),
      width_(other.width_), amound_(other.amound_), unitId_(other.unitId_), materialParam_(other.materialParam_),
      productionDate_(other.productionDate_), shelfLifeDays_(other.shelfLifeDays_),
      purchaseUnitPriceInt64_(other.purchaseUnitPriceInt64_),
      recommendedSellingPriceInt64_(other.recommendedSellingPriceInt64_),
      suggestedRetailPriceInt64_(other.suggestedRetailPriceInt64_), storageId_(other.storageId_),
      inStorage_(other.inStorage_ ? other.inStorage_->Clone() : nullptr),
      processDraw_(other.processDraw_ ? other.processDraw_->Clone() : nullptr),
      applyCostItem_(other.applyCostItem_ ? other.applyCostItem_->Clone() : nullptr),
      outItems_(qav::core::CloneList(other.outItems_)), reItems_(qav::core::CloneList(other.reItems_)),
      locations_(qav::core::CloneList(other.locations_)), soldItems_(qav::core::CloneList(other.soldItems_))
{
}

// Frees everything the line owns. parent_ is not touched: that document owns this line, and
// deleting it from here would destroy the line a second time.
XInStorageItemEntity::~XInStorageItemEntity()
{
    qDeleteAll(outItems_);
    qDeleteAll(reItems_);
    qDeleteAll(locations_);
    qDeleteAll(soldItems_);
    delete inStorage_;
    delete processDraw_;
    delete applyCostItem_;
}

// The quoted column name in each of these setters equals the name of the matching Q_PROPERTY in
// the header, so a renamed column has to change in both places.
X_COLUMN_SETTER(XInStorageItemEntity, SetInStorageId, const QString&, inStorageId_, "in_storage_id")
X_COLUMN_SETTER(XInStorageItemEntity, SetMaterialId, const QString&, materialId_, "material_id")
X_COLUMN_SETTER(XInStorageItemEntity, SetProcessDrawId, const QString&, processDrawId_, "process_draw_id")
X_COLUMN_SETTER(XInStorageItemEntity, SetSemiFinishedId, const QString&, semiFinishedId_, "semi_finished_id")
X_COLUMN_SETTER(XInStorageItemEntity, SetApplyCostItemId, const QString&, applyCostItemId_, "apply_cost_item_id")
X_COLUMN_SETTER(XInStorageItemEntity, SetType, int, type_, "type")
X_COLUMN_SETTER(XInStorageItemEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XInStorageItemEntity, SetLength, double, length_, "length")
X_COLUMN_SETTER(XInStorageItemEntity, SetWidth, double, width_, "width")
X_COLUMN_SETTER(XInStorageItemEntity, SetAmound, double, amound_, "amound")
X_COLUMN_SETTER(XInStorageItemEntity, SetUnitId, const QString&, unitId_, "unit_id")
X_COLUMN_SETTER(XInStorageItemEntity, SetMaterialParam, const QString&, materialParam_, "material_param")
X_COLUMN_SETTER(XInStorageItemEntity, SetProductionDate, const QDateTime&, productionDate_, "production_date")
X_COLUMN_SETTER(XInStorageItemEntity, SetShelfLifeDays, int, shelfLifeDays_, "shelf_life_days")
X_COLUMN_SETTER(XInStorageItemEntity, SetPurchaseUnitPriceInt64, qint64, purchaseUnitPriceInt64_,
                "purchase_unit_price_int64")
X_COLUMN_SETTER(XInStorageItemEntity, SetRecommendedSellingPriceInt64, qint64, recommendedSellingPriceInt64_,
                "recommended_selling_price_int64")
X_COLUMN_SETTER(XInStorageItemEntity, SetSuggestedRetailPriceInt64, qint64, suggestedRetailPriceInt64_,
                "suggested_retail_price_int64")
X_COLUMN_SETTER(XInStorageItemEntity, SetStorageId, const QString&, storageId_, "storage_id")

double XInStorageItemEntity::GetLength() const
{
    // The length property reads through this getter, so a value stored with SetLength shows only
    // for type 2. With length_ at 120, a type 1 line still reports 0, and a type 0 line reports
    // the length of its cost-application line.
    if (type_ == qav::core::XISIE_ApplyCost)
        return applyCostItem_ ? applyCostItem_->GetLength() : 0.0;
    return type_ == qav::core::XISIE_Other ? length_ : 0.0;
}

double XInStorageItemEntity::GetWidth() const
{
    if (type_ == qav::core::XISIE_ApplyCost)
        return applyCostItem_ ? applyCostItem_->GetWidth() : 0.0;
    return type_ == qav::core::XISIE_Other ? width_ : 0.0;
}

void XInStorageItemEntity::SetInStorageEntity(XInStorageEntity* document)
{
    // Setting the document already held must not free it, or the assignment below would keep a
    // dangling pointer. The in_storage_id column is not changed here.
    if (document != inStorage_)
        delete inStorage_;
    inStorage_ = document;
}

X_OWNED_LINK_SETTER(XInStorageItemEntity, SetProcessDrawEntity, qav::entity::produce::XProcessDrawEntity, processDraw_,
                    SetProcessDrawId)

void XInStorageItemEntity::SetApplyCostItemEntity(XApplyCostItemEntity* item)
{
    // Same guard against freeing the object being set. apply_cost_item_id stays as it was, but for
    // type 0 the size and the goods key change at once, since they are read from this object.
    if (item != applyCostItem_)
        delete applyCostItem_;
    applyCostItem_ = item;
}

void XInStorageItemEntity::SetOutStorageItemList(const QList<XOutStorageItemEntity*>& items)
{
    qav::core::ReplaceOwnedList(outItems_, items);
}

void XInStorageItemEntity::SetReturnsExchangesItemList(const QList<XReturnsExchangesItemEntity*>& items)
{
    qav::core::ReplaceOwnedList(reItems_, items);
}

void XInStorageItemEntity::SetJxcOrderItemList(const QList<XJxcOrderItemEntity*>& items)
{
    qav::core::ReplaceOwnedList(soldItems_, items);
}

void XInStorageItemEntity::SetWlList(const QList<XWarehouseLocationEntity*>& locations)
{
    qav::core::ReplaceOwnedList(locations_, locations);
}

namespace {
// Takes the item only when neither the same object nor the same id is in the list. After false the
// list has not taken ownership, but the pointer may be one it already holds, so a caller must not
// free it blindly. The list may contain no null entries, as every held one is dereferenced.
template <typename T>
bool AppendUnique(QList<T*>& list, T* item)
{
    if (!item)
        return false;
    for (const T* held : list) {
        if (held == item || held->GetId() == item->GetId())
            return false;
    }
    list.append(item);
    return true;
}
} // namespace

bool XInStorageItemEntity::AppendOutStorageItem(XOutStorageItemEntity* item) { return AppendUnique(outItems_, item); }

bool XInStorageItemEntity::AppendReturnsExchangesItem(XReturnsExchangesItemEntity* item)
{
    return AppendUnique(reItems_, item);
}

void XInStorageItemEntity::AppendWl(XWarehouseLocationEntity* location)
{
    // Compares pointers only, unlike AppendUnique: two location objects with the same id are both
    // kept, and the caller is not told whether the location was taken.
    if (location && !locations_.contains(location))
        locations_.append(location);
}

double XInStorageItemEntity::GetAmoundByUnit(const QList<Unit*>& units) const
{
    // With an amount of 5 in a unit whose conversion rate is 12, the result is 60. When no unit
    // matches, the amount is returned as if it were in base units, without any log line.
    for (const Unit* unit : units) {
        if (unit && unit->GetId() == unitId_)
            return amound_ * unit->GetConversionRate();
    }
    return amound_;
}

double XInStorageItemEntity::GetAmoundByUnit(const Unit* unit) const
{
    // Checked before the unit, so a line counted in base units ignores whatever unit is passed.
    // Otherwise the unit's id is not compared with unit_id; the caller must pass the right one.
    if (unitId_ == NULL_STRING)
        return amound_;
    if (unit)
        return amound_ * unit->GetConversionRate();
    // Unlike the list overload, a missing unit gives 0 here, so the result can't be mistaken for a
    // converted amount.
    X_LOG_INFO << QStringLiteral("需要加载扩展单位实体：unitId=") + unitId_;
    return 0.0;
}

bool XInStorageItemEntity::GetIsApproachingExpiration(double ratio) const
{
    return GetIsApproachingExpiration(ratio, QDateTime::currentDateTime());
}

bool XInStorageItemEntity::GetIsApproachingExpiration(double ratio, const QDateTime& now) const
{
    // A shelf life of 0 days (the default) means the goods do not expire.
    if (shelfLifeDays_ <= 0)
        return false;
    // daysTo counts midnights passed, not full 24-hour spans: 23:55 to 00:05 is already one day. A
    // production date in the future gives a negative number.
    const qint64 days = productionDate_.daysTo(now);
    // The cast cuts off the fraction: 45 days at a ratio of 0.75 make 33.75, so the limit is 33
    // and the batch counts from day 33 on. A shelf life of 1 day at 0.5 gives limit 0, which is
    // met on the production day itself.
    const qint64 limit = qint64(double(shelfLifeDays_) * ratio);
    return days >= limit;
}

namespace {
// Keeps the ids in the order of their first appearance.
void AppendOnce(QList<QVariant>& list, const QString& value)
{
    if (!list.contains(QVariant(value)))
        list.append(value);
}
} // namespace

bool XInStorageItemEntity::GetCompareByMaterial(const XInStorageItemEntity* other) const
{
    if (!other)
        return false;
    QString key, param, otherKey, otherParam;
    if (!GetGoodsKey(key, param) || !other->GetGoodsKey(otherKey, otherParam))
        return false;
    // The null marker must not count as a match: two type 0 lines whose cost-application lines are
    // not loaded both have it as key and would otherwise compare equal. The type itself is not
    // compared, so a type 0 and a type 2 line with the same material and parameters do match.
    return key != NULL_STRING && key == otherKey && param == otherParam;
}

bool XInStorageItemEntity::GetGoodsKey(QString& materialId, QString& param) const
{
    // Both outputs are reset first, so a caller reusing its strings never sees the key of an
    // earlier line, even when the result is false.
    materialId = NULL_STRING;
    param.clear();
    if (type_ == qav::core::XISIE_ApplyCost) {
        if (applyCostItem_) {
            materialId = applyCostItem_->GetMaterialId();
            param = applyCostItem_->GetMaterialParam();
        }
        // True even without the loaded line; the caller recognises that case by the null marker in
        // materialId.
        return true;
    }
    if (type_ == qav::core::XISIE_Other) {
        materialId = materialId_;
        param = materialParam_;
        return true;
    }
    return false;
}

QList<QVariant> XInStorageItemEntity::GetMaterialId(const QList<XInStorageItemEntity*>& items)
{
    QList<QVariant> ids;
    for (const XInStorageItemEntity* item : items) {
        if (!item)
            continue;
        // A type 2 line without a material adds the null marker to the result, whereas a type 0
        // line whose cost-application line is not loaded adds nothing.
        if (item->type_ == qav::core::XISIE_Other)
            AppendOnce(ids, item->materialId_);
        else if (item->type_ == qav::core::XISIE_ApplyCost && item->applyCostItem_)
            AppendOnce(ids, item->applyCostItem_->GetMaterialId());
    }
    return ids;
}

QList<QVariant> XInStorageItemEntity::GetBatchId(const QList<XInStorageItemEntity*>& items)
{
    QList<QVariant> ids;
    for (const XInStorageItemEntity* item : items) {
        // The batch id is known only through the loaded drawing, so type 1 lines without one are
        // skipped.
        if (item && item->type_ == qav::core::XISIE_SemiFinished && item->processDraw_)
            AppendOnce(ids, item->processDraw_->GetBatchId());
    }
    return ids;
}

QMap<QVariant, QString> XInStorageItemEntity::GetTypeMap()
{
    return {{qav::core::XISIE_ApplyCost, XLanguage::Tr(1066)},
            {qav::core::XISIE_SemiFinished, XLanguage::Tr(791)},
            {qav::core::XISIE_Other,
             XLanguage::Tr(515) + QLatin1Char('(') + XLanguage::Tr(1143) + QLatin1Char(')')}};
}

// A type outside the three in the map gets the fallback text.
QString XInStorageItemEntity::GetTypeTitle() const { return GetTypeMap().value(type_, XLanguage::Tr(264)); }

namespace {
QString Group(qav::core::XLanguageContentType caption, const QString& value)
{
    // Gives text of the form [caption:120*60].
    return QLatin1Char('[') + XLanguage::Tr(caption) + QLatin1Char(':') + value + QLatin1Char(']');
}

// The description of a related record, when it reports one.
QString Describe(qav::core::XBaseEntity* entity)
{
    if (!entity)
        return QString();
    // A fresh info keeps the parameters and result of the caller's own info out of the nested
    // call; the text is used only if the entity set its result flag.
    XInfo info;
    entity->ToString(info);
    return info.GetIsFunResult() ? info.GetInfo() : QString();
}

// Accepts a parameter stored as either kind of pointer. A missing parameter or an object of
// another class gives null, and the object stays the property of whoever passed it.
template <typename T>
T* EntityParam(XInfo& info, const QString& name)
{
    const QVariant value = info.GetParam(name);
    if (!value.isValid())
        return nullptr;
    if (auto* object = value.value<QObject*>())
        return qobject_cast<T*>(object);
    return qobject_cast<T*>(value.value<qav::core::XBaseEntity*>());
}
} // namespace

// Collects the text locally and appends it once at the end. Only type 2 reads the optional
// parameters "material" and "materialType", since the line holds just the material's id and no
// loaded copy.
void XInStorageItemEntity::ToString(XInfo& info)
{
    QString text;
    const auto size = [](double value) { return qav::core::XFormatTool::FormatDouble(value, 2); };
    if (type_ == qav::core::XISIE_ApplyCost) {
        text += Group(47, XLanguage::Tr(1066));
        text += Describe(applyCostItem_);
    } else if (type_ == qav::core::XISIE_SemiFinished) {
        text += Group(47, XLanguage::Tr(791));
        if (processDraw_) {
            text += Describe(processDraw_);
            auto* doorWindow = processDraw_->GetDoorWindowEntity();
            text += Describe(doorWindow);
            auto* windowType = doorWindow ? doorWindow->GetWindowTypeEntity() : nullptr;
            if (windowType) {
                text += Describe(windowType);
                // The line knows its semi-finished good only by id, so the good is looked up among
                // all those of the window type. If none has the id, the text simply lacks that
                // part.
                QVector<qav::entity::produce::XSemiFinishedEntity*> goods;
                windowType->GetSemiFinishedListByRecursion(goods, QString());
                for (auto* good : qAsConst(goods)) {
                    if (good && good->GetId() == semiFinishedId_) {
                        text += Describe(good);
                        break;
                    }
                }
            }
        }
    } else if (type_ == qav::core::XISIE_Other) {
        text += Group(47, XLanguage::Tr(515) + QLatin1Char('(') + XLanguage::Tr(1143) + QLatin1Char(')'));
        auto* material = EntityParam<XMaterialEntity>(info, QStringLiteral("material"));
        if (material) {
            text += Describe(material);
            if (auto* type = EntityParam<XMaterialTypeEntity>(info, QStringLiteral("materialType"))) {
                // Type 0 shows the length alone and type 1 length*width; for other types, or when
                // no material type was passed, the size is left out.
                if (type->GetType() == 0)
                    text += Group(300, size(GetLength()));
                else if (type->GetType() == 1)
                    text += Group(300, size(GetLength()) + QLatin1Char('*') + size(GetWidth()));
            }
        } else {
            // Without the material it is unknown which dimensions count, so both are shown.
            text += Group(300, size(GetLength()) + QLatin1Char('*') + size(GetWidth()));
        }
    }
    // The amount is in the line's own unit, not converted to base units.
    text += Group(1148, size(amound_));
    // Set for every type, even an unknown one, whose text is then just the amount. Describe drops
    // the text of an entity that leaves this flag false.
    info.SetIsFunResult(true);
    info.Append(text);
}

bool XInStorageItemEntity::Save(XInfo& info)
{
    // The entity does no database work itself; it hands itself to the service and passes the
    // outcome on unchanged.
    return qav::service::jxc::XInStorageItemService::GetService().Save(this, false, info);
}

} // namespace qav::entity::jxc
