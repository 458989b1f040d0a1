// Service of the engineering jobs.
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_propose_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/repository/customer/x_engineering_repository.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_param_value_service.h"
#include "api_cpp/service/doorwindow/x_door_window_propose_param_value_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/material/x_material_plan_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include "api_cpp/tool/x_name_length.h"
#include <memory>

namespace qav::service::customer {

using qav::core::XInfo;
using qav::core::XQueryObject;
using qav::core::XQueryParam;
using qav::core::XRelationLoader;
using qav::core::XResult;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::doorwindow::XDoorWindowParamValueEntity;
using qav::entity::doorwindow::XDoorWindowProposeParamValueEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::produce::XProcessDrawEntity;

namespace {

// The door/windows of jobs, highest `sort` first, so that the reversing hand-out gives each job
// its door/windows in ascending `sort`.
XQueryObject DoorWindowsBySortDesc()
{
    // Rows read with `sort` 3, 2, 1 therefore stand in the job's list as 1, 2, 3.
    XQueryObject query;
    query.GetQueryProjections().SetOrder(QStringLiteral("sort")).SetDesc(true);
    return query;
}

// The map is taken by value, so the caller's map keeps its key; removing a key that is not there
// changes nothing.
QMap<QString, QVariant> Without(QMap<QString, QVariant> params, const QString& key)
{
    params.remove(key);
    return params;
}

// Rows loaded for the copy, grouped by the door/window they belong to, in loaded order.
template <typename T>
QHash<QString, QList<T*>> ByDoorWindow(const QList<T*>& rows)
{
    // The groups hold the same pointers as `rows`, not copies, so the loaded result must outlive
    // them.
    QHash<QString, QList<T*>> grouped;
    for (T* row : rows)
        grouped[row->GetDoorWindowId()].append(row);
    return grouped;
}

// Saves each row of `rows` as a new row of door/window `doorWindowId`.
template <typename Service, typename T>
bool SaveAsNew(Service& service, const QList<T*>& rows, const QString& doorWindowId, XInfo& info)
{
    // The loaded objects themselves are turned into the new rows. Id, owner and state must all be
    // set before Save, because each row still carries the values of the source row it was read
    // from.
    for (T* row : rows) {
        row->SetId(qav::core::XBaseEntity::GetNewId());
        row->SetDoorWindowId(doorWindowId);
        row->SetEntityState(0);
        if (!service.Save(row, false, info))
            return false;
    }
    // Also reached for an empty list, so a door/window without values counts as copied.
    return true;
}

} // namespace

XEngineeringService::XEngineeringService() : XBaseService(qav::repository::customer::XEngineeringRepository::GetRepository()) {}
XEngineeringService::~XEngineeringService() = default;

XEngineeringService& XEngineeringService::GetService()
{
    // A function-local static: created on first use and shared by all callers.
    static XEngineeringService service;
    return service;
}

void XEngineeringService::QueryParam(const QList<XEngineeringEntity*>& entities, const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    // Without jobs or without keys nothing is read, unlike the customer service, which reads its
    // count for an empty list too.
    if (entities.isEmpty() || params.isEmpty())
        return;
    const QString link = QStringLiteral("engineering_id");
    if (params.contains(QStringLiteral("ep"))) {
        // Dropping "e" keeps the project from loading its jobs again; the other keys travel on to
        // the project service.
        XRelationLoader::LoadToOne(entities, XProjectService::GetService(), "project_id",
                                   Without(params, QStringLiteral("e")),
                                   [](XEngineeringEntity* job, XProjectEntity* project) { job->SetProjectEntity(project); });
    }
    if (params.contains(QStringLiteral("epd"))) {
        // Drawings name their job only through their door/window: the drawing service attaches it
        // under "dw", which is asked for whatever the caller's map holds.
        XQueryObject query;
        // The join makes the job id of the door/window available for filtering. The alias `tbdw`
        // must stay the same as in the column name passed to LoadToManyBy below.
        query.GetQueryProjections().AppendJoin(
            QStringLiteral("LEFT JOIN tb_door_window AS tbdw ON entity.door_window_id=tbdw.id "));
        QMap<QString, QVariant> nested = params;
        nested.insert(QStringLiteral("dw"), QString());
        XRelationLoader::LoadToManyBy(
            entities, qav::service::produce::XProcessDrawService::GetService(), QStringLiteral("tbdw.engineering_id"),
            nested,
            [](XProcessDrawEntity* drawing) {
                // A drawing whose door/window was not attached yields an empty job id instead of a
                // null dereference.
                const XDoorWindowEntity* doorWindow = drawing->GetDoorWindowEntity();
                return doorWindow ? doorWindow->GetEngineeringId() : QString();
            },
            [](XEngineeringEntity* job, const QList<XProcessDrawEntity*>& own) { job->SetProcessDrawList(own); },
            query);
    }
    if (params.contains(QStringLiteral("edw"))) {
        // The whole map is handed down, so keys meant for the door/windows and what hangs on them
        // can stand beside "edw" in one call.
        XRelationLoader::LoadToMany(entities, qav::service::doorwindow::XDoorWindowService::GetService(), link, params,
                                    [](XEngineeringEntity* job, const QList<XDoorWindowEntity*>& own) {
                                        job->SetDoorWindowList(own);
                                    },
                                    DoorWindowsBySortDesc());
    }
    if (params.contains(QStringLiteral("emp"))) {
        XRelationLoader::LoadToMany(entities, qav::service::material::XMaterialPlanService::GetService(), link,
                                    Without(params, QStringLiteral("mpe")),
                                    [](XEngineeringEntity* job, const QList<XMaterialPlanEntity*>& own) {
                                        job->SetMpList(own);
                                    });
    }
}

// A short form of the overload below. Null stands for a missing project, a missing job and a
// failed read alike; callers that must tell these apart use the overload with `result`.
XEngineeringEntity* XEngineeringService::GetEntityByProjectEngineeringName(const QString& enterpriseId,
                                                                           const QString& projectName,
                                                                           const QString& name)
{
    XResult<XEngineeringEntity> result;
    GetEntityByProjectEngineeringName(enterpriseId, projectName, name, result);
    // The job is taken out of the list, not just read from it, because it passes to the caller
    // while `result` ends with this method.
    return result.list.isEmpty() ? nullptr : result.list.takeFirst();
}

// Works in two steps: first the ids of the enterprise's projects with this name, then the jobs
// with the given name within those projects.
void XEngineeringService::GetEntityByProjectEngineeringName(const QString& enterpriseId, const QString& projectName,
                                                            const QString& name, XResult<XEngineeringEntity>& result)
{
    // Set first, so that the early returns below report failure without setting it again.
    result.isResult = false;
    XQueryObject projects;
    projects.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, enterpriseId, true));
    projects.AppendParam(XQueryParam(QStringLiteral("name"), qav::core::XQPO_EQUAL, projectName, true));
    XInfo info;
    // Only the ids are read. Several projects may share the name, and all of them are searched.
    const QList<QVariant> projectIds = XProjectService::GetService().FindProperty(projects, QStringLiteral("id"), info);
    if (!info.GetIsFunResult()) {
        // A failed read is not "no such project".
        result.info = info;
        return;
    }
    if (projectIds.isEmpty()) {
        result.info.Append(10073);
        return;
    }
    // For project ids P1 and P2 this asks for jobs whose project is P1 or P2 and whose name
    // matches.
    XQueryObject query = XRelationLoader::WhereIn(QStringLiteral("project_id"), projectIds);
    query.AppendParam(XQueryParam(QStringLiteral("name"), qav::core::XQPO_EQUAL, name, true));
    Get(query, result);
    // The flag stays true here: the read worked and merely found nothing. After a failed read this
    // text is not added, so the error is not mistaken for a missing job.
    if (result.isResult && result.list.isEmpty())
        result.info.Append(10074);
}

