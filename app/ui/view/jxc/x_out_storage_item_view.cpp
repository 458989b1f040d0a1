// The lines of one goods issue.
#include "ui/view/jxc/x_out_storage_item_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_shown_names.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/jxc/x_select_in_storage_item_dialog.h"
#include "ui/dialog/jxc/x_select_jxc_order_item_dialog.h"
#include "ui/view/jxc/x_out_storage_view.h"
#include "x_application.h"
#include <QHBoxLayout>
#include <cmath>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XInStorageItemEntity;
using qav::entity::jxc::XOutStorageEntity;
using qav::entity::jxc::XOutStorageItemEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Every figure of the stock text goes through here, so received, issued and remaining amounts
// share one format.
QString Number(double value) { return qav::core::XFormatTool::FormatDouble(value, 2); }

// The enterprise material a batch of type 0 (through its cost-application line) or 2 names; null
// for other types and for records that are missing.
XMaterialEntity* MaterialOf(const XInStorageItemEntity* batch)
{
    if (!batch)
        return nullptr;
    if (batch->GetTypeToEnum() == 0)
        return batch->GetApplyCostItemEntity()
            ? XJxcDocumentView::FindMaterial(batch->GetApplyCostItemEntity()->GetMaterialId())
            : nullptr;
    if (batch->GetTypeToEnum() == 2)
        return XJxcDocumentView::FindMaterial(batch->GetMaterialId());
    return nullptr;
}

// Judges by the type alone. MaterialOf also returns null when the material record is gone, so this
// is what tells a material batch with a missing record from a batch of another kind.
bool IsMaterialBatch(const XInStorageItemEntity* batch)
{
    return batch && (batch->GetTypeToEnum() == 0 || batch->GetTypeToEnum() == 2);
}

// The size text of the window type a semi-finished batch was made for: kept on the drawing when
// the semi-finished goods view worked it out, else evaluated from the drawing's model; empty when
// the model is missing or its formulas fail.
QString SpecsOf(qav::entity::produce::XProcessDrawEntity* drawing)
{
    // The kept text saves evaluating the model each time the table is refilled. An empty text does
    // not count as kept, so a drawing whose evaluation failed is tried again on the next fill.
    if (!drawing->GetSpecsFormulaResult().isEmpty())
        return drawing->GetSpecsFormulaResult();
    auto* instance = drawing->GetDoorWindowEntity();
    auto* model = instance ? instance->GetWindowTypeEntity() : nullptr;
    if (!model)
        return QString();
    // A model read through a drawing has no way up to its enterprise, whose settings the formulas
    // read: the current enterprise stands in while the model is evaluated.
    const bool lent = !model->GetParentByEnterprise() && qav::X_APPLICATION.enterprise;
    // Only a model without an enterprise of its own borrows the current one. The loan is taken
    // back right after the evaluation and ahead of the failure check, so that a failing formula
    // cannot leave the model tied to it.
    if (lent)
        model->SetSeriesEnterprise(qav::X_APPLICATION.enterprise);
    XInfo info;
    // The flag starts as true, so a false value after BeginProperty can only come from the
    // evaluation.
    info.SetIsFunResult(true);
    model->BeginProperty(info);
    if (lent)
        model->SetSeriesEnterprise(nullptr);
    if (!info.GetIsFunResult()) {
        X_LOG_INFO << QStringLiteral("模型公式计算异常：") + model->GetName();
        return QString();
    }
    drawing->SetSpecsFormulaResult(info.GetParam(QStringLiteral("specs")).toString());
    return drawing->GetSpecsFormulaResult();
}

// The semi-finished good of a batch of type 1, null when its drawing or good is missing.
qav::entity::produce::XSemiFinishedEntity* GoodOf(const XInStorageItemEntity* batch)
{
    auto* drawing = batch ? batch->GetProcessDrawEntity() : nullptr;
    return drawing ? drawing->GetSemiFinishedEntity(batch->GetSemiFinishedId()) : nullptr;
}
} // namespace

// The view takes over the document and deletes it in its destructor. A null document is accepted
// here with an empty id and is turned down later by InitUiAndData.
XOutStorageItemView::XOutStorageItemView(XOutStorageEntity* document, QWidget* parent)
    : XJxcDocumentView(816, document ? document->GetId() : QString(), parent), document(document)
{
    SetHelpType(144);
    SetSavePrivilegesTypeList({806, 825});
    SetParentViewClassName(ClassNameOf(XOutStorageView::staticMetaObject));
}

