// The settlements of the enterprise.
#include "ui/view/jxc/x_settlement_view.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/repository/jxc/x_apply_cost_item_repository.h"
#include "api_cpp/repository/jxc/x_payment_repository.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_payment_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

using qav::core::NULL_DATETIME;
using qav::core::NULL_STRING;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::XQueryObject;
using qav::core::XQueryParam;
using qav::core::XFormatTool;
using qav::entity::jxc::XApplyCostEntity;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::entity::jxc::XPaymentEntity;
using qav::service::jxc::XApplyCostItemService;
using qav::service::jxc::XPaymentService;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// The application flag of a settled application (stored as 434 from 178).
const int SETTLED_FLAG = 256;
// Bit 128 of an application's process_status, which LoadUnsettled requires. The bits add up: 178
// is 128+32+16+2 and passes, and 434 is 178+256 and passes too. A settled application is therefore
// not kept out of the lines table by this bit but by the payment_id its lines carry.
const int WRITTEN_OFF_FLAG = 128;

QString TimeText(const QDateTime& time)
{
    // An unset time exists in two forms, an invalid QDateTime and the stored NULL_DATETIME. Both
    // must give an empty cell, otherwise the placeholder date would be shown as a real one.
    return time.isNull() || time == NULL_DATETIME ? QString() : time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Asks the sealing question with "确定" and "取消"; true only for the first.
bool AskSeal(QWidget* parent)
{
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), XLanguage::Tr(10395), QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    qav::ui::custom::XModalHook::Exec(&box);
    // The answer is read from the clicked button, because both buttons are custom ones. Closing
    // the box without pressing the first button therefore counts as a refusal and nothing is
    // sealed.
    return box.clickedButton() == yes;
}

// A condition "column = value" of a fresh query.
XQueryObject Where(const QString& column, const QVariant& value)
{
    XQueryObject query;
    query.AppendParam(XQueryParam(column, qav::core::XQPO_EQUAL, value, true));
    return query;
}
} // namespace

XSettlementView::XSettlementView(QWidget* parent) : XJxcDocumentView(815, parent)
{
    SetHelpType(145);
    SetSavePrivilegesTypeList({802});
}

XSettlementView::~XSettlementView()
{
    // A payment frees the lines it holds, so a line may be in a payment or in unsettled but never
    // in both, or it would be freed twice here. Every method that moves a line between the two has
    // to keep this.
    qDeleteAll(payments);
    qDeleteAll(unsettled);
}

QString XSettlementView::PartyTitle(XApplyCostItemEntity* item, const QString& enterpriseId)
{
    if (!item)
        return QString();
    // A line without a customer is settled with the user from the application's GetWoUsersEntity.
    // PartyId makes the same choice on the same test, so the title shown and the id compared when
    // merging must be changed together. A missing application, user or customer leaves the label
    // with an empty name.
    if (item->GetCustomerId() == NULL_STRING) {
        XApplyCostEntity* application = item->GetApplyCostEntity();
        qav::entity::basics::XUsersEntity* handler = application ? application->GetWoUsersEntity() : nullptr;
        return XLanguage::Tr(1144) + QStringLiteral(":") + (handler ? handler->GetNameAndPhone(enterpriseId) : QString());
    }
    QString title;
    if (qav::entity::customer::XCustomerEntity* customer = item->GetCustomerEntity()) {
        XInfo info;
        customer->ToTitle(info);
        title = info.GetInfo();
    }
    return XLanguage::Tr(1188) + QStringLiteral(":") + title;
}

QString XSettlementView::PartyId(const XApplyCostItemEntity* item)
{
    if (!item)
        return QString();
    // The prefixes keep the two id spaces apart: customer 7 gives "c:7" and user 7 gives "u:7", so
    // their lines are never merged into one payment. Lines without a customer and without an
    // application all share the NULL_STRING id and count as one party.
    if (item->GetCustomerId() != NULL_STRING)
        return QStringLiteral("c:") + item->GetCustomerId();
    const XApplyCostEntity* application = item->GetApplyCostEntity();
    return QStringLiteral("u:") + (application ? application->GetWoUsersId() : NULL_STRING);
}

