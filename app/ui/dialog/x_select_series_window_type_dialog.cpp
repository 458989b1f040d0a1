// A modal choice of window types, grouped by series.
#include "ui/dialog/x_select_series_window_type_dialog.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QDialogButtonBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qav::ui::dialog {

XSelectSeriesWindowTypeDialog::XSelectSeriesWindowTypeDialog(bool multiSelect, const QList<QVariant>& preselectedIds,
                                                             QWidget* parent)
    : QDialog(parent), multiSelect(multiSelect)
{
    setWindowTitle(qav::core::XLanguage::Tr(20));
    resize(400, 500);
    auto* layout = new QVBoxLayout(this);
    tree = new QTreeWidget(this);
    tree->setHeaderHidden(true);
    layout->addWidget(tree);
    const QString enterpriseId = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
    QList<qav::entity::doorwindow::XSeriesEntity*> seriesList
        = qav::service::doorwindow::XSeriesService::GetService().GetAll(QStringLiteral("enterprise_id"), enterpriseId);
    for (const auto* series : qAsConst(seriesList)) {
        auto* seriesItem = new QTreeWidgetItem(tree, {series->GetName()});
        QList<qav::entity::doorwindow::XWindowTypeEntity*> types
            = qav::service::doorwindow::XWindowTypeService::GetService().GetAll(
                QStringLiteral("series_id"), series->GetId(), QStringLiteral("sort"), false);
        for (const auto* type : qAsConst(types)) {
            auto* item = new QTreeWidgetItem(seriesItem, {type->GetName()});
            item->setData(0, Qt::UserRole, type->GetId());
            if (multiSelect)
                item->setCheckState(0, preselectedIds.contains(type->GetId()) ? Qt::Checked : Qt::Unchecked);
        }
        qav::core::XBeanTool::ClearEntityList(types);
    }
    qav::core::XBeanTool::ClearEntityList(seriesList);
    tree->expandAll();
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (!this->multiSelect)
            Choose(item);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this]() { Choose(tree->currentItem()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

XSelectSeriesWindowTypeDialog::~XSelectSeriesWindowTypeDialog() = default;

void XSelectSeriesWindowTypeDialog::Choose(QTreeWidgetItem* item)
{
    selected.clear();
    if (multiSelect) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->checkState(0) == Qt::Checked && (*it)->data(0, Qt::UserRole).isValid())
                selected << (*it)->data(0, Qt::UserRole);
    } else if (item && item->data(0, Qt::UserRole).isValid()) {
        selected << item->data(0, Qt::UserRole);
    }
    // Nothing chosen (a series row, or no tick): the dialog stays open.
    if (!selected.isEmpty())
        accept();
}

QList<QVariant> XSelectSeriesWindowTypeDialog::GetSelectedIdList() const
{
    return selected;
}

} // namespace qav::ui::dialog
