// The user log of the enterprise.
#include "ui/view/basics/x_user_log_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XUserLogView::XUserLogView(const QString& usersId, QWidget* parent) : XBaseView(606, parent), usersId(usersId)
{
}

XUserLogView::~XUserLogView() = default;

bool XUserLogView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(403));
    return true;
}

} // namespace qav::ui::view
