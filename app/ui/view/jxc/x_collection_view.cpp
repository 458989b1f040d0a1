// The collections of the enterprise.
#include "ui/view/jxc/x_collection_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XCollectionView::XCollectionView(QWidget* parent) : XBaseView(812, parent)
{
}

XCollectionView::~XCollectionView() = default;

bool XCollectionView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1077));
    return true;
}

} // namespace qav::ui::view
