// Picker of order lines of approved orders.
#include "ui/dialog/jxc/x_select_jxc_order_item_dialog.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/service/jxc/x_jxc_order_item_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using qav::core::XLanguage;
using qav::entity::jxc::XJxcOrderItemEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::dialog {

namespace {
const QString MATERIAL = QStringLiteral("material_id");

XMaterialEntity* MaterialById(const QString& id)
{
    if (!qav::X_APPLICATION.enterprise)
        return nullptr;
    for (XMaterialEntity* material : qav::X_APPLICATION.enterprise->GetMaterialList())
        if (material->GetId() == id)
            return material;
    return nullptr;
}

XMaterialTypeEntity* TypeOf(const XMaterialEntity* material)
{
    if (!material || !qav::X_APPLICATION.enterprise)
        return nullptr;
    return qav::X_APPLICATION.enterprise->GetMaterialTypeById(material->GetTypeId());
}

void AppendText(XTableRow* row, const QVariant& value) { row->AppendUnit(new XTableUnit(value, false)); }
} // namespace

XSelectJxcOrderItemDialog::XSelectJxcOrderItemDialog(const QString& enterpriseId, const QList<QVariant>& materialIds,
                                                     bool signalMode, QWidget* parent)
    : XBaseDialog(parent)
    , enterpriseId_(enterpriseId)
    , materialIds_(materialIds)
    , signalMode_(signalMode)
    , service_(qav::service::jxc::XJxcOrderItemService::GetService())
{
    loadMap_ = qav::core::XBeanTool::InitLoadMap({QStringLiteral("jo"), QStringLiteral("u"), QStringLiteral("p"),
                                                  QStringLiteral("e"), QStringLiteral("c"), QStringLiteral("joiosi")});
    resize(800, 400);
    setWindowTitle(XLanguage::Tr(23) + QStringLiteral("订单记录"));
    auto* layout = new QVBoxLayout(this);
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(827)),
                                      XTableColumn(XLanguage::Tr(44)),
                                      XTableColumn(XLanguage::Tr(1460)),
                                      XTableColumn(XLanguage::Tr({1451, 73})),
                                      XTableColumn(XLanguage::Tr({1072, 73})),
                                      XTableColumn(XLanguage::Tr(1382)),
                                      XTableColumn(XLanguage::Tr(1144)),
                                      XTableColumn(XLanguage::Tr({3, 5}), 1.0, true),
                                      XTableColumn(QStringLiteral("交货时间"), 1.0, true),
                                      XTableColumn(QStringLiteral("收货地址"), 1.0, true),
                                      XTableColumn(QStringLiteral("订单备注"), 1.0, true),
                                      XTableColumn(QStringLiteral("订单明细备注"), 1.0, true)};
    qav::ui::custom::XTableScreen material(XLanguage::Tr(104), MATERIAL, QVariant::String, true);
    material.SetIsSelectBtn(true);
    material.SetValue(qav::core::NULL_STRING);
    auto& config = qav::service::ui::XUiConfigService::GetService();
    table_ = new qav::ui::custom::XEnhanceTableWidget(
        this, XLanguage::Tr(1071), columns, true, false, false, true, 5,
        qav::ui::custom::PagingBtnStyle(config.GetIntVal(79)), qav::ui::custom::PagingBtnForm(config.GetIntVal(80)),
        QList<qav::ui::custom::XTableExtfun*>(), QList<QString>{XLanguage::Tr(23)},
        QList<qav::ui::custom::XTableScreen>{material}, true);
    layout->addWidget(table_);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::SendPaging, this, &XSelectJxcOrderItemDialog::Paging);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::OperationBtnClicked, this,
            &XSelectJxcOrderItemDialog::OperationBtn);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::SendScreenBtnClicked, this,
            &XSelectJxcOrderItemDialog::OnScreenBtnClicked);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    auto* cancel = new QPushButton(XLanguage::Tr(16), this);
    connect(cancel, &QPushButton::clicked, this, &XSelectJxcOrderItemDialog::NoBtnClicked);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    qav::core::XQueryObject& query = table_->GetQueryObject();
    const QString enterprise = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : enterpriseId_;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, enterprise, true));
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("tbjo.process_status"), qav::core::XQPO_EQUAL, 3, true));
    // An approved order of the till's name is a till sale (XJxcOrderEntity::GetIsTillSale): its goods
    // went over the counter, so its lines are shipped and take no goods issue.
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("tbjo.name"), qav::core::XQPO_NOT_EQUAL,
                                             qav::entity::jxc::XJxcOrderEntity::TillSaleName(), true));
    query.GetQueryProjections().AppendJoin(
        QStringLiteral("INNER JOIN tb_jxc_order AS tbjo ON entity.jxc_order_id=tbjo.id "));
    query.GetQueryProjections().SetOrderList({QStringLiteral("tbjo.submit_time")}).SetDescList({true});
    Paging();
}

XSelectJxcOrderItemDialog::~XSelectJxcOrderItemDialog() { qDeleteAll(cache_); }

