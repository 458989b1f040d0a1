// Workspace view of the sheet pieces of one sheet material of a batch or an engineering job.
#include "ui/view/produce/x_sheet_plan_view.h"
#include "ui/dialog/x_print_input_num_dialog.h"
#include "ui/view/material/x_plan_age_label.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/dialog/x_image_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/other/x_log.h"
#include "api_h/tool/x_bean_tool.h"
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using qav::core::XBeanTool;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::customer::XEngineeringEntity;
using qav::service::customer::XEngineeringService;
using qav::service::customer::XProjectService;
using qav::entity::customer::XProjectEntity;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::produce::XBatchEntity;
using qav::entity::produce::XOptimizeSlabDemandEntity;
using qav::entity::produce::XOptimizeSlabEntity;
using qav::core::XFormatTool;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

XSheetPlanView::XSheetPlanView(XBatchEntity* batch, const QString& materialId, QWidget* parent)
    : XBaseView(205, parent), materialId_(materialId), batch_(batch)
{
    SetEntityId((batch ? batch->GetId() : QString()) + materialId);
    SetHelpType(85);
}

XSheetPlanView::XSheetPlanView(XEngineeringEntity* engineering, const QString& materialId, QWidget* parent)
    : XBaseView(216, parent), materialId_(materialId), engineering_(engineering)
{
    SetEntityId((engineering ? engineering->GetId() : QString()) + materialId);
    SetHelpType(85);
}

XSheetPlanView::~XSheetPlanView()
{
    qDeleteAll(pieces_);
    delete imageDialog_;
    // The project owns the batch or job once it holds it; before that the view does.
    delete project_;
    if (!ownerHeld_) {
        delete batch_;
        delete engineering_;
    }
}

int XSheetPlanView::Setting(int type, int fallback) const
{
    return uiConfigService ? uiConfigService->GetIntVal(type) : fallback;
}

QString XSheetPlanView::PositionText(const QString& doorWindowPosition, const QString& piecePosition)
{
    if (doorWindowPosition.isEmpty())
        return piecePosition;
    if (piecePosition.isEmpty())
        return doorWindowPosition;
    return doorWindowPosition + QStringLiteral("->") + piecePosition;
}

QString XSheetPlanView::FlattenedPosition(const QMap<QString, int>& positions)
{
    QStringList texts;
    for (auto it = positions.cbegin(); it != positions.cend(); ++it) {
        if (!it.key().isEmpty())
            texts << it.key();
    }
    return texts.join(QLatin1Char(','));
}

QString XSheetPlanView::SpecificationText(const QString& specification, double areaSquareMetre, double threshold,
                                          const QString& label)
{
    return areaSquareMetre > threshold ? specification + QLatin1Char(' ') + label : specification;
}

QString XSheetPlanView::OwnerName() const
{
    if (batch_)
        return batch_->GetName();
    return engineering_ ? engineering_->GetName() : QString();
}

