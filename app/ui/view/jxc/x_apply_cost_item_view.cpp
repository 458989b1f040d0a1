// The lines of one cost application.
#include "ui/view/jxc/x_apply_cost_item_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XApplyCostItemView::XApplyCostItemView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(802, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XApplyCostItemView::~XApplyCostItemView()
{
    delete entity;
}

bool XApplyCostItemView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1067}) + QStringLiteral("[") + entity->GetName()
             + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
