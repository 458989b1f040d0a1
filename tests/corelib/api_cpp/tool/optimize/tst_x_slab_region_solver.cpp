// The sheet optimiser's region search with helper threads gives the same layouts as the search
// alone, layout after layout on one solver, with and without the side and fit tables.
#include "api_cpp/tool/optimize/x_slab_region_solver.h"
#include <QtTest>
#include <memory>
#include <random>

using qav::core::optimize::XSlab;
using qav::core::optimize::XSlabItem;
using qav::core::optimize::XSlabRegionSolver;

namespace {

// The first difference between two layout trees over the same lines, empty when they are equal.
QString Difference(const XSlab* a, const XSlab* b, const QString& path)
{
    if (!a || !b)
        return a == b ? QString() : path + QStringLiteral(": node in one tree only");
    if (a->GetSize() != b->GetSize() || a->GetItem() != b->GetItem() || a->GetRotatedItem() != b->GetRotatedItem())
        return path + QStringLiteral(": %1x%2 against %3x%4 or another piece")
                          .arg(a->GetWidth()).arg(a->GetHeight()).arg(b->GetWidth()).arg(b->GetHeight());
    for (int i = 0; i < XSlab::CHILD_COUNT; ++i) {
        const QString why = Difference(a->GetChild(i), b->GetChild(i), path + QLatin1Char('/') + QString::number(i));
        if (!why.isEmpty())
            return why;
    }
    return QString();
}

// Pieces per line in a layout.
void Count(const XSlab* node, const QVector<XSlabItem*>& lines, std::vector<int>& counts)
{
    if (!node || !node->GetPlacedItem())
        return;
    counts[size_t(lines.indexOf(node->GetPlacedItem()))] += 1;
    for (int i = 0; i < XSlab::CHILD_COUNT; ++i)
        Count(node->GetChild(i), lines, counts);
}

} // namespace

class TestSlabRegionSolver : public QObject
{
    Q_OBJECT

private slots:
    void helpersGiveTheSameLayouts_data();
    void helpersGiveTheSameLayouts();
};

void TestSlabRegionSolver::helpersGiveTheSameLayouts_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QSize>("sheet");
    QTest::addColumn<int>("kerf");
    QTest::addColumn<bool>("rotate");
    QTest::addColumn<int>("leastLayouts");
    QTest::newRow("many lines, turning") << 1 << 24 << QSize(2200, 1800) << 4 << true << 2;
    QTest::newRow("many lines, no turning") << 2 << 30 << QSize(2200, 1800) << 4 << false << 2;
    QTest::newRow("no kerf") << 3 << 16 << QSize(1800, 1600) << 0 << true << 2;
    // Beyond 64 lines the search has no fit masks; beyond a side of 65536 no side table (such
    // a sheet takes every piece at once).
    QTest::newRow("more than 64 lines") << 4 << 70 << QSize(1100, 900) << 3 << true << 2;
    QTest::newRow("sheet beyond the side table") << 5 << 6 << QSize(65600, 260) << 5 << true << 1;
}

void TestSlabRegionSolver::helpersGiveTheSameLayouts()
{
    QFETCH(int, seed);
    QFETCH(int, lines);
    QFETCH(QSize, sheet);
    QFETCH(int, kerf);
    QFETCH(bool, rotate);
    QFETCH(int, leastLayouts);
    std::mt19937 rng{quint32(seed)};
    auto between = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    std::vector<std::unique_ptr<XSlabItem>> items;
    QVector<XSlabItem*> pointers;
    std::vector<int> free;
    for (int i = 0; i < lines; ++i) {
        items.push_back(std::make_unique<XSlabItem>(QSize(between(100, 500), between(100, 500)), between(1, 6)));
        pointers.append(items.back().get());
        free.push_back(items.back()->GetAmound());
    }
    const int longest = std::max(sheet.width(), sheet.height());
    XSlabRegionSolver alone(pointers, kerf, rotate, longest);
    alone.SetHelpers(0, 0);
    XSlabRegionSolver shared(pointers, kerf, rotate, longest);
    shared.SetHelpers(3, 0);

    // Layout after layout, as the optimiser cuts sheets: each takes what the last one left.
    int layouts = 0;
    for (; layouts < 3; ++layouts) {
        XSlab a(sheet);
        XSlab b(sheet);
        alone.Solve(&a, free);
        shared.Solve(&b, free);
        const QString why = Difference(&a, &b, QStringLiteral("layout %1").arg(layouts));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        std::vector<int> counts(size_t(lines), 0);
        Count(&a, pointers, counts);
        int placed = 0;
        for (int i = 0; i < lines; ++i) {
            free[size_t(i)] -= counts[size_t(i)];
            placed += counts[size_t(i)];
        }
        if (placed == 0)
            break;
    }
    QVERIFY2(layouts >= leastLayouts, qPrintable(QString::number(layouts)));
}

QTEST_GUILESS_MAIN(TestSlabRegionSolver)
#include "tst_x_slab_region_solver.moc"
