// The project costing views on a seeded database under Xvfb: the cost analysis with its background
// cutting, stored plan and hand-computed figures; the unit cost analysis; the settlement sheet; the
// material price tracking. Built once for SQLite and once for MariaDB.
#include "x_project_cost_world.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/thread/x_runnable.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_pie_chart.h"
#include "api_cpp/ui/widget/x_stacked_chart.h"
#include "tool/optimize/x_line_optimize.h"
#include "ui/view/produce/x_project_cost_analysis_view.h"
#include "ui/view/produce/x_project_material_price_tracking_view.h"
#include "ui/view/produce/x_project_settlement_view.h"
#include "ui/view/produce/x_unit_cost_analysis_view.h"
#include "ui/print/x_project_cost_analysis_print.h"
#include "paint/x_recording_paint_device.h"
#include "x_application.h"
#include "x_test_database.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <atomic>
#include <memory>

using namespace qav::core;
using qav::test::XProjectCostWorld;
using qav::test::XTestDatabase;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XPieChart;
using qav::ui::view::XProjectCostAnalysisView;

namespace {

#ifdef QAV_TEST_MYSQL
// KIND fixes the database when the program is compiled. It decides what initTestCase() opens and
// which suffix the screenshots carry. The helpers that need different SQL ask db_.GetIsMySql() at
// run time instead.
constexpr XDataSourceType KIND = XDST_MYSQL;
#else
constexpr XDataSourceType KIND = XDST_SQLITE;
#endif

// Lets the bar cutting of a view finish when the test says so.
std::atomic_bool g_abort{false};
// Holds one permit per bar job that may be cut. A test releases as many as its view has jobs: 2
// for the seeded project, 6 in reportsProgressPerBarJob(). With fewer permits a worker stays at
// the gate and WaitComplete() times out; leftover permits are drained in init().
QSemaphore g_gate;

// Work item that holds a job back at g_gate before cutting it. It makes the state "cutting in
// progress" last as long as a test needs, so the refusal to close and the end of the program in
// mid-run can be checked without depending on how fast the optimiser is.
class XGatedRunnable : public qav::XRunnable
{
public:
    explicit XGatedRunnable(qav::entity::produce::XOptimizeEntity* job) : job_(job) {}
    // Runs on a worker thread, which is why it shares nothing with the test but the semaphore and
    // the atomic flag. It leaves in one of two ways: with a permit the job is cut, with g_abort
    // set it returns and the job keeps no result.
    void run() override
    {
        // The wait is cut into slices of 10 ms so that g_abort is looked at between them. A plain
        // acquire() would block until a permit came, and a view destroyed while its workers wait
        // could not get rid of them.
        while (!g_gate.tryAcquire(1, 10)) {
            if (g_abort)
                return;
        }
        // Cuts the bars and does nothing more: the job's stored text is not written here, so the
        // view's completion has to write it. storesTheCutsWrittenOnTheWorkers() relies on this
        // difference from the program's own work item.
        qav::core::optimize::XLineOptimize().Begin(job_);
    }

private:
    // Borrowed from the caller. The runnable does not delete it, so the job has to outlive run().
    qav::entity::produce::XOptimizeEntity* job_;
};

// The cost analysis with the gated optimiser.
class XGatedCostAnalysisView : public XProjectCostAnalysisView
{
public:
    using XProjectCostAnalysisView::XProjectCostAnalysisView;

protected:
    // Hook through which the view obtains the work item for a job. Overriding just this leaves the
    // rest of the analysis, from loading to storing the plan, running as in the program.
    qav::XRunnable* CreateRunnable(qav::entity::produce::XOptimizeEntity* job) override
    {
        return new XGatedRunnable(job);
    }
};

// Number, then every cell of every row.
QList<QStringList> Rows(XEnhanceTableWidget* table)
{
    // Reads the table through its row objects and not through painted text, so nothing has to be
    // visible. Index 0 of a row is its number and the columns start at index 1: a quotation row
    // reads {"1", "BRS60", "300", "4.5", "1350"}, with the name at 1 and the amount at 4.
    QList<QStringList> rows;
    for (auto* row : table->GetTableWidget()->GetRowList()) {
        QStringList cells{row->GetNum()};
        for (const auto* unit : row->GetUnitList())
            cells << unit->GetValue().toString();
        rows << cells;
    }
    return rows;
}

// Turns the slices into "title=value" in chart order, so one comparison covers names, order and
// amounts. Two fixed decimals keep binary rounding noise out of it: a loss of 325 reads
// "利润=-325.00".
QStringList Pie(const XPieChart* chart)
{
    QStringList items;
    for (const auto& item : chart->GetData())
        items << item.title + QLatin1Char('=') + QString::number(item.value, 'f', 2);
    return items;
}

// Collects the label texts of the whole widget tree below the given widget, hidden labels
// included. Tests look for complete texts in it, so a changed unit or colon in a caption makes
// them fail.
QStringList Labels(QWidget* widget)
{
    QStringList texts;
    for (QLabel* label : widget->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// Creates the folder beside the executable on demand, since QImage::save() does not create
// directories. The suffix keeps the two builds from overwriting each other's pictures when they
// run from one folder.
QString ScreenshotPath(const QString& name)
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name + (KIND == XDST_MYSQL ? QStringLiteral("_mysql.png") : QStringLiteral(".png"));
}

// Looks at every second pixel in both directions, a quarter of the image, and wants an exact
// match. That is enough for a filled slice; a thin line can fall between the samples, and blended
// edge pixels do not match. QColor::rgb() reports full opacity on both sides, so transparency
// plays no part.
bool HasColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
    return false;
}

} // namespace

// One database serves the whole run and is reset before each test, while the seeded world is built
// anew. Tests change the seed in two ways: SQL for what the views load from the database, and
// setters on world_->enterprise for the series prices, which are held in memory. Both have to
// happen before the view is started.
class TestProjectCostViews : public QObject
{
    Q_OBJECT

private:
    XTestDatabase db_;
    // Exists from init() to cleanup(). It is null while a _data() function runs, because Qt Test
    // calls that before init(); data rows therefore cannot use the seeded ids.
    std::unique_ptr<XProjectCostWorld> world_;

