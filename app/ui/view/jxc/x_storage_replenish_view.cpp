// The stock replenishment of the enterprise.
#include "ui/view/jxc/x_storage_replenish_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XStorageReplenishView::XStorageReplenishView(QWidget* parent) : XBaseView(844, parent)
{
}

XStorageReplenishView::~XStorageReplenishView() = default;

bool XStorageReplenishView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(QStringLiteral("仓储补货管理"));
    return true;
}

} // namespace qav::ui::view
