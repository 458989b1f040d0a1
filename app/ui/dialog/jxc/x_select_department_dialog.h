// Picker of one node of a classification tree of the enterprise.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>

class QPushButton;
class QTreeWidgetItem;

namespace qav::core {
class XTreeItemBaseEntity;
}
namespace qav::ui::custom {
class XTreeWidget;
}

namespace qav::ui::dialog {

// Shows the enterprise's classification trees of one kind (0 warehouse, 1 customer, 2 department)
// with the current node selected; the node clicked last is the choice, read after exec while the
// dialog lives (it owns the loaded trees).
class XSelectDepartmentDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSelectDepartmentDialog(const QString& enterpriseId, const QString& currentId, int type, QWidget* parent);
    ~XSelectDepartmentDialog() override;

    // The node clicked last, or null; owned by the dialog.
    qav::core::XTreeItemBaseEntity* GetSelectedEntity() const { return selected_; }
    qav::ui::custom::XTreeWidget* GetTree() const { return tree_; }
    QPushButton* GetYesBtn() const { return yesBtn_; }
    QPushButton* GetNoBtn() const { return noBtn_; }

public slots:
    void TreeItemClicked(QTreeWidgetItem* item, int column);
    void YesBtnClicked(bool checked);
    void YesBtnClicked();
    void NoBtnClicked(bool checked);
    void NoBtnClicked();

private:
    int type_;
    QList<qav::core::XTreeItemBaseEntity*> roots_; // owned
    qav::core::XTreeItemBaseEntity* selected_ = nullptr;
    qav::ui::custom::XTreeWidget* tree_ = nullptr;
    QPushButton* yesBtn_ = nullptr;
    QPushButton* noBtn_ = nullptr;
};

} // namespace qav::ui::dialog
