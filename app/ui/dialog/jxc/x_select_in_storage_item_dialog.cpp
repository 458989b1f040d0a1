// Picker of stock batches of the enterprise.
#include "ui/dialog/jxc/x_select_in_storage_item_dialog.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using qav::core::XLanguage;
using qav::entity::jxc::XInStorageItemEntity;
using qav::entity::material::XMaterialEntity;

namespace qav::ui::dialog {

namespace {
XMaterialEntity* MaterialOf(const XInStorageItemEntity* batch)
{
    if (!qav::X_APPLICATION.enterprise)
        return nullptr;
    QString id = batch->GetMaterialId();
    if (batch->GetTypeToEnum() == 0)
        id = batch->GetApplyCostItemEntity() ? batch->GetApplyCostItemEntity()->GetMaterialId() : QString();
    for (XMaterialEntity* material : qav::X_APPLICATION.enterprise->GetMaterialList())
        if (material->GetId() == id)
            return material;
    return nullptr;
}

QList<qav::entity::material::XMaterialExtendUnitEntity*> UnitsOf(const XInStorageItemEntity* batch)
{
    XMaterialEntity* material = MaterialOf(batch);
    return material ? material->GetMaterialExtendUnitList() : QList<qav::entity::material::XMaterialExtendUnitEntity*>();
}
} // namespace

XSelectInStorageItemDialog::XSelectInStorageItemDialog(const QString& enterpriseId, const QList<int>& types,
                                                       bool emitOnChoice, bool showAll, QWidget* parent)
    : XBaseDialog(parent), emitOnChoice_(emitOnChoice)
{
    setWindowTitle(XLanguage::Tr({23, 1071}));
    resize(800, 400);
    auto& documents = qav::service::jxc::XInStorageService::GetService();
    const QList<qav::entity::jxc::XInStorageEntity*> records
        = documents.GetAll(QStringLiteral("enterprise_id"), QVariant(enterpriseId));
    QList<QVariant> recordIds;
    for (const auto* record : records)
        recordIds << record->GetId();
    qDeleteAll(records);
    QList<QVariant> typeValues;
    for (int type : types)
        typeValues << type;
    if (!recordIds.isEmpty() && !typeValues.isEmpty()) {
        qav::core::XQueryObject query;
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("in_storage_id"), qav::core::XQPO_IN, recordIds, true));
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("type"), qav::core::XQPO_IN, typeValues, true));
        query.GetQueryProjections().SetOrderList({QStringLiteral("createtime")}).SetDescList({true});
        auto& batches = qav::service::jxc::XInStorageItemService::GetService();
        all_ = batches.GetAll(query);
        batches.QueryParam(all_, qav::core::XBeanTool::InitLoadMap(
                                     {QStringLiteral("is"), QStringLiteral("pd"), QStringLiteral("dw"),
                                      QStringLiteral("wt"), QStringLiteral("sf"), QStringLiteral("aci"),
                                      QStringLiteral("ac"), QStringLiteral("osi"), QStringLiteral("os"),
                                      QStringLiteral("rei"), QStringLiteral("re")}));
    }
    for (XInStorageItemEntity* batch : all_) {
        const bool hasStock = batch->GetTypeToEnum() == 1
            ? batch->GetAmound() != batch->GetAmoundByOutStorage(UnitsOf(batch))
            : batch->GetUnitStorageAmound(UnitsOf(batch)) != 0;
        if (showAll || hasStock)
            offered_ << batch;
    }

    auto* layout = new QVBoxLayout(this);
    const QList<qav::ui::custom::XTableColumn> columns{
        qav::ui::custom::XTableColumn(XLanguage::Tr(47)), qav::ui::custom::XTableColumn(XLanguage::Tr(104)),
        qav::ui::custom::XTableColumn(XLanguage::Tr(1148)), qav::ui::custom::XTableColumn(XLanguage::Tr(1175))};
    table_ = new qav::ui::custom::XEnhanceTableWidget(this, XLanguage::Tr(1071), columns, true, false, false,
                                                      QList<QString>{XLanguage::Tr(23)},
                                                      QList<qav::ui::custom::XTableScreen>(), false);
    layout->addWidget(table_);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::OperationBtnClicked, this,
            &XSelectInStorageItemDialog::OperationBtn);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    auto* close = new QPushButton(XLanguage::Tr(16), this);
    connect(close, &QPushButton::clicked, this, &XSelectInStorageItemDialog::NoBtnClicked);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    Paging();
}

XSelectInStorageItemDialog::~XSelectInStorageItemDialog() { qDeleteAll(all_); }

void XSelectInStorageItemDialog::Paging()
{
    QList<qav::ui::custom::XTableRow*> rows;
    for (int i = 0; i < offered_.size(); ++i) {
        XInStorageItemEntity* batch = offered_.at(i);
        XMaterialEntity* material = MaterialOf(batch);
        QString goods = material ? material->GetName() : QString();
        if (batch->GetTypeToEnum() == 1 && batch->GetProcessDrawEntity())
            goods = batch->GetProcessDrawEntity()->GetName();
        auto* row = new qav::ui::custom::XTableRow(batch->GetId(), i + 1);
        row->AppendUnit(new qav::ui::custom::XTableUnit(batch->GetTypeTitle(), false));
        row->AppendUnit(new qav::ui::custom::XTableUnit(goods, false));
        row->AppendUnit(new qav::ui::custom::XTableUnit(batch->GetAmound(), false));
        row->AppendUnit(new qav::ui::custom::XTableUnit(batch->GetUnitStorageAmound(UnitsOf(batch)), false));
        rows << row;
    }
    table_->Refresh(rows);
}

void XSelectInStorageItemDialog::OperationBtn(const QString& caption, const QList<QVariant>& ids)
{
    if (caption != XLanguage::Tr(23) || ids.isEmpty())
        return;
    for (XInStorageItemEntity* batch : offered_) {
        if (batch->GetId() != ids.first().toString())
            continue;
        selected_ = batch;
        if (emitOnChoice_)
            emit SendSelected(batch);
        else
            done(1);
        return;
    }
}

void XSelectInStorageItemDialog::NoBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(0);
}

} // namespace qav::ui::dialog
