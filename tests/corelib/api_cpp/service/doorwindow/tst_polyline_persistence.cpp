// Window outlines on a real database, on SQLite and on the MariaDB test server: an arched outline
// with separators on two levels is written in one transaction, read back and rebuilt to the same
// regions; deleting it removes every row; a refused point row rolls the whole outline back.
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/doorwindow/x_polyline_point_service.h"
#include "api_cpp/service/doorwindow/x_polyline_sep_service.h"
#include "api_cpp/service/doorwindow/x_polyline_service.h"
#include "x_test_database.h"
#include "x_test_seed.h"
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace qav::core;
using namespace qav::entity::doorwindow;
using namespace qav::service::doorwindow;

namespace {

// An outline is spread over three tables: itself, its points and its separators. The window type
// is added because ArchedWindow() stores one as the owner.
const QStringList CLASSES{"XPolylineEntity", "XPolylinePointEntity", "XPolylineSepEntity", "XWindowTypeEntity"};

// Builds the outline in memory and stores only its window type. The caller owns the result and
// gets it unsaved, so each slot decides when, and in which transaction, it is written.
std::unique_ptr<XPolylineEntity> ArchedWindow()
{
    auto w = std::make_unique<XPolylineEntity>(QStringLiteral("wt1"), true, QStringLiteral("W"));
    for (const QVector2D& p : {QVector2D(0, 0), QVector2D(1200, 0), QVector2D(1200, 1000), QVector2D(0, 1000)})
        w->AppendPoint(new XPolylinePointEntity(p));
    // The arch height sits on the third corner, (1200, 1000). Index 2 is used for it throughout:
    // the loaded outline is checked there, and the sheet edit names it ah2.
    w->GetPointList()[2]->SetArchHeight(300);
    w->SetIsDrawTag(true);
    w->SetFrameOffset(50);
    w->SetPostOffset(25);
    w->SetRegionType(QStringLiteral("G1"));
    // An upright separator at x = 600, half of the width of 1200, dividing the outline into a left
    // and a right part.
    auto* mullion = new XPolylineSepEntity(600, 500, 600, 1000);
    mullion->SetSort(1);
    w->AppendSep(mullion);
    // A level separator at y = 400 whose ends, x = 300 and 400, both lie left of the first one. On
    // level 1 it divides the left part again, which makes five regions: the outline, its two
    // halves and the two pieces of the left half.
    auto* transom = new XPolylineSepEntity(300, 400, 400, 400);
    transom->SetSort(2);
    transom->SetLevel(1);
    transom->SetLeftRegionType(QStringLiteral("P1"));
    w->AppendSep(transom);
    // Its window type is stored: an outline is written only under a stored window type.
    qav::test::StoreOwnersOf(*w);
    return w;
}

// Every region's name and points, depth first, after a construction.
QString Regions(XPolylineEntity& w)
{
    // If the construction fails, its message is returned in place of the regions, so the
    // comparison in the test shows the reason.
    XInfo info;
    w.InitFramePostRegion(info);
    if (!info.GetIsFunResult())
        return info.GetInfo();
    QStringList out;
    // The list starts with the outline itself, and GetSubRegionByAll() adds the regions below it,
    // so the outline is always the first line of the text.
    QVector<XPolylineEntity*> regions{&w};
    w.GetSubRegionByAll(regions);
    for (XPolylineEntity* r : regions) {
        QStringList points;
        // Coordinates are written with two decimals, for example "(1200.00,0.00,0.00)", so tiny
        // rounding differences between a built and a loaded outline do not matter. The arch height
        // is the third number.
        for (const XPolylinePointEntity* p : r->GetRegionPointList())
            points << QStringLiteral("(%1,%2,%3)").arg(p->GetX(), 0, 'f', 2).arg(p->GetY(), 0, 'f', 2).arg(p->GetArchHeight(), 0, 'f', 2);
        out << r->GetRegionNameByRoot() + QStringLiteral(":") + r->GetRegionType() + points.join(QString());
    }
    return out.join(QLatin1Char('\n'));
}

// One object runs the slots on one database. The slots count rows of whole tables, and one of them
// drops a table, so cleanup() resets the store after each.
class TestPolylinePersistence : public QObject
{
    Q_OBJECT
public:
    explicit TestPolylinePersistence(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("polyline"), CLASSES, &why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }
    void cleanup()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    void savedOutlineRebuildsTheSameRegions()
    {
        auto w = ArchedWindow();
        // Taken before saving, as the reference for the outline that is rebuilt from the database.
        const QString expected = Regions(*w);
        // Four line breaks mean five regions. Without this check, two equal error messages or two
        // undivided outlines would pass the comparison below.
        QVERIFY2(expected.count(QLatin1Char('\n')) == 4, qPrintable(expected));
        {
            // The guard spans just the save. Its block closes after Commit(), so the queries that
            // follow run outside the transaction.
            XTransactionGuard guard;
            XInfo info;
            QVERIFY2(w->Save(info), qPrintable(info.GetInfo()));
            QVERIFY(guard.Commit());
        }
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_polyline_point WHERE polyline_id='%1'").arg(w->GetId())).toInt(), 4);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_polyline_sep")).toInt(), 2);

        std::unique_ptr<XPolylineEntity> loaded(XPolylineService::GetService().Get(w->GetId()));
        QVERIFY(loaded);
        QList<XPolylinePointEntity*> points = XPolylinePointService::GetService().GetAll(QStringLiteral("polyline_id"), QVariant(w->GetId()));
        // A query without an order may return rows in any sequence. The corners must be in drawing
        // order before they are appended, or index 2 would be some other point.
        std::sort(points.begin(), points.end(), [](auto* a, auto* b) { return a->GetSort() < b->GetSort(); });
        QList<XPolylineSepEntity*> seps = XPolylineSepService::GetService().GetAll(QStringLiteral("polyline_id"), QVariant(w->GetId()));
        QList<XBaseEntity*> subs;
        for (auto* p : points)
            subs.append(p);
        for (auto* s : seps)
            subs.append(s);
        loaded->AppendSubByList(subs);
        QCOMPARE(loaded->GetFrameOffset(), 50.0);
        QCOMPARE(loaded->GetPointList()[2]->GetArchHeight(), 300.0);
        loaded->SetUpdateFormePostRegion(true);
        // Equal text means equal region names, types, corner coordinates and arch heights, all the
        // way down the levels.
        QCOMPARE(Regions(*loaded), expected);

        // A changed point is written back; the removed separator's row goes.
        XInfo edit;
        QVERIFY(loaded->SetPropertyVal(QStringLiteral("ah2"), 250, edit));
        // The separators were not sorted, so this may be either of the two. The check below only
        // counts the rows, 2 before and 1 after, and holds for both.
        QVERIFY(loaded->RemoveSep(seps.first()->GetId()));
        {
            XTransactionGuard guard;
            XInfo info;
            QVERIFY2(loaded->Save(info), qPrintable(info.GetInfo()));
            QVERIFY(guard.Commit());
        }
        // Reads the column directly, so the new height is proved to be in the row and not just in
        // the loaded object.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT ah FROM tb_polyline_point WHERE id='%1'").arg(points[2]->GetId())).toDouble(), 250.0);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_polyline_sep")).toInt(), 1);
    }

    void deletingRemovesEveryRow()
    {
        auto w = ArchedWindow();
        XInfo info;
        QVERIFY(w->Save(info));
        w->AppendPoint(new XPolylinePointEntity(5, 5)); // never written
        w->SetEntityDel();
        QVERIFY2(w->Save(info), qPrintable(info.GetInfo()));
        // State 4 stands for deleted. The loop below expects it of all five points, including the
        // one that had no row to remove.
        QCOMPARE(w->GetEntityState(), 4);
        for (const XPolylinePointEntity* p : w->GetPointList())
            QCOMPARE(p->GetEntityState(), 4);
        for (const char* table : {"tb_polyline", "tb_polyline_point", "tb_polyline_sep"})
            QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(), 0);
    }

    // Save answers false at the refused row, with its message; the caller's guard undoes the rest.
    void refusedPointRollsBack()
    {
        // The table is dropped before the guard opens a transaction, because MariaDB commits
        // implicitly at such a statement and could not undo what came before it.
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_polyline_point")));
        auto w = ArchedWindow();
        {
            // Commit() is not called in this block, so the end of the block rolls back whatever
            // Save() had written before the refused point. The counts are taken after it for that
            // reason.
            XTransactionGuard guard;
            XInfo info;
            QVERIFY(!w->Save(info));
            QVERIFY(!info.GetInfo().isEmpty());
        }
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_polyline")).toInt(), 0);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_polyline_sep")).toInt(), 0);
        // The outline counts as new again, in line with the rolled back table; were it marked as
        // saved, a later save would not insert its row.
        QCOMPARE(w->GetEntityState(), 0);
    }

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

} // namespace

// Runs the same slots on SQLite and then on MariaDB, each with a test object that ends with its
// block. The exit code is the number of failures of both runs together.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    {
        TestPolylinePersistence sqlite(XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestPolylinePersistence mysql(XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}
#include "tst_polyline_persistence.moc"
