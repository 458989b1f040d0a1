// Section outlines in the views and in space: drawing, handles, drags, deletion, snapping, the
// bar's begin face and line cuts.
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "x_test_database.h"
#include <QtTest>

using namespace qav::entity::material;
using qav::core::XInfo;
using qav::core::XOperationPoint;
using qav::ui::custom::XOpenglParam;
using qav::ui::custom::XOpenglVerticesItem;
typedef XSectionPolylinePointEntity Point;

namespace {

// Turns (x, y, bulge) triples into an outline: the third component is not a height but the bulge
// of the edge that leaves that point. The caller owns the result, which is why the tests wrap it
// in a unique_ptr.
XSectionPolylineEntity* Polyline(const QVector<QVector3D>& points) // (x, y, bulge)
{
    auto* polyline = new XSectionPolylineEntity();
    for (const QVector3D& p : points) {
        auto* point = new Point(polyline->GetId(), p.x(), p.y(), p.z());
        // The size is read before the append, so the sorts run 0, 1, 2 and so on. snapping()
        // relies on this when it compares the sort of the edge it hit.
        point->SetSort(polyline->GetPointSize());
        polyline->AppendPoint(point);
    }
    return polyline;
}

// The corners run counter-clockwise from the origin, with sides of 10. bulge0 belongs to the first
// corner, so it bends only the edge from (0, 0) to (10, 0); a positive value bows it outwards,
// below that edge.
XSectionPolylineEntity* Square(double bulge0 = 0)
{
    return Polyline({{0, 0, float(bulge0)}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
}

// A view looking straight at the section plane, 1 unit of section = 0.01 of the screen.
XOpenglParam View(const QVector2D& cursor)
{
    XOpenglParam param;
    param.projectionMatrix.scale(0.01f);
    // A 1000 x 1000 viewport: a pick box of 3 pixels each side is about half a section unit.
    param.viewSize = QSize(1000, 1000);
    // The same factor as the projection, so callers give the cursor in section units: (10.2, 5)
    // becomes (0.102, 0.05).
    param.cursorNormalized = cursor * 0.01f;
    // Normalized coordinates span 2 over 1000 pixels, so 3 pixels are 0.006, or 0.6 of a section
    // unit. The cursors placed 0.2 off their target in snapping_data() fall inside that.
    param.selectCursorSize = 3;
    return param;
}

// Absolute distance, wide enough for float rounding in rotations and arcs. A NaN coordinate makes
// the comparison false, so it fails the check instead of slipping through.
bool Near(const QVector3D& a, const QVector3D& b) { return (a - b).length() < 1e-3f; }

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. The class has no fields and each test builds its own outlines, so a new slot does
// not have to fit into an order.
class TestXSectionPolylineSpace : public QObject
{
    Q_OBJECT

private slots:
    void drawing_data()
    {
        QTest::addColumn<bool>("shell");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<int>("mode");
        QTest::newRow("shell") << true << true << int(qav::core::LineLoop);
        // Lines takes the vertices in pairs, each pair a separate segment, which leaves room for
        // gaps between dashes. A loop or strip would connect them all.
        QTest::newRow("hole") << false << true << int(qav::core::Lines);
        QTest::newRow("open shell") << true << false << int(qav::core::LineStrip);
        QTest::newRow("open hole") << false << false << int(qav::core::LineStrip);
    }
    void drawing()
    {
        QFETCH(bool, shell);
        QFETCH(bool, loop);
        QFETCH(int, mode);
        std::unique_ptr<XSectionPolylineEntity> square(Square());
        square->SetIsShell(shell);
        square->SetIsLoop(loop);
        // Qt reads eight digits as alpha, red, green, blue. The first ff is therefore the opacity,
        // and the colour equals QColor(0, 255, 0).
        square->SetColor(QStringLiteral("#ff00ff00"));
        XOpenglParam param;
        QVector<XOpenglVerticesItem*> items;
        QVector<qav::core::XOpenglTexturesItem*> textures;
        XInfo info;
        QVERIFY(square->GetOpenglVerticesAndTexturesList(&param, items, textures, info));
        QCOMPARE(items.size(), 1);
        QCOMPARE(int(items.first()->GetMode()), mode);
        QCOMPARE(items.first()->GetColor(), QColor(0, 255, 0));
        // A hole is drawn as dashes of 2 along its 40 units of outline.
        QCOMPARE(items.first()->GetVerticesCount() > 4, !shell);
        // The items belong to the caller after the call. Clearing the list as well as deleting
        // matters: first() below would otherwise risk reading a deleted item from the first pass.
        qDeleteAll(items);
        items.clear();
        param.isHighlight = true;
        QVERIFY(square->GetOpenglVerticesAndTexturesList(&param, items, textures, info));
        QCOMPARE(items.first()->GetColor(), param.highlightColor);
        qDeleteAll(items);

        // No points is a success without items, not an error. GetCatchData() differs:
        // snappingMisses() expects false from it for an empty outline.
        XSectionPolylineEntity empty;
        QVector<XOpenglVerticesItem*> none;
        QVERIFY(empty.GetOpenglVerticesAndTexturesList(&param, none, textures, info));
        QVERIFY(none.isEmpty());
    }

    void handlesAndDrags()
    {
        std::unique_ptr<XSectionPolylineEntity> square(Square(0.5));
        QVector<XOperationPoint> handles;
        XOpenglParam param;
        square->GetOpenglVerticesOperationPointList(&param, handles);
        QList<int> indexes;
        for (const XOperationPoint& h : handles)
            indexes << h.index;
        // A vertex handle has the index of its point; an arc handle has that index plus the number
        // of points. With four points, 4 is the arc handle of point 0. It comes right after its
        // vertex, and straight edges get none.
        QCOMPARE(indexes, (QList<int>{0, 4, 1, 2, 3}));
        QCOMPARE(handles.at(0).info.GetInfo(), QStringLiteral("p0"));
        QCOMPARE(handles.at(1).info.GetInfo(), QStringLiteral("弧中点"));
        // The arc's height over its chord is bulge times half the chord: 0.5 * 5 = 2.5, below the
        // chord for a positive bulge.
        QVERIFY(Near(handles.at(1).point, QVector3D(5, -2.5f, 0)));

        // Arc handle: left of the chord direction gives a negative bulge; twice the half chord clamps.
        square->OperationPointEdit(&param, {4}, QVector3D(), QVector3D(5, 2.5f, 0));
        // Only the target position counts for an arc handle, not to - from: 2.5 above the chord
        // over a half chord of 5 gives -0.5.
        QCOMPARE(square->GetPointList().first()->GetBulge(), -0.5);
        square->OperationPointEdit(&param, {4}, QVector3D(), QVector3D(5, -10, 0));
        // 10 below the chord over a half chord of 5 would be 2; the limit is 1, a half circle.
        QCOMPARE(square->GetPointList().first()->GetBulge(), 1.0);
        // Vertex handle: moved by to - from; out-of-range handles are ignored.
        square->OperationPointEdit(&param, {2, -1, 8, 9}, QVector3D(1, 1, 0), QVector3D(3, 0, 0));
        // Corner (10, 10) moves by (3 - 1, 0 - 1) = (2, -1). The invalid indexes in the same call
        // do not stop the valid one.
        QCOMPARE(square->GetPointList().at(2)->GetX(), 12.0);
        QCOMPARE(square->GetPointList().at(2)->GetY(), 9.0);

        // The arc handle of a straight vertex changes nothing and logs why.
        qav::test::XStatementCounter log;
        square->OperationPointEdit(&param, {5}, QVector3D(), QVector3D(50, 50, 0));
        QCOMPARE(square->GetPointList().at(1)->GetBulge(), 0.0);
        QCOMPARE(log.GetLogLines().filter(QStringLiteral("圆弧点操作索引，但当前点不是圆弧点")).size(), 1);
    }

    // Both ends of an arc in one place: the drag cannot bend it and must not store NaN.
    void dragOverZeroChord()
    {
        std::unique_ptr<XSectionPolylineEntity> polyline(Polyline({{0, 0, 0.5f}, {0, 0, 0}, {10, 10, 0}}));
        XOpenglParam param;
        qav::test::XStatementCounter log;
        // With three points, handle 3 is the arc handle of point 0. Its chord runs from (0, 0) to
        // (0, 0), so dividing by half its length has no usable result; the old bulge has to stay.
        polyline->OperationPointEdit(&param, {3}, QVector3D(), QVector3D(4, 4, 0));
        QCOMPARE(polyline->GetPointList().first()->GetBulge(), 0.5);
        QCOMPARE(log.GetLogLines().size(), 1);
    }

    void deletion()
    {
        std::unique_ptr<XSectionPolylineEntity> square(Square(0.5));
        // Index 5 is an arc handle, -1 and 8 are outside both ranges. Only vertex handles delete
        // points.
        square->OperationPointDel({5, -1, 4 + 4});
        QCOMPARE(square->GetPointSize(), 4);
        // Fetched before the deletion and used after it: a deleted point leaves the point list but
        // stays alive in the deleted list.
        Point* second = square->GetPointList().at(1);
        // The repeated 1 counts once, and the indexes refer to the list as it was at the call. If
        // point 1 were removed first and 3 looked up afterwards, 3 would be out of range among the
        // remaining three, leaving 3 points instead of 2.
        square->OperationPointDel({1, 1, 3});
        QCOMPARE(square->GetPointSize(), 2);
        QCOMPARE(square->GetDelPointList().size(), 2);
        QCOMPARE(square->GetDelPointList().count(second), 1);
        QVERIFY(second->GetIsDelEntityState());
    }

    void snapping_data()
    {
        QTest::addColumn<double>("bulge0");
        QTest::addColumn<QVector2D>("cursor");
        QTest::addColumn<QVector3D>("point");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("sort");
        // The cursor lies exactly on the first edge, yet the corner 0.2 away wins: an endpoint in
        // the pick box goes before a nearer point along the edge.
        QTest::newRow("endpoint") << 0.0 << QVector2D(0.2f, 0) << QVector3D(0, 0, 0) << 730 << 0;
        QTest::newRow("midpoint") << 0.0 << QVector2D(10.2f, 5) << QVector3D(10, 5, 0) << 731 << 1;
        // The hit is the foot of the cursor on the edge from (10, 0) to (10, 10), and sort 1 is
        // the point where that edge starts.
        QTest::newRow("on an edge") << 0.0 << QVector2D(10.2f, 7) << QVector3D(10, 7, 0) << 1441 << 1;
        // Bulge 1 makes the first edge a half circle of radius 5 around (5, 0), so its middle is
        // (5, -5). In the next row, 15 points make 14 steps of 180/14 degrees; one step gives x =
        // 5 - 5 cos = 0.12536 and y = -5 sin = -1.112605.
        QTest::newRow("arc middle") << 1.0 << QVector2D(5, -5) << QVector3D(5, -5, 0) << 415 << 0;
        // The second of the 15 points of the half circle below the first edge.
        QTest::newRow("on the arc") << 1.0 << QVector2D(0.12536f, -1.112605f) << QVector3D(0.12536f, -1.112605f, 0)
                                    << 1441 << 0;
    }
    void snapping()
    {
        QFETCH(double, bulge0);
        QFETCH(QVector2D, cursor);
        QFETCH(QVector3D, point);
        QFETCH(int, title);
        QFETCH(int, sort);
        std::unique_ptr<XSectionPolylineEntity> square(Square(bulge0));
        XOpenglParam param = View(cursor);
        qav::core::XCatchData data;
        data.catchType = 2;
        QVERIFY(square->GetCatchData(&param, &data));
        QVERIFY(data.isCatch);
        QVERIFY2(Near(data.point, point), qPrintable(QStringLiteral("%1,%2").arg(data.point.x()).arg(data.point.y())));
        QCOMPARE(int(data.title), title);
        QCOMPARE(data.params.value(QStringLiteral("sort")).toInt(), sort);
    }
    void snappingMisses()
    {
        std::unique_ptr<XSectionPolylineEntity> square(Square());
        // The cursor sits right on a corner, so the miss below can only come from the catch type.
        XOpenglParam param = View(QVector2D(10, 0));
        qav::core::XCatchData lines;
        lines.catchType = 4;
        QVERIFY(!square->GetCatchData(&param, &lines));
        XOpenglParam far = View(QVector2D(50, 50));
        qav::core::XCatchData data;
        data.catchType = 2;
        QVERIFY(!square->GetCatchData(&far, &data));
        XSectionPolylineEntity empty;
        QVERIFY(!empty.GetCatchData(&param, &data));
    }

    void moveAndRotate()
    {
        std::unique_ptr<XSectionPolylineEntity> square(Square());
        square->Move(1, 2, 3);
        QCOMPARE(square->GetPointList().at(2)->GetBasePoint(), QVector3D(11, 12, 3));
        square->Rotate(QVector3D(1, 2, 3), QStringLiteral("z"), 90);
        // After the move point 1 is at (11, 2, 3), 10 to the right of the centre. A quarter turn
        // counter-clockwise puts it 10 above, at (1, 12, 3).
        QVERIFY(Near(square->GetPointList().at(1)->GetBasePoint(), QVector3D(1, 12, 3)));
    }

    void beginFace()
    {
        std::unique_ptr<XSectionPolylineEntity> shell(Polyline({{10, 5, 0}, {20, 5, 0}, {12, 9, 0}}));
        XInfo info;
        // The face is built relative to the base point (10, 5) and stands across the bar's x axis:
        // section y stays y and section x becomes z. So (12, 9) turns into (0, 9 - 5, 12 - 10) =
        // (0, 4, 2).
        shell->InitSpacePointList(info, 10, 5, 30);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        QCOMPARE(shell->GetBeginSectionVector().at(0), QVector3D(0, 0, 0));
        QCOMPARE(shell->GetBeginSectionVector().at(2), QVector3D(0, 4, 2));
        QCOMPARE(shell->GetPointIndexVector(), (QVector<int>{0, 1, 2}));
        QCOMPARE(shell->GetPointIndexByLeft(), 0);
        QVERIFY(!shell->GetTriangleFanVector().isEmpty());

        // A hole of two points cannot be filled: the whole fails with the section text.
        shell->AppendInnerHole(Polyline({{12, 6, 0}, {13, 6, 0}}));
        XInfo bad;
        shell->InitSpacePointList(bad, 10, 5, 30);
        QVERIFY(!bad.GetIsFunResult());
        QVERIFY(bad.GetInfo().contains(QStringLiteral("初始化截面数据时出现异常，不是有效的多边形")));

        QMatrix4x4 shift;
        shift.translate(0, 0, 100);
        std::unique_ptr<XSectionPolylineEntity> square(Square());
        XInfo ok;
        square->InitSpacePointList(ok, 0, 0, 30);
        square->SetBeginSectionVectorByMatrix(shift);
        // Corner (10, 0) is first mapped to (0, 0, 10), then shifted by 100 along z.
        QCOMPARE(square->GetBeginSectionVector().at(1), QVector3D(0, 0, 110));
        // The getter returns the stored vector itself, so this assignment fills the end face. Both
        // faces need their points before the list between them is built.
        square->GetEndSectionVector() = square->GetBeginSectionVector();
        square->InitBeginToEndSectionList();
        QCOMPARE(square->GetBeginToEndSectionList().size(), 4);
    }

    void lineCut()
    {
        // A straight 45° start cut and a square end: a point at height y moves to x = y on the
        // start face; the end face lies at x = length.
        std::unique_ptr<XSectionPolylineEntity> bar(Polyline({{0, 10, 0}, {0, 20, 0}, {10, 20, 0}, {10, 10, 0}}));
        XInfo info;
        bar->InitSpacePointList(info, 0, 0, 30);
        // A copy, because LineCut() overwrites the face it starts from.
        const QVector<QVector3D> begin = bar->GetBeginSectionVector(); // (0, y, x)
        XInfo cut;
        bar->LineCut(true, 1000, 45, 90, cut);
        QVERIFY2(cut.GetIsFunResult(), qPrintable(cut.GetInfo()));
        QCOMPARE(bar->GetBeginSectionVector().size(), begin.size());
        for (int i = 0; i < begin.size(); ++i) {
            const QVector3D& p = bar->GetBeginSectionVector().at(i);
            // For example (0, 20, 10) becomes (20, 20, 10): the cut slides points along the bar
            // and leaves y and z alone.
            QVERIFY(Near(p, QVector3D(begin.at(i).y(), begin.at(i).y(), begin.at(i).z())));
            QVERIFY(Near(bar->GetEndSectionVector().at(i), QVector3D(1000, begin.at(i).y(), begin.at(i).z())));
        }
    }

    // Cut lines parallel to the bar (0° or 180°) cannot be crossed: nothing changes, the result
    // is false with a text.
    void lineCutParallel_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::newRow("start 0") << 0.0 << 90.0;
        // The start angle is valid here. A good cut at one end must not be applied when the other
        // end fails, so the test checks both faces.
        QTest::newRow("end 180") << 90.0 << 180.0;
    }
    void lineCutParallel()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        std::unique_ptr<XSectionPolylineEntity> bar(Polyline({{0, 10, 0}, {0, 20, 0}, {10, 20, 0}, {10, 10, 0}}));
        XInfo info;
        bar->InitSpacePointList(info, 0, 0, 30);
        const QVector<QVector3D> begin = bar->GetBeginSectionVector();
        // A single marker point that a cut of this four-point bar would not produce, so any write
        // to the end face shows.
        const QVector<QVector3D> endFace{{5, 5, 5}};
        bar->GetEndSectionVector() = endFace;
        XInfo cut;
        bar->LineCut(true, 1000, start, end, cut);
        QVERIFY(!cut.GetIsFunResult());
        QVERIFY(!cut.GetInfo().isEmpty());
        QCOMPARE(bar->GetBeginSectionVector(), begin);
        QCOMPARE(bar->GetEndSectionVector(), endFace);
    }
};

} // namespace

// The test class is in an unnamed namespace, so other source files can run it only through this
// function. qExec() returns 0 when no test failed.
int RunXSectionPolylineSpaceTests(int argc, char** argv)
{
    TestXSectionPolylineSpace test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_section_polyline_space.moc"
