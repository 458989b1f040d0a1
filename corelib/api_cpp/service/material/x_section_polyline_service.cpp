// The service singleton of the section polylines.
#include "api_cpp/service/material/x_section_polyline_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/material/x_section_polyline_repository.h"
#include "api_cpp/service/material/x_section_polyline_point_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::material {

XSectionPolylineService::XSectionPolylineService() : XBaseService(qav::repository::material::XSectionPolylineRepository::GetRepository()) {}
XSectionPolylineService::~XSectionPolylineService() = default;

XSectionPolylineService& XSectionPolylineService::GetService()
{
    static XSectionPolylineService service;
    return service;
}

void XSectionPolylineService::QueryParam(const QList<qav::entity::material::XSectionPolylineEntity*>& entities,
                                         const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using qav::entity::material::XSectionPolylineEntity;
    using qav::entity::material::XSectionPolylinePointEntity;
    if (entities.isEmpty() || params.isEmpty())
        return;
    if (params.contains(QStringLiteral("point"))) {
        qav::core::XQueryObject query;
        query.GetQueryProjections().SetOrder(QStringLiteral("sort")).SetDesc(true);
        qav::core::XRelationLoader::LoadToMany(
            entities, XSectionPolylinePointService::GetService(), QStringLiteral("polyline_id"), params,
            [](XSectionPolylineEntity* outline, const QList<XSectionPolylinePointEntity*>& points) {
                outline->SetPointList(points);
            },
            query);
    }
    for (int i = 0; i < entities.size(); ++i)
        entities.at(i)->SetName(QString::number(i + 1));
}

} // namespace qav::service::material

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::material::XSectionPolylineEntity>;