// For callers that need only the outcome; the texts gathered in `info` are dropped with it.
bool XEngineeringService::Copy(const QString& id)
{
    XInfo info;
    return Copy(id, info);
}

// Reads the source job, gives the loaded object a new identity, saves it and then lets
// CopyDoorWindows do the same for what belongs to it. The new rows take effect together at the
// commit.
bool XEngineeringService::Copy(const QString& id, XInfo& info)
{
    info.SetIsFunResult(false);
    // Such an id is refused before any statement runs, and `info` gets no text for it.
    if (id == qav::core::NULL_STRING)
        return false;
    XResult<XEngineeringEntity> found;
    Get(id, found);
    if (!found.isResult) {
        // The assignment replaces the whole of `info`, so the caller sees the read's own message.
        info = found.info;
        return false;
    }
    if (found.list.isEmpty()) {
        info.Append(10074);
        return false;
    }
    // `found` still owns this object. It is changed in place and becomes the copy; the stored
    // source row is not touched, since the save goes under a new id.
    XEngineeringEntity* job = found.list.first();
    // Opened only once the source job is known to exist. Each return before Commit leaves the
    // transaction uncommitted, so nothing of a half-made copy remains.
    qav::core::XTransactionGuard guard;
    // Must be kept before SetId overwrites it: CopyDoorWindows finds the source's door/windows by
    // this id.
    const QString oldId = job->GetId();
    job->SetId(qav::core::XBaseEntity::GetNewId());
    // A name cut for the mark is said with the outcome.
    job->SetName(qav::core::XNameLength::Append(job->GetName(), qav::core::XLanguage::Tr(391),
                                                XEngineeringEntity::NAME_MAX_LENGTH, info));
    job->SetEntityState(0);
    // The job is saved first because its door/windows refer to its new id. If that save fails, the
    // second call is not made.
    if (!Save(job, false, info) || !CopyDoorWindows(oldId, job->GetId(), info))
        return false;
    // The commit can fail although every save succeeded, so the database's error is added and
    // relayed here, separately from the failures of the saves.
    if (!guard.Commit()) {
        qav::core::XTransactionOutcome::AppendLastError(info);
        emit SendErrorInfo(info.GetInfo());
        return false;
    }
    // Success is reported only after the commit, never for rows that could still be undone.
    info.SetIsFunResult(true);
    return true;
}

