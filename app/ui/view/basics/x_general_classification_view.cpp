// The classifications of one kind: customers, departments or warehouses.
#include "ui/view/basics/x_general_classification_view.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/x_tree_item_base_entity.h"
#include "api_cpp/other/x_jxc_enums.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_jxc_classify_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/dialog/x_select_customer_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_extfun.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_action.h"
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
#include <QSet>
#include <QVBoxLayout>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::XTreeItemBaseEntity;
using qav::entity::jxc::XJxcClassifyEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Edits a tree of nodes and the members filed under the selected one. roots_ holds the entities
// and tree_ displays them, the two being joined by id, so a click or a drop is translated back
// through GetByList. A click sets current_, on which the text fields, the table and its buttons
// then work. Edits change the entities in memory and call Changed; Save hands roots_ on for
// storing. InitUiAndData must run first, since it loads roots_ and creates the widgets the other
// methods use.
int ViewType(int classifyType)
{
    return classifyType == 1 ? 610 : classifyType == 2 ? 708 : 833;
}

// The word of the kind: 仓库分类, 客户分类, 部门.
qav::core::XLanguageContentType KindWord(int kind)
{
    // Kind 1 files customers and kind 2 users, as CurrentMembers shows; kind 0, the warehouses,
    // reaches the last value.
    return kind == 1 ? 1370 : kind == 2 ? 1361 : 1367;
}

// Gives null both for a null node and for a node of another type, so callers need a single check
// to cover "nothing selected" as well.
XJxcClassifyEntity* AsNode(XTreeItemBaseEntity* node)
{
    return qobject_cast<XJxcClassifyEntity*>(node);
}
} // namespace

XGeneralClassificationView::XGeneralClassificationView(int classifyType, QWidget* parent)
    : XBaseView(ViewType(classifyType), parent)
    , classifyType(classifyType)
    , service_(&qav::service::jxc::XJxcClassifyService::GetService())
{
    // Kinds outside 0 to 2 get no entity id.
    if (classifyType >= 0 && classifyType <= 2)
        SetEntityId(QString::number(classifyType));
}

// The view owns the nodes at root level. WalkDrop takes a node out of roots_ when it moves under a
// parent, so such a node is not deleted from this list as well.
XGeneralClassificationView::~XGeneralClassificationView() { qDeleteAll(roots_); }

void XGeneralClassificationView::Message(qav::core::XLanguageContentType text)
{
    XInfo info(text);
    info.SetWarning();
    emit SendCommandMsg(info);
}

