// Bar cutting optimiser against the lower bound of the cutting-stock relaxation: four classes of
// seeded jobs (S 6000, K 4, Q 200, T 0, 90°, one length), the two series alone and the whole
// optimiser, compared with first-fit decreasing; then the 40-type job, elongated runs and jobs at
// the edges of the demand check (tiny bars, a hundred thousand pieces, a thousand stock lengths).
// The bound is ⌈LP⌉ by column generation (GLPK simplex, bounded knapsack pricing on capacity S + K
// with weights l + K).
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "tool/optimize/x_line_optimize.h"
#include "x_bench_quick.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QMap>
#include <QRandomGenerator>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glpk.h>
#include <vector>

using qav::core::optimize::XLineOptimize;
using qav::entity::produce::XOptimizeDemandEntity;
using qav::entity::produce::XOptimizeEntity;

namespace {

constexpr int S = 6000;
constexpr int K = 4;
constexpr int Q = 200;

struct XType
{
    int length;
    int amount;
};

// Equal lengths joined into one type, longest first.
std::vector<XType> types(const std::vector<int>& pieces)
{
    QMap<int, int> counts;
    for (int piece : pieces)
        ++counts[piece];
    std::vector<XType> out;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        out.push_back({it.key(), it.value()});
    std::reverse(out.begin(), out.end());
    return out;
}

int firstFit(const std::vector<XType>& demand, int stock)
{
    std::vector<int> rooms;
    for (const XType& t : demand)
        for (int i = 0; i < t.amount; ++i) {
            auto it = std::find_if(rooms.begin(), rooms.end(), [&](int room) { return t.length <= room; });
            if (it == rooms.end())
                rooms.push_back(stock - t.length - K);
            else
                *it -= t.length + K;
        }
    return int(rooms.size());
}

// Bounded knapsack by binary splitting: the best value and the counts per type.
double price(const std::vector<XType>& demand, const std::vector<double>& duals, std::vector<int>& counts)
{
    const int capacity = S + K;
    struct Item { int type; int copies; int weight; double value; };
    std::vector<Item> items;
    for (size_t i = 0; i < demand.size(); ++i) {
        const int weight = demand[i].length + K;
        if (duals[i] <= 1e-12)
            continue; // worth nothing in a pattern
        int bound = std::min(demand[i].amount, capacity / weight);
        for (int c = 1; bound > 0; c *= 2) {
            const int take = std::min(c, bound);
            items.push_back({int(i), take, take * weight, take * duals[i]});
            bound -= take;
        }
    }
    std::vector<double> best(capacity + 1, 0.0);
    std::vector<std::vector<bool>> taken(items.size(), std::vector<bool>(capacity + 1, false));
    for (size_t j = 0; j < items.size(); ++j)
        for (int c = capacity; c >= items[j].weight; --c)
            if (best[c - items[j].weight] + items[j].value > best[c] + 1e-12) {
                best[c] = best[c - items[j].weight] + items[j].value;
                taken[j][c] = true;
            }
    counts.assign(demand.size(), 0);
    int c = capacity;
    for (size_t j = items.size(); j-- > 0;)
        if (taken[j][c]) {
            counts[items[j].type] += items[j].copies;
            c -= items[j].weight;
        }
    return best[capacity];
}

// Bounds whose column generation did not end within its rounds (then only a bound from below).
int g_unfinishedBounds = 0;

// With `exact` false the generation stops as soon as ⌈LP⌉ is certain; the value returned then lies
// between LP and ⌈LP⌉.
double lpBound(const std::vector<XType>& demand, bool exact = false)
{
    glp_term_out(GLP_OFF);
    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, GLP_MIN);
    const int m = int(demand.size());
    glp_add_rows(lp, m);
    for (int i = 0; i < m; ++i)
        glp_set_row_bnds(lp, i + 1, GLP_LO, demand[i].amount, 0.0);
    const auto addColumn = [&](const std::vector<int>& counts) {
        const int col = glp_add_cols(lp, 1);
        glp_set_col_bnds(lp, col, GLP_LO, 0.0, 0.0);
        glp_set_obj_coef(lp, col, 1.0);
        std::vector<int> index{0};
        std::vector<double> value{0.0};
        for (int i = 0; i < m; ++i)
            if (counts[i] > 0) {
                index.push_back(i + 1);
                value.push_back(counts[i]);
            }
        glp_set_mat_col(lp, col, int(index.size()) - 1, index.data(), value.data());
    };
    for (int i = 0; i < m; ++i) {
        std::vector<int> counts(m, 0);
        counts[i] = std::min(demand[i].amount, (S + K) / (demand[i].length + K));
        addColumn(counts);
    }
    // The bars of first-fit decreasing start the master near its optimum. ⌈sum / bar⌉ bounds the
    // relaxation from below: a master whose value rounds up to it is done.
    qint64 total = 0;
    {
        std::vector<int> rooms;
        std::vector<std::vector<int>> bars;
        for (int i = 0; i < m; ++i) {
            total += qint64(demand[i].amount) * (demand[i].length + K);
            for (int n = 0; n < demand[i].amount; ++n) {
                size_t b = 0;
                while (b < rooms.size() && rooms[b] < demand[i].length + K)
                    ++b;
                if (b == rooms.size()) {
                    rooms.push_back(S + K);
                    bars.emplace_back(m, 0);
                }
                rooms[b] -= demand[i].length + K;
                ++bars[b][i];
            }
        }
        std::sort(bars.begin(), bars.end());
        bars.erase(std::unique(bars.begin(), bars.end()), bars.end());
        for (const std::vector<int>& counts : bars)
            addColumn(counts);
    }
    const double l1 = std::ceil(double(total) / (S + K) - 1e-9);
    glp_smcp params;
    glp_init_smcp(&params);
    double objective = 0.0;
    // The best of the bounds from below seen so far: what is returned when the generation does not
    // end within its rounds (the master's value is then above the relaxation's, no bound at all).
    double lower = double(total) / (S + K);
    bool ended = false;
    for (int round = 0; round < 5000 && !ended; ++round) {
        glp_simplex(lp, &params);
        objective = glp_get_obj_val(lp);
        std::vector<double> duals(m);
        for (int i = 0; i < m; ++i)
            duals[i] = glp_get_row_dual(lp, i + 1);
        if (!exact && std::ceil(objective - 1e-6) <= l1) {
            ended = true;
            break;
        }
        std::vector<int> counts;
        const double value = price(demand, duals, counts);
        if (value <= 1.0 + 1e-9) {
            ended = true;
            break;
        }
        // Farley's bound: the master's value over the best pattern's dual value is no more than the
        // relaxation's optimum. Once both round up to the same whole number, ⌈LP⌉ is known.
        lower = std::max(lower, objective / value);
        if (!exact && std::ceil(lower - 1e-6) >= std::ceil(objective - 1e-6)) {
            ended = true;
            break;
        }
        addColumn(counts);
    }
    glp_delete_prob(lp);
    if (!ended) {
        ++g_unfinishedBounds;
        return lower;
    }
    return objective;
}