bool XSheetPlanView::Gather(QList<XMaterialEntity*>& pieces, XInfo& info)
{
    // A batch or job id that found nothing (deleted since the command was given) opens no plan.
    if (!batch_ && !engineering_) {
        info.Append(10064);
        info.SetError();
        return false;
    }
    const QString projectId = batch_ ? batch_->GetProjectId() : engineering_->GetProjectId();
    project_ = XProjectService::GetService().GetEntity(projectId);
    if (!project_) {
        info.Append(10064);
        info.SetError();
        return false;
    }
    XProjectService::GetService().QueryParam({project_}, XBeanTool::InitLoadMap({QStringLiteral("pm"), QStringLiteral("pp")}));
    project_->SetEnterpriseEntity(enterprise_);
    QList<QPair<XDoorWindowEntity*, XEngineeringEntity*>> doorWindows;
    QList<QString> keys = {"dwpv", "dwppv", "rms", "ams", "wt", "wtp", "pel", "subWt"};
    if (batch_) {
        project_->AppendBatch(batch_);
        ownerHeld_ = true;
        keys = QList<QString>{"pd", "pdp", "dw", "dwe"} + keys;
        qav::service::produce::XBatchService::GetService().QueryParam({batch_}, XBeanTool::InitLoadMap(keys));
        if (batch_->GetProcessDrawList().isEmpty()) {
            info.Append(10388);
            info.SetError();
            return false;
        }
        for (auto* draw : batch_->GetProcessDrawList()) {
            if (XDoorWindowEntity* dw = draw->GetDoorWindowEntity())
                doorWindows << qMakePair(dw, dw->GetEngineeringEntity());
        }
    } else {
        project_->AppendEngineering(engineering_);
        ownerHeld_ = true;
        keys.prepend(QStringLiteral("edw"));
        XEngineeringService::GetService().QueryParam({engineering_}, XBeanTool::InitLoadMap(keys));
        if (engineering_->GetDoorWindowList().isEmpty()) {
            info.Append(10169);
            info.SetError();
            return false;
        }
        for (XDoorWindowEntity* dw : engineering_->GetDoorWindowList())
            doorWindows << qMakePair(dw, engineering_);
    }
    for (const auto& pair : qAsConst(doorWindows)) {
        XDoorWindowEntity* dw = pair.first;
        auto* windowType = dw->GetWindowTypeEntity();
        if (!windowType || !pair.second) {
            // A door/window whose model or job could not be read gives no pieces rather than a crash.
            info.Append(10064);
            info.SetError();
            return false;
        }
        windowType->BeginProperty(info);
        if (!info.GetIsFunResult())
            return false;
        QList<XMaterialEntity*> collected;
        windowType->GetMaterial(collected, info, 0, {qav::entity::material::XMT_SLAB}, {materialId_}, true);
        if (!info.GetIsFunResult()) {
            qDeleteAll(collected);
            return false;
        }
        for (XMaterialEntity* piece : qAsConst(collected)) {
            const QString text = PositionText(dw->GetPosition(), piece->GetPosition());
            QMap<QString, int> positions;
            if (!text.isEmpty())
                positions.insert(text, 0);
            piece->SetPositionMap(positions);
            piece->SetEngineeringEntity(pair.second->Clone());
        }
        pieces << collected;
    }
    return true;
}

bool XSheetPlanView::InitUiAndData(XInfo& info)
{
    const QString progress = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progress, XLanguage::Tr(631), 20);
    if (!batch_ && !engineering_) {
        info.Append(10064);
        info.SetError();
        return false;
    }
    QList<XMaterialEntity*> pieces;
    if (!Gather(pieces, info)) {
        qDeleteAll(pieces);
        return false;
    }
    ShowPieces(project_, pieces);
    emit SendInitProgress(progress, GetTitle(), 100);
    return true;
}

bool XSheetPlanView::GetIsJxc()
{
    return (qav::X_APPLICATION.moduleFlags & 0x10) != 0;
}

