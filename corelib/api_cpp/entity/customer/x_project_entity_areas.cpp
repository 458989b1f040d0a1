// Door/window areas, series and window types of a project, and the grouping and ordering of its
// project materials.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_data_type_tool.h"
#include <algorithm>
#include <functional>

namespace qav::entity::customer {

using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::produce::XProjectMaterialEntity;

namespace {

// Answers questions about one project by walking its jobs, their door/window instances and the
// project materials. Area totals multiply an instance's unit area by its amount, and that unit
// area is what BeginPropertyByE_Dw_Wt writes after running a window type's formulas, so totals
// read before such a run use the earlier figures. The material methods resolve an entry's type
// through the enterprise's catalogues and return early when no enterprise is set. Look-ups yield
// null for an unknown id, and the callers decide whether that means skipping, zero or last place.
template <typename T>
T* FindById(const QList<T*>& list, const QString& id)
{
    // A linear scan that passes over null entries; when two items share an id, the earlier one
    // wins.
    for (T* item : list) {
        if (item && item->GetId() == id)
            return item;
    }
    return nullptr;
}

// The series id of the instance's window type; empty (and one information line) without one.
QString SeriesOf(const XDoorWindowEntity* doorWindow)
{
    const auto* windowType = doorWindow->GetWindowTypeEntity();
    if (!windowType) {
        X_LOG_INFO << QStringLiteral("实例没有模型：") << doorWindow->GetId();
        return QString();
    }
    return windowType->GetSeriesId();
}

// Unit area times the instance's amount: 1.5 with an amount of 4 gives 6.
double AreaOf(const XDoorWindowEntity* doorWindow) { return doorWindow->GetUnitArea() * doorWindow->GetAmoundByWindowType(); }

// The material type of a project material through the enterprise's catalogues; null (and one
// information line) when the material or its type is not loaded.
const XMaterialTypeEntity* TypeOf(XEnterpriseEntity* enterprise, const XProjectMaterialEntity* projectMaterial)
{
    // The enterprise is dereferenced unchecked, so callers test enterprise_ before coming here.
    const XMaterialEntity* material = FindById(enterprise->GetMaterialList(), projectMaterial->GetMaterialId());
    const XMaterialTypeEntity* type = material ? enterprise->GetMaterialTypeById(material->GetTypeId()) : nullptr;
    if (!type)
        X_LOG_INFO << QStringLiteral("项目物品的物品或物品类型未加载：") << projectMaterial->GetMaterialId();
    return type;
}

} // namespace

double XProjectEntity::GetAreaByDw() const
{
    double area = 0;
    for (const XDoorWindowEntity* doorWindow : GetDoorWindowListByEngineering())
        area += AreaOf(doorWindow);
    return area;
}

// An id that matches no job gives 0, the same answer as a job without instances.
double XProjectEntity::GetAreaByEngineering(const QString& engineeringId) const
{
    const XEngineeringEntity* job = GetEngineering(engineeringId);
    double area = 0;
    if (job) {
        for (const XDoorWindowEntity* doorWindow : job->GetDoorWindowList())
            area += AreaOf(doorWindow);
    }
    return area;
}

double XProjectEntity::GetAreaBySeries(const QString& seriesId) const
{
    double area = 0;
    for (const XDoorWindowEntity* doorWindow : GetDoorWindowListByEngineering()) {
        // SeriesOf answers an empty string for an instance without a window type, so without this
        // test such an instance would be counted when seriesId is itself empty. It also keeps the
        // area query from logging.
        if (doorWindow->GetWindowTypeEntity() && SeriesOf(doorWindow) == seriesId)
            area += AreaOf(doorWindow);
    }
    return area;
}

// Narrows GetAreaBySeries to the instances of one job; an unknown job gives 0.
double XProjectEntity::GetAreaByE_S(const QString& engineeringId, const QString& seriesId) const
{
    const XEngineeringEntity* job = GetEngineering(engineeringId);
    double area = 0;
    if (job) {
        for (const XDoorWindowEntity* doorWindow : job->GetDoorWindowList()) {
            if (doorWindow->GetWindowTypeEntity() && SeriesOf(doorWindow) == seriesId)
                area += AreaOf(doorWindow);
        }
    }
    return area;
}

// Adds up the totals the jobs report for themselves, whereas GetAreaByDw multiplies out each
// instance here.
double XProjectEntity::GetDoorWindowArea() const
{
    double area = 0;
    for (const XEngineeringEntity* job : engineerings_)
        area += job->GetDoorWindowArea();
    return area;
}

QList<QVariant> XProjectEntity::GetSeriesIdByDw() const
{
    QList<QVariant> ids;
    for (const XDoorWindowEntity* doorWindow : GetDoorWindowListByEngineering()) {
        // An instance without a window type adds no id; SeriesOf is still called in the other
        // branch, purely for the information line it logs.
        if (doorWindow->GetWindowTypeEntity())
            ids.append(SeriesOf(doorWindow));
        else
            SeriesOf(doorWindow);
    }
    return qav::core::XDataTypeTool::RemoveRepeat(ids);
}

QList<QVariant> XProjectEntity::GetWindowTypeIdByDw() const
{
    QList<QVariant> ids;
    for (const XDoorWindowEntity* doorWindow : GetDoorWindowListByEngineering()) {
        if (doorWindow->GetWindowTypeEntity())
            ids.append(doorWindow->GetWindowTypeId());
    }
    return qav::core::XDataTypeTool::RemoveRepeat(ids);
}

// Reads the series from the project materials, not from the instances, and entries marked for
// deletion contribute theirs too.
QList<QVariant> XProjectEntity::GetSeriesIdListByProjectMaterial() const
{
    QList<QVariant> ids;
    for (const XProjectMaterialEntity* projectMaterial : projectMaterials_)
        ids.append(projectMaterial->GetSeriesId());
    return qav::core::XDataTypeTool::RemoveRepeat(ids);
}

double XProjectEntity::GetUnitPriceBySeries(qav::entity::doorwindow::XSeriesEntity* series) const
{
    if (!series)
        return 0;
    // The project's own price takes precedence over the series' general one. The first entry for
    // the series decides, even at 0: with a project price of 0 and a series price of 300, the
    // answer is 0.
    for (const auto* price : projectUnitPrices_) {
        if (price && price->GetSeriesId() == series->GetId())
            return price->GetUnitPrice();
    }
    return series->GetUnitPrice();
}

int XProjectEntity::GetProjectCostSizeByOpen() const
{
    int open = 0;
    for (const auto* cost : projectCosts_) {
        if (cost && cost->GetIsOpen())
            ++open;
    }
    return open;
}

// Tells whether the series already has a live default material of the given type. The type is
// found through the list the caller passes, so a default whose material is missing from that list
// does not count.
bool XProjectEntity::GetIsDefProjectMaterial(const QList<XMaterialEntity*>& materials, const QString& seriesId,
                                             const QString& typeId) const
{
    for (const XProjectMaterialEntity* projectMaterial : projectMaterials_) {
        // A choice marked for deletion is no longer the default: the next one of its type takes over.
        if (projectMaterial->GetIsDelEntityState() || !projectMaterial->GetIsDef()
            || projectMaterial->GetSeriesId() != seriesId)
            continue;
        const XMaterialEntity* material = FindById(materials, projectMaterial->GetMaterialId());
        if (material && material->GetTypeId() == typeId)
            return true;
    }
    return false;
}

// Returns the surplus entries of a series, those whose material type an earlier entry already
// holds. For entries of types A, B, A, A the third and fourth come back; the first of a type never
// does. Entries without a resolvable type are left out.
QList<XProjectMaterialEntity*> XProjectEntity::GetProjectMaterialByRepeatMt(const QString& seriesId) const
{
    QList<XProjectMaterialEntity*> repeated;
    if (!enterprise_)
        return repeated;
    QList<QString> seen;
    for (XProjectMaterialEntity* projectMaterial : projectMaterials_) {
        if (projectMaterial->GetSeriesId() != seriesId)
            continue;
        const XMaterialTypeEntity* type = TypeOf(enterprise_, projectMaterial);
        if (!type)
            continue;
        if (seen.contains(type->GetId()))
            repeated.append(projectMaterial);
        else
            seen.append(type->GetId());
    }
    return repeated;
}

// Builds a flat list in which each series is followed by its materials, series in order of first
// appearance. Materials a(S1), b(S2), c(S1) become S1, a, c, S2, b.
QList<qav::core::XBaseEntity*> XProjectEntity::GetSeriesAndProjectMaterialList() const
{
    QList<qav::core::XBaseEntity*> result;
    if (!enterprise_)
        return result;
    // Works on a copy, so the project's own list keeps its content and order.
    QList<XProjectMaterialEntity*> rest = projectMaterials_;
    while (!rest.isEmpty()) {
        const QString seriesId = rest.first()->GetSeriesId();
        // The heading is null when the enterprise does not hold this series, yet its materials
        // still follow, so readers must expect null elements.
        result.append(FindById(enterprise_->GetSeriesList(), seriesId));
        QList<XProjectMaterialEntity*> others;
        for (XProjectMaterialEntity* projectMaterial : qAsConst(rest)) {
            if (projectMaterial->GetSeriesId() == seriesId)
                result.append(projectMaterial);
            else
                others.append(projectMaterial);
        }
        // Each pass removes at least the entry that supplied seriesId, which guarantees that the
        // loop ends.
        rest.swap(others);
    }
    return result;
}

XProjectEntity& XProjectEntity::BeginPropertyByE_Dw_Wt(qav::core::XInfo& info)
{
    return BeginPropertyByE_Dw_Wt(info, XEngineeringEntity::GetDefaultMaterialPlanSource().evaluate);
}

// Runs the evaluator on each instance's window type and stores the resulting area and specs on the
// instance. The evaluator must leave its outcome in info: the result flag and the "area" and
// "specs" parameters. The first failure ends the run, and instances handled before it keep their
// new values.
XProjectEntity& XProjectEntity::BeginPropertyByE_Dw_Wt(
    qav::core::XInfo& info,
    const std::function<void(qav::entity::doorwindow::XWindowTypeEntity*, qav::core::XInfo&)>& evaluate)
{
    for (XEngineeringEntity* job : qAsConst(engineerings_)) {
        for (XDoorWindowEntity* doorWindow : job->GetDoorWindowList()) {
            auto* windowType = doorWindow->GetWindowTypeEntity();
            if (windowType) {
                evaluate(windowType, info);
            } else {
                info.SetIsFunResult(false);
                info.Append(QStringLiteral("实例没有模型"));
            }
            if (!info.GetIsFunResult()) {
                // Prepending works backwards: the text finally reads headline, line break,
                // position (project-job-instance), line break, then the original message.
                info.Prepend(qav::core::XInfo::LINE_BREAK);
                info.Prepend(QStringLiteral("位置:") + GetName() + QLatin1Char('-') + job->GetName() + QLatin1Char('-')
                             + doorWindow->GetName());
                info.Prepend(qav::core::XInfo::LINE_BREAK);
                info.Prepend(QStringLiteral("项目全部实例计算模型公式计算失败："));
                info.SetCommandType(306);
                // A missing window type also arrives in this branch, so there may be no id to pass
                // on.
                if (windowType)
                    info.AppendParam(QStringLiteral("curEntityId"), windowType->GetId());
                return *this;
            }
            doorWindow->SetUnitArea(info.GetParam(QStringLiteral("area")).toDouble());
            doorWindow->SetSpecsFormula(info.GetParam(QStringLiteral("specs")).toString());
        }
    }
    // Reached only when no instance failed; a project without instances therefore reports success
    // as well.
    info.SetIsFunResult(true);
    return *this;
}

// Orders by the material type's type number, then by its sort number, so (1, 5) comes before (2,
// 0). Entries whose type cannot be resolved get the largest key and go last.
void XProjectEntity::SortProjectMaterial()
{
    if (!enterprise_)
        return;
    // Keys first, so the comparison neither repeats lookups nor meets a missing type.
    QHash<const XProjectMaterialEntity*, QPair<int, int>> keys;
    for (const XProjectMaterialEntity* projectMaterial : qAsConst(projectMaterials_)) {
        const XMaterialTypeEntity* type = TypeOf(enterprise_, projectMaterial);
        keys.insert(projectMaterial, type ? qMakePair(type->GetType(), type->GetSort()) : qMakePair(INT_MAX, INT_MAX));
    }
    // The stable sort keeps entries with equal keys in their previous order.
    std::stable_sort(projectMaterials_.begin(), projectMaterials_.end(),
                     [&keys](const XProjectMaterialEntity* a, const XProjectMaterialEntity* b) {
                         return keys.value(a) < keys.value(b);
                     });
}

XProjectEntity& XProjectEntity::InitCurrencyParamUse(const QList<qav::entity::produce::XCurrencyParamEntity*>& params)
{
    // Counts and positions are cleared for all parameters before counting starts, so a repeated
    // call does not add to the figures of the last one.
    for (qav::entity::produce::XCurrencyParamEntity* param : params) {
        if (param)
            param->SetUseCount(0).SetUsePosition(QString());
    }
    for (const XEngineeringEntity* job : qAsConst(engineerings_)) {
        for (const XDoorWindowEntity* doorWindow : job->GetDoorWindowList()) {
            const qav::entity::doorwindow::XWindowTypeEntity* windowType = doorWindow->GetWindowTypeEntity();
            if (!windowType) {
                X_LOG_INFO << QStringLiteral("实例未加载计算模型，跳过公式参数统计：") << doorWindow->GetName();
                continue;
            }
            const QString position = job->GetName() + QStringLiteral("->") + doorWindow->GetName();
            for (qav::entity::produce::XCurrencyParamEntity* param : params) {
                // An instance counts once per parameter, however often its formulas name it. A
                // parameter used by W1 and W2 of job J ends with count 2 and position
                // "J->W1,J->W2".
                if (!param || !windowType->GetFormulaContainByName(param->GetName()))
                    continue;
                param->SetUseCount(param->GetUseCount() + 1);
                param->SetUsePosition(param->GetUsePosition().isEmpty()
                                          ? position
                                          : param->GetUsePosition() + QLatin1Char(',') + position);
            }
        }
    }
    return *this;
}

} // namespace qav::entity::customer
