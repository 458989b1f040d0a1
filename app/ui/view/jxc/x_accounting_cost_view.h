// The accounting cost categories of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QVariant>

class QAction;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QTreeWidgetItem;
namespace qav::entity::financial {
class XAccountingCostEntity;
}
namespace qav::service::financial {
class XAccountingCostService;
}
namespace qav::ui::custom {
class XBoolEditWidget;
class XLineEdit;
class XTextEdit;
class XTreeWidget;
}

namespace qav::ui::view {

// The enterprise's tree of accounting cost categories (view type 801): a click fills the name,
// remark and "include receipt goods" editors, whose edits change the category at once; the tree's
// context menu adds level-1, peer and sub categories and deletes, acting on the item under the
// cursor. Save writes the tree; a deleted category takes its sub-categories with it.
class XAccountingCostView : public XBaseView
{
    Q_OBJECT
public:
    explicit XAccountingCostView(QWidget* parent);
    ~XAccountingCostView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    const QList<qav::entity::financial::XAccountingCostEntity*>& GetRoots() const { return roots_; }
    qav::entity::financial::XAccountingCostEntity* GetCurrent() const { return current_; }
    qav::ui::custom::XTreeWidget* GetTree() const { return tree_; }
    qav::ui::custom::XLineEdit* GetNameEdit() const { return nameEdit_; }
    qav::ui::custom::XTextEdit* GetRemarkEdit() const { return remarkEdit_; }
    qav::ui::custom::XBoolEditWidget* GetInStorageEdit() const { return inStorageEdit_; }

public slots:
    void Save() override;
    void TreeItemClicked(QTreeWidgetItem* item, int column);
    // `editor` names which editor the value comes from (the name or the remark editor).
    void TextEdited(const QVariant& value, QObject* editor = nullptr);
    void IsInStorageChanged();
    void TreeRightMenu(const QPoint& pos);
    void TrigerMenu(QAction* action);

private:
    void ShowTree();
    qav::entity::financial::XAccountingCostEntity* NewCategory() const;

    QList<qav::entity::financial::XAccountingCostEntity*> roots_; // owned
    qav::entity::financial::XAccountingCostEntity* current_ = nullptr;
    bool filling_ = false;
    QHBoxLayout* layout_ = nullptr;
    qav::ui::custom::XTreeWidget* tree_ = nullptr;
    QGroupBox* group_ = nullptr;
    QGridLayout* grid_ = nullptr;
    qav::ui::custom::XLineEdit* nameEdit_ = nullptr;
    qav::ui::custom::XTextEdit* remarkEdit_ = nullptr;
    qav::ui::custom::XBoolEditWidget* inStorageEdit_ = nullptr;
    qav::service::financial::XAccountingCostService& service_;
};

} // namespace qav::ui::view