// The parents are asked to refresh while the document still exists. The picker was created without
// a parent, so it must be deleted by hand; for a read-only issue it was not created.
XOutStorageItemView::~XOutStorageItemView()
{
    if (document)
        AskParentsRefresh(QStringLiteral("outStorageId"));
    delete picker;
    delete document;
}

bool XOutStorageItemView::InitUiAndData(XInfo& info)
{
    // The other methods use the document without checking it, so they rely on the view not being
    // opened after this refusal.
    if (!document) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(1073));
    BeginProgress(20);
    // Taken once, this flag decides on the table's add and delete buttons, the picker, Add and
    // AddItem. Whether a cell can be edited is decided separately in FillRow, by a wider
    // condition.
    isEditable = document->GetIsEdit();
    // Fills the document with its lines, their batches and the records these name. It has to come
    // before LoadMovements, which is given the batches found on the lines.
    qav::service::jxc::XOutStorageService::GetService().QueryParam(
        {document}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("osi"), QStringLiteral("isi"), QStringLiteral("is"),
                                                       QStringLiteral("pd"), QStringLiteral("dw"), QStringLiteral("wt"),
                                                       QStringLiteral("sf"), QStringLiteral("aci"), QStringLiteral("ac"),
                                                       QStringLiteral("joi"), QStringLiteral("jo")}));
    ReportProgress(40);
    // The line service leaves out the batches' own issue lines, so the stock would show nothing
    // issued: they are read here with their documents (only issues in review or passed count),
    // and so are the returns and exchanges with their records.
    QList<XInStorageItemEntity*> batches;
    for (XOutStorageItemEntity* line : document->GetItemList())
        batches << line->GetInStorageItemEntity();
    qav::service::jxc::XInStorageItemService::GetService().LoadMovements(batches);
    ReportProgress(60);

    auto* layout = new QHBoxLayout(this);
    table = new XEnhanceTableWidget(this, XLanguage::Tr(1073), Columns(), true, isEditable, isEditable,
                                    QList<QString>(), QList<qav::ui::custom::XTableScreen>(), true);
    layout->addWidget(table);
    connect(table, &XEnhanceTableWidget::AddBtnClick, this, &XOutStorageItemView::Add);
    connect(table, &XEnhanceTableWidget::DelBtnClick, this, &XOutStorageItemView::Del);
    connect(table, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XOutStorageItemView::PropertyChange);
    connect(table, &XEnhanceTableWidget::SendSelectBtnClicked, this, &XOutStorageItemView::SelectJxcOrderItemBtn);
    ReportProgress(80);
    // The first fill waits until the movements are loaded, because StockText works out the issued
    // and remaining amounts from the batches.
    Paging();
    AppendViewExtendBtn(41);
    ReportProgress(90);
    // Only an editable issue takes new lines: a read-only one needs no batch read.
    if (isEditable) {
        // The picker is built once and shown again by every Add. It offers batch types 0, 1 and 2,
        // the ones that FillRow can describe, and each choice comes back through AddItem.
        picker = new qav::ui::dialog::XSelectInStorageItemDialog(GetEnterpriseId(), {0, 1, 2}, true, false, nullptr);
        connect(picker, &qav::ui::dialog::XSelectInStorageItemDialog::SendSelected, this, &XOutStorageItemView::AddItem);
    }
    ReportProgress(100);
    return true;
}

// FillRow appends its seven cells in this order, so a column added or moved here needs the same
// change there. The property names, such as "amound" and "unit_id", are the ones PropertyChange
// compares against.
QList<XTableColumn> XOutStorageItemView::Columns() const
{
    return {XTableColumn(XLanguage::Tr(47), 1.0),
            XTableColumn(XLanguage::Tr(104) + QStringLiteral("/") + XLanguage::Tr(791), 4.0),
            XTableColumn(XLanguage::Tr(1070) + QStringLiteral("/") + XLanguage::Tr(1178) + QStringLiteral("/")
                             + XLanguage::Tr({1377, 73}),
                         2.0),
            XTableColumn(XLanguage::Tr({1072, 73}), QStringLiteral("amound"), 1.0, 1,
                         qav::core::XFormatTool::LINE_AMOUNT_TOP),
            XTableColumn(XLanguage::Tr({1072, 378}), QStringLiteral("unit_id"), 1.0),
            XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 1.0, 0, 200),
            XTableColumn(XLanguage::Tr(1452), QStringLiteral("jxc_order_item_id"), 1.0)};
}

