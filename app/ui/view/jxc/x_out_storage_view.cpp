// The goods issues of the enterprise.
#include "ui/view/jxc/x_out_storage_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XOutStorageView::XOutStorageView(QWidget* parent) : XBaseView(813, parent)
{
}

XOutStorageView::~XOutStorageView()
{
    qDeleteAll(waitItems);
}

bool XOutStorageView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1072));
    return true;
}

void XOutStorageView::CreateOutStorage(const QList<qav::entity::jxc::XOutStorageItemEntity*>& items)
{
    waitItems.append(items);
}

} // namespace qav::ui::view
