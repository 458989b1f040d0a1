// Chooser of a customer, a staff member or a warehouse of one enterprise.
#include "api_cpp/ui/dialog/x_select_customer_dialog.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_cpp/ui/dialog/x_chooser_kit.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include <QPushButton>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using namespace qav::ui::custom;
using qav::core::XBeanTool;
using qav::core::XLanguage;
using qav::entity::basics::XUsersEntity;
using qav::entity::customer::XCustomerEntity;
using qav::entity::jxc::XStorageEntity;

namespace {
constexpr int CUSTOMERS = 1;
constexpr int STAFF = 2;
// A join state of a user, compared with GetApplyToEnterpriseState(). It shares the number 2 with
// STAFF, but the two are unrelated and must not be exchanged.
constexpr int USER_REJECTED = 2;

// The full name of a loaded classification, or an empty text.
QString FullName(qav::entity::jxc::XJxcClassifyEntity* classify)
{
    return classify ? classify->GetFullName() : QString();
}
} // namespace

// An unknown mode is normalised in the initialiser list: passing 7 stores 0 and opens the
// warehouses. The later steps depend on order, since one of the Build methods must create the
// table before its signals can be connected and Paging can fill it.
XSelectCustomerDialog::XSelectCustomerDialog(const QString& enterpriseId, int mode, QWidget* parent)
    : XBaseDialog(parent)
    , mode(mode == CUSTOMERS || mode == STAFF ? mode : 0)
    , enterpriseId(enterpriseId)
    , selectedId(qav::core::NULL_STRING)
    , usersService(&qav::service::basics::XUsersService::GetService())
    , storageService(&qav::service::jxc::XStorageService::GetService())
    , customerService(&qav::service::customer::XCustomerService::GetService())
{
    resize(600, 400);
    layout = new QVBoxLayout(this);
    // The parameter hides the member of the same name, so this-> is needed to read the normalised
    // value.
    if (this->mode == CUSTOMERS)
        BuildCustomers();
    else if (this->mode == STAFF)
        BuildStaff();
    else
        BuildStorages();
    connect(table, &XEnhanceTableWidget::SendPaging, this, &XSelectCustomerDialog::Paging);
    connect(table, &XEnhanceTableWidget::OperationBtnClicked, this, &XSelectCustomerDialog::OperationBtn);
    bottomLayout = XChooserKit::CreateBottomRow(layout, spacer);
    cancelBtn = XChooserKit::AddButton(this, bottomLayout, 16);
    connect(cancelBtn, &QPushButton::clicked, this, &XSelectCustomerDialog::NoBtnClicked);
    // The signal reports only later page changes, so the first rows are filled by a direct call.
    Paging();
}

XSelectCustomerDialog::~XSelectCustomerDialog()
{
    // These lists own the loaded entities. The selected entity pointers refer to members of the
    // same lists, so they must not be deleted separately.
    XBeanTool::ClearEntityList(usersList);
    XBeanTool::ClearEntityList(storageList);
    XBeanTool::ClearEntityList(customerList);
}

// Loads all customers of the enterprise at once; Paging then cuts its pages from this list in
// memory and does not go back to the service.
void XSelectCustomerDialog::BuildCustomers()
{
    setWindowTitle(XLanguage::Tr({23, 1188}));
    customerList = customerService->GetAll(QStringLiteral("enterprise_id"), QVariant(enterpriseId));
    // The classification is needed for the fourth column, where FullName turns a missing one into
    // an empty text.
    customerService->QueryParam(customerList, XBeanTool::InitLoadMap({QStringLiteral("jxcClassify")}));
    table = XChooserKit::CreateTable(this, layout, XLanguage::Tr(1188), XChooserKit::CaptionColumns({45, 384, 385, 1370}),
                                     true, {XLanguage::Tr(23)},
                                     {XChooserKit::TextScreen(45, QStringLiteral("name")),
                                      XChooserKit::TextScreen(384, QStringLiteral("contacts"))});
    // This condition stays in the table's query object, so each PagingQuery call in Paging applies
    // it together with the screens the user fills in.
    table->GetQueryObject().AppendParam(
        qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, QVariant(enterpriseId), true));
}

void XSelectCustomerDialog::BuildStaff()
{
    setWindowTitle(XLanguage::Tr({23, 884}));
    usersList = usersService->GetAll(QStringLiteral("enterprise_id"), QVariant(enterpriseId));
    // The users service loads departments within the enterprise it is given.
    QMap<QString, QVariant> load = XBeanTool::InitLoadMap({QStringLiteral("department")});
    // This entry is added by hand because it carries a value of its own, the enterprise id, next
    // to the relation name set by InitLoadMap.
    load.insert(QStringLiteral("enterpriseId"), enterpriseId);
    usersService->QueryParam(usersList, load);
    // The order must match the AppendUnit calls in the staff branch of Paging: name, user number,
    // phone, department. A column added here needs a unit at the same place there.
    QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(45)), XTableColumn(XLanguage::Tr({884, 827})),
                                XTableColumn(XLanguage::Tr(283)), XTableColumn(XLanguage::Tr({1364, 1361}))};
    table = XChooserKit::CreateTable(this, layout, XLanguage::Tr(884), columns, false, {XLanguage::Tr(23)}, {});
}