// Gives the received, issued and remaining amounts of a batch, separated by slashes: a batch of
// 100 with 30 gone out shows 100, 30 and 70. The text is empty when the batch, its material or its
// semi-finished good is missing, or when the type is not known here.
QString XOutStorageItemView::StockText(const XInStorageItemEntity* batch)
{
    if (!batch)
        return QString();
    if (IsMaterialBatch(batch)) {
        XMaterialEntity* material = MaterialOf(batch);
        if (!material)
            return QString();
        const XMaterialTypeEntity* type = FindMaterialType(material);
        const auto& units = material->GetMaterialExtendUnitList();
        // The material's units are passed to all three calculations, so that amounts entered in
        // different units can be compared and shown with the one base unit at the end.
        const double received = batch->GetAmoundByUnit(units);
        // What left the batch, issued or sold at the till: received − gone out = remaining.
        const double issued = batch->GetAmoundGoneOut(units);
        // Cut to whole units, not rounded: 20 received and 7.3 issued leave 12.7, which shows as
        // 12. The three figures therefore need not add up exactly.
        const double remaining = std::trunc(batch->GetRemainingAmound(units));
        return Number(received) + QStringLiteral("/") + Number(issued) + QStringLiteral("/") + Number(remaining)
            + QStringLiteral("(") + (type ? type->GetBaseUnit() : QString()) + QStringLiteral(")");
    }
    // Semi-finished goods have no material units, so the unit lists are empty and no unit follows
    // the figures.
    if (batch->GetTypeToEnum() == 1) {
        if (!GoodOf(batch))
            return QString();
        return Number(batch->GetAmound()) + QStringLiteral("/") + Number(batch->GetAmoundByOutStorage({}))
            + QStringLiteral("/") + Number(batch->GetRemainingAmound({}));
    }
    return QString();
}

// Fills one row, and must append seven cells whatever is missing, since a skipped cell would shift
// the later ones under the wrong headings.
void XOutStorageItemView::FillRow(XOutStorageItemEntity* line, XTableRow* row)
{
    XInStorageItemEntity* batch = line->GetInStorageItemEntity();
    // Users for whom GetIsEnterpriseCreateUsers holds may change cells even when the document
    // itself is closed for editing. SelectJxcOrderItemBtn tests the same condition, and the two
    // should stay equal.
    const bool editable = document->GetIsEdit() || qav::X_APPLICATION.GetIsEnterpriseCreateUsers();
    XMaterialEntity* material = MaterialOf(batch);
    const XMaterialTypeEntity* type = FindMaterialType(material);
    QString goods;
    // A material found here proves that the batch exists and, for type 0, its cost-application
    // line too, because MaterialOf reached the material through them. That is why both are used
    // below without a check.
    if (material) {
        const bool cost = batch->GetTypeToEnum() == 0;
        const auto* costLine = batch->GetApplyCostItemEntity();
        // A type 0 batch takes its parameter text from the cost-application line and puts that
        // line's number in front; a type 2 batch has its own parameter text and no number.
        goods = (cost ? costLine->GetNumberByAc() : QString()) + MaterialTitle(material)
            + material->TransformParamGroup(type, cost ? costLine->GetMaterialParam() : batch->GetMaterialParam());
    } else if (auto* good = GoodOf(batch)) {
        // GoodOf found the good on the batch's drawing, so the drawing cannot be null here.
        // SpecsOf needs that, since it does not check its argument.
        goods = good->GetName() + QStringLiteral("(") + SpecsOf(batch->GetProcessDrawEntity()) + QStringLiteral(")");
    } else if (batch && !IsMaterialBatch(batch) && batch->GetTypeToEnum() != 1) {
        // A type this view has no branch for is logged apart from a record that is missing, as the
        // two have different causes.
        X_LOG_INFO << QStringLiteral("未配置入库类型");
    } else {
        // What the batch names is gone: the row still opens, with empty cells.
        X_LOG_INFO << QStringLiteral("出库明细的入库物品信息缺失：") + line->GetInStorageItemId();
    }
    row->AppendUnit(new XTableUnit(batch ? batch->GetTypeTitle() : QString(), false));
    row->AppendUnit(new XTableUnit(goods, false));
    row->AppendUnit(new XTableUnit(StockText(batch), false));
    row->AppendUnit(new XTableUnit(line->GetAmound(), editable));
    // Only materials are counted in units; other goods get an empty fixed cell that keeps the
    // columns aligned.
    if (!material)
        row->AppendUnit(new XTableUnit(QString(), false));
    else if (editable)
        row->AppendUnit(new XTableUnit(line->GetUnitId(), material->GetMaterialExtendUnitSelectMap(type), true, false));
    else
        // The unit the amount beside it is counted in.
        row->AppendUnit(new XTableUnit(material->GetUnitName(type, line->GetUnitId()), false));
    row->AppendUnit(new XTableUnit(line->GetRemark(), editable));
    const auto* orderLine = line->GetJxcOrderItemEntity();
    auto* order = new XTableUnit(orderLine ? orderLine->GetNumberByJo() : QString(), false);
    // The button in this cell leads to SelectJxcOrderItemBtn, which ties the line to a sales order
    // line.
    if (editable)
        order->SetIsSelectBtn(true);
    row->AppendUnit(order);
}

