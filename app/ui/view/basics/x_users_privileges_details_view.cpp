// The privilege details of one user.
#include "ui/view/basics/x_users_privileges_details_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XUsersPrivilegesDetailsView::XUsersPrivilegesDetailsView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(707, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XUsersPrivilegesDetailsView::~XUsersPrivilegesDetailsView()
{
    delete entity;
}

bool XUsersPrivilegesDetailsView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{504, 671}) + QStringLiteral("[") + entity->GetName()
             + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
