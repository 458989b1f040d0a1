// The lines of one settlement (a payment).
#include "ui/view/jxc/x_settlement_item_view.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "ui/view/jxc/x_settlement_view.h"
#include <QHBoxLayout>

using qav::core::NULL_DATETIME;
using qav::core::NULL_STRING;
using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XApplyCostEntity;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::entity::jxc::XPaymentEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Shows the lines of one payment, each with the data of the cost application it comes from.
// InitUiAndData reads the lines by payment id and completes them, then Paging turns each into a
// row through FillRow, whose units must follow the order of Columns. Changes reported by the table
// reach the line entities through PropertyChange, and Save writes just the changed lines, as one
// unit. The view owns the payment and the lines, and asks its parent views to refresh when it is
// destroyed.
QString TimeText(const QDateTime& time)
{
    // NULL_DATETIME is a real date value that marks a missing time, so it needs its own check next
    // to isNull; otherwise the marker itself would be printed in the cell.
    return time.isNull() || time == NULL_DATETIME ? QString() : time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString UsersText(qav::entity::basics::XUsersEntity* users)
{
    // A user N with phone P is shown as N(P); a missing user gives an empty text, so callers may
    // pass null.
    return users ? users->GetName() + QStringLiteral("(") + users->GetPhone() + QStringLiteral(")") : QString();
}
} // namespace

// Takes over the entity. The base class is constructed before payment is set, so the id is read
// from the entity itself, with a check for null.
XSettlementItemView::XSettlementItemView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XJxcDocumentView(818, entity ? entity->GetId() : QString(), parent),
      payment(qobject_cast<XPaymentEntity*>(entity))
{
    // An entity of another type leaves payment null, and the destructor would then never free it,
    // so it is deleted here. InitUiAndData refuses to open the view in that case.
    if (!payment)
        delete entity;
    SetHelpType(135);
    SetSavePrivilegesTypeList({802});
    // The name comes from the class's meta object, so it follows a renaming of the settlement
    // view.
    SetParentViewClassName(ClassNameOf(XSettlementView::staticMetaObject));
}

XSettlementItemView::~XSettlementItemView()
{
    // Asked while the payment still exists, and on every closing, whether or not something was
    // saved. A view that never had a valid payment asks for nothing.
    if (payment)
        AskParentsRefresh(QStringLiteral("paymentId"));
    delete payment;
    qDeleteAll(items);
}

bool XSettlementItemView::InitUiAndData(XInfo& info)
{
    if (!payment) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr({1158, 1091}));
    // The view owns these line entities until its destructor; the rows refer to them by id.
    items = qav::service::jxc::XApplyCostItemService::GetService().GetAll(
        QStringLiteral("payment_id"), QVariant(payment->GetId()));
    // Done before Paging, because FillRow goes from the line to its application and on to that
    // application's users, project and engineering.
    qav::service::jxc::XApplyCostItemService::GetService().QueryParam(
        items, qav::core::XBeanTool::InitLoadMap({QStringLiteral("ac"), QStringLiteral("u"), QStringLiteral("e"),
                                                  QStringLiteral("p"), QStringLiteral("c")}));
    auto* layout = new QHBoxLayout(this);
    BeginProgress(20);
    // The title of the operation button is the one Operation compares with, so both places must
    // use the same language entry.
    table = new qav::ui::custom::XEnhanceTableWidget(this, XLanguage::Tr({1158, 1091}), Columns(), true, false, false,
                                                     {XLanguage::Tr(1131)}, {}, true);
    layout->addWidget(table);
    connect(table,
            qOverload<const QString&, const QString&, const QVariant&>(&qav::ui::custom::XEnhanceTableWidget::SendChange),
            this, &XSettlementItemView::PropertyChange);
    connect(table, &qav::ui::custom::XEnhanceTableWidget::OperationBtnClicked, this, &XSettlementItemView::Operation);
    Paging();
    AppendViewExtendBtn(41);
    ReportProgress(100);
    return true;
}