// Shows all lines of the issue at once and rebuilds every row from the document, so it can be
// called after any change in memory.
void XOutStorageItemView::Paging()
{
    QList<XTableRow*> rows;
    const QList<XOutStorageItemEntity*>& lines = document->GetItemList();
    for (int i = 0; i < lines.size(); ++i) {
        XOutStorageItemEntity* line = lines.at(i);
        if (line->GetIsDelEntityState())
            continue;
        // The number is the line's place in the document, deleted lines included: with the second
        // of three lines deleted, the rows show 1 and 3. Save names a refused line by the same
        // number, so the two must count alike.
        auto* row = new XTableRow(line->GetId(), i + 1);
        FillRow(line, row);
        rows << row;
    }
    table->Refresh(rows);
}

XOutStorageItemEntity* XOutStorageItemView::FindLine(const QString& id) const
{
    return FindIn(document->GetItemList(), id);
}

// The dialog's result is not needed here, because the chosen batches arrive through the picker's
// signal in AddItem.
void XOutStorageItemView::Add()
{
    if (isEditable && picker)
        qav::ui::custom::XModalHook::Exec(picker);
}

void XOutStorageItemView::AddItem(XInStorageItemEntity* inStorageItem)
{
    if (!inStorageItem || !isEditable)
        return;
    // A new line starts with the amount 0, to be entered in its row. It exists only in memory
    // until Save.
    auto* line = new XOutStorageItemEntity(document->GetId(), inStorageItem->GetId(), 0.0);
    // The line gets its own copy of the batch, so it does not depend on the record held by the
    // picker.
    line->SetInStorageItemEntity(inStorageItem->Clone());
    document->AppendItem(line);
    Changed();
    Paging();
}

// The lines are only marked. They leave the table with the next Paging but stay in the document,
// because Save has to reach them to carry out the deletion.
void XOutStorageItemView::Del(const QList<QVariant>& entityIdList)
{
    for (XOutStorageItemEntity* line : document->GetItemList())
        if (entityIdList.contains(QVariant(line->GetId())))
            line->SetEntityDel();
    Changed();
    Paging();
}