bool XSettlementView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1158));
    // Names the related records to load with the payments. Paging and SubViewAskRefresh both hand
    // this map on, so it has to be filled before the first Paging at the end of this method.
    loadMap = qav::core::XBeanTool::InitLoadMap({QStringLiteral("aci"), QStringLiteral("ac"), QStringLiteral("p"),
                                                 QStringLiteral("e"), QStringLiteral("u"), QStringLiteral("c")});
    BeginProgress(20);
    auto* layout = new QVBoxLayout(this);
    auto* merge = new qav::ui::custom::XTableExtfun(XLanguage::Tr({1159, 1199, 1075}));
    itemTable = new qav::ui::custom::XEnhanceTableWidget(this, XLanguage::Tr(1067), ItemColumns(), true, false, false,
                                                         {merge}, {XLanguage::Tr(1131)}, {}, true);
    itemTable->SetIsShowCheckBox(true);
    layout->addWidget(itemTable, 1);
    connect(itemTable, qOverload<const QString&, const QList<QVariant>&>(&qav::ui::custom::XEnhanceTableWidget::SendExtendBtn),
            this, &XSettlementView::ApplyCostItemAdd);
    connect(itemTable, &qav::ui::custom::XEnhanceTableWidget::OperationBtnClicked, this,
            &XSettlementView::OperationApplyCostItem);
    // The lines table starts hidden; ItemPaging shows it once there is an unsettled line and hides
    // it again when the last one is gone.
    itemTable->hide();

    table = CreatePagedTable(XLanguage::Tr(1074), Columns(), false, true,
                             {XLanguage::Tr(1091), XLanguage::Tr(1131), XLanguage::Tr(1305)}, {});
    layout->addWidget(table, 1);
    connect(table, &qav::ui::custom::XEnhanceTableWidget::SendPaging, this, &XSettlementView::Paging);
    connect(table, &qav::ui::custom::XEnhanceTableWidget::DelBtnClick, this, &XSettlementView::Del);
    connect(table,
            qOverload<const QString&, const QString&, const QVariant&>(&qav::ui::custom::XEnhanceTableWidget::SendChange),
            this, &XSettlementView::PropertyChange);
    connect(table, &qav::ui::custom::XEnhanceTableWidget::OperationBtnClicked, this, &XSettlementView::Operation);

    XQueryObject& query = table->GetQueryObject();
    EnterpriseQuery(query);
    query.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(Setting(500, 60));
    // The result is not tested: when the read fails, LoadUnsettled has already shown the message,
    // unsettled stays empty and the view still opens with its payments. ItemPaging must come after
    // it, since it draws only what is in unsettled.
    LoadUnsettled();
    ItemPaging();
    Paging();
    AppendViewExtendBtn(41);
    ReportProgress(100);
    return true;
}

bool XSettlementView::LoadUnsettled()
{
    XQueryObject query = Where(QStringLiteral("enterprise_id"), GetEnterpriseId());
    query.AppendParam(XQueryParam(QStringLiteral("payment_id"), qav::core::XQPO_IS_NULL, QVariant(NULL_STRING), true));
    // The written-off bit belongs to the application, not to the line, so the application's table
    // is joined to test it. Being an inner join, it also leaves out lines whose application row
    // does not exist.
    query.GetQueryProjections().AppendJoin(
        QStringLiteral("INNER JOIN tb_apply_cost AS tbac ON entity.apply_cost_id=tbac.id "));
    query.AppendParam(XQueryParam(QStringLiteral("tbac.process_status"), qav::core::XQPO_BIT_SET,
                                  QVariant(WRITTEN_OFF_FLAG), true));
    XInfo info;
    QList<XApplyCostItemEntity*> read = XApplyCostItemService::GetService().GetAll(query, info);
    // On failure only the partial result is freed. The old unsettled list is replaced further
    // down, after a successful read, so a failed reload keeps the lines already shown.
    if (!info.GetIsFunResult()) {
        qDeleteAll(read);
        ShowInfo(info);
        return false;
    }
    // FillItemRow, PartyTitle and PartyId read the application, users, customer, project and
    // engineering through the line's pointers. They are loaded here in one go for the whole list,
    // before it becomes visible to those methods.
    XApplyCostItemService::GetService().QueryParam(
        read, qav::core::XBeanTool::InitLoadMap({QStringLiteral("ac"), QStringLiteral("p"), QStringLiteral("e"),
                                                 QStringLiteral("u"), QStringLiteral("c"), QStringLiteral("pc")}));
    qDeleteAll(unsettled);
    unsettled = read;
    return true;
}

