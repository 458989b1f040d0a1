// The collections of the enterprise.
#include "ui/view/jxc/x_collection_view.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/jxc/x_collection_repository.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/jxc/x_collection_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "ui/view/x_entity_list_edit.h"
#include <QHBoxLayout>
#include <cfloat>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XCollectionEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

// Shows the enterprise's collections in a paged table and lets the user add, delete and edit them.
// InitUiAndData builds the table, loads the first collections with all customers, projects and
// engineerings, and must succeed before the table's signals are of use. Paging turns the entities
// into rows, and Add, Del and PropertyChange alter the entities in `collections` and call Paging
// again when rows or choices change. Save hands the same list to SaveEachLogged, so it must still
// hold the entities marked as deleted.
XCollectionView::XCollectionView(QWidget* parent) : XJxcDocumentView(812, parent)
{
    SetHelpType(143);
    SetSavePrivilegesTypeList({808});
}

// The view owns the entities in these four lists. Rows carry only ids and texts taken from them.
XCollectionView::~XCollectionView()
{
    qDeleteAll(collections);
    qDeleteAll(customers);
    qDeleteAll(projects);
    qDeleteAll(engineerings);
}

bool XCollectionView::InitUiAndData(XInfo& info)
{
    SetTitle(XLanguage::Tr(1077));
    BeginProgress(20);
    auto* layout = new QHBoxLayout(this);
    // The money column takes negative amounts too, over the whole float range. The limit that
    // counts is the 64-bit check in PropertyChange.
    const QVariant limit(double(FLT_MAX));
    // The second argument is the property name that PropertyChange compares against, so the two
    // must stay in step. The order of the columns must match the order in which Paging appends its
    // units. The column without a property is the creation time, which is not edited.
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(44), QStringLiteral("customer_id")),
                                      XTableColumn(XLanguage::Tr(3), QStringLiteral("project_id")),
                                      XTableColumn(XLanguage::Tr(5), QStringLiteral("engineering_id")),
                                      XTableColumn(XLanguage::Tr(924), QStringLiteral("money_int64"),
                                                   QVariant(-double(FLT_MAX)), limit),
                                      XTableColumn(XLanguage::Tr(42)),
                                      XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 0, 200)};
    ReportProgress(40);
    table = CreatePagedTable(XLanguage::Tr(1077), columns, true, true, {XLanguage::Tr(1131)}, {});
    layout->addWidget(table);
    using Table = qav::ui::custom::XEnhanceTableWidget;
    connect(table, &Table::SendPaging, this, &XCollectionView::Paging);
    connect(table, &Table::AddBtnClick, this, &XCollectionView::Add);
    connect(table, &Table::DelBtnClick, this, &XCollectionView::Del);
    connect(table, qOverload<const QString&, const QString&, const QVariant&>(&Table::SendChange), this,
            &XCollectionView::PropertyChange);
    connect(table, &Table::OperationBtnClicked, this, &XCollectionView::Operation);

    // A reference, so the enterprise condition stays on the table's own query. The limit below
    // goes on a copy, or it would remain in that query too.
    qav::core::XQueryObject& query = table->GetQueryObject();
    EnterpriseQuery(query);
    qav::core::XQueryObject first(query);
    first.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(Setting(500, 60));
    collections = qav::service::jxc::XCollectionService::GetService().GetAll(first);

    customers = qav::service::customer::XCustomerService::GetService().GetAll(QStringLiteral("enterprise_id"),
                                                                              GetEnterpriseId());
    // A collection cannot do without a customer, since Add gives a new one the first in this list.
    // With none the view reports message 10334 and does not open.
    if (customers.isEmpty()) {
        info.Append(10334);
        info.SetIInfo();
        return false;
    }
    // The name lookups must be filled before the first Paging call, which reads all three.
    customerOptions = XNameLookup::Customers(GetEnterpriseId());
    projects = qav::service::customer::XProjectService::GetService().GetAll(QStringLiteral("enterprise_id"),
                                                                            GetEnterpriseId());
    engineerings = qav::service::customer::XEngineeringService::GetService().GetAll(QStringLiteral("enterprise_id"),
                                                                                    GetEnterpriseId());
    projectNames = XNameLookup::ByName(qav::service::customer::XProjectService::GetService(), projects);
    jobNames = XNameLookup::ByName(qav::service::customer::XEngineeringService::GetService(), engineerings);
    Paging();
    AppendViewExtendBtn(41);
    ReportProgress(100);
    return true;
}

