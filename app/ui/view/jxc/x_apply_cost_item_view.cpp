// The lines of one cost application.
#include "ui/view/jxc/x_apply_cost_item_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/ui/x_system_log_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/dialog/x_select_material_param_dialog.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/jxc/x_apply_cost_view.h"
#include "ui/view/jxc/x_examine_view.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <algorithm>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XApplyCostEntity;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Edits the lines of one cost application in a table, with unit price and subtotal kept in
// agreement. The application entity is owned by the view and holds the lines; the table is only a
// picture of them, rebuilt by Paging or corrected cell by cell. Typed values arrive in
// PropertyChange, which converts and range-checks them before the line is touched, while materials
// and parameters come through dialogs or a drop. InitUiAndData must load the lines first and
// decides there whether the table is editable and whether storage figures are shown. Money is
// handled in whole hundredths throughout.
const QString HISTORY = QStringLiteral("历史申请");

// A unit price or subtotal column: the money text typed is read exactly; never below 0, the top
// the money range of a document line (the table's cap for an open top). Twice a count's width, so
// that a figure of eight digits and its cents shows whole (the parameter group gives up the room).
XTableColumn MoneyColumn(const QString& caption, const QString& property)
{
    return XTableColumn(caption, property, 1.0, QVariant(0.0), QVariant()).SetIsMoney(true);
}

// A money cell's text.
QString MoneyText(qint64 hundredths) { return qav::core::XFormatTool::FormatMoneyInt64(hundredths); }

// The unit price of `subtotal` hundredths over `amount` units, rounded to the nearest hundredth
// (half away from zero), in whole numbers so that no cent of a large subtotal is lost.
qint64 PriceOfSubtotal(qint64 subtotal, int amount)
{
    // The amount must not be 0; PropertyChange refuses that case before calling. Integer division
    // cuts towards zero, and the remainder takes the sign of the subtotal.
    const qint64 quotient = subtotal / amount;
    const qint64 rest = subtotal % amount;
    // Doubling the remainder compares it with half the amount without fractions. For 1000 over 3
    // the quotient is 333 and the rest 1; 2 is below 3, so 333 stands. For 200 over 3 it is 66 and
    // 2; 4 is not below 3, so the result becomes 67.
    if (2 * qAbs(rest) < qAbs(qint64(amount)))
        return quotient;
    // Rounding away from zero means stepping down when the signs differ: -5 over 2 gives -2 with
    // rest -1, and the half moves it to -3.
    return (subtotal < 0) != (amount < 0) ? quotient - 1 : quotient + 1;
}
} // namespace

// Takes over the entity. If it is of another type, the cast yields null and the entity is deleted
// at once, as nothing else would hold it; InitUiAndData then refuses to open.
XApplyCostItemView::XApplyCostItemView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XJxcDocumentView(802, entity ? entity->GetId() : QString(), parent),
      application(qobject_cast<XApplyCostEntity*>(entity))
{
    if (!application)
        delete entity;
    SetHelpType(135);
    SetSavePrivilegesTypeList({802});
    SetParentViewClassName(ClassNameOf(XApplyCostView::staticMetaObject));
    AppendParentViewClassName(ClassNameOf(XExamineView::staticMetaObject));
    setAcceptDrops(true);
}

// The refresh request goes first, while the application that GetEntity returns still exists, and
// only when something was modified. The material dialog is created without a parent, so Qt does
// not free it and it is deleted by hand.
XApplyCostItemView::~XApplyCostItemView()
{
    if (GetIsModified())
        AskParentsRefresh(QStringLiteral("applyCostId"));
    delete application;
    delete materialDialog;
}

qav::core::XBaseEntity* XApplyCostItemView::GetEntity() const { return application; }

