// The petty cash account of one user.
#include "ui/view/jxc/x_petty_cash_item_view.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/repository/jxc/x_petty_cash_repository.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_petty_cash_service.h"
#include "api_cpp/service/ui/x_system_log_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_table_extfun.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "ui/view/jxc/x_petty_cash_view.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>
#include <cfloat>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::entity::jxc::XPettyCashEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Rows of the line table are keyed by record id followed directly by line id, and DelAci cuts the
// key at this length. It holds only while every record id has exactly this many characters.
const int ID_LENGTH = 36;

// Yes is the default button, so Enter accepts. Closing the box or pressing Escape counts as a
// refusal, because only a click on the yes button gives true.
bool AskYes(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    qav::ui::custom::XModalHook::Exec(&box);
    return box.clickedButton() == yes;
}

QString DateTimeText(const QDateTime& time) { return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Whether every record a release takes lines from is still stored, read inside the release's unit:
// a record deleted by another user is not this view's to empty. False with the first such line
// and the record's kind named (or with a failed read).
bool RecordsStored(const QList<QPair<XPettyCashEntity*, XApplyCostItemEntity*>>& released, XInfo& unit)
{
    // Several lines may come from one record, so each id is collected once: three lines out of two
    // records ask for two ids.
    QList<QVariant> recordIds;
    for (const auto& pair : released)
        if (!recordIds.contains(QVariant(pair.first->GetId())))
            recordIds << pair.first->GetId();
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("id"), qav::core::XQPO_IN, QVariant(recordIds), true));
    const QList<QList<QVariant>> rows =
        qav::service::jxc::XPettyCashService::GetService().FindPropertyMList(query, {QStringLiteral("id")}, unit);
    // A failed read also gives no rows. Without this test it would be reported as a deleted
    // record.
    if (!unit.GetIsFunResult())
        return false;
    QSet<QString> stored;
    for (const QList<QVariant>& row : rows)
        stored.insert(row.value(0).toString());
    for (const auto& pair : released) {
        if (stored.contains(pair.first->GetId()))
            continue;
        // The message goes into the unit's own info, and the false result set with it makes the
        // whole release fail, so no line is written.
        unit.Append(XLanguage::Tr(30055).arg(XLanguage::Tr(1067) + QLatin1Char('[') + pair.second->GetId() + QLatin1Char(']'),
                                             XLanguage::Tr(pair.first->GetEntityName())));
        unit.SetIsFunResult(false);
        return false;
    }
    return true;
}

// Open for editing: not sealed, or the enterprise's creator at work.
bool RecordOpen(const XPettyCashEntity* record)
{
    // For the creator even a sealed record counts as open, which opens its remark, its delete
    // button and its lines.
    return !record->GetIsSubmit() || qav::X_APPLICATION.GetIsEnterpriseCreateUsers();
}
} // namespace

// Its view type is the command that opens it (820, with the user's id), which the view dock sends
// again to open it afresh; the petty cash list's 811 would bring the list instead.
XPettyCashItemView::XPettyCashItemView(const QString& usersId, QWidget* parent) : XJxcDocumentView(820, usersId, parent)
{
    SetHelpType(142);
    SetSavePrivilegesTypeList({818});
    SetParentViewClassName(ClassNameOf(XPettyCashView::staticMetaObject));
}

// A line must be either in one record's item list or in freeLines, never in both, because each
// owner deletes what it holds. AciAdd, DelAci and DropDeletedRecords keep to this when they move
// lines. The signal goes out first and tells the petty cash list whose account to refresh.
XPettyCashItemView::~XPettyCashItemView()
{
    emit SendRefreshParentView(ClassNameOf(XPettyCashView::staticMetaObject), QString(),
                               {{QStringLiteral("usersId"), GetEntityId()}});
    qDeleteAll(records);
    qDeleteAll(freeLines);
    delete user;
}