bool XGeneralClassificationView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    auto* layout = new QHBoxLayout(this);
    tree_ = new qav::ui::custom::XTreeWidget(this);
    tree_->setHeaderHidden(true);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_->setDragEnabled(true);
    // With InternalMove the widget rearranges its own items and knows nothing of the entities;
    // OnDrop afterwards copies the new arrangement into roots_.
    tree_->setDragDropMode(QAbstractItemView::InternalMove);
    tree_->setFixedWidth(400);
    layout->addWidget(tree_);
    rightLayout_ = new QVBoxLayout();
    layout->addLayout(rightLayout_);

    SetTitle(classifyType == 2 ? XLanguage::Tr({1361, 140}) : XLanguage::Tr(KindWord(classifyType)));
    if (classifyType == 2)
        SetHelpType(147);
    roots_ = service_->GetAllEntity(GetEnterpriseId(), classifyType);

    detailsBox_ = new QGroupBox(XLanguage::Tr({KindWord(classifyType), 92}), this);
    auto* grid = new QGridLayout(detailsBox_);
    grid->addWidget(new QLabel(classifyType == 2 ? XLanguage::Tr({1361, 45}) : XLanguage::Tr(45), detailsBox_), 0, 0);
    nameEdit_ = new qav::ui::custom::XLineEdit(detailsBox_, QString(), QStringLiteral("name"), 0, 50);
    grid->addWidget(nameEdit_, 0, 1);
    grid->addWidget(new QLabel(XLanguage::Tr(157), detailsBox_), 0, 2);
    sortEdit_ = new qav::ui::custom::XLineEdit(detailsBox_, 0, QStringLiteral("sort"), 0, 99999);
    grid->addWidget(sortEdit_, 0, 3);
    grid->addWidget(new QLabel(XLanguage::Tr(46), detailsBox_), 1, 0);
    remarkEdit_ = new qav::ui::custom::XTextEdit(detailsBox_, QString(), QStringLiteral("remark"), 0, 200);
    grid->addWidget(remarkEdit_, 1, 1, 1, 3);
    // A quarter of the view's height at this moment, but at least 120: a height of 800 gives 200,
    // while 400 would give 100 and is raised to 120.
    detailsBox_->setFixedHeight(qMax(120, height() / 4));
    rightLayout_->addWidget(detailsBox_);

    QString title;
    QList<XTableColumn> columns;
    QList<qav::ui::custom::XTableExtfun*> extfuns{new qav::ui::custom::XTableExtfun(XLanguage::Tr(23))};
    if (classifyType == 0) {
        title = XLanguage::Tr({1068, 140});
        columns = {XTableColumn(XLanguage::Tr({1068, 45}), QStringLiteral("name"), 0,
                                QVariant(qav::entity::jxc::XStorageEntity::NAME_MAX_LENGTH)),
                   XTableColumn(XLanguage::Tr({1068, 172}))};
        // ExtendBtn recognises a button by its caption, so the text numbers used for these buttons
        // must stay the same there.
        extfuns << new qav::ui::custom::XTableExtfun(XLanguage::Tr(1373));
    } else if (classifyType == 1) {
        title = XLanguage::Tr(387);
        columns = {XTableColumn(XLanguage::Tr({44, 45})), XTableColumn(XLanguage::Tr(384)),
                   XTableColumn(XLanguage::Tr(385)), XTableColumn(XLanguage::Tr(1370))};
    } else {
        title = XLanguage::Tr(280);
        columns = {XTableColumn(XLanguage::Tr(282)), XTableColumn(XLanguage::Tr({884, 827})),
                   XTableColumn(XLanguage::Tr(283)), XTableColumn(XLanguage::Tr(1361))};
    }
    table_ = new qav::ui::custom::XEnhanceTableWidget(this, title, columns, true, false, true, extfuns, QList<QString>(),
                                                      QList<qav::ui::custom::XTableScreen>(), true);
    rightLayout_->addWidget(table_);

    connect(tree_, &QTreeWidget::itemClicked, this, &XGeneralClassificationView::TreeItemClicked);
    connect(tree_, &QWidget::customContextMenuRequested, this, &XGeneralClassificationView::TreeRightMenu);
    connect(tree_, &qav::ui::custom::XTreeWidget::SendDrop, this, &XGeneralClassificationView::OnDrop);
    connect(nameEdit_, &qav::ui::custom::XLineEdit::TextEdited, this, &XGeneralClassificationView::TextEdited);
    connect(remarkEdit_, &qav::ui::custom::XTextEdit::TextEdited, this, &XGeneralClassificationView::TextEdited);
    connect(sortEdit_, &qav::ui::custom::XLineEdit::TextEdited, this, &XGeneralClassificationView::TextEdited);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::DelBtnClick, this, &XGeneralClassificationView::Del);
    connect(table_, qOverload<const QString&>(&qav::ui::custom::XEnhanceTableWidget::SendExtendBtn), this,
            &XGeneralClassificationView::ExtendBtn);
    // The table of kind 0 is the one with a property name on a column, and PropertyChange ignores
    // the other kinds, so they are not connected.
    if (classifyType == 0)
        connect(table_,
                qOverload<const QString&, const QString&, const QVariant&>(
                    &qav::ui::custom::XEnhanceTableWidget::SendChange),
                this, &XGeneralClassificationView::PropertyChange);

    RebuildTree();
    AppendViewExtendBtn(41);
    return true;
}

// Needed after a change to names, sort values or the set of nodes, because the tree widget does
// not follow the entities by itself. Every branch is opened again, whatever the user had
// collapsed.
void XGeneralClassificationView::RebuildTree()
{
    XTreeItemBaseEntity::UpdateTreeWidgetShow(roots_, tree_);
    tree_->expandAll();
}

