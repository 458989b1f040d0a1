// The lines of one return or exchange.
#include "ui/view/jxc/x_returns_exchanges_item_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_shown_names.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_item_service.h"
#include "api_cpp/service/ui/x_system_log_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/jxc/x_select_in_storage_item_dialog.h"
#include "ui/view/jxc/x_jxc_document_view.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QVBoxLayout>
#include <cmath>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XInStorageItemEntity;
using qav::entity::jxc::XReturnsExchangesItemEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Edits the lines of one return or exchange, each pointing at a storage batch whose kind decides
// how goods, price and subtotal are found. InitUiAndData loads the lines with their batches,
// Paging turns them into rows, and the picker adds lines through AddItem. Edits and deletions stay
// in `lines_` until Save writes them. A sealed record is shown read-only. The helpers look
// materials up in the current enterprise and give null when there is no enterprise or no match, so
// callers must test the result.
XMaterialEntity* MaterialById(const QString& id)
{
    if (!qav::X_APPLICATION.enterprise)
        return nullptr;
    for (XMaterialEntity* material : qav::X_APPLICATION.enterprise->GetMaterialList())
        if (material->GetId() == id)
            return material;
    return nullptr;
}

XMaterialTypeEntity* TypeById(const QString& id)
{
    // Null without an enterprise; Paging accepts that and leaves the base unit empty.
    return qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetMaterialTypeById(id) : nullptr;
}

QString MaterialTitle(XMaterialEntity* material)
{
    XInfo info;
    // ToTitle delivers its text through the XInfo argument, which is why a local one is filled and
    // read back.
    material->ToTitle(info);
    return info.GetInfo();
}

// The goods of a cost batch (kind 0) or an "other" batch (kind 2); null for the rest.
XMaterialEntity* BatchMaterial(const XInStorageItemEntity* batch)
{
    // A missing batch becomes -1 and matches no kind. Null therefore covers four cases: no batch,
    // another kind, a cost batch without its cost-application line, and a material the enterprise
    // does not hold.
    const int kind = batch ? int(batch->GetTypeToEnum()) : -1;
    if (kind == 0 && batch->GetApplyCostItemEntity())
        return MaterialById(batch->GetApplyCostItemEntity()->GetMaterialId());
    if (kind == 2)
        return MaterialById(batch->GetMaterialId());
    return nullptr;
}

// The unit price of a line's cost batch in hundredths: the cost-application line's money per
// unit of the batch.
qint64 CostPrice(const XInStorageItemEntity* batch, const XMaterialEntity* material)
{
    // Nothing is checked here: the batch must have a cost-application line and the material must
    // not be null. Both hold if BatchMaterial returned the material and the batch is of kind 0.
    return batch->GetApplyCostItemEntity()->GetUnitMoney(material->GetMaterialExtendUnit(batch->GetUnitId()));
}

// A line's subtotal as money: of a cost batch its amount at the cost price, rounded to the nearest
// hundredth (0 for a product beyond 64 bits); "0" for an "other" batch; empty for the rest.
QString SubtotalText(const XReturnsExchangesItemEntity* line)
{
    const XInStorageItemEntity* batch = line->GetInStorageItemEntity();
    XMaterialEntity* material = BatchMaterial(batch);
    // This test has to precede CostPrice, which would otherwise follow null pointers for a line
    // without a batch or material.
    if (!material)
        return QString();
    if (batch->GetTypeToEnum() != 0)
        return QStringLiteral("0");
    const qint64 money = CostPrice(batch, material);
    qint64 checked = 0;
    const double amount = line->GetUnitAmound(material->GetMaterialExtendUnit(batch->GetUnitId()));
    // MultiplyMoney serves as the range test and its `checked` result is not used; the figure is
    // computed again with rounding. An amount of 2.5 at 333 hundredths gives 832.5, which qRound64
    // turns into 833 hundredths.
    return qav::core::XFormatTool::FormatMoneyInt64(
        qav::core::XFormatTool::MultiplyMoney(amount, money, checked) ? qRound64(amount * double(money)) : 0);
}
} // namespace

// A null entity or one of another class is accepted here and leaves `record_` null; InitUiAndData
// then refuses to open the view. `entity` is kept in either case, because the destructor deletes
// it.
XReturnsExchangesItemView::XReturnsExchangesItemView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(835, entity ? entity->GetId() : QString(), parent)
    , entity(entity)
    , record_(qobject_cast<qav::entity::jxc::XReturnsExchangesEntity*>(entity))
{
}

