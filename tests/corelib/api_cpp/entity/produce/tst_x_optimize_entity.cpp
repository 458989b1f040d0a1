// Bar optimisation jobs: demand splitting and merging, change flags, counts, rates, copies and the
// JSON optimisation data.
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>
#include <climits>
#include <memory>

using namespace qav::entity::produce;
using qav::core::NULL_STRING;
using qav::core::XInfo;
using qav::core::XLanguage;

namespace {
// Puts each demand row into one string as (length,amount,begin,end), so a whole list is checked
// with a single comparison. Whole angles print without decimals, 45.2 prints as 45.2, and a job
// without rows gives the empty string that the "amount 0" case expects.
QString Demand(const XOptimizeEntity& job)
{
    QStringList parts;
    for (const XOptimizeDemandEntity* row : job.GetDemandList())
        parts << QStringLiteral("(%1,%2,%3,%4)").arg(row->GetLength()).arg(row->GetAmound())
                     .arg(row->GetBeginAngle()).arg(row->GetEndAngle());
    return parts.join(' ');
}

// A job with two demand rows, an offcut and a result on new stock cutting one piece of each of
// the first row's 2000 and the second row's 1500, three times.
std::unique_ptr<XOptimizeEntity> JobWithEveryRowKind()
{
    auto job = std::make_unique<XOptimizeEntity>(QStringLiteral("E1"), QStringLiteral("frames"), 6000, 4, 200, true,
                                                 false);
    // The demand rows and the offcut have to be in the job before the results are built, because
    // the sawing rows below read the demand ids and the second result reads the offcut from the
    // job's own lists.
    job->AppendDemand(2000, 2, 45, 45);
    job->AppendDemand(1500, 4, 90, 45);
    job->AppendOddments(new XOptimizeOddmentsEntity(NULL_STRING, 2500, 1, 90, 45));
    auto* result = new XOptimizeResultEntity(job.get(), nullptr);
    result->SetAmound(3);
    result->AppendSawing(new XOptimizeSawingEntity(job->GetId(), QString(), job->GetDemandList().at(0)->GetId(), 0));
    // The cut starts at 2004: the 2000 piece before it plus the saw width of 4.
    auto* second = new XOptimizeSawingEntity(job->GetId(), QString(), job->GetDemandList().at(1)->GetId(), 2004);
    // Values that differ from a plain row, so dataRoundTrip can tell that both were really written
    // and not just left at their defaults.
    second->SetIsOverturn(true);
    second->SetIgnoreTipEnd(7);
    result->AppendSawing(second);
    // The second constructor argument picks the material: an offcut row here, nullptr above for a
    // new bar. This result has no sawing rows, which covers an empty sawing list in the round
    // trip.
    auto* onOffcut = new XOptimizeResultEntity(job.get(), job->GetOddmentsList().first());
    onOffcut->SetAmound(1);
    // Hands over the results; nothing in these tests deletes a row after giving it to a job.
    job->SetResultList({result, onOffcut});
    return job;
}
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data first fills the table for
// the test of the same name. Every test builds its own job, so the only state shared between them
// is the language setting that init and cleanup switch.
class TestXOptimizeEntity : public QObject
{
    Q_OBJECT

private slots:
    // The language is a static shared by the whole process. It is set before each test because
    // countsAndTexts compares English captions, and cleanup resets it even after a failed test, so
    // other test classes in the same run do not inherit it.
    void init() { XLanguage::LANGUAGE_TYPE = 1; }
    void cleanup() { XLanguage::LANGUAGE_TYPE = 0; }

    void newJob()
    {
        XOptimizeEntity job;
        QCOMPARE(job.GetSourceMaterialLength(), 6000);
        QCOMPARE(job.GetKerfWidth(), 4);
        QCOMPARE(job.GetAcceptOddmentsLength(), 200);
        QCOMPARE(job.GetMinElongate(), 5000);
        QCOMPARE(job.GetMaxElongate(), 7000);
        QCOMPARE(job.GetLineWidth(), 60.0);
        QVERIFY(job.GetIsMergeSawing());
        QVERIFY(!job.GetIsOdd() && !job.GetIsOptimize() && !job.GetIsElongate() && !job.GetIsOverturn());
        // Ids that are not set hold NULL_STRING, so a check for a missing id has to compare with
        // that constant.
        QCOMPARE(job.GetMaterialPlanId(), NULL_STRING);
        QCOMPARE(job.GetMaterialId(), NULL_STRING);
        QCOMPARE(job.GetBatchId(), NULL_STRING);
        QCOMPARE(job.GetType(), 0);
        QCOMPARE(job.GetEntityName(), 61);
        QCOMPARE(job.GetViewCommandType(), 214);
        QCOMPARE(job.GetTableName(), QStringLiteral("tb_optimize"));
        // The comparison covers the order as well as the names, so a property that is added,
        // dropped or moved makes it fail.
        QCOMPARE(job.GetMappingProperties(),
                 QVector<QString>({"id", "createtime", "name", "enterprise_id", "material_plan_id", "material_id",
                                   "source_material_length", "kerf_width", "accept_oddments_length", "is_odd",
                                   "is_optimize", "is_elongate", "min_elongate", "max_elongate", "is_overturn",
                                   "ignore_tip", "line_width", "is_merge_sawing", "optimize_data", "batch_id"}));
        // A negative tip is not kept: -5 reads back as 0.
        job.SetIgnoreTip(-5);
        QCOMPARE(job.GetIgnoreTip(), 0);
        // This constructor takes the plan id in second place, before the name. A job with a plan
        // id reports type 1, while the default job above, whose plan id is NULL_STRING, reports
        // type 0.
        XOptimizeEntity planJob(QStringLiteral("E"), QStringLiteral("plan-1"), QStringLiteral("n"), 6500, 3, 150, true,
                                true);
        QCOMPARE(planJob.GetType(), 1);
        QCOMPARE(planJob.GetSourceMaterialLength(), 6500);
        QVERIFY(planJob.GetIsOdd() && planJob.GetIsOptimize());
    }

