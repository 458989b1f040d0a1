// Loading a whole classification tree with its members.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/jxc/x_jxc_classify_service.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include <QHash>
#include <QSet>

namespace qav::service::jxc {

using qav::core::XTreeItemBaseEntity;
using qav::entity::jxc::XJxcClassifyEntity;

namespace {
// Files each member under its node; the member keeps a copy of the node's columns only, so the
// work grows with the number of members, not with its square.
template <typename Member, typename Append>
void FileMembers(const QList<Member*>& members, const QHash<QString, XJxcClassifyEntity*>& nodes, Append append)
{
    for (Member* member : members) {
        XJxcClassifyEntity* node = nodes.value(member->GetJxcClassifyId());
        if (!node) {
            delete member;
            continue;
        }
        member->SetJxcClassifyEntity(node->CloneNode());
        member->SetEntityState(2);
        (node->*append)(member);
    }
}

// Files each user under its department by "department_id", each holding a copy of its node.
void FileUsers(const QList<qav::entity::basics::XUsersEntity*>& users, const QHash<QString, XJxcClassifyEntity*>& nodes)
{
    for (qav::entity::basics::XUsersEntity* user : users) {
        XJxcClassifyEntity* node = nodes.value(user->GetDepartmentId());
        if (!node) {
            delete user;
            continue;
        }
        user->SetDepartmentEntity(node->CloneNode());
        user->SetEntityState(2);
        node->AppendUsers(user);
    }
}

void CollectPlaced(XTreeItemBaseEntity* node, QSet<XTreeItemBaseEntity*>& placed)
{
    placed.insert(node);
    for (XTreeItemBaseEntity* child : node->GetSubList())
        CollectPlaced(child, placed);
}
} // namespace

QList<XTreeItemBaseEntity*> XJxcClassifyService::GetAllEntity(const QString& enterpriseId, qav::core::XJCT_Type type)
{
    // The kind goes in as a QVariant: a bare int would pick the (column, value, order, descending)
    // overload and read every kind ordered by "type".
    const QList<XJxcClassifyEntity*> rows =
        GetAll(QStringLiteral("enterprise_id"), QVariant(enterpriseId), QStringLiteral("type"), QVariant(int(type)));
    QList<XTreeItemBaseEntity*> all;
    QHash<QString, XJxcClassifyEntity*> byId;
    QList<QVariant> ids;
    for (XJxcClassifyEntity* row : rows) {
        all.append(row);
        byId.insert(row->GetId(), row);
        ids.append(row->GetId());
    }
    QList<XTreeItemBaseEntity*> roots;
    XTreeItemBaseEntity::RecurAppendData(nullptr, all, roots);
    QSet<XTreeItemBaseEntity*> placed;
    for (XTreeItemBaseEntity* root : qAsConst(roots))
        CollectPlaced(root, placed);
    for (XTreeItemBaseEntity* node : qAsConst(all)) {
        if (!placed.contains(node)) {
            byId.remove(node->GetId());
            delete node;
        }
    }
    if (ids.isEmpty())
        return roots;
    if (type == qav::core::XJCT_Storage)
        FileMembers(XStorageService::GetService().GetAll(QStringLiteral("jxcClassify_id"), ids), byId,
                    &XJxcClassifyEntity::AppendStorageInitList);
    else if (type == qav::core::XJCT_Customer)
        FileMembers(qav::service::customer::XCustomerService::GetService().GetAll(QStringLiteral("jxcClassify_id"), ids),
                    byId, &XJxcClassifyEntity::AppendCustomerInitList);
    else if (type == qav::core::XJCT_Department)
        FileUsers(qav::service::basics::XUsersService::GetService().GetAll(QStringLiteral("department_id"), ids), byId);
    return roots;
}

} // namespace qav::service::jxc