bool XApplyCostItemView::InitUiAndData(XInfo& info)
{
    if (!application) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(1067) + QStringLiteral("[") + application->GetName() + QStringLiteral("-")
             + application->GetNumber() + QStringLiteral("]"));
    BeginProgress(20);
    // Both flags are computed once here and then steer the columns, the cells and the drag
    // handling until the view is initialised again.
    approved = application->GetProcessStatusToEnum(16);
    editable = application->GetProcessStatusToEnum(1) || application->GetProcessStatusToEnum(4)
        || qav::X_APPLICATION.GetIsEnterpriseCreateUsers();
    // The storage records are loaded only for an approved application, matching the check in
    // Paging that reads them.
    QList<QString> keys{QStringLiteral("aci"), QStringLiteral("u")};
    if (approved)
        keys << QStringLiteral("isi") << QStringLiteral("is");
    // Fills the application's line list, so it has to run before the first Paging.
    qav::service::jxc::XApplyCostService::GetService().QueryParam({application}, qav::core::XBeanTool::InitLoadMap(keys));

    auto* layout = new QHBoxLayout(this);
    // The property names given here come back in PropertyChange, OnKeyF2 and the select-button
    // slot, so renaming one means changing it there as well. The last three columns have no
    // property and only display. Paging must append its units in this same order.
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(827), QStringLiteral("number"), 0.5),
                                      XTableColumn(XLanguage::Tr(104), QStringLiteral("material"), 2.0),
                                      XTableColumn(XLanguage::Tr({9, 611}), QStringLiteral("material_param"), 3.0),
                                      XTableColumn(XLanguage::Tr(73), QStringLiteral("amound"), 0.5, QVariant(0.0),
                                                   QVariant(qav::core::XFormatTool::LINE_AMOUNT_TOP)),
                                      XTableColumn(XLanguage::Tr(378), QStringLiteral("unit_id")),
                                      MoneyColumn(XLanguage::Tr(867), QStringLiteral("money_int64")),
                                      MoneyColumn(XLanguage::Tr(632), QStringLiteral("subtotal")),
                                      XTableColumn(XLanguage::Tr(1149), QStringLiteral("is_petty_cash"), 0.5),
                                      XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 2, 0, 200),
                                      XTableColumn(XLanguage::Tr({655, 1148}), 1.0, true),
                                      XTableColumn(QStringLiteral("核审通过入库数量"), 1.0, true),
                                      XTableColumn(XLanguage::Tr(1071), 1.0, true)};
    table = new qav::ui::custom::XEnhanceTableWidget(this, XLanguage::Tr(1066), columns, true, editable, editable,
                                                     QList<QString>{HISTORY}, {}, true);
    ReportProgress(40);
    layout->addWidget(table);
    using Table = qav::ui::custom::XEnhanceTableWidget;
    connect(table, &Table::AddBtnClick, this, &XApplyCostItemView::Add);
    connect(table, &Table::DelBtnClick, this, &XApplyCostItemView::Del);
    // SendChange is overloaded, so the wanted signature has to be picked explicitly.
    connect(table, qOverload<const QString&, const QString&, const QVariant&>(&Table::SendChange), this,
            &XApplyCostItemView::PropertyChange);
    connect(table, &Table::SendSelectBtnClicked, this, &XApplyCostItemView::OnMaterialSelectedBtnClicked);
    connect(table, &Table::SendKeyF2, this, &XApplyCostItemView::OnKeyF2);
    connect(table, &Table::OperationBtnClicked, this, &XApplyCostItemView::Operation);
    Paging();
    AppendViewExtendBtn(41);
    ReportProgress(100);
    return true;
}

