// Polyline lists and cascades: navigation over dead points, point counts, separator order and
// removal (with reads of the region tree afterwards), copies, sub-entities, JSON and colours.
#include "tst_polyline_support.h"
#include <QJsonArray>
#include <QtTest>
#include <cmath>

using qav::core::XBaseEntity;
using qav::core::XInfo;
using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XPolylinePointEntity;
using qav::entity::doorwindow::XPolylineSepEntity;
using qav::test::AddSep;
using qav::test::PointsText;
using qav::test::Square;

namespace {

// Keeps the list order and includes dead points, so a test can see which position was marked and
// how.
QVector<int> States(const QVector<XPolylinePointEntity*>& points)
{
    QVector<int> out;
    for (const auto* p : points)
        out.append(p->GetEntityState());
    return out;
}

// States are compared as plain numbers. The tests put 2 on what counts as loaded; deleting turns
// that into 3, while a point that was never loaded goes to 4. Both mean gone, though the entity
// may still sit in its list.
class TestXPolylineEntity : public QObject
{
    Q_OBJECT

private slots:
    void navigationSkipsDeadPoints()
    {
        XPolylineEntity w(QVector<QVector2D>{{0, 0}, {1500, 0}, {1500, 1000}});
        QVERIFY(w.GetIsClose());
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(w.GetPointList()[i]->GetSort(), i);
            QCOMPARE(w.GetPointList()[i]->GetPolylineId(), w.GetId());
        }
        XPolylinePointEntity* removed = w.GetPointList()[1];
        // Removing marks the point in place, so the list keeps its three entries and the indexes
        // of the others do not shift. An index past the end is refused with false.
        QVERIFY(w.RemovePoint(1));
        QVERIFY(!w.RemovePoint(3));
        QCOMPARE(w.GetPointCount(), 2);
        QCOMPARE(w.GetPointIndex(removed), 1);
        QCOMPARE(w.GetNextPoint(w.GetRootPoint()), w.GetPointList()[2]);
        // The next sort is 3 although two points are live; the live count would give 2, which the
        // last point already has.
        QCOMPARE(w.GetNewSort(), 3);
        // The walk ends at the last point even though the outline is closed: callers who need the
        // closing side must go back to the root point themselves.
        QCOMPARE(w.GetNextPoint(w.GetLastPoint()), nullptr);
        QCOMPARE(w.GetPrevPoint(w.GetRootPoint()), nullptr);
        QCOMPARE(w.ToStringByPointList(), QStringLiteral("[p0:x=0,y=0,ah=0][p2:x=1500,y=1000,ah=0]"));
    }

