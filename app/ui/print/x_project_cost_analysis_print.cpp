// The project cost analysis report form.
#include "ui/print/x_project_cost_analysis_print.h"
#include "tool/cost/x_project_cost_model.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "x_application.h"
#include <QPainter>
#include <QtMath>
#include <limits>

namespace qav::ui::print {

using qav::core::XFormatTool;
using qav::core::XLanguage;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::doorwindow::XSeriesEntity;
using qav::entity::produce::XCurrencyCostEntity;
using qav::ui::custom::XPieChart;

namespace {

// Engineering charts on the first page and on each further page.
constexpr int FIRST_PAGE_CHARTS = 4;
// Two rows of four. DrawChartPage derives its first chart index from this count and from
// FIRST_PAGE_CHARTS.
constexpr int PAGE_CHARTS = 8;

QString Money(double value) { return XFormatTool::FormatMoney(value); }

// A chart of the form; every chart colours an item by its place in `titles`, so the project's pie
// and a job's pie show the same item in the same colour.
std::unique_ptr<XPieChart> MakeChart(const QString& title, const QSize& minimum, QList<XPieChart::XPieChartData> data,
                                     const QList<QColor>& colours, QStringList& titles)
{
    // `data` is taken by value because colouring changes its entries, so the caller's list keeps
    // its own. The colours have to be in place before SetData hands the entries to the chart.
    // `titles` is shared by reference across calls, which is what keeps an item's colour the same
    // from one pie to the next.
    auto chart = std::make_unique<XPieChart>(title);
    chart->SetScalePosition(false);
    chart->setMinimumSize(minimum);
    XPieChart::SetColorsByTitle(data, colours, titles);
    chart->SetData(data);
    chart->SetPercentageDev(-300);
    chart->SetRectDev(300);
    return chart;
}

} // namespace

XProjectCostAnalysisPrint::XProjectCostAnalysisPrint(qav::entity::customer::XProjectEntity* project,
                                                     const QList<qav::entity::material::XMaterialPlanEntity*>& materialPlanList)
    : project_(project), materialPlans_(materialPlanList), colours_(qav::core::cost::XProjectCostModel::GetPalette())
{
}

// Defined where XProjectCostModel and XPieChart are complete types, which deleting them through a
// unique_ptr requires.
XProjectCostAnalysisPrint::~XProjectCostAnalysisPrint() = default;

// The pointers stay owned by engineeringPies_. InitData clears that list and builds new charts, so
// a list obtained earlier must not be used after another InitData.
QList<XPieChart*> XProjectCostAnalysisPrint::GetEngineeringPieCharts() const
{
    QList<XPieChart*> charts;
    for (const auto& chart : engineeringPies_)
        charts.append(chart.get());
    return charts;
}

// An enterprise set on the form takes precedence over the project's own. The result is null when
// neither exists, so callers have to check it.
XEnterpriseEntity* XProjectCostAnalysisPrint::Enterprise() const
{
    return enterprise_ ? enterprise_ : (project_ ? project_->GetEnterpriseEntity() : nullptr);
}

// --- data ------------------------------------------------------------------------------------------

bool XProjectCostAnalysisPrint::InitData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    // Without a project there is nothing to collect. That is not reported as a failure, and the
    // page count is left untouched.
    if (!project_)
        return true;
    SetTitle(project_->GetName() + XLanguage::Tr(896));
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, GetTitle(), 20);
    // The totals grow by += while the rows and pies are built, so a repeated InitData would count
    // everything twice without this reset. Clearing sliceTitles_ restarts the assignment of
    // colours.
    totalArea_ = contractTotal_ = costTotal_ = 0.0;
    seriesRows_.clear();
    engineeringPies_.clear();
    sliceTitles_.clear();
    // The model has to be created and initialised before BuildSeriesRows and BuildEngineeringPie,
    // which both read from it.
    model_ = std::make_unique<qav::core::cost::XProjectCostModel>(project_, Enterprise());
    model_->Init();
    BuildSeriesRows();

    QList<XPieChart::XPieChartData> projectPie;
    double materialsTotal = 0.0;
    // Each job adds its costs to projectPie as it goes, while its materials are only summed.
    // Materials and profit are appended after the loop, because their project-wide values are not
    // known until all jobs are done.
    for (const XEngineeringEntity* job : project_->GetEngineeringList()) {
        if (job)
            BuildEngineeringPie(job, projectPie, materialsTotal);
    }
    XPieChart::XPieChartData materials;
    materials.title = XLanguage::Tr(104);
    materials.value = materialsTotal;
    projectPie.append(materials);
    XPieChart::XPieChartData profit;
    profit.title = XLanguage::Tr(915);
    // ProfitHundredths reads contractHundredths_ and costTotal_, so it may be called only after
    // the series rows and all job pies are built. The integer hundredths are scaled back to a
    // money amount for the slice.
    profit.value = ProfitHundredths() * qav::X_APPLICATION.moneyScale;
    projectPie.append(profit);
    projectPie_ = MakeChart(XLanguage::Tr(898), QSize(600, 500), projectPie, colours_, sliceTitles_);
    // The pie divides the contract: its caption reads the contract total, as the view's does.
    projectPie_->SetSummaryTotal(contractTotal_);

    QStringList details;
    // One "title:amount" entry with the currency text for each slice of the project pie, materials
    // and profit included. The statistics page prints the joined text under its last label.
    for (const XPieChart::XPieChartData& entry : projectPie)
        details.append(entry.title + QLatin1Char(':') + Money(entry.value) + XLanguage::Tr(900));
    costDetails_ = details.join(QLatin1Char(','));

    const int jobs = project_->GetEngineeringList().size();
    // The first page holds 4 charts and the rest are rounded up to pages of 8. With 4 jobs this is
    // 1 + 7 / 8 = 1 page, with 5 jobs 1 + 8 / 8 = 2, with 12 jobs 1 + 15 / 8 = 2, and with 13 jobs
    // 1 + 16 / 8 = 3.
    SetSumPage(1 + (qMax(jobs - FIRST_PAGE_CHARTS, 0) + PAGE_CHARTS - 1) / PAGE_CHARTS);
    emit SendInitProgress(progressId, GetTitle(), 100);
    return true;
}

