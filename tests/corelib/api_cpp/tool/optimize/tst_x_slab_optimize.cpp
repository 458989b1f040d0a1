// The sheet cutting optimiser: edge cases of a run, equivalence with the literal reference on
// seeded random jobs, the layout image, line editing and loading a stored job.
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/optimize/x_slab_optimize.h"
#include "x_slab_optimize_reference.h"
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <cstring>
#include <random>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::optimize::XSlab;
using qav::core::optimize::XSlabItem;
using qav::core::optimize::XSlabOptimize;
using qav::test::XSlabOptimizeReference;

namespace {

// One placed piece of a layout, in the order DrawSlab paints them.
struct Piece {
    // Position and sides as they lie on the sheet, so a turned piece has its line's width and
    // height swapped. The line is an index into the demand list, or -1 if the item was not found
    // there.
    int x, y, width, height;
    bool turned;
    int line;
    // Compares every field, so two layouts are equal only if their pieces also come in the same
    // order.
    bool operator==(const Piece& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height && turned == o.turned && line == o.line;
    }
};

// Gives for example "(1010,0 1000x500 L0)", with a T after the size of a turned piece. The
// expected texts of runEdgeCases are written in this form.
QString ToText(const QVector<Piece>& pieces)
{
    QStringList parts;
    for (const Piece& p : pieces)
        parts << QStringLiteral("(%1,%2 %3x%4%5 L%6)").arg(p.x).arg(p.y).arg(p.width).arg(p.height)
                     .arg(p.turned ? "T" : "").arg(p.line);
    return parts.join(' ');
}

// Walks the tree from a node, adding its own piece before those of its children, and works out
// each position from the parent's corner, the piece's sides and the kerf.
void CollectPieces(const XSlab* node, const QPoint& at, int kerf, const QList<XSlabItem>& lines, QVector<Piece>& out)
{
    // A region in which nothing was placed is a node too, just without an item; it ends the walk
    // like a null child.
    if (!node || !node->GetPlacedItem())
        return;
    const XSlabItem* item = node->GetPlacedItem();
    // Children 0 to 3 belong to an upright piece and 4 to 7 to a turned one, so a piece with none
    // of the first four is turned. An upright piece that fills the sheet still needs an empty
    // child among them, as the row with the sheet-sized piece shows.
    bool turned = true;
    for (int i = 0; i < 4; ++i)
        turned = turned && !node->GetChild(i);
    int line = -1;
    for (int i = 0; i < lines.size(); ++i) {
        // Finds the line by address, since two lines may have equal sizes. The list passed in must
        // therefore be the one the nodes point into, not a detached copy.
        if (&lines.at(i) == item)
            line = i;
    }
    const int w = item->GetWidth();
    const int h = item->GetHeight();
    out.append({at.x(), at.y(), turned ? h : w, turned ? w : h, turned, line});
    const int x = at.x();
    const int y = at.y();
    // Even children lie to the right of the piece and odd ones below it, each one kerf away. A
    // 1000x500 piece at 0,0 with kerf 10 puts child 0 at 1010,0 and child 1 at 0,510; the last
    // four positions use the swapped sides.
    const QPoint positions[8] = {{x + w + kerf, y}, {x, y + h + kerf}, {x + w + kerf, y}, {x, y + h + kerf},
                                 {x + h + kerf, y}, {x, y + w + kerf}, {x + h + kerf, y}, {x, y + w + kerf}};
    for (int i = 0; i < 8; ++i)
        CollectPieces(node->GetChild(i), positions[i], kerf, lines, out);
}

QVector<Piece> PiecesOf(const XSlab* root, int kerf, const QList<XSlabItem>& lines)
{
    QVector<Piece> pieces;
    CollectPieces(root, QPoint(0, 0), kerf, lines, pieces);
    return pieces;
}

// Used for demand and offcuts alike; sizes and amounts of zero or below are allowed, as some cases
// need them.
struct Line {
    int width, height, amount;
};

// The defaults are part of the cases: many set only a demand and count on the 2200x1800 sheet
// without kerf. emptyDemandCompletesWithNothing fills the members by position, so their order
// matters.
struct Job {
    QSize stock = QSize(2200, 1800);
    int kerf = 0;
    bool odd = true;
    bool rotate = true;
    QVector<Line> demand;
    QVector<Line> oddments;
};

// Prints the whole job, so that a failure of a random case shows its input and not only its seed.
QString ToText(const Job& job)
{
    QStringList demand, oddments;
    for (const Line& l : job.demand)
        demand << QStringLiteral("%1x%2*%3").arg(l.width).arg(l.height).arg(l.amount);
    for (const Line& l : job.oddments)
        oddments << QStringLiteral("%1x%2*%3").arg(l.width).arg(l.height).arg(l.amount);
    return QStringLiteral("stock %1x%2 kerf %3 odd %4 rotate %5 demand [%6] offcuts [%7]")
        .arg(job.stock.width()).arg(job.stock.height()).arg(job.kerf).arg(job.odd).arg(job.rotate)
        .arg(demand.join(", "), oddments.join(", "));
}

// What a run reports: progress percentages, completion, message, layouts.
struct Outcome {
    // Rate and sheets stay 0 when no completion signal came, so completed must be looked at as
    // well. Each layout is paired with the number of sheets cut that way.
    QVector<int> progress;
    bool completed = false;
    double rate = 0.0;
    int sheets = 0;
    QString message;
    bool result = false;
    QVector<QPair<QVector<Piece>, int>> layouts;
};

// Adds to the lines already in the optimiser, so it expects a fresh one.
void Load(XSlabOptimize& optimizer, const Job& job)
{
    optimizer.SetSourceMaterialSize(job.stock);
    optimizer.SetKerfWidth(job.kerf);
    optimizer.SetIsOdd(job.odd);
    optimizer.SetIsRotate(job.rotate);
    for (const Line& l : job.demand)
        optimizer.AppendDemand(l.width, l.height, l.amount);
    for (const Line& l : job.oddments)
        optimizer.AppendOddments(QSize(l.width, l.height), l.amount);
}

// Runs on the calling thread and turns the result into plain values, so the outcome stays usable
// after the optimiser is gone or has run again.
Outcome Run(XSlabOptimize& optimizer, XInfo& info)
{
    Outcome outcome;
    // Ends the connections when the function returns. Without it a second Run on the same
    // optimiser would still call the first lambdas, which refer to an outcome that no longer
    // exists.
    QObject context;
    QObject::connect(&optimizer, &XSlabOptimize::SendProgressOf, &context,
                     [&outcome](const QString&, const QString& text, int percent) {
                         // On a mismatch QCOMPARE leaves only the lambda; the test is marked as
                         // failed while the run goes on.
                         QCOMPARE(text, QStringLiteral("板材优化"));
                         outcome.progress.append(percent);
                     });
    QObject::connect(&optimizer, &XSlabOptimize::SendOptimizeComplete, &context, [&outcome](double rate, int sheets) {
        outcome.completed = true;
        outcome.rate = rate;
        outcome.sheets = sheets;
    });
    optimizer.Begin(info);
    outcome.message = info.GetInfo();
    outcome.result = info.GetIsFunResult();
    // Must be read before the lines are edited, because the nodes point at items of the demand
    // list. The kerf comes from the optimiser, which holds the limited value.
    const auto& result = optimizer.GetOptimizeResultMap();
    for (int i = 0; i < result.Size(); ++i)
        outcome.layouts.append({PiecesOf(result.GetKeys().at(i), optimizer.GetKerfWidth(), optimizer.GetDemandList()),
                                result.GetValues().at(i)});
    return outcome;
}

Outcome Run(const Job& job)
{
    XSlabOptimize optimizer;
    Load(optimizer, job);
    XInfo info;
    return Run(optimizer, info);
}

// Fills the same Outcome from the reference, field by field, so that both can be compared without
// knowing where they came from.
Outcome RunReference(const Job& job)
{
    XSlabOptimizeReference reference;
    reference.SetSourceMaterialSize(job.stock);
    reference.SetKerfWidth(job.kerf);
    reference.SetIsOdd(job.odd);
    reference.SetIsRotate(job.rotate);
    for (const Line& l : job.demand)
        reference.AppendDemand(l.width, l.height, l.amount);
    for (const Line& l : job.oddments)
        reference.AppendOddments(l.width, l.height, l.amount);
    XInfo info;
    reference.Begin(info);
    Outcome outcome;
    outcome.progress = reference.GetProgress();
    outcome.completed = reference.GetIsCompleted();
    outcome.rate = reference.GetCompletedRate();
    outcome.sheets = reference.GetCompletedSheets();
    outcome.message = info.GetInfo();
    outcome.result = info.GetIsFunResult();
    // The optimiser limits its kerf to 0 to 10, and positions must be computed with the same value
    // here: a job with kerf 12 is laid out with 10, one with -2 with 0.
    const int kerf = std::clamp(job.kerf, 0, 10);
    for (const auto& entry : reference.GetResult())
        outcome.layouts.append({PiecesOf(entry.first, kerf, reference.GetDemandList()), entry.second});
    return outcome;
}

// Builds the expected failure message from the translated texts, a colon and the line as
// width*height*amount, so it follows the current language.
QString OutOfRange(const QString& line)
{
    return XLanguage::Tr(63) + XLanguage::Tr(785) + QStringLiteral(":") + line;
}

// Stricter than QCOMPARE, which accepts doubles that are nearly equal: both sides must reach the
// rate by the same arithmetic down to the last bit.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof(double)) == 0; }

} // namespace