// Shared by the free lines and the lines of a record, which is why FillLineRow can fill both. Its
// seven units must follow this order.
QList<XTableColumn> XPettyCashItemView::LineColumns() const
{
    const double limit = double(FLT_MAX);
    return {XTableColumn(XLanguage::Tr(104), 2.0),
            XTableColumn(XLanguage::Tr(73), QStringLiteral("amound"), -limit, limit),
            XTableColumn(XLanguage::Tr(378), QStringLiteral("unit_id"), 1.0),
            XTableColumn(XLanguage::Tr(867), QStringLiteral("money"), -limit, limit),
            XTableColumn(XLanguage::Tr(632), 1.0),
            XTableColumn(XLanguage::Tr(9), 5.0),
            XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 2.0, 0, 200)};
}

// The tables are built only once the user is found. After that the free lines are read before
// AciPaging, which decides from them whether their table is shown at all.
bool XPettyCashItemView::InitUiAndData(XInfo& info)
{
    // Only the id and the name are read, so no other property of this user can be relied on here.
    user = qav::service::basics::XUsersService::GetService().GetByProperty(GetEntityId(),
                                                                          {QStringLiteral("id"), QStringLiteral("name")});
    // Leaves before any widget exists, with user still null, which the destructor's delete
    // accepts.
    if (!user) {
        if (systemLogService)
            systemLogService->Info(QStringLiteral("XPettyCashItemView::InitUiAndData未查询到用户信息，主键") + GetEntityId());
        info.Append(10173);
        return false;
    }
    SetTitle(XLanguage::Tr(1149) + QStringLiteral("[") + user->GetName() + QStringLiteral("]"));
    BeginProgress(20);
    loadMap = qav::core::XBeanTool::InitLoadMap({QStringLiteral("aci")});
    auto* layout = new QVBoxLayout(this);
    using Table = qav::ui::custom::XEnhanceTableWidget;
    auto* merge = new qav::ui::custom::XTableExtfun(XLanguage::Tr({1159, 1199, 1149}));
    freeTable = new Table(this, XLanguage::Tr(1066), LineColumns(), true, false, false, {merge}, QList<QString>(), {}, true);
    // The ticked rows are what the merge button sends to AciAdd as its id list.
    freeTable->SetIsShowCheckBox(true);
    layout->addWidget(freeTable);
    connect(freeTable, qOverload<const QString&, const QList<QVariant>&>(&Table::SendExtendBtn), this,
            &XPettyCashItemView::AciAdd);

    lineTable = new Table(this, XLanguage::Tr(1067), LineColumns(), true, false, true, true);
    // The table sits in the expandable area under number 1, the number Operation uses to open it.
    SetExpandWidget(1, lineTable);
    connect(lineTable, &Table::DelBtnClick, this, &XPettyCashItemView::DelAci);

    ReportProgress(40);
    // FillRecordRow appends its five units in this order.
    recordTable = CreatePagedTable(XLanguage::Tr(1149),
                                   {XTableColumn(XLanguage::Tr(42), 2.0), XTableColumn(XLanguage::Tr(924), 1.0),
                                    XTableColumn(XLanguage::Tr({1195, 73}), 1.0),
                                    XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 2.0, 0, 200),
                                    XTableColumn(XLanguage::Tr({655, 951}), 2.0)},
                                   true, true, {XLanguage::Tr(1091), XLanguage::Tr(1131), XLanguage::Tr(655)}, {});
    layout->addWidget(recordTable, 1);
    connect(recordTable, &Table::SendPaging, this, &XPettyCashItemView::Paging);
    connect(recordTable, &Table::AddBtnClick, this, &XPettyCashItemView::Add);
    connect(recordTable, &Table::DelBtnClick, this, &XPettyCashItemView::Del);
    connect(recordTable, qOverload<const QString&, const QString&, const QVariant&>(&Table::SendChange), this,
            &XPettyCashItemView::PropertyChange);
    connect(recordTable, &Table::OperationBtnClicked, this, &XPettyCashItemView::Operation);

    // A reference to the table's own query, so the limit to this user's records holds for each
    // page that Paging reads.
    qav::core::XQueryObject& query = recordTable->GetQueryObject();
    EnterpriseQuery(query);
    query.AppendParam(
        qav::core::XQueryParam(QStringLiteral("users_id"), qav::core::XQPO_EQUAL, QVariant(user->GetId()), true));
    LoadFreeLines();
    Paging();
    AciPaging();
    AppendViewExtendBtn(41);
    ReportProgress(100);
    return true;
}