    void appendDemand_data()
    {
        QTest::addColumn<int>("stock");
        // Each inner list is one AppendDemand call. All four values are stored as double to fit
        // one list type, and the test casts length and amount back to int.
        QTest::addColumn<QList<QList<double>>>("pieces"); // length, amount, begin, end
        QTest::addColumn<QString>("rows");
        // 13000 needs three pieces from bars of 6000, and 13000 / 3 in whole numbers is 4333. The
        // two outer ends keep their 45 degrees, the new inner ends are square at 90, and each part
        // keeps the amount of 2.
        QTest::newRow("split in three") << 6000 << QList<QList<double>>{{13000, 2, 45, 45}}
                                        << "(4333,2,45,90) (4333,2,90,90) (4333,2,90,45)";
        // Exactly twice the stock length gives two pieces, not three: a part may be as long as the
        // bar itself, and no saw width is added when the parts are counted.
        QTest::newRow("split in two") << 6000 << QList<QList<double>>{{12000, 2, 45, 45}}
                                      << "(6000,2,45,90) (6000,2,90,45)";
        QTest::newRow("amount 0") << 6000 << QList<QList<double>>{{1470, 0, 45, 45}} << "";
        QTest::newRow("merged") << 6000 << QList<QList<double>>{{1470, 2, 45, 45}, {1470, 2, 45, 45}} << "(1470,4,45,45)";
        // Both angles are 0.05 off, one above and one below. The amounts add up to 3 and the
        // merged row keeps the angles of the row that was there first.
        QTest::newRow("angles 0.05 apart merge")
            << 6000 << QList<QList<double>>{{1470, 2, 45, 45}, {1470, 1, 45.05, 44.95}} << "(1470,3,45,45)";
        // One angle outside the tolerance is enough to keep the rows apart, even though the other
        // angle is equal.
        QTest::newRow("angles 0.2 apart do not")
            << 6000 << QList<QList<double>>{{1470, 2, 45, 45}, {1470, 1, 45.2, 45}} << "(1470,2,45,45) (1470,1,45.2,45)";
        // Without a positive stock length nothing can be split: the piece stays whole.
        QTest::newRow("stock 0") << 0 << QList<QList<double>>{{13000, 2, 45, 45}} << "(13000,2,45,45)";
        QTest::newRow("stock -1") << -1 << QList<QList<double>>{{13000, 2, 45, 45}} << "(13000,2,45,45)";
    }

    void appendDemand()
    {
        QFETCH(int, stock);
        QFETCH(QList<QList<double>>, pieces);
        QFETCH(QString, rows);
        XOptimizeEntity job;
        // Has to come before the appends, since the split uses the stock length the job has at
        // that moment.
        job.SetSourceMaterialLength(stock);
        for (const QList<double>& piece : pieces)
            job.AppendDemand(int(piece.at(0)), int(piece.at(1)), piece.at(2), piece.at(3));
        QCOMPARE(Demand(job), rows);
        // Rows made by splitting are covered too: each one must carry the job's id and have the
        // job as its parent.
        for (const XOptimizeDemandEntity* row : job.GetDemandList()) {
            QCOMPARE(row->GetOptimizeId(), job.GetId());
            QCOMPARE(row->GetParent(), &job);
        }
    }