void XGeneralClassificationView::TreeItemClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column);
    auto* treeItem = dynamic_cast<qav::ui::custom::XTreeWidgetItem*>(item);
    if (!treeItem)
        return;
    // The item carries just an id, and the entity is searched in roots_. If it is not found,
    // current_ is null: text edits are then ignored and the buttons that add members show a
    // message.
    current_ = XTreeItemBaseEntity::GetByList(roots_, treeItem->GetId());
    if (!current_)
        return;
    // TextEdited returns at once while this flag is set, so filling the fields from the selected
    // node cannot be taken for user input and mark the view as changed.
    isLoading_ = true;
    nameEdit_->setText(current_->GetName());
    remarkEdit_->SetTextNotSendEdited(current_->GetRemark());
    sortEdit_->setText(QString::number(current_->GetSort()));
    isLoading_ = false;
    Paging();
}

// Tells the three fields apart by sender(), so it works only when called through their signals.
// Name and sort affect what the tree shows and cause a rebuild; the remark does not appear there
// and needs none.
void XGeneralClassificationView::TextEdited(const QVariant& value)
{
    if (!current_ || isLoading_)
        return;
    if (sender() == nameEdit_) {
        current_->SetName(value.toString());
        RebuildTree();
    } else if (sender() == remarkEdit_) {
        current_->SetRemark(value.toString());
    } else if (sender() == sortEdit_) {
        current_->SetSort(value.toInt());
        RebuildTree();
    }
    Changed();
}

void XGeneralClassificationView::TreeRightMenu(const QPoint& pos)
{
    QMenu menu(tree_);
    connect(&menu, &QMenu::triggered, this, &XGeneralClassificationView::TrigerMenu);
    menu.addAction(new qav::ui::custom::XAction(XLanguage::Tr(2) + QStringLiteral("根级"), &menu));
    auto* item = dynamic_cast<qav::ui::custom::XTreeWidgetItem*>(tree_->itemAt(pos));
    if (item && current_) {
        for (const QString& caption : {XLanguage::Tr(2) + QStringLiteral("同级"), XLanguage::Tr(2) + QStringLiteral("子级"),
                                       XLanguage::Tr(77)}) {
            auto* action = new qav::ui::custom::XAction(caption, &menu);
            action->AppendParamMap({{QStringLiteral("curEntityId"), item->GetId()}});
            menu.addAction(action);
        }
    }
    // An item view reports the menu position in viewport coordinates, so the viewport does the
    // mapping; the tree's own mapping would be off by its frame.
    qav::ui::custom::XModalHook::ExecMenu(&menu, tree_->viewport()->mapToGlobal(pos));
}

// Finds the chosen entry by its caption, so the texts here and in TreeRightMenu must be changed
// together. A new node does not become current_; the user has to click it before editing it.
void XGeneralClassificationView::TrigerMenu(QAction* pAction)
{
    if (!qobject_cast<qav::ui::custom::XAction*>(pAction))
        return;
    const QString caption = pAction->text();
    auto makeNode = [this]() {
        return new XJxcClassifyEntity(GetEnterpriseId(), XLanguage::Tr({2, KindWord(classifyType)}), QString(),
                                      classifyType);
    };
    if (caption == XLanguage::Tr(2) + QStringLiteral("根级")) {
        XJxcClassifyEntity* node = makeNode();
        // The count is taken before the node is added, which puts it last: with three roots
        // numbered 0 to 2 it gets 3. The sibling and child branches count their own lists in the
        // same way.
        node->SetSort(roots_.size());
        roots_ << node;
    } else if (caption == XLanguage::Tr(2) + QStringLiteral("同级") && current_) {
        XJxcClassifyEntity* node = makeNode();
        node->SetParentId(current_->GetParentId());
        if (XTreeItemBaseEntity* parent = current_->GetParent()) {
            node->SetSort(parent->GetSubList().size());
            // The link is kept three ways: the parent's id, the parent pointer and the parent's
            // sub list. They have to agree, because WalkDrop compares parents through the pointer
            // and updates all three.
            node->SetParent(parent);
            parent->AppendSub(node);
        } else {
            node->SetSort(roots_.size());
            roots_ << node;
        }
    } else if (caption == XLanguage::Tr(2) + QStringLiteral("子级") && current_) {
        XJxcClassifyEntity* node = makeNode();
        node->SetParentId(current_->GetId());
        node->SetSort(current_->GetSubList().size());
        node->SetParent(current_);
        current_->AppendSub(node);
    } else if (caption == XLanguage::Tr(77) && current_) {
        // Marked only: the node's own save removes its row and subtree and unlinks their members.
        current_->SetEntityDel();
        // Dropping the selection before Paging empties the table, and it keeps later typing in the
        // fields from reaching the node marked for deletion.
        current_ = nullptr;
        isLoading_ = true;
        nameEdit_->setText(QString());
        remarkEdit_->SetTextNotSendEdited(QString());
        sortEdit_->setText(QString());
        isLoading_ = false;
        Paging();
    }
    RebuildTree();
    Changed();
}

