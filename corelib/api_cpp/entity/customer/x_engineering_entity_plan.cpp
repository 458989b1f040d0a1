// Material plan generation of an engineering job: evaluate the instances, collect their materials,
// group them into plan lines and replace the stored plan in one transaction.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/material/x_material_plan_service.h"
#include "api_cpp/tool/x_format_tool.h"

namespace qav::entity::customer {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::material::XMaterialTypeEntity;

namespace {

const QString PROGRESS_TITLE = QStringLiteral("查询工程物品");

// The five working lists of collected materials, in collection order.
struct Kinds
{
    QList<XMaterialEntity*> optimize, lines, sheets, counts, liquids;
};

const XMaterialTypeEntity* FindType(const QList<XMaterialTypeEntity*>& types, const QString& id)
{
    for (const XMaterialTypeEntity* type : types) {
        if (type && type->GetId() == id)
            return type;
    }
    return nullptr;
}

// Sorts every material into its working list; materials of no known kind (and, when asked, those
// without a configured material) are deleted.
Kinds Classify(const QList<XMaterialEntity*>& collected, const QList<XMaterialTypeEntity*>& types, bool dropUnset)
{
    Kinds kinds;
    for (XMaterialEntity* material : collected) {
        const XMaterialTypeEntity* type = FindType(types, material->GetTypeId());
        QList<XMaterialEntity*>* target = nullptr;
        if (dropUnset && material->GetId() == qav::core::NULL_STRING) {
            target = nullptr;
        } else if (type && type->GetType() == 0) {
            target = material->GetIsOptimizeLine(type) ? &kinds.optimize : &kinds.lines;
        } else if (type && type->GetType() == 1) {
            target = &kinds.sheets;
        } else if (type && type->GetType() == 2) {
            target = &kinds.counts;
        } else if (type && type->GetType() == 3) {
            target = &kinds.liquids;
        }
        if (target)
            target->append(material);
        else
            delete material;
    }
    return kinds;
}

double Quantity(int kind, const XMaterialEntity* m)
{
    switch (kind) {
    case 0:
        return m->GetLength() * m->GetRightAmound() / 1000.0;
    case 1:
        return m->GetRightAmound() * m->GetLength() * m->GetWidth() / 1000000.0;
    case 2:
        return m->GetRightAndLeftAmound();
    default:
        return m->GetRightAmound();
    }
}

// The left/right split of the symmetric pieces of a count group.
QString CountRemark(const QList<const XMaterialEntity*>& group)
{
    double left = 0;
    double right = 0;
    for (const XMaterialEntity* m : group) {
        if (m->GetIsSymmetric()) {
            left += m->GetLeftAmound();
            right += m->GetRightAmound();
        }
    }
    QString remark;
    if (left > 0)
        remark += XLanguage::Tr(984) + qav::core::XFormatTool::FormatDouble(left, 2);
    if (right > 0)
        remark += XLanguage::Tr(983) + qav::core::XFormatTool::FormatDouble(right, 2);
    return remark;
}

// One plan line per material id, in the order of first occurrence, summing the group's quantity;
// the materials are deleted afterwards.
void BuildPass(const QString& jobId, int kind, QList<XMaterialEntity*>& materials, QList<XMaterialPlanEntity*>& out)
{
    QList<QString> seen;
    for (const XMaterialEntity* first : qAsConst(materials)) {
        if (seen.contains(first->GetId()))
            continue;
        seen.append(first->GetId());
        QList<const XMaterialEntity*> group;
        double amount = 0;
        for (const XMaterialEntity* m : qAsConst(materials)) {
            if (m->GetId() == first->GetId()) {
                group.append(m);
                amount += Quantity(kind, m);
            }
        }
        auto* line = new XMaterialPlanEntity(0, jobId, first->GetId(), 0.0, 0.0, amount, first->GetUnitPrice(),
                                             kind != 0, QString());
        if (kind == 2)
            line->SetRemark(CountRemark(group));
        out.append(line);
    }
    qDeleteAll(materials);
    materials.clear();
}

} // namespace

bool XEngineeringEntity::CollectMaterials(const XMaterialPlanSource& source, bool evaluate,
                                          QList<XMaterialEntity*>& collected, XInfo& info)
{
    for (XDoorWindowEntity* doorWindow : qAsConst(doorWindows_)) {
        auto* windowType = doorWindow->GetWindowTypeEntity();
        if (!windowType) {
            info.SetIsFunResult(false);
            info.Append(QStringLiteral("实例没有模型：") + doorWindow->GetName());
        } else if (evaluate) {
            source.evaluate(windowType, info);
        }
        if (!info.GetIsFunResult()) {
            qDeleteAll(collected);
            collected.clear();
            if (evaluate) {
                info.Prepend(qav::core::XInfo::LINE_BREAK);
                info.Prepend(QStringLiteral("查询工程物品出现异常，模型公式计算失败："));
                info.SetCommandType(306);
                if (windowType)
                    info.AppendParam(QStringLiteral("curEntityId"), windowType->GetId());
            } else {
                info.Prepend(qav::core::XInfo::LINE_BREAK);
                info.Prepend(QStringLiteral("位置：") + GetName() + QLatin1Char('-') + doorWindow->GetName());
                info.Prepend(qav::core::XInfo::LINE_BREAK);
                info.Prepend(QStringLiteral("获取工程物品时出现异常"));
            }
            return false;
        }
        if (evaluate)
            info.AppendParam(QStringLiteral("isPm"), true);
        QList<XMaterialEntity*> materials;
        source.collect(windowType, materials, info);
        if (!info.GetIsFunResult()) {
            qDeleteAll(materials);
            qDeleteAll(collected);
            collected.clear();
            if (evaluate) {
                info.Prepend(qav::core::XInfo::LINE_BREAK);
                info.Prepend(QStringLiteral("生成工程物品计划出现异常，获取模型物品失败："));
                info.SetWarning();
            } else {
                info.Prepend(qav::core::XInfo::LINE_BREAK);
                info.Prepend(QStringLiteral("位置：") + GetName() + QLatin1Char('-') + doorWindow->GetName());
                info.Prepend(qav::core::XInfo::LINE_BREAK);
                info.Prepend(QStringLiteral("获取工程物品时出现异常"));
            }
            return false;
        }
        collected += materials;
    }
    return true;
}

bool XEngineeringEntity::ReplaceStoredPlan(QList<XMaterialPlanEntity*>& lines, XInfo& info)
{
    auto& service = qav::service::material::XMaterialPlanService::GetService();
    qav::core::XTransactionGuard guard;
    QList<QVariant> oldIds;
    for (const XMaterialPlanEntity* line : qAsConst(materialPlans_))
        oldIds.append(line->GetId());
    // New lines first: without a local transaction (network mode) each statement stands alone, and
    // a refused insert then still leaves the old plan in place.
    bool ok = lines.isEmpty() || service.SaveList(lines, false, info);
    if (ok && !oldIds.isEmpty()) {
        qav::core::XQueryObject query;
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("id"), qav::core::XQPO_IN, oldIds, true));
        ok = service.Remove(query, false, info);
    }
    if (ok && guard.GetIsActive())
        ok = guard.Commit();
    if (!ok) {
        guard.Rollback();
        info.SetIsFunResult(false);
        info.Prepend(qav::core::XInfo::LINE_BREAK);
        info.Prepend(QStringLiteral("保存工程物品计划失败，原计划保留："));
        X_LOG_INFO << info.GetInfo();
        return false;
    }
    SetMpList(lines);
    return true;
}

