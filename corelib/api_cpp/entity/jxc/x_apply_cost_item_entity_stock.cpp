// What of a cost-application line has come into stock, and the line's print fields.
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_entity_tool.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_format_tool.h"

namespace qav::entity::jxc {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialExtendUnitEntity;
using qav::entity::material::XMaterialTypeEntity;

namespace {
// Linear search by id, with null entries in the list skipped. Both amount sums below use it to
// match a receipt's unit id to a loaded unit, and they pass the result straight on to
// GetAmoundByUnit, so that call receives null when the id is not among the units given.
const XMaterialExtendUnitEntity* UnitById(const QList<XMaterialExtendUnitEntity*>& units, const QString& id)
{
    for (const XMaterialExtendUnitEntity* unit : units) {
        if (unit && unit->GetId() == id)
            return unit;
    }
    return nullptr;
}

// The stock-in document of a receipt: the loaded copy, else the document whose list holds it.
const XInStorageEntity* DocumentOf(const XInStorageItemEntity* item)
{
    return item->GetInStorageEntity() ? item->GetInStorageEntity() : item->GetParent();
}
} // namespace

// Null is refused because the sums and the info text below dereference the stored pointers without
// a check. A pointer already in the list is refused because the receipt would then be counted
// twice.
void XApplyCostItemEntity::AppendInStorageItem(XInStorageItemEntity* item)
{
    if (item && !inStorageItems_.contains(item))
        inStorageItems_.append(item);
}

void XApplyCostItemEntity::SetInStorageItemList(const QList<XInStorageItemEntity*>& items)
{
    qav::core::ReplaceOwnedList(inStorageItems_, items);
}

// Sums the receipts whose document has passed approval, converted through the units given. The
// running total is cut to a whole number after each addition, so receipts of 2.5 and 2.5 go 2,
// then 4.5, and end as 4. GetInStorageAmound keeps the fractions and lets the caller choose the
// statuses.
int XApplyCostItemEntity::GetAmoundByIsi(const QList<XMaterialExtendUnitEntity*>& units) const
{
    int total = 0;
    for (const XInStorageItemEntity* item : inStorageItems_) {
        const XInStorageEntity* document = DocumentOf(item);
        // Without a document the approval status is unknown, so the receipt adds nothing and the
        // log notes that the stock-in document has to be loaded first.
        if (!document) {
            X_LOG_INFO << QStringLiteral("需要加载入库表实体");
            continue;
        }
        if (document->GetProcessStatus() == qav::core::XISIE_Pass)
            total = int(double(total) + item->GetAmoundByUnit(UnitById(units, item->GetUnitId())));
    }
    return total;
}

// With an empty status list nothing matches and the result is 0. A receipt without a document is
// passed over here without a log line.
double XApplyCostItemEntity::GetInStorageAmound(const QList<qav::core::XISIE_ProcessStatus>& statuses,
                                                const QList<XMaterialExtendUnitEntity*>& units) const
{
    double total = 0.0;
    for (const XInStorageItemEntity* item : inStorageItems_) {
        const XInStorageEntity* document = DocumentOf(item);
        if (document && statuses.contains(document->GetProcessStatus()))
            total += item->GetAmoundByUnit(UnitById(units, item->GetUnitId()));
    }
    return total;
}

QString XApplyCostItemEntity::GetInStorageInfo(XMaterialTypeEntity* type, XMaterialEntity* material) const
{
    QStringList lines;
    for (const XInStorageItemEntity* item : inStorageItems_) {
        QString line;
        // The time comes from the loaded copy alone, not through DocumentOf, so a receipt that
        // knows its document just as its parent is listed without a time.
        if (const XInStorageEntity* document = item->GetInStorageEntity())
            line = document->GetCreatetime().toString(XBaseEntity::DATETIME_FORMAT) + QStringLiteral(" : ");
        // Two decimals at most, so that 1234567.5 reads as stored instead of "1.23457e+06".
        line += qav::core::XFormatTool::FormatDouble(item->GetAmound(), 2);
        // The amount stands in the receipt's own unit, with no conversion, so the unit name is
        // looked up by the receipt's unit id and not by this line's.
        if (material)
            line += material->GetUnitName(type, item->GetUnitId());
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// Answers two computed fields. For another name it returns false before touching info, so the
// caller can tell an unknown field from one with an empty value.
bool XApplyCostItemEntity::GetPrintProperty(const QString& name, XInfo& info) const
{
    QString value;
    if (name == QLatin1String("amound_unit")) {
        auto* enterprise = XJxcEntityTool::GetEnterprise(info);
        // The material already held is preferred; the lookup by id in the enterprise is the
        // fallback when none has been set on the line.
        XMaterialEntity* material = material_ ? material_ : XJxcEntityTool::GetMaterial(enterprise, materialId_);
        XMaterialTypeEntity* type = XJxcEntityTool::GetMaterialType(enterprise, material);
        value = QString::number(amound_);
        // An amount of 3 in a unit named "kg" prints as "3/kg". If the material or its type cannot
        // be found, the bare amount is printed.
        if (material && type)
            value += QLatin1Char('/') + material->GetUnitName(type, unitId_);
    } else if (name == QLatin1String("subtotal")) {
        value = qav::core::XFormatTool::FormatMoneyInt64(GetLineMoneyInt64());
    } else {
        return false;
    }
    info.AppendParam(QStringLiteral("value"), value);
    info.SetIsFunResult(true);
    return true;
}

void XApplyCostItemEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type,
                                                QList<qav::entity::print::XPrintWidgetEntity*>& list)
{
    using qav::entity::print::XPrintWidgetEntity;
    // For other template types the list is left as it was, without an error.
    if (type != 2)
        return;
    // The widgets are created with new and stay in the list, so whoever holds the list has to free
    // them. The same text is passed twice as title.
    const auto field = [&list](const char* name, const QString& title) {
        list.append(new XPrintWidgetEntity(QString::fromLatin1(name), title, title, 1));
    };
    field("order", XLanguage::Tr(72));
    field("abstract", XLanguage::Tr(367));
    // The title joins two texts with a slash, the same shape GetPrintProperty gives the value. Of
    // the names offered here, that method answers "amound_unit" and "subtotal"; the others get
    // false from it.
    field("amound_unit", XLanguage::Tr(73) + QLatin1Char('/') + XLanguage::Tr(378));
    field("money_int64", XLanguage::Tr(867));
    field("subtotal", XLanguage::Tr(632));
    field("remark", XLanguage::Tr(46));
}

} // namespace qav::entity::jxc
