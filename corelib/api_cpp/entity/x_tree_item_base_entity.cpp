// Base of records that form a tree within one enterprise.
#include "api_cpp/entity/x_tree_item_base_entity.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include <QIcon>
#include <algorithm>

namespace qav::core {

// Sets no enterprise, parent or remark, so these keep their field defaults, unlike in the
// constructor below.
XTreeItemBaseEntity::XTreeItemBaseEntity() : XBaseEntity(QString()) {}

XTreeItemBaseEntity::XTreeItemBaseEntity(const QString& enterpriseId, const QString& name, const QString& remark)
    : XBaseEntity(name)
{
    SetEnterpriseId(enterpriseId);
    // This parent id is what RecurAppendData recognises as a root, so a new record is top level
    // until it is given a parent.
    SetParentId(NULL_STRING);
    SetRemark(remark);
}

// The copy takes the columns, including the parent id, but neither parent_ nor subList_. Children
// belong to one node, and sharing the list would delete them twice.
XTreeItemBaseEntity::XTreeItemBaseEntity(const XTreeItemBaseEntity& other)
    : XBaseEntity(other),
      parentId_(other.parentId_),
      remark_(other.remark_),
      enterpriseId_(other.enterpriseId_),
      sort_(other.sort_),
      type_(other.type_)
{
}

// Deletes the whole subtree, since each child does the same for its own children. A child that is
// deleted separately must first be taken out with RemoveSub.
XTreeItemBaseEntity::~XTreeItemBaseEntity() { qDeleteAll(subList_); }

XTreeItemBaseEntity* XTreeItemBaseEntity::Clone() { return new XTreeItemBaseEntity(*this); }

XTreeItemBaseEntity& XTreeItemBaseEntity::SetParentId(QString strParentId)
{
    SetColumnValue(parentId_, "parent_id", strParentId);
    return *this;
}

XTreeItemBaseEntity& XTreeItemBaseEntity::SetRemark(QString strRemark)
{
    SetColumnValue(remark_, "remark", strRemark);
    return *this;
}

XTreeItemBaseEntity& XTreeItemBaseEntity::SetEnterpriseId(QString strEnterpriseId)
{
    SetColumnValue(enterpriseId_, "enterprise_id", strEnterpriseId);
    return *this;
}

XTreeItemBaseEntity& XTreeItemBaseEntity::SetSort(int iSort)
{
    SetColumnValue(sort_, "sort", iSort);
    return *this;
}

XTreeItemBaseEntity& XTreeItemBaseEntity::SetType(int iType)
{
    SetColumnValue(type_, "type", iType);
    return *this;
}

XTreeItemBaseEntity& XTreeItemBaseEntity::SetParent(XTreeItemBaseEntity* parent)
{
    // Sets only the link that GetFullName and GetIsSelfOrAncestor follow. The parent id and the
    // parent's child list are left alone.
    parent_ = parent;
    return *this;
}

void XTreeItemBaseEntity::AppendSub(XTreeItemBaseEntity* child)
{
    if (!child)
        return;
    // Takes ownership and aligns the child's parent id, but does not set parent_. The child must
    // not be in the list yet, because the destructor deletes every entry.
    child->SetParentId(GetId());
    subList_.append(child);
}

XTreeItemBaseEntity& XTreeItemBaseEntity::RemoveSub(XTreeItemBaseEntity* child)
{
    // The child is not deleted, so ownership goes back to the caller. Its parent id and parent
    // link stay as they were.
    subList_.removeAll(child);
    return *this;
}

// Children that are also in the new list are kept, not deleted and adopted again.
void XTreeItemBaseEntity::SetSubList(QList<XTreeItemBaseEntity*>& list)
{
    for (XTreeItemBaseEntity* child : qAsConst(subList_)) {
        if (!list.contains(child))
            delete child;
    }
    // The given list must be a different object from subList_, because this clears the one before
    // the other is read.
    subList_.clear();
    for (XTreeItemBaseEntity* child : qAsConst(list))
        subList_.append(child);
}

XTreeItemBaseEntity* XTreeItemBaseEntity::GetByList(const QList<XTreeItemBaseEntity*>& list, const QString& id)
{
    for (XTreeItemBaseEntity* node : list) {
        // Depth first: a node is tested before its subtree, and the subtree before the next
        // sibling. With repeated ids the first in that order is returned. The lists must hold no
        // null entries.
        if (node->GetId() == id)
            return node;
        if (XTreeItemBaseEntity* found = GetByList(node->subList_, id))
            return found;
    }
    return nullptr;
}

QString XTreeItemBaseEntity::GetFullName()
{
    QString text = QLatin1Char('[') + GetName() + QLatin1Char(']');
    // Walks upwards and prefixes each ancestor, so a node C under B under A reads [A]->[B]->[C].
    for (const XTreeItemBaseEntity* node = parent_; node; node = node->parent_)
        text = QLatin1Char('[') + node->GetName() + QStringLiteral("]->") + text;
    return text;
}

bool XTreeItemBaseEntity::GetIsSelfOrAncestor(const XTreeItemBaseEntity* node) const
{
    // Compares pointers, not ids, and starts with the node itself. The walk ends at a null
    // parent_, so the chain must be free of circles.
    for (const XTreeItemBaseEntity* current = this; current; current = current->parent_) {
        if (current == node)
            return true;
    }
    return false;
}

// Each node is linked at most once: a node that already has a parent, or that is the parent or one
// of its ancestors, is not linked again. Rows with repeated ids or circular parent ids therefore
// cannot make a node owned twice or send the recursion round in a circle.
void XTreeItemBaseEntity::RecurAppendData(XTreeItemBaseEntity* parent, QList<XTreeItemBaseEntity*>& all,
                                          QList<XTreeItemBaseEntity*>& roots)
{
    // Called with a null parent, it looks for roots; each node found then scans all rows for its
    // own children. Rows may therefore come in any order. A row that no root leads to ends up in
    // neither the roots nor a child list.
    for (XTreeItemBaseEntity* node : qAsConst(all)) {
        if (parent) {
            if (node->GetParentId() == parent->GetId() && !node->parent_ && !roots.contains(node)
                && !parent->GetIsSelfOrAncestor(node)) {
                // The link must be set before the recursion, whose checks rely on parent_ to see
                // that this node is taken.
                node->SetParent(parent);
                node->SetParentId(parent->GetId());
                parent->subList_.append(node);
                RecurAppendData(node, all, roots);
            }
        } else if (node->GetParentId() == NULL_STRING && !roots.contains(node)) {
            roots.append(node);
            RecurAppendData(node, all, roots);
        }
        // Runs for every scanned row, linked or not, and after the parent id has been set.
        node->SetEntityState(2);
    }
}

void XTreeItemBaseEntity::UpdateTreeWidgetShow(QList<XTreeItemBaseEntity*>& list, qav::ui::custom::XTreeWidget* widget)
{
    // An empty list returns before the clearing, so the widget keeps what it shows.
    if (list.isEmpty() || !widget)
        return;
    widget->Clear();
    UpdateTreeWidgetDataShow(list, widget, nullptr);
    widget->RefreshExpanded();
}

void XTreeItemBaseEntity::UpdateTreeWidgetDataShow(QList<XTreeItemBaseEntity*>& list,
                                                   qav::ui::custom::XTreeWidget* widget,
                                                   qav::ui::custom::XTreeWidgetItem* parentItem)
{
    using qav::ui::custom::XTreeWidgetItem;
    // An empty child list ends the recursion here.
    if (list.isEmpty() || !widget)
        return;
    // Reorders the caller's list itself, and on deeper levels each node's own child list. Nodes
    // with an equal sort value keep their relative order.
    std::stable_sort(list.begin(), list.end(),
                     [](const XTreeItemBaseEntity* a, const XTreeItemBaseEntity* b) { return a->sort_ < b->sort_; });
    const QIcon icon(QStringLiteral(":/jxc/accountingCost.png"));
    for (XTreeItemBaseEntity* node : qAsConst(list)) {
        // Skipping the node also skips its whole subtree, because the recursion sits further down
        // in this loop.
        if (node->GetIsDelEntityState())
            continue;
        // Without a parent item the new item is attached to the widget as a top-level one.
        XTreeWidgetItem* item = parentItem
            ? new XTreeWidgetItem(node->GetId(), parentItem, 1001, node->GetName(), nullptr, icon)
            : new XTreeWidgetItem(node->GetId(), widget, 1001, node->GetName(), nullptr, icon);
        widget->append(item); // the item belongs to the tree
        UpdateTreeWidgetDataShow(node->subList_, widget, item);
    }
}

} // namespace qav::core
