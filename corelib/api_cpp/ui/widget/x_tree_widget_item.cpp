// Item of the system's entity trees.
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/ui/widget/x_tree_widget.h"

namespace qav::ui::custom {

XTreeWidgetItem::XTreeWidgetItem(const QString& id, QTreeWidget* widget, ItemType type, QString text,
                                 qav::core::XBaseEntity* entity, const QIcon& icon)
    : QTreeWidgetItem(widget, QStringList{text}, type), id_(id), entity_(entity)
{
    Init(icon);
}

XTreeWidgetItem::XTreeWidgetItem(const QString& id, XTreeWidgetItem* parent, ItemType type, QString text,
                                 qav::core::XBaseEntity* entity, const QIcon& icon)
    : QTreeWidgetItem(parent, QStringList{text}, type), id_(id), entity_(entity)
{
    Init(icon);
}

void XTreeWidgetItem::Init(const QIcon& icon) { setIcon(0, icon); }

// An item deleted while it is still in a tree takes itself and its children (deleted with it) out
// of the tree's item list, so that the list never holds a deleted item.
XTreeWidgetItem::~XTreeWidgetItem()
{
    if (auto* tree = qobject_cast<XTreeWidget*>(treeWidget()))
        tree->RemoveWithChildren(this);
    delete entity_;
}

} // namespace qav::ui::custom