void XProjectCostAnalysisPrint::BuildSeriesRows()
{
    auto& config = qav::service::ui::XUiConfigService::GetService();
    const int areaDecimals = config.GetIntVal(64);
    // The lines' amounts to the cent, and the contract their sum, as the view quotes them.
    for (const qav::core::cost::XProjectCostModel::XQuotationLine& line : model_->GetQuotation()) {
        // A series id that names no series of the enterprise prints with an empty name and the
        // project's price for it (0 without one).
        const XSeriesEntity* series = model_->GetSeries(line.seriesId);
        totalArea_ += line.area;
        QString name;
        if (series) {
            // The brand name, when there is one, is put directly in front of the series name with
            // no separator.
            if (series->GetDoorWindowBrandEntity())
                name = series->GetDoorWindowBrandEntity()->GetName();
            name += series->GetName();
        }
        // The four texts follow the column order of the table in DrawStatisticsPage: name, unit
        // price, area, amount.
        seriesRows_.append({name, Money(line.unitPrice), XFormatTool::FormatDouble(line.area, areaDecimals),
                            XFormatTool::FormatMoneyInt64(line.amountHundredths)});
    }
    // The contract is kept as whole hundredths, so profit and printed totals are computed without
    // floating-point drift. contractTotal_ is the same figure as a double, for the pie's summary.
    contractHundredths_ = model_->GetContractHundredths();
    contractTotal_ = contractHundredths_ * qav::X_APPLICATION.moneyScale;
    // The closing sum row leaves the price cell blank, since unit prices of different series do
    // not add up to anything.
    seriesRows_.append({XLanguage::Tr(636), QString(), XFormatTool::FormatDouble(totalArea_, areaDecimals),
                        XFormatTool::FormatMoneyInt64(contractHundredths_)});
}