// A free line belongs to no record and comes from an application of this user with the right
// status. The user and the status are columns of the application, hence the join.
void XPettyCashItemView::LoadFreeLines()
{
    qav::core::XQueryObject query;
    query.AppendParam(
        qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, QVariant(GetEnterpriseId()), true));
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("petty_cash_id"), qav::core::XQPO_IS_NULL, QVariant(QString()), true));
    query.GetQueryProjections().AppendJoin(QStringLiteral("INNER JOIN tb_apply_cost AS tbac ON entity.apply_cost_id=tbac.id "));
    query.AppendParam(
        qav::core::XQueryParam(QStringLiteral("tbac.wo_users_id"), qav::core::XQPO_EQUAL, QVariant(user->GetId()), true));
    // Both conditions must hold on the same number: status 16 passes, 48 (16 + 32) fails because
    // bit 32 is set, and 0 fails because bit 16 is not.
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("tbac.process_status"), qav::core::XQPO_BIT_SET, 16, true));
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("tbac.process_status"), qav::core::XQPO_BIT_NOT_SET, 32, true));
    XInfo info;
    // Set before the read, so that a false result afterwards can only come from the read itself.
    info.SetIsFunResult(true);
    QList<XApplyCostItemEntity*> read = qav::service::jxc::XApplyCostItemService::GetService().GetAll(query, info);
    // The old lines are destroyed here, so pointers taken from freeLines before this call must not
    // be used after it.
    qDeleteAll(freeLines);
    freeLines = read;
    // A failed read is told, not shown as "no free lines".
    if (!info.GetIsFunResult()) {
        info.SetError();
        ShowInfo(info);
    }
}

// All cells are read-only, also those whose columns name a property. A line whose material can't
// be found still gets seven units, with the unit name and the parameters empty.
void XPettyCashItemView::FillLineRow(XApplyCostItemEntity* line, XTableRow* row)
{
    using qav::core::XFormatTool;
    qav::entity::material::XMaterialEntity* material = FindMaterial(line->GetMaterialId());
    qav::entity::material::XMaterialTypeEntity* type = FindMaterialType(material);
    row->AppendUnit(new XTableUnit(MaterialTitle(material), false));
    row->AppendUnit(new XTableUnit(QString::number(line->GetAmound()), false));
    row->AppendUnit(new XTableUnit(material ? material->GetUnitName(type, line->GetUnitId()) : QString(), false));
    row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(line->GetMoneyInt64()), false));
    row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(line->GetLineMoneyInt64()), false));
    row->AppendUnit(
        new XTableUnit(material ? material->TransformParamGroup(type, line->GetMaterialParam()) : QString(), false));
    row->AppendUnit(new XTableUnit(line->GetRemark(), false));
}

// An open record shows no submit time, and this includes a sealed one when the creator looks at
// it. For other users sealing removes the submit and delete buttons and locks the remark.
void XPettyCashItemView::FillRecordRow(XPettyCashEntity* record, XTableRow* row)
{
    const bool open = RecordOpen(record);
    row->AppendUnit(new XTableUnit(DateTimeText(record->GetCreatetime()), false));
    row->AppendUnit(new XTableUnit(qav::core::XFormatTool::FormatMoneyInt64(record->GetMoneyInt64()), false));
    row->AppendUnit(new XTableUnit(QString::number(record->GetItemList().size()), false));
    row->AppendUnit(new XTableUnit(record->GetRemark(), open));
    row->AppendUnit(new XTableUnit(open ? QString() : DateTimeText(record->GetSubmitTime()), false));
    if (!open) {
        row->SetIgnoreBtnNameList({XLanguage::Tr(655)});
        row->SetIsIgnoreDelBtn(true);
    }
}

