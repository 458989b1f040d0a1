// The cost analysis of one project: quotation, project and job cost pies, regenerated material plans.
#include "ui/view/produce/x_project_cost_analysis_view.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_builder.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/thread/x_thread_pool.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_h/tool/x_bean_tool.h"
#include "thread/optimize/x_optimize_runnable.h"
#include "tool/optimize/x_plan_bar_cutting.h"
#include "tool/cost/x_project_cost_model.h"
#include "x_application.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QSpacerItem>
#include <QThread>
#include <QVBoxLayout>
#include <limits>

namespace qav::ui::view {

using qav::core::XFormatTool;
using qav::core::optimize::XPlanBarCutting;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::cost::XProjectCostModel;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::produce::XOptimizeEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XPieChart;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;

namespace {
QString Tr(qav::core::XLanguageContentType id) { return XLanguage::Tr(id); }
QString Money(double value) { return XFormatTool::FormatMoney(value); }
// The plan type of lines that belong to an engineering job.
constexpr qav::core::XMaterialPlanType ENGINEERING_PLAN = 0;
} // namespace

// Takes over the project: the destructor deletes it. A null project is accepted here and gives the
// base an empty id; InitUiAndData then refuses it with an error. The pool is only created and
// wired up here. It gets its work from AppendOptimizeJobs and is started at the end of
// InitUiAndData.
XProjectCostAnalysisView::XProjectCostAnalysisView(qav::entity::customer::XProjectEntity* project, QWidget* parent)
    : XBaseView(7, project ? project->GetId() : QString(), parent)
    , project_(project)
    , pool_(std::make_unique<qav::XThreadPool>(qav::core::XBaseEntity::GetNewId(), QStringLiteral("优化线材")))
    , palette_(XProjectCostModel::GetPalette())
{
    SetHelpType(78);
    connect(pool_.get(), &qav::XThreadPool::SendSumProgress, this, &XBaseView::SendInitProgress);
    connect(pool_.get(), &qav::XThreadPool::SendCommandMsg, this, &XBaseView::SendCommandInfo);
    // Queued even when the pool completes at once inside Start (no bar work): the completion then
    // runs after InitUiAndData has returned, like it does after real work.
    connect(pool_.get(), &qav::XThreadPool::SendComplete, this, &XProjectCostAnalysisView::OptimizeComplete,
            Qt::QueuedConnection);
}

XProjectCostAnalysisView::~XProjectCostAnalysisView()
{
    // The workers use the jobs: they are stopped and waited for before anything they touch goes.
    for (qav::XRunnable* runnable : qAsConst(runnables_)) {
        // All runnables are asked to cancel before the pool is reset, so the wait covers work that
        // is already winding down instead of full cuttings one after another.
        if (auto* optimize = qobject_cast<qav::XOptimizeRunnable*>(runnable))
            optimize->Cancel();
    }
    // The pool must go before the rest also because the runnables' completion lambda uses
    // writtenMutex_ and writtenJobs_ of this view on a worker thread.
    pool_.reset();
    // The view owns the jobs and bar materials of each entry, whether or not the plan was ever
    // stored. The jobs were made from the materials, so they are deleted first.
    for (XBarWork& work : barWork_) {
        qDeleteAll(work.jobs);
        qDeleteAll(work.materials);
    }
    qDeleteAll(materialPlans_);
    // The model was built on project_, so it is released before the project is deleted.
    model_.reset();
    delete project_;
}

QList<XPieChart*> XProjectCostAnalysisView::GetEngineeringPieCharts() const { return engineeringPies_; }

// The destructor and the completion lambda find the optimisation runnable again with qobject_cast.
// A runnable of another type would still be run by the pool, but the destructor would not cancel
// it and the lambda would treat its job as finished.
qav::XRunnable* XProjectCostAnalysisView::CreateRunnable(XOptimizeEntity* job)
{
    return new qav::XOptimizeRunnable(job);
}

// Runs in a fixed order: load the project, compute its properties, build the cost model, then the
// widgets, the plan lines and the quotation, and last start the bar cutting. The cost pies and the
// summary are not filled here but in OptimizeComplete, because the price of the bars is known only
// after cutting. Returns false when there is no project, when the properties cannot be computed or
// when a material plan fails; the pool is not started in these cases.
bool XProjectCostAnalysisView::InitUiAndData(XInfo& info)
{
    if (!project_) {
        info.Append(10064);
        info.SetError();
        return false;
    }
    SetTitle(Tr(876) + QStringLiteral("[") + project_->GetName() + QStringLiteral("]"));
    const QString progress = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progress, GetTitle(), 20);

    XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    project_->SetEnterpriseEntity(enterprise);
    qav::service::customer::XProjectService::GetService().QueryParam(
        {project_}, qav::core::XBeanTool::InitLoadMap({"e", "edw", "wt", "wtp", "pel", "subWt", "dwpv", "dwppv", "rms",
                                                       "ams", "pup", "pc", "pm", "pp"}));
    // Set a second time because BuildMaterialPlans and AnalyseEngineering read the enterprise back
    // from the project, and it has to be the application's one whatever the query left there.
    project_->SetEnterpriseEntity(enterprise);
    // The flag travels inside info, so it has to be appended before the call that receives info.
    info.AppendParam(QStringLiteral("useDwProposePv"), true);
    project_->BeginPropertyByE_Dw_Wt(info);
    if (!info.GetIsFunResult()) {
        // The early returns after this progress was opened also send 100, otherwise its display
        // would stay at an unfinished value.
        emit SendInitProgress(progress, GetTitle(), 100);
        return false;
    }
    // Built only once the project is loaded and its properties are computed. FillQuotation and
    // AnalyseEngineering take their prices, contracts and cost amounts from it.
    model_ = std::make_unique<XProjectCostModel>(project_, enterprise);
    model_->Init();

    auto& config = qav::service::ui::XUiConfigService::GetService();
    // Two separate settings: the first gives the decimals of the area in a quotation line, the
    // second those of the area in the total row.
    areaDecimals_ = config.GetIntVal(64);
    totalAreaDecimals_ = config.GetIntVal(77);
    BuildWidgets();
    // One title list is shared by the project pie and the pies of the jobs: each colouring call
    // gets it together with the palette.
    sliceTitles_.clear();
    // Enters the material costs at zero before any job adds to them, so the entry exists even for
    // a project without jobs.
    XPieChart::Append(projectPieData_, Tr(104), 0.0);
    emit SendInitProgress(progress, GetTitle(), 40);

    // A project without jobs is only a warning: the view still opens with its quotation, and the
    // pool is started without work so that OptimizeComplete runs all the same.
    if (project_->GetEngineeringList().isEmpty()) {
        XInfo warning(10074);
        warning.SetWarning();
        emit SendCommandMsg(warning);
    } else if (!BuildMaterialPlans(info)) {
        // Nothing has been stored or removed: the previous plan stays.
        emit SendInitProgress(progress, GetTitle(), 100);
        return false;
    }
    // Sets the contract and the total area, from which OptimizeComplete later derives profit,
    // profit rate and unit cost.
    FillQuotation();
    AppendViewExtendBtn(81);
    X_LOG_DEBUG << QStringLiteral("开始优化，线程数量：") << pool_->Size();
    X_LOG_DEBUG << QStringLiteral("主线程ID：") << QThread::currentThreadId();
    // Started last, when every runnable has been appended and the widgets that completion fills
    // exist.
    pool_->Start();
    emit SendInitProgress(progress, GetTitle(), 100);
    return true;
}