// Lets a Job be stored in the table of test rows and fetched again.
Q_DECLARE_METATYPE(Job)

class TestSlabOptimize : public QObject
{
    Q_OBJECT

private slots:
    void runEdgeCases_data();
    void runEdgeCases();
    void offcutsNotUsedKeepTheirUsage();
    void zeroWeightingAreaRunsOnCallerFlagAndStopsOnEmptyStockLayout();
    void emptyDemandCompletesWithNothing();
    void matchesLiteralReferenceOnRandomJobs();
    void matchesLiteralReferenceOnSheetsBeyondSideTable();
    void squarePiecesAreNeverTurned();
    void equalGradesKeepListOrder();
    void gradesLinesUpToTheFirstThatDoesNotFit();
    void cancelStopsARunOnAnotherThread();
    void demandFiguresAre64Bit();
    void regionsOfHundredsOfPiecesLayOutWhole();
    void settersKeepKerfAndIgnoreOutsideIndexes();
    void editingLinesClearsStoredLayouts();
    void layoutImage();
    void loadsStoredJob();
};

void TestSlabOptimize::runEdgeCases_data()
{
    QTest::addColumn<Job>("job");
    QTest::addColumn<QString>("layouts");     // pieces of each layout, ";" between layouts
    QTest::addColumn<QList<int>>("counts");   // sheets per layout
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<double>("rate");         // -1: no completion signal
    QTest::addColumn<int>("sheets");
    QTest::addColumn<QString>("message");

    // Two pieces and the cut between them need 1000 + 10 + 1000 = 2010, exactly the width, so one
    // sheet is enough and the rate is 1000000 / 1005000.
    Job sideBySide;
    sideBySide.stock = QSize(2010, 500);
    sideBySide.kerf = 10;
    sideBySide.demand = {{1000, 500, 2}};
    QTest::newRow("kerf 10, 2010 wide: side by side") << sideBySide << "(0,0 1000x500 L0) (1010,0 1000x500 L0)"
                                                      << QList<int>{1} << QList<int>{20, 100, 100}
                                                      << 1000000.0 / 1005000.0 << 1 << QString();
    // One unit less and the second piece no longer fits: the same layout is cut twice, which gives
    // one entry with count 2 and not two entries.
    Job oneEach = sideBySide;
    oneEach.stock = QSize(2009, 500);
    QTest::newRow("kerf 10, 2009 wide: one per sheet")
        << oneEach << "(0,0 1000x500 L0)" << QList<int>{2} << QList<int>{20, 100, 100}
        << 1000000.0 / (2009.0 * 500 * 2) << 2 << QString();

    // A piece with exactly the sheet's sides fits, because no kerf is needed at the edges.
    Job exact;
    exact.demand = {{2200, 1800, 1}};
    QTest::newRow("piece of the sheet's size") << exact << "(0,0 2200x1800 L0)" << QList<int>{1}
                                               << QList<int>{20, 100, 100} << 1.0 << 1 << QString();

    // With turning off only the upright position counts: 1900 is within 2200 and 1000 within 1800.
    Job fitsUnturned;
    fitsUnturned.rotate = false;
    fitsUnturned.demand = {{1900, 1000, 1}};
    QTest::newRow("turning off, 1900x1000 fits") << fitsUnturned << "(0,0 1900x1000 L0)" << QList<int>{1}
                                                 << QList<int>{20, 100, 100} << 1900000.0 / 3960000.0 << 1
                                                 << QString();
    // 1900 exceeds the sheet's height of 1800, so the run fails before any layout: progress ends
    // after 20 and 100, and the message names the line with its amount.
    Job tooHigh = fitsUnturned;
    tooHigh.demand = {{1000, 1900, 3}};
    QTest::newRow("turning off, 1000x1900 fails") << tooHigh << QString() << QList<int>{} << QList<int>{20, 100}
                                                  << -1.0 << 0 << OutOfRange("1000*1900*3");
    // The same sizes fit once turning is allowed, lying 1900 wide and 1000 high; the expected text
    // shows the swapped sides and the T.
    Job turned = tooHigh;
    turned.rotate = true;
    turned.demand = {{1000, 1900, 1}};
    QTest::newRow("turning on, 1000x1900 turned") << turned << "(0,0 1900x1000T L0)" << QList<int>{1}
                                                  << QList<int>{20, 100, 100} << 1900000.0 / 3960000.0 << 1
                                                  << QString();

    // The offcut takes one piece and exists twice, so two of the five pieces go there and the
    // other three onto one stock sheet. The rate divides by the area of both offcuts plus the
    // sheet: 2500000 / 4960000.
    Job offcutCap;
    offcutCap.demand = {{1000, 500, 5}};
    offcutCap.oddments = {{1000, 500, 2}};
    QTest::newRow("offcut amount caps its sheets")
        << offcutCap << "(0,0 1000x500 L0);(0,0 1000x500 L0) (1000,0 1000x500 L0) (1000,500 1000x500 L0)"
        << QList<int>{2, 1} << QList<int>{20, 40, 100, 100} << 2500000.0 / (2 * 500000.0 + 3960000.0) << 3
        << QString();

    // One line without area fails the whole job; the good 600x400 line before it is not laid
    // either.
    Job noArea;
    noArea.demand = {{600, 400, 2}, {0, 500, 2}};
    QTest::newRow("line without width") << noArea << QString() << QList<int>{} << QList<int>{20, 100} << -1.0 << 0
                                        << OutOfRange("0*500*2");
    // A negative side is refused like a zero one, also when it is the only line in the job.
    Job noAreaOnly;
    noAreaOnly.demand = {{300, -5, 4}};
    QTest::newRow("weighting area 0, line without height")
        << noAreaOnly << QString() << QList<int>{} << QList<int>{20, 100} << -1.0 << 0 << OutOfRange("300*-5*4");
}

