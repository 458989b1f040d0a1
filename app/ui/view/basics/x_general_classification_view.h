// The classifications of one kind: customers, departments or warehouses.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QPoint>
#include <QVariant>

class QAction;
class QGroupBox;
class QTreeWidgetItem;
class QVBoxLayout;

namespace qav::core {
class XBaseEntity;
class XTreeItemBaseEntity;
}
namespace qav::service::jxc {
class XJxcClassifyService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
class XLineEdit;
class XTextEdit;
class XTreeWidget;
}

namespace qav::ui::view {

// The classification tree of one kind (0 warehouses, 1 customers, 2 departments, whose members are
// users by "department_id") with the members filed under each node. Nodes are added from the tree's
// menu, renamed and sorted in the details box, moved by dragging and marked deleted; members are
// filed by picking them in the selection dialog (several at once) and taken out in the member
// table. Everything is written when the user saves, each root through its own save (node, members
// and subtree in one unit). The kind is the view's entity id, so each kind opens once.
class XGeneralClassificationView : public XBaseView
{
    Q_OBJECT
public:
    XGeneralClassificationView(int classifyType, QWidget* parent);
    ~XGeneralClassificationView() override;

    int GetClassifyType() const { return classifyType; }
    bool InitUiAndData(qav::core::XInfo& info) override;

    QList<qav::core::XTreeItemBaseEntity*>& GetRoots() { return roots_; }
    qav::core::XTreeItemBaseEntity* GetCurrentNode() const { return current_; }
    qav::ui::custom::XTreeWidget* GetTree() const { return tree_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }
    qav::ui::custom::XLineEdit* GetNameEdit() const { return nameEdit_; }
    qav::ui::custom::XLineEdit* GetSortEdit() const { return sortEdit_; }
    qav::ui::custom::XTextEdit* GetRemarkEdit() const { return remarkEdit_; }

signals:
    // The dispatcher connects it to the ribbon's join-request count; nothing here emits it.
    void RefreshApplyToEnterpriseCount();

public slots:
    void Save() override;
    void Paging();
    void Del(const QList<QVariant>& entityIdList);
    void ExtendBtn(const QString& btnName);

private slots:
    void TreeItemClicked(QTreeWidgetItem* item, int column);
    void TextEdited(const QVariant& value);
    void TreeRightMenu(const QPoint& pos);
    void TrigerMenu(QAction* pAction);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void OnDrop();

private:
    void RebuildTree();
    void PickMembers();
    void AddStorage();
    // The members of the current node and of its live subtree (see the node's member lists).
    QList<qav::core::XBaseEntity*> CurrentMembers() const;
    QString NodeFullName(const QString& nodeId) const;
    void WalkDrop(QTreeWidgetItem* parentItem);
    void Message(qav::core::XLanguageContentType text);

    int classifyType;
    bool isLoading_ = false;
    QList<qav::core::XTreeItemBaseEntity*> roots_; // owned, with their subtrees
    qav::core::XTreeItemBaseEntity* current_ = nullptr;
    QVBoxLayout* rightLayout_ = nullptr;
    qav::ui::custom::XTreeWidget* tree_ = nullptr;
    QGroupBox* detailsBox_ = nullptr;
    qav::ui::custom::XLineEdit* nameEdit_ = nullptr;
    qav::ui::custom::XTextEdit* remarkEdit_ = nullptr;
    qav::ui::custom::XLineEdit* sortEdit_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    qav::service::jxc::XJxcClassifyService* service_;
};

} // namespace qav::ui::view