    // Adding a row and changing a row's amount both mark the job for optimising again.
    void changesFlagTheJob()
    {
        XOptimizeEntity job;
        QSignalSpy optimize(&job, &XOptimizeEntity::SendOptimize);
        job.AppendDemand(1470, 2, 45, 45);
        QVERIFY(job.GetIsOptimize());
        QCOMPARE(optimize.count(), 1);
        // The flag stays set until someone clears it, so it is reset by hand before each step;
        // otherwise the next check would pass without the step doing anything.
        job.SetIsOptimize(false);
        // Same length and angles as before, so this only raises the amount of the existing row. It
        // still has to set the flag and send the signal once more.
        job.AppendDemand(1470, 2, 45, 45);
        QVERIFY(job.GetIsOptimize());
        QCOMPARE(optimize.count(), 2);

        job.SetIsOptimize(false);
        job.GetDemandList().first()->SetColor(QStringLiteral("#ff000000")); // not a cutting value
        job.GetDemandList().first()->SetName(QStringLiteral("x"));
        QVERIFY(!job.GetIsOptimize());
        // A removal sets the flag even if no row has the id. The list still holds one row because
        // the two appends above were merged.
        job.DelDemand({QStringLiteral("no such id")});
        QVERIFY(job.GetIsOptimize());
        QCOMPARE(job.GetDemandList().size(), 1);

        // The job's own settings reach the slot when the job's change signal is connected to it,
        // as the service does for loaded jobs.
        job.SetIsOptimize(false);
        // The slot is called by name through Qt's meta-object system, so the name and the Q_ARG
        // types must match its declaration exactly. A mismatch is only found at run time, when the
        // call does nothing and the kerf check below fails.
        connect(&job, &XOptimizeEntity::SendChanged, &job, [&job](qav::core::XBaseEntity* e, QString n, QVariant o, QVariant v) {
            QMetaObject::invokeMethod(&job, "OnIsOptimize", Q_ARG(qav::core::XBaseEntity*, e), Q_ARG(QString, n),
                                      Q_ARG(QVariant, o), Q_ARG(QVariant, v));
        });
        // The name has no effect on how bars are cut and must leave the flag alone; the saw width
        // changed next does affect it.
        job.SetName(QStringLiteral("renamed"));
        QVERIFY(!job.GetIsOptimize());
        job.SetKerfWidth(5);
        QVERIFY(job.GetIsOptimize());
    }

    void countsAndTexts()
    {
        XOptimizeEntity job;
        job.AppendDemand(1470, 2, 45, 45);
        job.AppendDemand(800, 4, 90, 90);
        job.AppendDemand(500, 0, 90, 90); // amount 0: no row
        // The text form is length, tab, amount. This row is then marked as deleted but stays in
        // the list, so every figure below has to skip it.
        job.AppendDemandList(XOptimizeDemandEntity::GetDemandByText("300\t6"));
        job.GetDemandList().last()->SetEntityState(2);
        job.GetDemandList().last()->SetEntityDel(); // marked rows do not count
        // GetDemandAmound counts rows, here 2, while GetDemandSumAmound adds up their pieces, 2 +
        // 4 = 6.
        QCOMPARE(job.GetDemandAmound(), 2);
        QCOMPARE(job.GetDemandSumAmound(), Q_INT64_C(6));
        QCOMPARE(job.GetDemandSumLength(), qint64(1470 * 2 + 800 * 4));
        // Pieces per row: 6 / 2 = 3. The average length below is per piece and in whole numbers:
        // (2940 + 3200) / 6 = 1023.
        QCOMPARE(job.GetDemandAverAmound(), 3);
        QCOMPARE(job.GetDemandAverLength(), (1470 * 2 + 800 * 4) / 6);
        // Starting values other than zero show that the call adds to its arguments instead of
        // overwriting them, so callers have to initialise both.
        int sumLength = 10;
        int sumAmound = 1;
        job.GetDemandSumLengthAndSumAmound(sumLength, sumAmound);
        QCOMPARE(sumLength, 10 + 1470 * 2 + 800 * 4);
        QCOMPARE(sumAmound, 7);
        QCOMPARE(job.GetDemandStr(), QStringLiteral("1470:2,800:4"));
        // The argument is the angle that goes without saying: with 90, the 800 row with two square
        // ends prints its length alone. With 0 no row matches, and both rows show their angles.
        QCOMPARE(job.GetStrDemand(90), QStringLiteral("1470<45|45>*2, 800*4"));
        QCOMPARE(job.GetStrDemand(0), QStringLiteral("1470<45|45>*2, 800<90|90>*4"));

        const QString first = job.GetDemandList().first()->GetId();
        // The amount still open is the row's amount less what has been placed. Nothing is placed
        // yet, so it is the full 2; an unknown id gives -1.
        QCOMPARE(job.GetDemandOAmound(first), 2);
        QCOMPARE(job.GetDemandOAmound(QStringLiteral("none")), -1);
        // Finds the last row that still has pieces open, passing over the deleted 300 row. Once
        // all 4 pieces of the 800 row are placed, the search falls back to the first row.
        QCOMPARE(job.GetDemandByEnd(), job.GetDemandList().at(1));
        job.GetDemandList().at(1)->SetOAmound(4);
        QCOMPARE(job.GetDemandByEnd(), job.GetDemandList().first());

        XInfo info;
        job.ToString(info);
        // "源料" has no English text, so the stock caption is "Length" alone in English.
        QVERIFY2(info.GetInfo().startsWith(QStringLiteral("Wire optimization[")), qPrintable(info.GetInfo()));
        // Without offcuts the head section is just 0. The optimise flag shows 1 because the
        // appends above set it.
        QVERIFY2(info.GetInfo().endsWith(QStringLiteral("[Length=6000][Saw slit width=4][Allowable tail length=200]"
                                                        "[Optimized head=0][Is Optimized=1]"
                                                        "[Is Variable length optimization=0][Blanking demand="
                                                        "[Length=1470,Count=2][Length=800,Count=4]]")),
                 qPrintable(info.GetInfo()));
        // With an offcut on the job, the text ends in the offcut section, where before it ended in
        // the demand.
        job.AppendOddments(new XOptimizeOddmentsEntity(NULL_STRING, 900, 2));
        XInfo withOffcut;
        job.ToString(withOffcut);
        QVERIFY(withOffcut.GetInfo().endsWith(QStringLiteral("[Optimized head=[Length=900,Count=2]]")));

        // With no rows, or with rows that add up to no pieces, the averages must be 0 and not
        // divide by zero.
        XOptimizeEntity empty;
        QCOMPARE(empty.GetDemandAverLength(), 0);
        QCOMPARE(empty.GetDemandAverAmound(), 0);
        empty.AppendDemandList(XOptimizeDemandEntity::GetDemandByText("300\t0"));
        QCOMPARE(empty.GetDemandAverLength(), 0);
        empty.DelDemandAll();
        QVERIFY(empty.GetDemandList().isEmpty());
    }

