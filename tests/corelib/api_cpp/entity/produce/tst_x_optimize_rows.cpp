// Rows of a bar optimisation job: clamps, text import, outlines and cutting pieces from an offcut.
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include <QRegularExpression>
#include <QtTest>
#include <memory>

using namespace qav::entity::produce;
using qav::core::NULL_STRING;

namespace {
// Widening 0.1f gives about 0.1000000015, which QCOMPARE tells apart from the literal 0.1 even
// with its tolerance for doubles. Angle checks have to use this constant.
const double TENTH = double(0.1f);

// "x,y x,y ..." with whole numbers (outline points are whole here).
QString Points(const QVector<QVector2D>& points)
{
    // Rounding absorbs the small errors of the float coordinates, so a corner at 59.99999 still
    // prints as 60. The order of the points is kept, so a wrong starting corner or direction fails
    // too.
    QStringList parts;
    for (const QVector2D& p : points)
        parts << QStringLiteral("%1,%2").arg(qRound(p.x())).arg(qRound(p.y()));
    return parts.join(' ');
}

// As a template it serves demand and offcut rows alike; they only need getters of the same names.
// A row of length 1470, amount 2 and two angles of 45 prints as 1470*2<45|45>.
template <typename Row>
QString Rows(const QList<Row*>& rows)
{
    QStringList parts;
    // QString::number shows six significant digits, so the widened 0.1f and a true 0.1 would both
    // print as 0.1. Exact equality with TENTH gives the floor value its own text.
    for (const Row* row : rows)
        parts << QStringLiteral("%1*%2<%3|%4>").arg(row->GetLength()).arg(row->GetAmound())
                     .arg(row->GetBeginAngle() == TENTH ? QStringLiteral("0.1f") : QString::number(row->GetBeginAngle()))
                     .arg(row->GetEndAngle() == TENTH ? QStringLiteral("0.1f") : QString::number(row->GetEndAngle()));
    return parts.join(' ');
}
} // namespace

// Qt Test runs a slot once per row of the slot with the same name and the suffix _data; the other
// slots run once. Expected results are mostly texts built by Points and Rows, so a failure shows
// the whole outline or list.
class TestXOptimizeRows : public QObject
{
    Q_OBJECT

private slots:
    void clampsAndDefaults()
    {
        XOptimizeDemandEntity demand;
        QCOMPARE(demand.GetLength(), 1);
        QCOMPARE(demand.GetAmound(), 0);
        QCOMPARE(demand.GetBeginAngle(), 45.0);
        // The pattern asks for lower-case digits because QColor::name writes them that way, and
        // the next check compares the two texts exactly.
        QVERIFY(QRegularExpression(QStringLiteral("^#[0-9a-f]{8}$")).match(demand.GetColor()).hasMatch());
        QCOMPARE(demand.GetQColor().name(QColor::HexArgb), demand.GetColor());
        // The comparison includes the order of the names, so moving a property fails here as well
        // as adding or dropping one.
        QCOMPARE(demand.GetMappingProperties(),
                 QVector<QString>({"id", "optimize_id", "length", "amound", "begin_angle", "end_angle", "color"}));
        // Each value lies below its limit: length 0 rises to 1, amount -3 to 0, and the angles 0
        // and -45 both to the 0.1f floor.
        demand.SetLength(0).SetAmound(-3).SetBeginAngle(0).SetEndAngle(-45);
        demand.SetOAmound(-2);
        QCOMPARE(demand.GetLength(), 1);
        QCOMPARE(demand.GetAmound(), 0);
        QCOMPARE(demand.GetBeginAngle(), TENTH);
        QCOMPARE(demand.GetEndAngle(), TENTH);
        QCOMPARE(demand.GetOAmound(), 0);

        XOptimizeOddmentsEntity oddments;
        QCOMPARE(oddments.GetBeginAngle(), 90.0);
        // The same inputs show where offcuts differ: length 0 and amount -3 are kept as given, and
        // only the angles are raised to the floor.
        oddments.SetLength(0).SetAmound(-3).SetBeginAngle(0).SetEndAngle(-45);
        oddments.SetOAmound(-2);
        QCOMPARE(oddments.GetLength(), 0);
        QCOMPARE(oddments.GetAmound(), -3);
        QCOMPARE(oddments.GetBeginAngle(), TENTH);
        QCOMPARE(oddments.GetEndAngle(), TENTH);
        QCOMPARE(oddments.GetOAmound(), -2);

        XOptimizeDemandEntity row(QStringLiteral("job"), 1470, 2, 45, 90);
        QCOMPARE(row.ToString(), QStringLiteral("长度：1470，数量：2，角度1：45，角度2：90"));
    }