void XCollectionView::Paging()
{
    QList<XCollectionEntity*> shown;
    // On failure the table keeps the rows it had.
    if (!PageEntities(qav::service::jxc::XCollectionService::GetService(),
                      qav::repository::jxc::XCollectionRepository::GetRepository(), table, collections, {}, shown))
        return;
    XInfo info;
    // Rows may name customers, projects or engineerings outside the loaded lists, so the lookups
    // are given the ids on this page before rows are built. The first failure skips the remaining
    // lookups and is shown to the user, but the rows are built all the same.
    if (!customerOptions.Learn(shown, &XCollectionEntity::GetCustomerId, info)
        || !projectNames.Learn(shown, &XCollectionEntity::GetProjectId, info)
        || !jobNames.Learn(shown, &XCollectionEntity::GetEngineeringId, info))
        ShowInfo(info);
    QList<XTableRow*> rows = BuildRows<XCollectionEntity>(table->GetPage(), shown, [this](XCollectionEntity* collection,
                                                                                           XTableRow* row) {
        // Only projects of the collection's own customer are offered, after an entry for no
        // project. With projects P1 and P2 of customer A and P3 of customer B, a collection of A
        // offers none, P1 and P2.
        QMap<QVariant, QString> projectChoices{{qav::core::NULL_STRING, XLanguage::Tr(173)}};
        for (const auto* project : projects)
            if (project->GetCustomerId() == collection->GetCustomerId())
                projectChoices.insert(project->GetId(), project->GetName());
        QMap<QVariant, QString> jobChoices{{qav::core::NULL_STRING, XLanguage::Tr(173)}};
        // Without this test a collection with no project would offer each engineering whose own
        // project id is NULL_STRING, because the two ids would compare equal.
        if (collection->GetProjectId() != qav::core::NULL_STRING)
            for (const auto* job : engineerings)
                if (job->GetProjectId() == collection->GetProjectId())
                    jobChoices.insert(job->GetId(), job->GetName());
        row->AppendUnit(new XTableUnit(collection->GetCustomerId(), customerOptions.GetNames(), true, false));
        row->AppendUnit(new XTableUnit(collection->GetProjectId(),
                                       projectNames.With(projectChoices, collection->GetProjectId()), true, false));
        row->AppendUnit(new XTableUnit(collection->GetEngineeringId(),
                                       jobNames.With(jobChoices, collection->GetEngineeringId()), true, false));
        row->AppendUnit(new XTableUnit(MoneyShown(collection->GetMoneyInt64()), true));
        row->AppendUnit(new XTableUnit(collection->GetCreatetime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), false));
        row->AppendUnit(new XTableUnit(collection->GetRemark(), true));
    });
    table->Refresh(rows);
}

// Relies on `customers` not being empty, which InitUiAndData checks. The new collection belongs to
// the first customer until the user picks another.
void XCollectionView::Add()
{
    AddAndStore(collections, new XCollectionEntity(GetEnterpriseId(), customers.first()->GetId()));
    Paging();
}

// The entities are only marked, not taken out of the list or freed, so Save still finds them and
// the destructor still deletes them.
void XCollectionView::Del(const QList<QVariant>& entityIdList)
{
    for (XCollectionEntity* collection : collections)
        if (entityIdList.contains(QVariant(collection->GetId())))
            collection->SetEntityDel();
    Changed();
    Paging();
}