struct XOutcome
{
    int bars = 0;
    double ms = 0.0;
    bool whole = false;
};

// A job at the edges of what the demand check accepts, with the least bars it can have (0: not known).
struct XEdgeJob
{
    const char* name;
    int stock;
    int kerf;
    int accept;
    int minElongate; // 0: the stock length only
    int maxElongate;
    std::vector<XType> demand;
    int least;
    double begin = 90; // the angles of every piece
    double end = 90;
};

XOutcome optimise(const std::vector<XType>& demand, bool improve, bool elongate = false, const XEdgeJob* edge = nullptr)
{
    XOptimizeEntity job(QStringLiteral("E"), QStringLiteral("bench"), edge ? edge->stock : S, edge ? edge->kerf : K,
                        edge ? edge->accept : Q, false, true);
    for (const XType& t : demand)
        job.AppendDemand(new XOptimizeDemandEntity(job.GetId(), t.length, t.amount, edge ? edge->begin : 90, edge ? edge->end : 90));
    job.SetIsElongate(elongate);
    if (edge && edge->minElongate > 0) {
        job.SetIsElongate(true);
        job.SetMinElongate(edge->minElongate);
        job.SetMaxElongate(edge->maxElongate);
    }
    XLineOptimize optimize;
    optimize.SetIsImprove(improve);
    QElapsedTimer timer;
    timer.start();
    XOutcome outcome;
    outcome.whole = optimize.Begin(&job, nullptr, nullptr);
    outcome.ms = timer.nsecsElapsed() / 1e6;
    outcome.bars = job.GetResultSumAmound();
    return outcome;
}

