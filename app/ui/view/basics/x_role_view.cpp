// The roles of the enterprise.
#include "ui/view/basics/x_role_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XRoleView::XRoleView(QWidget* parent) : XBaseView(702, parent)
{
}

XRoleView::~XRoleView() = default;

bool XRoleView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(281));
    return true;
}

} // namespace qav::ui::view
