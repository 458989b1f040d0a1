// A modal choice of one of the enterprise's projects.
#include "ui/dialog/x_select_project_dialog.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace qav::ui::dialog {

XSelectProjectDialog::XSelectProjectDialog(const QString& currentProjectId, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(qav::core::XLanguage::Tr(355));
    resize(300, 400);
    auto* layout = new QVBoxLayout(this);
    list = new QListWidget(this);
    layout->addWidget(list);
    const QString enterpriseId = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
    QList<qav::entity::customer::XProjectEntity*> projects
        = qav::service::customer::XProjectService::GetService().GetAll(QStringLiteral("enterprise_id"), enterpriseId);
    for (const auto* project : qAsConst(projects)) {
        auto* item = new QListWidgetItem(project->GetName(), list);
        item->setData(Qt::UserRole, project->GetId());
        if (project->GetId() == currentProjectId)
            list->setCurrentItem(item);
    }
    qav::core::XBeanTool::ClearEntityList(projects);
    connect(list, &QListWidget::itemDoubleClicked, this, &XSelectProjectDialog::Confirm);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &XSelectProjectDialog::Confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

XSelectProjectDialog::~XSelectProjectDialog() = default;

void XSelectProjectDialog::Confirm()
{
    QListWidgetItem* item = list->currentItem();
    if (!item)
        return;
    projectId = item->data(Qt::UserRole).toString();
    projectName = item->text();
    accept();
}

} // namespace qav::ui::dialog