    // A value that does not convert to a number reads as 0, so an expected count of 0 would not
    // tell an empty table from a query without a result. The counts expected in these tests are
    // above 0.
    int Count(const QString& sql) const { return db_.Scalar(sql).toInt(); }
    // Counts the plan lines that hang on the project's engineering jobs. Lines that belong to a
    // production batch are outside the count, which is what lets replacesThePlanAllOrNothing()
    // expect 2 with a batch line lying in the same table.
    int PlanLines() const
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM tb_material_plan WHERE engineering_id IN "
                                    "(SELECT id FROM tb_engineering WHERE project_id='%1')")
                         .arg(world_->project));
    }
    int Jobs() const { return Count(QStringLiteral("SELECT COUNT(*) FROM tb_optimize")); }
    // Meant to be compared with Jobs(): the two are equal just when no stored job points at a plan
    // line that is gone. Replacing the lines without their jobs would leave Jobs() higher than
    // this.
    int JobsNamingALine() const
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM tb_optimize WHERE material_plan_id IN (SELECT id FROM "
                                    "tb_material_plan)"));
    }
    // Used to show that rows were left alone. A count would not do, since a plan deleted and
    // written again has as many rows as before but other ids.
    QString Ids(const QString& table) const
    {
        // Ids joined in order, through group_concat on both databases.
        return db_.Scalar(db_.GetIsMySql()
                              ? QStringLiteral("SELECT GROUP_CONCAT(id ORDER BY id) FROM %1").arg(table)
                              : QStringLiteral("SELECT GROUP_CONCAT(id) FROM (SELECT id FROM %1 ORDER BY id) AS t").arg(table))
            .toString();
    }

    // The stored jobs read back, one entry per job in the order of their lines: the bars of its
    // line, its demands and its bar patterns (count × cuts, length cut); "unequal" when the patterns
    // do not add up to the line's bars.
    QStringList StoredCuts() const
    {
        // The plan's own ids change with each run, so the list is ordered by engineering and
        // material instead. That makes the lists of two runs over the same seed comparable entry
        // by entry.
        QStringList jobs;
        QSqlQuery query(db_.GetDataSource()->GetSqlDatabase());
        // A failing query comes back as a one-entry list holding the database's message, so the
        // caller's check for two jobs fails instead of passing on nothing.
        if (!query.exec(QStringLiteral("SELECT p.amound, o.optimize_data FROM tb_optimize o JOIN tb_material_plan p ON "
                                       "o.material_plan_id=p.id ORDER BY p.engineering_id, p.material_id")))
            return {query.lastError().text()};
        while (query.next()) {
            qav::entity::produce::XOptimizeEntity job;
            job.SetOptimizeData(query.value(1).toString());
            // The demands and patterns are rebuilt from the stored text here; the lists read below
            // come from this call and not from the run that wrote the row.
            job.InitOptimizeDataToList();
            QString text = QStringLiteral("bars=%1 demands:").arg(query.value(0).toInt());
            for (const auto* demand : job.GetDemandList())
                text += QStringLiteral(" %1x%2").arg(demand->GetLength()).arg(demand->GetAmound());
            text += QStringLiteral(" patterns:");
            for (const auto* result : job.GetResultList())
                text += QStringLiteral(" %1x%2/%3").arg(result->GetAmound()).arg(result->GetNum()).arg(result->GetDemandSumLength());
            // The line's amount and the job's text are stored in different tables. The sum of the
            // patterns' bars has to equal the amount, or the plan would order another number of
            // bars than the cutting uses.
            if (job.GetResultSumAmound() != query.value(0).toInt())
                text += QStringLiteral(" unequal");
            jobs << text;
        }
        return jobs;
    }

    // A view of the seeded project, started; the gate decides when its cutting ends.
    std::unique_ptr<XGatedCostAnalysisView> Start(bool& started, XInfo& info)
    {
        // Gives the outcome back through its parameters instead of checking it, because QVERIFY
        // contains a bare return and compiles just in functions returning void. The view is
        // returned after a failed start too, which failedEvaluationKeepsThePlan() uses.
        auto* project = qav::service::customer::XProjectService::GetService().Get(world_->project);
        auto view = std::make_unique<XGatedCostAnalysisView>(project, nullptr);
        started = view->InitUiAndData(info);
        return view;
    }
    static bool WaitComplete(XProjectCostAnalysisView& view)
    {
        // Runs the event loop while it waits, since the completion reaches the view through events
        // on this thread; a plain sleep would hold it off. After 20 seconds it gives up and
        // returns false. Taking the base class lets it serve the gated view and the program's own
        // one.
        return QTest::qWaitFor([&view] { return view.GetIsComplete(); }, 20000);
    }

