// The lines of one order.
#include "ui/view/jxc/x_jxc_order_item_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XJxcOrderItemView::XJxcOrderItemView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(837, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XJxcOrderItemView::~XJxcOrderItemView()
{
    delete entity;
}

bool XJxcOrderItemView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1451, 1091}) + QStringLiteral("[") + entity->GetName()
             + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