bool XSheetPlanView::SameSize(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

XSheetPlanView::XPieceFigures XSheetPlanView::Figures(const XMaterialEntity* piece,
                                                      const QList<qav::entity::jxc::XApplyCostItemEntity*>& lines)
{
    using namespace qav::entity::jxc;
    XPieceFigures figures;
    for (const XApplyCostItemEntity* line : lines) {
        const XApplyCostEntity* application = line->GetApplyCostEntity();
        if (!application || !application->GetProcessStatusToEnum(qav::core::XACIE_Submit))
            continue;
        if (!SameSize(line->GetLength(), piece->GetLength()) || !SameSize(line->GetWidth(), piece->GetWidth()))
            continue;
        // Until an approval step adds its flag the application is only submitted.
        if (application->GetProcessStatus() <= qav::core::XACIE_Submit)
            figures.submitted += line->GetAmound();
        else
            figures.reviewed += line->GetAmound();
        for (const XInStorageItemEntity* received : line->GetInStorageItemList()) {
            const XInStorageEntity* receipt = received->GetInStorageEntity();
            if (!receipt || (receipt->GetProcessStatus() != 1 && receipt->GetProcessStatus() != 3))
                continue;
            figures.in += received->GetAmound();
            for (const XOutStorageItemEntity* issued : received->GetOutStorageItemList()) {
                const XOutStorageEntity* issue = issued->GetOutStorageEntity();
                if (issue && (issue->GetProcessStatus() == 1 || issue->GetProcessStatus() == 3)
                    && issued->GetInStorageItemId() == received->GetId())
                    figures.out += issued->GetAmound();
            }
        }
    }
    return figures;
}

QList<qav::entity::jxc::XApplyCostItemEntity*> XSheetPlanView::LoadCostLines()
{
    QList<qav::entity::jxc::XApplyCostItemEntity*> lines;
    if (pieces_.isEmpty())
        return lines;
    qav::service::material::XMaterialService::GetService().QueryParam(
        pieces_, XBeanTool::InitLoadMap({QStringLiteral("aci"), QStringLiteral("ac"), QStringLiteral("isi"),
                                         QStringLiteral("is"), QStringLiteral("osi"), QStringLiteral("os")}));
    // Every piece is a copy of the one sheet material: the first copy takes the material's cost
    // application lines, and each piece counts those of its own size.
    for (const XMaterialEntity* piece : qAsConst(pieces_))
        lines << piece->GetApplyCostItemList();
    return lines;
}

void XSheetPlanView::ShowPieces(XProjectEntity* project, QList<XMaterialEntity*> pieces)
{
    if (project_ != project) {
        if (ownerHeld_)
            return; // the old project holds the batch or job; it is never replaced
        delete project_;
    }
    project_ = project;
    std::stable_sort(pieces.begin(), pieces.end(), [](const XMaterialEntity* a, const XMaterialEntity* b) {
        const QString ea = a->GetEngineeringEntity() ? a->GetEngineeringEntity()->GetId() : QString();
        const QString eb = b->GetEngineeringEntity() ? b->GetEngineeringEntity()->GetId() : QString();
        if (ea != eb)
            return ea > eb;
        return a->GetId() > b->GetId();
    });
    qav::entity::produce::XProcessDrawEntity::MergeMaterial(pieces, false);
    // The merged entries become one entry counting every piece; the text names each position once.
    for (XMaterialEntity* piece : qAsConst(pieces)) {
        const QString text = FlattenedPosition(piece->GetPositionMap());
        QMap<QString, int> flat;
        if (!text.isEmpty())
            flat.insert(text, piece->GetRightAndLeftAmound());
        piece->SetPositionMap(flat);
    }
    qDeleteAll(pieces_);
    pieces_ = pieces;
    const bool jxc = GetIsJxc();
    const QList<qav::entity::jxc::XApplyCostItemEntity*> costLines = jxc ? LoadCostLines() : QList<qav::entity::jxc::XApplyCostItemEntity*>();

    auto* enterprise = enterprise_;
    const XMaterialEntity* material = nullptr;
    const qav::entity::material::XMaterialBrandEntity* brand = nullptr;
    if (enterprise) {
        for (const XMaterialEntity* m : enterprise->GetMaterialList())
            if (m->GetId() == materialId_)
                material = m;
        if (material)
            brand = enterprise->GetMaterialBrandById(material->GetBrandId());
    }
    SetTitle(XLanguage::Tr(631) + QLatin1Char('[') + OwnerName() + QLatin1Char(']'));

    if (!table_) {
        auto* layout = new QVBoxLayout(this);
        auto* head = new QHBoxLayout;
        header_ = new QLabel(this);
        head->addWidget(header_);
        layout->addLayout(head);
        // The pieces come from the instances as they are now; the plan they were opened from may not.
        if (engineering_) {
            auto* ageNotice = new XPlanAgeLabel(this);
            layout->addWidget(ageNotice);
            ageNotice->ShowFor(engineering_->GetId());
        }
        QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(300), 1.0), XTableColumn(XLanguage::Tr(73), 1.0),
                                    XTableColumn(XLanguage::Tr(353), 1.0), XTableColumn(XLanguage::Tr(632), 1.0),
                                    XTableColumn(XLanguage::Tr(249), 4.0)};
        QList<QString> operations{XLanguage::Tr(1238)};
        if (jxc) {
            columns << XTableColumn(XLanguage::Tr({1066, 1093}), 1.0, true)
                    << XTableColumn(XLanguage::Tr({1066, 1107}), 1.0, true)
                    << XTableColumn(XLanguage::Tr(1070) + QLatin1Char('/') + XLanguage::Tr(1072) + QLatin1Char('/') +
                                        XLanguage::Tr({1175, 73}),
                                    1.0, true);
            operations.prepend(XLanguage::Tr(1125));
        }
        table_ = new XEnhanceTableWidget(this, XLanguage::Tr(600), columns, true, false, false, operations,
                                         QList<qav::ui::custom::XTableScreen>(), true);
        table_->setContentsMargins(10, 10, 10, 10);
        layout->addWidget(table_);
        connect(table_, &XEnhanceTableWidget::OperationBtnClicked, this, &XSheetPlanView::OperationBtn);
        AppendViewExtendBtnList(QList<qav::core::XLanguageContentType>{81, 1238, 819});
    }
    QString text;
    if (material) {
        text = XLanguage::Tr(45) + QLatin1Char(':') + material->GetName() + QLatin1Char(',') + XLanguage::Tr(120) +
               QLatin1Char(':') + material->GetCode();
        if (brand)
            text += QLatin1Char(',') + XLanguage::Tr(131) + QLatin1Char(':') + brand->GetName();
    }
    header_->setText(text);

    const int areaDecimals = Setting(64, 4);
    const int sumDecimals = Setting(77, 2);
    QList<XTableRow*> rows;
    for (int i = 0; i < pieces_.size(); ++i) {
        XMaterialEntity* piece = pieces_.at(i);
        const double area = piece->GetSlabArea() / 1000000.0;
        auto* row = new XTableRow(piece->GetWindowTypeMaterialId(), i + 1);
        if (piece->GetIsIrregular()) {
            row->AppendUnit(new XTableUnit(qav::ui::custom::XTUS_Button, XLanguage::Tr(829), false));
        } else {
            const qav::entity::material::XMaterialTypeEntity* type =
                enterprise ? enterprise->GetMaterialTypeById(piece->GetTypeId()) : nullptr;
            row->AppendUnit(new XTableUnit(SpecificationText(piece->GetSpecifications(type, QVector<double>()), area,
                                                             piece->GetTemperingArea(), piece->GetTemperingLabel()),
                                           false));
        }
        row->AppendUnit(new XTableUnit(XFormatTool::FormatDouble(piece->GetRightAmound(), 0), false));
        row->AppendUnit(new XTableUnit(XFormatTool::FormatDouble(area, areaDecimals), false));
        row->AppendUnit(new XTableUnit(XFormatTool::FormatDouble(piece->GetRightAmound() * area, sumDecimals), false));
        QString place = piece->GetEngineeringEntity() ? piece->GetEngineeringEntity()->GetName() : QString();
        const QString position = FlattenedPosition(piece->GetPositionMap());
        if (!position.isEmpty())
            place += QLatin1Char(':') + position;
        row->AppendUnit(new XTableUnit(place, false));
        if (jxc) {
            const XPieceFigures figures = Figures(piece, costLines);
            const QString sum = QLatin1Char('=') + XLanguage::Tr(636) + QLatin1Char(':');
            row->AppendUnit(new XTableUnit(sum + XFormatTool::FormatDouble(figures.submitted, 2), false));
            row->AppendUnit(new XTableUnit(sum + XFormatTool::FormatDouble(figures.reviewed, 2), false));
            row->AppendUnit(new XTableUnit(XFormatTool::FormatDouble(figures.in, 2) + QLatin1Char('/') +
                                               XFormatTool::FormatDouble(figures.out, 2) + QLatin1Char('/') +
                                               XFormatTool::FormatDouble(figures.in - figures.out, 2),
                                           false));
        }
        rows << row;
    }
    table_->Refresh(rows);
    if (!imageDialog_)
        imageDialog_ = new qav::ui::dialog::XImageDialog(nullptr, true);
}

