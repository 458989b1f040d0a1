// The lines of one settlement (a payment).
#include "ui/view/jxc/x_settlement_item_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XSettlementItemView::XSettlementItemView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(818, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XSettlementItemView::~XSettlementItemView()
{
    delete entity;
}

bool XSettlementItemView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1074, 1091}) + QStringLiteral("[")
             + entity->GetCreatetime().toString(Qt::TextDate) + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
