// The service singleton of the door/window instances.
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_door_window_repository.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_propose_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_alone_material_select_service.h"
#include "api_cpp/service/doorwindow/x_door_window_param_value_service.h"
#include "api_cpp/service/doorwindow/x_door_window_propose_param_value_service.h"
#include "api_cpp/service/doorwindow/x_repeat_material_select_service.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/service/doorwindow/x_door_window_img_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include <algorithm>
#include <memory>

namespace qav::service::doorwindow {

// Reads and writes door/window instances through the generic base service, and fills in their
// related records on request. QueryParam turns each key it finds into one relation load for the
// whole batch: single records are set on the instance, while child lists go through LoadOwned,
// which frees the old children first. The two lookups below walk between project, engineering job
// and instance by separate reads, stopping at the first one that finds nothing. The single service
// object is built on the first GetService call and shared by the whole process.
XDoorWindowService::XDoorWindowService() : XBaseService(qav::repository::doorwindow::XDoorWindowRepository::GetRepository()) {}
XDoorWindowService::~XDoorWindowService() = default;

XDoorWindowService& XDoorWindowService::GetService()
{
    static XDoorWindowService service;
    return service;
}

namespace {
using qav::entity::doorwindow::XDoorWindowEntity;

// Children by "door_window_id", oldest first, replacing what the list held.
template <typename S, typename List>
void LoadOwned(const QList<XDoorWindowEntity*>& entities, S& service, List (XDoorWindowEntity::*list)(),
               const QMap<QString, QVariant>& nested = {}, const qav::core::XQueryObject& query = qav::core::XQueryObject(),
               bool ordered = false)
{
    using C = std::remove_pointer_t<decltype(service.Get(QString()))>;
    qav::core::XRelationLoader::LoadToMany(entities, service, QStringLiteral("door_window_id"), nested,
                                           [list, ordered](XDoorWindowEntity* owner, QList<C*> own) {
                                               // An unordered fetch of a table without a creation
                                               // time comes in stored order, already oldest first.
                                               if (!ordered && !own.isEmpty()
                                                   && own.first()->GetNonMappingProperties().contains(QStringLiteral("createtime")))
                                                   std::reverse(own.begin(), own.end());
                                               // The getter must return a reference to the
                                               // instance's own list, otherwise the clearing and
                                               // appending below would not reach the instance.
                                               auto& held = (owner->*list)();
                                               // The instance owns its children, so the old ones
                                               // are deleted before the new ones go in. Pointers a
                                               // caller took from this list earlier dangle after a
                                               // reload.
                                               qDeleteAll(held);
                                               // qDeleteAll frees the objects but leaves their
                                               // pointers in the list, so the clear has to follow
                                               // at once.
                                               held.clear();
                                               for (C* child : own)
                                                   held.append(child);
                                           },
                                           query);
}

// The two lists run in parallel: the flag at a position belongs to the column at the same
// position, so they need equal length. Earlier columns weigh more; for the pictures, group_sort
// only decides between rows with the same group_index.
qav::core::XQueryObject Ordered(const QList<QString>& columns, const QList<bool>& descs)
{
    qav::core::XQueryObject query;
    query.GetQueryProjections().SetOrderList(columns).SetDescList(descs);
    return query;
}
} // namespace

void XDoorWindowService::QueryParam(const QList<XDoorWindowEntity*>& entities, const QMap<QString, QVariant>& params)
{
    // Must stay a named local declared ahead of the loads: it lives until the method returns and
    // so spans all the setters and list changes below. An unnamed temporary would be gone before
    // the first of them.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    if (entities.isEmpty() || params.isEmpty())
        return;
    if (params.contains(QStringLiteral("dwe"))) {
        // The keys are copied because params is const and the later branches still need the full
        // set. With dwe, wt and edw given, the job is loaded with dwe and wt, while the window
        // type below still gets all three. Dropping edw keeps the job from loading that relation
        // in turn.
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("edw"));
        qav::core::XRelationLoader::LoadToOne(entities, qav::service::customer::XEngineeringService::GetService(), "engineering_id",
                                              nested, [](XDoorWindowEntity* owner, qav::entity::customer::XEngineeringEntity* job) {
                                                  owner->SetEngineeringEntity(job);
                                              });
    }
    if (params.contains(QStringLiteral("wt")))
        qav::core::XRelationLoader::LoadToOne(entities, XWindowTypeService::GetService(), "window_type_id", params,
                                              [](XDoorWindowEntity* owner, qav::entity::doorwindow::XWindowTypeEntity* model) {
                                                  owner->SetWindowTypeEntity(model);
                                              });
    if (params.contains(QStringLiteral("dwpv")))
        LoadOwned(entities, XDoorWindowParamValueService::GetService(), &XDoorWindowEntity::GetDoorWindowParamValueList);
    if (params.contains(QStringLiteral("dwppv")))
        LoadOwned(entities, XDoorWindowProposeParamValueService::GetService(),
                  &XDoorWindowEntity::GetDoorWindowProposeParamValueList);
    if (params.contains(QStringLiteral("rms")))
        LoadOwned(entities, XRepeatMaterialSelectService::GetService(), &XDoorWindowEntity::GetRepeatMaterialSelectList);
    if (params.contains(QStringLiteral("ams")))
        LoadOwned(entities, XAloneMaterialSelectService::GetService(), &XDoorWindowEntity::GetAloneMaterialSelectList);
    // Pictures ascending by group and place in the group; process drawings descending by "sort".
    if (params.contains(QStringLiteral("dwi")))
        LoadOwned(entities, XDoorWindowImgService::GetService(), &XDoorWindowEntity::GetDoorWindowImgList, {},
                  Ordered({QStringLiteral("group_index"), QStringLiteral("group_sort")}, {true, true}), true);
    if (params.contains(QStringLiteral("dwpd"))) {
        // The same pattern as for the job: with dwpd and dw given, the drawings are loaded with
        // dwpd alone. The other child lists pass no keys down, so nothing nested is requested for
        // them.
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("dw"));
        LoadOwned(entities, qav::service::produce::XProcessDrawService::GetService(), &XDoorWindowEntity::GetProcessDrawList,
                  nested, Ordered({QStringLiteral("sort")}, {false}), true);
    }
}