void TestSlabOptimize::runEdgeCases()
{
    QFETCH(Job, job);
    QFETCH(QString, layouts);
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, progress);
    QFETCH(double, rate);
    QFETCH(int, sheets);
    QFETCH(QString, message);

    // Keeps the optimiser instead of calling Run(job), because its getters are checked after the
    // run as well.
    XSlabOptimize optimizer;
    Load(optimizer, job);
    XInfo info;
    const Outcome outcome = Run(optimizer, info);
    QStringList texts;
    QList<int> actualCounts;
    for (const auto& layout : outcome.layouts) {
        texts << ToText(layout.first);
        actualCounts << layout.second;
    }
    QCOMPARE(texts.join(';'), layouts);
    QCOMPARE(actualCounts, counts);
    QCOMPARE(outcome.progress.toList(), progress);
    QCOMPARE(outcome.message, message);
    // A rate of -1 marks a run that must fail: no completion signal, a failed result and a rate
    // still at 0. The checks below apply only to completed runs.
    if (rate < 0) {
        QVERIFY(!outcome.completed);
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetType(), 3);
        QCOMPARE(optimizer.GetOptimizeRate(), 0.0);
        return;
    }
    QVERIFY(outcome.completed);
    QCOMPARE(outcome.rate, rate);
    QCOMPARE(outcome.sheets, sheets);
    // The getters have to agree with the values that the completion signal carried.
    QCOMPARE(optimizer.GetOptimizeRate(), rate);
    QCOMPARE(optimizer.GetSourceMaterialAmound(), sheets);
}

