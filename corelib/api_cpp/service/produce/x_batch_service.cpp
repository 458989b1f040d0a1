// The service singleton of the production batches.
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/repository/produce/x_batch_repository.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/material/x_material_plan_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::produce {

XBatchService::XBatchService() : XBaseService(qav::repository::produce::XBatchRepository::GetRepository()) {}
XBatchService::~XBatchService() = default;

XBatchService& XBatchService::GetService()
{
    static XBatchService service;
    return service;
}

using qav::core::XInfo;
using qav::entity::material::XMaterialEntity;
using qav::entity::produce::XBatchEntity;
using qav::entity::produce::XProcessDrawEntity;

XBatchEntity* XBatchService::GetEntityByProjectBatchName(const QString& enterpriseId, const QString& projectName,
                                                         const QString& batchName)
{
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, enterpriseId, true));
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("name"), qav::core::XQPO_EQUAL, projectName, true));
    query.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(1);
    qav::core::XResult<qav::entity::customer::XProjectEntity> projects;
    qav::service::customer::XProjectService::GetService().GetAll(query, projects);
    if (projects.list.isEmpty())
        return nullptr;
    return Get(QStringLiteral("project_id"), projects.list.first()->GetId(), QStringLiteral("name"), batchName);
}

void XBatchService::GetEntityByProjectBatchName(const QString& enterpriseId, const QString& projectName,
                                                const QString& batchName, qav::core::XResult<XBatchEntity>& result)
{
    result.isResult = true;
    if (XBatchEntity* batch = GetEntityByProjectBatchName(enterpriseId, projectName, batchName))
        result.list.append(batch);
}

namespace {

const char* const MATERIAL_TITLE = "查询生产批次物品";

void Fail(QList<XMaterialEntity*>& materials, XInfo& info, const QString& prefix)
{
    qDeleteAll(materials);
    materials.clear();
    info.Prepend(QStringLiteral("<-"));
    info.Prepend(prefix);
    info.SetIsFunResult(false);
}

} // namespace

void XBatchService::GetMaterialByBatch(XBatchEntity* batch, QList<XMaterialEntity*>& materials, XInfo& info)
{
    const QString key = qav::core::XBaseEntity::GetNewId();
    const QString title = QString::fromUtf8(MATERIAL_TITLE);
    emit SendInitProgress(key, title, 20);
    if (!batch) {
        Fail(materials, info, QStringLiteral("查询生产批次物品，没有生产批次"));
        info.SetError();
        return;
    }
    for (XProcessDrawEntity* drawing : batch->GetProcessDrawList()) {
        // The drawing must come with its instance and that instance's window type.
        qav::entity::doorwindow::XWindowTypeEntity* model =
            drawing->GetDoorWindowEntity() ? drawing->GetDoorWindowEntity()->GetWindowTypeEntity() : nullptr;
        if (!model) {
            Fail(materials, info,
                 QStringLiteral("查询生产批次物品，加工图纸未加载实例或模型：") + drawing->GetNumber()
                     + QLatin1Char('(') + drawing->GetId() + QLatin1Char(')'));
            info.SetError();
            return;
        }
        model->BeginProperty(info);
        if (!info.GetIsFunResult()) {
            Fail(materials, info, QStringLiteral("查询生产批次物品，模型公式计算失败："));
            info.SetCommandType(306);
            info.AppendParam(QStringLiteral("curEntityId"), model->GetId());
            return;
        }
        info.AppendParam(QStringLiteral("isPm"), true);
        QList<XMaterialEntity*> needed;
        model->GetMaterial(needed, info, 0, {}, {}, true);
        if (!info.GetIsFunResult()) {
            qDeleteAll(needed);
            Fail(materials, info, QStringLiteral("查询生产批次物品，获取模型物品失败："));
            info.SetWarning();
            return;
        }
        materials.append(needed);
    }
    info.SetIsFunResult(true);
    emit SendInitProgress(key, title, 100);
}

void XBatchService::QueryParam(const QList<XBatchEntity*>& entities, const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    if (entities.isEmpty() || params.isEmpty())
        return;
    if (params.contains(QStringLiteral("bp"))) {
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("b"));
        qav::core::XRelationLoader::LoadToOne(
            entities, qav::service::customer::XProjectService::GetService(), "project_id", nested,
            [](XBatchEntity* batch, qav::entity::customer::XProjectEntity* project) { batch->SetProjectEntity(project); });
    }
    if (params.contains(QStringLiteral("pd"))) {
        qav::core::XQueryObject query;
        query.GetQueryProjections().SetOrder(QStringLiteral("sort")).SetDesc(true);
        qav::core::XRelationLoader::LoadToMany(
            entities, XProcessDrawService::GetService(), QStringLiteral("batch_id"), params,
            [](XBatchEntity* batch, const QList<XProcessDrawEntity*>& drawings) { batch->SetProcessDrawList(drawings); },
            query);
    }
    if (params.contains(QStringLiteral("mp")))
        qav::core::XRelationLoader::LoadToMany(
            entities, qav::service::material::XMaterialPlanService::GetService(), QStringLiteral("batch_id"), params,
            [](XBatchEntity* batch, const QList<qav::entity::material::XMaterialPlanEntity*>& plans) {
                batch->SetMaterialPlanList(plans);
            });
}

} // namespace qav::service::produce

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::produce::XBatchEntity>;