// Both range checks come before ApplyPropertyChange, while the collection still holds the old
// value. A refusal can then put that value back in the cell, and nothing has to be undone.
void XCollectionView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    XCollectionEntity* collection = FindIn(collections, entityId);
    // Money that would take the customer's sums out of 64 bits (the typed hundredths checked first)
    // is refused, the collection kept.
    qint64 money = 0;
    // The order of the tests matters: MultiplyMoney fills `money`, and AcceptsMoney may only judge
    // it once that has succeeded. Otherwise the starting 0 would be checked in place of the typed
    // amount.
    if (collection && propertyName == QStringLiteral("money_int64")
        && (!qav::core::XFormatTool::MultiplyMoney(MoneyTyped(value).toDouble(), 1, money)
            || !XCollectionEntity::AcceptsMoney(collections, collection, money))) {
        RefuseMoneyOutOfRange(table, entityId, propertyName, MoneyShown(collection->GetMoneyInt64()));
        return;
    }
    // So is another customer or project whose sums the collection's money would take there; it
    // is checked as that collection, in its place among the others.
    if (collection && (propertyName == QStringLiteral("customer_id") || propertyName == QStringLiteral("project_id"))) {
        // The change is tried on a copy, so a refusal leaves the real collection untouched. A new
        // customer also clears the copy's project, just as happens to the collection itself once
        // the change is applied.
        XCollectionEntity moved(*collection);
        if (propertyName == QStringLiteral("customer_id"))
            moved.SetCustomerId(value.toString()).SetProjectId(qav::core::NULL_STRING);
        else
            moved.SetProjectId(value.toString());
        // Copies the pointers, not the entities, and `collections` itself stays as it is. Putting
        // the copy at the same index keeps the money from being counted twice: for the third of
        // five, the other four stay and the third is the moved one. The pointer to the local copy
        // is valid only within this block.
        QList<XCollectionEntity*> others = collections;
        others.replace(others.indexOf(collection), &moved);
        if (!XCollectionEntity::AcceptsMoney(others, &moved, moved.GetMoneyInt64())) {
            RefuseMoneyOutOfRange(table, entityId, propertyName,
                                  propertyName == QStringLiteral("customer_id") ? collection->GetCustomerId()
                                                                                : collection->GetProjectId());
            return;
        }
    }
    // A change that is not applied must not go on to clear the project and engineering below.
    if (!ApplyPropertyChange(collection, propertyName, value))
        return;
    // Projects belong to a customer and engineerings to a project, so a new parent makes the old
    // choice below it invalid: a new customer clears both, a new project only the engineering.
    // Paging then rebuilds the drop-down choices, which depend on these ids. Money and remark
    // affect no choices and need no redraw.
    if (propertyName == QStringLiteral("customer_id")) {
        collection->SetProjectId(qav::core::NULL_STRING);
        collection->SetEngineeringId(qav::core::NULL_STRING);
        Paging();
    } else if (propertyName == QStringLiteral("project_id")) {
        collection->SetEngineeringId(qav::core::NULL_STRING);
        Paging();
    }
}

// Works on the first selected collection only; further selected rows are ignored.
void XCollectionView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty())
        return;
    XCollectionEntity* collection = FindIn(collections, strEntityIdList.first().toString());
    // The file dialog is opened by collection id, so a collection that RefuseUnsaved turns down
    // does not reach it.
    if (!collection || RefuseUnsaved(collection))
        return;
    // Buttons are told apart by their translated text, so this must be the same text number that
    // InitUiAndData gave to CreatePagedTable.
    if (btnName != XLanguage::Tr(1131))
        return;
    qav::ui::dialog::XJxcFileDialog::Exec(this, collection->GetEnterpriseId(), {5}, {collection->GetId()}, true);
}

void XCollectionView::Save()
{
    // The base class's save step runs only when all the collections went through; a failure ends
    // here.
    if (!SaveEachLogged(*this, collections, usersLogService))
        return;
    XBaseView::Save();
}

} // namespace qav::ui::view
