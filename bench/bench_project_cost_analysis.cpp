// The project cost analysis view on a seeded SQLite project of 20 engineering jobs whose door/windows
// need 30 profiles: the time until the view is up and until its background bar cutting has completed,
// the speed-up of the cutting against one thread, the longest GUI event-loop gap while the workers
// run (split into the GUI thread running, waiting for a core and blocked), the stock bars of each cutting
// job against the plain length bound, and the statements of one run at 250, 500 and 1,000
// door/windows (the timed figures those of the median of three runs by their complete time), with the
// time of 1,000 against that of 500 (and the time on the cores of both), and a
// checksum of every pattern of every cutting job (QAV_BENCH_PATTERNS=<directory> writes the patterns out
// as well), which shows a change to the optimiser to cut exactly as before. Run under an X display.
// Prints the figures; never fails on them, but fails (exit 1) when a run did not store its plan whole
// (a cutting line of every job and profile with its cutting list). Options while iterating:
// "--only-500" skips the runs at 1,000 and 250 door/windows, "--no-serial" the run on one thread (and
// so the speed-up figures).
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "thread/optimize/x_optimize_runnable.h"
#include "ui/view/produce/x_project_cost_analysis_view.h"
#include "x_application.h"
#include "x_bench_check.h"
#include "x_bench_quick.h"
#include "x_main_sequence.h"
#include "x_test_database.h"
#include "x_test_seed.h"
#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <memory>
#include <vector>

using qav::core::XInfo;
using namespace qav::entity;

namespace {

const int JOBS = qav::bench::Sized(20, 4);
const int PROFILES = qav::bench::Sized(30, 5);
const int WINDOW_TYPES = qav::bench::Sized(50, 5);
constexpr int PIECES_PER_LINE = 8; // 25 door/windows of a job × 8 = 200 cuts of each profile
constexpr double STOCK_LENGTH = 6000.0;
const int TIMED_RUNS = qav::bench::Sized(3, 1);

// The cut length of profile p in window type t, spread over 400 … 2199 mm.
int CutLength(int t, int p)
{
    return 400 + (t * 37 + p * 53 + t * p * 11) % 1800;
}

const QStringList& Classes()
{
    static const QStringList classes{
        "XWindowTypeEntity",   "XWindowTypeParamEntity", "XSemiFinishedEntity",  "XPolylineEntity",
        "XPolylinePointEntity", "XPolylineSepEntity",    "XTagLineEntity",       "XTagAngleEntity",
        "XTagRadiusEntity",    "XLineMaterialEntity",    "XSlabMaterialEntity",  "XPartsMaterialEntity",
        "XGlueMaterialEntity", "XCurveEntity",           "XSubWindowTypeEntity", "XStraightLineEntity",
        "XArcEntity",          "XRectangularEntity",     "XFlatOpeningFanEntity", "XEngineeringEntity",
        "XDoorWindowEntity",   "XProjectEntity",         "XDoorWindowParamValueEntity",
        "XDoorWindowProposeParamValueEntity", "XRepeatMaterialSelectEntity", "XAloneMaterialSelectEntity",
        "XDoorWindowImgEntity", "XProjectUnitPriceEntity", "XProjectCostEntity", "XProjectMaterialEntity",
        "XProjectParamEntity", "XMaterialPlanEntity",    "XOptimizeEntity",      "XUiConfigEntity",
        "XBatchEntity",        "XProcessDrawEntity",     "XProcessDrawParamValueEntity", "XPrintTemplateEntity",
        "XCustomerEntity",     "XMaterialEntity",     "XSeriesEntity"};
    return classes;
}

bool Put(qav::core::XBaseEntity* entity, const QVariantMap& columns)
{
    std::unique_ptr<qav::core::XBaseEntity> owned(entity);
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
        entity->setProperty(it.key().toLatin1().constData(), it.value());
    XInfo info;
    // The series the enterprise holds in memory is stored bare first: a window type is written
    // only under its stored series.
    if (!qav::test::StoreOwnersOf(*entity) || !entity->Save(info)) {
        std::fprintf(stderr, "seed: %s: %s\n", entity->metaObject()->className(), qPrintable(info.GetInfo()));
        return false;
    }
    return true;
}

// The enterprise in memory (one series, 30 profile types with one material each) and, stored, one
// project of 20 jobs with `doorWindows` door/windows dealt out to the jobs in turn, the door/windows
// of each job taking window types 0, 1, 2 … so that its cuts of one profile vary in length.
struct XWorld
{
    std::unique_ptr<customer::XEnterpriseEntity> enterprise = std::make_unique<customer::XEnterpriseEntity>();
    QString series, project;
    QStringList types, materials, jobs;
    // Per job and profile: Σ (cut length + kerf) over the job's cuts.
    QHash<QString, double> demand;

