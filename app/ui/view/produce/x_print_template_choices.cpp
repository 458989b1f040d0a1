// The print template choices of a document kind, shared by the views that print through templates.
#include "ui/view/produce/x_print_template_choices.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/print/x_print_template_service.h"

namespace qav::ui::view {

// Templates are read by createtime ascending, which settles only which of two equal names wins:
// the map itself is sorted by name. A template named like text 818 takes the place of the entry
// with the empty id.
QMap<QString, QVariant> PrintTemplateChoices(const QString& enterpriseId, int templateType)
{
    QMap<QString, QVariant> choices{{qav::core::XLanguage::Tr(818), QString()}};
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, enterpriseId));
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("type"), qav::core::XQPO_EQUAL, templateType));
    query.GetQueryProjections().SetOrder(QStringLiteral("createtime")).SetDesc(false);
    const auto templates = qav::service::print::XPrintTemplateService::GetService().GetAll(query);
    for (auto* printTemplate : templates)
        choices.insert(printTemplate->GetName(), printTemplate->GetId());
    // The loaded entities belong to this function. The map has its own copies of the names and ids
    // by now.
    qDeleteAll(templates);
    return choices;
}

} // namespace qav::ui::view