void TestSlabOptimize::offcutsNotUsedKeepTheirUsage()
{
    XSlabOptimize optimizer;
    Job job;
    job.demand = {{1000, 500, 3}};
    job.oddments = {{1000, 500, 2}};
    Load(optimizer, job);
    XInfo info;
    Run(optimizer, info);
    // Three pieces meet two offcuts that hold one each, so both offcuts are used.
    QCOMPARE(optimizer.GetOddmentsList().at(0).GetOAmound(), 2);

    optimizer.SetIsOdd(false);
    XInfo again;
    const Outcome outcome = Run(optimizer, again);
    // Offcuts were switched off for this run, which therefore does not touch their usage: the 2 is
    // still the figure of the first run.
    QCOMPARE(optimizer.GetOddmentsList().at(0).GetOAmound(), 2);
    QCOMPARE(outcome.layouts.size(), 1);
    QCOMPARE(outcome.layouts.at(0).first.size(), 3); // all three on one stock sheet
    QCOMPARE(outcome.sheets, 1);
}

// Amounts that cancel out give a weighting area of 0: the analysis leaves the caller's flag, and
// a line the stock cannot take then ends the run with the message instead of looping.
void TestSlabOptimize::zeroWeightingAreaRunsOnCallerFlagAndStopsOnEmptyStockLayout()
{
    XSlabOptimize optimizer;
    optimizer.SetSourceMaterialSize(QSize(2, 2));
    optimizer.AppendDemand(3, 3, 1);
    optimizer.AppendDemand(1, 1, 20);
    optimizer.AppendDemand(2, 2, -5);
    // The total area is 9 + 20 - 20 = 9 and the total amount 1 + 20 - 5 = 16; 9 / 16 is 0 in whole
    // numbers.
    QCOMPARE(optimizer.GetWeightingArea(), 0);

    // A fresh XInfo carries no success flag, so the run ends after the analysis, without any
    // message.
    XInfo refused;
    Outcome outcome = Run(optimizer, refused);
    QCOMPARE(outcome.progress, QVector<int>({20, 100}));
    QVERIFY(!outcome.completed);
    QVERIFY(refused.GetIsEmpty());

    XInfo info;
    // With the flag preset the run goes past the analysis and has to notice by itself that the 3x3
    // line fits no 2x2 sheet.
    info.SetIsFunResult(true);
    outcome = Run(optimizer, info);
    QVERIFY(!outcome.completed);
    QCOMPARE(outcome.message, OutOfRange("3*3*1"));
    QVERIFY(!info.GetIsFunResult());
    // Although the small pieces were placed, a failed run leaves no layouts behind.
    QVERIFY(outcome.layouts.isEmpty());
    QCOMPARE(outcome.progress.last(), 100);
    QCOMPARE(optimizer.GetDemandList().at(1).GetOAmound(), 20); // the small pieces were all laid
}

void TestSlabOptimize::emptyDemandCompletesWithNothing()
{
    // Lines with an amount of zero or below count as nothing to cut, like an empty list: the run
    // completes with rate 0 and sends no progress at all.
    for (const Job& job : {Job(), Job{QSize(2200, 1800), 0, true, true, {{500, 500, 0}, {300, 300, -2}}, {}}}) {
        const Outcome outcome = Run(job);
        QVERIFY(outcome.completed);
        QCOMPARE(outcome.rate, 0.0);
        QCOMPARE(outcome.sheets, 0);
        QVERIFY(outcome.progress.isEmpty());
    }
}