QList<XTableColumn> XSettlementView::ItemColumns() const
{
    // The order of these twenty columns is a contract with FillItemRow, which appends one unit for
    // each by position. A column added, moved or removed here needs the same change there.
    return {XTableColumn(XLanguage::Tr(1301)),
            XTableColumn(XLanguage::Tr(104), 2.0),
            XTableColumn(XLanguage::Tr(73)),
            XTableColumn(XLanguage::Tr(924)),
            XTableColumn(XLanguage::Tr(632)),
            XTableColumn(XLanguage::Tr({1065, 924})),
            XTableColumn(XLanguage::Tr(1149)),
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

QList<XTableColumn> XSettlementView::Columns() const
{
    // Eight columns, matched by position in FillRow. Only the last one carries a property name,
    // "remark", and that name is what reaches PropertyChange when the cell is edited.
    return {XTableColumn(XLanguage::Tr(1301), 2.0),
            XTableColumn(XLanguage::Tr({1195, 73})),
            XTableColumn(XLanguage::Tr(1125)),
            XTableColumn(XLanguage::Tr(1149)),
            XTableColumn(XLanguage::Tr({1065, 924})),
            XTableColumn(XLanguage::Tr({1158, 924})),
            XTableColumn(XLanguage::Tr({1305, 951})),
            XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 2.0, 0, 200)};
}

void XSettlementView::FillItemRow(XApplyCostItemEntity* item, XTableRow* row)
{
    // The application may be null. Each cell that depends on it then gets an empty unit instead of
    // being skipped, because a missing unit would shift all later values one column to the left.
    XApplyCostEntity* application = item->GetApplyCostEntity();
    row->AppendUnit(new XTableUnit(PartyTitle(item, GetEnterpriseId()), false));
    row->AppendUnit(new XTableUnit(MaterialTitle(FindMaterial(item->GetMaterialId())), false));
    row->AppendUnit(new XTableUnit(item->GetAmound(), false));
    row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(item->GetMoneyInt64()), false));
    row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(item->GetLineMoneyInt64()), false));
    row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(item->GetWriteOffMoneyInt64()), false));
    row->AppendUnit(new XTableUnit(item->GetIsPettyCash(), false));
    if (application) {
        const QPair<QString, QColor> status = application->GetProcessStatusTitleAndColor();
        row->AppendUnit(new XTableUnit(QMap<QString, QString>{{status.first, status.second.name().toUpper()}}));
    } else {
        row->AppendUnit(new XTableUnit());
    }
    qav::entity::basics::XUsersEntity* applicant = application ? application->GetApplyUsersEntity() : nullptr;
    row->AppendUnit(new XTableUnit(applicant ? applicant->GetNameAndPhone(GetEnterpriseId()) : QString(), false));
    row->AppendUnit(new XTableUnit(application ? application->GetName() : QString(), false));
    row->AppendUnit(new XTableUnit(application ? application->GetReason() : QString(), false));
    row->AppendUnit(new XTableUnit(application ? application->GetRemark() : QString(), false));
    row->AppendUnit(new XTableUnit(item->GetRemark(), false));
    auto* project = application ? application->GetProjectEntity() : nullptr;
    auto* engineering = application ? application->GetEngineeringEntity() : nullptr;
    row->AppendUnit(new XTableUnit(project ? project->GetName() : QString(), false));
    row->AppendUnit(new XTableUnit(engineering ? engineering->GetName() : QString(), false));
    qav::entity::basics::XUsersEntity* handler = application ? application->GetWoUsersEntity() : nullptr;
    row->AppendUnit(new XTableUnit(handler ? handler->GetNameAndPhone(GetEnterpriseId()) : QString(), false));
    row->AppendUnit(new XTableUnit(application ? TimeText(application->GetUseTime()) : QString(), false));
    row->AppendUnit(new XTableUnit(application ? TimeText(application->GetSubmitTime()) : QString(), false));
    row->AppendUnit(new XTableUnit(application ? TimeText(application->GetWoSubmitTime()) : QString(), false));
    row->AppendUnit(new XTableUnit(application ? application->GetWoRemark() : QString(), false));
}

