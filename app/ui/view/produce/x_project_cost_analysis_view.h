// The cost analysis of one project: quotation, project and job cost pies, regenerated material plans.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/ui/widget/x_pie_chart.h"
#include <QColor>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QVariant>
#include <memory>

class QGridLayout;
class QLabel;

namespace qav {
class XRunnable;
class XThreadPool;
} // namespace qav
namespace qav::core::cost {
class XProjectCostModel;
}
namespace qav::entity::customer {
class XEngineeringEntity;
class XProjectEntity;
} // namespace qav::entity::customer
namespace qav::entity::material {
class XMaterialEntity;
class XMaterialPlanEntity;
} // namespace qav::entity::material
namespace qav::entity::produce {
class XOptimizeEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// Evaluates a project, computes its engineering material plans in memory, cuts the profiles of each
// engineering job into stock bars on a pool of its own (through the plan's bar cutting, as the
// engineering plan command does) and, when every cut has ended, stores the new
// plan lines and jobs in place of the old ones in one transaction and shows what the project costs
// and earns. A run that fails or never completes leaves the stored plan as it was.
class XProjectCostAnalysisView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `project`.
    XProjectCostAnalysisView(qav::entity::customer::XProjectEntity* project, QWidget* parent);
    ~XProjectCostAnalysisView() override;

    qav::entity::customer::XProjectEntity* GetEntity() const { return project_; }
    bool InitUiAndData(qav::core::XInfo& info) override;
    void Print() override;
    // Computes and shows the cost pie of one engineering job and adds its costs to the project.
    void AnalyseEngineering(const QString& engineeringId, const QString& title);

    // What the view shows, for its owner and its tests.
    const QList<qav::entity::material::XMaterialPlanEntity*>& GetMaterialPlanList() const { return materialPlans_; }
    qav::ui::custom::XEnhanceTableWidget* GetQuotationTable() const { return quotationTable_; }
    qav::ui::custom::XPieChart* GetProjectPieChart() const { return projectPie_; }
    QList<qav::ui::custom::XPieChart*> GetEngineeringPieCharts() const;
    bool GetIsComplete() const { return complete_; }
    // The outcome of storing the plan on completion (true before completion).
    bool GetIsPlanStored() const { return planStored_; }

public slots:
    void OptimizeComplete();

protected:
    // The work item that cuts one job's bars; the pool owns it.
    virtual qav::XRunnable* CreateRunnable(qav::entity::produce::XOptimizeEntity* job);

private:
    // One engineering job with profile materials to cut: the materials as the job returned them and
    // the optimisation jobs made from them (both owned).
    struct XBarWork
    {
        qav::entity::customer::XEngineeringEntity* engineering = nullptr;
        QList<qav::entity::material::XMaterialEntity*> materials;
        QList<qav::entity::produce::XOptimizeEntity*> jobs;
    };

    void BuildWidgets();
    bool BuildMaterialPlans(qav::core::XInfo& info);
    void AppendOptimizeJobs(XBarWork& work);
    void FillQuotation();
    // Replaces the stored engineering plan of the project and its jobs by this run's, all or nothing.
    bool StorePlan(qav::core::XInfo& info);
    void FillSummary();
    // The profit in hundredths: the contract less the cost total as shown.
    qint64 ProfitHundredths() const;
    QLabel* AddLabel(int row, int column, int columnSpan = 1);

    qav::entity::customer::XProjectEntity* project_; // owned
    std::unique_ptr<qav::XThreadPool> pool_;
    QList<qav::XRunnable*> runnables_; // owned by the pool, alive until it is deleted
    std::unique_ptr<qav::core::cost::XProjectCostModel> model_;
    QList<qav::entity::material::XMaterialPlanEntity*> materialPlans_; // owned
    QList<XBarWork> barWork_;
    // The jobs whose rows their worker has already written into optimize_data; the completion
    // saves those as written and writes the others itself.
    QSet<const qav::entity::produce::XOptimizeEntity*> writtenJobs_;
    QMutex writtenMutex_;
    QList<qav::ui::custom::XPieChart::XPieChartData> projectPieData_;
    QList<QColor> palette_;
    // The slice titles in the order they took their colours: one item, one colour in every pie.
    QStringList sliceTitles_;
    double costTotal_ = 0.0;
    double totalArea_ = 0.0;
    // The project's contract as the cost model gives it, and the same in yuan for the pies.
    qint64 contractHundredths_ = 0;
    double contractTotal_ = 0.0;
    int areaDecimals_ = 4;
    int totalAreaDecimals_ = 2;
    bool complete_ = false;
    bool planStored_ = true;

    qav::ui::custom::XEnhanceTableWidget* quotationTable_ = nullptr;
    qav::ui::custom::XPieChart* projectPie_ = nullptr;
    QGridLayout* summaryGrid_ = nullptr;
    QGridLayout* engineeringGrid_ = nullptr;
    QLabel* totalAreaLabel_ = nullptr;
    QLabel* contractLabel_ = nullptr;
    QLabel* profitLabel_ = nullptr;
    QLabel* profitRateLabel_ = nullptr;
    QLabel* unitCostLabel_ = nullptr;
    QLabel* costTotalLabel_ = nullptr;
    QLabel* detailsLabel_ = nullptr;
    QList<qav::ui::custom::XPieChart*> engineeringPies_;
};

} // namespace qav::ui::view