// The door/windows of the old job with their values, saved anew under the new job; reads and
// writes report through `info` (false on the first failure).
bool XEngineeringService::CopyDoorWindows(const QString& oldJobId, const QString& newJobId, XInfo& info)
{
    using namespace qav::service::doorwindow;
    XResult<XDoorWindowEntity> doorWindows;
    XDoorWindowService::GetService().GetAll(QStringLiteral("engineering_id"), QVariant(oldJobId), doorWindows);
    if (!doorWindows.isResult) {
        info = doorWindows.info;
        return false;
    }
    // A job without door/windows is a valid source; its copy is complete with the job row alone.
    if (doorWindows.list.isEmpty()) {
        info.SetIsFunResult(true);
        return true;
    }
    // The values of all door/windows are fetched together, one call for each kind, instead of two
    // calls per door/window.
    const QList<QVariant> ids = XRelationLoader::GetPropertyValueList(doorWindows.list, "id");
    XResult<XDoorWindowParamValueEntity> values;
    XDoorWindowParamValueService::GetService().GetAll(QStringLiteral("door_window_id"), ids, values);
    XResult<XDoorWindowProposeParamValueEntity> proposed;
    XDoorWindowProposeParamValueService::GetService().GetAll(QStringLiteral("door_window_id"), ids, proposed);
    // When both reads failed, the error of the parameter values is the one reported.
    if (!values.isResult || !proposed.isResult) {
        info = !values.isResult ? values.info : proposed.info;
        return false;
    }
    // Grouping must happen before the loop: SaveAsNew overwrites the door/window id that serves as
    // the key here.
    const auto valuesOf = ByDoorWindow(values.list);
    const auto proposedOf = ByDoorWindow(proposed.list);
    for (XDoorWindowEntity* doorWindow : doorWindows.list) {
        // The groups are keyed by source ids. If D1 with two values becomes N1, the look-up still
        // needs D1, while the two rows are saved with N1.
        const QString oldId = doorWindow->GetId();
        doorWindow->SetId(qav::core::XBaseEntity::GetNewId());
        doorWindow->SetEngineeringId(newJobId);
        doorWindow->SetEntityState(0);
        // The door/window goes first, then the rows that refer to its new id. A missing group
        // gives an empty list, which SaveAsNew accepts, and the first failure skips the rest.
        if (!XDoorWindowService::GetService().Save(doorWindow, false, info)
            || !SaveAsNew(XDoorWindowParamValueService::GetService(), valuesOf.value(oldId), doorWindow->GetId(), info)
            || !SaveAsNew(XDoorWindowProposeParamValueService::GetService(), proposedOf.value(oldId),
                          doorWindow->GetId(), info))
            return false;
    }
    return true;
}