// Seeded random small jobs: the optimiser gives exactly the literal reference's results.
void TestSlabOptimize::matchesLiteralReferenceOnRandomJobs()
{
    // The environment variable sets the number of seeds for longer runs; unset, zero or unreadable
    // values give 1000.
    const int cases = qEnvironmentVariableIntValue("QAV_SLAB_CASES") > 0 ? qEnvironmentVariableIntValue("QAV_SLAB_CASES")
                                                                          : 1000;
    int failures = 0;
    for (int seed = 1; seed <= cases; ++seed) {
        // Each job has its own engine, so a seed can be repeated alone. The order of the draws is
        // part of a case: a draw added in between changes the jobs of all seeds.
        std::mt19937 rng{quint32(seed)};
        auto between = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
        Job job;
        // Sheets can be as small as 300 while lines reach 600, so jobs that must fail occur as
        // well as those that complete.
        job.stock = QSize(between(300, 1200), between(300, 1200));
        // Runs past both ends of the range 0 to 10, so the limiting of the kerf is compared too.
        job.kerf = between(-2, 12);
        job.odd = between(0, 1) == 1;
        job.rotate = between(0, 1) == 1;
        const int lines = between(1, 4);
        for (int i = 0; i < lines; ++i)
            job.demand.append({between(60, 600), between(60, 600), between(1, 4)});
        const int oddments = between(0, 2);
        for (int i = 0; i < oddments; ++i)
            job.oddments.append({between(60, 1200), between(60, 1200), between(1, 3)});

        const Outcome fast = Run(job);
        const Outcome literal = RunReference(job);
        // Holds the first difference found, from the coarse figures to the single layouts. The
        // loop over the layouts runs only if the sizes were equal, so the index is valid on both
        // sides.
        QString why;
        if (fast.progress != literal.progress)
            why = QStringLiteral("progress");
        else if (fast.completed != literal.completed || fast.sheets != literal.sheets
                 || !SameBits(fast.rate, literal.rate))
            why = QStringLiteral("completion %1 %2 %3 against %4 %5 %6")
                      .arg(fast.completed).arg(fast.rate, 0, 'g', 17).arg(fast.sheets)
                      .arg(literal.completed).arg(literal.rate, 0, 'g', 17).arg(literal.sheets);
        else if (fast.message != literal.message || fast.result != literal.result)
            why = QStringLiteral("message \"%1\" against \"%2\"").arg(fast.message, literal.message);
        else if (fast.layouts.size() != literal.layouts.size())
            why = QStringLiteral("%1 layouts against %2").arg(fast.layouts.size()).arg(literal.layouts.size());
        for (int i = 0; why.isEmpty() && i < fast.layouts.size(); ++i) {
            if (!(fast.layouts.at(i) == literal.layouts.at(i)))
                why = QStringLiteral("layout %1: %2 *%3 against %4 *%5")
                          .arg(i).arg(ToText(fast.layouts.at(i).first)).arg(fast.layouts.at(i).second)
                          .arg(ToText(literal.layouts.at(i).first)).arg(literal.layouts.at(i).second);
        }
        // Reports and goes on, so that one run lists every seed that differs.
        if (!why.isEmpty()) {
            qWarning().noquote() << "seed" << seed << ToText(job) << ":" << why;
            ++failures;
        }
    }
    QCOMPARE(failures, 0);
}

// A sheet side beyond 65536 leaves the search without its side and fit tables: it then tests
// every line by its sizes, including whether a region has room for a second piece.
void TestSlabOptimize::matchesLiteralReferenceOnSheetsBeyondSideTable()
{
    for (int seed = 1; seed <= 150; ++seed) {
        std::mt19937 rng{quint32(seed)};
        auto between = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
        Job job;
        // Puts the long side on the width or on the height, so that either one alone leads to the
        // search without tables.
        const bool wide = between(0, 1) == 1;
        const int longSide = between(65537, 66000);
        const int shortSide = between(300, 900);
        job.stock = wide ? QSize(longSide, shortSide) : QSize(shortSide, longSide);
        job.kerf = between(0, 10);
        job.rotate = between(0, 1) == 1;
        const int lines = between(1, 3);
        for (int i = 0; i < lines; ++i)
            job.demand.append({between(60, 700), between(60, 700), between(1, 3)});

        const Outcome fast = Run(job);
        const Outcome literal = RunReference(job);
        // Stops at the first seed that differs and names it together with the job; a rate must
        // match bit by bit here too.
        QVERIFY2(fast.progress == literal.progress && fast.completed == literal.completed
                     && fast.sheets == literal.sheets && SameBits(fast.rate, literal.rate)
                     && fast.message == literal.message && fast.layouts == literal.layouts,
                 qPrintable(QStringLiteral("seed %1 %2").arg(seed).arg(ToText(job))));
    }
}

void TestSlabOptimize::squarePiecesAreNeverTurned()
{
    Job job;
    job.stock = QSize(1000, 700);
    // The second line can be turned, so turning stays on in the search while the squares must not
    // make use of it.
    job.demand = {{300, 300, 9}, {400, 200, 3}};
    const Outcome outcome = Run(job);
    QVERIFY(outcome.completed);
    int squares = 0;
    for (const auto& layout : outcome.layouts) {
        for (const Piece& piece : layout.first) {
            if (piece.width == piece.height) {
                QVERIFY(!piece.turned);
                // A layout stands for several sheets, so its squares count once per sheet. The
                // total of 9 shows that none was left out of the check.
                squares += layout.second;
            }
        }
    }
    QCOMPARE(squares, 9);
}

// More than 32 lines: equal grades still keep their list order, so layouts never depend on the sort.
void TestSlabOptimize::equalGradesKeepListOrder()
{
    XSlabOptimize optimizer;
    // All 40 lines have area 20000 and therefore one grade; only their sides, alternately swapped,
    // tell their places apart.
    for (int i = 0; i < 40; ++i)
        optimizer.AppendDemand(i % 2 == 0 ? 200 : 100, i % 2 == 0 ? 100 : 200, 1); // equal areas
    // Appended last but must come first: the mean area per piece is 960000 / 41 = 23414, so this
    // line gets 160000 / 23414 = 6 and the others 0.
    optimizer.AppendDemand(400, 400, 1);
    XInfo info;
    // The analysis sets the grades that the sort reads, so it has to come first.
    optimizer.BeginAnalysisGrade(info);
    QVERIFY(info.GetIsFunResult());
    optimizer.BeginSortByGrade();
    const QList<XSlabItem>& lines = optimizer.GetDemandList();
    QCOMPARE(lines.first().GetSize(), QSize(400, 400));
    for (int i = 1; i < lines.size(); ++i) {
        QCOMPARE(lines.at(i).GetGrade(), lines.at(1).GetGrade());
        // The large line moved to the front and shifted the others by one, so place i holds what
        // was appended as i - 1.
        QCOMPARE(lines.at(i).GetSize(), (i - 1) % 2 == 0 ? QSize(200, 100) : QSize(100, 200));
    }
}

