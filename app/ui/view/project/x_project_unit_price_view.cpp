// The unit prices of one project.
#include "ui/view/project/x_project_unit_price_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

// Carries one owned entity in a view of type 9; construction accepts null with an empty id, and
// InitUiAndData is where null turns into a failure.
XProjectUnitPriceView::XProjectUnitPriceView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(9, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XProjectUnitPriceView::~XProjectUnitPriceView()
{
    delete entity;
}

bool XProjectUnitPriceView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    // The name is read once here, so a later rename shows only after another SetTitle.
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{909}) + QStringLiteral("[") + entity->GetName()
             + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