// Starts at the invisible root, which is no XTreeWidgetItem, so its children are handled as nodes
// at root level.
void XGeneralClassificationView::OnDrop()
{
    WalkDrop(tree_->invisibleRootItem());
    Changed();
}

// Makes the entities match the items below parentItem, level by level. A node is attached to its
// new parent before its own children are visited, so GetByList still reaches those children
// through roots_.
void XGeneralClassificationView::WalkDrop(QTreeWidgetItem* parentItem)
{
    auto* parentTreeItem = dynamic_cast<qav::ui::custom::XTreeWidgetItem*>(parentItem);
    XTreeItemBaseEntity* parentNode = parentTreeItem ? XTreeItemBaseEntity::GetByList(roots_, parentTreeItem->GetId())
                                                     : nullptr;
    for (int i = 0; i < parentItem->childCount(); ++i) {
        auto* item = dynamic_cast<qav::ui::custom::XTreeWidgetItem*>(parentItem->child(i));
        if (!item)
            continue;
        XTreeItemBaseEntity* node = XTreeItemBaseEntity::GetByList(roots_, item->GetId());
        if (node) {
            // Siblings are renumbered by position, not just the dragged node: moving C to the
            // front of A, B, C gives C 0, A 1 and B 2.
            node->SetSort(i);
            if (parentNode) {
                XTreeItemBaseEntity* oldParent = node->GetParent();
                // A node that stayed under its parent keeps its place in the sub list and just
                // gets the new sort value. One that moved is first taken out of its old list, so
                // that it never stands in two lists.
                if (!oldParent || oldParent->GetId() != parentNode->GetId()) {
                    if (oldParent)
                        oldParent->RemoveSub(node);
                    else
                        roots_.removeOne(node);
                    node->SetParent(parentNode);
                    node->SetParentId(parentNode->GetId());
                    parentNode->AppendSub(node);
                    // The caption is set on the item directly instead of through RebuildTree,
                    // because the walk is still going through the tree's items.
                    item->setText(0, node->GetFullName());
                }
            } else if (node->GetParent()) {
                node->GetParent()->RemoveSub(node);
                node->SetParent(nullptr);
                node->SetParentId(qav::core::NULL_STRING);
                roots_ << node;
                item->setText(0, node->GetFullName());
            }
        }
        WalkDrop(item);
    }
}

// Collects the members of the selected node under their common base type, so that callers can loop
// without regard to the kind. The list is empty when no node is selected, and entries marked as
// deleted are left for the caller to filter.
QList<qav::core::XBaseEntity*> XGeneralClassificationView::CurrentMembers() const
{
    QList<qav::core::XBaseEntity*> members;
    XJxcClassifyEntity* node = AsNode(current_);
    if (!node)
        return members;
    if (classifyType == 0) {
        QList<qav::entity::jxc::XStorageEntity*> list;
        node->GetStorageList(list);
        for (auto* member : list)
            members << member;
    } else if (classifyType == 1) {
        QList<qav::entity::customer::XCustomerEntity*> list;
        node->GetCustomerList(list);
        for (auto* member : list)
            members << member;
    } else {
        QList<qav::entity::basics::XUsersEntity*> list;
        node->GetUsersList(list);
        for (auto* member : list)
            members << member;
    }
    return members;
}