    void sumsAtTheCellsBounds_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("amount");
        // 4 x 100000 = 400000 pieces still fit in an int, but their length of 2,400,000,000 does
        // not, so here only the length sum is held at INT_MAX.
        QTest::newRow("four rows of 6000 x 100000") << 4 << 6000 << XOptimizeEntity::MAX_AMOUNT;
        // The smallest number of full rows whose amounts pass int: 21475 x 100000 = 2,147,500,000
        // against an INT_MAX of 2,147,483,647.
        QTest::newRow("21,475 rows of 100000") << 21475 << 1 << XOptimizeEntity::MAX_AMOUNT;
        QTest::newRow("the row limit at both bounds") << XOptimizeEntity::MAX_ROWS << XOptimizeEntity::MAX_LENGTH
                                                       << XOptimizeEntity::MAX_AMOUNT;
    }

    // Rows at the bounds of the length and amount cells take the sums of lengths and amounts past
    // int: the sums, the averages and the rate read from them stay exact, and the int form of the
    // sums holds at INT_MAX instead of wrapping.
    void sumsAtTheCellsBounds()
    {
        QFETCH(int, rows);
        QFETCH(int, length);
        QFETCH(int, amount);
        XOptimizeEntity job;
        QList<XOptimizeDemandEntity*> demands;
        // The rows are all equal, yet AppendDemandList keeps them apart: the average amount
        // checked below is per row and would be rows times amount if they were merged.
        for (int i = 0; i < rows; ++i)
            demands.append(new XOptimizeDemandEntity(job.GetId(), length, amount, 90, 90));
        job.AppendDemandList(demands);
        // One factor is widened before multiplying; an int product would overflow before it was
        // stored.
        const qint64 sumAmound = qint64(rows) * amount;
        const qint64 sumLength = sumAmound * length;
        // Guards the table itself: a case whose length sum fits in an int would not test the
        // limit.
        QVERIFY(sumLength > INT_MAX);
        QCOMPARE(job.GetDemandSumAmound(), sumAmound);
        QCOMPARE(job.GetDemandSumLength(), sumLength);
        QCOMPARE(job.GetDemandAverAmound(), amount);
        QCOMPARE(job.GetDemandAverLength(), length);
        // The argument types choose the overload: qint64 gives the exact sums, int gives sums
        // capped at INT_MAX. Both add to what is passed in, so all four start at 0.
        qint64 wideLength = 0;
        qint64 wideAmound = 0;
        job.GetDemandSumLengthAndSumAmound(wideLength, wideAmound);
        QCOMPARE(wideLength, sumLength);
        QCOMPARE(wideAmound, sumAmound);
        int narrowLength = 0;
        int narrowAmound = 0;
        job.GetDemandSumLengthAndSumAmound(narrowLength, narrowAmound);
        QCOMPARE(narrowLength, INT_MAX);
        QCOMPARE(narrowAmound, int(qMin<qint64>(sumAmound, INT_MAX)));

        auto* result = new XOptimizeResultEntity(&job, nullptr);
        result->SetAmound(1);
        job.SetResultList({result});
        const XOptimizeEntity& constJob = job;
        // The const overload works from the demand sums, so a result without sawing rows is
        // enough: a saw width of 4 per piece, plus all lengths, plus 4, over one bar of 6000.
        QCOMPARE(constJob.GetOptimizeRate(), (4.0 * double(sumAmound) + double(sumLength) + 4) / 6000.0);
    }

