// The stock analysis of the enterprise.
#include "ui/view/jxc/x_storage_analysis_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XStorageAnalysisView::XStorageAnalysisView(QWidget* parent) : XBaseView(839, parent)
{
}

XStorageAnalysisView::~XStorageAnalysisView() = default;

bool XStorageAnalysisView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr({1175, 1284}));
    return true;
}

} // namespace qav::ui::view
