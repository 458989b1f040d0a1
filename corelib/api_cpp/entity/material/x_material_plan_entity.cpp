// One line of a material plan: how much of a material an engineering job or a batch needs.
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/material/x_material_plan_service.h"

namespace qav::entity::material {

XMaterialPlanEntity::XMaterialPlanEntity()
{
    SetEngineeringId(qav::core::NULL_STRING);
    SetBatchId(qav::core::NULL_STRING);
    SetMaterialId(qav::core::NULL_STRING);
}

XMaterialPlanEntity::XMaterialPlanEntity(qav::core::XMaterialPlanType type, const QString& ownerId,
                                         const QString& materialId, double length, double width, double amound,
                                         double unitPrice, bool isOptimizeLine, const QString& remark)
{
    if (type == 0) {
        SetEngineeringId(ownerId);
        SetBatchId(qav::core::NULL_STRING);
    } else if (type == 1) {
        SetBatchId(ownerId);
        SetEngineeringId(qav::core::NULL_STRING);
    }
    SetMaterialId(materialId);
    SetLength(length);
    SetWidth(width);
    SetAmound(amound);
    SetUnitPrice(unitPrice);
    SetIsOptimizeLine(isOptimizeLine);
    SetRemark(remark);
}

XMaterialPlanEntity::XMaterialPlanEntity(const XMaterialPlanEntity& other)
    : XBaseEntity(other), engineeringId_(other.engineeringId_), batchId_(other.batchId_),
      materialId_(other.materialId_), length_(other.length_), width_(other.width_), amound_(other.amound_),
      isOptimizeLine_(other.isOptimizeLine_), remark_(other.remark_), unitPrice_(other.unitPrice_),
      projectId_(other.projectId_)
{
}

X_COLUMN_SETTER(XMaterialPlanEntity, SetEngineeringId, const QString&, engineeringId_, "engineering_id")
X_COLUMN_SETTER(XMaterialPlanEntity, SetBatchId, const QString&, batchId_, "batch_id")
X_COLUMN_SETTER(XMaterialPlanEntity, SetMaterialId, const QString&, materialId_, "material_id")
X_COLUMN_SETTER(XMaterialPlanEntity, SetLength, double, length_, "length")
X_COLUMN_SETTER(XMaterialPlanEntity, SetWidth, double, width_, "width")
X_COLUMN_SETTER(XMaterialPlanEntity, SetAmound, double, amound_, "amound")
X_COLUMN_SETTER(XMaterialPlanEntity, SetIsOptimizeLine, bool, isOptimizeLine_, "is_optimize_line")
X_COLUMN_SETTER(XMaterialPlanEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XMaterialPlanEntity, SetUnitPrice, double, unitPrice_, "unit_price")

bool XMaterialPlanEntity::Save(qav::core::XInfo& info)
{
    return qav::service::material::XMaterialPlanService::GetService().Save(this, false, info);
}

void XMaterialPlanEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type,
                                               QList<qav::entity::print::XPrintWidgetEntity*>& list)
{
    if (type != 5) {
        X_LOG_INFO << QStringLiteral("未处理的打印模型类型");
        return;
    }
    const QList<QPair<const char*, qav::core::XLanguageContentType>> columns{
        {"order", 157},     {"materialName", 45}, {"code", 120},      {"amound", 73},  {"unit", 868},
        {"specsFormula", 300}, {"unit_price", 867}, {"subtotal", 632}, {"remark", 46}};
    for (const auto& column : columns)
        list.append(new qav::entity::print::XPrintWidgetEntity(
            QString::fromLatin1(column.first), qav::core::XLanguage::Tr(column.second), QString(), 1));
}

} // namespace qav::entity::material
