// The users of one role.
#include "ui/view/basics/x_role_users_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XRoleUsersView::XRoleUsersView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(703, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XRoleUsersView::~XRoleUsersView()
{
    delete entity;
}

bool XRoleUsersView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{505}) + QStringLiteral("[") + entity->GetName()
             + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