// The full name of the tree's node of that id (it follows renames and moves); the member's own
// copy of its node is the fallback.
QString XGeneralClassificationView::NodeFullName(const QString& nodeId) const
{
    XTreeItemBaseEntity* node = XTreeItemBaseEntity::GetByList(roots_, nodeId);
    return node ? node->GetFullName() : QString();
}

// Builds the table anew from the selected node, so it has to run after each change of selection or
// membership. Without a selected node the table is refreshed with no rows.
void XGeneralClassificationView::Paging()
{
    QList<XTableRow*> rows;
    const QList<qav::core::XBaseEntity*> members = CurrentMembers();
    for (int i = 0; i < members.size(); ++i) {
        qav::core::XBaseEntity* member = members.at(i);
        if (member->GetIsDelEntityState())
            continue;
        QList<XTableUnit*> units;
        // The units must follow the order of the columns set up in InitUiAndData for the same
        // kind.
        if (auto* storage = qobject_cast<qav::entity::jxc::XStorageEntity*>(member)) {
            if (storage->GetJxcClassifyEntity())
                units = {new XTableUnit(storage->GetName(), true),
                         new XTableUnit(NodeFullName(storage->GetJxcClassifyId()), false)};
        } else if (auto* customer = qobject_cast<qav::entity::customer::XCustomerEntity*>(member)) {
            if (customer->GetJxcClassifyEntity())
                units = {new XTableUnit(customer->GetName(), false), new XTableUnit(customer->GetContacts(), false),
                         new XTableUnit(customer->GetContactsInfo(), false),
                         new XTableUnit(NodeFullName(customer->GetJxcClassifyId()), false)};
        } else if (auto* user = qobject_cast<qav::entity::basics::XUsersEntity*>(member)) {
            if (user->GetDepartmentEntity())
                units = {new XTableUnit(user->GetName(), false), new XTableUnit(user->GetUserNo(), false),
                         new XTableUnit(user->GetPhone(), false),
                         new XTableUnit(NodeFullName(user->GetDepartmentId()), false)};
        }
        // A member without a linked node or department got no units above, so it is left out of
        // the table.
        if (units.isEmpty())
            continue;
        auto* row = new XTableRow(member->GetId(), i + 1);
        for (XTableUnit* unit : units)
            row->AppendUnit(unit);
        rows << row;
    }
    table_->Refresh(rows);
}

void XGeneralClassificationView::ExtendBtn(const QString& btnName)
{
    if (btnName == XLanguage::Tr(23))
        PickMembers();
    else if (btnName == XLanguage::Tr(1373) && classifyType == 0)
        AddStorage();
}