// Builds a table of two columns, which the last branch of Paging fills with the name and the
// classification. It has no screens, as the staff table has none.
void XSelectCustomerDialog::BuildStorages()
{
    setWindowTitle(XLanguage::Tr({23, 1068}));
    storageList = storageService->GetAll(QStringLiteral("enterprise_id"), QVariant(enterpriseId));
    storageService->QueryParam(storageList, XBeanTool::InitLoadMap({QStringLiteral("c"), QStringLiteral("ss")}));
    QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(45)), XTableColumn(XLanguage::Tr({1364, 1367}))};
    table = XChooserKit::CreateTable(this, layout, XLanguage::Tr(1068), columns, false, {XLanguage::Tr(23)}, {});
}

// Closes with result 0 and leaves the selection untouched. After picks in multiple mode the
// getters therefore still return the last one.
void XSelectCustomerDialog::NoBtnClicked(bool) { done(0); }

// Rebuilds the rows for the current mode. Customers are filtered and cut to one page, while staff
// and warehouses are listed whole on each call.
void XSelectCustomerDialog::Paging()
{
    QList<XTableRow*> rows;
    if (mode == CUSTOMERS) {
        // A reference to the table's own page object and not a copy, so the query and the row
        // numbers below work with the same page.
        qav::core::XPage& page = table->GetPage();
        const QList<XCustomerEntity*> customers =
            XBeanTool::PagingQuery<XCustomerEntity>(table->GetQueryObject(), page, customerList);
        for (int i = 0; i < customers.size(); ++i) {
            XCustomerEntity* customer = customers.at(i);
            // Numbers run on across pages: with a first result number of 20, the row at i = 0
            // shows 21.
            auto* row = new XTableRow(customer->GetId(), i + page.GetFirstResultNum() + 1);
            row->AppendUnit(customer->GetName())
                .AppendUnit(customer->GetContacts())
                .AppendUnit(customer->GetContactsInfo())
                .AppendUnit(FullName(customer->GetJxcClassifyEntity()));
            rows << row;
        }
    } else if (mode == STAFF) {
        // Numbered by place in the loaded list, so a left-out user leaves a gap.
        for (int i = 0; i < usersList.size(); ++i) {
            XUsersEntity* user = usersList.at(i);
            // For three users of whom the second is rejected, the rows are numbered 1 and 3.
            // Skipped users stay in usersList, so GetUsersList() still returns them.
            if (user->GetIsDelEntityState() || user->GetApplyToEnterpriseState() == USER_REJECTED)
                continue;
            auto* row = new XTableRow(user->GetId(), i + 1);
            row->AppendUnit(user->GetName())
                .AppendUnit(user->GetUserNo())
                .AppendUnit(user->GetPhone())
                .AppendUnit(FullName(user->GetDepartmentEntity()));
            rows << row;
        }
    } else {
        for (int i = 0; i < storageList.size(); ++i) {
            XStorageEntity* storage = storageList.at(i);
            if (storage->GetIsDelEntityState())
                continue;
            // Numbered by place in storageList as well, so a warehouse marked as deleted leaves a
            // gap.
            auto* row = new XTableRow(storage->GetId(), i + 1);
            row->AppendUnit(storage->GetName()).AppendUnit(FullName(storage->GetJxcClassifyEntity()));
            rows << row;
        }
    }
    table->Refresh(rows);
}

// The button is recognised by its translated caption, so Tr(23) here must stay the same id as the
// one given to CreateTable. With another id the clicks would be ignored.
void XSelectCustomerDialog::OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty() || btnName != XLanguage::Tr(23))
        return;
    // Only the first id counts. It is stored before the signal or the close below, so a receiver
    // can already read the selection through the getters.
    selectedId = strEntityIdList.first().toString();
    const QVariant id(selectedId);
    if (mode == CUSTOMERS)
        selectedCustomer = XBeanTool::GetEntityById<XCustomerEntity>(customerList, id);
    else if (mode == STAFF)
        selectedUsers = XBeanTool::GetEntityById<XUsersEntity>(usersList, id);
    else
        selectedStorage = XBeanTool::GetEntityById<XStorageEntity>(storageList, id);
    // In multiple mode the dialog stays open and emits once for each pick, while the getters hold
    // just the latest one. Otherwise it closes with result 1 and emits nothing.
    if (isMulti)
        emit SendSelectedEntityId(selectedId);
    else
        done(1);
}

} // namespace qav::ui::dialog