XDoorWindowEntity* XDoorWindowService::GetEntityByProjectEngineeringCode(const QString& enterpriseId, const QString& projectName,
                                                                       const QString& engineeringName, const QString& code)
{
    // The names are resolved to a job first, because the instance is searched by the job's id and
    // not by any name.
    qav::core::XResult<qav::entity::customer::XEngineeringEntity> jobs;
    qav::service::customer::XEngineeringService::GetService().GetEntityByProjectEngineeringName(enterpriseId, projectName,
                                                                                               engineeringName, jobs);
    // A failed read and an unknown job both end in null, so the caller cannot tell them apart from
    // a code that does not exist.
    if (!jobs.isResult || jobs.list.isEmpty())
        return nullptr;
    // If several jobs match the names, only the first is searched. The code is matched within that
    // job, so the same code in another job is not found.
    return Get(QStringLiteral("engineering_id"), QVariant(jobs.list.first()->GetId()), QStringLiteral("code"), QVariant(code));
}

void XDoorWindowService::GetProject(const QString& id, qav::core::XResult<qav::entity::customer::XProjectEntity>& result)
{
    // Cleared first, so that each early return below reports failure without setting the flag
    // again, even if the caller passes in a result used before.
    result.isResult = false;
    result.info.Append(qav::core::XLanguageContentType(10064));
    // This Get hands over an object the caller must delete. The unique_ptr frees it on every way
    // out, and the job below is held the same way.
    std::unique_ptr<XDoorWindowEntity> instance(Get(QStringLiteral("id"), QVariant(id)));
    if (!instance)
        return;
    std::unique_ptr<qav::entity::customer::XEngineeringEntity> job(
        qav::service::customer::XEngineeringService::GetService().Get(QStringLiteral("id"), QVariant(instance->GetEngineeringId())));
    if (!job)
        return;
    // The last read gets a result of its own, so the caller's list stays untouched unless a
    // project was really found. Whatever that read notes in its info is not passed on.
    qav::core::XResult<qav::entity::customer::XProjectEntity> project;
    qav::service::customer::XProjectService::GetService().Get(QStringLiteral("id"), QVariant(job->GetProjectId()), project);
    if (!project.isResult || project.list.isEmpty())
        return;
    result.SetList(project.list);
    // Set last, once the list is filled, so a true flag means the project is there.
    result.isResult = true;
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XDoorWindowEntity>;