QMap<QString, QVariant> XSheetPlanView::FormParams() const
{
    QMap<QString, QVariant> params;
    if (batch_)
        params.insert(QStringLiteral("batch"), QVariant::fromValue(batch_));
    if (engineering_)
        params.insert(QStringLiteral("engineering"), QVariant::fromValue(engineering_));
    params.insert(QStringLiteral("project"), QVariant::fromValue(project_));
    return params;
}

void XSheetPlanView::Print()
{
    QMap<QString, QVariant> params = FormParams();
    params.insert(QStringLiteral("materialList"), QVariant::fromValue(pieces_));
    emit SendCommand(6, 211, params);
}

XOptimizeSlabEntity* XSheetPlanView::NewOptimizeJob() const
{
    const QString name = (project_ ? project_->GetName() : QString()) + QLatin1Char('-') + OwnerName();
    auto* job = new XOptimizeSlabEntity(GetEnterpriseId(), name, 2200, 1800, 0, true, true);
    QList<XOptimizeSlabDemandEntity*> demands;
    for (const XMaterialEntity* piece : pieces_)
        demands << new XOptimizeSlabDemandEntity(QString(), XGeometricTool::RoundMm(piece->GetLength()), XGeometricTool::RoundMm(piece->GetWidth()),
                                                 piece->GetRightAmound());
    job->AppendDemandList(demands);
    return job;
}