std::vector<XType> instance(const QString& kind, int index)
{
    QRandomGenerator random(quint32(1000 + index) * 7919u + quint32(qHash(kind)));
    std::vector<int> pieces;
    if (kind == QLatin1String("uniform")) {
        const int n = QList<int>{120, 250, 500}.at(index % 3);
        for (int i = 0; i < n; ++i)
            pieces.push_back(random.bounded(800, 4001));
    } else if (kind == QLatin1String("mixed")) {
        const int n = random.bounded(120, 501);
        for (int i = 0; i < n; ++i)
            pieces.push_back(random.bounded(200, 3001));
    } else if (kind == QLatin1String("workshop")) {
        do {
            pieces.clear();
            const int count = random.bounded(10, 41);
            for (int t = 0; t < count; ++t) {
                const int length = random.bounded(300, 2501);
                const int amount = random.bounded(1, 31);
                pieces.insert(pieces.end(), size_t(amount), length);
            }
        } while (pieces.size() < 120 || pieces.size() > 500);
    } else {
        for (int t = 0; t < 20; ++t) {
            const int length = random.bounded(200, 1201);
            const int amount = random.bounded(6, 26);
            pieces.insert(pieces.end(), size_t(amount), length);
        }
    }
    return types(pieces);
}

// ⌈LP⌉ of the seeded instances, kept in a file beside this program's source: the column generation
// takes seconds per instance, the instances never change. A line is "class index pieces bound"; an
// entry whose piece count differs from the instance's (the generator changed) is computed again.
class XBoundCache
{
public:
    explicit XBoundCache(QString path) : path_(std::move(path))
    {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QStringList fields = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (fields.size() == 4)
                entries_.insert(fields[0] + QLatin1Char(' ') + fields[1], {fields[2].toInt(), fields[3].toInt()});
        }
    }

    int Bound(const QString& kind, int index, const std::vector<XType>& demand)
    {
        int pieces = 0;
        for (const XType& t : demand)
            pieces += t.amount;
        const QString key = kind + QLatin1Char(' ') + QString::number(index);
        const auto it = entries_.constFind(key);
        if (it != entries_.cend() && it->first == pieces)
            return it->second;
        const int bound = int(std::ceil(lpBound(demand) - 1e-6));
        entries_.insert(key, {pieces, bound});
        // Appended line by line, so that runs of several classes side by side share the file.
        QFile file(path_);
        if (file.open(QIODevice::Append | QIODevice::Text)) {
            const QByteArray line = QStringLiteral("%1 %2 %3\n").arg(key).arg(pieces).arg(bound).toUtf8();
            file.write(line);
        }
        return bound;
    }