void XOutStorageItemView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    XOutStorageItemEntity* line = FindLine(entityId);
    // An amount or unit that takes what the lines take out of stock beyond 64 bits is refused: the
    // line keeps its amount and unit.
    const bool amount = propertyName == QStringLiteral("amound");
    // The check takes amount and unit as they would stand after the change: a new amount with the
    // present unit, or the present amount with the new unit. For a line of 5 whose unit changes, 5
    // is tested in the new unit. Without a current enterprise there is no material list to convert
    // with, and the check is left out.
    if (line && (amount || propertyName == QStringLiteral("unit_id")) && qav::X_APPLICATION.enterprise
        && !document->AcceptsLineMoney(line, amount ? value.toDouble() : line->GetAmound(),
                                       amount ? line->GetUnitId() : value.toString(),
                                       qav::X_APPLICATION.enterprise->GetMaterialList())) {
        // Nothing has been written to the line yet, so the value handed over is the one the cell
        // had before the edit.
        RefuseMoneyOutOfRange(table, entityId, propertyName,
                              amount ? QVariant(line->GetAmound()) : QVariant(line->GetUnitId()));
        return;
    }
    // Changes to anything but the unit end here; a unit still has to be matched against the
    // batch's material.
    if (!ApplyPropertyChange(line, propertyName, value) || propertyName != QStringLiteral("unit_id"))
        return;
    // Only a unit of the batch's own material is kept; anything else is the base unit.
    XMaterialEntity* material = MaterialOf(line->GetInStorageItemEntity());
    const auto* unit = material ? material->GetMaterialExtendUnit(value.toString()) : nullptr;
    // Set once more after ApplyPropertyChange, since the value sent may not be a unit of this
    // material. The refill then shows the unit that was really kept.
    line->SetUnitId(unit ? unit->GetId() : qav::core::NULL_STRING);
    Paging();
}

// Answers the table through isSelect and strTitle. Each early return leaves both untouched, so a
// cancelled choice changes neither the line nor the answer.
void XOutStorageItemView::SelectJxcOrderItemBtn(const QString& strEntityId, const QString& strPropertyName,
                                                bool& isSelect, QString& strTitle)
{
    Q_UNUSED(strPropertyName);
    XOutStorageItemEntity* line = FindLine(strEntityId);
    XMaterialEntity* material = line ? MaterialOf(line->GetInStorageItemEntity()) : nullptr;
    // Only a line with a material can be tied to an order line, because the dialog is narrowed to
    // the order lines of that material's id.
    if (!material || !(document->GetIsEdit() || qav::X_APPLICATION.GetIsEnterpriseCreateUsers()))
        return;
    qav::ui::dialog::XSelectJxcOrderItemDialog dialog(GetEnterpriseId(), {QVariant(material->GetId())}, false, nullptr);
    if (qav::ui::custom::XModalHook::Exec(&dialog) != 1 || !dialog.GetSelectedEntity())
        return;
    // The dialog is a local object and ends with this method, so the line keeps a copy of the
    // selected entity instead of pointing into the dialog.
    line->SetJxcOrderItemEntity(dialog.GetSelectedEntity()->Clone());
    isSelect = true;
    strTitle = line->GetJxcOrderItemEntity()->GetNumberByJo();
    // No refill is needed: the new title goes back to the table through strTitle.
    Changed();
}

void XOutStorageItemView::Save()
{
    // The log is given all lines, those marked as deleted included, before anything is written. A
    // save that is refused afterwards has therefore been logged as well.
    QList<qav::core::XBaseEntity*> logged;
    for (XOutStorageItemEntity* line : document->GetItemList())
        logged << line;
    if (usersLogService)
        usersLogService->Info(logged);
    // A refused line is named as its row shows it (open past the commit, where a network batch
    // refuses it).
    qav::core::XShownNames shown;
    const QList<XOutStorageItemEntity*>& lines = document->GetItemList();
    for (int i = 0; i < lines.size(); ++i) {
        const XMaterialEntity* material = MaterialOf(lines.at(i)->GetInStorageItemEntity());
        // A line without a material is registered with an empty material id, so that it can still
        // be named by its number.
        ShowLine(shown, lines.at(i), material ? material->GetId() : QString(), i + 1);
    }
    // The lines are written as one unit: a refused line leaves none of the others half stored.
    XInfo info;
    // The first line that cannot be saved ends the loop, and the false result makes the whole unit
    // fail. Lines marked as deleted go through the same Save call as new and changed ones.
    const bool stored = qav::entity::jxc::XJxcDocumentSave::Run(info, [this](XInfo& unit) {
        for (XOutStorageItemEntity* line : document->GetItemList())
            if (!line->Save(unit))
                return false;
        return true;
    });
    if (!stored) {
        // The method stops before the refill and the base class's Save, so the edits stay in
        // memory and can be corrected and saved again.
        info.SetError();
        ShowInfo(info);
        return;
    }
    Paging();
    // The base class's Save comes last, so it runs only once the lines are stored.
    XBaseView::Save();
}

} // namespace qav::ui::view