XReturnsExchangesItemView::~XReturnsExchangesItemView()
{
    // The parent is told which record to refresh before anything is deleted, as the signal needs
    // the record's id. Without a valid record there is nothing to refresh and no signal is sent.
    if (record_) {
        emit SendRefreshParentView(GetParentViewClassName(), QString(),
                                   {{QStringLiteral("returnsExchangesId"), record_->GetId()}});
    }
    // `record_` is the same object as `entity` under another type and must not be deleted as well.
    // The picker was created without a parent, so Qt does not free it and this destructor has to.
    delete entity;
    qDeleteAll(lines_);
    delete picker_;
}

bool XReturnsExchangesItemView::InitUiAndData(XInfo& info)
{
    if (!record_) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr({1382, 1091}));
    // The sealed state is read once at opening. It decides the table's buttons and editable cells,
    // and Add and AddItem check it again.
    isEditable_ = !record_->GetIsSealed();
    auto& itemService = qav::service::jxc::XReturnsExchangesItemService::GetService();
    lines_ = itemService.GetAll(QStringLiteral("returns_exchanges_id"), QVariant(record_->GetId()),
                                QStringLiteral("createtime"), false);
    itemService.QueryParam(lines_, qav::core::XBeanTool::InitLoadMap(
                                       {QStringLiteral("isi"), QStringLiteral("is"), QStringLiteral("pd"),
                                        QStringLiteral("pdb"), QStringLiteral("bp"), QStringLiteral("dw"),
                                        QStringLiteral("wt"), QStringLiteral("sf"), QStringLiteral("aci"),
                                        QStringLiteral("ac"), QStringLiteral("osi"), QStringLiteral("os")}));
    // The line service leaves out the batches' own returns lines; they are read here (with their
    // records, which tell returns from exchanges) so the stock summary's figures are true.
    QList<XInStorageItemEntity*> batches;
    // The collected pointers are the lines' own batch objects, so what the next call loads is
    // visible through the lines. Lines without a batch are passed over.
    for (XReturnsExchangesItemEntity* line : lines_)
        if (line->GetInStorageItemEntity())
            batches << line->GetInStorageItemEntity();
    qav::service::jxc::XInStorageItemService::GetService().QueryParam(
        batches, qav::core::XBeanTool::InitLoadMap({QStringLiteral("rei"), QStringLiteral("re")}));
    for (XReturnsExchangesItemEntity* line : lines_)
        line->SetEntityState(2);

    // The key ties the two progress signals together: the one sent with 100 at the end must carry
    // the same key as this one.
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    auto* layout = new QVBoxLayout(this);
    // Paging appends its eight cells in this order. The property names matter as well:
    // PropertyChange receives them for edited cells, and "subtotal" is the name under which it
    // rewrites that cell in place.
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(47)),
                                      XTableColumn(XLanguage::Tr(104)),
                                      XTableColumn(XLanguage::Tr(73), QStringLiteral("amound"), 1,
                                                   qav::core::XFormatTool::LINE_AMOUNT_TOP),
                                      XTableColumn(XLanguage::Tr(378), QStringLiteral("unit_id")),
                                      XTableColumn(XLanguage::Tr(867)),
                                      XTableColumn(XLanguage::Tr(632), QStringLiteral("subtotal"), false),
                                      XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 0, 200),
                                      XTableColumn(XLanguage::Tr({1070, 1091}), 1, true)};
    table_ = new XEnhanceTableWidget(this, GetTitle(), columns, true, isEditable_, isEditable_, QList<QString>(),
                                     QList<qav::ui::custom::XTableScreen>(), true);
    layout->addWidget(table_);
    connect(table_, &XEnhanceTableWidget::AddBtnClick, this, &XReturnsExchangesItemView::Add);
    connect(table_, &XEnhanceTableWidget::DelBtnClick, this, &XReturnsExchangesItemView::Del);
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XReturnsExchangesItemView::PropertyChange);
    Paging();
    AppendViewExtendBtn(41);
    // The kinds passed are the three that Paging can describe. The dialog is built once and reused
    // by each Add; with no parent given, it belongs to this view.
    picker_ = new qav::ui::dialog::XSelectInStorageItemDialog(GetEnterpriseId(), {0, 2, 1}, true, false, nullptr);
    connect(picker_, &qav::ui::dialog::XSelectInStorageItemDialog::SendSelected, this,
            &XReturnsExchangesItemView::AddItem);
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

