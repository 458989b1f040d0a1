// The series of the enterprise.
#include "ui/view/doorwindow/x_series_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XSeriesView::XSeriesView(QWidget* parent) : XBaseView(301, parent)
{
}

XSeriesView::~XSeriesView() = default;

bool XSeriesView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(174));
    return true;
}

} // namespace qav::ui::view
