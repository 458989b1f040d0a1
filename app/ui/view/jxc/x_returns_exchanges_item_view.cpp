// The lines of one return or exchange.
#include "ui/view/jxc/x_returns_exchanges_item_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XReturnsExchangesItemView::XReturnsExchangesItemView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(835, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XReturnsExchangesItemView::~XReturnsExchangesItemView()
{
    delete entity;
}

bool XReturnsExchangesItemView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1382, 1091}) + QStringLiteral("[")
             + entity->GetCreatetime().toString(qav::core::XBaseEntity::DATETIME_FORMAT) + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
