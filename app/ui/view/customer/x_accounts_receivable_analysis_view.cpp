// What chosen customers have paid and still owe.
#include "ui/view/customer/x_accounts_receivable_analysis_view.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_stacked_chart.h"
#include "api_h/tool/x_bean_tool.h"
#include "tool/cost/x_project_cost_model.h"
#include "x_application.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QSet>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

using qav::core::X_DRAW_HISTOGRAM;
using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::customer::XCustomerEntity;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::customer::XProjectEntity;

namespace qav::ui::view {

namespace {
// Customers per chart.
constexpr int CHART_CUSTOMERS = 8;
const QList<QColor>& Colours()
{
    static const QList<QColor> colours{QColor(124, 252, 0), QColor(255, 69, 0)};
    return colours;
}
// The print template type of the receivables analysis.
constexpr int PRINT_TEMPLATE_TYPE = 9;

// The contract of the project in hundredths, the figure its cost analysis shows: each series' area
// at the project's unit price of the series, else the series' own, rounded to the cent and summed.
qint64 Contract(XProjectEntity& project, XEnterpriseEntity* enterprise)
{
    qav::core::cost::XProjectCostModel model(&project, enterprise);
    model.Init();
    return model.GetContractHundredths();
}
} // namespace

XAccountsReceivableAnalysisView::XAccountsReceivableAnalysisView(const QList<QVariant>& customerIdList)
    : XBaseView(608, nullptr), customerIdList(customerIdList),
      customerService(&qav::service::customer::XCustomerService::GetService())
{
}

XAccountsReceivableAnalysisView::~XAccountsReceivableAnalysisView() { qDeleteAll(loadOrder_); }

bool XAccountsReceivableAnalysisView::LoadCustomers(XInfo& info)
{
    QList<XCustomerEntity*> loaded;
    if (!customerIdList.isEmpty()) {
        qav::core::XQueryObject query;
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("id"), qav::core::XQPO_IN, customerIdList, true));
        XInfo read;
        loaded = customerService->GetAll(query, read);
        if (!read.GetIsFunResult()) {
            qDeleteAll(loaded);
            info.Append(read.GetInfo());
            info.SetError();
            return false;
        }
    }
    // The order of the ids (the customer view's rows), so that ties rank the same on every database.
    QSet<XCustomerEntity*> taken;
    for (const QVariant& id : qAsConst(customerIdList)) {
        XCustomerEntity* customer = qav::core::XRelationLoader::FindById(loaded, id.toString());
        if (customer && !taken.contains(customer)) {
            taken.insert(customer);
            loadOrder_.append(customer);
        }
    }
    if (loadOrder_.isEmpty()) {
        info.Append(10334);
        return false;
    }
    customers = loadOrder_;
    return true;
}