// Has 21 columns, and FillRow appends 21 units in the same order. Changing one without the other
// puts values under the wrong headings.
QList<XTableColumn> XSettlementItemView::Columns() const
{
    return {XTableColumn(XLanguage::Tr(1301)),
            XTableColumn(XLanguage::Tr(104), 2.0),
            XTableColumn(XLanguage::Tr(73)),
            XTableColumn(XLanguage::Tr(924)),
            XTableColumn(XLanguage::Tr(632)),
            XTableColumn(XLanguage::Tr(1149)),
            XTableColumn(XLanguage::Tr({1065, 924})),
            XTableColumn(XLanguage::Tr(1158)),
            XTableColumn(XLanguage::Tr(83)),
            XTableColumn(XLanguage::Tr(1078), 1.0, true),
            XTableColumn(XLanguage::Tr(45), 1.0, true),
            XTableColumn(XLanguage::Tr(1082), 1.0, true),
            XTableColumn(XLanguage::Tr({1066, 46}), 1.0, true),
            XTableColumn(XLanguage::Tr({1067, 46}), 1.0, true),
            XTableColumn(XLanguage::Tr(3), 1.0, true),
            XTableColumn(XLanguage::Tr(5), 1.0, true),
            XTableColumn(XLanguage::Tr(1300), 1.0, true),
            XTableColumn(XLanguage::Tr(1080), 1.0, true),
            XTableColumn(XLanguage::Tr(1079), 1.0, true),
            XTableColumn(XLanguage::Tr({1065, 1079}), 1.0, true),
            XTableColumn(XLanguage::Tr({1065, 46}), 1.0, true)};
}

// Appends exactly one unit per column on every path. The application may be null, in which case
// its cells stay empty but are still appended, so that the cells after them keep their places.
void XSettlementItemView::FillRow(XApplyCostItemEntity* item, XTableRow* row)
{
    XApplyCostEntity* application = item->GetApplyCostEntity();
    // Taken once, as the subtotal can be shown twice: in its own column and in the petty cash
    // column.
    const qint64 subtotal = item->GetLineMoneyInt64();
    row->AppendUnit(new XTableUnit(XSettlementView::PartyTitle(item, GetEnterpriseId()), false));
    row->AppendUnit(new XTableUnit(MaterialTitle(FindMaterial(item->GetMaterialId())), false));
    row->AppendUnit(new XTableUnit(item->GetAmound(), false));
    row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(item->GetMoneyInt64()), false));
    row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(subtotal), false));
    // A petty cash line that is linked to a petty cash record shows its subtotal here. Without a
    // link, marked by NULL_STRING, or for any other line, the cell shows the yes/no value instead.
    if (item->GetIsPettyCash() && item->GetPettyCashId() != NULL_STRING)
        row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(subtotal), false));
    else
        row->AppendUnit(new XTableUnit(item->GetIsPettyCash(), false));
    row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(item->GetWriteOffMoneyInt64()), false));
    row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(item->GetSettlementMoneyInt64()), false));
    if (application) {
        const QPair<QString, QColor> status = application->GetProcessStatusTitleAndColor();
        // The map has a single entry, the status title with its colour. QColor::name gives
        // lower-case hex, so #ff8800 is passed on as #FF8800.
        row->AppendUnit(new XTableUnit(QMap<QString, QString>{{status.first, status.second.name().toUpper()}}));
    } else {
        // An empty unit holds the place of the status column.
        row->AppendUnit(new XTableUnit());
    }
    auto* project = application ? application->GetProjectEntity() : nullptr;
    auto* engineering = application ? application->GetEngineeringEntity() : nullptr;
    row->AppendUnit(new XTableUnit(UsersText(application ? application->GetApplyUsersEntity() : nullptr), false));
    row->AppendUnit(new XTableUnit(application ? application->GetName() : QString(), false));
    row->AppendUnit(new XTableUnit(application ? application->GetReason() : QString(), false));
    row->AppendUnit(new XTableUnit(application ? application->GetRemark() : QString(), false));
    row->AppendUnit(new XTableUnit(item->GetRemark(), false));
    row->AppendUnit(new XTableUnit(project ? project->GetName() : QString(), false));
    row->AppendUnit(new XTableUnit(engineering ? engineering->GetName() : QString(), false));
    row->AppendUnit(new XTableUnit(UsersText(application ? application->GetWoUsersEntity() : nullptr), false));
    row->AppendUnit(new XTableUnit(application ? TimeText(application->GetUseTime()) : QString(), false));
    row->AppendUnit(new XTableUnit(application ? TimeText(application->GetSubmitTime()) : QString(), false));
    row->AppendUnit(new XTableUnit(application ? TimeText(application->GetWoSubmitTime()) : QString(), false));
    row->AppendUnit(new XTableUnit(application ? application->GetWoRemark() : QString(), false));
}

