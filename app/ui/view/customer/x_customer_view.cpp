// The customers of the enterprise.
#include "ui/view/customer/x_customer_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XCustomerView::XCustomerView(QWidget* parent) : XBaseView(601, parent)
{
}

XCustomerView::~XCustomerView() = default;

bool XCustomerView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1187));
    return true;
}

} // namespace qav::ui::view
