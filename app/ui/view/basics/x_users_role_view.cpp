// The roles of one user.
#include "ui/view/basics/x_users_role_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XUsersRoleView::XUsersRoleView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(705, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XUsersRoleView::~XUsersRoleView()
{
    delete entity;
}

bool XUsersRoleView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{506}) + QStringLiteral("[") + entity->GetName()
             + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