void XEngineeringEntity::GenerateMaterialPlan(XInfo& info) { GenerateMaterialPlan(info, GetDefaultMaterialPlanSource()); }

void XEngineeringEntity::GenerateMaterialPlan(XInfo& info, const XMaterialPlanSource& source)
{
    XEnterpriseEntity* enterprise = parentProject_ ? parentProject_->GetEnterpriseEntity() : nullptr;
    if (!enterprise) {
        info.SetIsFunResult(false);
        info.Append(QStringLiteral("需要加载父对象，项目实体，企业实体"));
        X_LOG_INFO << QStringLiteral("需要加载父对象，项目实体，企业实体");
        return;
    }
    const QList<XMaterialTypeEntity*> types = enterprise->GetMaterialTypeList();
    const QString progressId = GetNewId();
    emit SendInitProgress(progressId, PROGRESS_TITLE, 10);
    info.AppendParam(QStringLiteral("useDwProposePv"), true);
    info.SetIsFunResult(true);

    QList<XMaterialEntity*> collected;
    if (!CollectMaterials(source, true, collected, info)) {
        info.SetIsFunResult(false);
        return;
    }
    Kinds kinds = Classify(collected, types, false);
    QList<XMaterialPlanEntity*> lines;
    emit SendInitProgress(progressId, PROGRESS_TITLE, 40);
    BuildPass(GetId(), 0, kinds.lines, lines);
    emit SendInitProgress(progressId, PROGRESS_TITLE, 50);
    BuildPass(GetId(), 1, kinds.sheets, lines);
    emit SendInitProgress(progressId, PROGRESS_TITLE, 60);
    BuildPass(GetId(), 2, kinds.counts, lines);
    emit SendInitProgress(progressId, PROGRESS_TITLE, 70);
    BuildPass(GetId(), 3, kinds.liquids, lines);
    emit SendInitProgress(progressId, PROGRESS_TITLE, 80);
    if (!ReplaceStoredPlan(lines, info)) {
        qDeleteAll(lines);
        qDeleteAll(kinds.optimize);
        return;
    }
    // The bar-optimised materials now belong to the caller.
    info.AppendParam(QStringLiteral("materialList"), QVariant::fromValue(kinds.optimize));
    info.SetIsFunResult(true);
}

XEngineeringEntity& XEngineeringEntity::GetMaterialPlan(QList<XMaterialPlanEntity*>& plans,
                                                        const QList<XMaterialTypeEntity*>& types,
                                                        QList<XMaterialEntity*>& optimize, XInfo& info)
{
    return GetMaterialPlan(plans, types, optimize, info, GetDefaultMaterialPlanSource());
}

XEngineeringEntity& XEngineeringEntity::GetMaterialPlan(QList<XMaterialPlanEntity*>& plans,
                                                        const QList<XMaterialTypeEntity*>& types,
                                                        QList<XMaterialEntity*>& optimize, XInfo& info,
                                                        const XMaterialPlanSource& source)
{
    info.SetIsFunResult(true);
    QList<XMaterialEntity*> collected;
    if (!CollectMaterials(source, false, collected, info)) {
        info.SetIsFunResult(false);
        return *this;
    }
    Kinds kinds = Classify(collected, types, true);
    optimize += kinds.optimize;
    BuildPass(GetId(), 0, kinds.lines, plans);
    BuildPass(GetId(), 1, kinds.sheets, plans);
    BuildPass(GetId(), 2, kinds.counts, plans);
    BuildPass(GetId(), 3, kinds.liquids, plans);
    return *this;
}

} // namespace qav::entity::customer