    void ratesAndPlacedCounts()
    {
        XOptimizeEntity job;
        // Without results no stock is used, and the rate is 0 instead of a division by zero.
        QCOMPARE(job.GetOptimizeRate(), 0.0);
        job.AppendDemand(2000, 3, 90, 90);
        job.AppendDemand(1500, 3, 90, 90);
        auto* result = new XOptimizeResultEntity(&job, nullptr);
        result->SetAmound(3);
        result->AppendSawing(new XOptimizeSawingEntity(job.GetId(), QString(), job.GetDemandList().at(0)->GetId(), 0));
        result->AppendSawing(new XOptimizeSawingEntity(job.GetId(), QString(), job.GetDemandList().at(1)->GetId(), 2004));
        job.SetResultList({result});
        // The non-const overload gives a percentage from the cuts on the bars: three bars with
        // 3500 of pieces and two saw cuts of 4 each make 10524 of 18000, about 58.47.
        QCOMPARE(job.GetOptimizeRate(), (3500.0 * 3 + 4 * 3 * 2) / (6000.0 * 3) * 100);
        XInfo printed;
        job.GetProperty(QStringLiteral("optimizeRate"), printed);
        QCOMPARE(printed.GetParam(QStringLiteral("value")).toString(), QStringLiteral("58.47%"));
        // The const reference picks the other overload, which returns a fraction and not a
        // percentage and adds one more saw width: 10528 / 18000, about 0.585. Changing the
        // constness of a caller therefore changes the number it gets.
        const XOptimizeEntity& constJob = job;
        QCOMPARE(constJob.GetOptimizeRate(), (4.0 * 6 + 3500 * 3 + 4) / 18000.0);
        QCOMPARE(job.GetResultSumAmound(), 3);
        QCOMPARE(job.GetResultSumLength(), qint64(18000));
        // A hundred thousand bars of 100 m: the sums of the stock used and the pieces pass int.
        job.SetSourceMaterialLength(100000);
        // Results read the stock length from the job when asked, so the new length applies to a
        // result made earlier: 100000 bars x 100000 = 10,000,000,000.
        result->SetAmound(100000);
        QCOMPARE(result->GetSourceMaterialSumLength(), Q_INT64_C(10000000000));
        QCOMPARE(job.GetResultSumLength(), Q_INT64_C(10000000000));
        QCOMPARE(result->GetDemandSumLength(), Q_INT64_C(350000000));
        // Both values are put back because the placed counts and the bar outline below depend on
        // them.
        result->SetAmound(3);
        job.SetSourceMaterialLength(6000);

        job.AddOAmound(result);
        // Each call places 3 of each piece on top of what is there, giving 6 after two calls, and
        // the null entry in the list is skipped.
        job.AddOAmound(QList<XOptimizeResultEntity*>{nullptr, result});
        QCOMPARE(job.GetDemandList().at(0)->GetOAmound(), 6);
        // 3 wanted less 6 placed is -3: placing too many shows up as a negative number and is not
        // cut off at 0.
        QCOMPARE(job.GetDemandOAmound(job.GetDemandList().at(1)->GetId()), -3);
        job.ClearOAmound();
        QCOMPARE(job.GetDemandList().at(0)->GetOAmound(), 0);

        QVector<QVector2D> bar;
        job.GetSourceMaterialPolylineVector(bar);
        // The outline is a rectangle from the origin, as long as the stock and as high as the line
        // width of 60, with its corners in drawing order and the first one not repeated.
        QCOMPARE(bar, QVector<QVector2D>({{0, 0}, {6000, 0}, {6000, 60}, {0, 60}}));
    }

    void sorts()
    {
        XOptimizeEntity job;
        job.AppendDemand(500, 1, 90, 90);
        job.AppendDemand(900, 1, 90, 90);
        job.AppendDemand(700, 1, 90, 90);
        // The level outranks the length: the 500 row comes first although it is the shortest, and
        // the others follow from long to short.
        job.GetDemandList().at(0)->SetLevel(4);
        job.SortDemand();
        QCOMPARE(Demand(job), QStringLiteral("(500,1,90,90) (900,1,90,90) (700,1,90,90)"));

        job.AppendOddments(new XOptimizeOddmentsEntity(NULL_STRING, 2000, 1));
        auto* onStock = new XOptimizeResultEntity(&job, nullptr);
        auto* onOffcut = new XOptimizeResultEntity(&job, job.GetOddmentsList().first());
        // The cuts are added in the wrong order on purpose. One SortResult call has to put offcut
        // results before those on new stock and also order the cuts within a result by their left
        // position.
        onStock->AppendSawing(new XOptimizeSawingEntity(NULL_STRING, QString(), QString(), 900));
        onStock->AppendSawing(new XOptimizeSawingEntity(NULL_STRING, QString(), QString(), 0));
        job.SetResultList({onStock, onOffcut});
        job.SortResult();
        QCOMPARE(job.GetResultList().first(), onOffcut);
        QCOMPARE(onStock->GetSawingList().first()->GetLeftTo(), 0);
    }

