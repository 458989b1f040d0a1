// A node of an enterprise's classification trees (storehouses, customers, departments).
#pragma once
#include "api_cpp/entity/x_tree_item_base_entity.h"
#include "api_cpp/other/x_jxc_enums.h"
#include <QList>

namespace qav::entity::basics {
class XUsersEntity;
}
namespace qav::entity::customer {
class XCustomerEntity;
}

namespace qav::entity::jxc {

class XStorageEntity;

// One classification node (table tb_jxc_classify); the type says which tree: 0 storehouses,
// 1 customers, 2 departments. Owns the members filed under it (storehouse, customer and user
// lists) besides the child nodes the tree base owns. Saving a root stores the whole tree.
class QAV_CORE_API XJxcClassifyEntity : public qav::core::XTreeItemBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "parent_id")

public:
    XJxcClassifyEntity();
    XJxcClassifyEntity(const QString& enterpriseId, const QString& name, const QString& remark,
                       qav::core::XJCT_Type type = qav::core::XJCT_Storage);
    // The tree base's copy plus clones of the storehouses and customers; no users.
    XJxcClassifyEntity(const XJxcClassifyEntity& other);
    XJxcClassifyEntity& operator=(const XJxcClassifyEntity&) = delete;
    ~XJxcClassifyEntity() override;

    // A copy with the same id and columns, without parent and children, and with clones of the
    // storehouse and customer lists.
    XJxcClassifyEntity* Clone() override;
    // A copy of the node's columns only (no members, parent or children): what a member keeps
    // as its own node copy, so that loading stays proportional to the number of members.
    XJxcClassifyEntity* CloneNode() const;
    // Stores changed and new storehouses, changed customers' links, the node and then its children
    // in one transaction. A deleted node takes its whole subtree's rows with it and its members'
    // links (of every node of the subtree) become the null marker. The database's outcome.
    bool Save(qav::core::XInfo& info) override;

    qav::core::XJCT_Type GetTypeToEnum() const { return GetType(); }
    XJxcClassifyEntity& SetTypeToEnum(qav::core::XJCT_Type type);

    // The members of this node (owned).
    void AppendStorageInitList(XStorageEntity* storage);
    void AppendCustomerInitList(qav::entity::customer::XCustomerEntity* customer);
    void AppendUsers(qav::entity::basics::XUsersEntity* user);
    QList<XStorageEntity*>& GetStorageInitList() { return storages_; }
    QList<qav::entity::customer::XCustomerEntity*>& GetCustomerInitList() { return customers_; }
    QList<qav::entity::basics::XUsersEntity*>& GetUsersList() { return users_; }
    // In this node's own list only: takes out and frees the first member with the id.
    void RemoveStorageInitList(const QString& id);
    void RemoveCustomerInitList(const QString& id);
    void RemoveUsers(const QString& id);
    // Unlinks the member with the id here, or else in every child not marked for deletion.
    void ClearStorageJxcClassify(const QString& id);
    void ClearCustomerJxcClassify(const QString& id);
    void ClearUsersDepartment(const QString& id);
    // The linked members of this node and its subtree (children marked for deletion left out), in
    // pre-order; the caller's list does not own them.
    void GetStorageList(QList<XStorageEntity*>& out);
    void GetCustomerList(QList<qav::entity::customer::XCustomerEntity*>& out);
    void GetUsersList(QList<qav::entity::basics::XUsersEntity*>& out);

private:
    struct NodeOnly
    {
    };
    // The tree base's copy of `other` without members.
    XJxcClassifyEntity(const XJxcClassifyEntity& other, NodeOnly);

    bool SaveTree(qav::core::XInfo& info);
    bool SaveMembers(qav::core::XInfo& info);
    // Deletes the rows below this node and clears the member links of the whole subtree.
    bool RemoveSubtreeRows(qav::core::XInfo& info);
    QList<XJxcClassifyEntity*> GetLiveChildren();

    QList<XStorageEntity*> storages_;                            // owned
    QList<qav::entity::customer::XCustomerEntity*> customers_;   // owned
    QList<qav::entity::basics::XUsersEntity*> users_;            // owned
};

} // namespace qav::entity::jxc
