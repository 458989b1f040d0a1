// Section outlines: points, arcs, DXF de-duplication, insertion, reversal, names, JSON and sheet.
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

using namespace qav::entity::material;
using qav::core::XInfo;
typedef XSectionPolylinePointEntity Point;

namespace {

// Builds an outline that the caller owns; most tests wrap it in a unique_ptr. QVector3D stores
// floats, so bulges compared exactly with a double should be values such as 0.5 or 0.25, which a
// float holds without rounding.
XSectionPolylineEntity* Polyline(const QVector<QVector3D>& points) // (x, y, bulge)
{
    auto* polyline = new XSectionPolylineEntity();
    for (const QVector3D& p : points) {
        auto* point = new Point(polyline->GetId(), p.x(), p.y(), p.z());
        // The sort must be set before appending, while the point count still equals the index of
        // the new point: 0, 1, 2 and so on.
        point->SetSort(polyline->GetPointSize());
        polyline->AppendPoint(point);
    }
    return polyline;
}

// Returns the stored points without any added arc points, as a plain list that QCOMPARE can
// handle.
QVector<QVector2D> Positions(const XSectionPolylineEntity& polyline)
{
    QVector<QVector2D> out;
    polyline.GetPointList(out);
    return out;
}

class TestXSectionPolylineEntity : public QObject
{
    Q_OBJECT

private slots:
    void pointBasics()
    {
        Point point;
        QSignalSpy changes(&point, &Point::SendChanged);
        // The bulge is limited to the range from -1 to 1, so 1.7 becomes 1 and -3 becomes -1.
        point.SetBulge(1.7);
        QCOMPARE(point.GetBulge(), 1.0);
        // The signal must carry the limited value, not the 1.7 that was passed in.
        QCOMPARE(changes.last().at(3).toDouble(), 1.0);
        point.SetBulge(-3);
        QCOMPARE(point.GetBulge(), -1.0);
        // Very small bulges count as straight: 0.004 is no arc, 0.02 is one.
        point.SetBulge(0.004);
        QVERIFY(!point.GetIsArc());
        point.SetBulge(0.02);
        QVERIFY(point.GetIsArc());
        Point next(QVector2D(10, 0), 0);
        // A bulge of 1 is a half circle. With the next point 10 away, the arch height is 1 * 10 /
        // 2 = 5 and equals the radius.
        point.SetBulge(1);
        QCOMPARE(point.GetArchHeight(&next), 5.0);
        QCOMPARE(point.GetR(&next), 5.0);
        // Without a next point the length is 0, so the last point of an open run needs no special
        // case.
        QCOMPARE(point.GetToNextLength(nullptr), 0.0);
        // Columns: id, x, y and the three own ones.
        QCOMPARE(point.GetMappingProperties().size(), 6);
        XSectionPolylineEntity polyline;
        QCOMPARE(polyline.GetMappingProperties().size(), 9);
        QCOMPARE(polyline.GetTableName(), QStringLiteral("tb_section_polyline"));
    }