void XSettlementView::ItemPaging()
{
    if (unsettled.isEmpty()) {
        // The table is refreshed with an empty list before it is hidden, so that no rows of lines
        // already moved into a payment remain in it.
        QList<XTableRow*> none;
        itemTable->Refresh(none);
        itemTable->hide();
        return;
    }
    itemTable->show();
    QList<XTableRow*> rows;
    for (int i = 0; i < unsettled.size(); ++i) {
        XApplyCostItemEntity* item = unsettled.at(i);
        if (item->GetIsDelEntityState())
            continue;
        // The number shown is the place in unsettled, not a count of the rows drawn. With three
        // lines of which the second is marked deleted, the rows are numbered 1 and 3.
        auto* row = new XTableRow(item->GetId(), i + 1);
        FillItemRow(item, row);
        rows << row;
    }
    itemTable->Refresh(rows);
}

bool XSettlementView::GetIsOpen(const XPaymentEntity* payment) const
{
    // An unsealed payment is open to whoever has the view; a sealed one only when
    // GetIsEnterpriseCreateUsers is true. FillRow uses this to offer the seal button and the
    // remark cell, and Operation and PropertyChange test it again before they change anything.
    return payment->GetIsEdit() || qav::X_APPLICATION.GetIsEnterpriseCreateUsers();
}

void XSettlementView::FillRow(XPaymentEntity* payment, XTableRow* row)
{
    const QList<XApplyCostItemEntity*>& items = payment->GetApplyCostItemList();
    // The first line can speak for the whole payment because ApplyCostItemAdd refuses lines of
    // different parties. A payment without lines shows an empty party.
    row->AppendUnit(new XTableUnit(items.isEmpty() ? QString() : PartyTitle(items.first(), GetEnterpriseId()), false));
    row->AppendUnit(new XTableUnit(QString::number(items.size()), false));
    row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(payment->GetApplyCostMoneyInt64()), false));
    row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(payment->GetPettyCashMoneyInt64()), false));
    row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(payment->GetWriteOffMoneyInt64()), false));
    const qint64 settlement = payment->GetSettlementMoneyInt64();
    // Only a settlement below zero is drawn red; zero counts as green.
    row->AppendUnit(new XTableUnit(QMap<QString, QString>{
        {XFormatTool::FormatMoneyInt64(settlement), settlement < 0 ? QStringLiteral("#ff2200") : QStringLiteral("#00ff00")}}));
    const bool open = GetIsOpen(payment);
    row->AppendUnit(new XTableUnit(payment->GetIsEdit() ? XLanguage::Tr(348) : TimeText(payment->GetSubmitTime()), false));
    row->AppendUnit(new XTableUnit(payment->GetRemark(), open));
    if (!open)
        row->SetIgnoreBtnNameList({XLanguage::Tr(1305)});
    // A sealed payment is paid money: it is never deleted (its lines would become payable again).
    if (!payment->GetIsEdit())
        row->SetIsIgnoreDelBtn(true);
}

void XSettlementView::Paging()
{
    QList<XPaymentEntity*> shown;
    // PageEntities fills shown with the payments of the current page and works on the payments
    // cache. When it returns false the table is left as it was.
    if (!PageEntities(XPaymentService::GetService(), qav::repository::jxc::XPaymentRepository::GetRepository(), table,
                      payments, loadMap, shown))
        return;
    QList<XTableRow*> rows = BuildRows<XPaymentEntity>(table->GetPage(), shown,
                                                       [this](XPaymentEntity* payment, XTableRow* row) { FillRow(payment, row); });
    table->Refresh(rows);
}