// Creates the widgets. Project name and job count are written at once; the other summary labels
// stay empty until FillSummary, and the job grid stays empty until AnalyseEngineering adds a pie
// per job.
void XProjectCostAnalysisView::BuildWidgets()
{
    auto* layout = new QVBoxLayout(this);
    const QString squareMetre = Tr(271);
    quotationTable_ = new XEnhanceTableWidget(
        this, Tr(1013),
        {XTableColumn(Tr(557), 1.0), XTableColumn(Tr(867), 1.0),
         XTableColumn(Tr(353) + QStringLiteral("(") + squareMetre + QStringLiteral(")"), 1.0),
         XTableColumn(Tr(913) + QStringLiteral("(") + Tr(900) + QStringLiteral(")"), 1.0)},
        true, false, false, true);
    layout->addWidget(quotationTable_);

    auto* projectBox = new QGroupBox(Tr(876), this);
    auto* projectLayout = new QHBoxLayout(projectBox);
    projectPie_ = new XPieChart(Tr(898), projectBox);
    projectPie_->SetScalePosition(false);
    projectPie_->setMinimumSize(600, 500);
    projectLayout->addWidget(projectPie_, 2);
    // The grid is added to the box's layout before AddLabel is first called: the labels are
    // created with the view as parent, and Qt moves them to the box when they enter a layout that
    // already belongs to it.
    summaryGrid_ = new QGridLayout();
    summaryGrid_->setVerticalSpacing(18);
    projectLayout->addLayout(summaryGrid_, 1);
    AddLabel(0, 0)->setText(Tr(355) + QStringLiteral(":") + project_->GetName());
    AddLabel(0, 1)->setText(Tr(901) + QStringLiteral(":") + QString::number(project_->GetEngineeringList().size()));
    totalAreaLabel_ = AddLabel(1, 0);
    contractLabel_ = AddLabel(1, 1);
    profitLabel_ = AddLabel(2, 0);
    profitRateLabel_ = AddLabel(2, 1);
    unitCostLabel_ = AddLabel(3, 0);
    costTotalLabel_ = AddLabel(3, 1);
    detailsLabel_ = AddLabel(4, 0, 2);
    detailsLabel_->setWordWrap(true);
    // The expanding spacer below the last label row takes up the spare height, so the labels stay
    // together at the top beside the taller pie.
    summaryGrid_->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);
    layout->addWidget(projectBox);

    auto* engineeringBox = new QGroupBox(Tr(899), this);
    engineeringGrid_ = new QGridLayout(engineeringBox);
    layout->addWidget(engineeringBox);
}

QLabel* XProjectCostAnalysisView::AddLabel(int row, int column, int columnSpan)
{
    auto* label = new QLabel(this);
    summaryGrid_->addWidget(label, row, column, 1, columnSpan);
    return label;
}

// Collects, for each job of the project, the finished plan lines and the bar materials that still
// have to be cut. It stops at the first job that fails and returns false; what was collected until
// then stays in the members, where the destructor frees it.
bool XProjectCostAnalysisView::BuildMaterialPlans(XInfo& info)
{
    XEnterpriseEntity* enterprise = project_->GetEnterpriseEntity();
    // Without an enterprise the plans are made with an empty list of material types.
    const QList<qav::entity::material::XMaterialTypeEntity*> types =
        enterprise ? enterprise->GetMaterialTypeList() : QList<qav::entity::material::XMaterialTypeEntity*>();
    for (XEngineeringEntity* engineering : project_->GetEngineeringList()) {
        if (!engineering)
            continue;
        QList<XMaterialPlanEntity*> plans;
        XBarWork work;
        work.engineering = engineering;
        engineering->GetMaterialPlan(plans, types, work.materials, info);
        // The lines stay in memory until completion stores the whole plan at once.
        materialPlans_.append(plans);
        // Done before the result is checked: the materials are freed through barWork_, so they
        // must get there even when GetMaterialPlan failed. Only the cutting jobs depend on
        // success.
        if (!work.materials.isEmpty()) {
            // The list stores a copy of work. The jobs are therefore made on barWork_.last(); put
            // into the local variable, they would be missing for completion and for the
            // destructor.
            barWork_.append(work);
            if (info.GetIsFunResult())
                AppendOptimizeJobs(barWork_.last());
        }
        if (!info.GetIsFunResult())
            return false;
    }
    return true;
}

