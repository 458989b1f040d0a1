// One item of the enterprise's tree of accounting cost items.
#include "api_cpp/entity/financial/x_accounting_cost_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/financial/x_accounting_cost_service.h"
#include <QSet>

namespace qav::entity::financial {

using qav::core::NULL_STRING;
using qav::core::XInfo;
using qav::entity::jxc::XJxcDocumentSave;

// Keeps cost items as a tree in which each item owns the children in its list and frees them with
// itself. BuildTree turns flat rows, linked only by parent id, into that tree and passes full
// names and the storage flag downwards. Save hands SaveTree to XJxcDocumentSave::Run; SaveTree
// writes an item before its children or, for a deleted item, removes the stored descendants too.
XAccountingCostEntity::XAccountingCostEntity() : XAccountingCostEntity(NULL_STRING, QString(), QString()) {}

XAccountingCostEntity::XAccountingCostEntity(const QString& enterpriseId, const QString& name, const QString& remark)
    : XBaseEntity(name)
{
    SetEntityName(1064);
    SetEnterpriseId(enterpriseId);
    SetParentId(NULL_STRING);
    SetRemark(remark);
}

// The children are not copied, so a clone starts without any; sharing the pointers would make both
// destructors free them.
XAccountingCostEntity::XAccountingCostEntity(const XAccountingCostEntity& other)
    : XBaseEntity(other),
      enterpriseId_(other.enterpriseId_),
      parentId_(other.parentId_),
      remark_(other.remark_),
      isInStorage_(other.isInStorage_),
      fullName_(other.fullName_)
{
}

XAccountingCostEntity::~XAccountingCostEntity() { qDeleteAll(subs_); }

XAccountingCostEntity* XAccountingCostEntity::Clone() { return new XAccountingCostEntity(*this); }

X_COLUMN_SETTER(XAccountingCostEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XAccountingCostEntity, SetParentId, const QString&, parentId_, "parent_id")
X_COLUMN_SETTER(XAccountingCostEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XAccountingCostEntity, SetIsInStorage, bool, isInStorage_, "is_in_storage")

void XAccountingCostEntity::AppendSub(XAccountingCostEntity* sub)
{
    // A child listed twice would be freed twice by the destructor, so duplicates are ignored along
    // with null and the item itself.
    if (!sub || sub == this || subs_.contains(sub))
        return;
    sub->SetParentId(GetId());
    subs_.append(sub);
}

void XAccountingCostEntity::SetSubList(const QList<XAccountingCostEntity*>& subs)
{
    for (XAccountingCostEntity* held : qAsConst(subs_)) {
        // Children found in both lists survive: with A and B held and B and C given, only A is
        // freed. The parent ids of the new entries are not changed here.
        if (!subs.contains(held))
            delete held;
    }
    subs_ = subs;
}

QList<XAccountingCostEntity*> XAccountingCostEntity::BuildTree(const QList<XAccountingCostEntity*>& rows)
{
    QList<XAccountingCostEntity*> roots;
    QSet<XAccountingCostEntity*> placed;
    QList<XAccountingCostEntity*> level;
    for (XAccountingCostEntity* row : rows) {
        row->SetFullName(row->GetName());
        if (row->parentId_ == NULL_STRING) {
            roots.append(row);
            placed.insert(row);
        }
    }
    level = roots;
    // Level by level, so a cycle in stored parent ids can never recurse without end.
    while (!level.isEmpty()) {
        QList<XAccountingCostEntity*> next;
        for (XAccountingCostEntity* parent : qAsConst(level)) {
            for (XAccountingCostEntity* row : rows) {
                // The placed check attaches a row at most once, so it gets a single owner.
                if (placed.contains(row) || row->parentId_ != parent->GetId())
                    continue;
                placed.insert(row);
                // The parent's full name is already complete because its level was handled
                // earlier: "Costs" over "Fuel" over "Diesel" gives "Costs->Fuel->Diesel".
                row->SetFullName(parent->GetFullName() + QStringLiteral("->") + row->GetName());
                row->SetParent(parent);
                // Working from the top down lets a flag set on one item reach its descendants at
                // every depth.
                if (parent->isInStorage_)
                    row->isInStorage_ = true;
                parent->subs_.append(row);
                next.append(row);
            }
        }
        level = next;
    }
    for (XAccountingCostEntity* row : rows) {
        // Rows that no root reaches, such as two rows naming each other as parent, are freed here.
        // After the call, use only the returned roots, as pointers in rows may be gone.
        if (placed.contains(row))
            row->SetEntityState(2);
        else
            delete row;
    }
    return roots;
}

bool XAccountingCostEntity::Save(XInfo& info)
{
    return XJxcDocumentSave::Run(info, [this](XInfo& writeInfo) { return SaveTree(writeInfo); });
}

bool XAccountingCostEntity::SaveTree(XInfo& info)
{
    auto& service = qav::service::financial::XAccountingCostService::GetService();
    qav::core::XRemoteBatch::Remember(this);
    if (!service.Save(this, false, info))
        return false;
    // State 4 is handled as deletion. In other states the children are saved after their parent,
    // and the first failure ends the walk.
    if (GetEntityState() != 4) {
        for (XAccountingCostEntity* sub : qAsConst(subs_)) {
            if (!sub->SaveTree(info))
                return false;
        }
        return true;
    }
    // A deleted item takes every descendant row with it, loaded or not, level by level.
    QList<QVariant> parents{GetId()};
    for (int depth = 0; depth < 1000 && !parents.isEmpty(); ++depth) {
        qav::core::XQueryObject query;
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("parent_id"), qav::core::XQPO_IN, parents, true));
        XInfo readInfo;
        // The ids are read before the rows are removed, since the next level can be found only
        // through them.
        const QList<QVariant> children = service.FindProperty(query, QStringLiteral("id"), readInfo);
        // A failed read ends the save, so it is not mistaken for an item without children.
        if (!readInfo.GetIsFunResult()) {
            info.Append(readInfo.GetInfo());
            return false;
        }
        // The same query selects the rows to remove, namely those whose parent_id is in the
        // current level.
        if (!children.isEmpty() && !service.Remove(query, false, info))
            return false;
        parents = children;
    }
    // The loaded descendants are marked as well, so the objects in memory agree with the removed
    // rows. A work list replaces recursion: each item taken from the front adds its own children
    // at the end.
    QList<XAccountingCostEntity*> pending = subs_;
    while (!pending.isEmpty()) {
        XAccountingCostEntity* sub = pending.takeFirst();
        XJxcDocumentSave::MarkDeleted(sub);
        pending += sub->subs_;
    }
    return true;
}

} // namespace qav::entity::financial
