// The system's tree widget.
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"

namespace qav::ui::custom {

XTreeWidget::XTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    connect(this, &QTreeWidget::itemExpanded, this, &XTreeWidget::OnItemExpanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &XTreeWidget::OnItemCollapsed);
}

void XTreeWidget::Clear()
{
    items_.clear(); // first: the items are deleted by clear()
    clear();
}

void XTreeWidget::append(XTreeWidgetItem* item)
{
    if (item)
        items_.append(item);
}

void XTreeWidget::RefreshExpanded()
{
    const QList<QString> ids = expandedIds_;
    for (const QString& id : ids) {
        if (XTreeWidgetItem* item = GetItemById(id))
            item->setExpanded(true);
    }
}

XTreeWidgetItem* XTreeWidget::GetItemById(const QString& id) const
{
    for (XTreeWidgetItem* item : items_) {
        if (item->GetId() == id)
            return item;
    }
    return nullptr;
}

void XTreeWidget::RemoveWithChildren(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i)
        RemoveWithChildren(item->child(i));
    if (auto* treeItem = dynamic_cast<XTreeWidgetItem*>(item))
        items_.removeAll(treeItem);
}

void XTreeWidget::OnItemExpanded(QTreeWidgetItem* item)
{
    auto* treeItem = dynamic_cast<XTreeWidgetItem*>(item);
    if (treeItem && !expandedIds_.contains(treeItem->GetId()))
        expandedIds_.append(treeItem->GetId());
}

void XTreeWidget::OnItemCollapsed(QTreeWidgetItem* item)
{
    if (auto* treeItem = dynamic_cast<XTreeWidgetItem*>(item))
        expandedIds_.removeAll(treeItem->GetId());
}

} // namespace qav::ui::custom
