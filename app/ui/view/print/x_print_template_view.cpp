// The list of the enterprise's print templates.
#include "ui/view/print/x_print_template_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/service/print/x_print_template_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include <QVBoxLayout>
#include <algorithm>

namespace qav::ui::view {

using qav::core::XBaseEntity;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::print::XPrintTemplateEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace {

// Returns null for an unknown id, for instance when a row outlives its template; callers then do
// nothing. Null entries in the list are tolerated.
XPrintTemplateEntity* FindTemplate(const QList<XPrintTemplateEntity*>& list, const QString& id)
{
    for (XPrintTemplateEntity* printTemplate : list) {
        if (printTemplate && printTemplate->GetId() == id)
            return printTemplate;
    }
    return nullptr;
}

} // namespace

XPrintTemplateView::XPrintTemplateView(QWidget* parent)
    : XBaseView(611, parent), printTemplateService_(qav::service::print::XPrintTemplateService::GetService())
{
    // Its 添加 stores the new row without a message of its own.
    SetAddSaysSaved(false);
}

XPrintTemplateView::~XPrintTemplateView() = default;

void XPrintTemplateView::SetEnterprise(qav::entity::customer::XEnterpriseEntity* enterprise)
{
    // A null enterprise empties the view's source but leaves the enterprise id as it was. The
    // methods that read or change the list check for null.
    enterprise_ = enterprise;
    if (enterprise)
        SetEnterpriseId(enterprise->GetId());
}

QMap<QVariant, QString> XPrintTemplateView::GetTypeTitles()
{
    // The keys are the values of the template's GetType(), the same numbers the designer's sample
    // kinds use. Type 1 has a title here but no sample there. There is no entry for 9.
    return {{0, XLanguage::Tr(1398)},
            {1, XLanguage::Tr(1399)},
            {2, QStringLiteral("待办打印模板")},
            {3, XLanguage::Tr(90)},
            {4, XLanguage::Tr(263)},
            {5, XLanguage::Tr({5, 604})},
            {6, XLanguage::Tr({287, 604})},
            {7, XLanguage::Tr(177)},
            {8, XLanguage::Tr(927)},
            // The bar cutting job's templates are offered by its views; they are kept here too.
            {10, XLanguage::Tr(155)},
            {11, XLanguage::Tr(1451) + QStringLiteral("小票")},
            {12, QStringLiteral("展示货架补货单")},
            {13, QStringLiteral("标签")}};
}

bool XPrintTemplateView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1385));
    layout_ = new QVBoxLayout(this);
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(45), QStringLiteral("name"), 2, 0, 50),
                                      XTableColumn(XLanguage::Tr(1396), QStringLiteral("type"), 2.0),
                                      XTableColumn(XLanguage::Tr(42), 1.5),
                                      XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 2, 0, 200)};
    // Filled before the first Paging, because each row's type cell takes its texts from this map.
    typeTitles_ = GetTypeTitles();
    // One id ties the three progress steps, 20, 80 and 100, to the same progress entry.
    const QString progressId = XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, GetTitle(), 20);

    auto& config = qav::service::ui::XUiConfigService::GetService();
    // The operation button is named by text 170, and Operation compares the clicked name with that
    // same text; change both together.
    table_ = new XEnhanceTableWidget(this, XLanguage::Tr(1385), columns, true, true, true, true, 5,
                                     qav::ui::custom::PagingBtnStyle(config.GetIntVal(79)),
                                     qav::ui::custom::PagingBtnForm(config.GetIntVal(80)), QList<QString>{XLanguage::Tr(170)},
                                     QList<qav::ui::custom::XTableScreen>(), true);
    layout_->addWidget(table_);
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XPrintTemplateView::Paging);
    connect(table_, &XEnhanceTableWidget::AddBtnClick, this, &XPrintTemplateView::Add);
    connect(table_, &XEnhanceTableWidget::DelBtnClick, this, &XPrintTemplateView::Del);
    // SendChange is overloaded, so the three-argument form has to be picked explicitly.
    connect(table_, QOverload<const QString&, const QString&, const QVariant&>::of(&XEnhanceTableWidget::SendChange), this,
            &XPrintTemplateView::PropertyChange);
    connect(table_, &XEnhanceTableWidget::OperationBtnClicked, this, &XPrintTemplateView::Operation);
    AppendViewExtendBtn(41);
    // Added before the first Paging, which hands this query object to PagingQuery. The enterprise
    // id is read once here, so SetEnterprise must have run by now.
    table_->GetQueryObject().AppendParam(
        qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQueryParamOperator(0), GetEnterpriseId(), true));

    emit SendInitProgress(progressId, GetTitle(), 80);
    Paging();
    emit SendInitProgress(progressId, GetTitle(), 100);
    return true;
}