// The analysis grades each line in turn and stops at the first line the sheet cannot take: the
// lines before it carry their new grades, it and the lines after it their old ones.
void TestSlabOptimize::gradesLinesUpToTheFirstThatDoesNotFit()
{
    std::mt19937 rng{26};
    auto between = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    for (int round = 0; round < 26; ++round) {
        XSlabOptimize optimizer;
        // Lines are at most 600 long and fit in either position, so the first analysis must
        // succeed and give every line a grade.
        optimizer.SetSourceMaterialSize(QSize(1500, 1200));
        optimizer.SetIsRotate(round % 2 == 0);
        const int lines = between(2, 12);
        for (int i = 0; i < lines; ++i)
            optimizer.AppendDemand(between(50, 600), between(50, 600), between(1, 40));
        XInfo first;
        optimizer.BeginAnalysisGrade(first);
        QVERIFY(first.GetIsFunResult());
        // Copied as numbers, because the second analysis overwrites grades in the list itself.
        QVector<int> oldGrades;
        for (const XSlabItem& line : optimizer.GetDemandList())
            oldGrades << line.GetGrade();

        const int oversized = between(0, lines - 1);
        // Both sides are enlarged so that turning does not help: upright, 1600 exceeds 1500, and
        // turned, the same 1600 exceeds the height of 1200.
        optimizer.SetDemandWidth(1600 + between(0, 500), oversized);
        optimizer.SetDemandHeight(1300 + between(0, 500), oversized);
        XInfo second;
        optimizer.BeginAnalysisGrade(second);
        QVERIFY(!second.GetIsFunResult());
        QVERIFY(second.GetInfo().contains(QStringLiteral("%1*").arg(optimizer.GetDemandList().at(oversized).GetWidth())));
        // Taken after the edit, so it includes the oversized line; the lines before that one are
        // graded against this larger mean.
        const qint64 weighting = optimizer.GetWeightingArea();
        for (int i = 0; i < lines; ++i) {
            const XSlabItem& line = optimizer.GetDemandList().at(i);
            // The grade is the line's total area divided by the mean area per piece, cut to an
            // integer. From the oversized line on, the old number must still stand.
            const int expected = i < oversized ? int(line.GetTotalArea() / weighting) : oldGrades.at(i);
            QVERIFY2(line.GetGrade() == expected,
                     qPrintable(QStringLiteral("round %1 line %2 of %3, oversized %4").arg(round).arg(i).arg(lines).arg(oversized)));
        }
    }
}

// A heavy job run on a worker thread returns soon after a cancel request, without completion,
// layouts or a changed rate; a request made before the run stops it before the first layout.
void TestSlabOptimize::cancelStopsARunOnAnotherThread()
{
    std::mt19937 rng{104};
    auto between = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    XSlabOptimize optimizer;
    optimizer.SetKerfWidth(4);
    for (int i = 0; i < 30; ++i)
        optimizer.AppendDemand(between(100, 500), between(100, 500), between(2, 9));
    // Connected before the thread starts, so a completion cannot slip by unseen.
    QSignalSpy completed(&optimizer, &XSlabOptimize::SendOptimizeComplete);
    XInfo info;
    std::atomic<bool> returned{false};
    // Begin blocks, so it needs its own thread for the request to come from outside. The flag is
    // atomic because both threads use it.
    QScopedPointer<QThread> worker(QThread::create([&optimizer, &info, &returned] {
        optimizer.Begin(info);
        returned = true;
    }));
    worker->start();
    QTest::qWait(300);
    // Guards the test itself: a job that is finished by now would pass the checks on timing
    // without any cancel.
    QVERIFY2(!returned, "the job is too light to show a cancel");
    QElapsedTimer timer;
    timer.start();
    optimizer.RequestCancel();
    // Waiting for the thread also makes it legitimate to read the optimiser and the spy
    // afterwards, as nothing writes to them any more.
    QVERIFY(worker->wait(5000));
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(completed.count(), 0);
    QVERIFY(optimizer.GetOptimizeResultMap().GetKeys().isEmpty());
    // A cancelled run keeps no partial result, neither sheets nor layouts nor a rate.
    QCOMPARE(optimizer.GetSourceMaterialAmound(), 0);
    QCOMPARE(optimizer.GetOptimizeRate(), 0.0);

    // Still requested: the next run stops at once; after a reset the small job completes.
    XSlabOptimize small;
    small.AppendDemand(500, 400, 3);
    // The request stays in force until ResetCancel; Begin does not drop it, or this run would
    // complete.
    small.RequestCancel();
    QSignalSpy smallCompleted(&small, &XSlabOptimize::SendOptimizeComplete);
    XInfo smallInfo;
    small.Begin(smallInfo);
    QCOMPARE(smallCompleted.count(), 0);
    QVERIFY(small.GetOptimizeResultMap().GetKeys().isEmpty());
    small.ResetCancel();
    small.Begin(smallInfo);
    QCOMPARE(smallCompleted.count(), 1);
    QCOMPARE(small.GetSourceMaterialAmound(), 1);
}

