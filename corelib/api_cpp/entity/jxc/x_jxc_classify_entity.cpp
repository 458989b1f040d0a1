// A node of an enterprise's classification trees (storehouses, customers, departments).
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/jxc/x_jxc_classify_service.h"
#include "api_cpp/service/jxc/x_storage_service.h"

namespace qav::entity::jxc {

using qav::core::NULL_STRING;
using qav::core::XInfo;
using qav::core::XQueryObject;
using qav::core::XQueryParam;
using qav::entity::basics::XUsersEntity;
using qav::entity::customer::XCustomerEntity;

XJxcClassifyEntity::XJxcClassifyEntity() { SetEntityName(1367); }

XJxcClassifyEntity::XJxcClassifyEntity(const QString& enterpriseId, const QString& name, const QString& remark,
                                       qav::core::XJCT_Type type)
    : XTreeItemBaseEntity(enterpriseId, name, remark)
{
    SetEntityName(1367);
    SetType(type);
}

// Each copy needs members of its own because the destructor frees them; sharing the pointers would
// free every storehouse and customer twice.
XJxcClassifyEntity::XJxcClassifyEntity(const XJxcClassifyEntity& other)
    : XTreeItemBaseEntity(other), storages_(qav::core::CloneList(other.storages_)),
      customers_(qav::core::CloneList(other.customers_))
{
}

// Frees the members with the node, so pointers collected earlier through GetStorageList,
// GetCustomerList or GetUsersList must not be used after this.
XJxcClassifyEntity::~XJxcClassifyEntity()
{
    qDeleteAll(storages_);
    qDeleteAll(customers_);
    qDeleteAll(users_);
}

XJxcClassifyEntity* XJxcClassifyEntity::Clone() { return new XJxcClassifyEntity(*this); }

// The empty NodeOnly tag only selects this overload. The three member lists start out empty,
// whatever `other` holds.
XJxcClassifyEntity::XJxcClassifyEntity(const XJxcClassifyEntity& other, NodeOnly) : XTreeItemBaseEntity(other) {}

XJxcClassifyEntity* XJxcClassifyEntity::CloneNode() const { return new XJxcClassifyEntity(*this, NodeOnly()); }

XJxcClassifyEntity& XJxcClassifyEntity::SetTypeToEnum(qav::core::XJCT_Type type)
{
    SetType(type);
    return *this;
}

// The node takes ownership. Null is ignored and so is a pointer already in the list, which would
// otherwise be deleted twice. The test compares pointers, not ids: two objects with the same id
// are both kept.
void XJxcClassifyEntity::AppendStorageInitList(XStorageEntity* storage)
{
    if (storage && !storages_.contains(storage))
        storages_.append(storage);
}

void XJxcClassifyEntity::AppendCustomerInitList(XCustomerEntity* customer)
{
    if (customer && !customers_.contains(customer))
        customers_.append(customer);
}

void XJxcClassifyEntity::AppendUsers(XUsersEntity* user)
{
    if (user && !users_.contains(user))
        users_.append(user);
}

namespace {
// Works on memory only and writes no row. It returns right after the first match, so the shifted
// indexes do not matter and a later entry with the same id stays. An unknown id changes nothing.
template <typename T>
void RemoveById(QList<T*>& list, const QString& id)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->GetId() == id) {
            delete list.takeAt(i);
            return;
        }
    }
}
} // namespace

void XJxcClassifyEntity::RemoveStorageInitList(const QString& id) { RemoveById(storages_, id); }
void XJxcClassifyEntity::RemoveCustomerInitList(const QString& id) { RemoveById(customers_, id); }
void XJxcClassifyEntity::RemoveUsers(const QString& id) { RemoveById(users_, id); }

// The returned list is a temporary selection and owns nothing. SaveTree does not use it, since
// children marked for deletion still have to be saved.
QList<XJxcClassifyEntity*> XJxcClassifyEntity::GetLiveChildren()
{
    QList<XJxcClassifyEntity*> children;
    for (XTreeItemBaseEntity* sub : GetSubList()) {
        auto* child = qobject_cast<XJxcClassifyEntity*>(sub);
        if (child && !child->GetIsDelEntityState())
            children.append(child);
    }
    return children;
}

// The member stays in storages_, where SaveMembers can still write its changed link;
// RemoveStorageInitList would free it before that. A match ends the search in this node and below
// it, but the parent's loop still goes on to the sibling nodes.
void XJxcClassifyEntity::ClearStorageJxcClassify(const QString& id)
{
    for (XStorageEntity* storage : qAsConst(storages_)) {
        if (storage->GetId() == id) {
            storage->SetJxcClassifyEntity(nullptr);
            return;
        }
    }
    for (XJxcClassifyEntity* child : GetLiveChildren())
        child->ClearStorageJxcClassify(id);
}

