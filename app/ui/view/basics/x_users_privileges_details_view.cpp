// The privilege details of one user.
#include "ui/view/basics/x_users_privileges_details_view.h"
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/basics/x_role_service.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/ui/widget/x_check_box.h"
#include "ui/view/basics/x_privileges_grid.h"
#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QScopeGuard>
#include <algorithm>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::basics::XRoleEntity;

namespace qav::ui::view {

// A null entity is tolerated here: the base gets an empty id, and InitUiAndData later refuses to
// open the view with message 10064.
XUsersPrivilegesDetailsView::XUsersPrivilegesDetailsView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(707, entity ? entity->GetId() : QString(), parent), entity(entity)
{
    SetHelpType(133);
}

XUsersPrivilegesDetailsView::~XUsersPrivilegesDetailsView() { delete entity; }

// Searches by the object name and the "privilegesType" data that InitUiAndData gives each box,
// through nested children as well, since the boxes sit inside the scroll area. Before
// initialisation, or for a type not in the list, the result is null.
qav::ui::custom::XCheckBox* XUsersPrivilegesDetailsView::GetBox(int type) const
{
    for (auto* box : findChildren<qav::ui::custom::XCheckBox*>(QStringLiteral("privilegesCBox")))
        if (box->GetData(QStringLiteral("privilegesType")).toInt() == type)
            return box;
    return nullptr;
}

// Loads the roles and both kinds of grants first, resolves every role id, and only then builds
// boxes, so a failed lookup leaves before any box exists.
bool XUsersPrivilegesDetailsView::InitUiAndData(XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{504, 671}) + QStringLiteral("[") + entity->GetName()
             + QStringLiteral("]"));
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    auto* layout = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll);
    auto* inner = new QWidget(scroll);
    auto* innerLayout = new QVBoxLayout(inner);
    emit SendInitProgress(key, GetTitle(), 40);

    QList<XRoleEntity*> roles =
        qav::service::basics::XRoleService::GetService().GetAll(QStringLiteral("enterprise_id"), QVariant(GetEnterpriseId()));
    // Frees the loaded roles on every way out, including the early return below. The pointers in
    // roleById are therefore valid only within this method; the boxes keep texts, not roles.
    const auto freeRoles = qScopeGuard([&roles]() { qDeleteAll(roles); });
    // `direct` receives the types granted to the user, `byRole` those that come through roles.
    // Only one user is asked for, so the first outer entry is the one used; it is read only after
    // an isEmpty test, because first() needs a non-empty map.
    QMap<QString, QList<int>> direct;
    QMap<QString, QMap<QString, QList<int>>> byRole;
    qav::service::basics::XUsersService::GetService().GetPrivilegesDetailsByEnterpriseAndUsers(
        GetEnterpriseId(), {entity->GetId()}, direct, byRole);
    emit SendInitProgress(key, GetTitle(), 60);

    // Every role named in the details must be a role of the enterprise.
    const QMap<QString, QList<int>> userRoles = byRole.isEmpty() ? QMap<QString, QList<int>>() : byRole.first();
    // Filled for each key of userRoles before the boxes are built, so the lookup by role id
    // further down cannot yield null.
    QMap<QString, const XRoleEntity*> roleById;
    for (auto it = userRoles.cbegin(); it != userRoles.cend(); ++it) {
        const auto found = std::find_if(roles.cbegin(), roles.cend(),
                                        [&](const XRoleEntity* role) { return role->GetId() == it.key(); });
        if (found == roles.cend()) {
            X_LOG_INFO << "XUsersPrivilegesDetailsView::InitUiAndData用户角色主键没有查询到角色实体，主键" << it.key();
            info.Append(10064);
            info.Append(284);
            info.SetError();
            info.SetIsFunResult(false);
            return false;
        }
        roleById.insert(it.key(), *found);
    }
    const QList<int> directTypes = direct.isEmpty() ? QList<int>() : direct.first();
    for (const QList<qav::core::XPrivileges>& group :
         XPrivilegesGrid::Groups(qav::entity::basics::XPrivilegesEntity::PRIVILEGES_ALL_LIST)) {
        // The first entry of a group serves as its heading, so a group must hold at least one
        // entry.
        QGridLayout* grid = XPrivilegesGrid::AddGroup(innerLayout, inner, group.first());
        for (int position = 0; position < group.size(); ++position) {
            const qav::core::XPrivileges& entry = group.at(position);
            // One line per source. A type granted directly and through two roles gives three
            // lines, the direct one first; a type with no source leaves the list empty, and its
            // box is unchecked and has no tooltip.
            QStringList sources;
            if (directTypes.contains(entry.type))
                sources << XLanguage::Tr(10397);
            // QMap keeps the role ids in ascending order.
            for (auto it = userRoles.cbegin(); it != userRoles.cend(); ++it)
                if (it.value().contains(entry.type))
                    sources << roleById.value(it.key())->GetName() + XLanguage::Tr(10398);
            auto* box = new qav::ui::custom::XCheckBox(XLanguage::Tr(entry.title), !sources.isEmpty(), inner);
            // GetBox finds the boxes by this name and the type stored next; changing either string
            // here alone would make it return null.
            box->setObjectName(QStringLiteral("privilegesCBox"));
            box->SetData(QStringLiteral("privilegesType"), entry.type);
            box->setEnabled(false);
            if (!sources.isEmpty())
                box->setToolTip(sources.join(QLatin1Char('\n')));
            XPrivilegesGrid::Place(grid, box, position);
        }
    }
    // Takes up the spare height, so that the groups stay together at the top of a tall window.
    innerLayout->addStretch();
    // Set after the inner layout is filled, as QScrollArea expects the widget to have its layout
    // by then.
    scroll->setWidget(inner);
    AppendViewExtendBtn(41);
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

} // namespace qav::ui::view