void TestSlabOptimize::demandFiguresAre64Bit()
{
    XSlabOptimize optimizer;
    // Without lines there is nothing to divide by, and the averages have to be 0.
    QCOMPARE(optimizer.GetWeightingArea(), 0);
    QCOMPARE(optimizer.GetAverageArea(), 0);
    // A single piece of 2500000000 is already beyond the 32-bit limit of 2147483647, so a product
    // taken in int would overflow.
    optimizer.AppendDemand(50000, 50000, 4);
    optimizer.AppendDemand(1, 1, 6);
    QCOMPARE(optimizer.GetDemandTotalAmount(), 10);
    QCOMPARE(optimizer.GetDemandTotalArea(), Q_INT64_C(10000000006));
    QCOMPARE(optimizer.GetAverageAmount(), 5);
    // This average is per line, (2500000000 + 1) / 2, while the weighting area is per piece,
    // 10000000006 / 10; both are cut to whole numbers.
    QCOMPARE(optimizer.GetAverageArea(), Q_INT64_C(1250000000));
    QCOMPARE(optimizer.GetWeightingArea(), Q_INT64_C(1000000000));
    QCOMPARE(optimizer.GetDemandList().at(0).GetTotalArea(), Q_INT64_C(10000000000));
}

// Regions that hold hundreds of pieces of one line (counts beyond one byte in the search's
// records and keys): a sheet is tiled whole, and the last one, which runs out of pieces, holds
// exactly those that are left.
void TestSlabOptimize::regionsOfHundredsOfPiecesLayOutWhole()
{
    struct Case {
        int kerf;
        int width, height;
        int perSheet;
    };
    // Without kerf 25 columns and 40 rows of 40x25 fill the sheet: 1000 pieces. With kerf 2 a
    // 48x23 piece takes 50x25 except at the edge, so 20 times 40 make 800.
    const Case cases[] = {{0, 40, 25, 1000}, {2, 48, 23, 800}};
    for (const Case& c : cases) {
        Job job;
        job.stock = QSize(1000, 1000);
        job.kerf = c.kerf;
        // Two full sheets and three fifths of a third: 2600 pieces in the first case and 2080 in
        // the second.
        const int left = c.perSheet * 3 / 5;
        job.demand = {{c.width, c.height, c.perSheet * 2 + left}};
        XSlabOptimize optimizer;
        Load(optimizer, job);
        XInfo info;
        const Outcome outcome = Run(optimizer, info);
        QVERIFY(outcome.completed);
        QCOMPARE(outcome.sheets, 3);
        // The two full sheets are equal and share one entry with count 2; the partly filled one
        // has its own.
        QCOMPARE(outcome.layouts.size(), 2);
        QCOMPARE(outcome.layouts.at(0).first.size(), c.perSheet);
        QCOMPARE(outcome.layouts.at(0).second, 2);
        QCOMPARE(outcome.layouts.at(1).first.size(), left);
        QCOMPARE(outcome.layouts.at(1).second, 1);
    }
}

void TestSlabOptimize::settersKeepKerfAndIgnoreOutsideIndexes()
{
    XSlabOptimize optimizer;
    // The kerf is limited to 0 to 10 and not refused: -3 becomes 0, 25 becomes 10, and 7 stays.
    for (const auto& pair : {qMakePair(-3, 0), qMakePair(25, 10), qMakePair(7, 7)}) {
        optimizer.SetKerfWidth(pair.first);
        QCOMPARE(optimizer.GetKerfWidth(), pair.second);
    }
    optimizer.AppendDemand(100, 200, 3);
    optimizer.AppendOddments(300, 400, 1);
    // There is one line in each list, so 1 is the first index past the end; each setter and
    // remover must leave the lists alone for it.
    for (int index : {-1, 1, 99}) {
        optimizer.SetDemandAmound(9, index);
        optimizer.SetDemandWidth(9, index);
        optimizer.SetDemandHeight(9, index);
        optimizer.SetOddmentsAmound(9, index);
        optimizer.SetOddmentsWidth(9, index);
        optimizer.SetOddmentsHeight(9, index);
        optimizer.RemoveDemandAt(index);
        optimizer.RemoveOddmentsAt(index);
    }
    QCOMPARE(optimizer.GetDemandList().size(), 1);
    QCOMPARE(optimizer.GetDemandList().at(0).GetSize(), QSize(100, 200));
    QCOMPARE(optimizer.GetDemandList().at(0).GetAmound(), 3);
    QCOMPARE(optimizer.GetOddmentsList().at(0).GetSize(), QSize(300, 400));
    // The same setters do work with a valid index, so the checks above did not pass merely because
    // nothing was ever set.
    optimizer.SetDemandWidth(150, 0);
    optimizer.SetDemandHeight(250, 0);
    optimizer.SetDemandAmound(5, 0);
    optimizer.SetOddmentsAmound(2, 0);
    QCOMPARE(optimizer.GetDemandList().at(0).GetSize(), QSize(150, 250));
    QCOMPARE(optimizer.GetDemandList().at(0).GetAmound(), 5);
    QCOMPARE(optimizer.GetOddmentsList().at(0).GetAmound(), 2);
}

