// The petty cash of the enterprise.
#include "ui/view/jxc/x_petty_cash_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XPettyCashView::XPettyCashView(QWidget* parent) : XBaseView(811, parent)
{
}

XPettyCashView::~XPettyCashView() = default;

bool XPettyCashView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1149));
    return true;
}

} // namespace qav::ui::view