// When the page can't be read the table keeps its rows.
void XPettyCashItemView::Paging()
{
    QList<XPettyCashEntity*> shown;
    if (!PageEntities(qav::service::jxc::XPettyCashService::GetService(),
                      qav::repository::jxc::XPettyCashRepository::GetRepository(), recordTable, records, loadMap, shown))
        return;
    QList<XTableRow*> rows = BuildRows<XPettyCashEntity>(
        recordTable->GetPage(), shown, [this](XPettyCashEntity* record, XTableRow* row) { FillRecordRow(record, row); });
    recordTable->Refresh(rows);
}

// The table disappears when there is nothing to merge, and shows all free lines at once, numbered
// from 1, without pages.
void XPettyCashItemView::AciPaging()
{
    if (freeLines.isEmpty()) {
        freeTable->hide();
        return;
    }
    freeTable->show();
    QList<XTableRow*> rows;
    for (int i = 0; i < freeLines.size(); ++i) {
        auto* row = new XTableRow(freeLines.at(i)->GetId(), i + 1);
        FillLineRow(freeLines.at(i), row);
        rows << row;
    }
    freeTable->Refresh(rows);
}

// Shows the lines of one record, or empties the table on null. The id kept in shownRecordId tells
// Operation and DropDeletedRecords whether the record they changed is the one on display.
void XPettyCashItemView::CurPaging(XPettyCashEntity* pc)
{
    QList<XTableRow*> rows;
    shownRecordId = pc ? pc->GetId() : QString();
    if (pc) {
        const bool open = RecordOpen(pc);
        for (int i = 0; i < pc->GetItemList().size(); ++i) {
            XApplyCostItemEntity* line = pc->GetItemList().at(i);
            // The key carries both ids, because DelAci receives nothing but keys and has to find
            // the record as well as the line.
            auto* row = new XTableRow(pc->GetId() + line->GetId(), i + 1);
            FillLineRow(line, row);
            if (!open)
                row->SetIsIgnoreDelBtn(true);
            rows << row;
        }
    }
    lineTable->Refresh(rows);
}

// True means refused, with the user already told, so callers return at once. It guards AciAdd and
// DelAci, which write to the database directly instead of waiting for Save.
bool XPettyCashItemView::RefuseUnprivileged()
{
    if (GetIsSavePrivileges())
        return false;
    XInfo refused(507);
    ShowInfo(refused, true);
    return true;
}

// Writes one petty_cash_id to all the given lines in a single unit, and callers change their
// objects only after it returns true. Within the unit the order is: before, then the check that
// the lines still exist, then the update. A false from any of them fails the unit, and with it
// whatever before has written.
bool XPettyCashItemView::StoreMembership(const QList<QVariant>& ids, const QVariant& value,
                                         const std::function<bool(XInfo&)>& before)
{
    XInfo info;
    const bool stored = qav::entity::jxc::XJxcDocumentSave::Run(info, [&](XInfo& unit) {
        // Runs first because AciAdd saves its new record here, so the record exists by the time
        // the lines refer to it.
        if (before && !before(unit))
            return false;
        // A line deleted meanwhile (with its application, in another view or by another user)
        // refuses the unit: a record stored without it would show lines that do not exist.
        QMap<QString, QString> recordOf;
        if (!qav::service::jxc::XApplyCostItemService::GetService().ReadLines(ids, QStringLiteral("petty_cash_id"),
                                                                              recordOf, unit))
            return false;
        qav::core::XQueryObject query;
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("id"), qav::core::XQPO_IN, QVariant(ids), true));
        // A line merged into a record is paid out of petty cash from then on: it is marked so in
        // the same write, as the record's sealed and open money count only such lines. Taking it
        // out of the record leaves the mark alone.
        const bool merged = value.toString() != qav::core::NULL_STRING;
        // Columns and values are paired by position, so they must grow together. Merging into a
        // record writes petty_cash_id and is_petty_cash, while a release with NULL_STRING writes
        // petty_cash_id alone.
        QList<QString> columns{QStringLiteral("petty_cash_id")};
        QList<QVariant> values{value};
        if (merged) {
            columns << QStringLiteral("is_petty_cash");
            values << QVariant(true);
        }
        return qav::service::jxc::XApplyCostItemService::GetService().Update(columns, values, query, false, unit);
    });
    if (!stored) {
        // A failure that left no reason gets a general message, so that it is not passed over
        // silently.
        if (info.GetIsEmpty())
            info.Append(QStringLiteral("数据库操作失败"));
        ShowInfo(info);
    }
    return stored;
}