// Rebuilds all rows from the entities, without fetching anything. It is called after changes that
// affect whole rows or their number; single money cells are updated in place by PropertyChange.
void XApplyCostItemView::Paging()
{
    QList<XTableRow*> rows;
    const QList<XApplyCostItemEntity*>& lines = application->GetItemList();
    for (int i = 0; i < lines.size(); ++i) {
        XApplyCostItemEntity* line = lines.at(i);
        // A line marked as deleted can still be in the list until it is saved, but gets no row.
        if (line->GetIsDelEntityState())
            continue;
        XMaterialEntity* material = FindMaterial(line->GetMaterialId());
        XMaterialTypeEntity* type = FindMaterialType(material);
        auto* row = new XTableRow(line->GetId(), i + 1);
        row->AppendUnit(new XTableUnit(line->GetNumber(), editable));
        auto* materialCell = new XTableUnit(MaterialTitle(material), false);
        if (editable)
            materialCell->SetIsSelectBtn(true);
        row->AppendUnit(materialCell);
        auto* param = new XTableUnit(material ? material->TransformParamGroup(type, line->GetMaterialParam()) : QString(),
                                     false);
        // The parameter picker is offered only where the material's type leaves parameters open.
        if (editable && type && type->GetIsUnfixedParam())
            param->SetIsSelectBtn(true);
        row->AppendUnit(param);
        row->AppendUnit(new XTableUnit(line->GetAmound(), editable));
        const QMap<QVariant, QString> units = material ? material->GetMaterialExtendUnitSelectMap(type) : QMap<QVariant, QString>();
        // A drop-down appears only if the material offers units to choose from; otherwise the unit
        // is plain text, blank without a material.
        if (editable && !units.isEmpty())
            row->AppendUnit(new XTableUnit(line->GetUnitId(), units, true, false));
        else
            row->AppendUnit(new XTableUnit(material ? material->GetUnitName(type, line->GetUnitId()) : QString(), false));
        row->AppendUnit(new XTableUnit(MoneyText(line->GetMoneyInt64()), editable));
        row->AppendUnit(new XTableUnit(MoneyText(line->GetLineMoneyInt64()), editable));
        // The petty-cash flag is shown only when the application is not editable here, and
        // isExamineEdit then decides whether it can be changed.
        if (editable)
            row->AppendUnit(new XTableUnit());
        else
            row->AppendUnit(new XTableUnit(line->GetIsPettyCash(), isExamineEdit));
        row->AppendUnit(new XTableUnit(line->GetRemark(), editable));
        if (approved) {
            const auto extendUnits = material ? material->GetMaterialExtendUnitList()
                                              : QList<qav::entity::material::XMaterialExtendUnitEntity*>();
            const QString base = type ? type->GetBaseUnit() : QString();
            row->AppendUnit(new XTableUnit(QString::number(line->GetInStorageAmound({1}, extendUnits)) + base, false));
            row->AppendUnit(new XTableUnit(QString::number(line->GetInStorageAmound({3}, extendUnits)) + base, false));
            row->AppendUnit(new XTableUnit(material ? line->GetInStorageInfo(type, material) : QString(), false));
        } else {
            // Empty units keep the row as long as the column list when no storage data was loaded.
            row->AppendUnit(new XTableUnit());
            row->AppendUnit(new XTableUnit());
            row->AppendUnit(new XTableUnit());
        }
        rows << row;
    }
    table->Refresh(rows);
}

// The line is not yet in the application; the caller must add it, as Add and dropEvent do.
XApplyCostItemEntity* XApplyCostItemView::NewLine() const
{
    auto* line = new XApplyCostItemEntity(application->GetEnterpriseId(), application->GetId());
    line->SetUnitId(qav::core::NULL_STRING);
    line->SetNumber(application->GetNewItemNumber());
    return line;
}

void XApplyCostItemView::Add()
{
    AddAndStore(application->GetItemList(), NewLine());
    Paging();
}

void XApplyCostItemView::Del(const QList<QVariant>& entityIdList)
{
    // The entities change first and the table is rebuilt afterwards, so the removed lines lose
    // their rows.
    application->RemoveItemById(entityIdList);
    Changed();
    Paging();
}

void XApplyCostItemView::ShowTotal()
{
    XInfo total(XLanguage::Tr({1066, 1256}) + QStringLiteral(":")
                + qav::core::XFormatTool::FormatMoneyInt64(application->GetMoneyInt64()));
    ShowInfo(total);
}