// Makes the cutting jobs of one engineering job and queues a runnable for each. The pool is not
// started here, so the jobs of all engineering jobs are queued before the first one runs.
void XProjectCostAnalysisView::AppendOptimizeJobs(XBarWork& work)
{
    // The jobs of the plan that 生成物品计划 stores, made and cut by the same routine: the analysis
    // stores the same bars, lengths and prices.
    const QString enterpriseId = GetEnterpriseId().isEmpty() ? project_->GetEnterpriseId() : GetEnterpriseId();
    work.jobs = XPlanBarCutting::MakeJobs(work.materials, {enterpriseId, QString(), false});
    // Without jobs the view stays closable, as there is nothing to wait for.
    if (work.jobs.isEmpty())
        return;
    // Closing is blocked from here until OptimizeComplete allows it again, since the plan is
    // stored only at completion.
    SetIsClose(false);
    SetNotCloseInfo(Tr(10234));
    // Runnable and lambda receive the job pointer, never a reference to work: barWork_ grows with
    // the next engineering job and may move its entries, while the jobs stay where they are.
    for (XOptimizeEntity* job : qAsConst(work.jobs)) {
        qav::XRunnable* runnable = CreateRunnable(job);
        runnable->GetParamMap().insert(QStringLiteral("engineeringId"), work.engineering->GetId());
        // The item's last signal, on its worker once the cutting is done: the job's rows are turned
        // into their stored text there, so that the completion on the GUI thread only writes them.
        connect(runnable, &qav::XRunnable::SendComplete, this,
                [this, runnable, job] {
                    // A cancelled job is left out of writtenJobs_, as its cutting did not run to
                    // the end.
                    auto* optimize = qobject_cast<qav::XOptimizeRunnable*>(runnable);
                    if (optimize && optimize->GetIsCancelled())
                        return;
                    // Converted before the job is entered in the set, so that membership means the
                    // text is complete. It happens outside the lock, so workers do not wait for
                    // each other's conversion; the mutex guards only the set, which several
                    // workers fill.
                    job->InitListToOptimizeData();
                    QMutexLocker locker(&writtenMutex_);
                    writtenJobs_.insert(job);
                },
                Qt::DirectConnection);
        // Appended after the connection is made, so the completion signal cannot be missed. The
        // pointer is also kept in runnables_ for the destructor to cancel.
        pool_->Append(runnable);
        runnables_.append(runnable);
    }
}

// Fills the quotation table with one row per line of the model and a total row. On the way it sums
// totalArea_ and takes over the contract, so it has to run exactly once per view: a second run
// would add the areas again.
void XProjectCostAnalysisView::FillQuotation()
{
    QList<XTableRow*> rows;
    int number = 0;
    // The lines' amounts to the cent, and the contract their sum: the total row adds up as shown.
    for (const XProjectCostModel::XQuotationLine& line : model_->GetQuotation()) {
        const QString& seriesId = line.seriesId;
        const qav::entity::doorwindow::XSeriesEntity* series = model_->GetSeries(seriesId);
        QString name;
        if (series) {
            if (series->GetDoorWindowBrandEntity())
                name = series->GetDoorWindowBrandEntity()->GetName();
            name += series->GetName();
        } else {
            // A door/window whose series was removed: its area still counts, priced by the project.
            name = seriesId;
            XInfo warning(Tr(557) + QStringLiteral(":") + seriesId + QStringLiteral(" ") + Tr(10064));
            warning.SetWarning();
            emit SendCommandMsg(warning);
        }
        // Sums the unrounded areas, so the total row can differ in its last digit from the sum of
        // the areas shown above it.
        totalArea_ += line.area;
        auto* row = new XTableRow(seriesId, ++number);
        row->AppendUnit(name).AppendUnit(Money(line.unitPrice)).AppendUnit(XFormatTool::FormatDouble(line.area, areaDecimals_))
            .AppendUnit(XFormatTool::FormatMoneyInt64(line.amountHundredths));
        rows.append(row);
    }
    contractHundredths_ = model_->GetContractHundredths();
    // The same contract twice: whole hundredths for exact sums and the summary, and a
    // floating-point amount for the pie.
    contractTotal_ = contractHundredths_ * qav::X_APPLICATION.moneyScale;
    auto* total = new XTableRow();
    total->AppendUnit(Tr(636)).AppendUnit(QString()).AppendUnit(XFormatTool::FormatDouble(totalArea_, totalAreaDecimals_))
        .AppendUnit(XFormatTool::FormatMoneyInt64(contractHundredths_));
    rows.append(total);
    quotationTable_->Refresh(rows);
}