// The new record has no lines, and Operation refuses to seal it as long as it stays that way.
void XPettyCashItemView::Add()
{
    AddAndStore(records, new XPettyCashEntity(GetEnterpriseId(), GetEntityId(), QString()));
    Paging();
}

void XPettyCashItemView::AciAdd(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    Q_UNUSED(btnName);
    if (strEntityIdList.isEmpty() || RefuseUnprivileged())
        return;
    QList<XApplyCostItemEntity*> taken;
    QList<QVariant> ids;
    // Picks from freeLines instead of using the ids as they come, so an id that is no longer free
    // is ignored and the lines keep their listed order.
    for (XApplyCostItemEntity* line : freeLines)
        if (strEntityIdList.contains(QVariant(line->GetId()))) {
            taken << line;
            ids << line->GetId();
        }
    if (taken.isEmpty())
        return;
    // The record and its lines' membership are stored together: a failure leaves neither.
    auto record = std::make_unique<XPettyCashEntity>(GetEnterpriseId(), GetEntityId(), QString());
    // On failure the unique_ptr destroys the record and nothing in memory has changed yet, so the
    // lines remain free.
    if (!StoreMembership(ids, record->GetId(), [&record](XInfo& unit) { return record->Save(unit); }))
        return;
    // Brings the objects in line with what the unit has just stored. The state is set after the
    // other two setters so that it is the value that remains.
    for (XApplyCostItemEntity* line : taken) {
        line->SetPettyCashId(record->GetId());
        line->SetIsPettyCash(true);
        line->SetEntityState(2);
        // Leaves the free list because the record takes the line over below; staying in both would
        // delete it twice.
        freeLines.removeOne(line);
    }
    record->SetItemList(taken);
    // From here the view owns the record through the list instead of the unique_ptr.
    records << record.release();
    Paging();
    AciPaging();
}

// Takes lines out of their records and makes them free again, stored at once. The lines may come
// from several records, so every key is resolved on its own.
void XPettyCashItemView::DelAci(const QList<QVariant>& entityIdList)
{
    if (entityIdList.isEmpty() || RefuseUnprivileged())
        return;
    QList<QPair<XPettyCashEntity*, XApplyCostItemEntity*>> released;
    QList<QVariant> ids;
    XPettyCashEntity* last = nullptr;
    for (const QVariant& each : entityIdList) {
        const QString key = each.toString();
        // The first 36 characters of the key name the record and the rest names the line within
        // it. A key that matches neither is skipped.
        XPettyCashEntity* record = FindIn(records, key.left(ID_LENGTH));
        XApplyCostItemEntity* line = record ? FindIn(record->GetItemList(), key.mid(ID_LENGTH)) : nullptr;
        if (!line)
            continue;
        // A sealed record keeps its lines.
        if (!RecordOpen(record)) {
            // One line of a sealed record refuses the whole request. Nothing has been written by
            // then, so the lines gathered before it stay where they are too.
            XInfo refused(QStringLiteral("备用金已封存，不能移除明细"));
            ShowInfo(refused, true);
            return;
        }
        released.append({record, line});
        ids << line->GetId();
        last = record;
    }
    // RecordsStored runs inside the same unit as the update, so the records are checked and the
    // lines released together or not at all.
    if (released.isEmpty()
        || !StoreMembership(ids, QVariant(qav::core::NULL_STRING),
                            [&released](XInfo& unit) { return RecordsStored(released, unit); }))
        return;
    // Ownership moves with the line, from the record's list to freeLines. The petty cash mark is
    // left as it was, just as in the stored row.
    for (const auto& pair : released) {
        pair.first->GetItemList().removeOne(pair.second);
        pair.second->SetPettyCashId(qav::core::NULL_STRING);
        pair.second->SetEntityState(2);
        freeLines << pair.second;
    }
    // All three tables are affected: the records' line counts, the free lines, and the lines on
    // display, which become those of the last record touched.
    Paging();
    AciPaging();
    CurPaging(last);
}

