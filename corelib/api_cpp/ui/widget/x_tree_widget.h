// The system's tree widget.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QList>
#include <QString>
#include <QTreeWidget>

namespace qav::ui::custom {

class XTreeWidgetItem;

// A tree that keeps a flat list of its items for look-up by id and remembers which item ids are
// expanded, so that a refilled tree opens the same branches again.
class QAV_CORE_API XTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit XTreeWidget(QWidget* parent = nullptr);

    // Clears the tree and its item list; the remembered expanded ids stay.
    void Clear();
    // Adds the item to the item list; it does not insert it into the tree.
    void append(XTreeWidgetItem* item);
    // Expands, for each remembered id, the first listed item with that id.
    void RefreshExpanded();

    const QList<XTreeWidgetItem*>& GetItemList() const { return items_; }
    const QList<QString>& GetExpandedIdList() const { return expandedIds_; }
    // The first listed item with this id, or null.
    XTreeWidgetItem* GetItemById(const QString& id) const;
    // Takes the item and its descendants out of the item list (they are being deleted).
    void RemoveWithChildren(QTreeWidgetItem* item);

private:
    void OnItemExpanded(QTreeWidgetItem* item);
    void OnItemCollapsed(QTreeWidgetItem* item);

    QList<XTreeWidgetItem*> items_; // not owned: the items belong to the tree
    QList<QString> expandedIds_;
};

} // namespace qav::ui::custom
