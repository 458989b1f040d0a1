// Picker of one node of a classification tree of the enterprise.
#include "ui/dialog/jxc/x_select_department_dialog.h"
#include "api_cpp/entity/x_tree_item_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_jxc_classify_service.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using qav::core::XLanguage;
using qav::core::XTreeItemBaseEntity;

namespace qav::ui::dialog {

// Loads the classification trees of one kind, shows them in a tree widget and lets the user
// confirm or cancel. Each click resolves the clicked item's id to an entity in roots_ and keeps it
// in selected_; the buttons only close the dialog with 1 or 0. The entities belong to the dialog,
// so the choice must be read before it is destroyed.
XSelectDepartmentDialog::XSelectDepartmentDialog(const QString& enterpriseId, const QString& currentId, int type,
                                                 QWidget* parent)
    : XBaseDialog(parent), type_(type)
{
    resize(600, 400);
    auto* layout = new QVBoxLayout(this);
    tree_ = new qav::ui::custom::XTreeWidget(this);
    tree_->setHeaderHidden(true);
    layout->addWidget(tree_);
    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    yesBtn_ = new QPushButton(XLanguage::Tr(15), this);
    noBtn_ = new QPushButton(XLanguage::Tr(16), this);
    buttons->addWidget(yesBtn_);
    buttons->addWidget(noBtn_);
    layout->addLayout(buttons);
    connect(tree_, &QTreeWidget::itemClicked, this, &XSelectDepartmentDialog::TreeItemClicked);
    connect(yesBtn_, &QPushButton::clicked, this, qOverload<bool>(&XSelectDepartmentDialog::YesBtnClicked));
    connect(noBtn_, &QPushButton::clicked, this, qOverload<bool>(&XSelectDepartmentDialog::NoBtnClicked));

    // Also serves as the list of supported kinds: another value leaves the tree empty and the
    // window untitled, with the buttons already working.
    static const QMap<int, int> titles{{0, 1367}, {1, 1370}, {2, 1361}};
    if (!titles.contains(type_))
        return;
    setWindowTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{23, titles.value(type_)}));
    roots_ = qav::service::jxc::XJxcClassifyService::GetService().GetAllEntity(
        enterpriseId, static_cast<qav::core::XJCT_Type>(type_));
    // Must run before the search below, which walks the items created here.
    XTreeItemBaseEntity::UpdateTreeWidgetShow(roots_, tree_);
    if (currentId == qav::core::NULL_STRING)
        return;
    for (qav::ui::custom::XTreeWidgetItem* item : tree_->GetItemList()) {
        if (item->GetId() != currentId)
            continue;
        if (item->parent())
            item->parent()->setExpanded(true);
        // Selecting in code emits no itemClicked, so selected_ stays null until the user clicks,
        // even with a node highlighted.
        item->setSelected(true);
        tree_->scrollToItem(item);
        break;
    }
}

// Frees the loaded trees, after which a pointer from GetSelectedEntity is dangling.
XSelectDepartmentDialog::~XSelectDepartmentDialog() { qDeleteAll(roots_); }

void XSelectDepartmentDialog::TreeItemClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column);
    // Items of another class are ignored and leave the previous choice in place.
    if (auto* treeItem = dynamic_cast<qav::ui::custom::XTreeWidgetItem*>(item))
        selected_ = XTreeItemBaseEntity::GetByList(roots_, treeItem->GetId());
}

void XSelectDepartmentDialog::YesBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    YesBtnClicked();
}

// Closes with 1 even if nothing was clicked, so callers must also check the entity for null.
void XSelectDepartmentDialog::YesBtnClicked() { done(1); }

void XSelectDepartmentDialog::NoBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    NoBtnClicked();
}

// Does not clear selected_, so only the result 0 marks a cancel.
void XSelectDepartmentDialog::NoBtnClicked() { done(0); }

} // namespace qav::ui::dialog
