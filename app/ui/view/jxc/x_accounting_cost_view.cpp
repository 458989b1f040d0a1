// The accounting cost categories of the enterprise.
#include "ui/view/jxc/x_accounting_cost_view.h"
#include "api_cpp/entity/financial/x_accounting_cost_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/financial/x_accounting_cost_service.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_bool_edit_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_text_edit.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include "ui/view/x_entity_list_edit.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSpacerItem>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::financial::XAccountingCostEntity;

namespace qav::ui::view {

namespace {
// Shows the enterprise's cost categories as a tree beside a small editor group and keeps both in
// step with the entities in roots_. InitUiAndData loads the categories and builds the widgets;
// clicking a tree item sets current_, and the name, remark and storage editors then write straight
// into that entity. The context menu adds or deletes categories through TrigerMenu. Edits and menu
// actions mark the view as changed, and Save writes the whole list. The three caption helpers
// serve both to build the menu and to recognise the chosen entry, so the two uses must share them.
QString LevelOne() { return XLanguage::Tr({2, 1102}); }
QString Peer() { return XLanguage::Tr({2, 1099}); }
QString Sub() { return XLanguage::Tr({2, 1100}); }
} // namespace

XAccountingCostView::XAccountingCostView(QWidget* parent)
    : XBaseView(801, parent), service_(qav::service::financial::XAccountingCostService::GetService())
{
    SetTitle(XLanguage::Tr(1064));
    SetHelpType(134);
}

XAccountingCostView::~XAccountingCostView() { qDeleteAll(roots_); }

// The old entities are freed before the list is reloaded, and current_ is cleared because it
// points into that list.
bool XAccountingCostView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    qDeleteAll(roots_);
    roots_ = service_.GetAllEntity(GetEnterpriseId());
    current_ = nullptr;
    layout_ = new QHBoxLayout(this);
    tree_ = new qav::ui::custom::XTreeWidget(this);
    tree_->setHeaderHidden(true);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    layout_->addWidget(tree_);
    group_ = new QGroupBox(XLanguage::Tr(1064), this);
    grid_ = new QGridLayout(group_);
    grid_->addWidget(new QLabel(XLanguage::Tr(45), group_), 0, 0);
    nameEdit_ = new qav::ui::custom::XLineEdit(group_, QString(), QStringLiteral("name"), 0, 50);
    grid_->addWidget(nameEdit_, 0, 1);
    grid_->addWidget(new QLabel(XLanguage::Tr(46), group_), 1, 0);
    remarkEdit_ = new qav::ui::custom::XTextEdit(group_, QString(), QStringLiteral("remark"), 0, 200);
    grid_->addWidget(remarkEdit_, 1, 1);
    inStorageEdit_ = new qav::ui::custom::XBoolEditWidget(XLanguage::Tr(1098), false, group_);
    grid_->addWidget(inStorageEdit_, 2, 0, 1, 2);
    grid_->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    layout_->addWidget(group_);

    connect(tree_, &QTreeWidget::itemClicked, this, &XAccountingCostView::TreeItemClicked);
    connect(tree_, &QWidget::customContextMenuRequested, this, &XAccountingCostView::TreeRightMenu);
    // The signal carries only the text, so each lambda adds the editor it came from; TextEdited
    // uses that to choose the property.
    connect(nameEdit_, &qav::ui::custom::XLineEdit::TextEdited, this,
            [this](const QVariant& value) { TextEdited(value, nameEdit_); });
    connect(remarkEdit_, &qav::ui::custom::XTextEdit::TextEdited, this,
            [this](const QVariant& value) { TextEdited(value, remarkEdit_); });
    connect(inStorageEdit_, &qav::ui::custom::XBoolEditWidget::Changed, this, &XAccountingCostView::IsInStorageChanged);
    ShowTree();
    AppendViewExtendBtn(41);
    return true;
}

// Redraws the tree from roots_; needed after a change to the structure, a name or the storage
// flag, but not after a remark edit.
void XAccountingCostView::ShowTree() { service_.UpdateTreeWidgetShow(roots_, tree_); }

// The caller owns the result and must put it into roots_ or under a parent, otherwise nothing
// frees it.
XAccountingCostEntity* XAccountingCostView::NewCategory() const
{
    return new XAccountingCostEntity(GetEnterpriseId(), XLanguage::Tr(1064), QString());
}