// Works in stages: turn the typed value into what the line stores, check the resulting money, set
// the property, then refresh the cell that depends on it. Every refusal returns before
// SetPropertyVal, so the line keeps its old values.
void XApplyCostItemView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    XApplyCostItemEntity* line = application->GetItem(entityId);
    if (!line)
        return;
    // A subtotal is not stored on the line. It is converted into a unit price and set under that
    // property's name, while messages and cell resets still use the column that was typed in.
    const bool subtotal = propertyName == QStringLiteral("subtotal");
    const bool price = subtotal || propertyName == QStringLiteral("money_int64");
    const bool amount = propertyName == QStringLiteral("amound");
    const QString name = subtotal ? QStringLiteral("money_int64") : propertyName;
    QVariant typed = value;
    if (price) {
        // A subtotal over no amount has no unit price: refused, the price stays as it was.
        if (subtotal && line->GetAmound() == 0) {
            XInfo refused(QStringLiteral("数量为0，不能按小计计算单价"));
            ShowInfo(refused, true);
            // Puts the cell back to the line's real subtotal, since the table still shows the
            // refused text.
            table->SetUnitValue(entityId, propertyName, MoneyText(line->GetLineMoneyInt64()));
            return;
        }
        qint64 hundredths = 0;
        if (!TypedMoney(value, hundredths)) {
            XInfo refused(10093);
            refused.SetError();
            ShowInfo(refused);
            return;
        }
        // The typed figure itself is checked, because rounding to a unit price could hide an
        // excess. With a top of 1000 and 4 units, 1001 would become a price of 250, whose product
        // is 1000 again.
        if (subtotal && hundredths > qav::core::XFormatTool::LINE_MONEY_TOP_HUNDREDTHS) {
            RefuseMoneyOutOfRange(table, entityId, propertyName, MoneyText(line->GetLineMoneyInt64()),
                                  MoneyRangeRefusal(XLanguage::Tr(632)));
            return;
        }
        // A subtotal of 10.00 over 3 units arrives as 1000 hundredths and is stored as a price of
        // 333, that is 3.33.
        typed = QVariant(subtotal ? PriceOfSubtotal(hundredths, line->GetAmound()) : hundredths);
    }
    // A keystroke that takes the line's money or the application's total beyond the money range is
    // refused, named by the figure it would take there.
    if (amount || price) {
        // Only one of the two factors was typed; the other is read from the line. For a subtotal,
        // the price tested is the rounded one that would be stored.
        const int newAmount = amount ? typed.toInt() : line->GetAmound();
        const qint64 newPrice = price ? typed.toLongLong() : line->GetMoneyInt64();
        QString refusal;
        // The single line is tested before the whole application, so the message names the line's
        // subtotal if that alone is already too large.
        if (!XApplyCostItemEntity::AcceptsMoney(newAmount, newPrice))
            refusal = MoneyRangeRefusal(XLanguage::Tr(632));
        else if (!application->AcceptsLineMoney(line, newAmount, newPrice))
            refusal = MoneyRangeRefusal(XLanguage::Tr({1066, 1256}));
        if (!refusal.isEmpty()) {
            // The cell returns to the value of the column that was edited: the amount, the
            // subtotal or the unit price.
            const QVariant kept = amount ? QVariant(line->GetAmound())
                : subtotal               ? QVariant(MoneyText(line->GetLineMoneyInt64()))
                                         : QVariant(MoneyText(line->GetMoneyInt64()));
            RefuseMoneyOutOfRange(table, entityId, propertyName, kept, refusal);
            return;
        }
    }
    XInfo info;
    // The line may still refuse the value, and info then carries the reason to the user.
    if (line->SetPropertyVal(name, typed, info)) {
        Changed();
        // Updates the counterpart of the typed cell: a new price or amount changes the subtotal,
        // and a typed subtotal changes the price.
        if (!subtotal)
            table->SetUnitValue(entityId, QStringLiteral("subtotal"), MoneyText(line->GetLineMoneyInt64()));
        else
            table->SetUnitValue(entityId, QStringLiteral("money_int64"), MoneyText(line->GetMoneyInt64()));
    } else {
        ShowInfo(info);
    }
    if (price || amount)
        ShowTotal();
}