void XJxcClassifyEntity::ClearCustomerJxcClassify(const QString& id)
{
    for (XCustomerEntity* customer : qAsConst(customers_)) {
        if (customer->GetId() == id) {
            customer->SetJxcClassifyEntity(nullptr);
            return;
        }
    }
    for (XJxcClassifyEntity* child : GetLiveChildren())
        child->ClearCustomerJxcClassify(id);
}

void XJxcClassifyEntity::ClearUsersDepartment(const QString& id)
{
    for (XUsersEntity* user : qAsConst(users_)) {
        if (user->GetId() == id) {
            user->SetDepartmentEntity(nullptr);
            return;
        }
    }
    for (XJxcClassifyEntity* child : GetLiveChildren())
        child->ClearUsersDepartment(id);
}

// Appends to `out` without clearing it, which is what lets the recursion gather the whole subtree
// in one list. Storehouses that were unlinked remain in storages_, so the null marker has to be
// tested here.
void XJxcClassifyEntity::GetStorageList(QList<XStorageEntity*>& out)
{
    for (XStorageEntity* storage : qAsConst(storages_)) {
        if (storage->GetJxcClassifyId() != NULL_STRING)
            out.append(storage);
    }
    for (XJxcClassifyEntity* child : GetLiveChildren())
        child->GetStorageList(out);
}

void XJxcClassifyEntity::GetCustomerList(QList<XCustomerEntity*>& out)
{
    for (XCustomerEntity* customer : qAsConst(customers_)) {
        if (customer->GetJxcClassifyId() != NULL_STRING)
            out.append(customer);
    }
    for (XJxcClassifyEntity* child : GetLiveChildren())
        child->GetCustomerList(out);
}

void XJxcClassifyEntity::GetUsersList(QList<XUsersEntity*>& out)
{
    for (XUsersEntity* user : qAsConst(users_)) {
        if (user->GetDepartmentId() != NULL_STRING)
            out.append(user);
    }
    for (XJxcClassifyEntity* child : GetLiveChildren())
        child->GetUsersList(out);
}

// ---- saving

bool XJxcClassifyEntity::Save(XInfo& info)
{
    // Run wraps the whole tree once. The recursion goes through SaveTree and not through the
    // children's Save, so a failure at any depth fails the whole save.
    return XJxcDocumentSave::Run(info, [this](XInfo& writeInfo) { return SaveTree(writeInfo); });
}

// Entity states steer the writes: 0 is stored as new, 1 is updated, and 2 is set once the row is
// written. Other states are passed over. The first failure returns false and leaves the rest
// unwritten.
bool XJxcClassifyEntity::SaveMembers(XInfo& info)
{
    for (XStorageEntity* storage : qAsConst(storages_)) {
        if (storage->GetEntityState() == 1) {
            XQueryObject query;
            query.AppendParam(XQueryParam(QStringLiteral("id"), qav::core::XQPO_EQUAL, storage->GetId(), true));
            if (!qav::service::jxc::XStorageService::GetService().Update(
                    {QStringLiteral("jxcClassify_id"), QStringLiteral("name")},
                    {storage->GetJxcClassifyId(), storage->GetName()}, query, false, info))
                return false;
            // The old state must be recorded before it is overwritten. Example: a storehouse goes
            // from 1 to 2 and a later write fails; the rollback puts back 1, so the next save
            // writes it again. Recorded afterwards, it would stay at 2 and be skipped.
            qav::core::XRemoteBatch::Remember(storage);
            qav::core::XTransactionJournal::Record(storage, storage->GetEntityState());
            storage->SetEntityState(2);
        } else if (storage->GetEntityState() == 0) {
            if (!storage->Save(info))
                return false;
            storage->SetEntityState(2);
        }
    }
    for (XCustomerEntity* customer : qAsConst(customers_)) {
        // Only changed customers are handled, and only their link is written; a new customer is
        // not stored from here.
        if (customer->GetEntityState() != 1)
            continue;
        XQueryObject query;
        query.AppendParam(XQueryParam(QStringLiteral("id"), qav::core::XQPO_EQUAL, customer->GetId(), true));
        if (!qav::service::customer::XCustomerService::GetService().Update(
                {QStringLiteral("jxcClassify_id")}, {customer->GetJxcClassifyId()}, query, false, info))
            return false;
        qav::core::XRemoteBatch::Remember(customer);
        qav::core::XTransactionJournal::Record(customer, customer->GetEntityState());
        customer->SetEntityState(2);
    }
    // Users filed under a department, or taken out of one, keep their membership in "department_id".
    for (qav::entity::basics::XUsersEntity* user : qAsConst(users_)) {
        if (user->GetEntityState() != 1)
            continue;
        XQueryObject query;
        query.AppendParam(XQueryParam(QStringLiteral("id"), qav::core::XQPO_EQUAL, user->GetId(), true));
        if (!qav::service::basics::XUsersService::GetService().Update(
                {QStringLiteral("department_id")}, {user->GetDepartmentId()}, query, false, info))
            return false;
        qav::core::XRemoteBatch::Remember(user);
        qav::core::XTransactionJournal::Record(user, user->GetEntityState());
        user->SetEntityState(2);
    }
    return true;
}

