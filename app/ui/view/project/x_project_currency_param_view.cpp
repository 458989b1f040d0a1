// The general parameters of one project.
#include "ui/view/project/x_project_currency_param_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

// Ties a view of type 5 to one entity it owns: the id reaches the base at construction, the name
// only in InitUiAndData.
XProjectCurrencyParamView::XProjectCurrencyParamView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(5, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XProjectCurrencyParamView::~XProjectCurrencyParamView()
{
    delete entity;
}

bool XProjectCurrencyParamView::InitUiAndData(qav::core::XInfo& info)
{
    // The constructor lets a null entity through, so this test must come before GetName; the
    // refusal leaves 10064 in info and the title unset.
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{779}) + QStringLiteral("[") + entity->GetName()
             + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
