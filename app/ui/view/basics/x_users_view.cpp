// The users of the enterprise.
#include "ui/view/basics/x_users_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XUsersView::XUsersView(int clientType, const QString& usersId, QWidget* parent) : XBaseView(701, parent), clientType(clientType), usersId(usersId)
{
}

XUsersView::~XUsersView() = default;

bool XUsersView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(280));
    return true;
}

} // namespace qav::ui::view
