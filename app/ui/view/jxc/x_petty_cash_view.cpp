// The petty cash of the enterprise's users.
#include "ui/view/jxc/x_petty_cash_view.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_petty_cash_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/x_entity_list_edit.h"
#include <QHBoxLayout>
#include <limits>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::basics::XUsersEntity;
using qav::entity::jxc::XPettyCashEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

// Builds one row per user from the money figures the user entities return, and opens the account
// view 820 for the row whose button was pressed. InitUiAndData reads the enterprise's records,
// loads the users they name along with the enterprise's own, hands the records to them, lets
// LoadLines add the lines and has Fill draw the rows. That order is needed because LoadLines walks
// the lists the users hold and Fill reads the sums from the same users. SubViewAskRefresh repeats
// the reading for one user, then redraws the table. All of these steps share the owned list of
// users.
XPettyCashView::XPettyCashView(QWidget* parent) : XJxcDocumentView(811, parent)
{
    SetHelpType(142);
    SetSavePrivilegesTypeList({818});
}

XPettyCashView::~XPettyCashView() { qDeleteAll(users); }

bool XPettyCashView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1149));
    BeginProgress(20);
    auto* layout = new QHBoxLayout(this);
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(1152), 2.0), XTableColumn(XLanguage::Tr({1305, 1149})),
                                      XTableColumn(XLanguage::Tr({1306, 1149})), XTableColumn(XLanguage::Tr({1308, 1149})),
                                      XTableColumn(XLanguage::Tr(952))};
    table = new qav::ui::custom::XEnhanceTableWidget(this, XLanguage::Tr(1149), columns, true, false, false,
                                                     QList<QString>{XLanguage::Tr(1091)}, {}, true);
    layout->addWidget(table);
    connect(table, &qav::ui::custom::XEnhanceTableWidget::OperationBtnClicked, this, &XPettyCashView::Operation);
    ReportProgress(40);

    QList<XPettyCashEntity*> records =
        qav::service::jxc::XPettyCashService::GetService().GetAll(QStringLiteral("enterprise_id"), GetEnterpriseId());
    // Users who left the enterprise still hold its records: their ids come from the records too.
    QList<QVariant> ids;
    // A record whose user id is NULL_STRING has no owner and adds nothing; a user with three
    // records is added once by this loop.
    for (const XPettyCashEntity* record : records)
        if (record->GetUsersId() != qav::core::NULL_STRING && !ids.contains(QVariant(record->GetUsersId())))
            ids << record->GetUsersId();
    auto& usersService = qav::service::basics::XUsersService::GetService();
    ids << usersService.FindPropertyList(QStringLiteral("enterprise_id"), QList<QVariant>{GetEnterpriseId()},
                                         QStringLiteral("id"), QString(), false);
    // The list is owned here, so what an earlier run loaded is freed before the pointers are
    // replaced. On a first run it is empty and nothing happens.
    qDeleteAll(users);
    // With no ids the query is skipped and the table stays empty. Only these four properties are
    // asked for, so a column that needs another one must name it here.
    users = ids.isEmpty() ? QList<XUsersEntity*>()
                          : usersService.GetAllByProperty(ids, {QStringLiteral("id"), QStringLiteral("name"),
                                                                QStringLiteral("phone"), QStringLiteral("enterprise_id")});
    // The users take the records over; those of no loaded user are freed by the service.
    usersService.QueryParam(users, {{QStringLiteral("pettyCash"), QString()},
                                    {QStringLiteral("pcList"), QVariant::fromValue(records)},
                                    {QStringLiteral("applyCost"), QString()},
                                    {QStringLiteral("enterpriseId"), GetEnterpriseId()},
                                    {QStringLiteral("wo_users"), QString()}});
    LoadLines(users);
    Fill();
    ReportProgress(100);
    return true;
}

// Gathers the records and applications of all the given users first, so each service is asked once
// for the lot instead of once per user. Both requests use the same load map.
void XPettyCashView::LoadLines(const QList<XUsersEntity*>& loaded)
{
    QList<XPettyCashEntity*> records;
    QList<qav::entity::jxc::XApplyCostEntity*> applications;
    for (XUsersEntity* user : loaded) {
        records << user->GetPettyCashList();
        applications << user->GetApplyCostList();
    }
    const QMap<QString, QVariant> lines = qav::core::XBeanTool::InitLoadMap({QStringLiteral("aci")});
    // A user may have no records or no applications; an empty list makes no service call.
    if (!records.isEmpty())
        qav::service::jxc::XPettyCashService::GetService().QueryParam(records, lines);
    if (!applications.isEmpty())
        qav::service::jxc::XApplyCostService::GetService().QueryParam(applications, lines);
}

// Redraws from the users in memory without reading anything. The row key is the user's id, which
// Operation later looks up in the same list.
void XPettyCashView::Fill()
{
    using qav::core::XFormatTool;
    QList<XTableRow*> rows;
    for (int i = 0; i < users.size(); ++i) {
        XUsersEntity* user = users.at(i);
        const qint64 sealed = user->GetSubmitPettyCashMoney();
        const qint64 open = user->GetNotSubmitPettyCashMoney();
        const qint64 used = user->GetUsePettyCashMoneyInt64();
        auto* row = new XTableRow(user->GetId(), i + 1);
        row->AppendUnit(new XTableUnit(user->GetNameAndPhone(GetEnterpriseId()), false));
        row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(sealed), false));
        row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(open), false));
        row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(used), false));
        // The balance beyond 64 bits shows 0, as the sums do, never a wrapped figure.
        qint64 balance = 0;
        // The minimum 64-bit value has no positive counterpart, so it is tested before it is
        // negated; the short circuit keeps -used from being evaluated. With open 20000, sealed
        // 50000 and used 30000 the balance becomes 70000 and then 40000.
        if (!XFormatTool::AddMoney(open, sealed, balance) || used == std::numeric_limits<qint64>::min()
            || !XFormatTool::AddMoney(balance, -used, balance))
            balance = 0;
        row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(balance), false));
        rows << row;
    }
    table->Refresh(rows);
}

void XPettyCashView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    // Only the first id counts, as one account is opened at a time. The caption is compared with
    // the same text the table was given for its button, so the two must change together.
    if (strEntityIdList.isEmpty())
        return;
    XUsersEntity* user = FindIn(users, strEntityIdList.first().toString());
    if (!user || btnName != XLanguage::Tr(1091))
        return;
    emit SendCommand(6, 820, {{QStringLiteral("curEntityId"), user->GetId()}, {QStringLiteral("usersName"), user->GetName()}});
}

void XPettyCashView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    // The user named by usersId is read again in place; when no live user matches, the rows are
    // only redrawn from what is held. LoadLines has to follow the reload because it works on the
    // lists the user holds afterwards.
    if (XUsersEntity* user = FindLiveRecord(users, params.value(QStringLiteral("usersId")).toString())) {
        qav::service::basics::XUsersService::GetService().QueryParam(
            {user}, {{QStringLiteral("pettyCash"), QString()},
                     {QStringLiteral("applyCost"), QString()},
                     {QStringLiteral("wo_users"), QString()},
                     {QStringLiteral("enterpriseId"), GetEnterpriseId()}});
        LoadLines({user});
    }
    Fill();
}

} // namespace qav::ui::view