    // The program's enterprise never outlives the world that holds it (a refused seed returns early).
    ~XWorld()
    {
        if (qav::X_APPLICATION.enterprise == enterprise.get())
            qav::X_APPLICATION.enterprise = nullptr;
    }

    bool Seed(int doorWindows, int kerf)
    {
        const QString ent = enterprise->GetId();
        auto* s = new doorwindow::XSeriesEntity(ent, QString(), QStringLiteral("S60"));
        s->SetUnitPrice(100);
        enterprise->GetSeriesList() << s;
        series = s->GetId();
        for (int p = 0; p < PROFILES; ++p) {
            auto* type = new material::XMaterialTypeEntity(ent, QStringLiteral("型材%1").arg(p),
                                                           QStringLiteral("型材%1").arg(p), QString(), material::XMT_LINE,
                                                           Qt::gray);
            enterprise->AppendMaterialType(type);
            types << type->GetId();
            auto* m = new material::XMaterialEntity(ent, type->GetId());
            m->SetName(QStringLiteral("料%1").arg(p));
            m->SetCode(QStringLiteral("K%1").arg(p));
            enterprise->AppendMaterial(m);
            materials << m->GetId();
        }
        qav::X_APPLICATION.enterprise = enterprise.get();

        qav::core::XTransactionGuard guard;
        auto* stored = new customer::XProjectEntity(ent, QStringLiteral("大楼"));
        project = stored->GetId();
        if (!Put(stored, {{"datetime", QDateTime(QDate(2026, 1, 5), QTime(8, 0))}}))
            return false;
        for (int j = 0; j < JOBS; ++j) {
            auto* job = new customer::XEngineeringEntity(ent, project, QStringLiteral("E%1").arg(j + 1));
            jobs << job->GetId();
            if (!Put(job, {{"sort", j + 1}}))
                return false;
        }
        QStringList windowTypes;
        for (int t = 0; t < WINDOW_TYPES; ++t) {
            auto* windowType = new doorwindow::XWindowTypeEntity(ent, series, QStringLiteral("W%1").arg(t),
                                                                 QStringLiteral("C%1").arg(t));
            windowTypes << windowType->GetId();
            if (!Put(windowType, {{"area_formula", QStringLiteral("1.5")}, {"specs_formula", QStringLiteral("1000x1500")},
                                  {"is_symmetric", false}}))
                return false;
            for (int p = 0; p < PROFILES; ++p) {
                auto* line = new doorwindow::XLineMaterialEntity(windowTypes.last(), types.at(p), QStringLiteral("料"));
                if (!Put(line, {{"length", double(CutLength(t, p))}, {"amound", PIECES_PER_LINE}}))
                    return false;
            }
        }
        for (int d = 0; d < doorWindows; ++d) {
            // Job by job in turn; within a job each door/window of another window type, so that a
            // job's cuts of one profile spread over the whole range of lengths.
            const int job = d % JOBS;
            const int t = (d / JOBS) % WINDOW_TYPES;
            auto* doorWindow = new doorwindow::XDoorWindowEntity();
            if (!Put(doorWindow, {{"enterprise_id", ent}, {"engineering_id", jobs.at(job)},
                                  {"window_type_id", windowTypes.at(t)}, {"name", QStringLiteral("D%1").arg(d)},
                                  {"code", QStringLiteral("C%1").arg(d)}, {"right_symmetric_amound", 1},
                                  {"position", QStringLiteral("一层")}}))
                return false;
            for (int p = 0; p < PROFILES; ++p)
                demand[jobs.at(job) + materials.at(p)] += double(CutLength(t, p) + kerf) * PIECES_PER_LINE;
        }
        if (!Put(new produce::XProjectUnitPriceEntity(project, series, 300), {}))
            return false;
        for (int p = 0; p < PROFILES; ++p) {
            if (!Put(new produce::XProjectMaterialEntity(),
                     {{"project_id", project}, {"material_id", materials.at(p)}, {"series_id", series},
                      {"is_enable", true}, {"is_def", true}, {"is_optimize_line", true},
                      {"def_optimize_length", STOCK_LENGTH}, {"unit_price", 50.0}}))
                return false;
        }
        return guard.Commit();
    }
};

// The patterns of every cutting job of a run, as text: the job's demands and stock length, then each
// pattern's amount and its pieces (demand by its place in the job, left end, turned, tips). Filled
// on the workers as each job completes; the run's checksum is the digest of the jobs' texts in sorted
// order (the jobs complete in any order), so that two builds can be shown to cut exactly alike.
QMutex g_patternsLock;
QStringList g_patterns;

void RecordPatterns(const produce::XOptimizeEntity* job)
{
    QString text = QStringLiteral("stock %1:").arg(job->GetSourceMaterialLength());
    QHash<QString, int> places;
    for (const produce::XOptimizeDemandEntity* demand : job->GetDemandList()) {
        places.insert(demand->GetId(), places.size());
        text += QStringLiteral(" %1x%2@%3/%4").arg(demand->GetLength()).arg(demand->GetAmound()).arg(demand->GetBeginAngle()).arg(demand->GetEndAngle());
    }
    for (const produce::XOptimizeResultEntity* result : job->GetResultList()) {
        text += QStringLiteral("\n  %1 of").arg(result->GetAmound());
        for (const produce::XOptimizeSawingEntity* sawing : result->GetSawingList())
            text += QStringLiteral(" %1:%2%3%4/%5")
                        .arg(places.value(sawing->GetDemandId(), -1))
                        .arg(sawing->GetLeftTo())
                        .arg(sawing->GetIsOverturn() ? QLatin1Char('~') : QLatin1Char('|'))
                        .arg(sawing->GetIgnoreTipBegin())
                        .arg(sawing->GetIgnoreTipEnd());
    }
    QMutexLocker locker(&g_patternsLock);
    g_patterns.append(text);
}

// The digest of the patterns recorded since the last call (and, when QAV_BENCH_PATTERNS names a
// directory, the patterns themselves written to "<directory>/<label>.txt" for a diff).
QString TakePatternsDigest(const QString& label)
{
    QMutexLocker locker(&g_patternsLock);
    QStringList jobs = g_patterns;
    g_patterns.clear();
    std::sort(jobs.begin(), jobs.end());
    const QByteArray all = jobs.join(QLatin1Char('\n')).toUtf8();
    const QString directory = qEnvironmentVariable("QAV_BENCH_PATTERNS");
    if (!directory.isEmpty() && !label.isEmpty()) {
        QFile file(directory + QLatin1Char('/') + label + QStringLiteral(".txt"));
        if (file.open(QIODevice::WriteOnly))
            file.write(all);
    }
    return QStringLiteral("%1 jobs, %2").arg(jobs.size()).arg(QString::fromLatin1(QCryptographicHash::hash(all, QCryptographicHash::Sha1).toHex().left(16)));
}

// All cutting jobs of a run take turns on one lock: the cutting of a pool of one thread.
QMutex g_oneThread;
class XOneThreadRunnable : public qav::XOptimizeRunnable
{
public:
    using XOptimizeRunnable::XOptimizeRunnable;
    void run() override
    {
        QMutexLocker locker(&g_oneThread);
        XOptimizeRunnable::run();
    }
};

class XBenchView : public qav::ui::view::XProjectCostAnalysisView
{
public:
    XBenchView(customer::XProjectEntity* project, bool oneThread)
        : XProjectCostAnalysisView(project, nullptr), oneThread_(oneThread)
    {
    }

protected:
    qav::XRunnable* CreateRunnable(produce::XOptimizeEntity* job) override
    {
        qav::XRunnable* runnable = oneThread_ ? new XOneThreadRunnable(job) : XProjectCostAnalysisView::CreateRunnable(job);
        // On the worker, before the view's own handler of the job's end turns its rows into text.
        QObject::connect(runnable, &qav::XRunnable::SendComplete, [job] { RecordPatterns(job); });
        return runnable;
    }

private:
    bool oneThread_;
};

struct XRun
{
    bool ok = false;
    double initMs = 0;        // until InitUiAndData returned
    double cutMs = 0;         // from then until the completion began
    double completeMs = 0;    // from the start until the completion ended
    double maxGapMs = 0;      // longest GUI event-loop gap while the workers ran
    double maxGapRunMs = 0;   // of it, the time the GUI thread was on a core,
    double maxGapQueuedMs = 0; // the time it waited for a core (the rest it was blocked, on a lock)
    int gapsOver30 = 0;       // gaps longer than 30 ms while the workers ran
    double completionMs = 0;  // the completion's own time on the GUI thread (store and charts)
    double cpuMs = 0;         // the process's time on the cores (all threads) from start to completion
    int statements = 0;
    int worstExtraBars = 0;
    int jobsAtBound = 0;
    int cuttingJobs = 0;
    double shortestBar = 0;
    int worstBars = 0;  // the bars of the job furthest above its bound
    int worstBound = 0; // and that bound
};

// The calling thread's time on a core and its time waiting in a run queue for one, so far, in
// milliseconds, from the kernel's scheduler statistics (both 0 where they cannot be read).
struct XThreadTimes
{
    double runMs = 0;
    double queuedMs = 0;
};
// The time all threads of the process have spent on a core so far, in milliseconds: on a shared
// machine it changes far less from run to run than the wall time does.
double ProcessCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1e3
        + (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1e3;
}

XThreadTimes GuiThreadTimes(int schedstat)
{
    XThreadTimes times;
    char text[128] = {};
    if (schedstat < 0 || pread(schedstat, text, sizeof(text) - 1, 0) <= 0)
        return times;
    unsigned long long run = 0, queued = 0;
    if (std::sscanf(text, "%llu %llu", &run, &queued) == 2) {
        times.runMs = double(run) / 1e6;
        times.queuedMs = double(queued) / 1e6;
    }
    return times;
}

// One run of the view. The statement counter keeps every debug line the workers log, under a lock
// of its own: the timed runs go without it, and a run of its own counts the statements.
XRun RunOnce(XWorld& world, const qav::test::XTestDatabase& db, bool oneThread, bool countStatements)
{
    XRun run;
    std::unique_ptr<qav::test::XStatementCounter> counter;
    if (countStatements)
        counter = std::make_unique<qav::test::XStatementCounter>();
    QElapsedTimer clock;
    clock.start();
    const double cpuAtStart = ProcessCpuMs();
    auto* project = qav::service::customer::XProjectService::GetService().Get(world.project);
    XBenchView view(project, oneThread);
    double completionBegan = -1;
    QObject::connect(&view, &qav::ui::view::XProjectCostAnalysisView::SendInitProgress, &view,
                     [&](const QString&, const QString& title, int step) {
                         if (completionBegan < 0 && title == QStringLiteral("分析和保存优化结果") && step == 10)
                             completionBegan = clock.nsecsElapsed() / 1e6;
                     });
    XInfo info;
    if (!view.InitUiAndData(info)) {
        std::fprintf(stderr, "InitUiAndData: %s\n", qPrintable(info.GetInfo()));
        return run;
    }
    run.initMs = clock.nsecsElapsed() / 1e6;
    view.resize(1400, 900);
    view.show();

    // A timer that fires as often as the event loop lets it, measuring the gaps between its ticks
    // and how the GUI thread spent each: on a core (work on the GUI thread), in a run queue (a busy
    // machine), or neither (blocked, as on a lock that a worker holds).
    const int schedstat = open("/proc/thread-self/schedstat", O_RDONLY);
    double lastTick = clock.nsecsElapsed() / 1e6;
    XThreadTimes last = GuiThreadTimes(schedstat);
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double now = clock.nsecsElapsed() / 1e6;
        const XThreadTimes times = GuiThreadTimes(schedstat);
        if (completionBegan < 0) {
            if (now - lastTick > run.maxGapMs) {
                run.maxGapMs = now - lastTick;
                run.maxGapRunMs = times.runMs - last.runMs;
                run.maxGapQueuedMs = times.queuedMs - last.queuedMs;
            }
            if (now - lastTick > 30)
                ++run.gapsOver30;
        }
        lastTick = now;
        last = times;
    });
    ticker.start();
    // Waits for events like the program's own loop does (the ticker wakes it every millisecond)
    // rather than spinning over an empty queue, which kept one core busy in poll() for the whole run.
    while (!view.GetIsComplete() && clock.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    ticker.stop();
    if (schedstat >= 0)
        close(schedstat);
    run.completeMs = clock.nsecsElapsed() / 1e6;
    run.cpuMs = ProcessCpuMs() - cpuAtStart;
    if (!view.GetIsComplete() || !view.GetIsPlanStored()) {
        std::fprintf(stderr, "the run did not complete or store its plan\n");
        return run;
    }
    run.cutMs = completionBegan - run.initMs;
    run.completionMs = run.completeMs - completionBegan;
    run.statements = counter ? counter->GetCount() : 0;

    // Each stored line is one cutting job: its bars against ⌈Σ(length + kerf) / bar length⌉, the
    // bar length being the one the optimiser chose and the line records.
    QSqlQuery query(db.GetDataSource()->GetSqlDatabase());
    query.exec(QStringLiteral(
        "SELECT engineering_id, material_id, amound, length FROM tb_material_plan WHERE is_optimize_line=1"));
    while (query.next()) {
        const double need = world.demand.value(query.value(0).toString() + query.value(1).toString());
        const double barLength = query.value(3).toDouble() > 0 ? query.value(3).toDouble() : STOCK_LENGTH;
        run.shortestBar = run.cuttingJobs == 0 ? barLength : qMin(run.shortestBar, barLength);
        const int bound = int(std::ceil(need / barLength));
        const int extra = query.value(2).toInt() - bound;
        ++run.cuttingJobs;
        if (run.cuttingJobs == 1 || extra > run.worstExtraBars) {
            run.worstBars = query.value(2).toInt();
            run.worstBound = bound;
        }
        run.worstExtraBars = qMax(run.worstExtraBars, extra);
        if (extra <= 0)
            ++run.jobsAtBound;
    }
    // The run is timed with its plan stored whole: a cutting line for every job and profile, each
    // with its cutting list.
    run.ok = qav::bench::CheckStored(QStringLiteral("the cost analysis's cutting lines"), run.cuttingJobs, JOBS * PROFILES)
        && qav::bench::CheckStored(
                 QStringLiteral("the cost analysis's cutting lines without their cutting list"),
                 qav::bench::CountRows({QStringLiteral("XMaterialPlanEntity")},
                                       QStringLiteral("is_optimize_line=1 AND NOT EXISTS(SELECT 1 FROM tb_optimize WHERE "
                                                      "tb_optimize.material_plan_id=tb_material_plan.id)")),
                 0);
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    qav::XMainSequence::TuneProcess(); // as the program does at its start
    QApplication app(argc, argv);
    const QStringList options = QCoreApplication::arguments();
    const bool only500 = options.contains(QStringLiteral("--only-500"));
    const bool serialRun = !options.contains(QStringLiteral("--no-serial"));
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    const int kerf = qav::service::ui::XUiConfigService::GetService().GetIntVal(301);
    std::printf("cores %d, jobs %d, profiles %d, kerf %d mm, stock %g mm\n", QThread::idealThreadCount(), JOBS, PROFILES,
                kerf, STOCK_LENGTH);

    int statements[3] = {0, 0, 0};
    double complete[3] = {0, 0, 0};
    double cpu[3] = {0, 0, 0};
    const int sizes[3] = {qav::bench::Sized(500, 40), qav::bench::Sized(1000, 80), qav::bench::Sized(250, 20)};
    for (int size = 0; size < 3; ++size) {
        const int doorWindows = sizes[size];
        if (size > 0 && only500)
            break;
        qav::test::XTestDatabase db;
        QString why;
        if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_cost"), Classes(), &why)) {
            std::fprintf(stderr, "database: %s\n", qPrintable(why));
            return 1;
        }
        XWorld world;
        if (!world.Seed(doorWindows, kerf))
            return 1;
        TakePatternsDigest(QString());
        // The timed run is the median of three by their complete time: one run's time on a shared
        // machine varies by a tenth and more, and the ratio of two sizes twice as much.
        std::vector<XRun> timed;
        QString patterns;
        bool timedAlike = true;
        for (int r = 0; r < TIMED_RUNS; ++r) {
            timed.push_back(RunOnce(world, db, false, false));
            if (!timed.back().ok)
                return 1;
            const QString digest = TakePatternsDigest(r == 0 ? QString::number(doorWindows) : QString());
            if (r == 0)
                patterns = digest;
            else
                timedAlike = timedAlike && digest == patterns;
        }
        std::sort(timed.begin(), timed.end(), [](const XRun& a, const XRun& b) { return a.completeMs < b.completeMs; });
        const XRun parallel = timed[timed.size() / 2];
        const XRun counted = RunOnce(world, db, false, true);
        const bool countedAlike = TakePatternsDigest(QString()) == patterns;
        if (!counted.ok)
            return 1;
        statements[size] = counted.statements;
        complete[size] = parallel.completeMs;
        cpu[size] = parallel.cpuMs;
        std::printf("%d door/windows: view up after %.0f ms, cutting %.0f ms, completion %.0f ms on the GUI thread, "
                    "complete after %.0f ms (%.0f ms on the cores; the median of runs of %.0f, %.0f and %.0f ms); %d "
                    "statements per run\n",
                    doorWindows, parallel.initMs, parallel.cutMs, parallel.completionMs, parallel.completeMs,
                    parallel.cpuMs, timed.front().completeMs, parallel.completeMs, timed.back().completeMs,
                    counted.statements);
        std::printf("  longest GUI gap while the workers ran: %.1f ms (goal < 100): the GUI thread ran %.1f ms, waited "
                    "%.1f ms for a core and was blocked %.1f ms; %d gaps over 30 ms\n",
                    parallel.maxGapMs, parallel.maxGapRunMs, parallel.maxGapQueuedMs,
                    qMax(0.0, parallel.maxGapMs - parallel.maxGapRunMs - parallel.maxGapQueuedMs), parallel.gapsOver30);
        std::printf("  stock bars: %d of %d cutting jobs at the length bound, worst %d above it (%d bars against %d; "
                    "goal <= 1); shortest bar chosen %.0f mm\n",
                    parallel.jobsAtBound, parallel.cuttingJobs, parallel.worstExtraBars, parallel.worstBars,
                    parallel.worstBound, parallel.shortestBar);
        std::printf("  patterns of all cutting jobs: %s%s%s\n", qPrintable(patterns),
                    countedAlike ? "" : " (the counted run cut otherwise!)", timedAlike ? "" : " (the timed runs cut otherwise!)");
        if (size == 0 && serialRun) {
            const XRun serial = RunOnce(world, db, true, false);
            if (!serial.ok)
                return 1;
            if (TakePatternsDigest(QString()) != patterns)
                std::printf("  the run on one thread cut otherwise!\n");
            const double goal = 0.6 * qMin(QThread::idealThreadCount(), JOBS);
            std::printf("  one thread: cutting %.0f ms, complete after %.0f ms; speed-up of the cutting %.2f, of the "
                        "whole run %.2f (goal >= %.1f)\n",
                        serial.cutMs, serial.completeMs, serial.cutMs / qMax(parallel.cutMs, 1e-3),
                        (serial.completeMs - serial.initMs) / qMax(parallel.completeMs - parallel.initMs, 1e-3), goal);
        }
        qav::X_APPLICATION.enterprise = nullptr;
    }
    std::printf("statements per run: %d at %d, %d at %d, %d at %d door/windows (goal: equal)\n", statements[0], sizes[0],
                statements[1], sizes[1], statements[2], sizes[2]);
    std::printf("%d door/windows complete after %.0f ms (goal < 2000)\n", sizes[0], complete[0]);
    if (!only500)
        std::printf("%d door/windows complete after %.0f ms, %.2f times the time of %d (goal <= 2.2); on the cores "
                    "%.2f times that of %d\n",
                    sizes[1], complete[1], complete[1] / qMax(complete[0], 1e-3), sizes[0], cpu[1] / qMax(cpu[0], 1e-3),
                    sizes[0]);
    return 0;
}
