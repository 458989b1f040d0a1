// The roles of one user.
#include "ui/view/basics/x_users_role_view.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_role_service.h"
#include "api_cpp/service/basics/x_users_role_service.h"
#include "api_cpp/ui/widget/x_check_box.h"
#include "ui/view/basics/x_users_view.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::basics::XRoleEntity;
using qav::entity::basics::XUsersEntity;
using qav::entity::basics::XUsersRoleEntity;

namespace qav::ui::view {

// As the base gets an empty id for a null entity, construction succeeds; InitUiAndData is what
// rejects it.
XUsersRoleView::XUsersRoleView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(705, entity ? entity->GetId() : QString(), parent), entity(entity)
{
    SetHelpType(54);
    SetSavePrivilegesTypeList({702});
}

// The links are freed by the links_ member itself; only the roles and the user are deleted by
// hand.
XUsersRoleView::~XUsersRoleView()
{
    // The users view shows each user's roles: it reloads when a role view of a user closes.
    emit SendRefreshParentView(QString::fromLatin1(XUsersView::staticMetaObject.className()));
    qDeleteAll(roles_);
    delete entity;
}

// Links and roles are both loaded and matched before the boxes are made, because a box takes its
// checked state from the link found for its role.
bool XUsersRoleView::InitUiAndData(XInfo& info)
{
    auto* user = qobject_cast<XUsersEntity*>(entity);
    if (!user) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(506) + QStringLiteral("[") + user->GetName() + QStringLiteral("]"));
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(this);
    layout->addWidget(group);
    grid_ = new QGridLayout(group);
    emit SendInitProgress(key, GetTitle(), 40);

    // The link list owns the loaded links from here on.
    links_.Reset(qav::service::basics::XUsersRoleService::GetService().GetAll(
        QStringLiteral("users_id"), QVariant(user->GetId())));
    roles_ = qav::service::basics::XRoleService::GetService().GetAll(QStringLiteral("enterprise_id"),
                                                                      QVariant(GetEnterpriseId()));
    // Each link gets copies of its user and role; a link to a role outside the enterprise goes at Save.
    for (XUsersRoleEntity* link : links_.GetLinks()) {
        XRoleEntity* role = nullptr;
        for (XRoleEntity* candidate : roles_)
            if (candidate->GetId() == link->GetRoleId())
                role = candidate;
        // Marked for removal and left without user and role copies. No box is made for such a link
        // either, as boxes follow roles_, so it cannot be checked again in this view.
        if (!role) {
            link->SetEntityDel();
            continue;
        }
        // Copies, because the view deletes its own user and roles in the destructor.
        link->SetUsersEntity(user->Clone());
        link->SetRoleEntity(role->Clone());
        // Set after the two setters, so that this state is the one that stands whatever they did
        // to it.
        link->SetEntityState(2);
    }
    emit SendInitProgress(key, GetTitle(), 60);

    for (int i = 0; i < roles_.size(); ++i) {
        const XRoleEntity* role = roles_.at(i);
        // Null when the user has no link to the role. A box is checked only if a link exists and
        // is not marked for removal.
        const XUsersRoleEntity* link = links_.Find("role_id", role->GetId());
        auto* box = new qav::ui::custom::XCheckBox(role->GetName(), link && !link->GetIsDelEntityState(), group);
        box->SetData(QStringLiteral("roleId"), role->GetId());
        // Connected after the box got its initial state, so building the grid does not count as a
        // change by the user.
        connect(box, &QCheckBox::stateChanged, this, &XUsersRoleView::RoleChanged);
        XUsersRoleLinkList::Place(grid_, box, i);
    }
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    AppendViewExtendBtn(41);
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

// Depends on sender(), so it works only as a slot triggered by a box; a direct call finds no box
// and returns.
void XUsersRoleView::RoleChanged(int state)
{
    auto* box = qobject_cast<qav::ui::custom::XCheckBox*>(sender());
    if (!box)
        return;
    const QString roleId = box->GetData(QStringLiteral("roleId")).toString();
    auto* user = qobject_cast<XUsersEntity*>(entity);
    // The callback runs inside Toggle, while the captured locals still exist, and only if no link
    // for the role is held. It returns null for an id not among roles_, and then nothing is added.
    links_.Toggle("role_id", roleId, state == Qt::Checked, [&]() -> XUsersRoleEntity* {
        for (XRoleEntity* role : roles_)
            if (role->GetId() == roleId)
                return new XUsersRoleEntity(user->Clone(), role->Clone());
        return nullptr;
    });
    Changed();
}

// The base Save is reached only when every link was written; a failure is reported and ends the
// save before it.
void XUsersRoleView::Save()
{
    XInfo info;
    if (!links_.Save(usersLogService, info)) {
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    XBaseView::Save();
}

} // namespace qav::ui::view