// Builds one job's pie and at the same time feeds the project's figures: `projectPie`,
// `materialsTotal` and costTotal_. `job` must not be null; InitData skips such entries.
void XProjectCostAnalysisPrint::BuildEngineeringPie(const XEngineeringEntity* job,
                                                    QList<XPieChart::XPieChartData>& projectPie, double& materialsTotal)
{
    double materials = 0.0;
    // A job's materials are the plans carrying its id, each priced as unit price times amount.
    // Plans of other jobs are passed over.
    for (const auto* plan : qAsConst(materialPlans_)) {
        if (plan && plan->GetEngineeringId() == job->GetId())
            materials += plan->GetUnitPrice() * plan->GetAmound();
    }
    materialsTotal += materials;
    costTotal_ += materials;
    QList<XPieChart::XPieChartData> pie;
    XPieChart::Append(pie, XLanguage::Tr(104), materials);

    const double contract = model_->GetContract(job->GetId());

    double costs = materials;
    if (XEnterpriseEntity* enterprise = Enterprise()) {
        for (const XCurrencyCostEntity* cost : enterprise->GetCurrencyCostList()) {
            double amount = 0.0;
            // The order of the tests matters: GetCostAmount fills `amount` before it is compared.
            // A cost that is missing, cannot be determined or lies below LEAST_AMOUNT gets no
            // slice and enters no total, so slices and totals stay in step.
            if (!cost || !model_->GetCostAmount(cost, job->GetId(), amount) || amount < qav::core::cost::XProjectCostModel::LEAST_AMOUNT)
                continue;
            XPieChart::Append(pie, cost->GetName(), amount);
            XPieChart::Append(projectPie, cost->GetName(), amount);
            costTotal_ += amount;
            costs += amount;
        }
    }
    XPieChart::XPieChartData profit;
    profit.title = XLanguage::Tr(915);
    // What the job's contract leaves after materials and costs. It is negative when the costs
    // exceed the contract. Unlike the project's profit it is not rounded to hundredths first.
    profit.value = contract - costs;
    pie.append(profit);
    engineeringPies_.push_back(
        MakeChart(job->GetName() + XLanguage::Tr(897), QSize(400, 400), pie, colours_, sliceTitles_));
}

qint64 XProjectCostAnalysisPrint::ProfitHundredths() const
{
    // The contract less the cost total, both as printed, so that the three figures add up.
    qint64 cost = 0;
    // Example: a contract of 100000 hundredths and a cost total rounded to 62550 give a profit of
    // 37450.
    qint64 profit = contractHundredths_;
    // The smallest qint64 has no positive counterpart, so it is ruled out before -cost is formed.
    // The || chain stops at the first failure, so AddMoney never receives a cost that could not be
    // rounded.
    if (!XFormatTool::RoundMoneyHundredths(costTotal_, cost) || cost == std::numeric_limits<qint64>::min()
        || !XFormatTool::AddMoney(profit, -cost, profit))
        X_LOG_INFO << QStringLiteral("项目利润超出范围：") + (project_ ? project_->GetId() : QString());
    return profit;
}

// --- drawing ---------------------------------------------------------------------------------------

void XProjectCostAnalysisPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    // Also keeps the limits of qBound in order, since its lower bound of 1 must not exceed the
    // page count.
    if (GetSumPage() < 1)
        return;
    const int p = qBound(1, page, GetSumPage());
    XBasePrint::Draw(printer, painter, p);
    if (p == 1)
        DrawStatisticsPage(painter);
    else
        DrawChartPage(painter, p);
}