void XAccountingCostView::TreeItemClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column);
    auto* treeItem = dynamic_cast<qav::ui::custom::XTreeWidgetItem*>(item);
    if (!treeItem)
        return;
    // Items are matched to entities by id, so the tree holds no entity pointers that could outlive
    // a deletion.
    current_ = service_.GetByList(roots_, treeItem->GetId());
    if (!current_)
        return;
    // While the editors are being filled, any edit signal they raise returns early in TextEdited
    // or IsInStorageChanged, so merely selecting a category does not mark the view as changed.
    filling_ = true;
    nameEdit_->setText(current_->GetName());
    remarkEdit_->SetTextNotSendEdited(current_->GetRemark());
    inStorageEdit_->SetValue(current_->GetIsInStorage());
    filling_ = false;
}

void XAccountingCostView::TextEdited(const QVariant& value, QObject* editor)
{
    if (!current_ || filling_)
        return;
    if (editor == nameEdit_) {
        current_->SetName(value.toString());
        ShowTree();
    } else if (editor == remarkEdit_) {
        current_->SetRemark(value.toString());
    } else {
        return;
    }
    Changed();
}

void XAccountingCostView::IsInStorageChanged()
{
    if (!current_ || filling_)
        return;
    current_->SetIsInStorage(inStorageEdit_->GetValue());
    ShowTree();
    Changed();
}

void XAccountingCostView::TreeRightMenu(const QPoint& pos)
{
    QMenu menu(tree_);
    connect(&menu, &QMenu::triggered, this, &XAccountingCostView::TrigerMenu);
    // The level-one entry carries no id, as it needs no target and is offered on empty space too.
    menu.addAction(new qav::ui::custom::XAction(LevelOne(), &menu));
    // The entries below act on the category under the cursor, so they need an item there.
    auto* item = dynamic_cast<qav::ui::custom::XTreeWidgetItem*>(tree_->itemAt(pos));
    if (item && service_.GetByList(roots_, item->GetId())) {
        for (const QString& caption : {Peer(), Sub(), XLanguage::Tr(77), XLanguage::Tr(1066)}) {
            auto* action = new qav::ui::custom::XAction(caption, &menu);
            // The id travels with the action, so TrigerMenu acts on the category under the cursor,
            // which need not be the selected one in current_.
            action->AddParam(QStringLiteral("curEntityId"), item->GetId());
            menu.addAction(action);
        }
    }
    // The requested position is in viewport coordinates, hence the mapping through the viewport
    // and not the tree itself.
    qav::ui::custom::XModalHook::ExecMenu(&menu, tree_->viewport()->mapToGlobal(pos));
}

void XAccountingCostView::TrigerMenu(QAction* action)
{
    auto* entry = qobject_cast<qav::ui::custom::XAction*>(action);
    if (!entry)
        return;
    const QString caption = entry->text();
    if (caption == LevelOne()) {
        roots_ << NewCategory();
    } else {
        XAccountingCostEntity* target
            = service_.GetByList(roots_, entry->GetParam().value(QStringLiteral("curEntityId")).toString());
        if (!target)
            return;
        if (caption == Peer()) {
            XAccountingCostEntity* category = NewCategory();
            // A peer goes under the target's parent; a top-level target has none, so its peer
            // joins roots_ instead.
            if (XAccountingCostEntity* parent = target->GetParent()) {
                category->SetParent(parent);
                parent->AppendSub(category);
            } else {
                roots_ << category;
            }
        } else if (caption == Sub()) {
            XAccountingCostEntity* category = NewCategory();
            // Both directions of the link are set: the child knows its parent, and the parent
            // lists the child.
            category->SetParent(target);
            target->AppendSub(category);
        } else if (caption == XLanguage::Tr(77)) {
            // The category is only marked here and remains in memory for Save to process. current_
            // is dropped whichever category was deleted, so later typing cannot alter a deleted
            // one.
            target->SetEntityDel();
            current_ = nullptr;
        } else {
            return;
        }
    }
    ShowTree();
    Changed();
}

void XAccountingCostView::Save()
{
    // When the helper reports failure, the base class's Save is not reached.
    if (!SaveEachLogged(*this, roots_, usersLogService))
        return;
    XBaseView::Save();
}

} // namespace qav::ui::view