void XGeneralClassificationView::PickMembers()
{
    XJxcClassifyEntity* node = AsNode(current_);
    if (!node) {
        Message(classifyType == 0 ? 10444 : classifyType == 1 ? 10445 : 10443);
        return;
    }
    qav::ui::dialog::XSelectCustomerDialog dialog(GetEnterpriseId(), classifyType, nullptr);
    dialog.SetIsMulti(true);
    // The node is captured when the dialog opens, so picks go to that node. The lambda refers to
    // the local dialog, and the connection ends when the dialog is destroyed at the end of this
    // method.
    connect(&dialog, &qav::ui::dialog::XSelectCustomerDialog::SendSelectedEntityId, this,
            [this, node, &dialog](const QString&) {
                const QString picked = dialog.GetSelectedEntityId();
                QSet<QString> filed;
                for (const auto* member : CurrentMembers())
                    filed.insert(member->GetId());
                // Stops a member from being filed twice under the same node; the dialog stays open
                // for another choice.
                if (filed.contains(picked)) {
                    Message(classifyType == 0 ? 10447 : classifyType == 1 ? 10448 : 10446);
                    return;
                }
                // A member filed under another node of this tree leaves it for the current node.
                if (classifyType == 0) {
                    auto* source = dialog.GetSelectedStorageEntity();
                    if (!source)
                        return;
                    // The node gets a clone because the selected entity comes from the dialog,
                    // which does not outlive this method.
                    auto* copy = source->Clone();
                    // The former node is looked up while the copy still carries its old id; once
                    // the new node is set, that id could no longer lead there. With no such node
                    // in this tree there is nothing to remove.
                    if (auto* other = AsNode(XTreeItemBaseEntity::GetByList(roots_, copy->GetJxcClassifyId())))
                        other->RemoveStorageInitList(copy->GetId());
                    copy->SetJxcClassifyEntity(node->CloneNode());
                    node->AppendStorageInitList(copy);
                } else if (classifyType == 1) {
                    auto* source = dialog.GetSelectedCustomerEntity();
                    if (!source)
                        return;
                    auto* copy = source->Clone();
                    if (auto* other = AsNode(XTreeItemBaseEntity::GetByList(roots_, copy->GetJxcClassifyId())))
                        other->RemoveCustomerInitList(copy->GetId());
                    copy->SetJxcClassifyEntity(node->CloneNode());
                    node->AppendCustomerInitList(copy);
                } else {
                    auto* source = dialog.GetSelectedUsersEntity();
                    if (!source)
                        return;
                    auto* copy = source->Clone();
                    if (auto* other = AsNode(XTreeItemBaseEntity::GetByList(roots_, copy->GetDepartmentId())))
                        other->RemoveUsers(copy->GetId());
                    copy->SetDepartmentEntity(node->CloneNode());
                    node->AppendUsers(copy);
                }
                // Runs for each pick, so the table is already up to date while the dialog is still
                // open.
                Paging();
                Changed();
            });
    qav::ui::custom::XModalHook::Exec(&dialog);
}

void XGeneralClassificationView::AddStorage()
{
    XJxcClassifyEntity* node = AsNode(current_);
    if (!node) {
        Message(10444);
        return;
    }
    // The unique_ptr frees the new entity if BeginSave refuses; release() below hands it to the
    // node once nothing can return early.
    auto storage = std::make_unique<qav::entity::jxc::XStorageEntity>(GetEnterpriseId(), XLanguage::Tr({2, 1068}),
                                                                      QString());
    if (!BeginSave())
        return;
    storage->SetJxcClassifyEntity(node->CloneNode());
    storage->SetEntityState(0);
    node->AppendStorageInitList(storage.release());
    Paging();
    Changed();
}

// Takes the members out of the selected node by id and does not mark them as deleted. Paging runs
// after the loop, so the table is rebuilt once however many rows were chosen.
void XGeneralClassificationView::Del(const QList<QVariant>& entityIdList)
{
    XJxcClassifyEntity* node = AsNode(current_);
    if (!node)
        return;
    for (const QVariant& id : entityIdList) {
        if (classifyType == 0)
            node->ClearStorageJxcClassify(id.toString());
        else if (classifyType == 1)
            node->ClearCustomerJxcClassify(id.toString());
        else
            node->ClearUsersDepartment(id.toString());
    }
    Changed();
    Paging();
}

void XGeneralClassificationView::PropertyChange(const QString& entityId, const QString& propertyName,
                                                const QVariant& value)
{
    if (classifyType != 0 || !current_)
        return;
    for (qav::core::XBaseEntity* member : CurrentMembers()) {
        if (member->GetId() != entityId)
            continue;
        XInfo info;
        // A rejected value leaves the view's changed state alone, and the reason filled into info
        // is sent as a message instead.
        if (member->SetPropertyVal(propertyName, value, info))
            Changed();
        else
            emit SendCommandMsg(info);
        return;
    }
}

void XGeneralClassificationView::Save()
{
    // If this step reports failure, the base class's Save is not reached. Nodes marked by the
    // delete entry are still in the tree under roots_, so they are handed over here too.
    if (!SaveEachLogged(*this, roots_, usersLogService))
        return;
    XBaseView::Save();
}

} // namespace qav::ui::view