    // Look-ups by id answer the first row with the id after every change of the rows: appends,
    // sorts, removals, ids changed through the job or on the row itself, copies and reloads.
    void demandsFoundById()
    {
        // A plain scan of the list serves as the reference for the look-up; the first match wins,
        // which matters once two rows share an id.
        const auto firstWithId = [](const XOptimizeEntity& job, const QString& id) -> XOptimizeDemandEntity* {
            for (XOptimizeDemandEntity* row : job.GetDemandList())
                if (row->GetId() == id)
                    return row;
            return nullptr;
        };
        // Compares pointers, not ids, so a look-up that returns a different row with the same id
        // fails as well.
        const auto everyRowFound = [&](const XOptimizeEntity& job) {
            for (const XOptimizeDemandEntity* row : job.GetDemandList())
                if (job.GetDemandById(row->GetId()) != firstWithId(job, row->GetId()))
                    return false;
            return true;
        };
        XOptimizeEntity job;
        for (int length : {500, 900, 700, 1100})
            job.AppendDemand(length, 1, 90, 90);
        job.AppendDemandList(XOptimizeDemandEntity::GetDemandByText("300\t2\n1300\t3"));
        QCOMPARE(job.GetDemandList().size(), 6);
        QVERIFY(everyRowFound(job));
        QCOMPARE(job.GetDemandById(QStringLiteral("none")), nullptr);

        // Two rows with one id: the one first in the list answers, also once a sort moves the later
        // one to where the first one was.
        XOptimizeDemandEntity* original = job.GetDemandList().at(1);
        const QString shared = original->GetId();
        auto* twin = new XOptimizeDemandEntity(NULL_STRING, 200, 5, 90, 90);
        twin->SetId(shared);
        job.AppendDemand(twin);
        QCOMPARE(job.GetDemandById(shared), original);
        // Raises both rows above the rest, the original first. The twin then lands at index 1,
        // where the original was, so an answer based on the old position would return the wrong
        // row.
        original->SetLevel(16);
        twin->SetLevel(8);
        job.SortDemand();
        QCOMPARE(job.GetDemandList().mid(0, 2), QList<XOptimizeDemandEntity*>({original, twin}));
        QCOMPARE(job.GetDemandById(shared), original);
        QVERIFY(everyRowFound(job));
        // The first row with the id is deleted: the amount still open is the next row's in use.
        original->SetEntityState(2);
        original->SetEntityDel();
        // GetDemandById and the open amount differ here: the deleted original is still in the
        // list, but the open 5 are the twin's; the original's own amount was 1.
        QCOMPARE(job.GetDemandOAmound(shared), 5);

        const QString gone = job.GetDemandList().at(2)->GetId();
        // One id removes both the original and its twin, so two ids take three of the seven rows.
        job.DelDemand({gone, shared});
        QCOMPARE(job.GetDemandList().size(), 4);
        QCOMPARE(job.GetDemandById(gone), nullptr);
        QCOMPARE(job.GetDemandById(shared), nullptr);
        QVERIFY(everyRowFound(job));

        // An id changed through the job, and one changed on the row itself.
        const QString renamed = job.GetDemandList().at(1)->GetId();
        job.DemandPropertyChange(renamed, QStringLiteral("id"), QStringLiteral("through-job"));
        QCOMPARE(job.GetDemandById(renamed), nullptr);
        QCOMPARE(job.GetDemandById(QStringLiteral("through-job")), job.GetDemandList().at(1));
        const QString before = job.GetDemandList().at(3)->GetId();
        // The job is not called here, so the look-up has to notice by itself that a row's id has
        // changed, for the old id as well as the new one.
        job.GetDemandList().at(3)->SetId(QStringLiteral("on-row"));
        QCOMPARE(job.GetDemandById(before), nullptr);
        QCOMPARE(job.GetDemandById(QStringLiteral("on-row")), job.GetDemandList().at(3));
        QCOMPARE(job.GetDemandOAmound(QStringLiteral("on-row")), job.GetDemandList().at(3)->GetAmound());
        QVERIFY(everyRowFound(job));

        // The copied rows must be found through the copy and have it as their parent, not the job
        // they came from.
        const XOptimizeEntity copy(job);
        QVERIFY(everyRowFound(copy));
        QCOMPARE(copy.GetDemandById(QStringLiteral("on-row"))->GetParent(), &copy);

        // The rows go out as JSON text and into a second job, which shows that the ids are saved
        // and that the look-up works on rows that were loaded and not appended.
        job.InitListToOptimizeData();
        XOptimizeEntity loaded;
        loaded.SetOptimizeData(job.GetOptimizeData());
        loaded.InitOptimizeDataToList();
        QCOMPARE(loaded.GetDemandList().size(), 4);
        QVERIFY(everyRowFound(loaded));
        QCOMPARE(loaded.GetDemandById(QStringLiteral("through-job"))->GetLength(), job.GetDemandList().at(1)->GetLength());

        const QString old = job.GetDemandList().first()->GetId();
        job.SetDemandList(XOptimizeDemandEntity::GetDemandByText("400\t1"));
        QCOMPARE(job.GetDemandById(old), nullptr);
        QCOMPARE(job.GetDemandById(job.GetDemandList().first()->GetId()), job.GetDemandList().first());
        job.DelDemandAll();
        QCOMPARE(job.GetDemandById(QStringLiteral("through-job")), nullptr);
    }