void XReturnsExchangesItemView::Paging()
{
    QList<XTableRow*> rows;
    for (int p = 0; p < lines_.size(); ++p) {
        XReturnsExchangesItemEntity* line = lines_.at(p);
        // Deleted lines are skipped but still counted, so the row numbers can have gaps: with the
        // second of three lines deleted, the rows read 1 and 3. Save uses the same numbering.
        if (line->GetIsDelEntityState())
            continue;
        XInStorageItemEntity* batch = line->GetInStorageItemEntity();
        QString goods, price, baseUnit;
        QMap<QVariant, QString> units;
        const qav::entity::material::XMaterialExtendUnitEntity* unit = nullptr;
        XMaterialEntity* material = BatchMaterial(batch);
        const int kind = batch ? int(batch->GetTypeToEnum()) : -1;
        if (material) {
            XMaterialTypeEntity* type = TypeById(material->GetTypeId());
            goods = MaterialTitle(material);
            // The batch's unit, not the line's, is taken for the stock figure in the summary, in
            // keeping with CostPrice and SubtotalText, which also go by the batch's unit.
            unit = material->GetMaterialExtendUnit(batch->GetUnitId());
            units = material->GetMaterialExtendUnitSelectMap(type);
            baseUnit = type ? type->GetBaseUnit() : QString();
            price = kind == 0 ? qav::core::XFormatTool::FormatMoneyInt64(CostPrice(batch, material)) : QStringLiteral("0");
        } else if (kind == 1) {
            // Batches of kind 1 have no material, so their goods are named after the drawing.
            // Missing parts leave their dashes standing: project "P" and drawing "D" without a
            // production batch give "P--D". Without a drawing the cell stays empty.
            if (auto* drawing = batch->GetProcessDrawEntity()) {
                auto* project = drawing->GetProjectEntity();
                auto* productionBatch = drawing->GetBatchEntity();
                goods = (project ? project->GetName() : QString()) + QStringLiteral("-")
                    + (productionBatch ? productionBatch->GetName() : QString()) + QStringLiteral("-") + drawing->GetName();
                if (auto* semiFinished = drawing->GetSemiFinishedEntity(batch->GetSemiFinishedId()))
                    goods += QStringLiteral("-") + semiFinished->GetName();
            }
        } else if (batch && kind != 0 && kind != 2) {
            // This is reached by kinds other than 0, 1 and 2. A batch of kind 0 or 2 whose
            // material was not found is not logged; it simply shows no goods.
            if (systemLogService)
                systemLogService->Info(QStringLiteral("未配置入库类型"));
        }
        QString summary;
        if (batch) {
            const QList<qav::entity::material::XMaterialExtendUnitEntity*> extendUnits
                = material ? material->GetMaterialExtendUnitList() : QList<qav::entity::material::XMaterialExtendUnitEntity*>();
            // The format 'g' with 6 means six significant digits, not decimals: 1234.567 is shown
            // as 1234.57. Without a material the unit is null and the unit list empty, and the
            // batch works out its figures from those.
            summary = XLanguage::Tr(1070) + QString::number(batch->GetAmoundByUnit(unit), 'g', 6) + QStringLiteral("/")
                + XLanguage::Tr(1072) + QString::number(batch->GetAmoundByOutStorage(extendUnits), 'g', 6)
                + QStringLiteral("/") + XLanguage::Tr(1383) + QString::number(batch->GetUnitReturnsAmound(extendUnits))
                + QStringLiteral("/") + XLanguage::Tr(1384) + QString::number(batch->GetUnitExchangesAmound(extendUnits));
        }
        auto* row = new XTableRow(line->GetId(), p + 1);
        row->AppendUnit(new XTableUnit(batch ? batch->GetTypeTitle() : QString(), false));
        row->AppendUnit(new XTableUnit(goods, false));
        row->AppendUnit(new XTableUnit(line->GetAmound(), isEditable_));
        row->AppendUnit(new XTableUnit(line->GetUnitId(), units, false, false));
        row->AppendUnit(new XTableUnit(price + QStringLiteral("/") + baseUnit, false));
        row->AppendUnit(new XTableUnit(SubtotalText(line), false));
        row->AppendUnit(new XTableUnit(line->GetRemark(), isEditable_));
        row->AppendUnit(new XTableUnit(summary, false));
        rows << row;
    }
    table_->Refresh(rows);
}

void XReturnsExchangesItemView::Add()
{
    // The picker exists only after InitUiAndData has reached its end, hence the second test. The
    // choice does not come back from Exec but through the signal connected to AddItem.
    if (!isEditable_ || !picker_)
        return;
    qav::ui::custom::XModalHook::Exec(picker_);
}

