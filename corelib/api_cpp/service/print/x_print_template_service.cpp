// Service singleton of XPrintTemplateEntity.
#include "api_cpp/service/print/x_print_template_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/print/x_print_template_repository.h"
#include "api_cpp/service/print/x_print_widget_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::print {

XPrintTemplateService::XPrintTemplateService() : XBaseService(qav::repository::print::XPrintTemplateRepository::GetRepository()) {}
XPrintTemplateService::~XPrintTemplateService() = default;

XPrintTemplateService& XPrintTemplateService::GetService()
{
    static XPrintTemplateService service;
    return service;
}

void XPrintTemplateService::QueryParam(const QList<qav::entity::print::XPrintTemplateEntity*>& entities,
                                       const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using qav::entity::print::XPrintTemplateEntity;
    using qav::entity::print::XPrintWidgetEntity;
    if (entities.isEmpty() || !params.contains(QStringLiteral("pw")))
        return;
    qav::core::XRelationLoader::LoadToMany(
        entities, XPrintWidgetService::GetService(), QStringLiteral("print_template_id"), params,
        [](XPrintTemplateEntity* printTemplate, const QList<XPrintWidgetEntity*>& widgets) {
            printTemplate->SetItemList(widgets);
        });
}

} // namespace qav::service::print

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::print::XPrintTemplateEntity>;