// Unit and parameters belong to the previous material, so they are reset together with the id;
// keeping them would leave the line pointing at a unit the new material may not have. Amount and
// price are left as they are.
void XApplyCostItemView::ChangeMaterial(XApplyCostItemEntity* line, XMaterialEntity* material)
{
    line->SetMaterialId(material->GetId());
    line->SetUnitId(qav::core::NULL_STRING);
    line->SetMaterialParam(material->GetDefaultParamGroup(FindMaterialType(material)));
}

// Serves the select buttons of both the material and the parameter cell. The table learns the
// outcome through isSelect and the text to show through strTitle.
void XApplyCostItemView::OnMaterialSelectedBtnClicked(const QString& strEntityId, const QString& strPropertyName,
                                                      bool& isSelect, QString& strTitle)
{
    XApplyCostItemEntity* line = application->GetItem(strEntityId);
    if (!line)
        return;
    if (strPropertyName == QStringLiteral("material")) {
        // Created on first use and kept for later selections; the destructor frees it.
        if (!materialDialog)
            materialDialog = new qav::ui::dialog::XSelectMaterialDialog(qav::X_APPLICATION.enterprise, false,
                                                                        GetClientType() == 2, {}, nullptr);
        if (qav::ui::custom::XModalHook::Exec(materialDialog) != QDialog::Accepted) {
            isSelect = false;
            return;
        }
        const QList<QVariant> ids = materialDialog->GetSelectedMaterialIdList();
        XMaterialEntity* material = ids.isEmpty() ? nullptr : FindMaterial(ids.first().toString());
        if (!material) {
            if (systemLogService)
                systemLogService->Info(
                    QStringLiteral("XApplyCostItemView::OnMaterialSelectedBtnClicked中选择物品对话框返回空指针!"));
            return;
        }
        isSelect = true;
        ChangeMaterial(line, material);
        strTitle = MaterialTitle(material);
        Changed();
        // A full rebuild is needed because the unit choices and the parameter cell follow from the
        // new material, not just the title.
        Paging();
        return;
    }
    if (strPropertyName != QStringLiteral("material_param"))
        return;
    XMaterialEntity* material = FindMaterial(line->GetMaterialId());
    if (!material)
        return;
    XMaterialTypeEntity* type = FindMaterialType(material);
    // The dialog starts from the line's current parameters, parsed from their stored text into a
    // map; the chosen map is turned back into that text below.
    qav::ui::dialog::XSelectMaterialParamDialog dialog(
        material, type, qav::entity::material::XMaterialParamEntity::GetMaterialParamValueMap(line->GetMaterialParam()));
    if (qav::ui::custom::XModalHook::Exec(&dialog) != QDialog::Accepted)
        return;
    const QString text = qav::entity::material::XMaterialParamEntity::GetMaterialParamValueStr(dialog.GetMaterialParamMap());
    XInfo info;
    if (!line->SetPropertyVal(QStringLiteral("material_param"), text, info)) {
        ShowInfo(info);
        return;
    }
    Changed();
    isSelect = true;
    // The cell gets the readable form, while the line keeps the raw parameter text.
    strTitle = material->TransformParamGroup(type, text);
}

