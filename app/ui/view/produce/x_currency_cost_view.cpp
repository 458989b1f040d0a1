// The general cost items of the enterprise.
#include "ui/view/produce/x_currency_cost_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/produce/x_currency_cost_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/x_select_currency_cost_type_dialog.h"
#include "ui/view/produce/x_cost_view_pattern.h"
#include "x_application.h"
#include <QVBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::produce::XCurrencyCostEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

// Shows the enterprise's cost items in a table, with the loaded entities in costs_ as the working
// copy. InitUiAndData builds and connects the table and loads the list; Paging redraws the rows
// from costs_ after the load, an add or a deletion. Cell edits and deletions change only the
// entities until Save writes them, while an add is stored at once.
XCurrencyCostView::XCurrencyCostView(QWidget* parent)
    : XBaseView(603, parent), service_(&qav::service::produce::XCurrencyCostService::GetService())
{
    SetHelpType(71);
    SetSavePrivilegesTypeList({615});
    // Its 添加 stores the new row without a message of its own.
    SetAddSaysSaved(false);
}

XCurrencyCostView::~XCurrencyCostView()
{
    qDeleteAll(costs_);
}

// The load, new items and the refresh in Save take the id from here, so they refer to the same
// enterprise.
QString XCurrencyCostView::EnterpriseId() const
{
    return qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : GetEnterpriseId();
}

bool XCurrencyCostView::InitUiAndData(XInfo& info)
{
    SetTitle(XLanguage::Tr(882));
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    layout_ = new QVBoxLayout(this);
    // Paging appends the units of a row in the order of these columns; a column added here needs
    // its unit there at the same place.
    table_ = new XEnhanceTableWidget(
        this, XLanguage::Tr(882),
        {XTableColumn(XLanguage::Tr(45), QStringLiteral("name"), 1, 1, 50),
         XTableColumn(XLanguage::Tr(73), QStringLiteral("value"), 1, -99999999.0, 99999999.0),
         XTableColumn(XLanguage::Tr(868), 1), XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 2, 0, 200)},
        true, true, true, QList<QString>(),
        {qav::ui::custom::XTableScreen(XLanguage::Tr(45), QStringLiteral("name"), QVariant::String, true)}, true);
    layout_->addWidget(table_);
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XCurrencyCostView::PropertyChange);
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XCurrencyCostView::Paging);
    connect(table_, &XEnhanceTableWidget::AddBtnClick, this, &XCurrencyCostView::Add);
    connect(table_, &XEnhanceTableWidget::DelBtnClick, this, &XCurrencyCostView::Del);
    const bool loaded = XCostViewPattern::Load(*service_, QStringLiteral("enterprise_id"), QVariant(EnterpriseId()),
                                               QStringLiteral("type"), costs_, info);
    // After a failed load no rows are filled in and button 41 is not added, but the progress is
    // still closed with 100.
    if (loaded) {
        Paging();
        AppendViewExtendBtn(41);
    }
    emit SendInitProgress(key, GetTitle(), 100);
    return loaded;
}

void XCurrencyCostView::Paging()
{
    const QMap<QVariant, QString> units = XCostViewPattern::GetPricingUnitMap();
    // The filter picks from the entities in memory; costs_ itself keeps the items that are not
    // shown, so Save still writes them.
    const QList<XCurrencyCostEntity*> shown =
        qav::core::XBeanTool::QueryList<XCurrencyCostEntity>(table_->GetQueryObject(), costs_);
    QList<XTableRow*> rows;
    for (int i = 0; i < shown.size(); ++i) {
        const XCurrencyCostEntity* cost = shown.at(i);
        auto* row = new XTableRow(cost->GetId(), i + 1);
        row->AppendUnit(new XTableUnit(cost->GetName(), true));
        row->AppendUnit(new XTableUnit(cost->GetValue(), true));
        row->AppendUnit(new XTableUnit(QVariant(cost->GetType()), units, false, false));
        row->AppendUnit(new XTableUnit(cost->GetRemark(), true));
        rows << row;
    }
    table_->Refresh(rows);
}

void XCurrencyCostView::PropertyChange(const QString& entityId, const QString& property, const QVariant& value)
{
    XCostViewPattern::PropertyChange(*this, costs_, entityId, property, value);
}

void XCurrencyCostView::Add()
{
    qav::ui::dialog::XSelectCurrencyCostTypeDialog dialog(true, nullptr);
    // The choice arrives through the signal while the dialog is open, and each signal adds one
    // item; the result of Exec is not needed.
    connect(&dialog, &qav::ui::dialog::XSelectCurrencyCostTypeDialog::SendSelectedType, this,
            [this](qav::core::XCCE_TYPE type) { AddOfType(int(type)); });
    qav::ui::custom::XModalHook::Exec(&dialog);
}

void XCurrencyCostView::AddOfType(int type)
{
    AddAndStore(costs_, new XCurrencyCostEntity(EnterpriseId(), XLanguage::Tr(890), 0, QString(), type), true);
    // Runs whether or not the save worked, so the table matches costs_ in both cases.
    Paging();
}

void XCurrencyCostView::Del(const QList<QVariant>& ids)
{
    for (const QVariant& id : ids) {
        // An id not in the list is skipped. The entity is only marked and has to stay in costs_,
        // because SaveList carries out the deletion from that list.
        if (XCurrencyCostEntity* cost = qav::core::XBeanTool::GetEntityById<XCurrencyCostEntity>(costs_, id))
            cost->SetEntityDel();
    }
    Changed();
    Paging();
}

void XCurrencyCostView::Save()
{
    // On failure SaveList has already marked the view changed, so returning is enough; the
    // enterprise keeps its old list.
    if (!XCostViewPattern::SaveList(*this, usersLogService, costs_))
        return;
    // Reads new objects instead of passing costs_, whose entities are deleted with the view and
    // would leave the enterprise with dangling pointers.
    if (qav::X_APPLICATION.enterprise)
        qav::X_APPLICATION.enterprise->SetCurrencyCostList(
            service_->GetAll(QStringLiteral("enterprise_id"), QVariant(EnterpriseId())));
    XBaseView::Save();
}

} // namespace qav::ui::view
