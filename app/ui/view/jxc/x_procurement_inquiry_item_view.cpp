// The lines of one purchase inquiry.
#include "ui/view/jxc/x_procurement_inquiry_item_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XProcurementInquiryItemView::XProcurementInquiryItemView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(829, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XProcurementInquiryItemView::~XProcurementInquiryItemView()
{
    delete entity;
}

bool XProcurementInquiryItemView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1338}) + QStringLiteral("[") + entity->GetName()
             + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