void XSettlementView::ApplyCostItemAdd(const QString& btnName, const QList<QVariant>& entityIdList)
{
    Q_UNUSED(btnName);
    if (entityIdList.isEmpty()) {
        XInfo warning(132);
        warning.Append(QStringLiteral(":"));
        warning.Append(1067);
        ShowInfo(warning, true);
        return;
    }
    QList<XApplyCostItemEntity*> chosen;
    // The ticked ids come from table rows and are looked up again in unsettled. An id no longer
    // there is skipped, and a repeated id is taken once, so no line can be appended to the payment
    // twice.
    for (const QVariant& id : entityIdList)
        if (XApplyCostItemEntity* item = FindIn(unsettled, id.toString()))
            if (!chosen.contains(item))
                chosen << item;
    if (chosen.isEmpty())
        return;
    // Each line is compared with the first one, and the whole check runs before anything is moved.
    // With the parties "c:7", "c:7" and "u:7" the third line stops the merge, and both lists are
    // still untouched.
    const QString party = PartyId(chosen.first());
    for (XApplyCostItemEntity* item : chosen) {
        if (PartyId(item) != party) {
            XInfo warning(10394);
            ShowInfo(warning, true);
            return;
        }
    }
    // Copies the list of pointers, not the lines. It keeps the original order, which the loop
    // below destroys and the failure branch needs to put each line back where it was.
    const QList<XApplyCostItemEntity*> before = unsettled;
    auto* payment = new XPaymentEntity(GetEnterpriseId());
    // Not sealed is stored as the null date, the form every reader of payments tests.
    payment->SetSubmitTime(NULL_DATETIME);
    // Ownership passes here: each line leaves unsettled as it enters the payment, so it has
    // exactly one owner at each moment after the loop.
    for (XApplyCostItemEntity* item : chosen) {
        unsettled.removeOne(item);
        payment->AppendApplyCostItem(item);
    }
    payments << payment;
    if (StoreAdded(*payment)) {
        Paging();
    } else {
        // Refused or not stored: the lines return to their places in the lines table (as copies,
        // the payment frees the originals) and the payment is dropped.
        payments.removeOne(payment);
        // Clearing frees nothing, as before still holds the pointers. If before is A, B, C and B
        // was chosen, unsettled becomes A, a clone of B, C. The clones must be made before the
        // payment is deleted, because deleting it frees the original B.
        unsettled.clear();
        for (XApplyCostItemEntity* item : before)
            unsettled << (chosen.contains(item) ? item->Clone() : item);
        delete payment;
        Paging();
    }
    // Runs on both outcomes: after success the lines have left the upper table, after failure its
    // rows must match the restored list.
    ItemPaging();
}

void XSettlementView::Del(const QList<QVariant>& entityIdList)
{
    bool refused = false;
    for (const QVariant& id : entityIdList) {
        XPaymentEntity* payment = FindIn(payments, id.toString());
        if (!payment)
            continue;
        // Tests GetIsEdit and not GetIsOpen, so even a user who may still annotate a sealed
        // payment cannot delete it. A sealed one in the selection does not stop the others; they
        // are marked and one warning is shown at the end.
        if (!payment->GetIsEdit()) {
            refused = true;
            continue;
        }
        // Only marks the payment. Its row in the database is removed and its lines are released in
        // WritePayments, and its object stays in the cache until AfterSave.
        payment->SetEntityDel();
    }
    if (refused) {
        XInfo warning(1305);
        warning.Append(QStringLiteral(":"));
        warning.Append(1092);
        ShowInfo(warning, true);
    }
    Changed();
    Paging();
}

void XSettlementView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty())
        return;
    // Row buttons act on one payment, so only the first id is used. An id that is not in the cache
    // is ignored.
    XPaymentEntity* payment = FindIn(payments, strEntityIdList.first().toString());
    if (!payment)
        return;
    if (btnName == XLanguage::Tr(1091)) {
        emit SendCommand(6, 818, {{QStringLiteral("curEntityId"), payment->GetId()}});
    } else if (btnName == XLanguage::Tr(1305)) {
        // GetIsOpen is tested first, so the question is not asked for a payment that may not be
        // sealed.
        if (!GetIsOpen(payment) || !AskSeal(this))
            return;
        // Sealing means giving the payment a real submit time, taken from this computer's clock.
        // For an already sealed payment that is open to the user, it replaces the earlier time.
        // WritePayments then notes the payment's applications as candidates for the settled flag.
        payment->SetSubmitTime(QDateTime::currentDateTime());
        Changed();
        Paging();
    } else if (btnName == XLanguage::Tr(1131)) {
        qav::ui::dialog::XJxcFileDialog::Exec(this, payment->GetEnterpriseId(), {8}, {payment->GetId()},
                                              payment->GetIsEdit());
    }
}

