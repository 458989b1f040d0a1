// The goods receipts of the enterprise.
#include "ui/view/jxc/x_in_storage_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XInStorageView::XInStorageView(QWidget* parent) : XBaseView(809, parent)
{
}

XInStorageView::~XInStorageView()
{
    qDeleteAll(waitItems);
}

bool XInStorageView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1070));
    return true;
}

void XInStorageView::CreateInStorage(const QList<qav::entity::jxc::XInStorageItemEntity*>& items)
{
    waitItems.append(items);
}

} // namespace qav::ui::view