// Runs on the GUI thread once the pool has finished. The order matters: the bar lines are added
// first, because both StorePlan and AnalyseEngineering read them from materialPlans_; then each
// job's costs are added up; only then are the project's profit, pie and summary formed.
void XProjectCostAnalysisView::OptimizeComplete()
{
    // A second completion would append the bar lines and add all costs once more.
    if (complete_)
        return;
    X_LOG_DEBUG << QStringLiteral("优化完成线程ID：") << QThread::currentThreadId();
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    const QString title = QStringLiteral("分析和保存优化结果");
    int progress = 10;
    emit SendInitProgress(progressId, title, progress);
    // One plan line per optimisation job: the stock bars it uses at the bar price.
    const int step = barWork_.isEmpty() ? 0 : 80 / barWork_.size();
    for (const XBarWork& work : qAsConst(barWork_)) {
        for (XOptimizeEntity* job : work.jobs) {
            const QString recut = XPlanBarCutting::RecutNotice(*job);
            if (!recut.isEmpty())
                emit SendCommandInfo(recut);
            // The line joins materialPlans_, which owns it from then on. The job is given the
            // line's id before StorePlan, so that the link between them is stored along with both.
            auto* line = XPlanBarCutting::MakePlanLine(*job, ENGINEERING_PLAN, work.engineering->GetId());
            materialPlans_.append(line);
            job->SetMaterialPlanId(line->GetId());
            // The jobs share the range from 10 to 90. With three entries in barWork_, step is 80 /
            // 3 = 26; an entry with four jobs adds 6.5 each time, cut to whole numbers: 10, 16,
            // 22, 28, 34. Cutting down keeps the value at 90 or less, below the 95 sent later.
            progress = int(progress + double(step) / work.jobs.size());
            emit SendInitProgress(progressId, title, progress);
        }
    }
    XInfo store;
    planStored_ = StorePlan(store);
    // A failed store is reported, but the analysis goes on: the costs are computed from the lines
    // in memory, not from the stored plan.
    if (!planStored_) {
        store.SetError();
        emit SendCommandMsg(store);
    }
    // Every job's materials and general costs enter the project, as its contract does.
    for (const XEngineeringEntity* engineering : project_->GetEngineeringList()) {
        if (engineering)
            AnalyseEngineering(engineering->GetId(), engineering->GetName());
    }
    emit SendInitProgress(progressId, title, 95);
    // The profit is appended after every job has added its costs, since it is derived from the
    // finished costTotal_. It has to be in the data before the colours are assigned and before
    // FillSummary lists the entries.
    XPieChart::XPieChartData profit;
    profit.title = Tr(915);
    profit.value = ProfitHundredths() * qav::X_APPLICATION.moneyScale;
    projectPieData_.append(profit);
    XPieChart::SetColorsByTitle(projectPieData_, palette_, sliceTitles_);
    projectPie_->SetData(projectPieData_);
    // The pie divides the contract: its caption reads the contract total, as the print's does.
    projectPie_->SetSummaryTotal(contractTotal_);
    FillSummary();
    emit SendTreeRefresh(0);
    complete_ = true;
    // Closing is allowed again whether or not the plan could be stored.
    SetIsClose(true);
    emit SendInitProgress(progressId, title, 100);
}