void XSettlementView::OperationApplyCostItem(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty() || btnName != XLanguage::Tr(1131))
        return;
    XApplyCostItemEntity* item = FindIn(unsettled, strEntityIdList.first().toString());
    if (!item)
        return;
    // Vouchers belong to the application, so the dialog gets the application's id and not the
    // line's; lines of one application open the same vouchers. The final false is the value
    // Operation passes for a sealed payment.
    qav::ui::dialog::XJxcFileDialog::Exec(this, item->GetEnterpriseId(), {0}, {item->GetApplyCostId()}, false);
}

void XSettlementView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    // The edit is checked again here because the payment can have been sealed after its row was
    // drawn with an editable cell.
    XPaymentEntity* payment = FindIn(payments, entityId);
    if (!payment || !GetIsOpen(payment))
        return;
    ApplyPropertyChange(payment, propertyName, value);
}

bool XSettlementView::LinkLines(XPaymentEntity* payment, XInfo& info)
{
    QList<QVariant> ids;
    // Gathers each line id once, leaving out lines that have no id yet. With none left there is
    // nothing to link, and this counts as success.
    for (XApplyCostItemEntity* item : payment->GetApplyCostItemList())
        if (item->GetId() != NULL_STRING && !ids.contains(QVariant(item->GetId())))
            ids << item->GetId();
    if (ids.isEmpty())
        return true;
    // A line deleted meanwhile (with its application) refuses the payment, which would be stored
    // without it; one another payment took meanwhile (another view, another workstation) is never
    // paid twice.
    QMap<QString, QString> paymentOf;
    if (!XApplyCostItemService::GetService().ReadLines(ids, QStringLiteral("payment_id"), paymentOf, info))
        return false;
    for (const QVariant& id : ids) {
        if (paymentOf.value(id.toString()) == NULL_STRING)
            continue;
        info.Append(1067);
        info.Append(QStringLiteral("[") + id.toString() + QStringLiteral("]"));
        info.Append(QStringLiteral(":"));
        info.Append(1074);
        info.SetIsFunResult(false);
        return false;
    }
    XQueryObject link;
    link.AppendParam(XQueryParam(QStringLiteral("id"), qav::core::XQPO_IN, ids, true));
    // The null test is repeated in the update itself, so a row that already carries a payment id
    // is not overwritten.
    link.AppendParam(XQueryParam(QStringLiteral("payment_id"), qav::core::XQPO_IS_NULL, QVariant(NULL_STRING), true));
    if (!XApplyCostItemService::GetService().Update({QStringLiteral("payment_id")}, {QVariant(payment->GetId())}, link,
                                                    false, info))
        return false;
    return true;
}

bool XSettlementView::GetIsSealedAfterSave(const QString& paymentId, XInfo& info, bool& sealed)
{
    sealed = false;
    // The return value only says whether the lookup worked; the answer is in sealed. A line
    // without a payment is a normal case: it returns true with sealed false, which keeps its
    // application from being settled.
    if (paymentId.isEmpty() || paymentId == NULL_STRING)
        return true;
    // The cached payment goes before the stored one because it carries this save's changes. One
    // marked deleted counts as not sealed. The database is asked only for payments that are not in
    // the cache, and one not found there is not sealed either.
    if (const XPaymentEntity* cached = FindIn(payments, paymentId)) {
        sealed = !cached->GetIsDelEntityState() && !cached->GetIsEdit();
        return true;
    }
    XQueryObject query = Where(QStringLiteral("id"), paymentId);
    std::unique_ptr<XPaymentEntity> stored(XPaymentService::GetService().Get(query, info));
    if (!info.GetIsFunResult())
        return false;
    sealed = stored && !stored->GetIsEdit();
    return true;
}

