// The write-offs of the current handler.
#include "ui/view/jxc/x_write_off_view.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/repository/jxc/x_apply_cost_repository.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "ui/view/jxc/x_approval_workflow.h"
#include "ui/view/jxc/x_write_off_item_view.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XApplyCostEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Asks the "提示" question with "确定" and "取消"; true only for the first.
bool AskYes(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    // Pressing Enter answers yes. Closing the box with Escape counts as the reject button, so the
    // comparison below gives false.
    box.setDefaultButton(yes);
    qav::ui::custom::XModalHook::Exec(&box);
    return box.clickedButton() == yes;
}

QString DateTimeText(const QDateTime& time)
{
    // NULL_DATETIME marks a time that was never set; without the test it would be printed like a
    // real date. A set time reads like "2024-03-05 14:07:09".
    return time == qav::core::NULL_DATETIME ? QString() : time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Approved and the write-off not submitted (also after a request to modify it).
bool WriteOffOpen(const XApplyCostEntity* application)
{
    // The same condition as `editable` in XWriteOffItemView. They have to agree, or the remark
    // here and the cells of the lines would open and close at different moments.
    return application->GetProcessStatusToEnum(16) && !application->GetProcessStatusToEnum(32);
}
} // namespace

XWriteOffView::XWriteOffView(QWidget* parent) : XJxcDocumentView(814, parent)
{
    SetHelpType(145);
    SetSavePrivilegesTypeList({802});
}

// The lines view deletes the entity it was given, and this view deletes the ones in
// `applications`. One of these pointers must therefore never be passed to that view; Operation
// sends it only the id.
XWriteOffView::~XWriteOffView() { qDeleteAll(applications); }

QList<XTableColumn> XWriteOffView::Columns() const
{
    // FillRow appends its cells in exactly this order, so the two lists have to change together.
    // Only the write-off remark names a property, which makes it the one column prepared for
    // edits.
    return {XTableColumn(XLanguage::Tr(45), 2.0),
            XTableColumn(XLanguage::Tr(1082), 3.0),
            XTableColumn(LineCountTitle()),
            XTableColumn(XLanguage::Tr(1256)),
            XTableColumn(XLanguage::Tr({1065, 924})),
            XTableColumn(XLanguage::Tr({1065, 951})),
            XTableColumn(XLanguage::Tr({1065, 46}), QStringLiteral("wo_remark"), 1.0, 0, 200),
            XTableColumn(XLanguage::Tr(83)),
            XTableColumn(XLanguage::Tr(1078), 1.0, true),
            XTableColumn(XLanguage::Tr(3), 1.0, true),
            XTableColumn(XLanguage::Tr(5), 1.0, true),
            XTableColumn(XLanguage::Tr(42), 1.0, true),
            XTableColumn(XLanguage::Tr(1079), 1.0, true),
            XTableColumn(XLanguage::Tr(1080), 1.0, true),
            XTableColumn(XLanguage::Tr({1174, 46}), 1.0, true),
            XTableColumn(XLanguage::Tr(1076), 1.0, true)};
}

bool XWriteOffView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1065));
    BeginProgress(20);
    // Kept as a member because Paging and SubViewAskRefresh both load with it: an application
    // reloaded alone then has the same relations as one loaded with its page. It has to be filled
    // before the first Paging.
    loadMap = qav::core::XBeanTool::InitLoadMap({QStringLiteral("aci"), QStringLiteral("pc"), QStringLiteral("isi"),
                                                 QStringLiteral("is"), QStringLiteral("p"), QStringLiteral("e"),
                                                 QStringLiteral("u"), QStringLiteral("ex")});
    auto* layout = new QVBoxLayout(this);
    table = CreatePagedTable(XLanguage::Tr(1065), Columns(), false, false,
                             {XLanguage::Tr(1091), XLanguage::Tr(655), XLanguage::Tr({1174, 1131}),
                              XLanguage::Tr({1065, 1131})},
                             {});
    layout->addWidget(table);
    using Table = qav::ui::custom::XEnhanceTableWidget;
    connect(table, &Table::SendPaging, this, &XWriteOffView::Paging);
    connect(table, qOverload<const QString&, const QString&, const QVariant&>(&Table::SendChange), this,
            &XWriteOffView::PropertyChange);
    connect(table, &Table::OperationBtnClicked, this, &XWriteOffView::Operation);

    // Held by reference, so the conditions below land in the table's own query object; on a copy
    // they would be lost. They are added before the first Paging so that the first page is already
    // restricted.
    qav::core::XQueryObject& query = table->GetQueryObject();
    EnterpriseQuery(query);
    query.AppendParam(
        qav::core::XQueryParam(QStringLiteral("wo_users_id"), qav::core::XQPO_EQUAL, QVariant(GetUsersId()), true));
    // Tests one bit rather than the whole status: 16 and 48 both match, so an application stays
    // listed after its write-off has been submitted. Comparing for equality with 16 would drop it.
    query.AppendParam(
        qav::core::XQueryParam(QStringLiteral("process_status"), qav::core::XQPO_BIT_SET, QVariant(16), true));
    Paging();
    AppendViewExtendBtn(41);
    ReportProgress(100);
    return true;
}

