// The region types of the enterprise.
#include "ui/view/doorwindow/x_polyline_region_type_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XPolylineRegionTypeView::XPolylineRegionTypeView(QWidget* parent) : XBaseView(327, parent)
{
}

XPolylineRegionTypeView::~XPolylineRegionTypeView() = default;

bool XPolylineRegionTypeView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr({1273, 47}));
    return true;
}

} // namespace qav::ui::view