bool XSettlementView::CollectSettled(const QSet<QString>& candidates, XInfo& info, QSet<QString>& settled)
{
    // Which line lies in which payment after this save: the cache holds the newest truth for the
    // lines it has, the database for every other line.
    QMap<QString, QString> paymentOfLine;
    for (XPaymentEntity* payment : payments)
        for (XApplyCostItemEntity* item : payment->GetApplyCostItemList())
            paymentOfLine.insert(item->GetId(), payment->GetIsDelEntityState() ? QString() : payment->GetId());
    QList<QString> ordered = candidates.values();
    // The order of a QSet is not defined. Sorting makes the applications be read in the same order
    // on every run.
    std::sort(ordered.begin(), ordered.end());
    for (const QString& applyCostId : ordered) {
        if (applyCostId.isEmpty() || applyCostId == NULL_STRING)
            continue;
        XQueryObject query = Where(QStringLiteral("apply_cost_id"), applyCostId);
        const QList<QList<QVariant>> rows = XApplyCostItemService::GetService().FindPropertyMList(
            query, {QStringLiteral("id"), QStringLiteral("payment_id")}, info);
        if (!info.GetIsFunResult())
            return false;
        bool all = !rows.isEmpty();
        for (const QList<QVariant>& row : rows) {
            const QString lineId = row.value(0).toString();
            // A line of a deleted payment is in the map with an empty id. That entry must win over
            // the payment id read from the database, which is why the test is contains and not
            // whether the value is empty.
            const QString paymentId = paymentOfLine.contains(lineId) ? paymentOfLine.value(lineId) : row.value(1).toString();
            bool sealed = false;
            if (!GetIsSealedAfterSave(paymentId, info, sealed))
                return false;
            if (!sealed) {
                all = false;
                break;
            }
        }
        if (all)
            settled.insert(applyCostId);
    }
    info.SetIsFunResult(true);
    return true;
}

bool XSettlementView::MarkSettled(const QString& applyCostId, XInfo& info)
{
    XQueryObject query = Where(QStringLiteral("id"), applyCostId);
    // Reads the stored application instead of using the one hanging on a cached line, so the other
    // bits of its status are the current ones when the whole number is written back.
    std::unique_ptr<XApplyCostEntity> application(qav::service::jxc::XApplyCostService::GetService().Get(query, info));
    if (!info.GetIsFunResult())
        return false;
    // A missing application or one that already has the flag is no error. Returning true lets the
    // rest of the save go on without a needless write.
    if (!application || application->GetProcessStatusToEnum(SETTLED_FLAG))
        return true;
    // Adds the bit and keeps the others, so 178 becomes 434. Only process_status is written, which
    // leaves the application's other columns alone.
    application->SetProcessStatusToEnum(SETTLED_FLAG);
    XQueryObject target = Where(QStringLiteral("id"), applyCostId);
    return qav::service::jxc::XApplyCostService::GetService().Update(
        {QStringLiteral("process_status")}, {QVariant(application->GetProcessStatus())}, target, false, info);
}

bool XSettlementView::WritePayments(XInfo& info, QSet<QString>& settledApplications)
{
    XPaymentService& service = XPaymentService::GetService();
    // Applications that a seal of this save may complete (noted before the saves mark them stored).
    QSet<QString> candidates;
    for (XPaymentEntity* payment : payments)
        if ((payment->GetEntityState() == 0 || payment->GetEntityState() == 1) && !payment->GetIsEdit())
            for (XApplyCostItemEntity* item : payment->GetApplyCostItemList())
                candidates.insert(item->GetApplyCostId());
    for (XPaymentEntity* payment : payments) {
        // The state is kept from before the save, because Save changes it and the test for a new
        // payment below still needs the old value. 3 is a deleted payment, 0 a new one.
        const int state = payment->GetEntityState();
        if (state == 3) {
            // The lines of a deleted payment become unsettled again, in the same unit.
            XQueryObject release = Where(QStringLiteral("payment_id"), payment->GetId());
            if (!XApplyCostItemService::GetService().Update({QStringLiteral("payment_id")}, {QVariant(NULL_STRING)},
                                                            release, false, info))
                return false;
        }
        qav::core::XRemoteBatch::Remember(payment);
        if (!service.Save(payment, false, info))
            return false;
        // Lines are linked after the payment is stored, as the link writes the payment's id into
        // them. Only new payments need it. A refusal here returns false and fails the whole unit,
        // including the payments written earlier in the loop.
        if (state == 0 && !LinkLines(payment, info))
            return false;
    }
    // Comes after the loop over all payments, since an application's lines may be spread over
    // several of them and its state is known only when all are written and linked.
    if (!CollectSettled(candidates, info, settledApplications))
        return false;
    for (const QString& applyCostId : settledApplications)
        if (!MarkSettled(applyCostId, info))
            return false;
    return true;
}

