// The navigation dock: project, material and cost-application trees of the enterprise.
#pragma once
#include "ui/dockwidget/x_base_dockwidget.h"
#include <QStringList>

class QComboBox;
class QHBoxLayout;
class QSpacerItem;
class QToolButton;
class QTreeWidgetItem;
class QVBoxLayout;

namespace qav::core {
class XObjectRepository;
}
namespace qav::ui::custom {
class XLineEdit;
class XTreeWidget;
class XTreeWidgetItem;
}
namespace qav::service::customer {
class XEnterpriseService;
}

namespace qav::ui::dockwidget {

// Browses the enterprise's data (projects by year, materials by kind, approved cost applications),
// opens views, drags materials into views and applies the property dock's edits to the entities it
// shows.
class XTreeDockwidget : public XBaseDockwidget
{
    Q_OBJECT
public:
    explicit XTreeDockwidget(QWidget* parent);
    ~XTreeDockwidget() override;

    // The entity id of the current item, the null marker when there is none.
    QString GetCurrentEntityId() const;
    QList<QString> GetTreeItemExpandedIdList() const;

    bool PropertyChanged(const QVector<QString>& entityIds, const QVector<QString>& propertyNames,
                         const QVector<QVariant>& values, qav::core::XInfo& info) override;
    using XBaseDockwidget::PropertyChanged;
    void PropertySelectedEntity(const QString& entityId) override;
    void Refresh() override;

    qav::ui::custom::XTreeWidget* GetTreeWidget() const { return treeWidget; }
    QComboBox* GetTreeSelector() const { return treeSelector; }
    qav::ui::custom::XLineEdit* GetSearchEdit() const { return searchEdit; }

signals:
    void SendShortcutKey(QAction* pAction);
    void SendOpenView(QAction* pAction);

public slots:
    void RefreshTree(qav::core::XTreeRefreshType refreshType);
    void ItemClicked(QTreeWidgetItem* item, int column);
    void TreeRightMenu(const QPoint& pos);
    void OnShortcutKey(QAction* pAction);

private slots:
    void ItemDoubleClicked(QTreeWidgetItem* item, int column);
    void ItemPressed(QTreeWidgetItem* item, int column);
    void AllItemOpen(bool = false);
    void AllItemFold(bool = false);
    void OnRefresh(bool = false);
    void SearchEdited(const QString& text);
    void OnTreeTypeChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QVBoxLayout* layout = nullptr;
    qav::ui::custom::XLineEdit* searchEdit = nullptr;
    QHBoxLayout* buttonLayout = nullptr;
    QComboBox* treeSelector = nullptr;
    QSpacerItem* spacer = nullptr;
    QToolButton* openAllButton = nullptr;
    QToolButton* foldAllButton = nullptr;
    QToolButton* refreshButton = nullptr;
    qav::ui::custom::XTreeWidget* treeWidget = nullptr;
    QList<qav::core::XTreeRefreshType> pendingReloads;
    // Top-level items of the build under way, added to the tree when the build finishes.
    QList<QTreeWidgetItem*> pendingTopLevelItems;
    qav::service::customer::XEnterpriseService* enterpriseService = nullptr;

private:
    void InitProjectTree();
    void InitMaterialTree();
    void InitJxcTree();
    // Reads the enterprise's lists of these keys from the store again; a failure of the tree's
    // main list (read through `repository`) goes to the command dock.
    void Reload(const QList<QString>& keys, qav::core::XObjectRepository& repository);
    // Empties the tree, with the top-level items of a build that did not finish.
    void ClearTree();
    // Adds the new top-level items to the tree, re-expands the remembered items, forgets the
    // pending reloads and offers the entities.
    void FinishBuild();
    // A new item registered with the tree: under `parent`, or top-level when it is null.
    qav::ui::custom::XTreeWidgetItem* NewItem(qav::ui::custom::XTreeWidgetItem* parent, const QString& id, int type,
                                              const QString& title, qav::core::XBaseEntity* entity,
                                              const QString& icon, qav::core::XHelpType helpType);
};

} // namespace qav::ui::dockwidget
