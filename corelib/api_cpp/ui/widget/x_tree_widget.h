// The system's tree widget.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_help_type.h"
#include <QList>
#include <QSet>
#include <QString>
#include <QTreeWidget>

class QAction;

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::custom {

class XTreeWidgetItem;

// A tree that keeps a flat list of its items for look-up by id, remembers which item ids are
// expanded (so that a refilled tree opens the same branches again), filters its items by text and
// turns the Delete key, drops and hovering into signals.
class QAV_CORE_API XTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit XTreeWidget(QWidget* parent = nullptr);
    ~XTreeWidget() override;

    // Adds the item to the item list; it does not insert it into the tree.
    void append(XTreeWidgetItem* item);
    // Expands, for each remembered id, the first listed item with that id.
    void RefreshExpanded();

    const QList<XTreeWidgetItem*>& GetItemList() const { return items_; }
    const QList<QString>& GetExpandedIdList() const { return expandedIds_; }
    QList<QString>& GetTreeItemExpandedIdList() { return expandedIds_; }
    void SetTreeItemExpandedIdList(const QList<QString>& ids);
    // The first listed item with this id, or null.
    XTreeWidgetItem* GetItemById(const QString& id) const;
    // The first listed record item (type 1001) with an entity and this id, or null.
    XTreeWidgetItem* GetEntityItem(const QString& id) const;
    // The entities of the listed record items, in listing order; they stay owned by their items.
    QList<qav::core::XBaseEntity*> GetEntityList() const;
    // Makes the first listed record item with this id current; nothing when there is none.
    void Selected(const QString& id);
    // Shows the listed items whose text contains `text` (all for an empty text) with their
    // ancestors expanded, and hides the other listed items.
    void ScreenItem(const QString& text);
    // Takes the item and its descendants out of the item list (they are being deleted).
    void RemoveWithChildren(QTreeWidgetItem* item);

public slots:
    // Clears the tree and its item list; the remembered expanded ids stay.
    void Clear();

signals:
    // The action lives only during the emission: connect directly and do not keep it.
    void SendDelEntity(QAction* action);
    void SendHelpType(qav::core::XHelpType type);
    void SendDrop();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void ItemExpanded(QTreeWidgetItem* item);
    void ItemCollapsed(QTreeWidgetItem* item);
    void ItemEntered(QTreeWidgetItem* item, int column);

private:
    void HiddenAllItem();

    QList<XTreeWidgetItem*> items_; // not owned: the items belong to the tree
    QList<QString> expandedIds_;
    QSet<QString> expandedIdSet_; // the same ids, for a quick membership test
};

} // namespace qav::ui::custom