void XSettlementView::Save()
{
    if (usersLogService) {
        QList<qav::core::XBaseEntity*> logged;
        for (XPaymentEntity* payment : payments)
            logged << payment;
        usersLogService->Info(logged);
    }
    // The new payments must be picked out before the writes, which change their state. AfterSave
    // needs them to update their lines and to send the signal.
    QList<XPaymentEntity*> fresh;
    for (XPaymentEntity* payment : payments)
        if (payment->GetEntityState() == 0)
            fresh << payment;
    QSet<QString> settled;
    XInfo info;
    const bool ok = qav::entity::jxc::XJxcDocumentSave::Run(
        info, [this, &settled](XInfo& writeInfo) { return WritePayments(writeInfo, settled); });
    // A failed save returns before AfterSave, so no payment leaves the cache and no line changes
    // its list.
    if (!ok) {
        info.SetError();
        ShowInfo(info);
        return;
    }
    // Must run before the two paging calls: it removes the deleted payments and puts their lines
    // back into unsettled, which are the lists those calls draw.
    AfterSave(fresh, settled);
    XBaseView::Save();
    Paging();
    ItemPaging();
}

void XSettlementView::AfterSave(const QList<XPaymentEntity*>& fresh, const QSet<QString>& settled)
{
    for (XPaymentEntity* payment : fresh) {
        QList<QVariant> ids;
        for (XApplyCostItemEntity* item : payment->GetApplyCostItemList()) {
            // LinkLines wrote the links by a query, past the objects in memory, so they are
            // brought in line here. State 2 is set where the value is already in the database,
            // here and for the lines and applications below.
            item->SetPaymentId(payment->GetId());
            item->SetEntityState(2);
            if (item->GetId() != NULL_STRING && !ids.contains(QVariant(item->GetId())))
                ids << item->GetId();
        }
        emit SendPayment(ids);
    }
    // Goes from the end to the start because takeAt moves later entries down. After removing index
    // 2 of four payments, indexes 1 and 0 still point at the entries not yet visited.
    for (int i = payments.size() - 1; i >= 0; --i) {
        XPaymentEntity* payment = payments.at(i);
        if (!payment->GetIsDelEntityState())
            continue;
        for (XApplyCostItemEntity* item : payment->GetApplyCostItemList()) {
            // The lines return as clones because deleting the payment frees its own. They are
            // added at the end of unsettled, not at their earlier places.
            XApplyCostItemEntity* back = item->Clone();
            back->SetPaymentId(NULL_STRING);
            back->SetEntityState(2);
            unsettled << back;
        }
        delete payments.takeAt(i);
    }
    // Walks every line of every cached payment, because lines of one application can lie in
    // different payments and each must show the new status. MarkSettled changed only a separately
    // read object, not these.
    for (XPaymentEntity* payment : payments)
        for (XApplyCostItemEntity* item : payment->GetApplyCostItemList())
            if (XApplyCostEntity* application = item->GetApplyCostEntity())
                if (settled.contains(application->GetId())) {
                    application->SetProcessStatusToEnum(SETTLED_FLAG);
                    application->SetEntityState(2);
                }
}

void XSettlementView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    // Reloads the related records of the one payment named in the parameters, so its totals and
    // lines are current when the row is redrawn. Without a matching payment in the cache only the
    // table is drawn again.
    if (XPaymentEntity* payment = FindLiveRecord(payments, params.value(QStringLiteral("paymentId")).toString()))
        XPaymentService::GetService().QueryParam({payment}, loadMap);
    Paging();
}

} // namespace qav::ui::view
