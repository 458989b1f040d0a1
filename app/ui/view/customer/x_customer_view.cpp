// The customers of the enterprise.
#include "ui/view/customer/x_customer_view.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/other/x_jxc_enums.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/jxc/x_collection_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "tool/x_xlsx_document.h"
#include "ui/dialog/jxc/x_select_department_dialog.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QHBoxLayout>
#include <QSet>
#include <QStandardPaths>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::customer::XCustomerEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// What every loaded customer carries: its project count and its own copy of its classification.
QMap<QString, QVariant> LoadKeys()
{
    // Shared by the first read in InitUiAndData and by Paging, so a customer carries the same
    // extras whichever of the two loaded it; Paging reads both of them for each row.
    return qav::core::XBeanTool::InitLoadMap({QStringLiteral("projectNum"), QStringLiteral("jxcClassify")});
}

// The enterprise's customers in the service's order (newest first), with the id breaking ties of
// equal creation times: the read ahead and the pages must agree on which customer comes where.
void EnterpriseQuery(qav::core::XQueryObject& query, const QString& enterpriseId)
{
    // Filter and order go into the caller's query object, which keeps its other settings. The
    // table's query and the export query both pass through here and so list customers in the same
    // order.
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL,
                                             QVariant(enterpriseId), true));
    // The two lists pair up by position: createtime descending, then id descending.
    query.GetQueryProjections()
        .SetOrderList({QStringLiteral("createtime"), QStringLiteral("id")})
        .SetDescList({true, true});
}
} // namespace

XCustomerView::XCustomerView(QWidget* parent)
    : XBaseView(601, parent)
    , customerService_(&qav::service::customer::XCustomerService::GetService())
    , collectionService_(&qav::service::jxc::XCollectionService::GetService())
{
    SetHelpType(58);
    SetSavePrivilegesTypeList({602});
}

// The view owns the customers, including those marked for deletion; the lists Paging and Export
// build from customers_ only borrow the pointers.
XCustomerView::~XCustomerView() { qDeleteAll(customers_); }

// The fallback applies when the view has no configuration service, so the table can still be built
// without one.
int XCustomerView::Setting(int type, int fallback) const
{
    return uiConfigService ? uiConfigService->GetIntVal(type) : fallback;
}

// Builds the table, reads the first block of customers and shows the first page. The query has to
// be restricted to the enterprise before anything is read, and customers_ filled before Paging
// looks into it.
bool XCustomerView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1187));
    // One key for both progress signals, so that 20 and 100 are reported for the same task.
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    auto* layout = new QHBoxLayout(this);
    // The order of the columns is the order in which Paging appends its units; a column added or
    // moved here needs the same change there. The last column has no property name because the
    // project count is only displayed.
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(45), QStringLiteral("name"), 1, 50),
                                      XTableColumn(XLanguage::Tr(384), QStringLiteral("contacts"), 1, 20),
                                      XTableColumn(XLanguage::Tr(385), QStringLiteral("contacts_info"), 1, 20),
                                      XTableColumn(XLanguage::Tr(1370), QStringLiteral("jxcClassify_id")),
                                      XTableColumn(XLanguage::Tr(386), QStringLiteral("address"), 0, 200),
                                      XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 0, 200),
                                      XTableColumn(XLanguage::Tr(389))};
    const QList<qav::ui::custom::XTableScreen> screens{
        qav::ui::custom::XTableScreen(XLanguage::Tr(45), QStringLiteral("name"), QVariant::String, true),
        qav::ui::custom::XTableScreen(XLanguage::Tr(384), QStringLiteral("contacts"), QVariant::String, true)};
    table_ = new XEnhanceTableWidget(this, XLanguage::Tr(1187), columns, true, true, true, true, 5,
                                     qav::ui::custom::PagingBtnStyle(Setting(79, 1)),
                                     qav::ui::custom::PagingBtnForm(Setting(80, 0)),
                                     QList<qav::ui::custom::XTableExtfun*>(), QList<QString>(), screens, true);
    // The receivables analysis reads the ticked customers: their boxes are shown from the start.
    table_->SetIsShowCheckBox(true);
    layout->addWidget(table_);
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XCustomerView::PropertyChange);
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XCustomerView::Paging);
    connect(table_, &XEnhanceTableWidget::AddBtnClick, this, &XCustomerView::Add);
    connect(table_, &XEnhanceTableWidget::DelBtnClick, this, &XCustomerView::Del);
    connect(table_, &XEnhanceTableWidget::SendSelectBtnClicked, this, &XCustomerView::SelectBtn);

    qav::core::XQueryObject& query = table_->GetQueryObject();
    // This is the table's own query object, not a copy: Paging hands the same object to the
    // service, so the enterprise filter and the order hold for every page.
    EnterpriseQuery(query, GetEnterpriseId());
    // The first customers are read ahead; later pages read only what this read left out.
    qav::core::XQueryObject first(query);
    // The limit is set on the copy only. Set on the table's query it would also apply to the
    // paging reads. Without a configuration service 60 customers are read.
    first.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(Setting(500, 60));
    customers_ = customerService_->GetAll(first);
    customerService_->QueryParam(customers_, LoadKeys());
    Paging();
    // These numbers are text ids; the translated text comes back as the caption in ViewExtendBtn.
    // 82 and 1252 are handled there, 41 has no branch of its own and is left to the base class.
    AppendViewExtendBtnList(QList<qav::core::XLanguageContentType>{41, 82, 1252});
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

