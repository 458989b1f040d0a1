// The user-role links that a check-box grid edits.
#include "ui/view/basics/x_users_role_link_list.h"
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include <QGridLayout>

using qav::entity::basics::XUsersRoleEntity;

namespace qav::ui::view {

XUsersRoleLinkList::~XUsersRoleLinkList() { qDeleteAll(links_); }

// The new list must not contain links already held here, since those are deleted before the list
// is taken over.
void XUsersRoleLinkList::Reset(const QList<XUsersRoleEntity*>& links)
{
    qDeleteAll(links_);
    links_ = links;
}

// Links marked for removal are found too; Toggle relies on this to revive them.
XUsersRoleEntity* XUsersRoleLinkList::Find(const char* column, const QString& id) const
{
    for (XUsersRoleEntity* link : links_) {
        if (link->property(column).toString() == id)
            return link;
    }
    return nullptr;
}

// Checking, unchecking and checking a box again calls `make` only once: the later changes find the
// link and just switch its state.
void XUsersRoleLinkList::Toggle(const char* column, const QString& id, bool checked,
                                const std::function<XUsersRoleEntity*()>& make)
{
    if (XUsersRoleEntity* link = Find(column, id)) {
        if (checked)
            link->SetEntityNew();
        else
            link->SetEntityDel();
        return;
    }
    if (!checked)
        return;
    if (XUsersRoleEntity* link = make())
        links_.append(link);
}

bool XUsersRoleLinkList::Save(qav::service::ui::XUsersLogService* log, qav::core::XInfo& info)
{
    if (log) {
        QList<qav::core::XBaseEntity*> logged;
        for (XUsersRoleEntity* link : links_)
            logged << link;
        log->Info(logged);
    }
    // Links ahead of a failing one have already been saved when this returns false.
    for (XUsersRoleEntity* link : links_) {
        if (!link->Save(info))
            return false;
    }
    return true;
}

void XUsersRoleLinkList::Place(QGridLayout* grid, QWidget* box, int index)
{
    // Index 7 goes to row 1, column 2 (7 / 5 and 7 % 5).
    grid->addWidget(box, index / COLUMNS, index % COLUMNS);
}

} // namespace qav::ui::view
