// Sheet cutting optimiser: time of the library's search against the literal test-only reference
// on seeded families both finish (with their ratio), then realistic jobs with the library alone.
// Prints figures; never fails on one.
#include "api_cpp/tool/optimize/x_slab_optimize.h"
#include "x_slab_optimize_reference.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <cstring>
#include <random>

using qav::core::XInfo;
using qav::core::optimize::XSlabOptimize;
using qav::test::XSlabOptimizeReference;

namespace {

struct Line {
    int width, height, amount;
};

struct Job {
    int width = 2200, height = 1800, kerf = 4;
    bool odd = false, rotate = true;
    QVector<Line> demand;
};

Job RandomJob(quint32 seed, int linesLow, int linesHigh, int amountLow, int amountHigh)
{
    std::mt19937 rng{seed};
    auto between = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    Job job;
    job.width = between(1200, 2200);
    job.height = between(1000, 1800);
    job.kerf = between(0, 6);
    job.rotate = between(0, 3) != 0;
    const int lines = between(linesLow, linesHigh);
    for (int i = 0; i < lines; ++i)
        job.demand.append({between(100, 500), between(100, 500), between(amountLow, amountHigh)});
    return job;
}

// Realistic: 20-60 lines with 100-500 pieces in all, panes of many sizes on a 2200 x 1800 sheet.
Job RealisticJob(quint32 seed)
{
    std::mt19937 rng{seed};
    auto between = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    Job job;
    job.kerf = 4;
    const int lines = between(20, 60);
    const int pieces = between(std::max(100, lines), 500);
    QVector<int> amounts(lines, 1);
    for (int i = lines; i < pieces; ++i)
        ++amounts[between(0, lines - 1)];
    for (int i = 0; i < lines; ++i)
        job.demand.append({between(100, 500), between(100, 500), amounts.at(i)});
    return job;
}

struct Figures {
    double ms = 0;
    double rate = 0;
    int sheets = 0;
};

Figures RunLibrary(const Job& job)
{
    XSlabOptimize optimizer;
    optimizer.SetSourceMaterialSize(QSize(job.width, job.height));
    optimizer.SetKerfWidth(job.kerf);
    optimizer.SetIsOdd(job.odd);
    optimizer.SetIsRotate(job.rotate);
    for (const Line& l : job.demand)
        optimizer.AppendDemand(l.width, l.height, l.amount);
    XInfo info;
    QElapsedTimer timer;
    timer.start();
    optimizer.Begin(info);
    Figures f;
    f.ms = timer.nsecsElapsed() / 1e6;
    f.rate = optimizer.GetOptimizeRate();
    f.sheets = optimizer.GetSourceMaterialAmound();
    return f;
}

Figures RunReference(const Job& job)
{
    XSlabOptimizeReference reference;
    reference.SetSourceMaterialSize(QSize(job.width, job.height));
    reference.SetKerfWidth(job.kerf);
    reference.SetIsOdd(job.odd);
    reference.SetIsRotate(job.rotate);
    for (const Line& l : job.demand)
        reference.AppendDemand(l.width, l.height, l.amount);
    XInfo info;
    QElapsedTimer timer;
    timer.start();
    reference.Begin(info);
    Figures f;
    f.ms = timer.nsecsElapsed() / 1e6;
    f.rate = reference.GetCompletedRate();
    f.sheets = reference.GetCompletedSheets();
    return f;
}

// The machine's load average, so that figures from a busy machine can be told apart.
QString LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readLine()).section(QLatin1Char(' '), 0, 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << "load average " << LoadAverage() << "\n";
    out << "Seeded families, library against the literal reference (5 jobs each)\n";
    out << "family                     library ms  reference ms   ratio  same\n";
    struct Family {
        const char* name;
        int linesLow, linesHigh, amountLow, amountHigh;
    };
    const Family families[] = {{"2-3 lines, amounts 2-4", 2, 3, 2, 4},
                               {"3-4 lines, amounts 2-6", 3, 4, 2, 6},
                               {"4 lines, amounts 2-8", 4, 4, 2, 8},
                               {"5 lines, amounts 2-10", 5, 5, 2, 10}};
    int seed = 1;
    // "--realistic" runs the realistic jobs alone.
    const bool realisticOnly = app.arguments().contains(QStringLiteral("--realistic"));
    for (const Family& family : families) {
        if (realisticOnly)
            break;
        double library = 0;
        double reference = 0;
        bool same = true;
        for (int i = 0; i < 5; ++i, ++seed) {
            const Job job = RandomJob(quint32(seed), family.linesLow, family.linesHigh, family.amountLow,
                                      family.amountHigh);
            const Figures a = RunLibrary(job);
            const Figures b = RunReference(job);
            if (qEnvironmentVariableIsSet("QAV_BENCH_VERBOSE"))
                out << QString::asprintf("  job %d: %.1f ms against %.1f ms\n", seed, a.ms, b.ms) << Qt::flush;
            library += a.ms;
            reference += b.ms;
            same = same && a.sheets == b.sheets && std::memcmp(&a.rate, &b.rate, sizeof(double)) == 0;
        }
        out << QString::asprintf("%-26s %10.1f %13.1f %7.1fx  %s\n", family.name, library, reference,
                                 reference / std::max(library, 1e-3), same ? "yes" : "NO");
        out.flush();
    }

    out << "\nRealistic jobs (20-60 lines, 100-500 pieces, 2200 x 1800, kerf 4), library only\n";
    out << "seed  lines  pieces        ms  sheets  area bound    rate\n";
    for (quint32 s = 101; s <= 110; ++s) {
        const Job job = RealisticJob(s);
        qint64 area = 0;
        int pieces = 0;
        for (const Line& l : job.demand) {
            area += qint64(l.width) * l.height * l.amount;
            pieces += l.amount;
        }
        const qint64 sheetArea = qint64(job.width) * job.height;
        const qint64 bound = (area + sheetArea - 1) / sheetArea;
        const Figures f = RunLibrary(job);
        out << QString::asprintf("%4u  %5d  %6d  %8.1f  %6d  %10lld  %6.2f%%\n", s, int(job.demand.size()), pieces,
                                 f.ms, f.sheets, bound, f.rate * 100.0);
        out.flush();
    }
    out << "load average " << LoadAverage() << "\n";
    return 0;
}
