// The purchase inquiries of the enterprise.
#include "ui/view/jxc/x_procurement_inquiry_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XProcurementInquiryView::XProcurementInquiryView(QWidget* parent) : XBaseView(828, parent)
{
}

XProcurementInquiryView::~XProcurementInquiryView() = default;

bool XProcurementInquiryView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1338));
    return true;
}

} // namespace qav::ui::view
