// The navigation dock: project, material and cost-application trees of the enterprise.
#include "ui/dockwidget/x_tree_dockwidget.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include "ui/dockwidget/x_dock_main_widget.h"
#include "x_application.h"
#include <QVBoxLayout>

namespace qav::ui::dockwidget {

XTreeDockwidget::XTreeDockwidget(QWidget* parent) : XBaseDockwidget(parent)
{
    setWindowTitle(qav::core::XLanguage::Tr(8));
    auto* layout = new QVBoxLayout(mainWidget);
    treeWidget = new qav::ui::custom::XTreeWidget(mainWidget);
    treeWidget->SetTreeItemExpandedIdList(qav::X_APPLICATION.treeExpandedIdList);
    layout->addWidget(treeWidget);
}

XTreeDockwidget::~XTreeDockwidget() = default;

QString XTreeDockwidget::GetCurrentEntityId() const
{
    auto* item = dynamic_cast<qav::ui::custom::XTreeWidgetItem*>(treeWidget->currentItem());
    if (!item || !item->GetEntity())
        return qav::core::NULL_STRING;
    return item->GetEntity()->GetId();
}

QList<QString> XTreeDockwidget::GetTreeItemExpandedIdList() const
{
    return treeWidget->GetTreeItemExpandedIdList();
}

void XTreeDockwidget::RefreshTree(qav::core::XTreeRefreshType)
{
}

void XTreeDockwidget::ItemClicked(QTreeWidgetItem*, int)
{
}

void XTreeDockwidget::TreeRightMenu(const QPoint&)
{
}

void XTreeDockwidget::OnShortcutKey(QAction* pAction)
{
    emit SendShortcutKey(pAction);
}

} // namespace qav::ui::dockwidget