void XSheetPlanView::ViewExtendBtn(const QString& caption)
{
    XBaseView::ViewExtendBtn(caption);
    if (caption == XLanguage::Tr(1238)) {
        QMap<QString, QVariant> params = FormParams();
        params.insert(QStringLiteral("materialList"), QVariant::fromValue(pieces_));
        emit SendCommand(6, 215, params);
    } else if (caption == XLanguage::Tr(819)) {
        std::unique_ptr<XOptimizeSlabEntity> job(NewOptimizeJob());
        XInfo info;
        if (!job->Save(info)) {
            info.SetError();
            emit SendCommandMsg(info);
        }
        // The list is opened without materials: it only shows the job saved here and makes none.
        emit SendCommand(6, 10029, QMap<QString, QVariant>());
    }
}

XMaterialEntity* XSheetPlanView::Piece(const QString& placementId) const
{
    for (XMaterialEntity* piece : pieces_)
        if (piece->GetWindowTypeMaterialId() == placementId)
            return piece;
    return nullptr;
}

void XSheetPlanView::OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty()) {
        X_LOG_INFO << QStringLiteral("板材计划视图中表格操作按钮点击槽执行，但strEntityIdList中没有值！");
        return;
    }
    XMaterialEntity* piece = Piece(strEntityIdList.first().toString());
    if (!piece)
        return;
    if (btnName == XLanguage::Tr(829)) {
        if (piece->GetIsIrregular() && piece->GetSlabMaterialEntity() && imageDialog_) {
            imageDialog_->Update(piece->GetSlabMaterialEntity());
            imageDialog_->show();
            imageDialog_->raise();
            imageDialog_->activateWindow();
        }
    } else if (btnName == XLanguage::Tr(1125)) {
        for (const QVariant& id : strEntityIdList)
            ApplyCost(id.toString(), btnName);
    } else if (btnName == XLanguage::Tr(1238)) {
        qav::ui::dialog::XPrintInputNumDialog dialog(XLanguage::Tr(1246), piece->GetRightAmound());
        if (qav::ui::custom::XModalHook::Exec(&dialog) != 1 || dialog.GetNum() <= 0)
            return;
        QMap<QString, QVariant> params = FormParams();
        params.insert(QStringLiteral("printNum"), dialog.GetNum());
        params.insert(QStringLiteral("materialList"), QVariant::fromValue(QList<XMaterialEntity*>{piece}));
        emit SendCommand(6, 215, params);
    }
}

qav::entity::jxc::XApplyCostItemEntity* XSheetPlanView::NewCostLine(const XMaterialEntity* piece) const
{
    // The piece's money: its unit price over its area, in hundredths cut toward zero.
    const double area = piece->GetWidth() * piece->GetLength() / 1000000.0;
    qint64 money = 0;
    if (!XFormatTool::MoneyInt64FromDouble(piece->GetUnitPrice() * area, money))
        money = 0;
    auto* item = new qav::entity::jxc::XApplyCostItemEntity(GetEnterpriseId(), qav::core::NULL_STRING);
    item->SetMaterialId(piece->GetId());
    if (project_)
        item->SetProjectId(project_->GetId());
    if (batch_)
        item->SetBatchId(batch_->GetId());
    if (const XEngineeringEntity* engineering = engineering_ ? engineering_ : piece->GetEngineeringEntity())
        item->SetEngineeringId(engineering->GetId());
    item->SetLength(piece->GetLength());
    item->SetWidth(piece->GetWidth());
    item->SetAmound(piece->GetRightAndLeftAmound());
    item->SetMoneyInt64(money);
    item->SetRemark(XLanguage::Tr(353) + QLatin1Char(':') + QString::number(area, 'f', 2) + XLanguage::Tr(271) +
                    QLatin1Char(',') + XLanguage::Tr(867) + QLatin1Char(':') +
                    QString::number(piece->GetUnitPrice(), 'f', 2) + XLanguage::Tr(900) + QLatin1Char('/') +
                    XLanguage::Tr(271));
    return item;
}

void XSheetPlanView::ApplyCost(const QString& placementId, const QString& caption)
{
    const XMaterialEntity* piece = Piece(placementId);
    if (!piece)
        return;
    // The dispatcher takes the line over into the pending cost application.
    emit SendCommand(0, 823, {{QStringLiteral("pEntity"), QVariant::fromValue<QObject*>(NewCostLine(piece))}});
    qav::ui::XMainWindow::PlusOneAtTableButton(table_, placementId, caption);
}

} // namespace qav::ui::view