void XSelectJxcOrderItemDialog::Paging()
{
    qav::core::XPage& page = table_->GetPage();
    // The table's query with the caller's materials (the filter bar rewrites only its own condition of
    // the same name, so they are added here) and without the filter's "no material" marker, which
    // would otherwise match no line.
    qav::core::XQueryObject query(table_->GetQueryObject());
    QList<qav::core::XQueryParam>& params = query.GetParam();
    for (int i = params.size() - 1; i >= 0; --i)
        if (params.at(i).GetName() == MATERIAL && params.at(i).GetValue().toString() == qav::core::NULL_STRING)
            params.removeAt(i);
    // A line stays stored when its material is deleted, but nothing of a material whose deletion is
    // saved is offered: the caller's materials that are gone are left out, and when none is left
    // there is no line to offer.
    QList<QVariant> materials = materialIds_;
    if (!materials.isEmpty() && qav::X_APPLICATION.enterprise) {
        QSet<QString> named;
        for (const QVariant& id : materials)
            named.insert(id.toString());
        const QSet<QString> gone = qav::X_APPLICATION.enterprise->GetGoneMaterialIds(named);
        for (int i = materials.size() - 1; i >= 0; --i)
            if (gone.contains(materials.at(i).toString()))
                materials.removeAt(i);
        if (materials.isEmpty()) {
            page.SetTotalCount(0);
            QList<XTableRow*> none;
            table_->Refresh(none);
            return;
        }
    }
    if (!materials.isEmpty()) {
        if (materials.size() == 1)
            query.AppendParam(qav::core::XQueryParam(MATERIAL, qav::core::XQPO_EQUAL, materials.first(), true));
        else
            query.AppendParam(qav::core::XQueryParam(MATERIAL, qav::core::XQPO_IN, materials, true));
    }
    const QList<XJxcOrderItemEntity*> lines = service_.FindIdByCache(query, page, cache_, loadMap_);
    const QString enterprise = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : enterpriseId_;
    QList<XTableRow*> rows;
    for (int i = 0; i < lines.size(); ++i) {
        XJxcOrderItemEntity* line = lines.at(i);
        const auto* order = line->GetJxcOrderEntity();
        XMaterialEntity* material = MaterialById(line->GetMaterialId());
        XMaterialTypeEntity* type = TypeOf(material);
        auto* row = new XTableRow(line->GetId(), page.GetFirstResultNum() + i + 1);
        AppendText(row, line->GetNumberByJo());
        AppendText(row, order && order->GetCustomerEntity() ? order->GetCustomerEntity()->GetName() : QString());
        AppendText(row, material ? material->TransformParamGroup(type, line->GetMaterialParam()) : QString());
        AppendText(row, material ? QString::number(line->GetAmound(), 'g', 6) + material->GetUnitName(type, line->GetUnitId())
                                 : QString());
        AppendText(row, material ? QString::number(line->GetOutStorageAmound(material->GetMaterialExtendUnitList()), 'g', 6)
                           + (type ? type->GetBaseUnit() : QString())
                                 : QString());
        AppendText(row, line->GetReturnsExchangesTitle());
        auto* handler = order ? order->GetWoUsersEntity() : nullptr;
        AppendText(row, handler ? handler->GetNameAndPhone(enterprise) : QString());
        AppendText(row, order ? qav::entity::customer::XEngineeringEntity::GetNameByProject(order->GetProjectEntity(),
                                                                                           order->GetEngineeringEntity())
                              : QString());
        AppendText(row, order ? QVariant(order->GetDeliveryTime()) : QVariant(QString()));
        AppendText(row, order ? order->GetShippingInfo() : QString());
        AppendText(row, order ? order->GetRemark() : QString());
        AppendText(row, line->GetRemark());
        rows << row;
    }
    table_->Refresh(rows);
}

void XSelectJxcOrderItemDialog::OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty() || btnName != XLanguage::Tr(23))
        return;
    XJxcOrderItemEntity* chosen = qav::core::XBeanTool::GetEntityById(cache_, strEntityIdList.first());
    if (!chosen)
        return;
    selected_ = chosen;
    if (signalMode_)
        emit SendSelected(chosen);
    else
        done(1);
}

void XSelectJxcOrderItemDialog::OnScreenBtnClicked(const QString& strPropertyName, QVariant& value, QString& valueTitle)
{
    if (strPropertyName != MATERIAL)
        return;
    // The table hands over empty slots: a choice that changes nothing keeps the filter's value.
    for (const qav::ui::custom::XTableScreen& screen : table_->GetScreen())
        if (screen.GetPropertyName() == MATERIAL)
            value = screen.GetValue();
    XSelectMaterialDialog picker(qav::X_APPLICATION.enterprise, false, qav::X_APPLICATION.GetClientType() == 2,
                                 QList<QVariant>(), nullptr);
    if (qav::ui::custom::XModalHook::Exec(&picker) != 1) {
        value = qav::core::NULL_STRING;
        valueTitle = XLanguage::Tr(173);
        return;
    }
    const QList<QVariant> chosen = picker.GetSelectedMaterialIdList();
    XMaterialEntity* material = chosen.size() == 1 ? MaterialById(chosen.first().toString()) : nullptr;
    if (!material)
        return;
    value = material->GetId();
    valueTitle = material->GetName() + QStringLiteral("(") + material->GetCode() + QStringLiteral(")");
}

void XSelectJxcOrderItemDialog::NoBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(0);
}

} // namespace qav::ui::dialog
