// The goods receipts waiting for their locations.
#include "ui/view/jxc/x_in_storage_wl_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XInStorageWlView::XInStorageWlView(QWidget* parent) : XBaseView(843, parent)
{
}

XInStorageWlView::~XInStorageWlView() = default;

bool XInStorageWlView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(QStringLiteral("入库仓储管理"));
    return true;
}

} // namespace qav::ui::view
