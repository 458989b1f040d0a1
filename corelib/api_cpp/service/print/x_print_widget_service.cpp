// Service singleton of XPrintWidgetEntity.
#include "api_cpp/service/print/x_print_widget_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/print/x_print_widget_repository.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::print {

XPrintWidgetService::XPrintWidgetService() : XBaseService(qav::repository::print::XPrintWidgetRepository::GetRepository()) {}
XPrintWidgetService::~XPrintWidgetService() = default;

XPrintWidgetService& XPrintWidgetService::GetService()
{
    static XPrintWidgetService service;
    return service;
}

} // namespace qav::service::print

namespace qav::service::print {

void XPrintWidgetService::QueryParam(const QList<qav::entity::print::XPrintWidgetEntity*>& entities,
                                     const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    if (!params.contains(QStringLiteral("initJson")))
        return;
    for (qav::entity::print::XPrintWidgetEntity* widget : entities)
        widget->InitJson();
}

} // namespace qav::service::print

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::print::XPrintWidgetEntity>;
