// The warehouses of the enterprise.
#include "ui/view/jxc/x_storage_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XStorageView::XStorageView(QWidget* parent) : XBaseView(807, parent)
{
}

XStorageView::~XStorageView() = default;

bool XStorageView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr({1068, 7}));
    return true;
}

} // namespace qav::ui::view