bool XAccountsReceivableAnalysisView::InitUiAndData(XInfo& info)
{
    SetTitle(XLanguage::Tr(1252));
    if (!LoadCustomers(info))
        return false;
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    customerService->QueryParam(customers, qav::core::XBeanTool::InitLoadMap({"customerP", "pup", "e", "edw", "dwpv",
                                                                              "wt", "wtp", "pel", "subWt", "customerC"}));
    XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    for (XCustomerEntity* customer : qAsConst(customers)) {
        for (XProjectEntity* project : customer->GetProjectList()) {
            project->SetEnterpriseEntity(enterprise);
            project->BeginPropertyByE_Dw_Wt(info);
            if (!info.GetIsFunResult())
                return false;
        }
    }
    emit SendInitProgress(key, GetTitle(), 40);
    if (uiConfigService)
        printTemplateId = uiConfigService->GetStrVal(259);
    BuildTopRow();
    AppendViewExtendBtnList(QList<qav::core::XLanguageContentType>{81});
    emit SendInitProgress(key, GetTitle(), 80);
    for (XCustomerEntity* customer : qAsConst(customers))
        ComputeAmounts(*customer, enterprise);
    OnRank(rankBox->currentIndex());
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

void XAccountsReceivableAnalysisView::BuildTopRow()
{
    mainLayout = new QVBoxLayout(this);
    topLayout = new QHBoxLayout();
    mainLayout->addLayout(topLayout);
    topLayout->addWidget(new QLabel(XLanguage::Tr(157), this));
    rankBox = new qav::ui::custom::XComboBox(this);
    rankBox->addItem(XLanguage::Tr(1256), 0);
    rankBox->addItem(XLanguage::Tr(1255), 1);
    rankBox->addItem(XLanguage::Tr(1254), 2);
    rankBox->setMaximumWidth(100);
    topLayout->addWidget(rankBox);
    connect(rankBox, &qav::ui::custom::XComboBox::SendActivated, this, &XAccountsReceivableAnalysisView::OnRank);

    topLayout->addWidget(new QLabel(XLanguage::Tr(1385), this));
    printTemplateBox = new qav::ui::custom::XComboBox(this);
    printTemplateBox->addItem(XLanguage::Tr(818), QString());
    if (XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise)
        for (const auto* printTemplate : enterprise->GetPrintTemplateList())
            if (printTemplate->GetType() == PRINT_TEMPLATE_TYPE)
                printTemplateBox->addItem(printTemplate->GetName(), printTemplate->GetId());
    printTemplateBox->SetCurrentIndex(qMax(0, printTemplateBox->findData(printTemplateId)));
    printTemplateBox->setMaximumWidth(100);
    topLayout->addWidget(printTemplateBox);
    connect(printTemplateBox, &qav::ui::custom::XComboBox::SendActivated, this,
            &XAccountsReceivableAnalysisView::OnPrintTemplateChanged);
    topLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// Every amount is worked out in hundredths and scaled once: the contract as its cost analysis shows
// it, the unpaid part the contract less what was paid, so that the parts add up to the total as
// shown. Projects of equal name add up under their name; collections without a project of the
// customer (none named, or a project no longer there) count as "other", so every collection
// reaches the paid total.
void XAccountsReceivableAnalysisView::ComputeAmounts(XCustomerEntity& customer, XEnterpriseEntity* enterprise)
{
    const double scale = qav::X_APPLICATION.moneyScale;
    QMap<QString, qint64> collectedByProject;
    QSet<QString> projectIds;
    for (const XProjectEntity* project : customer.GetProjectList())
        projectIds.insert(project->GetId());
    qint64 other = 0;
    bool hasOther = false;
    // A sum beyond 64 bits keeps the amounts added so far, never a wrapped figure; the editors
    // refuse money that would take it there.
    const auto add = [&customer](qint64& sum, qint64 money) {
        if (!XFormatTool::AddMoney(sum, money, sum))
            X_LOG_INFO << QStringLiteral("客户收款金额超出范围：") + customer.GetId();
    };
    // `money` taken off `sum`; a collection is never below 0, so its negation cannot overflow.
    const auto subtract = [&add](qint64& sum, qint64 money) {
        if (money != std::numeric_limits<qint64>::min())
            add(sum, -money);
    };
    for (const auto* collection : customer.GetCollectionList()) {
        if (projectIds.contains(collection->GetProjectId())) {
            add(collectedByProject[collection->GetProjectId()], collection->GetMoneyInt64());
        } else {
            add(other, collection->GetMoneyInt64());
            hasOther = true;
        }
    }
    QMap<QString, qint64> paid;
    QMap<QString, qint64> unpaid;
    qint64 total = 0;
    qint64 collected = other;
    for (XProjectEntity* project : customer.GetProjectList()) {
        const qint64 contract = Contract(*project, enterprise);
        const qint64 own = collectedByProject.value(project->GetId());
        add(paid[project->GetName()], own);
        add(unpaid[project->GetName()], contract);
        subtract(unpaid[project->GetName()], own);
        add(total, contract);
        add(collected, own);
    }
    // What came in without a project is paid ahead: it lowers what is still owed, so the unpaid
    // segment, the total (the sum of both) and the customer's figures stay one set of figures.
    if (hasOther) {
        add(paid[XLanguage::Tr(1282)], other);
        subtract(unpaid[XLanguage::Tr(1282)], other);
    }
    const auto scaled = [scale](const QMap<QString, qint64>& amounts) {
        QMap<QString, double> money;
        for (auto it = amounts.constBegin(); it != amounts.constEnd(); ++it)
            money.insert(it.key(), it.value() * scale);
        return money;
    };
    qint64 owed = total;
    subtract(owed, collected);
    customer.SetCustomerProjectAmount({{XLanguage::Tr(1254), scaled(paid)}, {XLanguage::Tr(1255), scaled(unpaid)}});
    customer.SetPaidTotalMoney(collected * scale);
    customer.SetTotalMoney(total * scale);
    customer.SetUnPaidTotalMoney(owed * scale);
}

// Ranks from the order of the ids every time, so that equal amounts keep that order.
void XAccountsReceivableAnalysisView::OnRank(int index)
{
    const int rank = rankBox->itemData(index).toInt();
    const auto amount = [rank](const XCustomerEntity* customer) {
        return rank == 1 ? customer->GetUnPaidTotalMoney()
                         : rank == 2 ? customer->GetPaidTotalMoney() : customer->GetTotalMoney();
    };
    customers = loadOrder_;
    std::stable_sort(customers.begin(), customers.end(),
                     [&amount](const XCustomerEntity* a, const XCustomerEntity* b) { return amount(a) > amount(b); });

    QList<X_DRAW_HISTOGRAM> entries;
    for (int i = 0; i < customers.size(); ++i) {
        const XCustomerEntity* customer = customers.at(i);
        entries.append(X_DRAW_HISTOGRAM(customer->GetName(), XLanguage::Tr(1256), XLanguage::Tr(900),
                                        customer->GetCustomerProjectAmount(), Colours()));
        if (i % CHART_CUSTOMERS != CHART_CUSTOMERS - 1 && i != customers.size() - 1)
            continue;
        const int group = i / CHART_CUSTOMERS;
        if (group < charts.size()) {
            charts.at(group)->SetData(entries);
        } else {
            auto* chart = new qav::ui::custom::XStackedChart(entries, this);
            charts.append(chart);
            mainLayout->addWidget(chart);
        }
        charts.at(group)->SetColor(Colours());
        entries.clear();
    }
}

void XAccountsReceivableAnalysisView::OnPrintTemplateChanged(int index)
{
    printTemplateId = printTemplateBox->itemData(index).toString();
    if (uiConfigService)
        uiConfigService->SetVal(259, printTemplateId);
}

void XAccountsReceivableAnalysisView::ViewExtendBtn(const QString& name)
{
    XBaseView::ViewExtendBtn(name);
    if (name != XLanguage::Tr(81))
        return;
    emit SendCommand(6, 609, {{QStringLiteral("customerList"), QVariant::fromValue(customers)}});
}

} // namespace qav::ui::view