void XPrintTemplateView::Paging()
{
    // A public slot, so it can be called before InitUiAndData has made the table.
    if (!table_)
        return;
    // A copy: sorting it leaves the order of the enterprise's own list alone. Without an
    // enterprise the table is simply empty.
    QList<XPrintTemplateEntity*> sorted = enterprise_ ? enterprise_->GetPrintTemplateList() : QList<XPrintTemplateEntity*>();
    // By type, and within a type the larger paper type first. Stable, so templates that agree on
    // both keep the list's order on every page.
    std::stable_sort(sorted.begin(), sorted.end(), [](const XPrintTemplateEntity* a, const XPrintTemplateEntity* b) {
        // Templates with (type, paper type) of (3, 1), (0, 2) and (0, 5) come out as (0, 5), (0,
        // 2), (3, 1). Both comparisons must stay strict, as the sort requires; >= would break it
        // for equal paper types.
        if (a->GetType() != b->GetType())
            return a->GetType() < b->GetType();
        return a->GetPaperType() > b->GetPaperType();
    });
    qav::core::XPage& page = table_->GetPage();
    // The whole list is sorted before the page is cut from it, so the order runs on across pages.
    const QList<XPrintTemplateEntity*> shown =
        qav::core::XBeanTool::PagingQuery<XPrintTemplateEntity>(table_->GetQueryObject(), page, sorted);
    QList<XTableRow*> rows;
    for (int i = 0; i < shown.size(); ++i) {
        XPrintTemplateEntity* printTemplate = shown.at(i);
        // The row carries the template's id, by which Del, Operation and PropertyChange find it
        // again. Numbers continue over pages: with a first result of 20, the first row is 21.
        auto* row = new XTableRow(printTemplate->GetId(), page.GetFirstResultNum() + i + 1);
        // The cells must be appended in the order of the columns set up in InitUiAndData: name,
        // type, creation time, remark.
        row->AppendUnit(new XTableUnit(printTemplate->GetName(), true));
        row->AppendUnit(new XTableUnit(printTemplate->GetType(), typeTitles_, true, false));
        row->AppendUnit(new XTableUnit(printTemplate->GetCreatetime(), false));
        row->AppendUnit(new XTableUnit(printTemplate->GetRemark(), true));
        rows.append(row);
    }
    table_->Refresh(rows);
}

void XPrintTemplateView::Save()
{
    if (!enterprise_)
        return;
    // A reference, not a copy, since the stored deletions are taken out of the enterprise's own
    // list below.
    QList<XPrintTemplateEntity*>& list = enterprise_->GetPrintTemplateList();
    QList<XBaseEntity*> logged;
    for (XPrintTemplateEntity* printTemplate : list)
        logged.append(printTemplate);
    // Logged before the saves, while the templates marked deleted are still in the list.
    usersLogService->Info(logged);
    for (XPrintTemplateEntity* printTemplate : list) {
        XInfo info;
        // The first failure stops everything: templates before it stay stored, those after it are
        // not tried, no deleted one is removed and the base class's save step is skipped. The next
        // Save goes through the whole list again.
        if (!printTemplate->Save(info)) {
            emit SendCommandMsg(info);
            return;
        }
    }
    // A template stored as deleted leaves the list: a designer still open on it learns at once
    // that its template is gone, and drops the unsaved mark of edits that can no longer be stored.
    for (int i = list.size() - 1; i >= 0; --i) {
        // Going backwards keeps the indexes still to visit valid: with B and C deleted in A, B, C,
        // it takes index 2, then 1. The template leaves the list before it is destroyed, so
        // whoever reacts to its destruction no longer finds it there.
        if (list.at(i) && list.at(i)->GetEntityState() == 4)
            delete list.takeAt(i);
    }
    XBaseView::Save();
}

void XPrintTemplateView::Add()
{
    if (!enterprise_)
        return;
    AddAndStore(enterprise_->GetPrintTemplateList(), new XPrintTemplateEntity(GetEnterpriseId(), XLanguage::Tr(10450)),
                true);
    // Shows the new template at its sorted place, which may be on another page than the current
    // one.
    Paging();
}

void XPrintTemplateView::Del(const QList<QVariant>& entityIdList)
{
    if (!enterprise_)
        return;
    for (XPrintTemplateEntity* printTemplate : enterprise_->GetPrintTemplateList()) {
        // Only marked here; the template stays in the list until Save has stored the deletion. An
        // open designer already treats it as gone.
        if (printTemplate && entityIdList.contains(QVariant(printTemplate->GetId())))
            printTemplate->SetEntityDel();
    }
    Changed();
    Paging();
}

void XPrintTemplateView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    // With several rows selected only the first one counts.
    if (strEntityIdList.isEmpty() || !enterprise_)
        return;
    XPrintTemplateEntity* printTemplate = FindTemplate(enterprise_->GetPrintTemplateList(), strEntityIdList.first().toString());
    if (!printTemplate)
        return;
    // Only a template in state 2 can be opened, and only by the button with text 170. In any other
    // state the user gets message 10310 and the view is marked unsaved, so that saving is offered
    // first.
    if (printTemplate->GetEntityState() == 2) {
        if (btnName == XLanguage::Tr(170))
            emit SendCommand(6, 612, {{QStringLiteral("curEntityId"), printTemplate->GetId()}});
        return;
    }
    XInfo info(10310);
    emit SendCommandMsg(info);
    Changed();
}

void XPrintTemplateView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    if (!enterprise_)
        return;
    XPrintTemplateEntity* printTemplate = FindTemplate(enterprise_->GetPrintTemplateList(), entityId);
    if (!printTemplate)
        return;
    XInfo info;
    // A refused value is reported and does not mark the view unsaved. The table is not refreshed
    // here, so a row whose type was changed keeps its place until the next Paging.
    if (printTemplate->SetPropertyVal(propertyName, value, info))
        Changed();
    else
        emit SendCommandMsg(info);
}

} // namespace qav::ui::view