    void pointCounts()
    {
        XPolylineEntity w(QVector<QVector2D>{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        // Shrinking keeps the fourth point in the list and marks it, so that growing again can
        // bring it back.
        w.SetPointCount(3);
        QCOMPARE(States(w.GetPointList()), (QVector<int>{0, 0, 0, 4}));
        // Four live points and one deleted: the deleted one comes back, one new point is added.
        w.SetPointCount(4);
        // With one point dead, asking for four revives it: the list stays at four entries and does
        // not grow to five.
        w.RemovePoint(0);
        w.SetPointCount(4);
        QCOMPARE(w.GetPointCount(), 4);
        QCOMPARE(w.GetPointList().size(), 4);
        w.SetPointCount(6);
        QCOMPARE(w.GetPointCount(), 6);
        QCOMPARE(w.GetPointList().size(), 6);
        QCOMPARE(w.GetPointList()[5]->GetBasePoint(), QVector3D(0, 0, 0));
        // The list is cut from six live points to three and the values are written in order. The
        // fourth number is the arch height, so the first point ends up with 7.
        w.UpdatePointList({{5, 6, 0, 7}, {8, 9, 0, 0}, {1, 2, 0, 0}});
        QCOMPARE(w.GetPointCount(), 3);
        QCOMPARE(PointsText(w.GetPointVector()), QStringLiteral("(5,6) (8,9) (1,2)"));
        QCOMPARE(w.GetRootPoint()->GetArchHeight(), 7.0);
    }

    void separatorsStaySorted()
    {
        XPolylineEntity w(QStringLiteral("wt"), true, QStringLiteral("W"));
        // They are added as 3, 1, 2, so plain appending would fail the check below.
        for (int sort : {3, 1, 2})
            AddSep(w, {0, 0}, {0, 100}, sort);
        QVector<int> sorts;
        for (const XPolylineSepEntity* s : w.GetSepList())
            sorts.append(s->GetSort());
        QCOMPARE(sorts, (QVector<int>{1, 2, 3}));
        // The name is made from the outline's name and the sort number, so the names must be read
        // after the sort is set.
        QCOMPARE(w.GetSepList()[0]->GetName(), QStringLiteral("W.sep_i1"));
        QCOMPARE(w.GetSepList()[0]->GetPolylineId(), w.GetId());
        // Adding a separator raises the flag that says the regions no longer match.
        QVERIFY(w.GetUpdateFormePostRegion());
        QCOMPARE(w.GetSepMaxSort(), 3);
    }

    // A new separator is deleted at once, a loaded one only marked; both leave a tree that reads
    // cleanly afterwards (under the address sanitizer any stale pointer would be a failure).
    void removingSeparators()
    {
        auto w = Square(1000, 60, 20);
        XPolylineSepEntity* fresh = AddSep(*w, {500, 500}, {500, 1000}, 1);
        // A short transom of level 1 in the left half; it needs the region that the first
        // separator creates.
        XPolylineSepEntity* loaded = AddSep(*w, {250, 500}, {300, 500}, 2, 1);
        loaded->SetEntityState(2);
        XInfo build;
        w->InitFramePostRegion(build);
        QVERIFY(build.GetIsFunResult());
        // The id is copied first because the removal deletes the object, after which the pointer
        // must not be used.
        const QString freshId = fresh->GetId();
        QVERIFY(w->RemoveSep(freshId));
        QVERIFY(!w->RemoveSep(QStringLiteral("missing")));
        QCOMPARE(w->GetSepList().size(), 1);
        // The regions go at once, not at the next build, since they could still refer to the
        // deleted separator.
        QVERIFY(w->GetSubRegionVector().isEmpty());
        QCOMPARE(w->GetSubById(freshId), nullptr);
        QCOMPARE(w->GetSubList(true, true).size(), 1);
        XInfo read;
        w->GetProperty(QStringLiteral("region0.i"), read);
        QVERIFY(read.GetIsFunResult() == false);
        QCOMPARE(w->GetRegionByName(QStringLiteral("W.region1.region0")), nullptr);
        XInfo leftRead;
        // The result is not checked: what matters is that the left region of the remaining
        // separator can still be read.
        loaded->GetLeftRegion()->GetProperty(QStringLiteral("point0.x"), leftRead);
        XInfo rebuild;
        w->InitFramePostRegion(rebuild);
        // The transom of level 1 has no region of level 0 left to live in.
        QCOMPARE(w->GetSubRegionVector().size(), 0);

        QVERIFY(w->RemoveSep(loaded->GetId()));
        // Reading through the old pointer is fine here because a loaded separator is marked and
        // stays in the list. The counts below show that the second argument decides whether marked
        // ones are included.
        QCOMPARE(loaded->GetEntityState(), 3);
        QCOMPARE(w->GetSepCount(false, false), 0);
        QCOMPARE(w->GetSepCount(false, true), 1);

        auto all = Square(1000, 60, 20);
        AddSep(*all, {500, 500}, {500, 1000}, 1);
        AddSep(*all, {250, 500}, {300, 500}, 2, 1)->SetEntityState(2);
        all->InitFramePostRegion(build);
        all->RemoveSepByAll();
        // The new separator is gone and the loaded one remains, marked 3, so the deletion can
        // still be known later.
        QCOMPARE(all->GetSepList().size(), 1);
        QCOMPARE(all->GetSepList()[0]->GetEntityState(), 3);
        QVERIFY(all->GetSubList(true, false).isEmpty());
    }

    // A copy holds live points and separators only, keeps both tag flags, and builds its own tree.
    void copies()
    {
        auto w = Square(1000, 60, 20);
        AddSep(*w, {500, 500}, {500, 1000}, 1);
        AddSep(*w, {200, 500}, {200, 1000}, 2)->SetEntityState(3);
        w->RemovePoint(3);
        w->SetIsShowHTag(false);
        w->SetIsShowVTag(false);
        XInfo build;
        w->InitFramePostRegion(build);
        // Clone hands over a new object that the caller has to delete, hence the smart pointer.
        std::unique_ptr<XPolylineEntity> copy(w->Clone());
        QCOMPARE(copy->GetPointList().size(), 3);
        QCOMPARE(copy->GetSepList().size(), 1);
        QVERIFY(!copy->GetIsShowHTag() && !copy->GetIsShowVTag());
        // The copied region must point to the copied separator. A pointer to the original would
        // pass until the original is destroyed below.
        QCOMPARE(copy->GetSepList()[0]->GetLeftRegion()->GetRegionSep(), copy->GetSepList()[0]);
        copy->UpdateNewEntity();
        QCOMPARE(States(copy->GetPointList()), (QVector<int>{0, 0, 0}));
        w.reset(); // the copy stands alone
        // The copy took three live points, so a fourth is made before the corners are written; the
        // one separator then splits the square into two regions.
        copy->SetPointCount(4);
        copy->UpdatePointList({{0, 0, 0, 0}, {1000, 0, 0, 0}, {1000, 1000, 0, 0}, {0, 1000, 0, 0}});
        XInfo info;
        copy->InitFramePostRegion(info);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        QCOMPARE(copy->GetSubRegionVector().size(), 2);
    }

    void cascadesAndSubEntities()
    {
        auto w = Square(1000, 60, 20);
        XPolylineSepEntity* s = AddSep(*w, {500, 500}, {500, 1000}, 1);
        XInfo build;
        w->InitFramePostRegion(build);
        // Only the outline answers ids; a separator comes before a point.
        QCOMPARE(w->GetSubById(s->GetId()), s);
        QCOMPARE(s->GetLeftRegion()->GetSubById(s->GetLeftRegion()->GetId()), nullptr);
        QCOMPARE(w->GetSubById(s->GetLeftRegion()->GetId()), s->GetLeftRegion());
        const QVector<XBaseEntity*> subs = w->GetSubList(false, false);
        // The order is fixed: the separator, then its right region, then its left one. The
        // outline's points are not in this list.
        QCOMPARE(subs, (QVector<XBaseEntity*>{s, s->GetRightRegion(), s->GetLeftRegion()}));
        // This check knows the points but not the separators, although GetSubById finds a
        // separator.
        QVERIFY(w->ContainsSubById(w->GetPointList()[1]));
        QVERIFY(!w->ContainsSubById(s));
        // Outline, points and separator are set to 2, so that the deletion below shows as 3 and
        // can be told from the 4 of the one that was gone before.
        w->SetEntityState(2);
        for (XPolylinePointEntity* p : w->GetPointList())
            p->SetEntityState(2);
        s->SetEntityState(2);
        // A point and a separator gone before the polyline (undone on their own, dropped by a
        // preset) stay gone when the polyline comes back; what went with it comes back.
        XPolylineSepEntity* gone = AddSep(*w, {250, 500}, {250, 1000}, 2);
        gone->SetEntityState(4);
        w->GetPointList()[3]->SetEntityState(3);
        w->SetEntityDel();
        QCOMPARE(States(w->GetPointList()), (QVector<int>{3, 3, 3, 3}));
        QCOMPARE(s->GetEntityState(), 3);
        w->SetEntityNew();
        // The three points that went with the outline return as 1; the fourth was already 3 before
        // the deletion and stays so.
        QCOMPARE(States(w->GetPointList()), (QVector<int>{1, 1, 1, 3}));
        QCOMPARE(s->GetEntityState(), 1);
        QCOMPARE(gone->GetEntityState(), 4);
        w->GetPointList()[3]->SetEntityNew();
        // The call returns the entities it marked, here the one separator named by its id.
        const QVector<XBaseEntity*> marked = w->DelSubEntityByIdList({QVariant(s->GetId())});
        QCOMPARE(marked, QVector<XBaseEntity*>{s});
        const QString old = w->GetId();
        // Points and separators store the outline's id, so a new id has to be passed on to them,
        // or they would refer to an outline that no longer exists.
        w->UpdateId();
        QVERIFY(w->GetId() != old);
        QCOMPARE(w->GetPointList()[0]->GetPolylineId(), w->GetId());
        QCOMPARE(s->GetPolylineId(), w->GetId());
    }

    // Outline expansion, middles, the inside test and the size.
    void outlineExpansion()
    {
        XPolylineEntity open(QStringLiteral("wt"), false);
        for (const QVector2D& p : {QVector2D(0, 0), QVector2D(1000, 0), QVector2D(1000, 1000)})
            open.AppendPoint(new XPolylinePointEntity(p));
        open.GetPointList()[2]->SetArchHeight(300); // the last point of an open outline starts no arc
        QVector<QVector2D> out;
        XInfo info;
        QVERIFY(open.GetPointByLine(open.GetPointVector(), out, info));
        QCOMPARE(out.size(), 3);
        QCOMPARE(out.last(), QVector2D(1000, 1000));
        // The spot would lie inside the triangle if it were closed; an open outline has no inside.
        QVERIFY(!open.GetIsWithin(QVector2D(900, 100)));

        XPolylineEntity closed(QVector<QVector2D>{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
        XPolylinePointEntity* bottom = closed.GetPointList()[0];
        QCOMPARE(closed.GetMiddle(bottom, closed.GetPointList()[1]), QVector2D(500, 0));
        bottom->SetArchHeight(800); // capped at half the chord, bulging to the right of travel
        // The height 800 is cut to 500, half the chord of 1000. Travel is towards larger x, so
        // right means down and the middle lands at (500, -500).
        QVERIFY((closed.GetMiddle(bottom, closed.GetPointList()[1]) - QVector2D(500, -500)).length() < 1e-3);
        QVector<QVector2D> expanded;
        QVERIFY(closed.GetPointByLine(closed.GetPointVector(), expanded, info));
        // The arc adds 29 points between its two ends, and the three straight sides add none.
        QCOMPARE(expanded.size(), 4 + 29);
        QVERIFY(closed.GetIsWithin(QVector2D(500, -400)));
        // A spot exactly on the border counts as inside.
        QVERIFY(closed.GetIsWithin(QVector2D(0, 500)));
        QVERIFY(!closed.GetIsWithin(QVector2D(500, 1001)));
        const QSizeF size = closed.GetSize();
        // Unlike the corner bounds, the size includes the arc: 1000 for the square plus 500 for
        // the bulge gives a height of 1500.
        QVERIFY(std::fabs(size.width() - 1000) < 0.01 && std::fabs(size.height() - 1500) < 0.5);

        // The first and third sides cross at (500, 500), so expansion fails and the reason is put
        // in the info.
        XPolylineEntity crossing(QVector<QVector2D>{{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}});
        QVector<QVector2D> bad;
        XInfo why;
        QVERIFY(!crossing.GetPointByLine(crossing.GetPointVector(), bad, why));
        QVERIFY(why.GetInfo().startsWith(qav::core::XLanguage::Tr(10056)));
    }

    void jsonListsEveryPoint()
    {
        XPolylineEntity w(QVector<QVector2D>{{0, 0}, {10, 0}, {10, 10}});
        w.RemovePoint(2);
        const QJsonObject json = w.ToJsonObject({});
        // The removed point is still written, so a reader has to look at the state to know which
        // points are live.
        QCOMPARE(json.value(QStringLiteral("pointList")).toArray().size(), 3);
        QCOMPARE(json.value(QStringLiteral("is_close")).toBool(), true);
        XPolylineEntity empty;
        QVERIFY(empty.ToJsonObject({}).value(QStringLiteral("pointList")).toArray().isEmpty());
    }

    void regionColours_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QColor>("colour");
        // The outline's level of -1 gives the same colour as level 0. Level 1 changes green and
        // level 2 blue, and alpha is 0 throughout.
        QTest::newRow("outline") << -1 << QColor(100, 210, 180, 0);
        QTest::newRow("level 0") << 0 << QColor(100, 210, 180, 0);
        QTest::newRow("level 1") << 1 << QColor(100, 5, 180, 0);
        QTest::newRow("level 2") << 2 << QColor(100, 210, 25, 0);
    }
    void regionColours()
    {
        QFETCH(int, level);
        QFETCH(QColor, colour);
        // No points or types are set, so the colour follows from the level alone.
        XPolylineEntity p;
        p.SetRegionLevel(level);
        QCOMPARE(p.GetRegionColor(), colour);
    }
};

} // namespace

int RunXPolylineEntityTests(int argc, char** argv)
{
    TestXPolylineEntity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_polyline_entity.moc"
