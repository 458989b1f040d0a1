// Item of the system's entity trees.
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include <QMenu>

namespace qav::ui::custom {

XTreeWidgetItem::XTreeWidgetItem(const QString& id, QTreeWidget* widget, ItemType type, QString text,
                                 qav::core::XBaseEntity* entity, const QIcon& icon)
    : QTreeWidgetItem(widget, QStringList{text}, type), id_(id), entity_(entity)
{
    Init(icon);
}

XTreeWidgetItem::XTreeWidgetItem(const QString& id, QTreeWidget* widget, ItemType type, QString text,
                                 qav::core::XBaseEntity* entity)
    : QTreeWidgetItem(widget, QStringList{text}, type), id_(id), entity_(entity)
{
}

XTreeWidgetItem::XTreeWidgetItem(const QString& id, XTreeWidgetItem* parent, ItemType type, QString text,
                                 qav::core::XBaseEntity* entity, const QIcon& icon)
    : QTreeWidgetItem(parent, QStringList{text}, type), id_(id), entity_(entity)
{
    Init(icon);
}

void XTreeWidgetItem::Init(const QIcon& icon) { setIcon(0, icon); }

// An item deleted while it is still in a tree takes itself and its children (deleted with it) out
// of the tree's item list, so that the list never holds a deleted item.
XTreeWidgetItem::~XTreeWidgetItem()
{
    if (auto* tree = qobject_cast<XTreeWidget*>(treeWidget()))
        tree->RemoveWithChildren(this);
    delete entity_;
}

namespace {

// What the folder-like item types open and offer: the view command, and the menu's action (its
// caption and command; a "New" submenu for the two folders that create records).
struct XItemCommand
{
    XTreeWidgetItem::ItemType type;
    int viewCommand;
    int menuCommand; // 0: no menu
    qav::core::XLanguageContentType caption;
    bool inNewSubmenu;
};

const XItemCommand ITEM_COMMANDS[] = {
    {1003, 0, 101, 5, true},    {1004, 0, 201, 287, true},  {1006, 4, 4, 79, false},
    {1008, 107, 107, 79, false}, {1009, 114, 114, 79, false}, {1012, 105, 105, 79, false},
    {1013, 105, 105, 79, false}, {1014, 5, 0, 0, false},     {1015, 6, 0, 0, false},
    {1016, 7, 7, 79, false},     {1017, 8, 8, 79, false},     {1018, 9, 0, 0, false},
    {1020, 502, 502, 79, false},
};

const XItemCommand* FindItemCommand(XTreeWidgetItem::ItemType type)
{
    for (const XItemCommand& command : ITEM_COMMANDS) {
        if (command.type == type)
            return &command;
    }
    return nullptr;
}

} // namespace

bool XTreeWidgetItem::IsTextContain(const QString& text) const
{
    if (text.isEmpty())
        return true;
    for (int column = 0; column < columnCount(); ++column) {
        if (this->text(column).contains(text, Qt::CaseSensitive))
            return true;
    }
    return false;
}

int XTreeWidgetItem::GetViewCommandType() const
{
    if (!entity_)
        return 0;
    if (type() == 1001)
        return entity_->GetViewCommandType();
    const XItemCommand* command = FindItemCommand(type());
    return command ? command->viewCommand : 0;
}

QMenu* XTreeWidgetItem::GetMenu(QWidget* parent) const
{
    if (!entity_)
        return nullptr;
    if (type() == 1001)
        return entity_->GetMenu(parent);
    const XItemCommand* command = FindItemCommand(type());
    if (!command || command->menuCommand == 0)
        return nullptr;

    auto* menu = new QMenu(parent);
    QMenu* host = command->inNewSubmenu ? menu->addMenu(qav::core::XLanguage::Tr(2)) : menu;
    auto* action = new XAction(qav::core::XLanguage::Tr(command->caption), 2, command->menuCommand, host);
    action->AddNeed(1);
    action->AddParam(QStringLiteral("curEntityId"), QVariant(entity_->GetId()));
    if (type() == 1020)
        action->AppendParamMap(params_);
    host->addAction(action);
    return menu;
}

} // namespace qav::ui::custom