    // A copy owns clones of the rows, reports their changes to itself and outlives the source.
    void copyOwnsItsRows()
    {
        auto job = JobWithEveryRowKind();
        job->AppendParam(QStringLiteral("run"), 7);
        job->SetOptimizeThreshold(0.8);
        std::unique_ptr<XOptimizeEntity> copy(job->Clone());
        // Read before the source is destroyed, to compare with the copy afterwards.
        const double rate = job->GetOptimizeRate();
        // Destroying the source first is the point of the test: a row or parent still shared with
        // it would be left dangling for the checks below.
        job.reset();
        QCOMPARE(copy->GetParam(QStringLiteral("run")).toInt(), 7);
        QCOMPARE(copy->GetOptimizeThreshold(), 0.8);
        QCOMPARE(copy->GetParam(QStringLiteral("none")), QVariant());
        QCOMPARE(copy->GetDemandList().first()->GetParent(), copy.get());
        QCOMPARE(copy->GetResultList().first()->GetParent(), copy.get());
        QCOMPARE(copy->GetOptimizeRate(), rate);
        copy->SetIsOptimize(false);
        // Changes a cloned row directly; the flag is only set if the clone reports to the copy.
        copy->GetDemandList().first()->SetAmound(9);
        QVERIFY(copy->GetIsOptimize());
    }

    void emptyJobText()
    {
        XOptimizeEntity job;
        job.InitListToOptimizeData();
        // All three keys are written even when their lists are empty.
        QCOMPARE(job.GetOptimizeData(), QStringLiteral("{\"demandList\":[],\"oddmentsList\":[],\"resultList\":[]}"));
    }

    // Writing, reading and writing again keeps the text and every link; a second write without a
    // change reports nothing; rows marked as deleted leave the text.
    void dataRoundTrip()
    {
        auto job = JobWithEveryRowKind();
        // Attached after the job is built, so the spy counts only what the writing itself reports.
        QSignalSpy changes(job.get(), &XOptimizeEntity::SendChanged);
        job->InitListToOptimizeData();
        const QString text = job->GetOptimizeData();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().at(1).toString(), QStringLiteral("optimize_data"));
        job->InitListToOptimizeData();
        QCOMPARE(changes.count(), 1);

        const QJsonObject root = QJsonDocument::fromJson(text.toUtf8()).object();
        const QJsonObject demand = root.value("demandList").toArray().at(0).toObject();
        // QJsonObject returns its keys sorted, so this fixes which fields are saved but not their
        // order in the text. Level and placed amount are not among them, so both are lost on
        // saving.
        QCOMPARE(demand.keys(), QStringList({"amound", "begin_angle", "color", "createtime", "end_angle", "id", "length",
                                             "name", "optimize_id"}));
        const QJsonObject sawing = root.value("resultList").toArray().at(0).toObject().value("sawingList").toArray().at(1).toObject();
        QCOMPARE(sawing.value("is_overturn").toBool(), true);
        QCOMPARE(sawing.value("ignore_tip_end").toInt(), 7);

        XOptimizeEntity reader;
        reader.SetOptimizeData(text);
        QSignalSpy optimize(&reader, &XOptimizeEntity::SendOptimize);
        reader.InitOptimizeDataToList();
        // Reading sets the optimise flag like any other change of the rows, so a caller that wants
        // to keep a loaded job's flag has to restore it afterwards.
        QVERIFY(reader.GetIsOptimize());
        QVERIFY(optimize.count() > 0);
        QCOMPARE(reader.GetDemandList().size(), 2);
        QCOMPARE(reader.GetOddmentsList().size(), 1);
        QCOMPARE(reader.GetResultList().size(), 2);
        // Links: sawing rows name demand rows of the same text, results their offcut.
        const XOptimizeResultEntity* first = reader.GetResultList().at(0);
        QCOMPARE(first->GetSawingList().at(1)->GetDemandId(), reader.GetDemandList().at(1)->GetId());
        QCOMPARE(first->GetSawingList().at(1)->GetResultId(), first->GetId());
        QCOMPARE(first->GetOddmentsId(), NULL_STRING);
        QCOMPARE(reader.GetResultList().at(1)->GetOddmentsId(), reader.GetOddmentsList().first()->GetId());
        QCOMPARE(reader.GetDemandList().at(0)->GetColor(), job->GetDemandList().at(0)->GetColor());
        QCOMPARE(reader.GetOptimizeRate(), job->GetOptimizeRate());
        // Demand and offcut rows belong to the reading job; result and sawing rows keep their job id.
        QCOMPARE(reader.GetDemandList().at(0)->GetOptimizeId(), reader.GetId());
        QCOMPARE(first->GetOptimizeId(), job->GetId());

