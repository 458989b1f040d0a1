// The service singleton of the semi-finished goods.
#include "api_cpp/service/produce/x_semi_finished_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/repository/produce/x_semi_finished_repository.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::produce {

// Reads semi-finished goods and, on request, attaches the window type that each refers to. The
// goods of a drawing come straight from the repository; QueryParam then works on goods already
// loaded and hands the fetching and matching to the relation loader.
XSemiFinishedService::XSemiFinishedService() : XBaseService(qav::repository::produce::XSemiFinishedRepository::GetRepository()) {}
XSemiFinishedService::~XSemiFinishedService() = default;

XSemiFinishedService& XSemiFinishedService::GetService()
{
    static XSemiFinishedService service;
    return service;
}

using qav::entity::produce::XSemiFinishedEntity;

QList<XSemiFinishedEntity*> XSemiFinishedService::GetAllByProcessDraw(const QString& processDrawId)
{
    return qav::repository::produce::XSemiFinishedRepository::GetRepository().GetAllByProcessDraw(processDrawId);
}

void XSemiFinishedService::QueryParam(const QList<XSemiFinishedEntity*>& entities, const QMap<QString, QVariant>& params)
{
    // Lives until the method returns and so spans the setter calls made by the loader; it must
    // stay ahead of them.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    if (entities.isEmpty())
        return;
    if (params.contains(QStringLiteral("wt"))) {
        // The window types are loaded further with the caller's keys minus "sf": "wt" and "sf" go
        // in, only "wt" is passed on. The removal is done on a copy because the caller's map is
        // const.
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("sf"));
        qav::core::XRelationLoader::LoadToOne(
            entities, qav::service::doorwindow::XWindowTypeService::GetService(), "window_type_id", nested,
            [](XSemiFinishedEntity* product, qav::entity::doorwindow::XWindowTypeEntity* model) {
                product->SetWindowTypeEntity(model);
            });
    }
}

} // namespace qav::service::produce

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::produce::XSemiFinishedEntity>;