void XProjectCostAnalysisPrint::DrawChart(QPainter& painter, XPieChart* chart, const QRectF& cell, double captionHeight)
{
    // The caption band below the pie is the form's: the chart draws its slices without a title of
    // its own, which would print the same caption a second time over this one.
    // Labels keep 2 mm off the rules on either side.
    const double margin = ToPixel(2);
    // The caption band is taken off the bottom and the margin off both sides. qMax keeps a very
    // small cell from producing a negative size.
    const QRectF pie(cell.left() + margin, cell.top(), qMax(0.0, cell.width() - 2 * margin),
                     qMax(0.0, cell.height() - captionHeight));
    XPieChart::Draw(painter, pie.toRect(), QString(), chart->GetData(), QList<QColor>(), chart->GetIsDrawPercentage(),
                    chart->GetScalePosition(), chart->GetTextDev(), chart->GetPercentageDev(), chart->GetRectDev(),
                    chart->font(), chart->GetTextColor(), chart->GetTitleFont(), chart->GetTitleColor());
    // Font and pen are set after the pie is drawn, so the caption does not depend on what the
    // chart left in the painter.
    painter.setFont(m_textFont);
    painter.setPen(Qt::black);
    DrawTextByRect(painter, QRectF(cell.left(), cell.bottom() - captionHeight, cell.width(), captionHeight),
                   chart->GetSummaryTitle() + Money(chart->GetSummaryTotal()));
}

void XProjectCostAnalysisPrint::DrawStatisticsPage(QPainter& painter)
{
    const QRectF& R = m_bodyRect;
    const double L = R.left(), T = R.top(), W = R.width(), H = R.height();
    // `r` is one text row. The page has 22 of them, so the upper half is 11 rows high; `u` is the
    // horizontal unit for text insets and widths.
    const double u = W / 272, r = H / 22;
    painter.setPen(m_mediumPen);
    painter.drawLine(QLineF(L, T + H / 2, R.right(), T + H / 2));
    painter.drawLine(QLineF(L + W / 3, T, L + W / 3, T + H / 2));
    painter.drawLine(QLineF(R.right() - W / 3, T, R.right() - W / 3, T + H / 2));

    // The series table panel on the right.
    const double left = R.right() - W / 3;
    // The shares are 0.4 + 3 * 0.2 = 1, so one wide name column and three equal ones fill the
    // panel. Truncating to int can leave them slightly short of the right edge.
    const int a = int(W / 3 * 0.4), m = int(W / 3 * 0.2);
    painter.setPen(m_thinPen);
    for (int k = 0; k <= 10; ++k)
        painter.drawLine(QLineF(left, T + k * r, R.right(), T + k * r));
    // The column rules start one row down, because the panel's caption spans all four columns.
    for (double x : {left + a, left + a + m, left + a + 2.0 * m})
        painter.drawLine(QLineF(x, T + r, x, T + H / 2));
    painter.setPen(Qt::black);
    painter.setFont(m_boldFont);
    DrawTextByRect(painter, QRectF(left, T, W / 3, r), XLanguage::Tr(1006));
    const QList<int> headTexts{557, 867, 353, 913};
    const QList<double> widths{double(a), double(m), double(m), double(m)};
    double x = left;
    for (int c = 0; c < 4; ++c) {
        DrawTextByRect(painter, QRectF(x, T + r, widths.at(c), r), XLanguage::Tr(headTexts.at(c)));
        x += widths.at(c);
    }
    painter.setFont(m_textFont);
    // Rows 0 and 1 hold the caption and the headings, so entry k is drawn in row k + 2. The sum is
    // the last entry and therefore closes the table.
    for (int k = 0; k < seriesRows_.size(); ++k) {
        x = left;
        for (int c = 0; c < 4; ++c) {
            DrawTextByRect(painter, QRectF(x, T + (k + 2) * r, widths.at(c), r), seriesRows_.at(k).value(c));
            x += widths.at(c);
        }
    }

    // The statistics panel on the left: labels and values.
    painter.setFont(m_boldFont);
    // Labels and `values` are matched by position, so a change to one list needs the same change
    // in the other. The ninth label has no value beside it: the cost details are printed below it,
    // starting at row 9.
    const QList<int> labels{355, 901, 267, 917, 1021, 1022, 918, 902, 903};
    for (int k = 0; k < labels.size(); ++k)
        DrawTextByRect(painter, QRectF(L + u, T + k * r, 20 * u, r), XLanguage::Tr(labels.at(k)),
                       Qt::AlignLeft | Qt::AlignVCenter);
    const QString yuan = XLanguage::Tr(900);
    const qint64 profit = ProfitHundredths();
    // A contract of zero gives a rate of 0 instead of a division by zero. A profit of 37450 on a
    // contract of 100000 gives 37.45.
    const double rate = contractHundredths_ == 0 ? 0.0 : double(profit) / double(contractHundredths_) * 100;
    // An area that is practically zero gives a unit cost of 0, which avoids dividing by it.
    const double unitCost = qAbs(totalArea_) < 1e-12 ? 0.0 : costTotal_ / totalArea_;
    const QStringList values{
        project_->GetName(),
        QString::number(project_->GetEngineeringList().size()),
        XFormatTool::FormatDouble(totalArea_, qav::service::ui::XUiConfigService::GetService().GetIntVal(77)) + XLanguage::Tr(271),
        XFormatTool::FormatMoneyInt64(contractHundredths_) + yuan,
        XFormatTool::FormatMoneyInt64(profit) + yuan,
        Money(rate) + QLatin1Char('%'),
        Money(costTotal_) + yuan,
        Money(unitCost) + yuan + QLatin1Char('/') + XLanguage::Tr(271)};
    painter.setFont(m_textFont);
    for (int k = 0; k < values.size(); ++k)
        DrawTextByRect(painter, QRectF(L + W / 6, T + k * r, 30 * u, r), values.at(k), Qt::AlignLeft | Qt::AlignVCenter);
    // The cost details below their label, inside the statistics panel (not across its rules).
    DrawTextWordWrapByRect(painter, QRectF(L + u, T + 9 * r, W / 3 - 2 * u, H / 2 - 9 * r - u), costDetails_,
                           Qt::AlignLeft | Qt::AlignTop);

    // The project pie exists only once InitData has run with a project. It takes the middle third
    // of the upper half, 2 mm clear of the rules on both sides.
    if (projectPie_)
        projectPie_->Draw(painter, QRectF(L + W / 3, T, W / 3, H / 2).adjusted(ToPixel(2), 0, -ToPixel(2), 0).toRect());
    // The first jobs share the lower half, a quarter of the width each, with one row as the
    // caption band. Fewer jobs leave the remaining cells empty.
    for (int k = 0; k < FIRST_PAGE_CHARTS && k < int(engineeringPies_.size()); ++k)
        DrawChart(painter, engineeringPies_.at(k).get(), QRectF(L + k * W / 4, T + H / 2, W / 4, H / 2), r);
}