void XWriteOffView::FillRow(XApplyCostEntity* application, XTableRow* row)
{
    // The remark can be edited while the write-off is open. For a user for whom
    // GetIsEnterpriseCreateUsers is true it stays editable in the other states as well.
    const bool remarkEditable = WriteOffOpen(application) || qav::X_APPLICATION.GetIsEnterpriseCreateUsers();
    row->AppendUnit(new XTableUnit(application->GetName(), false));
    row->AppendUnit(new XTableUnit(application->GetReason(), false));
    row->AppendUnit(new XTableUnit(QString::number(application->GetItemList().size()), false));
    row->AppendUnit(new XTableUnit(qav::core::XFormatTool::FormatMoneyInt64(application->GetMoneyInt64()), false));
    row->AppendUnit(
        new XTableUnit(qav::core::XFormatTool::FormatMoneyInt64(application->GetWriteOffMoneyInt64()), false));
    row->AppendUnit(new XTableUnit(DateTimeText(application->GetWoSubmitTime()), false));
    row->AppendUnit(new XTableUnit(application->GetWoRemark(), remarkEditable));
    const QPair<QString, QColor> status = application->GetProcessStatusTitleAndColor();
    const QPair<QString, QString> petty = application->GetPettyCashTitleAndColor(qav::X_APPLICATION.moneyScale);
    // Maps a title to its colour. The status colour is a QColor and is turned into text such as
    // "#FF8000", while the petty cash colour already is text. A QMap orders its entries by title,
    // so the order of insertion does not decide the order of the blocks.
    QMap<QString, QString> blocks{{status.first, status.second.name().toUpper()}};
    if (!petty.first.isEmpty())
        blocks.insert(petty.first, petty.second);
    row->AppendUnit(new XTableUnit(blocks));
    qav::entity::basics::XUsersEntity* applicant = application->GetApplyUsersEntity();
    // The applicant, the project and the engineering entity below may each be missing; their cells
    // are then empty.
    row->AppendUnit(new XTableUnit(applicant ? applicant->GetNameAndPhone(GetEnterpriseId()) : QString(), false));
    const auto* project = application->GetProjectEntity();
    row->AppendUnit(new XTableUnit(project ? project->GetName() : QString(), false));
    const auto* job = application->GetEngineeringEntity();
    row->AppendUnit(new XTableUnit(job ? job->GetName() : QString(), false));
    row->AppendUnit(new XTableUnit(DateTimeText(application->GetCreatetime()), false));
    row->AppendUnit(new XTableUnit(DateTimeText(application->GetSubmitTime()), false));
    row->AppendUnit(new XTableUnit(DateTimeText(application->GetUseTime()), false));
    row->AppendUnit(new XTableUnit(application->GetRemark(), false));
    row->AppendUnit(new XTableUnit(application->GetExamineInfo(), false));
}

// `shown` only borrows the entities to display, while `applications` holds the ones the destructor
// frees. When PageEntities returns false the table keeps its present rows.
void XWriteOffView::Paging()
{
    QList<XApplyCostEntity*> shown;
    if (!PageEntities(qav::service::jxc::XApplyCostService::GetService(),
                      qav::repository::jxc::XApplyCostRepository::GetRepository(), table, applications, loadMap, shown))
        return;
    QList<XTableRow*> rows = BuildRows<XApplyCostEntity>(
        table->GetPage(), shown, [this](XApplyCostEntity* application, XTableRow* row) { FillRow(application, row); });
    table->Refresh(rows);
}

void XWriteOffView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    // The entity is looked up in `applications`, so an edit reaches the same object that Save
    // later stores. Unlike in the lines view, no money is converted here.
    ApplyPropertyChange(FindIn(applications, entityId), propertyName, value);
}

