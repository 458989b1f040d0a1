// The door/window brands of the enterprise.
#include "ui/view/doorwindow/x_door_window_brand_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XDoorWindowBrandView::XDoorWindowBrandView(QWidget* parent) : XBaseView(302, parent)
{
}

XDoorWindowBrandView::~XDoorWindowBrandView() = default;

bool XDoorWindowBrandView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(234));
    return true;
}

} // namespace qav::ui::view
