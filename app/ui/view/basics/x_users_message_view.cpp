// The messages of the signed-in user.
#include "ui/view/basics/x_users_message_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XUsersMessageView::XUsersMessageView(QWidget* parent) : XBaseView(10036, parent)
{
}

XUsersMessageView::~XUsersMessageView() = default;

bool XUsersMessageView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr({65, 140}));
    return true;
}

} // namespace qav::ui::view