// Acts on the first id of the list alone, and does nothing if that id is not among the loaded
// applications. The buttons are told apart by their translated captions, so these must be built
// from the same numbers as in InitUiAndData.
void XWriteOffView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty())
        return;
    const QString id = strEntityIdList.first().toString();
    XApplyCostEntity* application = FindIn(applications, id);
    if (!application)
        return;
    if (btnName == XLanguage::Tr(1091)) {
        // 817 is the view type XWriteOffItemView passes to its base class.
        emit SendCommand(6, 817, {{QStringLiteral("curEntityId"), id}});
    } else if (btnName == XLanguage::Tr({1174, 1131})) {
        // The application's own vouchers (0) can only be looked at from here; those of the
        // write-off (6) below may be editable.
        qav::ui::dialog::XJxcFileDialog::Exec(this, application->GetEnterpriseId(), {0}, {id}, false);
    } else if (btnName == XLanguage::Tr({1065, 1131})) {
        // Vouchers stay editable longer than the lines do: a status of 48 (16 and 32) still allows
        // it, although WriteOffOpen is already false. Bit 128 ends it, so 16 with 128 gives false,
        // unless bit 64 is set too, which allows editing whatever the other bits are.
        const bool editable = (application->GetProcessStatusToEnum(16) && !application->GetProcessStatusToEnum(128))
            || application->GetProcessStatusToEnum(64);
        qav::ui::dialog::XJxcFileDialog::Exec(this, application->GetEnterpriseId(), {6}, {id}, editable);
    } else if (btnName == XLanguage::Tr(655)) {
        Submit(application);
    }
}

// The checks run from cheap to final: first whether the lines view is open, then whether the
// application can be submitted, then the question, and only then the workflow. Each refusal
// returns before the application is changed.
void XWriteOffView::Submit(XApplyCostEntity* application)
{
    if (!application)
        return;
    XInfo openInfo;
    bool open = false;
    // The answer comes back through the reference `open`, so the receiving slot has to run before
    // emit returns; with no receiver `open` stays false. The lines view works on its own copies of
    // the entity and lines, and edits there may not be saved yet, which is why it must be closed
    // first.
    emit SendIsOpenAndActivate(XWriteOffItemView::staticMetaObject, openInfo, application->GetId(), true, open);
    if (open) {
        XInfo warning(10322);
        warning.Append(QStringLiteral(":"));
        warning.Append(XLanguage::Tr({1065, 1091}));
        ShowInfo(warning, true);
        return;
    }
    // Used when no enterprise is loaded, so the check below still runs, with no materials. The
    // list is shared by later calls and has to stay empty.
    static QList<qav::entity::material::XMaterialEntity*> noMaterials;
    auto* enterprise = qav::X_APPLICATION.enterprise;
    XInfo check;
    if (!application->GetIsWoSubmit(enterprise ? enterprise->GetMaterialList() : noMaterials, check)) {
        // A refusal the handler must not miss: in the dock's warning style, naming every short line.
        ShowInfo(check, true);
        return;
    }
    // Asked only after the checks have passed, so the user never confirms a submission they would
    // have refused. Cancelling leaves the application as it was.
    if (!AskYes(this, XLanguage::Tr(10325)))
        return;
    const QString creator = enterprise ? enterprise->GetUsersId() : QString();
    XApprovalWorkflow workflow(GetEnterpriseId(), qav::X_APPLICATION.users, GetClientType(), creator);
    XInfo outcome;
    // The status, the submit time, the handler and the review task are stored together; a failure
    // leaves them as they were in memory and in the database and shows the database's message.
    if (!workflow.SubmitWriteOff(application, outcome)) {
        ShowInfo(outcome);
        return;
    }
    ShowInfo(outcome);
    // The new status decides which cells FillRow makes editable, so the rows are rebuilt after a
    // submission.
    Paging();
}

void XWriteOffView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    // Reloads just the application whose lines view was closed, and does so before Paging, so that
    // the rebuilt row can show the new write-off money. If the id is missing or not found, the
    // reload is skipped and the table is still refreshed.
    if (XApplyCostEntity* application = FindLiveRecord(applications, params.value(QStringLiteral("applyCostId")).toString()))
        qav::service::jxc::XApplyCostService::GetService().QueryParam({application}, loadMap);
    Paging();
}

void XWriteOffView::Save()
{
    // On failure neither the table is rebuilt nor the base class's step run, so the edited
    // entities stay in `applications` for another attempt.
    if (!SaveEachLogged(*this, applications, usersLogService))
        return;
    Paging();
    XBaseView::Save();
}

} // namespace qav::ui::view
