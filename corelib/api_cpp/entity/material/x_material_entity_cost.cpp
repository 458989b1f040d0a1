// Cost-analysis rows, named values and print keys of a material.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_log.h"

namespace qav::entity::material {

using qav::core::XInfo;
using qav::core::XLanguage;

namespace {

// Prices a material for the cost analysis, answers property lookups by name and lists the widgets
// a print template can offer. Quantity flows from GetUcaQuantity into GetUcaFigures, which fills
// the price, amount and money fields of a row. Both the table builder and the "uca" names of
// GetNamedValue take their numbers from there, so table and print agree. GetProperty tries the
// base entity before GetNamedValue, and the keys set in GetPrintPropertyList have to be names that
// one of the two can answer.
template <typename T>
const T* FindById(const QList<T*>& list, const QString& id)
{
    for (const T* element : list) {
        if (element->GetId() == id)
            return element;
    }
    return nullptr;
}

} // namespace

double XMaterialEntity::GetUcaQuantity(const XMaterialTypeEntity* type) const
{
    // The piece count scales every kind below. With n = 2, a length of 1500 gives 2 * 1500 / 1000
    // = 3, and a slab area of 1500000 also gives 2 * 1500000 / 1000000 = 3.
    const double n = GetRightAndLeftAmound();
    // A null type becomes -1, matches no case and yields quantity 0, so callers may pass the
    // result of a failed lookup directly.
    switch (type ? type->GetType() : -1) {
    case XMT_LINE:
        // Without a project material the line counts as optimized: the result is then a share of
        // the default optimize length instead of a length divided by 1000.
        if (!projectMaterial_ || projectMaterial_->GetIsOptimizeLine())
            return n * length_ / GetDefOptimizeLength();
        return n * length_ / 1000.0;
    case XMT_SLAB:
        return n * slabArea_ / 1000000.0;
    case XMT_COUNT:
    case XMT_LIQUID:
        return n;
    default:
        return 0.0;
    }
}

// Fills only the numeric fields of the row. Quantity 10 shared by 2 units at price 40 gives amount
// 5 and money 200; a loss of 0.05 makes moneyWithRate 200 * 0.05 + 200 = 210, so the loss is a
// fraction, not a percentage.
void XMaterialEntity::GetUcaFigures(const XMaterialTypeEntity* type, int units,
                                    qav::core::XUnitCostAnalysisMaterialTableRow& row) const
{
    row.price = GetUnitPrice();
    // Counts of zero or less divide by 1. The table builder has already refused those, so this
    // matters for the door/window count that GetNamedValue passes.
    row.amount = GetUcaQuantity(type) / (units > 0 ? units : 1);
    row.money = row.amount * row.price;
    row.rate = GetLoss();
    row.moneyWithRate = row.money * row.rate + row.money;
}

// Appends one row per material in input order, without clearing the rows already there or merging
// repeated materials.
void XMaterialEntity::GetUnitCostAnalysisTableList(const QList<XMaterialBrandEntity*>& brands,
                                                   const QList<XMaterialTypeEntity*>& types,
                                                   const QList<XMaterialEntity*>& materials,
                                                   QList<qav::core::XUnitCostAnalysisMaterialTableRow>& rows,
                                                   int unitCount)
{
    if (unitCount <= 0) {
        X_LOG_INFO << QStringLiteral("单位成本分析的数量不大于0，不生成物品行：") + QString::number(unitCount);
        return;
    }
    for (const XMaterialEntity* material : materials) {
        // A material whose type is not found still gets its row: price and rate are filled, while
        // amount and both money fields come out as 0. A missing brand just leaves the group name
        // unset.
        const XMaterialTypeEntity* type = FindById(types, material->GetTypeId());
        const XMaterialBrandEntity* brand = FindById(brands, material->GetBrandId());
        qav::core::XUnitCostAnalysisMaterialTableRow row;
        row.materialId = material->GetId();
        if (brand)
            row.groupName = brand->GetName();
        row.materialName = material->GetName();
        // A fresh XInfo per material keeps the unit text apart from that of the previous row.
        XInfo unit;
        material->GetUnitString(type, unit);
        row.unit = unit.GetInfo();
        material->GetUcaFigures(type, unitCount, row);
        row.position = material->GetPosition();
        rows.append(row);
    }
}

// The enterprise's type of this material; `hasEnterprise` tells whether the parameter was given.
const XMaterialTypeEntity* XMaterialEntity::GetTypeFromEnterprise(XInfo& info, bool& hasEnterprise) const
{
    // A missing parameter and an object of another class both end as null here, so either one sets
    // hasEnterprise to false. A null result with hasEnterprise true means the enterprise has no
    // type with this id.
    auto* enterprise = qobject_cast<qav::entity::customer::XEnterpriseEntity*>(
        info.GetParamsMap().value(QStringLiteral("enterprise")).value<QObject*>());
    hasEnterprise = enterprise != nullptr;
    return enterprise ? enterprise->GetMaterialTypeById(typeId_) : nullptr;
}

void XMaterialEntity::GetProperty(const QString& name, XInfo& info)
{
    // The base entity works on a copy, so a failed attempt there leaves info as the caller gave it
    // for GetNamedValue, which reads the "enterprise" parameter from it. If both fail, the base's
    // result is handed back.
    XInfo base = info;
    XBaseEntity::GetProperty(name, base);
    if (base.GetIsFunResult()) {
        info = base;
        return;
    }
    if (GetNamedValue(name, info)) {
        info.SetIsFunResult(true);
        return;
    }
    info = base;
}

// Returns false for an unknown name or when something the name needs is absent; in those cases no
// "value" parameter is added.
bool XMaterialEntity::GetNamedValue(const QString& name, XInfo& info)
{
    QVariant value;
    const QString notConfigured = XLanguage::Tr(301);
    if (name == QLatin1String("nameAndProcessDrawMaterialPelSort")) {
        value = GetNameAndProcessDrawMaterialPelSort();
    } else if (name == QLatin1String("specifications")) {
        value = strSpecifications_;
    } else if (name == QLatin1String("rightAndLeftAmound")) {
        value = GetRightAndLeftAmound();
    } else if (name == QLatin1String("position")) {
        value = GetPosition();
    } else if (name == QLatin1String("brandName")) {
        value = brand_ ? brand_->GetName() : notConfigured;
    } else if (name == QLatin1String("unitPrice")) {
        // The variant holds a number when there is a project material and a translated text
        // otherwise, so readers must not assume a numeric type. "loss" behaves the same way.
        value = projectMaterial_ ? QVariant(projectMaterial_->GetUnitPrice()) : QVariant(notConfigured);
    } else if (name == QLatin1String("loss")) {
        value = projectMaterial_ ? QVariant(projectMaterial_->GetLoss()) : QVariant(notConfigured);
    } else if (name == QLatin1String("unit")) {
        bool hasEnterprise = false;
        const XMaterialTypeEntity* type = GetTypeFromEnterprise(info, hasEnterprise);
        if (!hasEnterprise)
            return false;
        XInfo unit;
        // The return value is not needed: for an unknown type GetUnitString still puts a text into
        // unit, and that text becomes the value.
        GetUnitString(type, unit);
        value = unit.GetInfo();
    } else if (name == QLatin1String("ucaAmound") || name == QLatin1String("ucaPrice")
               || name == QLatin1String("ucaSubtotal")) {
        // The figures of one door/window, as the analysis's rows give them: the quantity is shared
        // by the door/window count. Without the enterprise the quantity is not known and the
        // amounts read as 0.
        bool hasEnterprise = false;
        const XMaterialTypeEntity* type = GetTypeFromEnterprise(info, hasEnterprise);
        if (!hasEnterprise && name == QLatin1String("ucaAmound"))
            return false;
        qav::core::XUnitCostAnalysisMaterialTableRow row;
        if (hasEnterprise)
            GetUcaFigures(type, doorWindowCount_, row);
        if (name == QLatin1String("ucaAmound"))
            value = row.amount;
        else if (name == QLatin1String("ucaPrice"))
            value = row.money;
        else
            value = row.moneyWithRate;
    } else if (name == QLatin1String("materialImg")) {
        // A material without a default image makes the lookup fail rather than return an empty
        // picture.
        XMaterialImageEntity* image = GetDefMaterialImage();
        if (!image)
            return false;
        value = image->GetPixmap();
    } else {
        return false;
    }
    info.AppendParam(QStringLiteral("value"), value);
    return true;
}

void XMaterialEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type,
                                           QList<qav::entity::print::XPrintWidgetEntity*>& list)
{
    using qav::entity::print::XPrintWidgetEntity;
    struct Entry
    {
        const char* key;
        qav::core::XLanguageContentType caption;
    };
    // Each entry becomes a newly allocated widget handed to the list; no pointer is kept here, so
    // whoever holds the list has to release them.
    const auto append = [&list](std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries)
            list.append(new XPrintWidgetEntity(QString::fromLatin1(entry.key), XLanguage::Tr(entry.caption), QString(), 1));
    };
    switch (type) {
    case 7:
        // "code" here and "name" in the other cases are not among GetNamedValue's names, so they
        // depend on the base entity's lookup. Renaming any other key means changing GetNamedValue
        // as well.
        append({{"nameAndProcessDrawMaterialPelSort", 45}, {"code", 120}, {"specifications", 300},
                {"rightAndLeftAmound", 73}, {"position", 249}});
        break;
    case 8:
        append({{"brandName", 131}, {"name", 45}, {"unitPrice", 867}, {"unit", 868}, {"ucaAmound", 73},
                {"ucaPrice", 924}, {"loss", 930}, {"ucaSubtotal", 632}});
        break;
    case 10:
        list.append(new XPrintWidgetEntity(QStringLiteral("materialImg"),
                                           XLanguage::Tr(QList<qav::core::XLanguageContentType>{104, 126}), QString(), 3));
        break;
    case 12:
        append({{"name", 45}});
        break;
    default:
        X_LOG_INFO << QStringLiteral("未处理的打印模板类型");
        break;
    }
}

} // namespace qav::entity::material