    // Working values of a sawing row start afresh in a copy.
    void sawingCopy()
    {
        XOptimizeSawingEntity sawing(QStringLiteral("job"), QStringLiteral("result"), QStringLiteral("demand"), 120);
        // The values set here differ from what a reset leaves, so the copy shows which were
        // carried over: the merge amount falls from 3 to 1 and the length from 880 to 0, while the
        // turned-over flag, the 120 and the id stay.
        sawing.SetIsOverturn(true);
        sawing.SetMergeAmound(3);
        sawing.SetLength(880);
        std::unique_ptr<XOptimizeSawingEntity> copy(sawing.Clone());
        QCOMPARE(copy->GetMergeAmound(), 1);
        QCOMPARE(copy->GetLength(), 0.0);
        QCOMPARE(copy->GetLeftTo(), 120);
        QVERIFY(copy->GetIsOverturn());
        QCOMPARE(copy->GetId(), sawing.GetId());
    }

    void textImport_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("demand");
        QTest::addColumn<QString>("oddments");
        // With no angles in the text a demand row gets 45 and an offcut 90, which is why one text
        // needs two expected results.
        QTest::newRow("length and amount") << "1470\t2" << "1470*2<45|45>" << "1470*2<90|90>";
        QTest::newRow("begin angle") << "1470\t2\t90" << "1470*2<90|45>" << "1470*2<90|90>";
        // The unreadable third field ends at the 0.1f floor instead of the default angle, and the
        // fourth field is still read as 60.
        QTest::newRow("unreadable begin angle") << "1470\t2\tx\t60" << "1470*2<0.1f|60>" << "1470*2<0.1f|60>";
        // Lines are dropped for an unreadable length, a lacking amount and no content at all. The
        // carriage return after the last amount must not spoil the 4.
        QTest::newRow("skipped lines") << "abc\t2\n1470\n\n800\t4\r\n" << "800*4<45|45>" << "800*4<90|90>";
    }

    void textImport()
    {
        QFETCH(QString, text);
        QFETCH(QString, demand);
        QFETCH(QString, oddments);
        // Both imports hand over heap rows that belong to no job yet, so the test deletes them
        // itself at the end.
        const QList<XOptimizeDemandEntity*> demandRows = XOptimizeDemandEntity::GetDemandByText(text);
        const QList<XOptimizeOddmentsEntity*> oddmentsRows = XOptimizeOddmentsEntity::GetOddmentsByText(text);
        QCOMPARE(Rows(demandRows), demand);
        QCOMPARE(Rows(oddmentsRows), oddments);
        for (const XOptimizeDemandEntity* row : demandRows)
            QCOMPARE(row->GetOptimizeId(), NULL_STRING);
        qDeleteAll(demandRows);
        qDeleteAll(oddmentsRows);
    }

    void outlines_data()
    {
        QTest::addColumn<double>("begin");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("overturn");
        QTest::addColumn<QString>("points");
        QTest::newRow("square") << 90.0 << 90.0 << 0 << false << "0,0 1000,0 1000,60 0,60";
        // At 45 degrees a width of 60 shifts a corner by 60 along the bar, so the far edge runs
        // from 60 to 940 while the near edge keeps the full 1000.
        QTest::newRow("mitred") << 45.0 << 45.0 << 0 << false << "0,0 1000,0 940,60 60,60";
        // Turned over, the short edge lies on the near side: 1000 - 2 * 60 = 880, starting at x.
        // The long edge then reaches from -60 to 940, still 1000 long.
        QTest::newRow("mitred, turned over") << 45.0 << 45.0 << 0 << true << "0,0 880,0 940,60 -60,60";
        QTest::newRow("negative x counts as 0") << 90.0 << 90.0 << -50 << false << "0,0 1000,0 1000,60 0,60";
        QTest::newRow("placed further on") << 45.0 << 90.0 << 200 << false << "200,0 1200,0 1200,60 260,60";
    }

    void outlines()
    {
        QFETCH(double, begin);
        QFETCH(double, end);
        QFETCH(int, x);
        QFETCH(bool, overturn);
        QFETCH(QString, points);
        XOptimizeEntity job;
        auto* row = new XOptimizeDemandEntity(NULL_STRING, 1000, 1, begin, end);
        // Appending links the row to its job before the outline is drawn; the unlinked case is
        // tested in outlinesWithoutJob.
        job.AppendDemand(row);
        QVector<QVector2D> outline;
        row->GetPolylineVector(outline, x, overturn);
        QCOMPARE(Points(outline), points);
    }

    // Without a job the rows draw with the width 60 and say so in the log.
    void outlinesWithoutJob()
    {
        XOptimizeOddmentsEntity oddments(NULL_STRING, 500, 1, 90, 45);
        QVector<QVector2D> outline;
        // The expectation must be set before the call that logs. If the message does not come, Qt
        // Test fails the case, so this also proves that it is written.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("未设置父对象")));
        oddments.GetPolylineVector(outline);
        QCOMPARE(Points(outline), QStringLiteral("0,0 500,0 440,60 0,60"));
    }

    // Pieces are cut from an offcut while they fit; the offcut shrinks with every piece.
    void sawingFromOffcut_data()
    {
        QTest::addColumn<int>("offcut");
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("tip");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("lastTipEnd");
        // Three pieces use 900 of the 1000 before any cuts are counted, so at most 100 is left and
        // a fourth cannot fit.
        QTest::newRow("three square pieces") << 1000 << 300 << 0 << 3 << 0;
        QTest::newRow("too short") << 200 << 300 << 0 << 0 << 0;
        QTest::newRow("short by less than the tip") << 250 << 300 << 30 << 1 << 30;
        // A tip allowance longer than a piece and its cut would never shorten the offcut.
        QTest::newRow("tip as long as a piece") << 1000 << 300 << 400 << 1 << 0;
    }

    void sawingFromOffcut()
    {
        QFETCH(int, offcut);
        QFETCH(int, piece);
        QFETCH(int, tip);
        QFETCH(int, rows);
        QFETCH(int, lastTipEnd);
        XOptimizeEntity job;
        job.SetIgnoreTip(tip);
        // Five pieces are wanted, more than any data row yields, so the length of the offcut sets
        // the limit and not the demand.
        auto* demand = new XOptimizeDemandEntity(NULL_STRING, piece, 5, 90, 90);
        job.AppendDemand(demand);
        XOptimizeOddmentsEntity oddments(NULL_STRING, offcut, 1, 90, 90);
        // A failing QCOMPARE returns from the slot at once. The destructor of this guard frees the
        // sawing rows on that path as well as at the normal end.
        struct XOwned
        {
            ~XOwned() { qDeleteAll(list); }
            QList<XOptimizeSawingEntity*> list;
        } owned;
        QList<XOptimizeSawingEntity*>& sawings = owned.list;
        oddments.GetSawing(&job, demand, sawings);
        QCOMPARE(sawings.size(), rows);
        // The too short case yields no rows, and first() or last() must not be called on an empty
        // list.
        if (!sawings.isEmpty()) {
            QCOMPARE(sawings.last()->GetIgnoreTipEnd(), lastTipEnd);
            QCOMPARE(sawings.first()->GetDemandId(), demand->GetId());
            QCOMPARE(sawings.first()->GetOptimizeId(), job.GetId());
            QCOMPARE(sawings.first()->GetResultId(), NULL_STRING);
        }
    }
};

// Returns the result of qExec, which is 0 when the tests pass, so a caller can combine it with the
// results of other test classes.
int RunXOptimizeRowsTests(int argc, char** argv)
{
    TestXOptimizeRows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_optimize_rows.moc"