private:
    QString path_;
    QHash<QString, std::pair<int, int>> entries_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    // Arguments: instances per class (100), the classes to run (all, or a comma list) and whether
    // to run the single jobs at the end ("tail", the default when all classes run). With
    // QAV_BENCH_MISSES set, every instance the whole optimiser leaves above the bound is listed.
    const int perClass = argc > 1 ? std::max(1, atoi(argv[1])) : qav::bench::Sized(100, 2);
    const QStringList allKinds{QStringLiteral("uniform"), QStringLiteral("workshop"), QStringLiteral("mixed"), QStringLiteral("short")};
    const QStringList kinds = argc > 2 ? QString::fromLocal8Bit(argv[2]).split(QLatin1Char(','), Qt::SkipEmptyParts) : allKinds;
    const bool tail = argc > 3 ? QByteArray(argv[3]) == "tail" : argc <= 2;
    XBoundCache bounds(QStringLiteral(QAV_LINE_OPTIMIZE_BOUNDS));
    std::printf("%-9s %-8s %5s %6s %6s %6s %8s %8s %6s\n", "class", "run", "n", "<=LB+1", "=LB", ">FFD", "mean ms", "max ms", "short");
    int allLb = 0;
    int allCount = 0;
    for (const QString& kind : kinds) {
        struct XTally
        {
            int withinOne = 0, atLb = 0, worse = 0, shortRuns = 0;
            double sum = 0.0, max = 0.0;
        } tally[2];
        for (int i = 0; i < perClass; ++i) {
            const std::vector<XType> demand = instance(kind, i);
            const int lb = bounds.Bound(kind, i, demand);
            const int ffd = firstFit(demand, S);
            for (int run = 0; run < 2; ++run) {
                const XOutcome outcome = optimise(demand, run == 1);
                if (run == 1 && outcome.bars > lb && qEnvironmentVariableIsSet("QAV_BENCH_MISSES")) {
                    qint64 sum = 0;
                    int pieces = 0;
                    for (const XType& t : demand) {
                        sum += qint64(t.amount) * (t.length + K);
                        pieces += t.amount;
                    }
                    std::printf("  miss %s %d: %d pieces, %d types, sum %.3f bars, LB %d, got %d, FFD %d\n", qPrintable(kind), i, pieces,
                                int(demand.size()), double(sum) / (S + K), lb, outcome.bars, ffd);
                }
                XTally& t = tally[run];
                t.withinOne += outcome.bars <= lb + 1;
                t.atLb += outcome.bars == lb;
                t.worse += outcome.bars > ffd;
                t.shortRuns += !outcome.whole;
                t.sum += outcome.ms;
                t.max = std::max(t.max, outcome.ms);
            }
        }
        for (int run = 0; run < 2; ++run) {
            const XTally& t = tally[run];
            std::printf("%-9s %-8s %5d %6d %6d %6d %8.2f %8.2f %6d\n", qPrintable(kind), run ? "whole" : "series", perClass, t.withinOne,
                        t.atLb, t.worse, t.sum / perClass, t.max, t.shortRuns);
        }
        allLb += tally[1].atLb;
        allCount += perClass;
        std::fflush(stdout);
    }
    std::printf("whole optimiser: = LB on %d of %d (%.1f %%); bounds computed now whose generation did not end: %d\n", allLb, allCount,
                100.0 * allLb / std::max(1, allCount), g_unfinishedBounds);

    if (!tail)
        return 0;
    std::vector<XType> forty;
    for (int length = 760; length < 800; ++length)
        forty.push_back({length, 10});
    std::reverse(forty.begin(), forty.end());
    const XOutcome f = optimise(forty, true);
    std::printf("40 types 760-799 x10: %d bars (LB %d, FFD %d) in %.1f ms\n", f.bars, int(std::ceil(lpBound(forty) - 1e-6)), firstFit(forty, S), f.ms);
    const std::vector<XType> anchor{{2053, 12}, {2016, 22}, {1613, 18}, {703, 29}};
    const XOutcome a = optimise(anchor, true);
    std::printf("703x29 1613x18 2016x22 2053x12: %d bars (LP %.3f, FFD %d) in %.1f ms\n", a.bars, lpBound(anchor, true), firstFit(anchor, S), a.ms);
    if (qav::bench::Quick()) // the large and edge jobs take minutes under the sanitizers
        return 0;
    // A large job: 2000 pieces of 200-3000 mm.
    QRandomGenerator random(4242u);
    std::vector<int> many;
    for (int i = 0; i < 2000; ++i)
        many.push_back(random.bounded(200, 3001));
    const std::vector<XType> large = types(many);
    const XOutcome g = optimise(large, true);
    qint64 total = 0;
    for (const XType& t : large)
        total += qint64(t.amount) * (t.length + K);
    std::printf("2000 pieces 200-3000: %d bars (%s, sum %.3f bars, LB %d, FFD %d) in %.1f ms\n", g.bars, g.whole ? "whole" : "short",
                double(total) / (S + K), bounds.Bound(QStringLiteral("large"), 0, large), firstFit(large, S), g.ms);
    const XOutcome e = optimise({{1500, 80}}, true, true);
    std::printf("elongated 1500x80 over 5000-7000 step 200: %d bars in %.1f ms\n", e.bars, e.ms);
    const XOutcome w = optimise(instance(QStringLiteral("workshop"), 0), true, true);
    std::printf("elongated workshop instance 0: %d bars in %.1f ms\n", w.bars, w.ms);

    // Jobs at the edges of the demand check: each whole run within a couple of seconds (goal under
    // 2000 ms), beside the run of the two series alone on the same job.
    std::vector<XType> distinct;
    {
        QRandomGenerator lengths(77u);
        QMap<int, int> counts;
        while (counts.size() < 10000)
            counts[lengths.bounded(300, 40000)] = 1;
        for (auto it = counts.cend(); it != counts.cbegin();) {
            --it;
            distinct.push_back({it.key(), 1});
        }
    }
    const std::vector<XEdgeJob> edges{
        {"1 mm x1090 on 6 mm, kerf 1", 6, 1, 0, 0, 0, {{1, 1090}}, 364},
        {"1 mm x100000 on 6 mm, kerf 1", 6, 1, 0, 0, 0, {{1, 100000}}, 33334},
        {"6000 x1000 on 6000 (bar-long pieces)", S, K, Q, 0, 0, {{6000, 1000}}, 1000},
        {"4 mm x5000 on 6000 (kerf-size pieces)", S, K, Q, 0, 0, {{4, 5000}}, 7},
        {"2001 x20000 on 6000 (two a bar)", S, K, Q, 0, 0, {{2001, 20000}}, 10000},
        {"2 mm x100000 on 100000, kerf 1", 100000, 1, 0, 0, 0, {{2, 100000}}, 4},
        {"2000 x10000, 960 stock lengths 4100-100000", S, K, 100, 4100, 100000, {{2000, 10000}}, 0},
        {"1 mm x100000, 1000 stock lengths 2-1001", 6, 1, 1, 2, 1001, {{1, 100000}}, 0},
        {"10000 distinct lengths 300-39999 on 100000", 100000, K, Q, 0, 0, distinct, 0},
        {"1000 x60000 cut at 0 and 4 degrees", S, K, Q, 0, 0, {{1000, 60000}}, 0, 0, 4},
    };
    std::printf("%-44s %7s %7s %10s %9s %10s\n", "edge job", "bars", "least", "whole ms", "goal ms", "series ms");
    for (const XEdgeJob& edge : edges) {
        const XOutcome series = optimise(edge.demand, false, false, &edge);
        const XOutcome whole = optimise(edge.demand, true, false, &edge);
        std::printf("%-44s %7d %7s %10.1f %9s %10.1f%s\n", edge.name, whole.bars,
                    edge.least ? qPrintable(QString::number(edge.least)) : "-", whole.ms, "< 2000", series.ms,
                    whole.whole ? "" : "  (short)");
        std::fflush(stdout);
    }
    return 0;
}