bool XProjectCostAnalysisView::StorePlan(XInfo& info)
{
    // The stored plans of the project's jobs are replaced whole, as 生成物品计划 replaces one: their
    // lines go with their bar jobs, the new lines and every job come in, in one transaction.
    qav::entity::material::XMaterialPlanBuilder::XWholePlan plan;
    plan.ownerType = ENGINEERING_PLAN;
    // Every job is listed as an owner, including one that got no new lines, so that its earlier
    // plan is replaced too.
    for (const XEngineeringEntity* engineering : project_->GetEngineeringList()) {
        if (engineering)
            plan.ownerIds.append(engineering->GetId());
    }
    plan.lines = materialPlans_;
    for (const XBarWork& work : qAsConst(barWork_))
        plan.jobs += work.jobs;
    // A job whose rows its worker turned into their stored text is written as it stands.
    plan.saveJob = [this](XOptimizeEntity* job, XInfo& saved) {
        // The lock is held only for the lookup, not during the database write. A job that is not
        // in the set takes the ordinary Save.
        bool written = false;
        {
            QMutexLocker locker(&writtenMutex_);
            written = writtenJobs_.contains(job);
        }
        return written ? job->SaveAsWritten(saved) : job->Save(saved);
    };
    return qav::entity::material::XMaterialPlanBuilder::StorePlanWhole(
        plan, qav::entity::material::XMaterialPlanBuilder::GetStoreFailureText(ENGINEERING_PLAN), info);
}

// Adds up the costs of one job, draws its pie and adds the same amounts to projectPieData_ and
// costTotal_. Because of these running totals it must be called once per job, after the bar lines
// have joined materialPlans_. An id that is not in the project's list changes nothing.
void XProjectCostAnalysisView::AnalyseEngineering(const QString& engineeringId, const QString& title)
{
    const QList<XEngineeringEntity*>& list = project_->GetEngineeringList();
    int index = -1;
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i) && list.at(i)->GetId() == engineeringId) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    double materials = 0.0;
    for (const XMaterialPlanEntity* line : qAsConst(materialPlans_)) {
        if (line->GetEngineeringId() == engineeringId)
            materials += line->GetUnitPrice() * line->GetAmound();
    }
    QList<XPieChart::XPieChartData> pie;
    XPieChart::Append(pie, Tr(104), materials);
    XPieChart::Append(projectPieData_, Tr(104), materials);
    costTotal_ += materials;
    double cost = materials;
    // Without an enterprise there are no general costs, and the job's cost is its materials alone.
    if (XEnterpriseEntity* enterprise = project_->GetEnterpriseEntity()) {
        for (const auto* general : enterprise->GetCurrencyCostList()) {
            double amount = 0.0;
            // A cost that yields no amount, or one below LEAST_AMOUNT, is left out of both pies
            // and of the totals alike, so slices and sums keep matching.
            if (!general || !model_->GetCostAmount(general, engineeringId, amount)
                || amount < XProjectCostModel::LEAST_AMOUNT)
                continue;
            XPieChart::Append(pie, general->GetName(), amount);
            XPieChart::Append(projectPieData_, general->GetName(), amount);
            costTotal_ += amount;
            cost += amount;
        }
    }
    XPieChart::XPieChartData profit;
    profit.title = Tr(915);
    // The job's own share of the contract less its materials and general costs.
    profit.value = model_->GetContract(engineeringId) - cost;
    pie.append(profit);
    auto* chart = new XPieChart(title + Tr(897), this);
    chart->SetScalePosition(false);
    chart->setMinimumSize(400, 400);
    // Two pies per row, placed by the job's position in the project's list: index 5 goes to row 5
    // / 2 = 2, column 5 % 2 = 1.
    engineeringGrid_->addWidget(chart, index / 2, index % 2);
    XPieChart::SetColorsByTitle(pie, palette_, sliceTitles_);
    chart->SetData(pie);
    engineeringPies_.append(chart);
}