// Linear search over the customers held by the view, null for an unknown id. Customers marked for
// deletion are found too, which Export relies on to leave them out.
XCustomerEntity* XCustomerView::Find(const QString& id) const
{
    for (XCustomerEntity* customer : customers_)
        if (customer->GetId() == id)
            return customer;
    return nullptr;
}

// Rebuilds the rows of the current page from the entities, with customers_ as the cache. Called
// after adding, deleting and saving as well, since the table shows a change to the entities only
// once its rows are rebuilt.
void XCustomerView::Paging()
{
    qav::core::XPage& page = table_->GetPage();
    const QList<XCustomerEntity*> shown =
        customerService_->FindIdByCache(table_->GetQueryObject(), page, customers_, LoadKeys());
    QList<XTableRow*> rows;
    for (int j = 0; j < shown.size(); ++j) {
        XCustomerEntity* customer = shown.at(j);
        // Marked customers stay in customers_ and are merely not drawn.
        if (customer->GetIsDelEntityState())
            continue;
        // The number comes from the position in the page, not from the rows drawn: with a first
        // result of 20 the third customer gets 20 + 2 + 1 = 23, and a hidden customer leaves a gap
        // in the numbering.
        auto* row = new XTableRow(customer->GetId(), page.GetFirstResultNum() + j + 1);
        row->AppendUnit(new XTableUnit(customer->GetName(), true));
        row->AppendUnit(new XTableUnit(customer->GetContacts(), true));
        row->AppendUnit(new XTableUnit(customer->GetContactsInfo(), true));
        auto* classify = customer->GetJxcClassifyEntity();
        // A customer may have no classification, which gives an empty cell. The text cannot be
        // typed over; it changes through the select button, handled in SelectBtn.
        auto* classifyUnit = new XTableUnit(classify ? classify->GetFullName() : QString(), false);
        classifyUnit->SetIsSelectBtn(true);
        row->AppendUnit(classifyUnit);
        row->AppendUnit(new XTableUnit(customer->GetAddress(), true));
        row->AppendUnit(new XTableUnit(customer->GetRemark(), true));
        const int projects = customer->GetProjectNum();
        // No projects show as an empty cell rather than 0.
        row->AppendUnit(new XTableUnit(projects < 1 ? QString() : QString::number(projects), false));
        rows << row;
    }
    table_->Refresh(rows);
}

void XCustomerView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    ApplyRowEdit(*this, customers_, entityId, propertyName, value);
}

void XCustomerView::Add()
{
    // Without privilege 602 nothing is added (text 507), and the view's modified state stays as it was.
    AddAndStore(customers_, new XCustomerEntity(GetEnterpriseId(), XLanguage::Tr(388)));
    // Redrawn whether or not the customer was added.
    Paging();
}