void XReturnsExchangesItemView::AddItem(XInStorageItemEntity* batch)
{
    if (!batch || !isEditable_)
        return;
    // The line gets a copy, so it does not depend on how long the picker keeps its object. The
    // line's batch id is taken from that same copy, so id and attached batch agree.
    XInStorageItemEntity* copy = batch->Clone();
    auto* line = new XReturnsExchangesItemEntity(record_->GetId(), copy->GetId());
    line->SetInStorageItemEntity(copy);
    lines_ << line;
    Changed();
    Paging();
}

void XReturnsExchangesItemView::Del(const QList<QVariant>& entityIdList)
{
    for (const QVariant& id : entityIdList)
        for (XReturnsExchangesItemEntity* line : lines_)
            if (line->GetId() == id.toString())
                line->SetEntityDel();
    Changed();
    Paging();
}

void XReturnsExchangesItemView::PropertyChange(const QString& entityId, const QString& propertyName,
                                               const QVariant& value)
{
    for (XReturnsExchangesItemEntity* line : lines_) {
        if (line->GetId() != entityId)
            continue;
        // A keystroke or unit that takes a line's subtotal or the record's total beyond the money
        // range is refused, named by the figure it would take there: the line keeps its amount and
        // unit.
        const bool amount = propertyName == QStringLiteral("amound");
        // Other properties, such as the remark, do not affect money and skip the check. It is also
        // skipped without an enterprise, since the material list it needs comes from there.
        if ((amount || propertyName == QStringLiteral("unit_id")) && qav::X_APPLICATION.enterprise) {
            const auto accepts = [&](const QList<XReturnsExchangesItemEntity*>& lines) {
                // The line is judged as if the edit had been made: the edited one of amount and
                // unit comes from `value`, the other from the line. The line itself is not touched
                // by the trial.
                return qav::entity::jxc::XReturnsExchangesEntity::AcceptsLineMoney(
                    lines, line, amount ? value.toDouble() : line->GetAmound(),
                    amount ? line->GetUnitId() : value.toString(), qav::X_APPLICATION.enterprise->GetMaterialList());
            };
            // The line is tested alone first and the whole record only if that passes. A line too
            // large by itself is thus reported by its subtotal, and the total is named when the
            // lines together exceed the range.
            const QString refusal = !accepts({line}) ? XJxcDocumentView::MoneyRangeRefusal(XLanguage::Tr(632))
                : !accepts(lines_) ? XJxcDocumentView::MoneyRangeRefusal(XLanguage::Tr({1382, 1256}))
                                   : QString();
            if (!refusal.isEmpty()) {
                // The old value is passed along because the table already shows the refused one
                // while the entity still holds the former.
                XJxcDocumentView::RefuseMoneyOutOfRange(this, table_, entityId, propertyName,
                                                        amount ? QVariant(line->GetAmound()) : QVariant(line->GetUnitId()),
                                                        refusal);
                return;
            }
        }
        XInfo info;
        // If the line does not accept the value, the message is sent and the method ends before
        // Changed, so a refused edit does not mark the view as changed.
        if (!line->SetPropertyVal(propertyName, value, info)) {
            emit SendCommandMsg(info);
            return;
        }
        Changed();
        // The row is not rebuilt while its editor is in use (a rebuilt row would drop the keys
        // still to come): the amount's subtotal follows it in place; another unit redraws the row.
        if (amount)
            table_->SetUnitValue(entityId, QStringLiteral("subtotal"), SubtotalText(line));
        else if (propertyName == QStringLiteral("unit_id"))
            Paging();
        return;
    }
}

void XReturnsExchangesItemView::Save()
{
    // A refused line is named as its row shows it.
    qav::core::XShownNames shown;
    // Deleted lines are included, as their removal can be refused too. The number is the position
    // in the full list plus one, the same that Paging puts on the row.
    for (int p = 0; p < lines_.size(); ++p) {
        const XMaterialEntity* material = BatchMaterial(lines_.at(p)->GetInStorageItemEntity());
        XJxcDocumentView::ShowLine(shown, lines_.at(p), material ? material->GetId() : QString(), p + 1);
    }
    // The base class's Save runs only after SaveEachLogged reported success; on failure the method
    // stops here and the lines remain in `lines_` for another attempt.
    if (!SaveEachLogged(*this, lines_, usersLogService))
        return;
    XBaseView::Save();
}

} // namespace qav::ui::view
