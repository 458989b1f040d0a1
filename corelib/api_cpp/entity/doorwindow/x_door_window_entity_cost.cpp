// The unit cost analysis of a door/window instance: what one piece costs and earns.
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"

namespace qav::entity::doorwindow {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::produce::XCurrencyCostEntity;
using qav::entity::produce::XProjectCostEntity;

namespace {

// Works out what one piece of a door/window instance costs and earns, and leaves the figures in
// members that the getters, the pie chart and the material rows read. BeginUnitCostAnalysis drives
// the run: it clears the last results, resolves project, job, enterprise and series, collects the
// window type's materials and prices them through MaterialCost. AddCostItem then adds one cost
// item at a time to the same totals, so areas, unit price and selling price have to be set before
// it runs. A run that stops early keeps the figures filled in so far, so the result flag must be
// read first.
const QString TITLE = QStringLiteral("单实例成本分析");

// Zero or below within two decimals, as the figures are shown.
bool NotPositive(double value) { return value < 0 || qav::core::XGeometricTool::GetDoubleEqual(value, 0, 2); }

// Reports why a run ends and marks it as failed. The callers here return on their own right after
// it and ignore the returned false.
bool Stop(XInfo& info, const QString& text, bool warning)
{
    info.Append(text);
    if (warning)
        info.SetWarning();
    info.SetIsFunResult(false);
    return false;
}

} // namespace

// Materials and cost rows are owned, so they are deleted before the lists are emptied. Pointers
// taken earlier from GetUcaMaterialTable or GetPcTable are invalid afterwards.
void XDoorWindowEntity::ClearCostResults()
{
    pTotalArea_ = 0;
    eTotalArea_ = 0;
    unitPrice_ = 0;
    unitTotalCost_ = 0;
    unitTotalPrice_ = 0;
    ucaMaterialCost_ = 0;
    ucaProfit_ = 0;
    qDeleteAll(ucaMaterialTable_);
    ucaMaterialTable_.clear();
    ucaPieChart_.clear();
    qDeleteAll(pcTable_);
    pcTable_.clear();
}

// Gives the cost of the material's whole quantity, not of one piece; the caller divides the sum
// later. Lengths come in mm and slab areas in mm², hence the divisions by 1000 and 1000000. A
// material whose type the enterprise does not know costs 0.
double XDoorWindowEntity::MaterialCost(const XMaterialEntity* material, XEnterpriseEntity* enterprise) const
{
    using namespace qav::entity::material;
    const XMaterialTypeEntity* type = enterprise->GetMaterialTypeById(material->GetTypeId());
    if (!type)
        return 0;
    const double pieces = material->GetRightAndLeftAmound();
    const double price = material->GetUnitPrice();
    double cost = 0;
    switch (type->GetType()) {
    case XMT_LINE:
        if (material->GetIsOptimizeLine(type)) {
            // The price is that of one stock bar of the default optimisation length.
            const double stock = material->GetDefOptimizeLength() / 1000;
            // A bar price of 120 with a stock length of 6000 makes 20 per metre, so 4 pieces of
            // 1500 cost 4 * 1.5 * 20 = 120. The test on the stock length avoids a division by
            // zero.
            cost = stock > 0 ? pieces * (material->GetLength() / 1000) * (price / stock) : 0;
        } else {
            cost = price * (material->GetLength() / 1000) * pieces; // per metre
        }
        break;
    case XMT_SLAB:
        cost = price * (material->GetSlabArea() / 1000000) * pieces; // per m²
        break;
    case XMT_COUNT:
    case XMT_LIQUID:
        cost = price * pieces;
        break;
    default:
        return 0;
    }
    // The loss is a fraction added on top: a cost of 120 with a loss of 0.05 becomes 126.
    return cost + material->GetLoss() * cost;
}

// The project's row overrides the item's own value, a row that is not open drops the item, and
// without a row the item's value applies. Both total areas are used as divisors unchecked here;
// the tests in BeginUnitCostAnalysis keep them above zero.
bool XDoorWindowEntity::AddCostItem(XCurrencyCostEntity* item, XProjectEntity* project, const XSeriesEntity* series)
{
    const int type = item->GetType();
    if (type < 0 || type > 3)
        return false;
    XProjectCostEntity* row = nullptr;
    // Type 0 is priced per series, so its row must match the series too; the other types take the
    // first row of the item.
    for (XProjectCostEntity* candidate : project->GetProjectCostList()) {
        if (candidate && candidate->GetCurrencyCostId() == item->GetId()
            && (type != 0 || candidate->GetSeriesId() == series->GetId())) {
            row = candidate;
            break;
        }
    }
    if (row && !row->GetIsOpen())
        return false;
    // The price and share written below belong to this analysis, so they go into a clone or a new
    // row and leave the project's own row as it is.
    XProjectCostEntity* cost = nullptr;
    if (row)
        cost = row->Clone();
    else if (type == 0)
        cost = new XProjectCostEntity(item->GetId(), project->GetId(), series->GetId(), item->GetValue());
    else
        cost = new XProjectCostEntity(item->GetId(), project->GetId(), item->GetValue());
    const double v = cost->GetValue();
    double price = 0;
    // For a unit area of 2 and a unit price of 600: type 0 with value 30 gives 30 * 2 = 60; type 1
    // spreads 3000 over a job of 100 m², 3000 / 100 * 2 = 60; type 2 does the same over the
    // project's area; type 3 is a fraction of the selling price, 2 * 600 * 0.05 = 60.
    switch (type) {
    case 0: price = v * unitArea_; break;
    case 1: price = v / eTotalArea_ * unitArea_; break;
    case 2: price = v / pTotalArea_ * unitArea_; break;
    default: price = unitArea_ * unitPrice_ * v; break;
    }
    cost->SetCurPrice(price);
    unitTotalCost_ += price;
    qav::ui::custom::XPieChart::XPieChartData slice;
    slice.title = item->GetName();
    slice.value = price;
    ucaPieChart_.append(slice);
    // A piece without a selling price has no shares to show.
    const double share = qav::core::XGeometricTool::GetDoubleEqual(unitTotalPrice_, 0, 6) ? 0 : price / unitTotalPrice_ * 100;
    // A price of 60 in a selling price of 1200 is a share of 5 percent.
    cost->SetProportion(qav::core::XFormatTool::FormatDouble(share, 2) + QLatin1Char('%'));
    cost->SetCurrencyCostEntity(item->Clone());
    pcTable_.append(cost);
    return true;
}

void XDoorWindowEntity::GetUcaMaterialRows(XEnterpriseEntity* enterprise,
                                           QList<qav::core::XUnitCostAnalysisMaterialTableRow>& rows) const
{
    if (!enterprise)
        return;
    // The pieces the analysis shared each material's quantity by (its door/window count).
    XMaterialEntity::GetUnitCostAnalysisTableList(enterprise->GetMaterialBrandList(), enterprise->GetMaterialTypeList(),
                                                  ucaMaterialTable_, rows, GetAmoundByWindowType());
}

void XDoorWindowEntity::BeginUnitCostAnalysis(XInfo& info)
{
    // False from the start, so an early return counts as a failure and the test after GetMaterial
    // sees whether that call reported success.
    info.SetIsFunResult(false);
    const QMap<QString, QVariant>& params = info.GetParamsMap();
    const QString taskId = params.value(QStringLiteral("taskId")).toString();
    const QVariant bValue = params.value(QStringLiteral("bStep"));
    const QVariant eValue = params.value(QStringLiteral("eStep"));
    const int b = bValue.isValid() ? bValue.toInt() : 0;
    const int e = eValue.isValid() ? eValue.toInt() : 100;
    // Maps the run into the caller's range: steps 20 to 60 give a span of 40, so 10 percent is
    // reported as 24 and 30 percent as 32.
    const double span = e - b;
    const auto progress = [&](double percent, bool always) {
        if (always || !taskId.isEmpty())
            emit SendInitProgress(taskId, TITLE, int(percent));
    };
    // Every run starts from nothing: a second run shows the same figures as the first.
    ClearCostResults();

    // The first link that leads to a project wins; a parent job without one does not end the
    // search.
    XProjectEntity* project = nullptr;
    if (parentEngineering_ && parentEngineering_->GetParentProject())
        project = parentEngineering_->GetParentProject();
    else if (parentProcessDraw_ && parentProcessDraw_->GetParentByProject())
        project = parentProcessDraw_->GetParentByProject();
    else if (engineering_)
        project = engineering_->GetParentProject();
    if (!project) {
        Stop(info, QStringLiteral("未配置项目实体"), false);
        return;
    }
    pTotalArea_ = project->GetAreaByDw();
    if (!windowType_) {
        Stop(info, QStringLiteral("未配置模型实体"), false);
        return;
    }
    // The piece count divides the material cost further down, so it must be above zero.
    if (GetAmoundByWindowType() <= 0) {
        Stop(info, QStringLiteral("当前实例数量小于等于0"), true);
        return;
    }
    if (NotPositive(pTotalArea_)) {
        Stop(info, QStringLiteral("当前项目总面积小于等于0"), true);
        return;
    }
    XEngineeringEntity* engineering = parentEngineering_ ? parentEngineering_ : engineering_;
    if (!engineering) {
        Stop(info, QStringLiteral("未配置工程实体"), false);
        return;
    }
    eTotalArea_ = engineering->GetDoorWindowArea();
    // This area divides the type 1 costs, as the project's area divides those of type 2.
    if (NotPositive(eTotalArea_)) {
        Stop(info, QStringLiteral("当前工程总面积小于等于0"), true);
        return;
    }
    XEnterpriseEntity* enterprise = project->GetEnterpriseEntity();
    if (!enterprise) {
        Stop(info, QStringLiteral("未配置企业实体"), false);
        return;
    }
    XSeriesEntity* series = nullptr;
    for (XSeriesEntity* candidate : enterprise->GetSeriesList()) {
        if (candidate && candidate->GetId() == windowType_->GetSeriesId()) {
            series = candidate;
            break;
        }
    }
    if (!series) {
        Stop(info, QStringLiteral("未配置系列实体"), false);
        return;
    }
    unitPrice_ = project->GetUnitPriceBySeries(series);
    if (NotPositive(unitPrice_)) {
        Stop(info, QStringLiteral("当前实例所属系列在项目中未配置价格"), false);
        return;
    }
    progress(b + span * 0.1, false);

    info.AppendParam(QStringLiteral("isPm"), true);
    windowType_->GetMaterial(ucaMaterialTable_, info, 0, {}, {}, true);
    if (!info.GetIsFunResult()) {
        progress(e, true);
        return;
    }
    // Takes back the success of GetMaterial; the flag is to stand for the whole analysis.
    info.SetIsFunResult(false);
    progress(b + span * 0.3, false);
    qav::entity::produce::XProcessDrawEntity::MergeMaterial(ucaMaterialTable_, false);
    // The list holds the quantities of all pieces; every figure of it that is shown or printed is
    // that of one piece, so each material is told how many pieces share it.
    const int pieces = GetAmoundByWindowType();
    for (XMaterialEntity* material : qAsConst(ucaMaterialTable_)) {
        const double cost = MaterialCost(material, enterprise);
        material->SetCalculationPrice(cost);
        material->SetDoorWindowCount(pieces);
        ucaMaterialCost_ += cost;
    }
    // Materials of 600 and 400 for 5 pieces make 200 for one piece.
    ucaMaterialCost_ /= pieces;
    unitTotalCost_ += ucaMaterialCost_;
    // Must precede the cost items, whose shares are measured against it.
    unitTotalPrice_ = unitArea_ * unitPrice_;

    // A skipped item leaves no trace in the total, the chart or the table.
    for (XCurrencyCostEntity* item : enterprise->GetCurrencyCostList()) {
        if (item)
            AddCostItem(item, project, series);
    }
    // Negative when the costs exceed the selling price.
    ucaProfit_ = unitTotalPrice_ - unitTotalCost_;
    qav::ui::custom::XPieChart::XPieChartData profit;
    profit.title = XLanguage::Tr(915);
    profit.value = ucaProfit_;
    // Prepending the profit first and the material second gives the order material, profit, cost
    // items.
    ucaPieChart_.prepend(profit);
    qav::ui::custom::XPieChart::XPieChartData material;
    material.title = XLanguage::Tr(104);
    material.value = ucaMaterialCost_;
    ucaPieChart_.prepend(material);
    progress(e, false);
    info.SetIsFunResult(true);
}

} // namespace qav::entity::doorwindow
