// The lines of one write-off (a cost application).
#include "ui/view/jxc/x_write_off_item_view.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XWriteOffItemView::XWriteOffItemView(qav::entity::jxc::XApplyCostEntity* entity, QWidget* parent)
    : XBaseView(817, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XWriteOffItemView::~XWriteOffItemView()
{
    delete entity;
}

bool XWriteOffItemView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1065, 1091}) + QStringLiteral("[")
             + entity->GetNumber() + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
