// The goods receipts waiting for their locations.
#include "ui/view/jxc/x_in_storage_wl_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/ui/x_system_log_service.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QVBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XInStorageEntity;
using qav::entity::jxc::XInStorageItemEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

// Lists the enterprise's receipts that still lack warehouse locations, from a set of records read
// once and filtered in memory. InitUiAndData builds the table and fills records_, then calls
// Paging, which runs GetIsWaiting over that list and turns the accepted records into rows. Later
// paging signals repeat the filter on the same list without another GetAll. Each row carries its
// record's id, and Operation uses that id to find the record again when a row button is pressed.
XInStorageWlView::XInStorageWlView(QWidget* parent) : XBaseView(843, parent)
{
    SetHelpType(141);
    SetSavePrivilegesTypeList({805});
}

// The records came from GetAll as plain pointers without a parent, so they are freed here; the
// table is a child widget and goes with the view through Qt.
XInStorageWlView::~XInStorageWlView() { qDeleteAll(records_); }

// The order matters: the table has to exist and records_ has to be filled before Paging runs,
// since it uses both without a check.
bool XInStorageWlView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(QStringLiteral("待配置仓储信息入库记录表"));
    // One id for all three progress reports, so that 20, 80 and 100 belong to the same task.
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    auto* layout = new QVBoxLayout(this);
    // Paging appends its cells by position, so a column added, removed or moved here needs the
    // same change there.
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(83), 1),
                                      XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 3, 0, 200),
                                      XTableColumn(XLanguage::Tr({1195, 73}), 1),
                                      XTableColumn(XLanguage::Tr(42), QStringLiteral("createtime"), 1.5),
                                      XTableColumn(XLanguage::Tr(1079), QStringLiteral("submit_time"), 1.5)};
    table_ = new qav::ui::custom::XEnhanceTableWidget(this, XLanguage::Tr(1071), columns, true, false, false,
                                                      QList<QString>{XLanguage::Tr(1091)},
                                                      QList<qav::ui::custom::XTableScreen>(), true);
    layout->addWidget(table_);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::SendPaging, this, &XInStorageWlView::Paging);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::OperationBtnClicked, this, &XInStorageWlView::Operation);
    auto& service = qav::service::jxc::XInStorageService::GetService();
    records_ = service.GetAll(QStringLiteral("enterprise_id"), QVariant(GetEnterpriseId()),
                              QStringLiteral("process_status"), true);
    // Works on the records just read, so it follows GetAll; it has to come before Paging, whose
    // filter reads the lines and their cost application items.
    service.QueryParam(records_, qav::core::XBeanTool::InitLoadMap(
                                     {QStringLiteral("isi"), QStringLiteral("isiwl"), QStringLiteral("aci")}));
    emit SendInitProgress(key, GetTitle(), 80);
    Paging();
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

// Decides from the lines alone. No lines means waiting; otherwise one line of another kind or
// without a found material rules the record out, whatever the other lines say.
bool XInStorageWlView::GetIsWaiting(const XInStorageEntity* record) const
{
    if (record->GetItemList().isEmpty())
        return true;
    const QList<qav::entity::material::XMaterialEntity*> materials = qav::X_APPLICATION.enterprise
        ? qav::X_APPLICATION.enterprise->GetMaterialList()
        : QList<qav::entity::material::XMaterialEntity*>();
    bool anyUnplaced = false;
    for (const XInStorageItemEntity* line : record->GetItemList()) {
        const int kind = line->GetTypeToEnum();
        if (kind != 0 && kind != 2) {
            if (systemLogService)
                systemLogService->Info(QStringLiteral("不允许的入库明细类型"));
            return false;
        }
        QString materialId = line->GetMaterialId();
        // A line of kind 0 takes its material from the cost application item and not from its own
        // field; without such an item the id stays empty, so normally no material matches and the
        // record is left out.
        if (kind == 0)
            materialId = line->GetApplyCostItemEntity() ? line->GetApplyCostItemEntity()->GetMaterialId() : QString();
        const qav::entity::material::XMaterialEntity* material = nullptr;
        for (const auto* candidate : materials)
            if (candidate->GetId() == materialId)
                material = candidate;
        if (!material)
            return false;
        // Both amounts are worked out with the same unit list, which makes them comparable. A line
        // of 10 with 6 placed sets the flag; 10 with 10 placed leaves it as it was.
        const auto& units = material->GetMaterialExtendUnitList();
        // Placed within a hundredth counts as fully put away.
        if (!qav::core::XGeometricTool::GetDoubleEqual(line->GetWlAmoundByUnit(units), line->GetAmoundByUnit(units), 2))
            anyUnplaced = true;
    }
    return anyUnplaced;
}

// Hands all waiting records to the table at once, rebuilt from records_ on each call.
void XInStorageWlView::Paging()
{
    QList<XTableRow*> rows;
    int number = 0;
    for (const XInStorageEntity* record : records_) {
        if (!GetIsWaiting(record))
            continue;
        // The number rises only for listed records, so the rows count 1, 2, 3 without gaps even
        // where records between them were skipped.
        auto* row = new XTableRow(record->GetId(), ++number);
        // The status first, then the confirmation.
        QList<QPair<QString, QString>> blocks{{record->GetProcessStatusTitle(), record->GetProcessStatusColor()}};
        if (record->GetIsConfirm())
            blocks.append({QStringLiteral("入库确认"), QStringLiteral("#20ff20")});
        row->AppendUnit(XTableUnit::GetBlocks(blocks));
        row->AppendUnit(new XTableUnit(record->GetRemark(), false));
        row->AppendUnit(new XTableUnit(QString::number(record->GetItemList().size()), false));
        row->AppendUnit(new XTableUnit(record->GetCreatetime(), false));
        row->AppendUnit(new XTableUnit(record->GetSubmitTime(), false));
        rows << row;
    }
    table_->Refresh(rows);
}

// Acts on the first id only. An id that matches no record does nothing, and the loop ends at the
// first match.
void XInStorageWlView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty())
        return;
    for (const XInStorageEntity* record : records_) {
        if (record->GetId() != strEntityIdList.first().toString())
            continue;
        // The state is checked before the button, so a record in any state but 2 gets the warning
        // and its lines view is not opened.
        if (record->GetEntityState() != 2) {
            XInfo info(10310);
            info.SetWarning();
            emit SendCommandMsg(info);
        } else if (btnName == XLanguage::Tr(1091)) {
            emit SendCommand(6, 810, {{QStringLiteral("curEntityId"), record->GetId()}});
        }
        return;
    }
}

} // namespace qav::ui::view
