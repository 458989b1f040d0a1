// The cost breakdown of one unit of a door/window instance.
#include "ui/view/produce/x_unit_cost_analysis_view.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_unit_cost_analysis_material_table_row.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_extfun.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/widget/x_pie_chart.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/produce/x_print_template_choices.h"
#include "x_application.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

namespace qav::ui::view {

using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XPieChart;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;

namespace {
QString Tr(qav::core::XLanguageContentType id) { return XLanguage::Tr(id); }
QString Money(double value) { return XFormatTool::FormatMoney(value); }
// The unit cost report's print template choice.
constexpr int SETTING_PRINT_TEMPLATE = 258;
// Used twice with the same meaning: to list the choices of the material table's template box and
// to tag the command sent by Print. Both must use one value, or a template picked in the box would
// not fit the type named in the command.
constexpr int PRINT_TEMPLATE_TYPE = 8;

// amount / total × 100 with two decimals and "%"; 0 for a zero total, never "inf" or "nan".
QString Share(double amount, double total)
{
    // A total within 1e-12 of zero counts as zero, so rounding residue is never divided by. Amount
    // 50 of total 200 gives 25; a negative amount keeps its sign. The isfinite test below catches
    // what the threshold lets through, such as a NaN total, which compares false here.
    const double share = std::fabs(total) <= 1e-12 ? 0.0 : amount / total * 100;
    return XFormatTool::FormatDouble(std::isfinite(share) ? share : 0.0, 2) + QStringLiteral("%");
}

// Whether one of the priced materials is a profile to optimise: it costs its share of one stock bar,
// where the plan buys whole bars, so the material figure differs from the plan's on purpose.
bool PricesShareOfStockBar(const XDoorWindowEntity* doorWindow, const XEnterpriseEntity& enterprise)
{
    // The first match settles the answer. A material whose type id the enterprise does not know
    // cannot be judged and is passed over.
    for (const auto* material : doorWindow->GetUcaMaterialTable()) {
        const auto* type = enterprise.GetMaterialTypeById(material->GetTypeId());
        if (type && material->GetIsOptimizeLine(type))
            return true;
    }
    return false;
}
} // namespace

// Only the id is kept here. The project and the door/window are loaded by InitUiAndData, so
// nothing that reads them may run before it has succeeded.
XUnitCostAnalysisView::XUnitCostAnalysisView(const QString& doorWindowId, QWidget* parent)
    : XBaseView(11, doorWindowId, parent), doorWindowId_(doorWindowId)
{
    SetHelpType(86);
}

// The view owns the project that Load queried. doorWindow_ was looked up inside that project, so
// it is not deleted on its own and must not be used after this point. Qt destroys the child
// widgets after this body, so they outlive the project.
XUnitCostAnalysisView::~XUnitCostAnalysisView() { delete project_; }

// Works in two queries: the first climbs from the door/window id to its project, the second fills
// that project. Then come the property calculation and the cost analysis, whose results stay on
// doorWindow_ for the Build methods to read. On false the reason is in info; a project already
// loaded stays in project_ until the destructor frees it.
bool XUnitCostAnalysisView::Load(XInfo& info, const QString& progress)
{
    auto& projects = qav::service::customer::XProjectService::GetService();
    project_ = projects.QueryParamAndParent(doorWindowId_, QStringLiteral("dw_e_p"), {});
    if (!project_) {
        info.Append(10064);
        info.SetError();
        return false;
    }
    project_->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
    // Emptied before the full load, so that what the first query put in the list does not stand
    // beside what the second one brings.
    project_->SetEngineeringList({});
    // The whole project: general costs are spread by project and engineering areas.
    projects.QueryParam({project_}, qav::core::XBeanTool::InitLoadMap({"pup", "pc", "pm", "e", "edw", "wt", "wtp", "pel",
                                                                       "subWt", "dwpv", "dwppv", "rms", "ams", "dwi"}));
    // Set again after the load, so that the calculation below works with the application's
    // enterprise object whatever the query left there.
    project_->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
    // info carries options into the calculation as well as errors out of it, so this must be set
    // before the call.
    info.AppendParam(QStringLiteral("useDwProposePv"), true);
    project_->BeginPropertyByE_Dw_Wt(info);
    if (!info.GetIsFunResult())
        return false;
    // Looked up by id in the loaded project, so the pointer belongs to the same object tree as the
    // areas and costs. The window type is required as well, because BuildBasicData uses it without
    // a further check.
    doorWindow_ = project_->GetDoorWindowById(doorWindowId_);
    if (!doorWindow_ || !doorWindow_->GetWindowTypeEntity()) {
        // Cleared so that a door/window without its window type is not taken for a usable one;
        // PrintAnalysis tests this pointer.
        doorWindow_ = nullptr;
        info.Append(10064);
        info.SetError();
        info.SetIsFunResult(false);
        return false;
    }
    SetTitle(Tr(927) + QStringLiteral("[") + doorWindow_->GetCode() + QStringLiteral("]"));
    // The analysis gets the view's own progress id and the band 20 to 80, which fits between the 5
    // sent before Load and the 90 sent before the material table is filled.
    info.AppendParam(QStringLiteral("taskId"), progress);
    info.AppendParam(QStringLiteral("bStep"), 20);
    info.AppendParam(QStringLiteral("eStep"), 80);
    // Connected before the analysis starts, since progress sent during the call would otherwise
    // reach nobody.
    connect(doorWindow_, &qav::core::XBaseEntity::SendInitProgress, this, &XBaseView::SendInitProgress);
    doorWindow_->BeginUnitCostAnalysis(info);
    return info.GetIsFunResult();
}

bool XUnitCostAnalysisView::InitUiAndData(XInfo& info)
{
    const QString progress = qav::core::XBaseEntity::GetNewId();
    // Load changes the title to one with the door/window's code, so later progress messages carry
    // a different title; the shared id ties them together.
    emit SendInitProgress(progress, GetTitle(), 5);
    X_LOG_DEBUG << QStringLiteral("实例成本分析数据初始化---开始");
    if (!Load(info, progress)) {
        // Progress is closed with 100 on failure too, so the task does not stay open. No layout or
        // table has been created at this point.
        emit SendInitProgress(progress, GetTitle(), 100);
        return false;
    }
    auto& config = qav::service::ui::XUiConfigService::GetService();
    const int areaDecimals = config.GetIntVal(64);
    const int totalAreaDecimals = config.GetIntVal(77);
    // Read before the material table is built, because the template box takes it as its initial
    // choice.
    printTemplateId_ = config.GetStrVal(SETTING_PRINT_TEMPLATE);

    auto* layout = new QHBoxLayout(this);
    auto* basic = new QGroupBox(Tr(928), this);
    // Stretch 1 against 3 gives this box about a quarter of the width. The cost table and the pie
    // share the rest equally: of 1500, roughly 375 here and 562 for each of them, before margins.
    layout->addWidget(basic, 1);
    auto* right = new QVBoxLayout();
    auto* costRow = new QHBoxLayout();
    right->addLayout(costRow);
    layout->addLayout(right, 3);
    BuildBasicData(basic, areaDecimals, totalAreaDecimals);
    // The value column is the widest: it holds a cost's rate with its type text, or how the
    // materials are priced; the four fit the table's share of a 1500 wide view.
    costTable_ = new XEnhanceTableWidget(this, Tr(896),
                                         {XTableColumn(Tr(3), 0.8), XTableColumn(Tr(895), 1.4),
                                          XTableColumn(Tr(924), 1.0), XTableColumn(Tr(929), 0.8)},
                                         true, false, false, true);
    costRow->addWidget(costTable_, 1);
    BuildCostTable();
    pie_ = new XPieChart(Tr(913), this);
    pie_->SetIsDrawPercentage(false);
    pie_->SetData(doorWindow_->GetUcaPieChart());
    costRow->addWidget(pie_, 1);
    materialTable_ = new XEnhanceTableWidget(
        this, Tr(600),
        {XTableColumn(Tr(131), 1.0), XTableColumn(Tr(45), 2.0), XTableColumn(Tr(867), 1.0), XTableColumn(Tr(868), 1.0),
         XTableColumn(Tr(73), 1.0), XTableColumn(Tr(924), 1.0), XTableColumn(Tr(930), 1.0), XTableColumn(Tr(632), 1.0),
         XTableColumn(Tr(249), 2.0)},
        true, false, false,
        {new qav::ui::custom::XTableExtfun(
            Tr(1385), PrintTemplateChoices(project_->GetEnterpriseId(), PRINT_TEMPLATE_TYPE), printTemplateId_)},
        {}, {}, true);
    connect(materialTable_, &XEnhanceTableWidget::SendExtendCBox, this, &XUnitCostAnalysisView::SendPrintTemplateSelected);
    right->addWidget(materialTable_, 1);
    emit SendInitProgress(progress, GetTitle(), 90);
    BuildMaterialTable();
    AppendViewExtendBtn(81);
    // ViewExtendBtn recognises this button by its caption alone, so the text built here and the
    // one compared there must stay the same expression.
    AppendViewExtendBtn(XLanguage::Tr({81, 927}), QIcon(QStringLiteral(":/option/OptionPrinting.png")));
    emit SendInitProgress(progress, GetTitle(), 100);
    X_LOG_DEBUG << QStringLiteral("实例成本分析数据初始化---结束");
    return true;
}

// Fills the left box from the analysed door/window, so it may run only after Load has succeeded.
// The enterprise, series and engineering may be missing; their texts are then left empty.
void XUnitCostAnalysisView::BuildBasicData(QWidget* box, int areaDecimals, int totalAreaDecimals)
{
    auto* enterprise = project_->GetEnterpriseEntity();
    const auto* windowType = doorWindow_->GetWindowTypeEntity();
    const qav::entity::customer::XEngineeringEntity* engineering = project_->GetEngineering(doorWindow_->GetEngineeringId());
    const qav::entity::doorwindow::XSeriesEntity* series = nullptr;
    if (enterprise) {
        for (const auto* candidate : enterprise->GetSeriesList())
            if (candidate && candidate->GetId() == windowType->GetSeriesId())
                series = candidate;
    }
    auto* layout = new QVBoxLayout(box);
    const QSize thumbnail(qav::service::ui::XUiConfigService::GetService().GetIntVal(501),
                          qav::service::ui::XUiConfigService::GetService().GetIntVal(502));
    layout->addWidget(new qav::ui::custom::XImageLabel(doorWindow_->GetDefImage(thumbnail), 400, 320, box));
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    layout->addStretch();
    const QString squareMetre = Tr(271);
    QString summary;
    // With brand B, series S and type T the summary opens with "B->S->T"; a series without a brand
    // gives "S->T".
    if (series && series->GetDoorWindowBrandEntity())
        summary = series->GetDoorWindowBrandEntity()->GetName() + QStringLiteral("->");
    summary += (series ? series->GetName() : QString()) + QStringLiteral("->") + windowType->GetName() + QStringLiteral("  ")
        + Tr(867) + QStringLiteral(":") + Money(doorWindow_->GetUnitPrice()) + Tr(900) + QStringLiteral("/") + squareMetre
        + QStringLiteral("  ") + Tr(353) + QStringLiteral(":") + XFormatTool::FormatDouble(doorWindow_->GetUnitArea(), areaDecimals)
        + squareMetre + QStringLiteral("  ") + Tr(913) + QStringLiteral(":") + Money(doorWindow_->GetUnitTotalPrice())
        + Tr(900) + QStringLiteral("/") + Tr(365);
    auto* summaryLabel = new QLabel(summary, box);
    summaryLabel->setObjectName(QStringLiteral("summary"));
    summaryLabel->setWordWrap(true);
    grid->addWidget(summaryLabel, 0, 0, 1, 4);
    // Caption in column 0, value across the other three. Row 3 is laid out by hand because it
    // holds two caption and value pairs.
    const auto addRow = [grid, box](int row, const QString& caption, const QString& value, bool wrap) {
        grid->addWidget(new QLabel(caption + QStringLiteral(":"), box), row, 0);
        auto* label = new QLabel(value, box);
        label->setWordWrap(wrap);
        grid->addWidget(label, row, 1, 1, 3);
    };
    const QString engineeringName = engineering ? engineering->GetName() : QString();
    addRow(1, Tr(355), project_->GetName(), false);
    addRow(2, Tr(176), engineeringName, false);
    grid->addWidget(new QLabel(Tr(45) + QStringLiteral(":"), box), 3, 0);
    grid->addWidget(new QLabel(doorWindow_->GetName(), box), 3, 1);
    grid->addWidget(new QLabel(Tr(120) + QStringLiteral(":"), box), 3, 2);
    grid->addWidget(new QLabel(doorWindow_->GetCode(), box), 3, 3);
    addRow(4, Tr(266), XFormatTool::FormatDouble(doorWindow_->GetUnitArea(), areaDecimals) + squareMetre, false);
    addRow(5, Tr(273), doorWindow_->GetPosition(), true);
    // The craft texts of project, engineering and door/window are joined directly, from the
    // general to the particular.
    addRow(6, Tr(274),
           project_->GetMakeCraft() + (engineering ? engineering->GetMakeCraft() : QString()) + doorWindow_->GetMakeCraft(),
           true);
    addRow(7, Tr(275),
           project_->GetInstallCraft() + (engineering ? engineering->GetInstallCraft() : QString())
               + doorWindow_->GetInstallCraft(),
           true);
    addRow(8, XLanguage::Tr({3, 267}), XFormatTool::FormatDouble(doorWindow_->GetPTotalArea(), totalAreaDecimals) + squareMetre,
           false);
    addRow(9, XLanguage::Tr({5, 267}), XFormatTool::FormatDouble(doorWindow_->GetETotalArea(), totalAreaDecimals) + squareMetre,
           false);
}

void XUnitCostAnalysisView::BuildCostTable()
{
    // The total comes from the analysis and is not summed from the rows. Shares are measured
    // against it and the last row shows it.
    const double total = doorWindow_->GetUnitTotalPrice();
    QList<XTableRow*> rows;
    int number = 0;
    const auto add = [&](const QString& name, const QString& value, double amount) {
        auto* row = new XTableRow(++number);
        row->AppendUnit(name).AppendUnit(value).AppendUnit(Money(amount)).AppendUnit(Share(amount, total));
        rows.append(row);
    };
    add(Tr(915), QString(), doorWindow_->GetUcaProfit());
    auto* enterprise = project_->GetEnterpriseEntity();
    const bool stockBars = enterprise && PricesShareOfStockBar(doorWindow_, *enterprise);
    add(Tr(104), stockBars ? Tr(30600) : QString(), doorWindow_->GetUcaMaterialCost());
    for (const auto* entry : doorWindow_->GetPcTable()) {
        const auto* general = entry ? entry->GetCurrencyCostEntity() : nullptr;
        // Skipped before add is called, so no number is used up: with three entries of which the
        // second is skipped, the others become rows 3 and 4 and the total row 5.
        if (!general)
            continue;
        // GetTypeString returns its text through the info object; a new one for each entry keeps
        // one cost's text out of the next.
        XInfo type;
        general->GetTypeString(type);
        add(general->GetName(), Money(entry->GetValue()) + type.GetInfo(), entry->GetCurPrice());
    }
    auto* totalRow = new XTableRow(++number);
    totalRow->AppendUnit(Tr(636)).AppendUnit(QString()).AppendUnit(Money(total)).AppendUnit(QString());
    rows.append(totalRow);
    costTable_->Refresh(rows);
}

void XUnitCostAnalysisView::BuildMaterialTable()
{
    QList<qav::core::XUnitCostAnalysisMaterialTableRow> list;
    doorWindow_->GetUcaMaterialRows(project_->GetEnterpriseEntity(), list);
    QList<XTableRow*> rows;
    for (int i = 0; i < list.size(); ++i) {
        const auto& line = list.at(i);
        auto* row = new XTableRow(line.materialId, i + 1);
        // The cells follow the nine columns declared in InitUiAndData by position only, so a
        // column added or moved there needs the same change here.
        row->AppendUnit(line.groupName).AppendUnit(line.materialName).AppendUnit(XFormatTool::FormatDouble(line.price, 4))
            .AppendUnit(line.unit).AppendUnit(XFormatTool::FormatDouble(line.amount, 2)).AppendUnit(XFormatTool::FormatDouble(line.money, 4))
            .AppendUnit(XFormatTool::FormatDouble(line.rate, 2)).AppendUnit(XFormatTool::FormatDouble(line.moneyWithRate, 4))
            .AppendUnit(line.position);
        rows.append(row);
    }
    materialTable_->Refresh(rows);
}

void XUnitCostAnalysisView::SendPrintTemplateSelected(const QString& title, const QVariant& value)
{
    Q_UNUSED(title);
    // Print reads the member, so the choice applies to the next print at once; the saved setting
    // brings it back when a view is opened later.
    printTemplateId_ = value.toString();
    qav::service::ui::XUiConfigService::GetService().SetVal(SETTING_PRINT_TEMPLATE, printTemplateId_);
}

void XUnitCostAnalysisView::ViewExtendBtn(const QString& caption)
{
    XBaseView::ViewExtendBtn(caption);
    if (caption == XLanguage::Tr({81, 927}))
        PrintAnalysis();
}

void XUnitCostAnalysisView::PrintAnalysis()
{
    // The form prints the figures this view's analysis worked out, from the view's project.
    if (!project_ || !doorWindow_)
        return;
    // The project is passed as a pointer and stays owned by this view. curEntityId carries the
    // door/window's id here, whereas Print puts the template id under the same key.
    emit SendCommand(6, 13,
                     {{QStringLiteral("project"), QVariant::fromValue<QObject*>(project_)},
                      {QStringLiteral("curEntityId"), doorWindow_->GetId()}});
}

void XUnitCostAnalysisView::Print()
{
    emit SendCommand(6, 836,
                     {{QStringLiteral("baseEntity"), QVariant::fromValue<QObject*>(doorWindow_)},
                      {QStringLiteral("curEntityId"), printTemplateId_},
                      {QStringLiteral("XPrintTemplateType"), PRINT_TEMPLATE_TYPE}});
}

} // namespace qav::ui::view
