// The project cost analysis report form.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"
#include "api_cpp/ui/widget/x_pie_chart.h"
#include <QColor>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace qav::entity::customer {
class XEnterpriseEntity;
class XEngineeringEntity;
class XProjectEntity;
} // namespace qav::entity::customer
namespace qav::entity::material {
class XMaterialPlanEntity;
}
namespace qav::entity::produce {
class XCurrencyCostEntity;
class XProjectCostEntity;
} // namespace qav::entity::produce

namespace qav::core::cost {
class XProjectCostModel;
}

namespace qav::ui::print {

// Prints one project's key figures, its contract amounts per series, a pie of how the contract
// amount divides into cost items and profit, and one pie per engineering job (four on the first
// page, eight on each further one). Every figure comes from the handed-in project and material plan
// lines and from the enterprise's general cost items and series; the series themselves are only
// read, never changed.
class XProjectCostAnalysisPrint : public qav::core::XBasePrint
{
    Q_OBJECT

public:
    // Neither the project nor the plan lines are owned; both must outlive the form.
    XProjectCostAnalysisPrint(qav::entity::customer::XProjectEntity* project,
                              const QList<qav::entity::material::XMaterialPlanEntity*>& materialPlanList);
    ~XProjectCostAnalysisPrint() override;

    // The enterprise whose cost items and series are used (not owned); the project's own
    // enterprise when none is given.
    void SetEnterprise(qav::entity::customer::XEnterpriseEntity* enterprise) { enterprise_ = enterprise; }

    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

    double GetTotalArea() const { return totalArea_; }
    double GetContractTotal() const { return contractTotal_; }
    // The contract in hundredths, the figure the form prints.
    qint64 GetContractHundredths() const { return contractHundredths_; }
    double GetCostTotal() const { return costTotal_; }
    const QString& GetCostDetails() const { return costDetails_; }
    const QList<QStringList>& GetSeriesRows() const { return seriesRows_; }
    qav::ui::custom::XPieChart* GetProjectPieChart() const { return projectPie_.get(); }
    QList<qav::ui::custom::XPieChart*> GetEngineeringPieCharts() const;

private:
    qav::entity::customer::XEnterpriseEntity* Enterprise() const;
    void BuildSeriesRows();
    // The profit in hundredths: the contract less the cost total as printed.
    qint64 ProfitHundredths() const;
    void BuildEngineeringPie(const qav::entity::customer::XEngineeringEntity* job, QList<qav::ui::custom::XPieChart::XPieChartData>& projectPie,
                             double& materialsTotal);
    void DrawStatisticsPage(QPainter& painter);
    void DrawChartPage(QPainter& painter, int page);
    void DrawChart(QPainter& painter, qav::ui::custom::XPieChart* chart, const QRectF& cell, double captionHeight);

    double totalArea_ = 0.0;
    qint64 contractHundredths_ = 0;
    double contractTotal_ = 0.0;
    double costTotal_ = 0.0;
    QString costDetails_;
    QList<QStringList> seriesRows_;
    qav::entity::customer::XProjectEntity* project_;
    QList<qav::entity::material::XMaterialPlanEntity*> materialPlans_; // not owned
    // The series prices and cost rules this print uses; the enterprise's series keep their own prices.
    std::unique_ptr<qav::core::cost::XProjectCostModel> model_;
    std::unique_ptr<qav::ui::custom::XPieChart> projectPie_;
    std::vector<std::unique_ptr<qav::ui::custom::XPieChart>> engineeringPies_;
    QList<QColor> colours_;
    // The slice titles in the order they took their colours, shared by every chart of one fill.
    QStringList sliceTitles_;
    qav::entity::customer::XEnterpriseEntity* enterprise_ = nullptr;
};

} // namespace qav::ui::print
