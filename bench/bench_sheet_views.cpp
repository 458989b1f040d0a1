// Sheet cutting views under an X display: the editor's longest GUI event-loop stall while the
// slowest realistic job runs, the time from closing the editor mid-run to return, and the build
// time and memory of the result panel for 40 layouts of 12000 x 12000 sheets. Prints figures;
// never fails on one.
#include "api_cpp/entity/produce/x_optimize_slab_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/optimize/x_slab_optimize.h"
#include "ui/view/produce/x_optimize_slab_edit_view.h"
#include "x_bench_quick.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <random>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::produce::XOptimizeSlabDemandEntity;
using qav::entity::produce::XOptimizeSlabEntity;
using qav::ui::view::XOptimizeSlabEditView;

namespace {

// The realistic job of bench_slab_optimize with this seed.
XOptimizeSlabEntity* RealisticJob(quint32 seed)
{
    // Every draw comes from this one generator, so the seed and the order of the draws together
    // decide the job. Adding, removing or moving a draw changes every later size and amount for
    // the same seed.
    std::mt19937 rng{seed};
    auto between = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    auto* job = new XOptimizeSlabEntity(QStringLiteral("e1"), QStringLiteral("bench"), 2200, 1800, 4, false, true);
    const int lines = between(qav::bench::Sized(20, 3), qav::bench::Sized(60, 6));
    // The lower bound is raised to the line count because each line gets at least one piece.
    const int pieces = between(std::max(qav::bench::Sized(100, 10), lines), qav::bench::Sized(500, 20));
    // Each line starts with one piece and the rest are dealt out at random: 30 lines and 200
    // pieces start at 30, and the loop adds the other 170.
    QVector<int> amounts(lines, 1);
    for (int i = lines; i < pieces; ++i)
        ++amounts[between(0, lines - 1)];
    for (int i = 0; i < lines; ++i) {
        // Width and height are drawn in separate statements to fix their order; as two draws
        // inside the call's argument list, the compiler could choose either order.
        const int width = between(100, 500);
        const int height = between(100, 500);
        job->AppendDemand(new XOptimizeSlabDemandEntity(QString(), width, height, amounts.at(i)));
    }
    return job;
}

// Returns the text after the key, with runs of white space reduced to single blanks, or an empty
// string if the file can't be opened or no line starts with the key. The key must include its
// colon, which is cut off with it.
QString Status(const char* key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(key))
            return QString::fromLatin1(line.mid(int(qstrlen(key)))).simplified();
    }
    return QString();
}

// The kernel gives the value in kB, so "204800 kB" becomes 200. An empty status text becomes 0.
double PeakMb() { return Status("VmHWM:").section(' ', 0, 0).toDouble() / 1024.0; }
double ResidentMb() { return Status("VmRSS:").section(' ', 0, 0).toDouble() / 1024.0; }

// Resets the peak resident size to the current one (Linux).
void ResetPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 makes VmHWM start again from the present resident size. If the open fails, the
    // later peak still covers the whole life of the process.
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

// The caller deletes the view. Pending events are handled before returning, so that the first
// showing does not fall into the caller's measurement.
XOptimizeSlabEditView* Show(XOptimizeSlabEntity* job)
{
    auto* view = new XOptimizeSlabEditView(job, 0);
    XInfo info;
    view->InitUiAndData(info);
    view->resize(1400, 1000);
    view->show();
    QApplication::processEvents();
    return view;
}