// Prints earlier prices of the line's material to the command output, newest application first. It
// answers only in the unit price column and changes nothing on the line.
void XApplyCostItemView::OnKeyF2(const QString& entityId, const QString& strPropertyName)
{
    XApplyCostItemEntity* line = application->GetItem(entityId);
    if (!line || strPropertyName != QStringLiteral("money_int64"))
        return;
    auto& service = qav::service::jxc::XApplyCostItemService::GetService();
    // These entities are separate from the application's own lines and are freed at the end of
    // this method, so none of them may be kept.
    QList<XApplyCostItemEntity*> history = service.GetAll(QStringLiteral("enterprise_id"), GetEnterpriseId(),
                                                          QStringLiteral("material_id"), line->GetMaterialId());
    if (history.isEmpty())
        return;
    // Loads the owning application of each line, which both the sort and the loop below depend on.
    service.QueryParam(history, qav::core::XBeanTool::InitLoadMap({QStringLiteral("ac")}));
    std::stable_sort(history.begin(), history.end(), [](XApplyCostItemEntity* a, XApplyCostItemEntity* b) {
        // A line without an application gets an empty date so that the comparison has a value; the
        // loop skips such lines anyway.
        const QDateTime ta = a->GetApplyCostEntity() ? a->GetApplyCostEntity()->GetCreatetime() : QDateTime();
        const QDateTime tb = b->GetApplyCostEntity() ? b->GetApplyCostEntity()->GetCreatetime() : QDateTime();
        return ta > tb;
    });
    emit SendCommandInfo(QStringLiteral("历史价格:"));
    for (XApplyCostItemEntity* past : history) {
        XApplyCostEntity* owner = past->GetApplyCostEntity();
        XMaterialEntity* material = FindMaterial(past->GetMaterialId());
        // Lines of the application being edited are left out, as they are not history.
        if (!owner || owner->GetId() == application->GetId() || !material)
            continue;
        XMaterialTypeEntity* type = FindMaterialType(material);
        const auto* unit = material->GetMaterialExtendUnit(past->GetUnitId());
        qint64 price = past->GetMoneyInt64();
        qint64 basePrice = past->GetUnitMoney(unit);
        // With this status the price comes from the amount written off, not from the one applied
        // for: 1000 hundredths over 4 units give 250. Integer division drops any fraction, and an
        // amount of 0 gives a price of 0 instead of a division by zero.
        if (owner->GetProcessStatusToEnum(32)) {
            price = past->GetAmound() > 0 ? past->GetWriteOffMoneyInt64() / past->GetAmound() : 0;
            basePrice = past->GetUnitWriteOff(unit);
        }
        QString text = qav::core::XFormatTool::FormatMoneyInt64(price) + material->GetUnitName(type, past->GetUnitId());
        // The price per base unit is added only if the line used another unit; otherwise it would
        // repeat the first figure.
        if (past->GetUnitId() != qav::core::NULL_STRING)
            text += QStringLiteral(",") + qav::core::XFormatTool::FormatMoneyInt64(basePrice)
                + (type ? type->GetBaseUnit() : QString());
        text += QStringLiteral(",") + owner->GetNumber() + QStringLiteral("-") + past->GetNumber() + QStringLiteral("-")
            + owner->GetCreatetime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        emit SendCommandInfo(text);
    }
    qDeleteAll(history);
}

// Sends one command per selected line, so several selected lines ask for several histories. The
// number 840 is the view type of the list by material, and the parameter passes the material's id,
// not the line's.
void XApplyCostItemView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (btnName != HISTORY)
        return;
    for (const QVariant& id : strEntityIdList)
        if (XApplyCostItemEntity* line = application->GetItem(id.toString()))
            emit SendCommand(6, 840, {{QStringLiteral("curEntityId"), line->GetMaterialId()}});
}

void XApplyCostItemView::Save()
{
    // If the helper reports failure, the method stops and the base class's Save does not run.
    if (!SaveEachLogged(*this, application->GetItemList(), usersLogService))
        return;
    XBaseView::Save();
}

void XApplyCostItemView::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only after the drag was accepted here, so a read-only application never
    // takes one. Whether the text names a material is decided only on the drop.
    if (editable && event->mimeData() && event->mimeData()->hasText())
        event->acceptProposedAction();
}

void XApplyCostItemView::dropEvent(QDropEvent* event)
{
    if (!editable || !application)
        return;
    XMaterialEntity* material = DroppedMaterial(event);
    if (!material)
        return;
    XApplyCostItemEntity* line = NewLine();
    // The material is set before the line joins the application, so a line without one is never
    // added by a drop.
    ChangeMaterial(line, material);
    application->AppendItem(line);
    Paging();
    Changed();
    // Accepted only once the line exists; the early returns above leave the drop unaccepted.
    event->acceptProposedAction();
}

} // namespace qav::ui::view