// No stored layout may point at a line that was edited or removed.
void TestSlabOptimize::editingLinesClearsStoredLayouts()
{
    const QList<std::function<void(XSlabOptimize&)>> edits{
        [](XSlabOptimize& o) { o.RemoveDemandAt(0); },
        [](XSlabOptimize& o) { o.SetDemandAmound(1, 1); },
        [](XSlabOptimize& o) { o.SetDemandWidth(100, 0); },
        [](XSlabOptimize& o) { o.SetOddmentsHeight(100, 0); },
        [](XSlabOptimize& o) { o.AppendDemand(10, 10, 1); },
        [](XSlabOptimize& o) { o.ClearAll(); },
        [](XSlabOptimize& o) { o.InitDataByOptimizeEntity(nullptr); },
    };
    for (const auto& edit : edits) {
        // Each edit gets a fresh optimiser with two demand lines and one offcut, so that the
        // indexes used by the edits exist.
        XSlabOptimize optimizer;
        optimizer.AppendDemand(500, 400, 3);
        optimizer.AppendDemand(300, 200, 2);
        optimizer.AppendOddments(600, 600, 1);
        XInfo info;
        optimizer.Begin(info);
        // Without stored layouts before the edit, finding none afterwards would prove nothing.
        QVERIFY(optimizer.GetOptimizeResultMap().Size() > 0);
        edit(optimizer);
        QCOMPARE(optimizer.GetOptimizeResultMap().Size(), 0);
    }
}

void TestSlabOptimize::layoutImage()
{
    XSlabOptimize optimizer;
    QVERIFY(optimizer.GetImgBySlab(nullptr).isNull());
    // At four bytes a pixel this image would take 160 GB, so a null image has to come back
    // instead.
    XSlab huge(QSize(200000, 200000));
    QVERIFY(optimizer.GetImgBySlab(&huge).isNull());

    optimizer.SetSourceMaterialSize(QSize(400, 300));
    optimizer.AppendDemand(200, 100, 1);
    XInfo info;
    optimizer.Begin(info);
    QCOMPARE(optimizer.GetOptimizeResultMap().Size(), 1);
    // The slab comes from the result and points at the demand list, so it is drawn before anything
    // is edited.
    const QImage image = optimizer.GetImgBySlab(optimizer.GetOptimizeResultMap().GetKeys().at(0));
    // One pixel stands for one unit of the sheet, which is why the points below can be given in
    // sheet units.
    QCOMPARE(image.size(), QSize(400, 300));
    QCOMPARE(image.format(), QImage::Format_RGBA8888);
    // The piece covers 200x100 from the top left corner, so 30,80 lies within it.
    QCOMPARE(image.pixelColor(30, 80), QColor(175, 238, 238, 255)); // inside the piece
    // Outside the piece, between two hatch lines: only the translucent sheet colour on a
    // transparent start.
    const QColor free = image.pixelColor(312, 200);
    // The alpha is checked apart from the colour, and the mask on the next line removes it from
    // the comparison.
    QCOMPARE(free.alpha(), 160);
    QCOMPARE(free.rgb() & 0xffffff, QColor(255, 255, 255).rgb() & 0xffffff);
    // On a hatch line: the black hatch shows through the translucent sheet colour.
    QCOMPARE(image.pixelColor(350, 250).alpha(), 255);
    // Fully opaque but clearly darker than white, which only the hatch under the sheet colour can
    // cause here.
    QVERIFY(image.pixelColor(350, 250).red() < 200);
}

void TestSlabOptimize::loadsStoredJob()
{
    using namespace qav::entity::produce;
    XOptimizeSlabEntity job(QStringLiteral("E1"), QStringLiteral("glass"), 2000, 1500, 25, false, false);
    job.AppendDemand(new XOptimizeSlabDemandEntity(QString(), 600, 400, 3));
    // The pointer is kept because the line is removed by its id.
    auto* removed = new XOptimizeSlabDemandEntity(QString(), 700, 700, 1);
    job.AppendDemand(removed);
    job.AppendDemand(new XOptimizeSlabDemandEntity(QString(), 300, 200, 5));
    job.AppendOddments(new XOptimizeSlabOddmentsEntity(QString(), 800, 900, 2));
    job.DelDemand({removed->GetId()});

    XSlabOptimize optimizer;
    // Set before loading, to show that a stored job does not overwrite the font size.
    optimizer.SetImgFontPixelSize(44);
    optimizer.InitDataByOptimizeEntity(&job);
    QCOMPARE(optimizer.GetName(), QStringLiteral("glass"));
    QCOMPARE(optimizer.GetSourceMaterialSize(), QSize(2000, 1500));
    // The stored kerf of 25 goes through the same limit as SetKerfWidth.
    QCOMPARE(optimizer.GetKerfWidth(), 10);
    QVERIFY(!optimizer.GetIsOdd());
    QVERIFY(!optimizer.GetIsRotate());
    QCOMPARE(optimizer.GetImgFontPixelSize(), 44);
    // The removed 700x700 line must not be loaded, so the 300x200 line follows at index 1.
    QCOMPARE(optimizer.GetDemandList().size(), 2);
    QCOMPARE(optimizer.GetDemandList().at(1).GetSize(), QSize(300, 200));
    QCOMPARE(optimizer.GetDemandList().at(1).GetAmound(), 5);
    QCOMPARE(optimizer.GetOddmentsList().size(), 1);
    QCOMPARE(optimizer.GetOddmentsList().at(0).GetAmound(), 2);

    // A null job empties both lists but leaves the name of the last one.
    optimizer.InitDataByOptimizeEntity(nullptr);
    QVERIFY(optimizer.GetDemandList().isEmpty());
    QVERIFY(optimizer.GetOddmentsList().isEmpty());
    QCOMPARE(optimizer.GetName(), QStringLiteral("glass"));
}

// Starts a GUI application, because the layout image works with fonts.
QTEST_MAIN(TestSlabOptimize)
#include "tst_x_slab_optimize.moc"