// Builds all lines in one go, numbered from 1 in the order they were read; there is no query per
// page here.
void XSettlementItemView::Paging()
{
    QList<XTableRow*> rows;
    for (int i = 0; i < items.size(); ++i) {
        auto* row = new XTableRow(items.at(i)->GetId(), i + 1);
        FillRow(items.at(i), row);
        rows << row;
    }
    table->Refresh(rows);
}

void XSettlementItemView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    // Other buttons and an empty selection are ignored; of several ids only the first is used.
    if (strEntityIdList.isEmpty() || btnName != XLanguage::Tr(1131))
        return;
    XApplyCostItemEntity* item = FindIn(items, strEntityIdList.first().toString());
    if (!item)
        return;
    // The vouchers of a sealed payment's lines are part of what was paid: shown, not changed.
    qav::ui::dialog::XJxcFileDialog::Exec(this, item->GetEnterpriseId(), {6, 0},
                                          {item->GetApplyCostId(), item->GetApplyCostId()}, payment->GetIsEdit());
}

void XSettlementItemView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    ApplyPropertyChange(FindIn(items, entityId), propertyName, value);
}

// Runs in three stages: collect the log text, write the changed lines, then log and call the base
// class. A failed write ends the method before anything is logged.
void XSettlementItemView::Save()
{
    QString log;
    for (XApplyCostItemEntity* item : items) {
        // State 1 marks a changed line. The text is collected before the write, while the lines
        // still carry that state.
        if (item->GetEntityState() != 1)
            continue;
        // The heading is added once, at the first changed line. Two changed lines give
        // heading[label:time1][label:time2]; a line without an application gives [label:] with no
        // time.
        if (log.isEmpty())
            log = XLanguage::Tr({1184, 1065, 924});
        const XApplyCostEntity* application = item->GetApplyCostEntity();
        log += QStringLiteral("[") + XLanguage::Tr(1079) + QStringLiteral(":")
            + (application ? application->GetSubmitTime().toString(Qt::TextDate) : QString()) + QStringLiteral("]");
    }
    // The changed lines are written as one unit: a failure leaves none of them changed. Unchanged
    // lines are not written again, so a line that the settlement view released meanwhile never
    // gets the old payment_id back. A changed line is written with its payment restated: the write
    // is refused once the payment is gone (deleted in the settlement view, which released its
    // lines, or by another user).
    XInfo info;
    const bool ok = qav::entity::jxc::XJxcDocumentSave::Run(info, [this](XInfo& writeInfo) {
        for (XApplyCostItemEntity* item : items) {
            if (item->GetEntityState() != 1)
                continue;
            item->SetPaymentId(payment->GetId());
            // The first line that fails ends the loop, and returning false reports the whole unit
            // as failed. Its reason travels through writeInfo to the message shown below.
            if (!item->Save(writeInfo))
                return false;
        }
        // Also reached when no line has changed, so saving an untouched view counts as a success.
        return true;
    });
    if (!ok) {
        info.SetError();
        ShowInfo(info);
        return;
    }
    // An empty text means that no line was changed, so nothing is logged. The base class's Save
    // follows either way.
    if (!log.isEmpty() && usersLogService)
        usersLogService->Info(log);
    XBaseView::Save();
}

} // namespace qav::ui::view
