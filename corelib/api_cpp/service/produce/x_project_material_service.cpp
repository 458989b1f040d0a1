// The service singleton of the project materials.
#include "api_cpp/service/produce/x_project_material_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/produce/x_project_material_repository.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/material/x_section_polyline_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include <QHash>

namespace qav::service::produce {

// Serves the materials configured for a project and leads from these configurations to the
// material records behind them. Several queries are passed on to the repository unchanged. The
// fullest read, GetAllEntityByProject, takes the configurations from the repository, fetches the
// section outlines of all their materials at once and then hands each outline to exactly one
// material or frees it. The GetMaterial overloads and QueryParam both go by "material_id": the
// former return the materials by themselves, the latter attaches them to the configurations.
XProjectMaterialService::XProjectMaterialService() : XBaseService(qav::repository::produce::XProjectMaterialRepository::GetRepository()) {}
XProjectMaterialService::~XProjectMaterialService() = default;

XProjectMaterialService& XProjectMaterialService::GetService()
{
    static XProjectMaterialService service;
    return service;
}

using qav::core::XRelationLoader;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XSectionPolylineEntity;
using qav::entity::produce::XProjectMaterialEntity;
using Repository = qav::repository::produce::XProjectMaterialRepository;

void XProjectMaterialService::GetAllByTypeRepeat(const QString& projectId, qav::core::XResult<XProjectMaterialEntity>& result)
{
    Repository::GetRepository().GetAllByTypeRepeat(projectId, result);
}

QList<XProjectMaterialEntity*> XProjectMaterialService::GetAllEntityAndProjectByNotProject(
    const QString& enterpriseId, const QString& projectId, const QList<QVariant>& materialIds)
{
    return Repository::GetRepository().GetAllEntityAndProjectByNotProject(enterpriseId, projectId, materialIds);
}

QList<int> XProjectMaterialService::GetMaterialUseNum(const QList<QVariant>& materialIds)
{
    return Repository::GetRepository().GetMaterialUseNum(materialIds);
}

QList<XProjectMaterialEntity*> XProjectMaterialService::GetAllEntityByProject(
    const QString& projectId, const QList<qav::entity::material::XMaterialTypeEntity*>& materialTypes)
{
    QList<XProjectMaterialEntity*> configurations = Repository::GetRepository().GetAllEntityByProject(projectId);
    // The ids come from the configurations' own "material_id" column, so outlines are also fetched
    // for a configuration that turns out below to have no material entity. Those outlines end up
    // among the leftovers.
    const QList<QVariant> materialIds = XRelationLoader::GetPropertyValueList(configurations, "material_id");
    QList<XSectionPolylineEntity*> outlines;
    // Without ids there is nothing to match, so the outline query is skipped and the list stays
    // empty; the loops below then attach nothing.
    if (!materialIds.isEmpty()) {
        auto& sections = qav::service::material::XSectionPolylineService::GetService();
        qav::core::XQueryObject query = XRelationLoader::WhereIn(QStringLiteral("material_id"), materialIds);
        query.GetQueryProjections().SetOrder(QStringLiteral("createtime")).SetDesc(false);
        outlines = sections.GetAll(query);
        // The outlines' points are a relation of their own and must be loaded here, before the
        // outlines are spread over the materials.
        sections.QueryParam(outlines, qav::core::XBeanTool::InitLoadMap({QStringLiteral("point")}));
    }
    // The outlines by material, each material's in their stored order: the first configuration of
    // a material takes them all (a search of every outline per configuration grew with the product
    // of the two counts).
    QHash<QString, QList<XSectionPolylineEntity*>> outlinesByMaterial;
    for (XSectionPolylineEntity* outline : qAsConst(outlines))
        outlinesByMaterial[outline->GetMaterialId()].append(outline);
    for (XProjectMaterialEntity* configuration : configurations) {
        XMaterialEntity* material = configuration->GetMaterialEntity();
        if (!material) {
            X_LOG_INFO << QStringLiteral("项目物品配置不包含物品实体，项目物品配置主键：") + configuration->GetId();
            continue;
        }
        // A material whose type is not among the given types gets no outlines, but its
        // configuration stays in the returned list.
        if (!XRelationLoader::FindById(materialTypes, material->GetTypeId())) {
            X_LOG_INFO << QStringLiteral("全部物品类型列表不包含指定物品类型，物品主键：") + material->GetId();
            continue;
        }
        // take() removes the entry from the hash as it returns it, so no outline pointer reaches
        // two materials. With two configurations of one material that has outlines a and b, the
        // first receives both and the second an empty list. Replacing take() with value() would
        // share the pointers and also let the cleanup below delete outlines that are in use.
        for (XSectionPolylineEntity* outline : outlinesByMaterial.take(material->GetId()))
            material->AppendSectionPolyline(outline);
    }
    // What is still in the hash was attached to no material, and nothing else holds it, so it is
    // deleted here. If a material with three outlines was skipped because of its type, left
    // becomes 3 and the count is logged.
    int left = 0;
    for (const QList<XSectionPolylineEntity*>& rest : qAsConst(outlinesByMaterial)) {
        left += rest.size();
        qDeleteAll(rest);
    }
    if (left > 0)
        X_LOG_INFO << QStringLiteral("物品截面数据没有添加完成：还有") + QString::number(left);
    return configurations;
}

void XProjectMaterialService::GetMaterial(const QList<QVariant>& projectMaterialIds,
                                          qav::core::XResult<XMaterialEntity>& result)
{
    qav::core::XResult<XProjectMaterialEntity> configurations;
    GetAll(projectMaterialIds, configurations);
    // A failed read and an empty one are treated alike: the flag goes to false and the material
    // lookup is not made.
    if (!configurations.isResult || configurations.list.isEmpty()) {
        result.isResult = false;
        return;
    }
    const QList<QVariant> materialIds = XRelationLoader::GetPropertyValueList(configurations.list, "material_id");
    qav::service::material::XMaterialService::GetService().GetAll(QStringLiteral("id"), materialIds, result);
}

void XProjectMaterialService::GetMaterial(const QString& projectMaterialId, qav::core::XResult<XMaterialEntity>& result)
{
    // The explicit one-element list selects the overload above; passing the string itself would
    // call this same method without end.
    GetMaterial(QList<QVariant>{projectMaterialId}, result);
}

void XProjectMaterialService::QueryParam(const QList<XProjectMaterialEntity*>& entities, const QMap<QString, QVariant>& params)
{
    // Has to outlive the SetMaterialEntity calls below, which would otherwise be free to change
    // the configurations' states.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    if (entities.isEmpty() || params.isEmpty())
        return;
    if (params.contains(QStringLiteral("pmm")))
        XRelationLoader::LoadToOne(entities, qav::service::material::XMaterialService::GetService(), "material_id", params,
                                   [](XProjectMaterialEntity* configuration, XMaterialEntity* material) {
                                       configuration->SetMaterialEntity(material);
                                   });
}

} // namespace qav::service::produce

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::produce::XProjectMaterialEntity>;
