// A modal choice of one door/window of a project.
#include "ui/dialog/x_select_door_window_dialog.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_h/tool/x_bean_tool.h"
#include <QDialogButtonBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qav::ui::dialog {

XSelectDoorWindowDialog::XSelectDoorWindowDialog(const QString& projectId, int, const QList<QVariant>& doorWindowIds,
                                                 QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(qav::core::XLanguage::Tr(314));
    resize(400, 500);
    auto* layout = new QVBoxLayout(this);
    tree = new QTreeWidget(this);
    tree->setHeaderHidden(true);
    layout->addWidget(tree);
    QList<qav::entity::customer::XEngineeringEntity*> jobs
        = qav::service::customer::XEngineeringService::GetService().GetAll(QStringLiteral("project_id"), projectId,
                                                                          QStringLiteral("sort"), false);
    for (const auto* job : qAsConst(jobs)) {
        auto* jobItem = new QTreeWidgetItem(tree, {job->GetName()});
        QList<qav::entity::doorwindow::XDoorWindowEntity*> instances
            = qav::service::doorwindow::XDoorWindowService::GetService().GetAll(
                QStringLiteral("engineering_id"), job->GetId(), QStringLiteral("sort"), false);
        for (const auto* instance : qAsConst(instances)) {
            const QString text = instance->GetCode() + QStringLiteral(" ") + instance->GetName();
            auto* item = new QTreeWidgetItem(jobItem, {text});
            item->setData(0, Qt::UserRole, instance->GetId());
            if (doorWindowIds.contains(instance->GetId()))
                tree->setCurrentItem(item);
        }
        qav::core::XBeanTool::ClearEntityList(instances);
    }
    qav::core::XBeanTool::ClearEntityList(jobs);
    tree->expandAll();
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &XSelectDoorWindowDialog::Choose);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this]() { Choose(tree->currentItem()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

XSelectDoorWindowDialog::~XSelectDoorWindowDialog() = default;

void XSelectDoorWindowDialog::Choose(QTreeWidgetItem* item)
{
    // A job row chooses nothing: the dialog stays open.
    if (!item || !item->data(0, Qt::UserRole).isValid())
        return;
    selectedId = item->data(0, Qt::UserRole).toString();
    accept();
}

} // namespace qav::ui::dialog