// Builds the tree of enterprise, project, job and door/windows in memory, then lets the window
// type of each door/window compute its formulas and list its materials. The tree must be linked
// completely before the first formula runs.
void XEngineeringService::GetMaterialByEngineering(qav::entity::customer::XEnterpriseEntity* enterprise,
                                                   const QString& id, QList<XMaterialEntity*>& materials, XInfo& info)
{
    // One id for all progress signals of this call, so that a receiver can tell they belong
    // together.
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    const QString progressText = QStringLiteral("查询工程物品");
    info.SetIsFunResult(false);
    // The job belongs to the project once appended; until then it is held here. Either way the
    // whole tree is freed when this call returns.
    std::unique_ptr<XEngineeringEntity> job(Get(id));
    if (!job) {
        info.Append(10074);
        return;
    }
    // Only "edw" is handled by this service itself; the other keys pass through to the door/window
    // service. The door/windows arrive in ascending `sort`, which fixes the order of the material
    // lines.
    QueryParam({job.get()}, qav::core::XBeanTool::InitLoadMap({"edw", "dwpv", "dwppv", "rms", "ams", "wt", "wtp",
                                                                "pel", "subWt"}));
    emit SendInitProgress(progressId, progressText, 20);
    std::unique_ptr<XProjectEntity> project(XProjectService::GetService().Get(job->GetProjectId()));
    if (!project) {
        info.Append(10073);
        return;
    }
    XProjectService::GetService().QueryParam({project.get()}, qav::core::XBeanTool::InitLoadMap({"pm", "pp"}));
    // Ownership is released before the project takes the job; otherwise both would free it. `held`
    // stays valid as long as `project` lives.
    XEngineeringEntity* held = job.release();
    project->AppendEngineering(held);
    project->SetEnterpriseEntity(enterprise);
    for (XDoorWindowEntity* doorWindow : held->GetDoorWindowList()) {
        // The window types reach the project and enterprise through their door/window.
        doorWindow->SetProjectEntity(project.get());
        doorWindow->SetEnterpriseEntity(enterprise);
    }
    emit SendInitProgress(progressId, progressText, 60);
    for (XDoorWindowEntity* doorWindow : held->GetDoorWindowList()) {
        // Empties the whole output list, including lines of earlier door/windows and anything the
        // caller had put in. The line break is prepended before the text, so the message reads:
        // heading, break, then the details already in `info`.
        auto fail = [&](const QString& text) {
            qav::core::XBeanTool::ClearEntityList(materials);
            info.Prepend(XInfo::LINE_BREAK);
            info.Prepend(text);
            info.SetIsFunResult(false);
        };
        qav::entity::doorwindow::XWindowTypeEntity* windowType = doorWindow->GetWindowTypeEntity();
        if (!windowType) {
            // The detail is added before `fail` runs, which then puts the heading above it.
            info.Append(doorWindow->GetCode() + QStringLiteral("实例没有模型"));
            fail(QStringLiteral("查询工程物品出现异常，模型公式计算失败："));
            return;
        }
        // For the first door/window the flag still stands at false from the start of the method,
        // so going on relies on BeginProperty setting it to true.
        windowType->BeginProperty(info);
        if (!info.GetIsFunResult()) {
            fail(QStringLiteral("查询工程物品出现异常，模型公式计算失败："));
            // The command type and the id of the window type go out together, so that the receiver
            // knows which model the failure concerns.
            info.SetCommandType(306);
            info.AppendParam(QStringLiteral("curEntityId"), windowType->GetId());
            return;
        }
        info.AppendParam(QStringLiteral("isPm"), true);
        // Collected apart from `materials`, so that lines of a failed listing can be cleared on
        // their own before `fail` empties the rest.
        QList<XMaterialEntity*> lines;
        windowType->GetMaterial(lines, info, 0, {}, {}, true);
        if (!info.GetIsFunResult()) {
            qav::core::XBeanTool::ClearEntityList(lines);
            fail(QStringLiteral("生成工程物品计划出现异常，获取模型物品失败："));
            info.SetWarning();
            return;
        }
        // From here on the lines belong to the output list; `lines` gives up only its pointers
        // when it ends.
        materials.append(lines);
    }
    // A job without door/windows also gets here: it succeeds and `materials` stays as it was
    // passed in.
    info.SetIsFunResult(true);
    emit SendInitProgress(progressId, progressText, 100);
}

// The sum is formed by the query, so no door/windows are loaded. On failure `area` keeps the value
// the caller gave it.
bool XEngineeringService::GetArea(const QString& id, double& area, XInfo& info)
{
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("engineering_id"), qav::core::XQPO_EQUAL, id, true));
    // Set to true beforehand, so that a false afterwards can only come from FindSum and not from
    // an earlier use of `info`.
    info.SetIsFunResult(true);
    const QVariant sum = qav::service::doorwindow::XDoorWindowService::GetService().FindSum(
        query, QStringLiteral("unit_area"), info);
    if (!info.GetIsFunResult())
        return false;
    // A null sum converts to 0, so it gives an area of 0 and still counts as success.
    area = sum.toDouble();
    return true;
}

} // namespace qav::service::customer

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::customer::XEngineeringEntity>;