    void outline()
    {
        std::unique_ptr<XSectionPolylineEntity> square(Polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
        XInfo info;
        QVector<QVector2D> out;
        QVector<int> indexes;
        // The third argument receives, for each stored point, its place in the output. With
        // straight edges only, both run in step.
        square->GetPointList(info, out, indexes, 30, 0);
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(out, Positions(*square));
        QCOMPARE(indexes, (QVector<int>{0, 1, 2, 3}));

        // A half circle over the first edge (chord 10): 15 arc points, 13 of them inner points.
        square->GetPointList().first()->SetBulge(1);
        XInfo arcInfo;
        // The results are emptied so that the checks below see only what the next call delivers.
        out.clear();
        indexes.clear();
        square->GetPointList(arcInfo, out, indexes, 30, 0);
        QVERIFY(arcInfo.GetIsFunResult());
        // The arc fills places 0 to 14, and its last point is also the second corner. That corner
        // therefore has index 14, not 15, and the remaining two follow directly.
        QCOMPARE(indexes, (QVector<int>{0, 14, 15, 16}));
        QCOMPARE(out.at(14), QVector2D(10, 0));
        // The inner arc points must lie on the circle around (5, 0) with radius 5; the tolerance
        // allows for float rounding.
        for (int i = 1; i < 14; ++i)
            QVERIFY2(qAbs((out.at(i) - QVector2D(5, 0)).length() - 5) < 1e-3, qPrintable(QString::number(i)));
        // A positive bulge bends the arc to the right of the edge direction (below y = 0 here).
        QVERIFY(out.at(7).y() < -4.9f);
        // For an arc the middle lies on the curve, here 5 below the chord. For a straight edge, as
        // in the next check, it is the midpoint of the two corners.
        QVERIFY(qAbs((square->GetMiddle(square->GetPointList().at(0), square->GetPointList().at(1)) - QVector2D(5, -5)).length()) < 1e-4);
        QCOMPARE(square->GetMiddle(square->GetPointList().at(1), square->GetPointList().at(2)), QVector2D(10, 5));

        // An arc whose two ends coincide cannot be computed: false, with the points so far.
        std::unique_ptr<XSectionPolylineEntity> broken(Polyline({{0, 0, 0}, {5, 0, 0.5}, {5, 0, 0}}));
        XInfo bad;
        out.clear();
        indexes.clear();
        broken->GetPointList(bad, out, indexes, 30, 0);
        QVERIFY(!bad.GetIsFunResult());
        // The straight first edge has delivered its start (0, 0). The second edge is an arc from
        // (5, 0) to (5, 0), so the call stops there and one point is left.
        QCOMPARE(out.size(), 1);
    }

    void dxfDeduplication_data()
    {
        QTest::addColumn<double>("lastBulge");
        QTest::addColumn<QVector3D>("next"); // x, y, bulge
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("keptBulge");
        // The points are 0.001 apart and count as the same place. The plain point gives way to the
        // one that starts an arc, so the count stays 2 and the bulge becomes 0.5.
        QTest::newRow("arc replaces a plain point") << 0.0 << QVector3D(10, 0.001f, 0.5f) << 2 << 0.5;
        QTest::newRow("plain copy dropped") << 0.0 << QVector3D(10, 0, 0) << 2 << 0.0;
        QTest::newRow("same arc dropped") << 0.5 << QVector3D(10, 0, 0.5f) << 2 << 0.5;
        // A point that already starts an arc is kept even if the newcomer bends the other way; the
        // first arc wins.
        QTest::newRow("other arc dropped") << 0.5 << QVector3D(10, 0, -0.5f) << 2 << 0.5;
        // A distance of 0.02 is enough to be another place, so the point is appended as the third.
        QTest::newRow("different place appended") << 0.0 << QVector3D(10, 0.02f, 0.5f) << 3 << 0.5;
    }
    void dxfDeduplication()
    {
        QFETCH(double, lastBulge);
        QFETCH(QVector3D, next);
        QFETCH(int, count);
        QFETCH(double, keptBulge);
        XSectionPolylineEntity polyline;
        polyline.AppendPointByDxf(new Point(QVector2D(0, 0), 0));
        polyline.AppendPointByDxf(new Point(QVector2D(10, 0), lastBulge));
        // A null pointer is ignored; it neither adds a point nor disturbs the comparison with the
        // last one.
        polyline.AppendPointByDxf(nullptr);
        polyline.AppendPointByDxf(new Point(QVector2D(next.x(), next.y()), next.z()));
        QCOMPARE(polyline.GetPointSize(), count);
        QCOMPARE(polyline.GetPointList().last()->GetBulge(), keptBulge);
    }

    void insertion()
    {
        std::unique_ptr<XSectionPolylineEntity> polyline(Polyline({{0, 0, 0}, {10, 0, 0.3f}, {10, 10, 0}}));
        auto* first = new Point(QVector2D(-1, -1), 0);
        // A negative position is treated as the front. The new point gets sort 0 and the three
        // others move up by one.
        polyline->InsertPoint(-5, first);
        QCOMPARE(polyline->GetPointList().first(), first);
        QCOMPARE(first->GetSort(), 0);
        QList<int> sorts;
        for (Point* p : polyline->GetPointList())
            sorts << p->GetSort();
        QCOMPARE(sorts, (QList<int>{0, 1, 2, 3}));
        // By position at sort 3: the new point takes the bulge of the point of sort 2.
        polyline->InsertPoint(3, QVector3D(10, 5, 0));
        QCOMPARE(polyline->GetPointSize(), 5);
        QCOMPARE(polyline->GetPointList().at(3)->GetY(), 5.0);
        // After the first insertion sort 2 is the point (10, 0) with bulge 0.3. The new point
        // splits its edge, and both halves now carry that bulge. The third coordinate passed in is
        // not used as a bulge.
        QCOMPARE(polyline->GetPointList().at(3)->GetBulge(), polyline->GetPointBySort(2)->GetBulge());
        QCOMPARE(polyline->GetPointList().at(3)->GetPolylineId(), polyline->GetId());
        polyline->InsertPoint(99, QVector3D(1, 1, 0)); // no point of sort 98: nothing
        QCOMPARE(polyline->GetPointSize(), 5);
        // A ready-made point needs no predecessor: a position past the end appends it, and its
        // sort becomes 5, the next free one, not 99.
        polyline->InsertPoint(99, new Point());
        QCOMPARE(polyline->GetPointList().last()->GetSort(), 5);
    }

    void reversal()
    {
        std::unique_ptr<XSectionPolylineEntity> square(Polyline({{0, 0, 0.5f}, {10, 0, 0}, {10, 10, 0.25f}, {0, 10, 0}}));
        square->ReversePointVector();
        // The first point stays first and only the rest is turned round, so the start of the
        // outline is kept.
        QCOMPARE(Positions(*square), (QVector<QVector2D>{{0, 0}, {0, 10}, {10, 10}, {10, 0}}));
        QList<double> bulges;
        for (Point* p : square->GetPointList())
            bulges << p->GetBulge();
        // Each edge keeps its arc, now started by its other end with the bulge negated.
        QCOMPARE(bulges, (QList<double>{0.0, -0.25, 0.0, -0.5}));
        QVERIFY(!square->GetIsCounterclockwise());
        square->ReversePointVector();
        QVERIFY(square->GetIsCounterclockwise());
        std::unique_ptr<XSectionPolylineEntity> two(Polyline({{0, 0, 0.5f}, {10, 0, 0}}));
        two->ReversePointVector();
        // With only two points the bulge stays at 0.5, neither moved nor negated.
        QCOMPARE(two->GetPointList().first()->GetBulge(), 0.5);
    }

    void removeLast()
    {
        std::unique_ptr<XSectionPolylineEntity> fresh(Polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
        fresh->RemoveLastPoint();
        QCOMPARE(fresh->GetPointSize(), 2);
        // A point that was never stored just disappears, because there is no record that would
        // have to be deleted.
        QVERIFY(fresh->GetDelPointList().isEmpty());
        std::unique_ptr<XSectionPolylineEntity> stored(Polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
        // State 2 on the outline and its points stands here for records that already exist. The
        // removed point must then be kept in the delete list with state 3, so that the deletion
        // can still be carried out.
        stored->SetEntityState(2);
        for (Point* p : stored->GetPointList())
            p->SetEntityState(2);
        stored->RemoveLastPoint();
        QCOMPARE(stored->GetDelPointList().size(), 1);
        QCOMPARE(stored->GetDelPointList().first()->GetEntityState(), 3);
    }

    // "x3", "y0", "bulge1" address points; anything else (negative indexes too) goes to the base.
    void propertyNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("point");    // -1: no point changes
        QTest::addColumn<QString>("column");
        QTest::newRow("x of the fourth") << "x2" << true << 2 << "x";
        QTest::newRow("y") << "y0" << true << 0 << "y";
        QTest::newRow("bulge") << "bulge1" << true << 1 << "bulge";
        // The index must be read in full. The outline has three points, so taking only the first
        // digit of 10 would wrongly change point 1.
        QTest::newRow("past the end") << "x10" << false << -1 << "";
        QTest::newRow("negative index") << "x-1" << false << -1 << "";
        QTest::newRow("negative bulge index") << "bulge-1" << false << -1 << "";
        // A column of the outline itself is accepted by the base and leaves the points alone.
        QTest::newRow("own column") << "roughness" << true << -1 << "";
        QTest::newRow("unknown prefix") << "z1" << false << -1 << "";
    }
    void propertyNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QFETCH(int, point);
        QFETCH(QString, column);
        std::unique_ptr<XSectionPolylineEntity> polyline(Polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
        // The copy is taken before the change and serves as the reference for every coordinate
        // that must stay as it was.
        std::unique_ptr<XSectionPolylineEntity> before(polyline->Clone());
        XInfo info;
        // The value 0.5 occurs nowhere in the starting points, so any write to a wrong place shows
        // up.
        QCOMPARE(polyline->SetPropertyVal(name, 0.5, info), accepted);
        for (int i = 0; i < 3; ++i) {
            const Point* p = polyline->GetPointList().at(i);
            const Point* q = before->GetPointList().at(i);
            // All nine values are checked, not just the addressed one, to catch a write that also
            // reaches a neighbour.
            for (const char* c : {"x", "y", "bulge"}) {
                const double expected = (i == point && column == QLatin1String(c)) ? 0.5 : q->property(c).toDouble();
                QCOMPARE(p->property(c).toDouble(), expected);
            }
        }
        // A rejected name must leave a message in the info object, not only return false.
        if (!accepted)
            QVERIFY(!info.GetInfo().isEmpty());
    }

    void json()
    {
        std::unique_ptr<XSectionPolylineEntity> polyline(Polyline({{0, 0, 0}, {10, 0, 0.5f}, {10, 10, 0}, {0, 10, 0}}));
        polyline->SetColor(QStringLiteral("#ff00ff00"));
        polyline->SetEntityState(2);
        // The fourth point is deleted before writing, so the JSON must hold three points.
        polyline->OperationPointDel({3});
        const QJsonObject object = polyline->ToJsonObject({});
        const QJsonArray points = object.value(QStringLiteral("pointArray")).toArray();
        QCOMPARE(points.size(), 3);
        QCOMPARE(points.at(1).toObject().value(QStringLiteral("bulge")).toDouble(), 0.5);
        QVERIFY(object.contains(QStringLiteral("roughness")));
        QVERIFY(object.contains(QStringLiteral("window_type_id")));
        QVERIFY(points.at(0).toObject().contains(QStringLiteral("polyline_id")));

        // A new outline is filled from the JSON alone; the deleted point must not return, and the
        // arc must still sit on the second point.
        XSectionPolylineEntity read;
        read.InitByJson(object, {});
        QCOMPARE(read.GetColor(), QStringLiteral("#ff00ff00"));
        QCOMPARE(Positions(read), Positions(*polyline));
        QCOMPARE(read.GetPointList().at(1)->GetBulge(), 0.5);
    }

    void sheet()
    {
        std::unique_ptr<XSectionPolylineEntity> polyline(Polyline({{1, 2, 0}, {10, 0, 0.5f}}));
        QVector<qav::core::XEntityProperty> rows;
        polyline->GetEntityProperty(rows);
        QStringList keys;
        for (const auto& row : rows)
            keys << row.propertyName;
        // Four rows of the outline itself come first, followed by three rows for each point, so
        // point i starts at row 4 + 3 * i: row 4 is x0 and row 9 is bulge1.
        QCOMPARE(keys, (QStringList{"is_shell", "group_index", "color", "roughness", "x0", "y0", "bulge0", "x1", "y1",
                                    "bulge1"}));
        QCOMPARE(rows.at(4).title.GetInfo(), QStringLiteral("第0点x坐标"));
        QCOMPARE(rows.at(9).title.GetInfo(), QStringLiteral("凸度1"));
        QCOMPARE(rows.at(9).value.toDouble(), 0.5);
        // The largest float as upper bound means that a coordinate has no practical limit.
        QCOMPARE(rows.at(4).top.toFloat(), std::numeric_limits<float>::max());
    }

    void geometryHelpers()
    {
        std::unique_ptr<XSectionPolylineEntity> def(XSectionPolylineEntity::GetDef(QStringLiteral("#ff0000ff"), 20, 60));
        // The second argument of GetDef is the extent in y and the third the extent in x: 20 and
        // 60 give a lying rectangle that starts at the origin and runs counterclockwise.
        QCOMPARE(Positions(*def), (QVector<QVector2D>{{0, 0}, {60, 0}, {60, 20}, {0, 20}}));
        def->MoveByLowerLeftBasePoint(QVector2D(5, -5));
        QCOMPARE(def->GetLowerLeftBasePoint(), QVector2D(5, -5));
        QMatrix4x4 turn;
        turn.rotate(90, 0, 0, 1);
        def->MoveByMatrix(turn);
        // The move has put the second point at (65, -5). A quarter turn maps (x, y) to (-y, x),
        // which gives (5, 65). The tolerance is needed because the rotation works with floats.
        QVERIFY(qAbs(def->GetPointList().at(1)->GetX() - 5) < 1e-4);
        QVERIFY(qAbs(def->GetPointList().at(1)->GetY() - 65) < 1e-4);
        // InitMaxX is called after the points have moved and returns the outline, so the query can
        // be chained to it. After the turn the largest x is 5.
        QVERIFY(qAbs(def->InitMaxX().GetPointByMaxX()->GetX() - 5) < 1e-4);
        XSectionPolylineEntity empty;
        // An outline without points has no rightmost point, so callers must expect null here; the
        // base point is then the origin.
        QCOMPARE(empty.InitMaxX().GetPointByMaxX(), nullptr);
        QCOMPARE(empty.GetLowerLeftBasePoint(), QVector2D());
    }
};

} // namespace

// Counterpart of the other two run functions, for the outline tests; the caller gets the result of
// qExec unchanged.
int RunXSectionPolylineEntityTests(int argc, char** argv)
{
    TestXSectionPolylineEntity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_section_polyline_entity.moc"