qint64 XProjectCostAnalysisView::ProfitHundredths() const
{
    // The contract less the cost total, both as shown, so that the three figures add up.
    qint64 cost = 0;
    // Starts from the contract, which is what remains when the cost cannot be rounded to
    // hundredths. For a contract of 100000 and costs of 333.336, cost becomes 33334 and the profit
    // 66666, shown as 1000.00, 333.34 and 666.66.
    qint64 profit = contractHundredths_;
    // The smallest qint64 is ruled out before -cost is formed, because its negation does not fit
    // into the type.
    if (!XFormatTool::RoundMoneyHundredths(costTotal_, cost) || cost == std::numeric_limits<qint64>::min()
        || !XFormatTool::AddMoney(profit, -cost, profit))
        X_LOG_INFO << QStringLiteral("项目利润超出范围：") + project_->GetId();
    return profit;
}

void XProjectCostAnalysisView::FillSummary()
{
    const QString yuan = Tr(900);
    const qint64 profit = ProfitHundredths();
    // A contract of zero gives a rate of 0 instead of a division by zero. The casts keep the
    // fraction: a profit of 25000 on 100000 gives 25.00%, where whole-number division would give
    // 0.
    const double rate = contractHundredths_ == 0 ? 0.0 : double(profit) / double(contractHundredths_) * 100;
    // An area of practically zero gives a unit cost of 0, so the division never produces infinity
    // or a huge figure.
    const double unitCost = qAbs(totalArea_) <= 1e-12 ? 0.0 : costTotal_ / totalArea_;
    totalAreaLabel_->setText(Tr(267) + QStringLiteral(":") + Money(totalArea_) + Tr(271));
    contractLabel_->setText(Tr(917) + QStringLiteral(":") + XFormatTool::FormatMoneyInt64(contractHundredths_) + yuan);
    profitLabel_->setText(Tr(1021) + QStringLiteral(":") + XFormatTool::FormatMoneyInt64(profit) + yuan);
    profitRateLabel_->setText(Tr(1022) + QStringLiteral(":") + XFormatTool::FormatDouble(rate, 2) + QStringLiteral("%"));
    unitCostLabel_->setText(Tr(902) + QStringLiteral(":") + Money(unitCost) + yuan + QStringLiteral("/") + Tr(271));
    costTotalLabel_->setText(Tr(918) + QStringLiteral(":") + Money(costTotal_) + yuan);
    QStringList details;
    // Lists the project pie's entries with their amounts, the profit included, so the text matches
    // the slices.
    for (const XPieChart::XPieChartData& item : qAsConst(projectPieData_))
        details.append(item.title + QStringLiteral(":") + Money(item.value) + yuan);
    detailsLabel_->setText(Tr(903) + QStringLiteral(":") + details.join(QStringLiteral(",")));
}

// Hands over pointers to the project and the plan lines, not copies; the view goes on owning them.
// Before completion the list holds only the lines made by GetMaterialPlan, as the bar lines are
// added in OptimizeComplete.
void XProjectCostAnalysisView::Print()
{
    QVariantList lines;
    for (XMaterialPlanEntity* line : qAsConst(materialPlans_))
        lines.append(QVariant::fromValue<QObject*>(line));
    emit SendCommand(6, 14,
                     {{QStringLiteral("project"), QVariant::fromValue<QObject*>(project_)},
                      {QStringLiteral("materialPlanList"), lines}});
}

} // namespace qav::ui::view