        // A job with the source's id writes back exactly the text it read.
        XOptimizeEntity same;
        // Demand and offcut rows take the id of the job that reads them, and that id is written
        // out again as optimize_id; with a different id the texts could not match.
        same.SetId(job->GetId());
        same.SetOptimizeData(text);
        same.InitOptimizeDataToList();
        // Clears the stored text first, so the comparison proves that the text was built again
        // from the rows.
        same.SetOptimizeData(QString());
        same.InitListToOptimizeData();
        QCOMPARE(same.GetOptimizeData(), text);

        // A row marked as deleted is not written and is gone after reading.
        job->GetDemandList().at(1)->SetEntityState(2);
        job->GetDemandList().at(1)->SetEntityDel();
        job->InitListToOptimizeData();
        // The same job reads a second time: its rows are replaced and not added to, which leaves
        // one demand row of the earlier two.
        reader.SetOptimizeData(job->GetOptimizeData());
        reader.InitOptimizeDataToList();
        QCOMPARE(reader.GetDemandList().size(), 1);
    }

    void readingPartialTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("counts"); // demand/offcut/result
        // Empty text means a job without rows and does not count as unreadable.
        QTest::newRow("empty text") << "" << "0/0/0";
        // List entries that are not objects do not make the text unreadable: the 3 still yields a
        // second demand row, hence the count of 2. Unknown keys such as x are ignored.
        QTest::newRow("keys in any order, extra key")
            << "{\"resultList\":[{\"amound\":2,\"sawingList\":[{},5]}],\"x\":1,\"demandList\":[{\"length\":800},3]}"
            << "2/0/1";
        QTest::newRow("result list missing") << "{\"oddmentsList\":[{\"length\":900}]}" << "0/1/0";
    }

    void readingPartialTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, counts);
        XOptimizeEntity job;
        job.AppendDemand(100, 1, 90, 90); // replaced by what is read
        job.SetOptimizeData(text);
        job.InitOptimizeDataToList();
        QCOMPARE(QStringLiteral("%1/%2/%3").arg(job.GetDemandList().size()).arg(job.GetOddmentsList().size())
                     .arg(job.GetResultList().size()),
                 counts);
        QVERIFY(!job.GetIsOptimizeDataUnreadable());
    }

    // Text that cannot be read empties the rows but is kept: writing leaves it alone and saving
    // refuses (with a message) until rows are set again.
    void unreadableTextIsKept_data()
    {
        QTest::addColumn<QString>("text");
        // Cut off in the middle of the list, so the JSON parser itself fails; the next case parses
        // but has an array where an object is needed.
        QTest::newRow("not JSON") << "{\"demandList\":[";
        QTest::newRow("root not an object") << "[1,2]";
    }

    void unreadableTextIsKept()
    {
        QFETCH(QString, text);
        auto job = JobWithEveryRowKind();
        job->SetOptimizeData(text);
        // Expected messages must be announced before the call that logs them, and the test fails
        // if one does not arrive. This therefore also checks that the read error is logged.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("解析json出现错误")));
        job->InitOptimizeDataToList();
        QVERIFY(job->GetIsOptimizeDataUnreadable());
        QVERIFY(job->GetDemandList().isEmpty() && job->GetResultList().isEmpty());
        // The row lists are empty now, so writing them out would replace the user's text with
        // empty lists.
        job->InitListToOptimizeData();
        QCOMPARE(job->GetOptimizeData(), text);
        XInfo info;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("线材优化数据无法解析")));
        QVERIFY(!job->Save(info));
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetType(), 1);
        QVERIFY(info.GetInfo().contains(QStringLiteral("优化数据无法解析")));
        // The copy needs the mark too, or writing the copy would overwrite the text that the
        // source protects.
        std::unique_ptr<XOptimizeEntity> copy(job->Clone());
        QVERIFY(copy->GetIsOptimizeDataUnreadable());

        // Setting rows on purpose lifts the block, even with an empty list, and the next write may
        // replace the old text.
        job->SetResultList({});
        QVERIFY(!job->GetIsOptimizeDataUnreadable());
        job->InitListToOptimizeData();
        QCOMPARE(job->GetOptimizeData(), QStringLiteral("{\"demandList\":[],\"oddmentsList\":[],\"resultList\":[]}"));
    }
};

// Takes the place of a main function for this class, so a caller can run it together with others.
// It returns the result of qExec, which is 0 if every test passed and otherwise tells of failures.
int RunXOptimizeEntityTests(int argc, char** argv)
{
    TestXOptimizeEntity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_optimize_entity.moc"