// Sealed records are skipped without a message unless the creator asks. The marked ones keep their
// lines until Save has deleted them and DropDeletedRecords sets the lines free.
void XPettyCashItemView::Del(const QList<QVariant>& entityIdList)
{
    for (XPettyCashEntity* record : records)
        if (entityIdList.contains(QVariant(record->GetId())) && RecordOpen(record))
            record->SetEntityDel();
    Changed();
    Paging();
}

void XPettyCashItemView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty())
        return;
    XPettyCashEntity* record = FindIn(records, strEntityIdList.first().toString());
    if (!record || RefuseUnsaved(record))
        return;
    if (btnName == XLanguage::Tr(1131)) {
        qav::ui::dialog::XJxcFileDialog::Exec(this, record->GetEnterpriseId(), {4}, {record->GetId()},
                                              !record->GetIsSubmit());
    } else if (btnName == XLanguage::Tr(655)) {
        // Sealing closes the record to changes for everyone but the creator, so one without lines
        // is refused before the question is asked.
        if (record->GetItemList().isEmpty()) {
            XInfo empty(QStringLiteral("未查询到费用明细信息"));
            ShowInfo(empty, true);
            return;
        }
        if (!AskYes(this, XLanguage::Tr(10395)))
            return;
        // Set before BeginSave because the save has to write it.
        record->SetSubmitTime(QDateTime::currentDateTime());
        if (!BeginSave()) {
            // Not stored: the record stays open in memory as it is in the database.
            record->SetSubmitTime(qav::core::NULL_DATETIME);
        }
        Paging();
        // Redrawn so that the lines on display lose their delete buttons once the record is
        // sealed.
        if (shownRecordId == record->GetId())
            CurPaging(record);
    } else if (btnName == XLanguage::Tr(1091)) {
        // The table is filled first, so that the area opens with the lines of the chosen record.
        CurPaging(record);
        ShowExpandWidget(1, 500, 2000);
    }
}

void XPettyCashItemView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    ApplyPropertyChange(FindIn(records, entityId), propertyName, value);
}

// Goes backwards because takeAt shifts the entries behind the removed one: in A, B, C with B and C
// deleted, C goes at index 2 and B at index 1, and no record is skipped.
void XPettyCashItemView::DropDeletedRecords()
{
    for (int i = records.size() - 1; i >= 0; --i) {
        XPettyCashEntity* record = records.at(i);
        if (record->GetEntityState() != 4)
            continue;
        // Its lines were released by the same save.
        for (XApplyCostItemEntity* line : record->GetItemList()) {
            line->SetPettyCashId(qav::core::NULL_STRING);
            line->SetEntityState(2);
            freeLines << line;
        }
        // The lines now belong to freeLines. Left in the list they would be destroyed along with
        // the record.
        record->GetItemList().clear();
        // Empties the line table while the record still exists and clears shownRecordId, which
        // would otherwise name a deleted record.
        if (shownRecordId == record->GetId())
            CurPaging(nullptr);
        delete records.takeAt(i);
    }
}

// The clean-up and the redraw run even after a failure, since some records may already have been
// deleted before another one failed. Only the base class's Save depends on full success.
void XPettyCashItemView::Save()
{
    const bool saved = SaveEachLogged(*this, records, usersLogService);
    DropDeletedRecords();
    Paging();
    AciPaging();
    if (saved)
        XBaseView::Save();
}

} // namespace qav::ui::view
