// The write-offs of the enterprise.
#include "ui/view/jxc/x_write_off_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XWriteOffView::XWriteOffView(QWidget* parent) : XBaseView(814, parent)
{
}

XWriteOffView::~XWriteOffView() = default;

bool XWriteOffView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1065));
    return true;
}

} // namespace qav::ui::view
