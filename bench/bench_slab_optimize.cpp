// Sheet cutting optimiser: time of the library's search against the literal test-only reference
// on seeded families both finish (with their ratio), then realistic jobs with the library alone.
// Prints figures; never fails on one.
#include "api_cpp/tool/optimize/x_slab_optimize.h"
#include "x_bench_quick.h"
#include "x_slab_optimize_reference.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>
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

// Sheets, rate bits and layout fingerprint of the realistic jobs 101-110 as the search gave them
// by the search as it stood before any later speed pass: a faster search must give the same.
struct Golden {
    int sheets;
    quint64 rateBits;
    quint64 layouts;
};
const Golden GOLDEN[10] = {
    {9, 0x3feb5b816f5acabbULL, 0xf8cf7c4e4b5421b4ULL},
    {7, 0x3feb8e4f827aab1cULL, 0xa8a37bf6442dcf07ULL},
    {6, 0x3fec5273451e1a27ULL, 0x1fe300a47d2ad893ULL},
    {4, 0x3feca4bc15c338d4ULL, 0x98ec7d6619474941ULL},
    {6, 0x3fed9b819c8bba36ULL, 0x38cffe82f5fbcd6dULL},
    {10, 0x3fecc1de95bcf90fULL, 0x8c6282600efd7846ULL},
    {11, 0x3feddf53f207dd62ULL, 0x4de312637d114f95ULL},
    {12, 0x3febe3619ad31d17ULL, 0x3ca29ec4819d2c61ULL},
    {10, 0x3feb2c57f283f5f1ULL, 0x81df1b25c78b5be7ULL},
    {12, 0x3fed4c2633a5f173ULL, 0x65eb7af0d351b443ULL},
};

struct Figures {
    double ms = 0;
    double rate = 0;
    int sheets = 0;
    quint64 layouts = 0; // fingerprint of every layout and its count
};

// FNV-1a over the layouts: per node its size, the line of its piece (index in the demand list)
// and whether it is turned, then its children by index; per layout its count.
void Mix(quint64& hash, qint64 value)
{
    for (int i = 0; i < 8; ++i) {
        hash ^= quint64(value >> (8 * i)) & 0xFF;
        hash *= 1099511628211ULL;
    }
}

void MixNode(quint64& hash, const qav::core::optimize::XSlab* node, const QList<qav::core::optimize::XSlabItem>& lines)
{
    Mix(hash, node->GetWidth());
    Mix(hash, node->GetHeight());
    int line = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (&lines.at(i) == node->GetPlacedItem())
            line = i;
    Mix(hash, line);
    Mix(hash, node->GetRotatedItem() ? 1 : 0);
    for (int index = 0; index < 8; ++index) {
        if (const auto* child = node->GetChild(index)) {
            Mix(hash, 100 + index);
            MixNode(hash, child, lines);
        }
    }
}

quint64 Fingerprint(const XSlabOptimize& optimizer)
{
    quint64 hash = 14695981039346656037ULL;
    const auto& result = optimizer.GetOptimizeResultMap();
    for (auto* root : result.GetKeys()) {
        MixNode(hash, root, optimizer.GetDemandList());
        Mix(hash, result.Value(root));
    }
    return hash;
}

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
    f.layouts = Fingerprint(optimizer);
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

// The process's peak resident memory in MiB (VmHWM), -1 when unknown.
double PeakMemoryMiB()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// Seed 107 is the slowest realistic job; the search before its store was made compact took
// 3.7 s on a quiet machine and 5.4 s on a busy one, and the ten realistic jobs peaked at
// 1586 MiB (VmHWM of "--realistic", 10 jobs on 15 cores).
constexpr quint32 SLOWEST_SEED = 107;
constexpr double OLD_PEAK_MIB = 1586.0;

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
    // Quick mode: one job of the first family and the first realistic job.
    const Family* lastFamily = families + qav::bench::Sized(4, 1);
    for (const Family* family = families; family != lastFamily; ++family) {
        if (realisticOnly)
            break;
        double library = 0;
        double reference = 0;
        bool same = true;
        for (int i = 0; i < qav::bench::Sized(5, 1); ++i, ++seed) {
            const Job job = RandomJob(quint32(seed), family->linesLow, family->linesHigh, family->amountLow,
                                      family->amountHigh);
            const Figures a = RunLibrary(job);
            const Figures b = RunReference(job);
            if (qEnvironmentVariableIsSet("QAV_BENCH_VERBOSE"))
                out << QString::asprintf("  job %d: %.1f ms against %.1f ms\n", seed, a.ms, b.ms) << Qt::flush;
            library += a.ms;
            reference += b.ms;
            same = same && a.sheets == b.sheets && std::memcmp(&a.rate, &b.rate, sizeof(double)) == 0;
        }
        out << QString::asprintf("%-26s %10.1f %13.1f %7.1fx  %s\n", family->name, library, reference,
                                 reference / std::max(library, 1e-3), same ? "yes" : "NO");
        out.flush();
    }

    out << "\nRealistic jobs (20-60 lines, 100-500 pieces, 2200 x 1800, kerf 4), library only\n";
    out << "seed  lines  pieces        ms  sheets  area bound    rate  rate bits         layouts           same\n";
    bool allSame = true;
    QVector<double> times;
    double slowestSeedMs = -1;
    // QAV_BENCH_SEEDS="104,107" runs those realistic jobs alone.
    const QStringList only = qEnvironmentVariable("QAV_BENCH_SEEDS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (quint32 s = 101; s <= qav::bench::Sized(110u, 101u); ++s) {
        if (!only.isEmpty() && !only.contains(QString::number(s)))
            continue;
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
        quint64 bits = 0;
        std::memcpy(&bits, &f.rate, sizeof(bits));
        const Golden& golden = GOLDEN[s - 101];
        const bool same = f.sheets == golden.sheets && bits == golden.rateBits && f.layouts == golden.layouts;
        allSame = allSame && same;
        times.append(f.ms);
        if (s == SLOWEST_SEED)
            slowestSeedMs = f.ms;
        out << QString::asprintf("%4u  %5d  %6d  %8.1f  %6d  %10lld  %6.2f%%  %016llx  %016llx  %s\n", s,
                                 int(job.demand.size()), pieces, f.ms, f.sheets, bound, f.rate * 100.0,
                                 (unsigned long long)bits, (unsigned long long)f.layouts, same ? "yes" : "NO");
        out.flush();
    }
    std::sort(times.begin(), times.end());
    if (!times.isEmpty()) {
        const int n = times.size();
        out << QString::asprintf("slowest %.1f ms, median %.1f ms; sheets, rates and layouts as recorded: %s\n",
                                 times.last(), (times.at((n - 1) / 2) + times.at(n / 2)) / 2, allSame ? "yes" : "NO");
    }
    if (slowestSeedMs >= 0)
        out << QString::asprintf("seed %u: %.1f ms (goal < 2500 ms quiet, < 5000 ms busy)\n", SLOWEST_SEED,
                                 slowestSeedMs);
    const double peak = PeakMemoryMiB();
    if (peak >= 0 && (realisticOnly || !only.isEmpty()))
        out << QString::asprintf("peak memory %.0f MiB (VmHWM), %.2f of %.0f MiB before (goal memory <= 1/2 of %.0f MiB)\n",
                                 peak, peak / OLD_PEAK_MIB, OLD_PEAK_MIB, OLD_PEAK_MIB);
    else if (peak >= 0)
        out << QString::asprintf("peak memory %.0f MiB (VmHWM, with the reference runs; the goal is for --realistic)\n", peak);
    out << "load average " << LoadAverage() << "\n";
    return 0;
}
