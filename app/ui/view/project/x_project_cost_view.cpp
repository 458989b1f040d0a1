// The costs of one project.
#include "ui/view/project/x_project_cost_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

// Opens as view type 6 under its entity's id, or an empty id for null; InitUiAndData then refuses
// the null or sets the title, and the destructor frees the entity.
XProjectCostView::XProjectCostView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(6, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XProjectCostView::~XProjectCostView()
{
    delete entity;
}

bool XProjectCostView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    // Name A gives the translated text 887 followed by [A].
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{887}) + QStringLiteral("[") + entity->GetName()
             + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