private slots:
    void initTestCase()
    {
        // The expected captions in the tests are literal texts, so the language is fixed before a
        // view is built.
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        // Opening is done once for the run, with the table classes the seeded world needs. A
        // failure here makes Qt Test skip the test functions, and the reason is printed with it.
        QVERIFY2(db_.Open(KIND, QStringLiteral("project_cost"), XProjectCostWorld::Classes(), &why), qPrintable(why));
    }

    // Runs before every test function and every data row. The order matters: tables are emptied
    // first, then the gate is closed again, and the world is seeded last so that its rows are not
    // wiped by the reset.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        g_abort = false;
        // Takes back permits that an earlier test released but its workers did not use. One left
        // over would let the next view cut a bar at once, and the checks made during cutting would
        // depend on timing.
        g_gate.tryAcquire(g_gate.available());
        world_ = std::make_unique<XProjectCostWorld>();
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        // General costs of every pricing unit, with open and closed overrides.
        const QString mount = world_->AddCost(QStringLiteral("安装费"), 0, 20);
        // Closes 安装费 for S70, so 20 a m² is charged on S60 alone. In E3, with 1.5 m² of S60 and 4
        // m² of S70, that gives 30 and not 110. The 35 of the closed override must not show up
        // either.
        QVERIFY(world_->AddOverride(mount, world_->s70, false, 35, &why));
        // Two costs of one name, both charged per job. The pies join them into one slice of 75,
        // which over four jobs makes the project's 300.
        world_->AddCost(QStringLiteral("运输费"), 1, 50);
        world_->AddCost(QStringLiteral("运输费"), 1, 25);
        // Unit 2 is an amount for the whole project, shared equally by its jobs: 1000 / 4 = 250,
        // charged to E4 too although it has no area.
        world_->AddCost(QStringLiteral("管理费"), 2, 1000);
        // Unit 3 is a share of the job's quoted amount and not of its costs: 0.1 × 900 = 90 for
        // E1, 0.1 × 1250 = 125 for E3.
        world_->AddCost(QStringLiteral("税金"), 3, 0.1);
        // A cost of 0 must not produce a slice; none of the expected pies lists it.
        world_->AddCost(QStringLiteral("零费"), 1, 0);
        const QString closed = world_->AddCost(QStringLiteral("关闭费"), 1, 70);
        // The closed override takes 关闭费 out altogether. Were it ignored, every job's pie would
        // gain a slice of 70.
        QVERIFY(world_->AddOverride(closed, QString(), false, 70, &why));
    }

    void cleanup()
    {
        // Lets a worker still waiting at the gate leave at its next look at the flag. init()
        // clears it again, so a view started between the two would not have its bars cut.
        g_abort = true;
        world_.reset();
    }

    // The whole run: quotation at once, the close refused while cutting, then the stored plan, the
    // job pies and the project summary, all hand-computed.
    void analysesTheProject()
    {
        bool started = false;
        XInfo info;
        std::unique_ptr<XGatedCostAnalysisView> view = Start(started, info);
        QVERIFY2(started, qPrintable(info.GetInfo()));
        // Created after the start and before the event loop runs again. The steps of storing the
        // results arrive during the wait below, so the spy still sees the first of them.
        QSignalSpy progress(view.get(), &XProjectCostAnalysisView::SendInitProgress);
        view->resize(1500, 1900);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QCOMPARE(view->GetTitle(), QStringLiteral("项目成本分析[港湾]"));
        // The project's own price applies to S60 and the series' standard price to S70: 300 × 4.5
        // = 1350 and 200 × 6 = 1200. The total row carries no number and no price. The table is
        // ready before a single bar is cut.
        QCOMPARE(Rows(view->GetQuotationTable()),
                 (QList<QStringList>{{"1", "BRS60", "300", "4.5", "1350"},
                                     {"2", "S70", "200", "6", "1200"},
                                     {"", "合计", "", "10.5", "2550"}}));
        // Cutting: the view refuses to close and the summary waits.
        QTest::qWait(50);
        // These checks hold because no permit has been released yet. The event loop has run for 50
        // ms, so the view had the chance to complete too early, had it not been waiting for its
        // workers.
        QVERIFY(!view->GetIsComplete());
        QVERIFY(!view->GetIsClose());
        QCOMPARE(view->GetNotCloseInfo(), QStringLiteral("任务正在执行，请稍后关闭"));
        QVERIFY(Labels(view.get()).contains(QStringLiteral("工程数量:4")));
        // One permit for each of the two bar jobs, E1 and E3.
        g_gate.release(2);
        QVERIFY(WaitComplete(*view));
        QVERIFY(view->GetIsClose());
        QVERIFY(view->GetIsPlanStored());

        QList<int> steps;
        // The signal also reports other phases, so the calls are narrowed by their text at index 1
        // before the percentage at index 2 is read.
        for (const QList<QVariant>& call : progress)
            if (call.at(1).toString() == QStringLiteral("分析和保存优化结果"))
                steps << call.at(2).toInt();
        // Storing starts at 10 and shares 80 points among the jobs, here 40 each for two: 50 and
        // 90. Then come the two closing steps, 95 and 100.
        QCOMPARE(steps, (QList<int>{10, 50, 90, 95, 100}));

        // E1: 1 bar of 50; 安装费 3 m² × 20; 运输费 50 + 25; 管理费 1000 / 4; 税金 10 % of 900.
        const QList<XPieChart*> pies = view->GetEngineeringPieCharts();
        // E4 gets a chart as well, although it has no door/window, because it carries costs.
        QCOMPARE(pies.size(), 4);
        // Profit is what the quoted amount leaves: 900 - 50 - 60 - 75 - 250 - 90 = 375. The slices
        // of a job therefore add up to its contract amount.
        QCOMPARE(Pie(pies.at(0)), (QStringList{"物品=50.00", "安装费=60.00", "运输费=75.00", "管理费=250.00", "税金=90.00",
                                              "利润=375.00"}));
        // E2 has no bars; the closed per-m² override takes S70 out of 安装费.
        QCOMPARE(Pie(pies.at(1)), (QStringList{"物品=0.00", "运输费=75.00", "管理费=250.00", "税金=40.00", "利润=35.00"}));
        // Two instances of different series meet here: 1.5 × 300 + 4 × 200 = 1250. Tax is 125, and
        // 1250 - 50 - 30 - 75 - 250 - 125 leaves 720.
        QCOMPARE(Pie(pies.at(2)), (QStringList{"物品=50.00", "安装费=30.00", "运输费=75.00", "管理费=250.00", "税金=125.00",
                                              "利润=720.00"}));
        // With nothing sold the tax is 0 and its slice is left out, while the shared costs stay: 0
        // - 75 - 250 = -325.
        QCOMPARE(Pie(pies.at(3)), (QStringList{"物品=0.00", "运输费=75.00", "管理费=250.00", "利润=-325.00"}));
        QCOMPARE(pies.at(0)->GetSummaryTitle(), QStringLiteral("E1总金额"));
        // Each slice is the sum over the four jobs. For the profit that is 375 + 35 + 720 - 325 =
        // 805, the loss of E4 included.
        QCOMPARE(Pie(view->GetProjectPieChart()), (QStringList{"物品=100.00", "安装费=90.00", "运输费=300.00",
                                                               "管理费=1000.00", "税金=255.00", "利润=805.00"}));
        const QStringList labels = Labels(view.get());
        // The rates follow from the totals: 805 / 2550 = 31.57 %, costs of 2550 - 805 = 1745, and
        // 1745 / 10.5 = 166.19 a m².
        for (const char* text : {"总面积:10.5㎡", "合同总金额:2550元", "总利润:805元", "总利润率:31.57%",
                                 "单位成本:166.19元/㎡", "成本总金额:1745元",
                                 "成本详情:物品:100元,安装费:90元,运输费:300元,管理费:1000元,税金:255元,利润:805元"})
            QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
        // S60 is quoted at the project's 300; the enterprise's own prices stay the standard ones.
        QMap<QString, double> standard;
        // Pricing a project must not write its special price into the enterprise's shared series
        // objects, or the next project would be quoted at it.
        for (const auto* series : world_->enterprise->GetSeriesList())
            standard.insert(series->GetId(), series->GetUnitPrice());
        QCOMPARE(standard, (QMap<QString, double>{{world_->s60, 100.0}, {world_->s70, 200.0}}));

        // One line per bar job, each job naming its line; the print sends those lines.
        QCOMPARE(PlanLines(), 2);
        QCOMPARE(Jobs(), 2);
        QCOMPARE(JobsNamingALine(), 2);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_material_plan WHERE is_optimize_line=1 AND amound=1 AND "
                                      "unit_price=50 AND material_id='%1'")
                           .arg(world_->bar)),
                 2);
        QVariantList sent;
        // The receiver lives in the same thread, so the signal calls the lambda directly and
        // `sent` is filled by the time Print() returns. The last entry checks that the very
        // project object of the view is passed on, not another one loaded with the same id.
        connect(view.get(), &XProjectCostAnalysisView::SendCommand, this,
                [&](XCommandOrigin origin, XCommandType type, const QMap<QString, QVariant>& params) {
                    sent = {origin, type, params.value(QStringLiteral("materialPlanList")).toList().size(),
                            params.value(QStringLiteral("project")).value<QObject*>() == view->GetEntity()};
                });
        view->Print();
        QCOMPARE(sent, (QVariantList{6, 14, 2, true}));

        // Seen as a user sees it: the project pie holds the first two palette colours.
        QTest::qWait(100);
        const QImage shot = view->grab().toImage();
        QVERIFY(shot.save(ScreenshotPath(QStringLiteral("project_cost_analysis"))));
        const QImage pie = view->GetProjectPieChart()->grab().toImage();
        QVERIFY(HasColour(pie, QColor(255, 215, 0)));
        QVERIFY(HasColour(pie, QColor(50, 205, 50)));
        // Every job's chart with a total is painted in the palette, each item in the colour it has
        // in the project's pie (E4's costs cancel its negative profit: a total of 0 draws no slice).
        QMap<QString, QColor> projectColours;
        for (const XPieChart::XPieChartData& entry : view->GetProjectPieChart()->GetData())
            projectColours.insert(entry.title, entry.color);
        // Compared with 0.0, QCOMPARE accepts no tolerance, so the total has to be exactly zero.
        // This chart is left out of the loop below, which looks for a painted slice.
        QCOMPARE(pies.at(3)->GetTotal(), 0.0);
        for (XPieChart* chart : pies.mid(0, 3)) {
            const QImage image = chart->grab().toImage();
            const XPieChart::XPieChartData* largest = nullptr;
            for (const XPieChart::XPieChartData& entry : chart->GetData()) {
                QCOMPARE(entry.color, projectColours.value(entry.title));
                // The largest slice is the one to look for, because it covers enough pixels for
                // the coarse sampling in HasColour(). A small one, such as 30 out of 1250, could
                // be narrow.
                if (!largest || entry.value > largest->value)
                    largest = &entry;
            }
            QVERIFY(largest && HasColour(image, largest->color));
        }
    }

    // Three engineering jobs with two bar materials each: the completion's progress steps.
    void reportsProgressPerBarJob()
    {
        QString why;
        using namespace qav::entity;
        auto* type = new material::XMaterialTypeEntity(world_->enterprise->GetId(), QStringLiteral("扇料"),
                                                       QStringLiteral("扇料"), QString(), material::XMT_LINE, Qt::gray);
        world_->enterprise->AppendMaterialType(type);
        auto* sash = new material::XMaterialEntity(world_->enterprise->GetId(), type->GetId());
        sash->SetName(QStringLiteral("扇"));
        world_->enterprise->AppendMaterial(sash);
        // With the seeded choice of bar for S60, both series now have both materials. Each of E1,
        // E2 and E3 thus needs bar and sash, which gives 3 × 2 = 6 jobs.
        const QList<QPair<QString, QString>> choices{{world_->s60, sash->GetId()}, {world_->s70, world_->bar},
                                                     {world_->s70, sash->GetId()}};
        for (const auto& choice : choices) {
            QVERIFY2(world_->Put(new produce::XProjectMaterialEntity(),
                                 {{"project_id", world_->project}, {"series_id", choice.first}, {"material_id", choice.second},
                                  {"is_enable", true}, {"is_def", true}, {"is_optimize_line", true},
                                  {"def_optimize_length", 6000.0}, {"unit_price", 40.0}},
                                 &why),
                     qPrintable(why));
        }
        // W1 and W3 get the sash bars, W2 and W4 both kinds.
        for (int i = 0; i < 4; ++i) {
            QList<QString> types{type->GetId()};
            if (i == 1 || i == 3)
                types << world_->barType;
            for (const QString& typeId : types)
                QVERIFY2(world_->Put(new doorwindow::XLineMaterialEntity(world_->w[i], typeId, QStringLiteral("料")),
                                     {{"length", 800.0}, {"amound", 1}}, &why),
                         qPrintable(why));
        }
        bool started = false;
        XInfo info;
        auto view = Start(started, info);
        QVERIFY2(started, qPrintable(info.GetInfo()));
        QSignalSpy progress(view.get(), &XProjectCostAnalysisView::SendInitProgress);
        // One permit per job; a sixth job left at the gate would keep the view from completing.
        g_gate.release(6);
        QVERIFY(WaitComplete(*view));
        QList<int> steps;
        for (const QList<QVariant>& call : progress)
            if (call.at(1).toString() == QStringLiteral("分析和保存优化结果"))
                steps << call.at(2).toInt();
        // The 80 points are shared in whole numbers: 80 / 6 gives 13, so the steps run 10, 23, 36
        // up to 88 and not to 90. The jump to 95 takes up the remainder.
        QCOMPARE(steps, (QList<int>{10, 23, 36, 49, 62, 75, 88, 95, 100}));
        QCOMPARE(Jobs(), 6);
        QCOMPARE(JobsNamingALine(), 6);
    }

    // A second run replaces the plan and its jobs; production batch lines stay; a failing write
    // keeps the previous rows exactly; so does a view closed by the program's end mid-run.
    void replacesThePlanAllOrNothing()
    {
        QString why;
        // A line of a production batch for the same bar material. A replacement that deleted by
        // material, or emptied the table, would take it along.
        auto* batchLine = new qav::entity::material::XMaterialPlanEntity(1, QStringLiteral("batch-1"), world_->bar, 6000,
                                                                         0, 3, 50, true, QString());
        QVERIFY(world_->Put(batchLine, {}, &why));
        // The first pass writes the plan, the second has to replace it: still 2 lines and 2 jobs,
        // not 4. The view is destroyed at the end of each pass, so the second one starts from the
        // database.
        for (int run = 0; run < 2; ++run) {
            bool started = false;
            XInfo info;
            auto view = Start(started, info);
            QVERIFY2(started, qPrintable(info.GetInfo()));
            g_gate.release(2);
            QVERIFY(WaitComplete(*view));
            QVERIFY(view->GetIsPlanStored());
            QCOMPARE(PlanLines(), 2);
            QCOMPARE(Jobs(), 2);
            QCOMPARE(JobsNamingALine(), 2);
        }
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_material_plan WHERE batch_id='batch-1'")), 1);
        // Taken after the second run as the state that both interrupted runs below must leave
        // untouched, the batch line included.
        const QString lines = Ids(QStringLiteral("tb_material_plan"));
        const QString jobs = Ids(QStringLiteral("tb_optimize"));

        // The write of the jobs fails: nothing of the run stays.
        const QString trigger = db_.GetIsMySql()
            ? QStringLiteral("CREATE TRIGGER refuse_job BEFORE INSERT ON tb_optimize FOR EACH ROW "
                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='refused'")
            : QStringLiteral("CREATE TRIGGER refuse_job BEFORE INSERT ON tb_optimize BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // The trigger makes the database itself refuse a new job row. Lines and jobs go into
        // different tables, so a write without a common transaction would leave new or deleted
        // lines behind when the jobs are refused.
        QVERIFY2(db_.Exec(trigger, &why), qPrintable(why));
        {
            bool started = false;
            XInfo info;
            auto view = Start(started, info);
            QVERIFY(started);
            QSignalSpy messages(view.get(), &XProjectCostAnalysisView::SendCommandMsg);
            g_gate.release(2);
            // A refused write does not stop the analysis: the view still completes, reports that
            // the plan was not stored and sends a message.
            QVERIFY(WaitComplete(*view));
            QVERIFY(!view->GetIsPlanStored());
            QVERIFY(!messages.isEmpty());
        }
        // Has to go before further jobs are written, since it would refuse every insert into the
        // table for as long as it exists.
        QVERIFY(db_.Exec(QStringLiteral("DROP TRIGGER refuse_job"), &why));
        QCOMPARE(Ids(QStringLiteral("tb_material_plan")), lines);
        QCOMPARE(Ids(QStringLiteral("tb_optimize")), jobs);

        // The program ends while the bars are cut: the view goes, the workers stop, the plan stays.
        {
            bool started = false;
            XInfo info;
            auto view = Start(started, info);
            QVERIFY(started);
            QVERIFY(!view->GetIsClose());
            // Set before the scope ends, because the view is destroyed there with its two workers
            // still at the closed gate. They must be able to leave without a permit, and with
            // their jobs uncut nothing may be stored.
            g_abort = true;
        }
        QCOMPARE(Ids(QStringLiteral("tb_material_plan")), lines);
        QCOMPARE(Ids(QStringLiteral("tb_optimize")), jobs);
    }

    // The program's own work items leave each job's stored text written on their worker: what is
    // stored equals what the completion writes itself for items that leave the text to it.
    void storesTheCutsWrittenOnTheWorkers()
    {
        bool started = false;
        XInfo info;
        {
            // First run with the gated items, which cut and leave the text to the completion. The
            // view's scope ends before the rows are read back.
            auto view = Start(started, info);
            QVERIFY2(started, qPrintable(info.GetInfo()));
            g_gate.release(2);
            QVERIFY(WaitComplete(*view));
            QVERIFY(view->GetIsPlanStored());
        }
        const QStringList written = StoredCuts();
        QCOMPARE(written.size(), 2);
        // The trailing space in "patterns: " matters: StoredCuts() writes "patterns:" even for a
        // job without a pattern, and the space follows just when there is at least one.
        for (const QString& job : written)
            QVERIFY2(job.contains(QStringLiteral("patterns: ")) && !job.contains(QStringLiteral("unequal")),
                     qPrintable(job));
        {
            auto* project = qav::service::customer::XProjectService::GetService().Get(world_->project);
            // The plain view here, not the gated one, so its own work items run and no permit is
            // needed. Its run replaces the rows of the first, and the comparison below sees what
            // it stored.
            XProjectCostAnalysisView view(project, nullptr);
            QVERIFY2(view.InitUiAndData(info), qPrintable(info.GetInfo()));
            QVERIFY(WaitComplete(view));
            QVERIFY(view.GetIsPlanStored());
        }
        QCOMPARE(StoredCuts(), written);
    }

    // Without bar work the pool ends at once; completion still comes after the start returned.
    void completesWithoutBarWork()
    {
        QString why;
        // Without the project's material choices no bars are needed, so no job reaches the gate
        // and no permit has to be released.
        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_project_material"), &why));
        bool started = false;
        XInfo info;
        auto view = Start(started, info);
        QVERIFY2(started, qPrintable(info.GetInfo()));
        // Checked before the event loop runs again. A view that completed inside InitUiAndData()
        // would report to a caller that has not had the chance to connect to its signals.
        QVERIFY(!view->GetIsComplete());
        QVERIFY(WaitComplete(*view));
        QCOMPARE(view->GetEngineeringPieCharts().size(), 4);
        QCOMPARE(Pie(view->GetProjectPieChart()).first(), QStringLiteral("物品=0.00"));
        QVERIFY(Labels(view.get()).contains(QStringLiteral("合同总金额:2550元")));
    }

    // Every series sold at 0: the contract total is 0 and the profit rate reads "0%", no label
    // "inf" or "nan".
    void contractOfZero()
    {
        QString why;
        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_project_material"), &why));
        // Both sources of a price have to go: the project's own price for S60, and the standard
        // prices the view falls back on, set to 0 below.
        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_project_unit_price"), &why));
        for (auto* series : world_->enterprise->GetSeriesList())
            series->SetUnitPrice(0);
        bool started = false;
        XInfo info;
        auto view = Start(started, info);
        QVERIFY2(started, qPrintable(info.GetInfo()));
        QVERIFY(WaitComplete(*view));
        const QStringList labels = Labels(view.get());
        QVERIFY2(labels.contains(QStringLiteral("合同总金额:0元")), qPrintable(labels.join(' ')));
        QVERIFY2(labels.contains(QStringLiteral("总利润率:0%")), qPrintable(labels.join(' ')));
        // Dividing by a contract of 0 gives inf or nan in floating point. Every label is searched,
        // so a rate shown somewhere else than in the profit line is caught too.
        for (const QString& label : labels)
            QVERIFY2(!label.contains(QStringLiteral("inf")) && !label.contains(QStringLiteral("nan")), qPrintable(label));
    }

    // Contracts on half a cent, S60 at `price` a m² (S70 1200), shared among general costs of `cost`
    // a m² and 3 × `cost` a job: the caption under the project's pie reads the contract total, in
    // the view and in its print, each pie drawn and read; the sum of its slices added up again can
    // fall on the other side of the half cent.
    void projectPieCaptionIsTheContract_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("area");
        QTest::addColumn<double>("cost");
        // 650.75 × 6.18 = 4021.635 as filed; 333.33 × 4.5 = 1499.985; 123.45 × 4.5 = 555.525.
        QTest::newRow("650.75 over 6.18") << QStringLiteral("650.75") << QStringLiteral("2.34") << 3.33;
        QTest::newRow("333.33 over 4.5, costs of 7.77") << QStringLiteral("333.33") << QStringLiteral("1.5") << 7.77;
        QTest::newRow("123.45 over 4.5, costs of 0.13") << QStringLiteral("123.45") << QStringLiteral("1.5") << 0.13;
        QTest::newRow("123.45 over 4.5, costs of 5.55") << QStringLiteral("123.45") << QStringLiteral("1.5") << 5.55;
    }
    void projectPieCaptionIsTheContract()
    {
        QFETCH(QString, price);
        QFETCH(QString, area);
        QFETCH(double, cost);
        // Two more costs, of the per-m² and the per-job kind, beside those from init(). They move
        // amounts from profit to cost and leave the contract as it is.
        world_->AddCost(QStringLiteral("检测费"), 0, cost);
        world_->AddCost(QStringLiteral("杂费"), 1, cost * 3);
        QString why;
        // The update has no condition because the seed keeps one project price, that of S60. S70
        // goes on at its standard 200 and contributes 1200.
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_project_unit_price SET unit_price=%1").arg(price), &why));
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET area_formula='%1' WHERE id='%2'").arg(area, world_->w[0]),
                         &why));
        bool started = false;
        XInfo info;
        auto view = Start(started, info);
        QVERIFY2(started, qPrintable(info.GetInfo()));
        g_gate.release(2);
        QVERIFY(WaitComplete(*view));
        // Returns the one drawn text that starts with the caption's title. When there is none, or
        // more than one, it returns everything that was drawn, so the failed comparison shows what
        // the device recorded.
        const auto caption = [](const QStringList& texts) {
            const QStringList found = texts.filter(QRegularExpression(QStringLiteral("^项目成本占比:")));
            return found.size() == 1 ? found.first() : texts.join(QLatin1Char('|'));
        };
        XRecordingPaintDevice shown(600, 500);
        {
            // The painter gets a scope of its own so that it has finished with the device before
            // the texts are read.
            QPainter painter(&shown);
            view->GetProjectPieChart()->Draw(painter, QRect(0, 0, 600, 500));
        }
        // The print the view's button asks for, with the view's plan lines.
        QList<qav::entity::material::XMaterialPlanEntity*> lines;
        // Collects the plan lines the view hands to the print command, so the form below is built
        // from the view's own objects. They are used while the view is still alive.
        connect(view.get(), &XProjectCostAnalysisView::SendCommand, this,
                [&](XCommandOrigin, XCommandType, const QMap<QString, QVariant>& params) {
                    for (const QVariant& line : params.value(QStringLiteral("materialPlanList")).toList())
                        lines << qobject_cast<qav::entity::material::XMaterialPlanEntity*>(line.value<QObject*>());
                });
        view->Print();
        QVERIFY(!lines.isEmpty());
        qav::ui::print::XProjectCostAnalysisPrint form(view->GetEntity(), lines);
        form.SetEnterprise(qav::X_APPLICATION.enterprise);
        XInfo printed;
        QVERIFY(form.InitData(printed));
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(600);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setFullPage(true);
        // The printer supplies the page geometry and nothing is sent to it. It has to be set up
        // fully before this call, and its 600 dpi must match the device the form draws on.
        form.InitPageParam(&printer);
        // A4 landscape at 600 dpi: 297 mm / 25.4 × 600 = 7016 and 210 mm / 25.4 × 600 = 4961
        // pixels.
        XRecordingPaintDevice page(7016, 4961, 600);
        {
            QPainter painter(&page);
            form.Draw(&printer, painter, 1);
        }
        const QString contract = QStringLiteral("合同总金额:");
        const QStringList labels = Labels(view.get()).filter(contract);
        QCOMPARE(labels.size(), 1);
        // Cuts the caption in front and the closing 元 behind, leaving the bare number as the view
        // shows it. The expected caption is taken from this label, so the test demands agreement
        // between label, view pie and printed pie.
        const QString total = labels.first().mid(contract.size()).chopped(1);
        QCOMPARE(caption(shown.Texts()), QStringLiteral("项目成本占比:") + total);
        QCOMPARE(caption(page.Texts()), QStringLiteral("项目成本占比:") + total);
    }

    // Lines on half a cent: 333.33 × 4.5 = 1499.985 and 200.01 × 5.5 = 1100.055 are quoted 1499.99
    // and 1100.06, and the total row and the contract are their sum as shown, 2600.05 (the exact
    // 2600.04 would leave the rows a cent off their total).
    void quotationAddsUpAsShown()
    {
        QString why;
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_project_unit_price SET unit_price=333.33"), &why));
        // W2 occurs once, so S70's area falls from 2 + 4 to 1.5 + 4 = 5.5 m².
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET area_formula='1.5' WHERE id='%1'").arg(world_->w[1]),
                         &why));
        for (auto* series : world_->enterprise->GetSeriesList())
            if (series->GetId() == world_->s70)
                series->SetUnitPrice(200.01);
        bool started = false;
        XInfo info;
        auto view = Start(started, info);
        QVERIFY2(started, qPrintable(info.GetInfo()));
        // Checked before the gate opens; the contract label below has to show the same 2600.05
        // after completion, so the two must not be rounded separately.
        QCOMPARE(Rows(view->GetQuotationTable()),
                 (QList<QStringList>{{"1", "BRS60", "333.33", "4.5", "1499.99"},
                                     {"2", "S70", "200.01", "5.5", "1100.06"},
                                     {"", "合计", "", "10", "2600.05"}}));
        g_gate.release(2);
        QVERIFY(WaitComplete(*view));
        QVERIFY2(Labels(view.get()).contains(QStringLiteral("合同总金额:2600.05元")), qPrintable(Labels(view.get()).join(' ')));
    }

    // Door/windows of series the enterprise no longer has: each series warned about once by its id,
    // listed under its id at the project's price for it (else 0), its area counted in the totals.
    void quotesUnknownSeries()
    {
        QString why;
        const QString priced = QStringLiteral("5eed0000-0000-4000-8000-0000000000a1");
        const QString unpriced = QStringLiteral("5eed0000-0000-4000-8000-0000000000b2");
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET series_id='%1' WHERE id='%2'").arg(priced, world_->w[1]),
                         &why));
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET series_id='%1' WHERE id='%2'").arg(unpriced, world_->w[3]),
                         &why));
        QVERIFY(world_->Put(new qav::entity::produce::XProjectUnitPriceEntity(world_->project, priced, 400), {}, &why));
        auto* project = qav::service::customer::XProjectService::GetService().Get(world_->project);
        // Built here and not through Start(), because the warnings are sent while InitUiAndData()
        // runs and the connection has to exist before that.
        XGatedCostAnalysisView view(project, nullptr);
        QStringList warnings;
        connect(&view, &XProjectCostAnalysisView::SendCommandMsg, this, [&](XInfo& message) {
            if (message.GetType() == 3)
                warnings << message.GetInfo();
        });
        XInfo info;
        QVERIFY2(view.InitUiAndData(info), qPrintable(info.GetInfo()));
        // A series without any price is still listed, at 0, and its 4 m² stay in the total area:
        // 4.5 + 2 + 4 = 10.5. The total is 1350 + 800 + 0 = 2150.
        QCOMPARE(Rows(view.GetQuotationTable()),
                 (QList<QStringList>{{"1", "BRS60", "300", "4.5", "1350"},
                                     {"2", priced, "400", "2", "800"},
                                     {"3", unpriced, "0", "4", "0"},
                                     {"", "合计", "", "10.5", "2150"}}));
        QCOMPARE(warnings.filter(priced).size(), 1);
        QCOMPARE(warnings.filter(unpriced).size(), 1);
        g_gate.release(2);
        QVERIFY(WaitComplete(view));
        QVERIFY(Labels(&view).contains(QStringLiteral("合同总金额:2150元")));
        QVERIFY(Labels(&view).contains(QStringLiteral("总面积:10.5㎡")));
        // Asked again after completion, since the summary goes through the same door/windows once
        // more and must not repeat the warning.
        QCOMPARE(warnings.filter(priced).size(), 1);
    }

    // D2's window type cannot be evaluated, its area formula broken or its stored size H of D2
    // zero or less: no view opens, the message names D2 (and the size), the stored plan stays.
    void failedEvaluationKeepsThePlan_data()
    {
        QTest::addColumn<double>("size"); // 0: no size, the area formula broken
        QTest::addColumn<QString>("said");
        QTest::newRow("area formula") << 0.0 << "";
        QTest::newRow("size -1500") << -1500.0 << "尺寸高(H)为-1500，须大于0";
    }
    void failedEvaluationKeepsThePlan()
    {
        QFETCH(double, size);
        QFETCH(QString, said);
        QString why;
        // A plan line stored beforehand, with an amount of 7 that no run of this seed yields. It
        // would be replaced as soon as a run got as far as storing its plan.
        auto* line = new qav::entity::material::XMaterialPlanEntity(0, world_->e[0], world_->bar, 6000, 0, 7, 50, true,
                                                                    QString());
        QVERIFY(world_->Put(line, {}, &why));
        if (said.isEmpty()) {
            QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET area_formula='(1+' WHERE id='%1'").arg(world_->w[1]),
                             &why));
        } else {
            // Adds the parameter H to the window type with 1500 as its default, and then a value
            // of its own for D2. The negative size thus sits on the instance, while the type
            // itself stays valid.
            auto* h = new qav::entity::doorwindow::XWindowTypeParamEntity(world_->w[1], QStringLiteral("H"), 1500,
                                                                          QStringLiteral("高"));
            const QString param = h->GetId();
            QVERIFY2(world_->Put(h, {}, &why), qPrintable(why));
            QVERIFY2(world_->Put(new qav::entity::doorwindow::XDoorWindowParamValueEntity(world_->d[1], param, size), {},
                                 &why),
                     qPrintable(why));
        }
        bool started = false;
        XInfo info;
        auto view = Start(started, info);
        QVERIFY(!started);
        QVERIFY2(info.GetInfo().startsWith(QStringLiteral("项目全部实例计算模型公式计算失败：")), qPrintable(info.GetInfo()));
        // The place is given as project, job and instance, so a user can find the one record among
        // many that stops the analysis.
        QVERIFY2(info.GetInfo().contains(QStringLiteral("位置:港湾-E2-D2")) && info.GetInfo().contains(said),
                 qPrintable(info.GetInfo()));
        QCOMPARE(PlanLines(), 1);
    }

    // One unit of D1: the summary line, the cost rows whose amounts × pieces give E1's pie items,
    // shares, and the template choice stored in setting 258.
    void analysesOneUnit()
    {
        QString why;
        auto* printTemplate = new qav::entity::print::XPrintTemplateEntity(world_->enterprise->GetId(), QStringLiteral("厂内"));
        const QString templateId = printTemplate->GetId();
        QVERIFY(world_->Put(printTemplate, {{"type", 8}}, &why));
        // A second template of the same name and type, to show that the choice lists a name once.
        auto* twin = new qav::entity::print::XPrintTemplateEntity(world_->enterprise->GetId(), QStringLiteral("厂内"));
        QVERIFY(world_->Put(twin, {{"type", 8}}, &why));

        qav::ui::view::XUnitCostAnalysisView view(world_->d[0], nullptr);
        XInfo info;
        QVERIFY2(view.InitUiAndData(info), qPrintable(info.GetInfo()));
        view.resize(1500, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.GetTitle(), QStringLiteral("实例成本分析[C1]"));
        // 300 a m² × 1.5 m² = 450 for a single piece. The project analysis counts the same
        // instance with two pieces, hence 900 there.
        QVERIFY(Labels(&view).contains(QStringLiteral("BR->S60->W1  单价:300元/㎡  面积:1.5㎡  总价:450元/樘")));
        const QList<QStringList> rows = Rows(view.GetCostTable());
        QVERIFY(rows.size() >= 3);
        QCOMPARE(rows.last().at(1), QStringLiteral("合计"));
        QCOMPARE(rows.last().at(3), QStringLiteral("450"));
        // In this table the total row is numbered like the others, so its number equals the row
        // count; in the quotation table it has none.
        QCOMPARE(rows.last().at(0), QString::number(rows.size()));
        // The same pricing as the project analysis for units 0, 1 and 3: amount × 2 pieces.
        QMap<QString, double> perUnit;
        for (const QStringList& row : rows) {
            // Adds up rows of one name, which matters for the two 运输费 costs: 50 and 25 a job, over
            // two pieces, come to 37.5 a piece.
            perUnit[row.at(1)] += row.at(3).toDouble();
            QVERIFY2(!row.at(4).contains(QStringLiteral("inf")) && !row.at(4).contains(QStringLiteral("nan")),
                     qPrintable(row.join(' ')));
        }
        QCOMPARE(perUnit.value(QStringLiteral("安装费")) * 2, 60.0);
        QCOMPARE(perUnit.value(QStringLiteral("运输费")) * 2, 75.0);
        QCOMPARE(perUnit.value(QStringLiteral("税金")) * 2, 90.0);
        // The value with the cost's type text, the amount per unit and its share of the 450.
        QStringList mount, tax;
        for (const QStringList& row : rows) {
            if (row.at(1) == QStringLiteral("安装费"))
                mount = row.mid(2);
            if (row.at(1) == QStringLiteral("税金"))
                tax = row.mid(2);
        }
        // 20 × 1.5 = 30, and 30 / 450 = 6.67 %. The tax is 0.1 × 450 = 45, which is 10 %.
        QCOMPARE(mount, (QStringList{"20元/㎡", "30", "6.67%"}));
        QCOMPARE(tax, (QStringList{"0.1占比/金额", "45", "10%"}));
        QCOMPARE(rows.at(0).at(1), QStringLiteral("利润"));
        QCOMPARE(rows.at(1).at(1), QStringLiteral("物品"));
        QVERIFY(!Rows(view.GetMaterialTable()).isEmpty());
        QVERIFY(view.grab().save(ScreenshotPath(QStringLiteral("unit_cost_analysis"))));

        // One entry per template name, "默认" first in name order after it.
        QStringList choices;
        for (QComboBox* box : view.GetMaterialTable()->findChildren<QComboBox*>())
            for (int i = 0; i < box->count(); ++i)
                choices << box->itemText(i);
        QCOMPARE(choices.count(QStringLiteral("厂内")), 1);
        QVERIFY(choices.contains(QStringLiteral("默认")));
        auto& config = qav::service::ui::XUiConfigService::GetService();
        // Calls the handler directly in place of clicking through a combo box. The choice goes
        // into the settings at once, without a separate save.
        view.SendPrintTemplateSelected(QStringLiteral("厂内"), templateId);
        QCOMPARE(config.GetStrVal(258), templateId);
        QVariantList sent;
        connect(&view, &qav::ui::view::XUnitCostAnalysisView::SendCommand, this,
                [&](XCommandOrigin origin, XCommandType type, const QMap<QString, QVariant>& params) {
                    sent = {origin, type, params.value(QStringLiteral("curEntityId")),
                            params.value(QStringLiteral("XPrintTemplateType"))};
                });
        view.Print();
        QCOMPARE(sent, (QVariantList{6, 836, templateId, 8}));
        {
            // A new view has to pick the choice up from the settings, which shows that it does not
            // live in the first view alone.
            qav::ui::view::XUnitCostAnalysisView again(world_->d[0], nullptr);
            XInfo second;
            QVERIFY(again.InitUiAndData(second));
            QCOMPARE(again.GetPrintTemplateId(), templateId);
        }
        view.SendPrintTemplateSelected(QStringLiteral("默认"), QString());
        QCOMPARE(config.GetStrVal(258), QString());
    }

    // An id of no door/window, and a door/window whose window type is gone, open no view.
    void unitAnalysisWithoutItsRecords()
    {
        {
            // An id that has the form of a real one but no record, so the lookup itself fails and
            // not the reading of the id.
            qav::ui::view::XUnitCostAnalysisView view(QStringLiteral("5eed0000-0000-4000-8000-00000000dead"), nullptr);
            XInfo info;
            QVERIFY(!view.InitUiAndData(info));
            QCOMPARE(info.GetInfo(), XLanguage::Tr(10064));
            QVERIFY(!view.GetDoorWindowEntity());
        }
        QString why;
        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_window_type WHERE id='%1'").arg(world_->w[0]), &why));
        qav::ui::view::XUnitCostAnalysisView view(world_->d[0], nullptr);
        XInfo info;
        QVERIFY(!view.InitUiAndData(info));
        QVERIFY2(info.GetInfo().startsWith(QStringLiteral("项目全部实例计算模型公式计算失败：")), qPrintable(info.GetInfo()));
        QVERIFY2(info.GetInfo().contains(QStringLiteral("实例没有模型")), qPrintable(info.GetInfo()));
        QVERIFY(!view.GetDoorWindowEntity());
    }

    // The analysis' own failures keep the view closed with their message.
    void unitAnalysisFailures_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("unpricedSeries");
        QTest::addColumn<QString>("message");
        // 'W2' stands for D2's window type (E2, S70).
        QTest::newRow("series without a price") << QString() << 1 << true << QStringLiteral("当前实例所属系列在项目中未配置价格");
        QTest::newRow("series not in the enterprise")
            << QStringLiteral("UPDATE tb_window_type SET series_id='5eed0000-0000-4000-8000-0000000000c3' WHERE id='W2'") << 1
            << false << QStringLiteral("未配置系列实体");
        // W2 is the single type used in E2, so an area of 0 there empties the job while the
        // project as a whole still has area.
        QTest::newRow("job of no area") << QStringLiteral("UPDATE tb_window_type SET area_formula='0' WHERE id='W2'") << 1
                                        << false << QStringLiteral("当前工程总面积小于等于0");
        // Here every type loses its area, and the project's check has to answer, not the job's:
        // the message names the project.
        QTest::newRow("project of no area") << QStringLiteral("UPDATE tb_window_type SET area_formula='0'") << 0 << false
                                            << QStringLiteral("当前项目总面积小于等于0");
    }
    void unitAnalysisFailures()
    {
        QFETCH(QString, sql);
        QFETCH(int, unit);
        QFETCH(bool, unpricedSeries);
        QFETCH(QString, message);
        QString why;
        if (!sql.isEmpty())
            QVERIFY2(db_.Exec(QString(sql).replace(QStringLiteral("'W2'"), QStringLiteral("'%1'").arg(world_->w[1])), &why),
                     qPrintable(why));
        // The price is changed on the enterprise in memory. S70 has no project price in the seed,
        // so 0 as its standard price leaves it without one.
        if (unpricedSeries)
            for (auto* series : world_->enterprise->GetSeriesList())
                if (series->GetId() == world_->s70)
                    series->SetUnitPrice(0);
        qav::ui::view::XUnitCostAnalysisView view(world_->d[unit], nullptr);
        XInfo info;
        QVERIFY(!view.InitUiAndData(info));
        QVERIFY2(info.GetInfo().contains(message), qPrintable(info.GetInfo()));
        QVERIFY(!view.GetCostTable());
    }

    // A unit of area 0 in a job that still has area: its total price is 0 and every share reads
    // "0%", never "inf%" or "nan%".
    void unitOfNoAreaSharesNothing()
    {
        QString why;
        // D4 keeps its 4 m² in the same job. The checks for a job or project without area
        // therefore let the unit through, and the division by its own total of 0 is what is
        // tested.
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET area_formula='0' WHERE id='%1'").arg(world_->w[2]), &why));
        qav::ui::view::XUnitCostAnalysisView view(world_->d[2], nullptr);
        XInfo info;
        QVERIFY2(view.InitUiAndData(info), qPrintable(info.GetInfo()));
        const QList<QStringList> rows = Rows(view.GetCostTable());
        QVERIFY(rows.size() >= 3);
        QCOMPARE(rows.last().at(1), QStringLiteral("合计"));
        QCOMPARE(rows.last().at(3), QStringLiteral("0"));
        // The total row is left out, as the rule concerns the shares of the single costs.
        for (const QStringList& row : rows.mid(0, rows.size() - 1))
            QCOMPARE(row.at(4), QStringLiteral("0%"));
    }

    // The settlement sheet: decimals, drawings of one size joined, numbering per instance, and the
    // two print buttons.
    void settlesTheProject()
    {
        QString why;
        // Five decimals show the rounding: the area is given with four, 1.2346, and the product
        // with two, 3 × 1.23456 = 3.70368 shown as 3.7.
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET area_formula='1.23456' WHERE id='%1'").arg(world_->w[0]),
                         &why));
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_door_window SET right_symmetric_amound=3 WHERE id='%1'").arg(world_->d[0]),
                         &why));
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET area_formula='2.5' WHERE id='%1'").arg(world_->w[3]),
                         &why));
        auto* batch = new qav::entity::produce::XBatchEntity(world_->enterprise->GetId(), world_->project, QStringLiteral("B1"));
        const QString batchId = batch->GetId();
        QVERIFY(world_->Put(batch, {}, &why));
        // Two drawings of the same door/window with 2 and 3 pieces. They have one size, so the
        // sheet must join them into one row of 5 pieces.
        for (int amount : {2, 3}) {
            auto* drawing = new qav::entity::produce::XProcessDrawEntity();
            QVERIFY(world_->Put(drawing,
                                {{"enterprise_id", world_->enterprise->GetId()}, {"batch_id", batchId},
                                 {"door_window_id", world_->d[0]}, {"right_symmetric_amound", amount},
                                 {"name", QStringLiteral("P%1").arg(amount)}, {"sort", amount}},
                                &why));
        }
        auto* project = qav::service::customer::XProjectService::GetService().Get(world_->project);
        qav::ui::view::XProjectSettlementView view(project, nullptr);
        XInfo info;
        QVERIFY2(view.InitUiAndData(info), qPrintable(info.GetInfo()));
        view.resize(1400, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.GetTitle(), QStringLiteral("结算表[港湾]"));
        const QList<QStringList> doorWindows = Rows(view.GetDoorWindowTable());
        QCOMPARE(doorWindows.at(0), (QStringList{"", "E1", "", "", "", "", ""}));
        QCOMPARE(doorWindows.at(1), (QStringList{"1", "C1", "1000x1500", "3", "1.2346", "3.7", "一层"}));
        // D3 and D4 share job E3; the instance is numbered by its place in the job's list.
        QStringList fourth;
        for (const QStringList& row : doorWindows)
            if (row.at(1) == QStringLiteral("C4"))
                fourth = row;
        QCOMPARE(fourth.mid(1), (QStringList{"C4", "1000x1500", "2", "2.5", "5", "一层"}));
        // The test accepts either place because the two instances may be listed in either order.
        // What counts is that the numbering starts again in each job.
        QVERIFY(fourth.at(0) == QStringLiteral("1") || fourth.at(0) == QStringLiteral("2"));
        // Index 4 follows from the layout: group E1 and its instance, group E2 and its instance,
        // then group E3. E4 has a group row without instances.
        QCOMPARE(doorWindows.at(4), (QStringList{"", "E3", "", "", "", "", ""}));
        QCOMPARE(doorWindows.size(), 8); // four group rows and four instances
        const QList<QStringList> drawings = Rows(view.GetProcessTable());
        // 5 × 1.23456 = 6.1728, shown as 6.17.
        QCOMPARE(drawings.at(1), (QStringList{"1", "C1", "1000x1500", "5", "1.2346", "6.17", "一层"}));
        QCOMPARE(drawings.size(), 5); // four group rows and the one joined size
        QVERIFY(view.grab().save(ScreenshotPath(QStringLiteral("project_settlement"))));

        QList<bool> sheets;
        connect(&view, &qav::ui::view::XProjectSettlementView::SendCommand, this,
                [&](XCommandOrigin origin, XCommandType type, const QMap<QString, QVariant>& params) {
                    if (origin == 6 && type == 12 && params.value(QStringLiteral("curEntityId")) == world_->project)
                        sheets << params.value(QStringLiteral("dwOrPd")).toBool();
                });
        // The button's signal is emitted directly. Both tables share the text 打印, so the flag
        // dwOrPd has to tell the sheets apart: false for the drawings, true for the door/windows.
        emit view.GetProcessTable()->SendExtendBtn(QStringLiteral("打印"));
        emit view.GetDoorWindowTable()->SendExtendBtn(QStringLiteral("打印"));
        QCOMPARE(sheets, (QList<bool>{false, true}));
    }

    // The first instance whose model fails ends the sheet and points at its window type.
    void settlementStopsAtAFailingModel()
    {
        QString why;
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET area_formula='(1+' WHERE id='%1'").arg(world_->w[1]),
                         &why));
        auto* project = qav::service::customer::XProjectService::GetService().Get(world_->project);
        qav::ui::view::XProjectSettlementView view(project, nullptr);
        XInfo info;
        QVERIFY(!view.InitUiAndData(info));
        QVERIFY2(info.GetInfo().startsWith(QStringLiteral("港湾-E2-D2-W2模型公式计算异常")), qPrintable(info.GetInfo()));
        QCOMPARE(info.GetCommandType(), 306);
        // The error carries the window type's id along, so the message can lead to the record
        // whose formula has to be corrected.
        QCOMPARE(info.GetParam(QStringLiteral("curEntityId")).toString(), world_->w[1]);
    }

    // An instance, or a drawing, without a loaded window type ends the sheet with "未配置模型实体"
    // under the place it was met; nothing to point the editor at.
    void settlementWithoutAModel()
    {
        QString why;
        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_window_type WHERE id='%1'").arg(world_->w[1]), &why));
        {
            auto* project = qav::service::customer::XProjectService::GetService().Get(world_->project);
            qav::ui::view::XProjectSettlementView view(project, nullptr);
            XInfo info;
            QVERIFY(!view.InitUiAndData(info));
            QVERIFY2(info.GetInfo().startsWith(QStringLiteral("港湾-E2-D2-模型公式计算异常")), qPrintable(info.GetInfo()));
            QVERIFY2(info.GetInfo().contains(QStringLiteral("未配置模型实体")), qPrintable(info.GetInfo()));
            QCOMPARE(info.GetCommandType(), 306);
            QCOMPARE(info.GetParam(QStringLiteral("curEntityId")).toString(), QString());
        }
        // The instances are whole again; a drawing names no stored door/window.
        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_door_window WHERE id='%1'").arg(world_->d[1]), &why));
        auto* batch = new qav::entity::produce::XBatchEntity(world_->enterprise->GetId(), world_->project, QStringLiteral("B1"));
        const QString batchId = batch->GetId();
        QVERIFY(world_->Put(batch, {}, &why));
        auto* drawing = new qav::entity::produce::XProcessDrawEntity();
        // The place in the message changes with the source: batch and drawing, B1-P1, stand where
        // the first part of the test had job and instance, E2-D2.
        QVERIFY(world_->Put(drawing,
                            {{"enterprise_id", world_->enterprise->GetId()}, {"batch_id", batchId},
                             {"door_window_id", QStringLiteral("5eed0000-0000-4000-8000-00000000dead")},
                             {"right_symmetric_amound", 1}, {"name", QStringLiteral("P1")}, {"sort", 1}},
                            &why));
        auto* project = qav::service::customer::XProjectService::GetService().Get(world_->project);
        qav::ui::view::XProjectSettlementView view(project, nullptr);
        XInfo info;
        QVERIFY(!view.InitUiAndData(info));
        QVERIFY2(info.GetInfo().startsWith(QStringLiteral("港湾-B1-P1--模型公式计算异常")), qPrintable(info.GetInfo()));
        QVERIFY2(info.GetInfo().contains(QStringLiteral("未配置模型实体")), qPrintable(info.GetInfo()));
        QCOMPARE(info.GetCommandType(), 306);
    }

    // Nine records of one material give charts of eight and one bar; three and twelve records of
    // two materials give rows 0 (label 1), 1 (label 2) and 2; an unknown supplier leaves the label bare.
    void tracksMaterialPrices()
    {
        QString why;
        using qav::entity::produce::XProjectMaterialEntity;
        auto* supplier = new qav::entity::customer::XCustomerEntity(world_->enterprise->GetId(), QStringLiteral("甲供"));
        const QString supplierId = supplier->GetId();
        QVERIFY(world_->Put(supplier, {}, &why));
        auto* other = new qav::entity::material::XMaterialEntity(world_->enterprise->GetId(), world_->barType);
        const QString otherId = other->GetId();
        QVERIFY(world_->Put(other, {{"name", QStringLiteral("扇")}}, &why));
        auto* first = new qav::entity::material::XMaterialEntity(world_->enterprise->GetId(), world_->barType);
        const QString firstId = first->GetId();
        QVERIFY(world_->Put(first, {{"name", QStringLiteral("M")}}, &why));
        QList<QVariant> chosen;
        // Projects created a second apart; M in three of them, 扇 in twelve.
        for (int p = 0; p < 12; ++p) {
            // The creation times differ by one second per project, which gives the records a
            // definite order; rows of equal time could come back in any order from the two
            // databases.
            auto* project = new qav::entity::customer::XProjectEntity(world_->enterprise->GetId(), QStringLiteral("P%1").arg(p));
            const QString projectId = project->GetId();
            QVERIFY(world_->Put(project, {{"createtime", QDateTime(QDate(2026, 2, 1), QTime(9, 0, p))}}, &why));
            for (const QString& material : {firstId, otherId}) {
                if (material == firstId && p >= 3)
                    continue;
                auto* record = new XProjectMaterialEntity();
                const QString recordId = record->GetId();
                // The price rises by 1 with each project. P0 names a supplier that has no record,
                // so its label ends after the colon, while P1 onward show 甲供.
                QVERIFY(world_->Put(record,
                                    {{"project_id", projectId}, {"material_id", material}, {"unit_price", 10.0 + p},
                                     {"supplier_id", p == 0 ? QStringLiteral("nobody") : supplierId}},
                                    &why));
                // Of each material just the record in P0 is chosen. The view has to find the other
                // 2 and 11 by the material, and it keeps the materials in the order of the chosen
                // records.
                if (p == 0)
                    chosen << recordId;
            }
        }
        qav::ui::view::XProjectMaterialPriceTrackingView view(chosen);
        XInfo info;
        QVERIFY(view.InitUiAndData(info));
        view.resize(1400, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.GetTitle(), QStringLiteral("价格追踪"));
        QCOMPARE(view.GetMaterialIdList(), (QList<QString>{firstId, otherId}));
        QCOMPARE(view.GetMaterialMap().value(firstId).size(), 3);
        QCOMPARE(view.GetMaterialMap().value(otherId).size(), 12);
        QCOMPARE(view.GetMaterialMap().value(firstId).first().xTitle, QStringLiteral("供应商:"));
        QCOMPARE(view.GetMaterialMap().value(firstId).at(1).xTitle, QStringLiteral("供应商:甲供"));
        QCOMPARE(view.GetMaterialMap().value(firstId).first().title, QStringLiteral("P0，2026-02-01"));
        QGridLayout* grid = view.GetGrid();
        // M has 3 records and fits one chart in row 0. 扇 has 12, split into 8 and 4, and takes
        // rows 1 and 2.
        QCOMPARE(grid->rowCount(), 3);
        // An empty grid cell has no layout item, so the lambda returns an empty text for it. That
        // is how the check of row 2 shows that a continued chart does not repeat its material's
        // label.
        const auto label = [grid](int row) {
            QLayoutItem* item = grid->itemAtPosition(row, 0);
            return item && item->widget() ? qobject_cast<QLabel*>(item->widget())->text() : QString();
        };
        QCOMPARE(label(0), QStringLiteral("1、M"));
        QCOMPARE(label(1), QStringLiteral("2、扇"));
        QCOMPARE(label(2), QString());
        QVERIFY(qobject_cast<qav::ui::custom::XStackedChart*>(grid->itemAtPosition(2, 1)->widget()));
        QVERIFY(view.grab().save(ScreenshotPath(QStringLiteral("price_tracking"))));
        QVariantList sent;
        connect(&view, &qav::ui::view::XProjectMaterialPriceTrackingView::SendCommand, this,
                [&](XCommandOrigin origin, XCommandType type, const QMap<QString, QVariant>& params) {
                    sent = {origin, type, params.value(QStringLiteral("materialIdList")).value<QList<QString>>().size()};
                });
        view.ViewExtendBtn(QStringLiteral("打印"));
        // The command carries the two material ids and not the 15 records behind them.
        QCOMPARE(sent, (QVariantList{6, 409, 2}));
    }
};

// Written out by hand with a QApplication, since the tests build widgets. The test object is
// declared after it and so destroyed before it, which lets the database held by the test close
// while the application still exists.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestProjectCostViews test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_project_cost_views.moc"
