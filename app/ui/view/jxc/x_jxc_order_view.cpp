// The orders of the enterprise.
#include "ui/view/jxc/x_jxc_order_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XJxcOrderView::XJxcOrderView(QWidget* parent) : XBaseView(838, parent)
{
}

XJxcOrderView::~XJxcOrderView() = default;

bool XJxcOrderView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1451));
    return true;
}

} // namespace qav::ui::view