void XProjectCostAnalysisPrint::DrawChartPage(QPainter& painter, int page)
{
    const QRectF& R = m_bodyRect;
    const double L = R.left(), T = R.top(), W = R.width(), H = R.height();
    painter.setPen(m_mediumPen);
    painter.drawLine(QLineF(L, T + H / 2, R.right(), T + H / 2));
    for (double x : {L + W / 4, L + W / 2, R.right() - W / 4})
        painter.drawLine(QLineF(x, T, x, R.bottom()));
    // 12 is 2 * PAGE_CHARTS - FIRST_PAGE_CHARTS and must follow if either constant changes. Page 2
    // starts at 16 - 12 = 4, right after the first page's charts 0 to 3, and page 3 at 24 - 12 =
    // 12.
    const int first = PAGE_CHARTS * page - 12;
    // The remainder of j by 4 is the column and the integer quotient the row, so j = 5 lands in
    // the second column of the lower row. The size check ends the last page early when fewer than
    // 8 charts remain.
    for (int j = 0; j < PAGE_CHARTS && first + j < int(engineeringPies_.size()); ++j)
        DrawChart(painter, engineeringPies_.at(first + j).get(),
                  QRectF(L + (j % 4) * W / 4, T + (j / 4) * H / 2, W / 4, H / 2), H / 22);
}

} // namespace qav::ui::print
