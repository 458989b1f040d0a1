// Service of the projects.
#include "api_cpp/service/customer/x_project_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/repository/customer/x_project_repository.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/service/produce/x_project_cost_service.h"
#include "api_cpp/service/produce/x_project_material_service.h"
#include "api_cpp/service/produce/x_project_param_service.h"
#include "api_cpp/service/produce/x_project_unit_price_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include <memory>

namespace qav::service::customer {

using qav::core::XQueryObject;
using qav::core::XRelationLoader;
using qav::entity::customer::XCustomerEntity;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::produce::XBatchEntity;
using qav::entity::produce::XProcessDrawEntity;
using qav::entity::produce::XProjectCostEntity;
using qav::entity::produce::XProjectMaterialEntity;
using qav::entity::produce::XProjectParamEntity;
using qav::entity::produce::XProjectUnitPriceEntity;

namespace {

// Loads the relations of projects by key, opens one project from a record below it, and answers
// project counts per customer and the area of a project. QueryParam serves a whole list of
// projects, one block per key. QueryParamAndParent climbs by parent ids from a drawing, batch, job
// or door/window to the project, loads each level from the bottom up with a shrinking key map, and
// then joins the levels into one tree. Without returns a reduced copy of a map, so the caller's
// map stays whole for the keys handled later.
QMap<QString, QVariant> Without(QMap<QString, QVariant> params, const QString& key)
{
    params.remove(key);
    return params;
}

} // namespace

XProjectService::XProjectService() : XBaseService(qav::repository::customer::XProjectRepository::GetRepository()) {}
XProjectService::~XProjectService() = default;

XProjectService& XProjectService::GetService()
{
    static XProjectService service;
    return service;
}

void XProjectService::QueryParam(const QList<XProjectEntity*>& entities, const QMap<QString, QVariant>& params)
{
    // Must be created before the loads and live until the return, as its effect comes from its
    // lifetime.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    if (entities.isEmpty() || params.isEmpty())
        return;
    const QString link = QStringLiteral("project_id");
    // Passed where the children are to be loaded without relations of their own, whatever else the
    // caller asked for.
    const QMap<QString, QVariant> none;
    if (params.contains(QStringLiteral("e"))) {
        // Highest `sort` first: the reversing hand-out gives each project its jobs in ascending `sort`.
        XQueryObject bySort;
        // Jobs with `sort` 1, 2, 3 are read as 3, 2, 1 and handed out as 1, 2, 3; changing the
        // direction here would turn the project's list around.
        bySort.GetQueryProjections().SetOrder(QStringLiteral("sort")).SetDesc(true);
        // "ep" is missing only from the copy given to the jobs; the blocks below still pass the
        // full map on.
        XRelationLoader::LoadToMany(entities, XEngineeringService::GetService(), link,
                                    Without(params, QStringLiteral("ep")),
                                    [](XProjectEntity* project, const QList<XEngineeringEntity*>& own) {
                                        project->SetEngineeringList(own);
                                    },
                                    bySort);
    }
    if (params.contains(QStringLiteral("pm"))) {
        XRelationLoader::LoadToMany(entities, qav::service::produce::XProjectMaterialService::GetService(), link,
                                    params, [](XProjectEntity* project, const QList<XProjectMaterialEntity*>& own) {
                                        project->SetProjectMaterialList(own);
                                    });
    }
    if (params.contains(QStringLiteral("pp"))) {
        XRelationLoader::LoadToMany(entities, qav::service::produce::XProjectParamService::GetService(), link, none,
                                    [](XProjectEntity* project, const QList<XProjectParamEntity*>& own) {
                                        project->SetProjectParamList(own);
                                    });
    }
    if (params.contains(QStringLiteral("b"))) {
        XRelationLoader::LoadToMany(entities, qav::service::produce::XBatchService::GetService(), link, params,
                                    [](XProjectEntity* project, const QList<XBatchEntity*>& own) {
                                        project->SetBatchList(own);
                                    });
    }
    if (params.contains(QStringLiteral("pc"))) {
        XRelationLoader::LoadToMany(entities, qav::service::produce::XProjectCostService::GetService(), link, none,
                                    [](XProjectEntity* project, const QList<XProjectCostEntity*>& own) {
                                        project->SetProjectCostList(own);
                                    });
    }
    if (params.contains(QStringLiteral("pup"))) {
        XRelationLoader::LoadToMany(entities, qav::service::produce::XProjectUnitPriceService::GetService(), link, none,
                                    [](XProjectEntity* project, const QList<XProjectUnitPriceEntity*>& own) {
                                        project->SetProjectUnitPriceList(own);
                                    });
    }
    // The link runs the other way here: the id is a field of the project itself, not of the loaded
    // rows, hence LoadToOne and a setter that takes a single entity.
    if (params.contains(QStringLiteral("c"))) {
        XRelationLoader::LoadToOne(entities, XCustomerService::GetService(), "customer_id", params,
                                   [](XProjectEntity* project, XCustomerEntity* customer) {
                                       project->SetCustomerEntity(customer);
                                   });
    }
}

XProjectEntity* XProjectService::QueryParamAndParent(const QString& id, const QString& type,
                                                     const QMap<QString, QVariant>& params)
{
    using qav::service::doorwindow::XDoorWindowService;
    using qav::service::produce::XBatchService;
    using qav::service::produce::XProcessDrawService;
    // With an empty map the chain is still read and joined, just without any further relations.
    const bool nested = !params.isEmpty();
    // A copy, because keys are struck from it on the way up.
    QMap<QString, QVariant> keys = params;
    // Both types share the batch and project steps; "pd_b_p" only adds the drawing below them.
    if (type == QLatin1String("pd_b_p") || type == QLatin1String("b_p")) {
        // Each level stays in a unique_ptr until it is attached, so a return halfway up frees
        // whatever has been read so far.
        std::unique_ptr<XProcessDrawEntity> drawing;
        // For "b_p" the given id is already the batch's; for "pd_b_p" it names the drawing and is
        // replaced by that drawing's batch id.
        QString batchId = id;
        if (type == QLatin1String("pd_b_p")) {
            drawing.reset(XProcessDrawService::GetService().Get(id));
            if (!drawing)
                return nullptr;
            batchId = drawing->GetBatchId();
        }
        std::unique_ptr<XBatchEntity> batch(XBatchService::GetService().Get(batchId));
        if (!batch)
            return nullptr;
        std::unique_ptr<XProjectEntity> project(Get(batch->GetProjectId()));
        if (!project)
            return nullptr;
        // Each level drops the key that would load the siblings of the record below it. From a
        // drawing with "pd", "b" and "pm", the drawing gets all three, the batch "b" and "pm", the
        // project only "pm". From a batch, "pd" is kept, so the batch's own drawings can be
        // loaded. If the map runs empty on the way, QueryParam of the project simply returns.
        if (nested) {
            if (drawing) {
                XProcessDrawService::GetService().QueryParam({drawing.get()}, keys);
                keys.remove(QStringLiteral("pd"));
            }
            XBatchService::GetService().QueryParam({batch.get()}, keys);
            keys.remove(QStringLiteral("b"));
            QueryParam({project.get()}, keys);
        }
        // The lower level is attached first, while `batch` still points to its record: the release
        // below sets it to null. Every release passes the record on to its parent, and the loads
        // come before that because they use the same pointers.
        if (drawing)
            batch->AppendProcessDraw(drawing.release());
        project->AppendBatch(batch.release());
        return project.release();
    }
    // The same climb on the other branch, with door/window, job and project in place of drawing,
    // batch and project.
    if (type == QLatin1String("e_p") || type == QLatin1String("dw_e_p")) {
        std::unique_ptr<XDoorWindowEntity> doorWindow;
        // For "e_p" this is the job itself; for "dw_e_p" the door/window supplies it.
        QString jobId = id;
        if (type == QLatin1String("dw_e_p")) {
            doorWindow.reset(XDoorWindowService::GetService().Get(id));
            if (!doorWindow)
                return nullptr;
            jobId = doorWindow->GetEngineeringId();
        }
        std::unique_ptr<XEngineeringEntity> job(XEngineeringService::GetService().Get(jobId));
        if (!job)
            return nullptr;
        std::unique_ptr<XProjectEntity> project(Get(job->GetProjectId()));
        if (!project)
            return nullptr;
        // "edw" goes only when the chain began at a door/window, "e" always. With "edw", "e" and
        // "b" from a door/window, the job gets "b" and "e" and the project only "b".
        if (nested) {
            if (doorWindow) {
                XDoorWindowService::GetService().QueryParam({doorWindow.get()}, keys);
                keys.remove(QStringLiteral("edw"));
            }
            XEngineeringService::GetService().QueryParam({job.get()}, keys);
            keys.remove(QStringLiteral("e"));
            QueryParam({project.get()}, keys);
        }
        // Same order as on the batch branch: the door/window joins the job before the job is
        // released to the project.
        if (doorWindow)
            job->AppendDoorWindow(doorWindow.release());
        project->AppendEngineering(job.release());
        return project.release();
    }
    // Reached for a type string outside the four above, before any record has been read.
    return nullptr;
}

XProjectEntity* XProjectService::GetEntity(const QString& id)
{
    XProjectEntity* project = Get(id);
    // The marker check spares a read for projects that name no customer. The project itself may be
    // null here, so it is tested first.
    if (project && project->GetCustomerId() != qav::core::NULL_STRING)
        project->SetCustomerEntity(XCustomerService::GetService().Get(project->GetCustomerId()));
    return project;
}

void XProjectService::GetNumByCustomer(const QList<QVariant>& customerIds, QMap<QString, int>& counts)
{
    qav::repository::customer::XProjectRepository::GetRepository().GetNumByCustomer(customerIds, counts);
}

// Customers without projects get no entry in `counts`, so look a count up with a default of 0. The
// result tells a failed statement from customers that have no projects.
bool XProjectService::GetNumByCustomer(const QList<QVariant>& customerIds, QMap<QString, int>& counts,
                                       qav::core::XInfo& info)
{
    return qav::repository::customer::XProjectRepository::GetRepository().GetNumByCustomer(customerIds, counts, info);
}

bool XProjectService::GetArea(const QString& id, double& area, qav::core::XInfo& info)
{
    XQueryObject query;
    // A door/window row carries only its job's id, so the project is reached through the job. The
    // condition on `tbe.project_id` also drops rows without a matching job, whose joined columns
    // are NULL.
    query.GetQueryProjections().AppendJoin(
        QStringLiteral("LEFT JOIN tb_engineering AS tbe ON entity.engineering_id=tbe.id "));
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("tbe.project_id"), qav::core::XQPO_EQUAL, id, true));
    // Raised before the call because `info` may still hold a false from earlier use, which the
    // test below would take for a failure of this statement.
    info.SetIsFunResult(true);
    const QVariant sum = qav::service::doorwindow::XDoorWindowService::GetService().FindSum(
        query, QStringLiteral("unit_area"), info);
    if (!info.GetIsFunResult())
        return false;
    // Assigned only after success, so a failed read leaves the caller's `area` untouched. A null
    // variant converts to 0.
    area = sum.toDouble();
    return true;
}

} // namespace qav::service::customer

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::customer::XProjectEntity>;
