// The users of one role.
#include "ui/view/basics/x_role_users_view.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_users_role_service.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/ui/widget/x_check_box.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::basics::XRoleEntity;
using qav::entity::basics::XUsersEntity;
using qav::entity::basics::XUsersRoleEntity;

namespace qav::ui::view {

// Turns the links between one role and the enterprise's users into check boxes and writes the
// changes back. InitUiAndData loads the links first, then the users, and builds one box per user;
// a box change goes through UsersChanged into `links_`, and nothing is stored until Save. The view
// owns the role and the loaded users, so links are given clones of them. A null entity is accepted
// here but refused by InitUiAndData.
XRoleUsersView::XRoleUsersView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(703, entity ? entity->GetId() : QString(), parent), entity(entity)
{
    SetHelpType(51);
    SetSavePrivilegesTypeList({704});
}

XRoleUsersView::~XRoleUsersView()
{
    qDeleteAll(users_);
    delete entity;
}

bool XRoleUsersView::InitUiAndData(XInfo& info)
{
    // Checked before any widget or progress signal, so a missing or wrong entity ends the start
    // with message 10064 and nothing half built.
    auto* role = qobject_cast<XRoleEntity*>(entity);
    if (!role) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(505) + QStringLiteral("[") + role->GetName() + QStringLiteral("]"));
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 10);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(this);
    layout->addWidget(group);
    grid_ = new QGridLayout(group);

    links_.Reset(qav::service::basics::XUsersRoleService::GetService().GetAll(QStringLiteral("role_id"),
                                                                            QVariant(role->GetId())));
    // The users without their login data (nor the cloud key, which is secret too).
    QList<QString> columns;
    XUsersEntity probe;
    // Starts from every mapped property, so a column added to the user entity later is read here
    // too unless GetIsSecretProperty reports it.
    for (const QString& column : probe.GetMappingProperties()) {
        if (column != QLatin1String("login_name") && !probe.GetIsSecretProperty(column))
            columns << column;
    }
    users_ = qav::service::basics::XUsersService::GetService().GetAllByProperty(
        QStringLiteral("enterprise_id"), QVariant(GetEnterpriseId()), columns, QStringLiteral("createtime"), true);
    for (XUsersRoleEntity* link : links_.GetLinks()) {
        XUsersEntity* user = nullptr;
        for (XUsersEntity* candidate : users_)
            if (candidate->GetId() == link->GetUsersId())
                user = candidate;
        if (!user) {
            link->SetEntityDel();
            continue;
        }
        // Clones, because the destructor deletes `entity` and `users_` by itself.
        link->SetRoleEntity(role->Clone());
        link->SetUsersEntity(user->Clone());
        // Comes after the two setters, so that the link counts as stored and unchanged whatever
        // state they left it in.
        link->SetEntityState(2);
    }
    emit SendInitProgress(key, GetTitle(), 20);

    for (int i = 0; i < users_.size(); ++i) {
        XUsersEntity* user = users_.at(i);
        const XUsersRoleEntity* link = links_.Find("users_id", user->GetId());
        auto* box = new qav::ui::custom::XCheckBox(user->GetNameAndPhone(GetEnterpriseId()),
                                                   link && !link->GetIsDelEntityState(), group);
        box->SetData(QStringLiteral("usersId"), user->GetId());
        // Connected after the constructor has set the initial check state, so filling the grid
        // does not count as a user's change.
        connect(box, &QCheckBox::stateChanged, this, &XRoleUsersView::UsersChanged);
        XUsersRoleLinkList::Place(grid_, box, i);
    }
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    AppendViewExtendBtn(41);
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

void XRoleUsersView::UsersChanged(int state)
{
    auto* box = qobject_cast<qav::ui::custom::XCheckBox*>(sender());
    if (!box)
        return;
    const QString usersId = box->GetData(QStringLiteral("usersId")).toString();
    auto* role = qobject_cast<XRoleEntity*>(entity);
    // The last argument builds a link when Toggle asks for one; it yields null if the id is not
    // among `users_`. The role cannot be null here, since boxes exist only after InitUiAndData has
    // checked it.
    links_.Toggle("users_id", usersId, state == Qt::Checked, [&]() -> XUsersRoleEntity* {
        for (XUsersEntity* user : users_)
            if (user->GetId() == usersId)
                return new XUsersRoleEntity(user->Clone(), role->Clone());
        return nullptr;
    });
    Changed();
}

void XRoleUsersView::Save()
{
    XInfo info;
    // On failure the base Save is skipped and the message goes out as an error.
    if (!links_.Save(usersLogService, info)) {
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    XBaseView::Save();
}

} // namespace qav::ui::view