bool XJxcClassifyEntity::SaveTree(XInfo& info)
{
    // Members go first. When the node is being deleted, RemoveSubtreeRows later resets the links
    // in the rows; a member update after that would point a row back at the deleted node.
    if (!SaveMembers(info))
        return false;
    qav::core::XRemoteBatch::Remember(this);
    if (!qav::service::jxc::XJxcClassifyService::GetService().Save(this, false, info))
        return false;
    // Tested after the service's Save because state 4 means the row has been deleted. The children
    // need no save of their own then, as their rows go with the subtree.
    if (GetEntityState() == 4)
        return RemoveSubtreeRows(info);
    // Takes all child nodes, including those marked for deletion, so that their own deletion is
    // carried out too.
    for (XTreeItemBaseEntity* sub : GetSubList()) {
        auto* child = qobject_cast<XJxcClassifyEntity*>(sub);
        if (child && !child->SaveTree(info))
            return false;
    }
    return true;
}

bool XJxcClassifyEntity::RemoveSubtreeRows(XInfo& info)
{
    auto& service = qav::service::jxc::XJxcClassifyService::GetService();
    // Every node id of the subtree, read level by level from the rows (loaded or not).
    QList<QVariant> removed{GetId()};
    // Example: node A has children B and C, and B has child D. The rounds look below {A}, {B, C}
    // and {D}; the last finds nothing and ends the loop, with `removed` holding A, B, C and D.
    QList<QVariant> parents{GetId()};
    // The bound keeps parent_id values that form a loop from running this forever.
    for (int depth = 0; depth < 1000 && !parents.isEmpty(); ++depth) {
        XQueryObject query;
        query.AppendParam(XQueryParam(QStringLiteral("parent_id"), qav::core::XQPO_IN, parents, true));
        // The read gets its own result object, whose flag separates a failed read from a level
        // without children.
        XInfo readInfo;
        const QList<QVariant> children = service.FindProperty(query, QStringLiteral("id"), readInfo);
        if (!readInfo.GetIsFunResult()) {
            info.Append(readInfo.GetInfo());
            return false;
        }
        // The ids are read before this delete, since the next level can only be found through
        // them.
        if (!children.isEmpty() && !service.Remove(query, false, info))
            return false;
        removed += children;
        parents = children;
    }
    // Members filed under any removed node are unlinked, so none points at a node that is gone.
    XQueryObject members;
    bool ok = true;
    // The type of this node picks the members' table for the whole subtree. Updating by id list
    // also reaches members that were never loaded.
    switch (GetType()) {
    case qav::core::XJCT_Storage:
        members.AppendParam(XQueryParam(QStringLiteral("jxcClassify_id"), qav::core::XQPO_IN, removed, true));
        ok = qav::service::jxc::XStorageService::GetService().Update({QStringLiteral("jxcClassify_id")},
                                                                    {NULL_STRING}, members, false, info);
        break;
    case qav::core::XJCT_Customer:
        members.AppendParam(XQueryParam(QStringLiteral("jxcClassify_id"), qav::core::XQPO_IN, removed, true));
        ok = qav::service::customer::XCustomerService::GetService().Update({QStringLiteral("jxcClassify_id")},
                                                                          {NULL_STRING}, members, false, info);
        break;
    case qav::core::XJCT_Department:
        // Users name their node in department_id, not in jxcClassify_id as storehouses and
        // customers do.
        members.AppendParam(XQueryParam(QStringLiteral("department_id"), qav::core::XQPO_IN, removed, true));
        ok = qav::service::basics::XUsersService::GetService().Update({QStringLiteral("department_id")},
                                                                     {NULL_STRING}, members, false, info);
        break;
    default:
        break;
    }
    if (!ok)
        return false;
    // Runs only after all row writes succeeded. `pending` is a separate list, so taking entries
    // from it leaves the tree intact. MarkDeleted journals each state, so a rollback also revives
    // the loaded descendants.
    QList<XTreeItemBaseEntity*> pending = GetSubList();
    while (!pending.isEmpty()) {
        XTreeItemBaseEntity* sub = pending.takeFirst();
        XJxcDocumentSave::MarkDeleted(sub);
        pending += sub->GetSubList();
    }
    return true;
}

} // namespace qav::entity::jxc