// The longest gap between two ticks of a 5 ms timer while `done` is false.
qint64 LongestStall(const std::function<bool()>& done)
{
    QElapsedTimer gap;
    qint64 longest = 0;
    gap.start();
    QTimer tick;
    QEventLoop loop;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        // restart() returns the time since the last tick and begins the next gap. A handler that
        // blocks for 300 ms delays the tick and gives about 300, while an idle loop gives about 5.
        // The gap is recorded before the end test, so the last one counts too.
        longest = std::max(longest, gap.restart());
        if (done())
            loop.quit();
    });
    tick.start(5);
    // Returns only once a tick finds `done` true, so a condition that never comes true blocks
    // here.
    loop.exec();
    return longest;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    XLanguage::LANGUAGE_TYPE = 0;
    QTextStream out(stdout);
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        out << "load average " << QString::fromLatin1(load.readLine()).section(' ', 0, 2) << "\n";

    // "--panel" measures the result panel alone; a number picks the realistic job (default 107).
    const bool panelOnly = app.arguments().contains(QStringLiteral("--panel"));
    // Only the first argument is read as a seed; text that is not a number gives seed 0.
    const quint32 seed = app.arguments().size() > 1 && !panelOnly ? app.arguments().at(1).toUInt() : 107;
    if (!panelOnly) {
        XOptimizeSlabEditView* view = Show(RealisticJob(seed));
        QElapsedTimer run;
        run.start();
        view->ViewExtendBtn(XLanguage::Tr(71));
        // The gap clock starts after ViewExtendBtn has returned, so time spent inside that call
        // shows in the run time but not in the stall.
        const qint64 stall = LongestStall([view] { return !view->GetIsRunning(); });
        out << QString::asprintf("editor run of job %u: %.1f s, longest event-loop stall %lld ms, %d sheets\n", seed,
                                 run.elapsed() / 1000.0, stall, view->GetSlabOptimize()->GetSourceMaterialAmound());
        delete view;
    }
    if (!panelOnly) {
        XOptimizeSlabEditView* view = Show(RealisticJob(seed));
        view->ViewExtendBtn(XLanguage::Tr(71));
        LongestStall([] {
            // Static, so that the start time survives between ticks: the first tick starts the
            // clock and later ones compare with it. A second wait through this same lambda would
            // end at once.
            static QElapsedTimer since;
            if (!since.isValid())
                since.start();
            return since.elapsed() > qav::bench::Sized(1000, 100);
        });
        QElapsedTimer close;
        close.start();
        // The destructor is what is timed here, called while the job may still be running.
        delete view;
        out << QString::asprintf("close one second into the run: returned after %lld ms\n", close.elapsed());
    }
    {
        // 40 single-piece layouts of 12000 x 12000 sheets, each piece of its own size.
        auto* job = new XOptimizeSlabEntity(QStringLiteral("e1"), QStringLiteral("large"), 12000, 12000, 0, false, false);
        // Sides run from 11999 down to 11609 for 40 pieces. Two of them never fit side by side on
        // 12000, so each takes its own sheet, and the differing sizes keep the layouts distinct.
        for (int i = 0; i < qav::bench::Sized(40, 4); ++i)
            job->AppendDemand(new XOptimizeSlabDemandEntity(QString(), 11999 - 10 * i, 11999 - 10 * i, 1));
        XOptimizeSlabEditView* view = Show(job);
        view->ViewExtendBtn(XLanguage::Tr(71));
        LongestStall([view] { return !view->GetIsRunning(); });
        // Read after the run has ended and before the build; the peak is reset next, so that it
        // leaves out what the search used.
        const double before = ResidentMb();
        ResetPeak();
        QElapsedTimer build;
        build.start();
        view->OptimizeComplete(view->GetSlabOptimize()->GetOptimizeRate(),
                               view->GetSlabOptimize()->GetSourceMaterialAmound());
        // Taken before the text is formatted, so reading the memory figures is not timed. Those
        // are read while the view still exists, so the panel's memory is included.
        const qint64 ms = build.elapsed();
        out << QString::asprintf("result panel of %d layouts of 12000 x 12000: %lld ms; resident %.0f MB before, "
                                 "%.0f MB after, peak since the reset %.0f MB\n",
                                 view->GetSlabOptimize()->GetOptimizeResultMap().GetKeys().size(), ms, before,
                                 ResidentMb(), PeakMb());
        delete view;
    }
    if (load.isOpen()) {
        // Going back to the start makes the kernel supply the current load, for comparison with
        // the line printed at the beginning.
        load.seek(0);
        out << "load average " << QString::fromLatin1(load.readLine()).section(' ', 0, 2) << "\n";
    }
    return 0;
}
