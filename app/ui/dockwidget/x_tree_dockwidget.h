// The navigation dock: project, material and cost-application trees of the enterprise.
#pragma once
#include "ui/dockwidget/x_base_dockwidget.h"
#include <QStringList>

class QTreeWidgetItem;

namespace qav::ui::custom {
class XTreeWidget;
}

namespace qav::ui::dockwidget {

// Browses the enterprise's data and starts commands from it. This form holds the tree widget and
// the interface the main window uses; the trees themselves are built by the navigation work.
class XTreeDockwidget : public XBaseDockwidget
{
    Q_OBJECT
public:
    explicit XTreeDockwidget(QWidget* parent);
    ~XTreeDockwidget() override;

    // The entity id of the current item, the null marker when there is none.
    QString GetCurrentEntityId() const;
    QList<QString> GetTreeItemExpandedIdList() const;

signals:
    void SendShortcutKey(QAction* pAction);
    void SendOpenView(QAction* pAction);

public slots:
    void RefreshTree(qav::core::XTreeRefreshType refreshType);
    void ItemClicked(QTreeWidgetItem* item, int column);
    void TreeRightMenu(const QPoint& pos);
    void OnShortcutKey(QAction* pAction);

protected:
    qav::ui::custom::XTreeWidget* treeWidget = nullptr;
};

} // namespace qav::ui::dockwidget