// A customer with collection records keeps its row; the others are marked and disappear. A failed
// read of the collections marks nobody: without it no customer is known to be free of them.
void XCustomerView::Del(const QList<QVariant>& entityIdList)
{
    if (entityIdList.isEmpty())
        return;
    qav::core::XResult<qav::entity::jxc::XCollectionEntity> collections;
    // One read for all chosen customers instead of one per customer.
    collectionService_->GetAll(QStringLiteral("customer_id"), entityIdList, collections);
    if (!collections.isResult) {
        XInfo info;
        info.Append(collections.info);
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    // Several collections of one customer collapse to one entry. With A having two collections and
    // B none, A gets the warning and B is marked.
    QSet<QString> withCollections;
    for (const auto* collection : collections.list)
        withCollections.insert(collection->GetCustomerId());
    for (const QVariant& id : entityIdList) {
        XCustomerEntity* customer = Find(id.toString());
        if (!customer)
            continue;
        if (withCollections.contains(customer->GetId())) {
            XInfo info(QStringLiteral("客户[") + customer->GetName() + QStringLiteral("]有关联的收款记录，不能删除！"));
            info.SetWarning();
            emit SendCommandMsg(info);
            // A refusal concerns this customer only; the remaining ids are still handled.
            continue;
        }
        // Only a mark: the object stays in customers_, where Paging and Export recognise it by
        // this state and skip it.
        customer->SetEntityDel();
    }
    Changed();
    Paging();
}

// Lets the user pick the customer's classification in a dialog; isSelect and strTitle carry the
// outcome back to the table.
void XCustomerView::SelectBtn(const QString& strEntityId, const QString& strPropertyName, bool& isSelect,
                              QString& strTitle)
{
    // The property name is not needed, as the classification is the only cell given a select
    // button.
    Q_UNUSED(strPropertyName);
    XCustomerEntity* customer = Find(strEntityId);
    if (!customer)
        return;
    qav::ui::dialog::XSelectDepartmentDialog dialog(GetEnterpriseId(), customer->GetJxcClassifyId(),
                                                    qav::core::XJCT_Customer, this);
    // Any other result than 1 counts as cancelled: both output parameters and the customer stay
    // untouched.
    if (qav::ui::custom::XModalHook::Exec(&dialog) != 1)
        return;
    isSelect = true;
    // The cast also yields null when nothing is selected, and the customer then keeps its
    // classification.
    auto* node = dynamic_cast<qav::entity::jxc::XJxcClassifyEntity*>(dialog.GetSelectedEntity());
    if (!node)
        return;
    strTitle = node->GetFullName();
    // The customer gets a copy because the node comes from the dialog, which is destroyed when
    // this method returns.
    customer->SetJxcClassifyEntity(node->CloneNode());
    Changed();
}

// Records in list order; the first refusal ends the save with its message and the view stays
// modified. Afterwards the enterprise's customer list is read again for the other views.
void XCustomerView::Save()
{
    if (!SaveEachLogged(*this, customers_, usersLogService))
        return;
    // Read only after the save succeeded, so that the list handed to the other views contains the
    // stored edits.
    qav::core::XResult<XCustomerEntity> all;
    customerService_->GetAll(QStringLiteral("enterprise_id"), QVariant(GetEnterpriseId()), all);
    // If the read failed, or the application now holds a different enterprise, its present
    // customer list is left as it is.
    if (all.isResult && qav::X_APPLICATION.enterprise
        && qav::X_APPLICATION.enterprise->GetId() == GetEnterpriseId()) {
        QList<XCustomerEntity*> taken;
        // The swap empties the result, so the customers are not held by it and by the enterprise
        // at the same time.
        taken.swap(all.list);
        qav::X_APPLICATION.enterprise->SetCustomerList(taken);
    }
    XBaseView::Save();
    Paging();
}

void XCustomerView::ViewExtendBtn(const QString& caption)
{
    XBaseView::ViewExtendBtn(caption);
    // Buttons are told apart by their translated caption, so the texts compared must be the ones
    // registered in InitUiAndData.
    if (caption == XLanguage::Tr(82))
        Export();
    else if (caption == XLanguage::Tr(1252))
        ReceivablesAnalysis();
}

void XCustomerView::ReceivablesAnalysis()
{
    // The ticked customers; with none ticked a warning is sent and the analysis is not opened.
    const QList<QVariant> ids = table_->GetMultiEntityId();
    if (ids.isEmpty()) {
        XInfo info(10376);
        info.SetWarning();
        emit SendCommandMsg(info);
        return;
    }
    // 608 is the number the receivables analysis gives its base class. The order of these ids
    // matters there: it loads the customers in that order and keeps it among equal amounts.
    emit SendCommand(1, 608, {{QStringLiteral("customerIdList"), QVariant(ids)}});
}

// Every customer of the enterprise not marked for deletion, in the service's order, with the edits
// the view holds for those it loaded; new customers only in the view (not yet stored) follow.
void XCustomerView::Export()
{
    QString path = qav::ui::custom::XModalHook::GetSaveFileName(
        this, XLanguage::Tr(10412), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
        QStringLiteral("Excel(*.xlsx)"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    // The case is ignored, so "list.XLSX" stays as it is, while "list" becomes "list.xlsx" and
    // "list.xls" becomes "list.xls.xlsx".
    if (!path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".xlsx");
    qav::core::XResult<XCustomerEntity> stored;
    qav::core::XQueryObject query;
    // A fresh query without the table's limits or search conditions, so the export does not depend
    // on the page shown.
    EnterpriseQuery(query, GetEnterpriseId());
    customerService_->GetAll(query, stored);
    if (!stored.isResult) {
        XInfo info;
        info.Append(stored.info);
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    // Only customers the view does not hold still need their project count; the loaded ones got it
    // through LoadKeys.
    QList<XCustomerEntity*> unloaded;
    for (XCustomerEntity* customer : stored.list)
        if (!Find(customer->GetId()))
            unloaded << customer;
    customerService_->QueryParam(unloaded, qav::core::XBeanTool::InitLoadMap({QStringLiteral("projectNum")}));
    QList<const XCustomerEntity*> rows;
    QSet<QString> storedIds;
    for (XCustomerEntity* customer : stored.list) {
        // Recorded before the deletion check, so that the loop over customers_ below also knows a
        // marked customer as stored.
        storedIds.insert(customer->GetId());
        const XCustomerEntity* loaded = Find(customer->GetId());
        if (loaded && loaded->GetIsDelEntityState())
            continue;
        // The view's object takes precedence over the stored one, which brings edits not yet saved
        // into the file.
        rows << (loaded ? loaded : customer);
    }
    // New (state 0) customers the view holds but has not stored; loaded ones gone from the
    // database were deleted elsewhere and are not exported.
    for (const XCustomerEntity* customer : customers_)
        if (!storedIds.contains(customer->GetId()) && customer->GetEntityState() == 0)
            rows << customer;

    qav::core::XXlsxDocument book;
    // Without customers the file is still written, but has no heading row.
    if (!rows.isEmpty()) {
        // The titles must keep the order of the cells array below. The table's classification
        // column is not exported.
        const QList<qav::core::XLanguageContentType> titles{45, 384, 385, 386, 46, 389};
        for (int c = 0; c < titles.size(); ++c)
            book.write(1, c + 1, XLanguage::Tr(titles.at(c)));
    }
    for (int k = 0; k < rows.size(); ++k) {
        const XCustomerEntity* customer = rows.at(k);
        const QVariant cells[6] = {customer->GetName(),    customer->GetContacts(), customer->GetContactsInfo(),
                                   customer->GetAddress(), customer->GetRemark(),   customer->GetProjectNum()};
        // Sheet rows and columns count from 1 and row 1 holds the titles, so customer k = 0 lands
        // in row 2. Unlike in the table, a project count of 0 is written as 0.
        for (int c = 0; c < 6; ++c)
            book.write(k + 2, c + 1, cells[c]);
    }
    QString why;
    if (!book.saveAs(path, &why)) {
        // When the document gives no reason, the message names at least the path that could not be
        // written.
        XInfo info(why.isEmpty() ? path : why);
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    XInfo info;
    info.Append(82);
    info.Append(130);
    emit SendCommandMsg(info);
}

} // namespace qav::ui::view
