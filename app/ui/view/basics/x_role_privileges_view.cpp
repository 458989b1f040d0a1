// The privileges of one role.
#include "ui/view/basics/x_role_privileges_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XRolePrivilegesView::XRolePrivilegesView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(704, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XRolePrivilegesView::~XRolePrivilegesView()
{
    delete entity;
}

bool XRolePrivilegesView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1052}) + QStringLiteral("[") + entity->GetName()
             + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
