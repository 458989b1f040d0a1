// The system's tree widget.
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>

namespace qav::ui::custom {

namespace {
// Runs a tree beside a flat list, items_, that callers fill through append; look-ups, the filter
// and the entity list walk that list and so see only listed items. Opening and closing branches
// updates expandedIds_ and expandedIdSet_ through the slots, and RefreshExpanded replays them on a
// refilled tree. RemoveWithChildren keeps the list free of items that are being deleted. The key,
// drop and hover handlers turn input into signals.
const XTreeWidgetItem::ItemType ENTITY_ITEM = 1001;
}

XTreeWidget::XTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    static const int helpTypeId = qRegisterMetaType<qav::core::XHelpType>("qav::core::XHelpType");
    Q_UNUSED(helpTypeId)
    setHeaderHidden(true);
    setExpandsOnDoubleClick(false);
    // Without tracking, itemEntered would not arrive for plain hovering, and ItemEntered could not
    // announce help types.
    setMouseTracking(true);
    connect(this, &QTreeWidget::itemCollapsed, this, &XTreeWidget::ItemCollapsed);
    connect(this, &QTreeWidget::itemExpanded, this, &XTreeWidget::ItemExpanded);
    connect(this, &QTreeWidget::itemEntered, this, &XTreeWidget::ItemEntered);
}

// The items are deleted by the base destructor; the list must not be touched by their destructors
// after this class is gone, so it is emptied here and the items find no XTreeWidget any more.
XTreeWidget::~XTreeWidget() { items_.clear(); }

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

void XTreeWidget::SetTreeItemExpandedIdList(const QList<QString>& ids)
{
    expandedIds_ = ids;
    // The set folds repeated ids while the list keeps them; ItemCollapsed allows for that.
    expandedIdSet_ = QSet<QString>(ids.cbegin(), ids.cend());
}

// One pass over the items, each looked up in the set of remembered ids, expands the first item of
// each id: no index of the whole tree is built, so a large tree with few remembered ids stays cheap.
void XTreeWidget::RefreshExpanded()
{
    if (expandedIdSet_.isEmpty())
        return;
    // Ids are struck from this copy as they are found, so a later item with the same id stays as
    // it is. With ids a and b and items a, c, a, b, the first and the fourth are expanded.
    QSet<QString> pending = expandedIdSet_;
    // setExpanded emits itemExpanded, and a receiver may append items; looping over a copy of the
    // list keeps the iteration valid.
    const QList<XTreeWidgetItem*> items = items_;
    for (XTreeWidgetItem* item : items) {
        if (pending.remove(item->GetId())) {
            item->setExpanded(true);
            if (pending.isEmpty())
                break;
        }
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

XTreeWidgetItem* XTreeWidget::GetEntityItem(const QString& id) const
{
    for (XTreeWidgetItem* item : items_) {
        // Unlike GetItemById, this passes over an item of another type that happens to carry the
        // same id.
        if (item->GetItemType() == ENTITY_ITEM && item->GetEntity() && item->GetId() == id)
            return item;
    }
    return nullptr;
}

QList<qav::core::XBaseEntity*> XTreeWidget::GetEntityList() const
{
    QList<qav::core::XBaseEntity*> entities;
    for (XTreeWidgetItem* item : items_) {
        if (item->GetItemType() == ENTITY_ITEM && item->GetEntity())
            entities.append(item->GetEntity());
    }
    return entities;
}

void XTreeWidget::Selected(const QString& id)
{
    for (XTreeWidgetItem* item : items_) {
        if (item->GetItemType() == ENTITY_ITEM && item->GetId() == id) {
            setCurrentItem(item);
            return;
        }
    }
}

void XTreeWidget::HiddenAllItem()
{
    for (XTreeWidgetItem* item : items_)
        item->setHidden(true);
}

void XTreeWidget::ScreenItem(const QString& text)
{
    // All listed items are hidden first, so that showing a match can then reopen its ancestors,
    // whether they match or not.
    HiddenAllItem();
    QSet<QTreeWidgetItem*> shownAncestors; // each chain above is walked once per filter
    for (XTreeWidgetItem* item : items_) {
        if (!item->IsTextContain(text))
            continue;
        item->setHidden(false);
        for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent()) {
            // An ancestor in the set had the rest of its chain shown with it. For two matches in
            // folder f under root r, the first walk adds f and r, and the second stops at f.
            if (shownAncestors.contains(parent))
                break;
            shownAncestors.insert(parent);
            parent->setHidden(false);
            // Opening a closed branch also reaches ItemExpanded, so branches opened by the filter
            // join the remembered ids.
            parent->setExpanded(true);
        }
    }
}

// Runs from the item's destructor body, while its children are still attached and the cast to
// XTreeWidgetItem still works. Plain items are not listed themselves, but their children are still
// visited.
void XTreeWidget::RemoveWithChildren(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i)
        RemoveWithChildren(item->child(i));
    if (auto* treeItem = dynamic_cast<XTreeWidgetItem*>(item))
        items_.removeAll(treeItem);
}

void XTreeWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier) {
        const QModelIndex index = indexAt(event->pos());
        if (index.isValid()) {
            QItemSelectionModel* selection = selectionModel();
            // Only the selection changes: the current item stays, so the Delete key still acts on
            // the item that was current before this click.
            selection->select(index, selection->isSelected(index) ? QItemSelectionModel::Deselect
                                                                  : QItemSelectionModel::Select);
            return;
        }
    } else if (event->button() == Qt::RightButton) {
        // A context menu applies to what was selected before the press.
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void XTreeWidget::keyPressEvent(QKeyEvent* event)
{
    // Other keys end here without reaching the base class, so its keyboard navigation does not
    // run.
    if (event->key() != Qt::Key_Delete && event->key() != Qt::Key_Period)
        return;
    auto* item = dynamic_cast<XTreeWidgetItem*>(currentItem());
    if (!item || item->GetItemType() != ENTITY_ITEM || !item->GetEntity())
        return;
    const int commandType = item->GetEntity()->GetDelCommandType();
    if (commandType == 0)
        return;
    XAction action(QString(), 4, commandType, nullptr);
    action.AddNeed(1);
    // The id is read from the entity, not from the item, whose own id can be changed separately
    // through SetId.
    action.AddParam(QStringLiteral("curEntityId"), QVariant(item->GetEntity()->GetId()));
    emit SendDelEntity(&action);
}

void XTreeWidget::dropEvent(QDropEvent* event)
{
    // The base class completes the drop first, so receivers of SendDrop see the tree as it is
    // afterwards.
    QTreeWidget::dropEvent(event);
    emit SendDrop();
}

void XTreeWidget::ItemExpanded(QTreeWidgetItem* item)
{
    auto* treeItem = dynamic_cast<XTreeWidgetItem*>(item);
    // The check keeps an id from being listed twice, for instance when RefreshExpanded opens a
    // branch that is already remembered.
    if (treeItem && !expandedIdSet_.contains(treeItem->GetId())) {
        expandedIds_.append(treeItem->GetId());
        expandedIdSet_.insert(treeItem->GetId());
    }
}

void XTreeWidget::ItemCollapsed(QTreeWidgetItem* item)
{
    auto* treeItem = dynamic_cast<XTreeWidgetItem*>(item);
    if (!treeItem)
        return;
    const int at = expandedIds_.indexOf(treeItem->GetId());
    if (at < 0)
        return;
    expandedIds_.removeAt(at);
    // An id that was set twice keeps its place in the set until its last copy has left the list.
    if (!expandedIds_.contains(treeItem->GetId()))
        expandedIdSet_.remove(treeItem->GetId());
}

void XTreeWidget::ItemEntered(QTreeWidgetItem* item, int)
{
    if (auto* treeItem = dynamic_cast<XTreeWidgetItem*>(item))
        emit SendHelpType(treeItem->GetHelpType());
}

} // namespace qav::ui::custom
