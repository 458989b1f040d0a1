// Space polylines laid flat, rectangles in their plane, chains cut by planes and cone fans.
#include "api_cpp/tool/x_geometric_tool.h"
#include "tst_geometric_tool_support.h"
#include <QtTest>

using qav::core::XGeometricTool;
using qav::core::XInfo;
using namespace qav::test;

// Test tables store their cells through Qt's meta-type system, which has to know the vector type.
// The macro specialises a Qt template, so it stands at global scope, ahead of the anonymous
// namespace and the first addColumn.
Q_DECLARE_METATYPE(QVector<QVector3D>)

namespace {

// Checks functions that work on whole point lists in space: turning a flat polygon into the x-y
// plane, placing a rectangle in a polygon's plane, splitting a chain of points by a plane and
// building the point fans of a cone. Results come back through output lists, while XInfo carries
// success, message and named values for the first two groups. Exact comparison is used where the
// numbers survive single precision, and tolerances where a rotation or a cut rounds them.
class TestGeometricSolid : public QObject
{
    Q_OBJECT
private slots:
    void layingFlat_data()
    {
        QTest::addColumn<QVector<QVector3D>>("poly");
        QTest::addColumn<QVector<QVector3D>>("flat");
        // The first corner (1, 1, 5) moves to the origin, which removes both the offset in the
        // plane and the height 5.
        QTest::newRow("already flat, raised") << QVector<QVector3D>{{1, 1, 5}, {11, 1, 5}, {11, 11, 5}, {1, 11, 5}}
                                              << QVector<QVector3D>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        // Normal along -z: the null turning axis makes the half turn p -> -p.
        QTest::newRow("clockwise") << QVector<QVector3D>{{1, 1, 5}, {1, 11, 5}, {11, 11, 5}, {11, 1, 5}}
                                   << QVector<QVector3D>{{0, 0, 0}, {0, -10, 0}, {-10, -10, 0}, {-10, 0, 0}};
        // In the x-z plane, normal -y: turned about +x by 90 degrees.
        QTest::newRow("upright") << QVector<QVector3D>{{0, 3, 0}, {10, 3, 0}, {10, 3, 10}, {0, 3, 10}}
                                 << QVector<QVector3D>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    }
    void layingFlat()
    {
        QFETCH(QVector<QVector3D>, poly);
        QFETCH(QVector<QVector3D>, flat);
        QVector<QVector3D> out;
        XInfo info = XGeometricTool::SpacePolylineToXOYPlane(poly, 0, out);
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(out.size(), flat.size());
        // Corners are compared in order, so a result that is flat but mirrored or starts elsewhere
        // fails. In the upright row, (10, 3, 10) less the first corner is (10, 0, 10) and must
        // land on (10, 10, 0).
        for (int i = 0; i < flat.size(); ++i)
            QAV_NEAR2(out[i], flat[i], 1e-4);
    }

    void layingFlatKeepsShape()
    {
        // A tilted L-shaped pane: flat afterwards, first point at the origin, side lengths kept.
        QMatrix4x4 tilt;
        tilt.translate(100, 200, 300);
        // QMatrix4x4 multiplies on the right, so points are turned first and then moved. The pane
        // ends up slanted and far from the origin.
        tilt.rotate(35, 1, 2, 0.5f);
        QVector<QVector3D> poly;
        for (const QVector2D& p : {QVector2D(0, 0), QVector2D(20, 0), QVector2D(20, 10), QVector2D(10, 10),
                                   QVector2D(10, 20), QVector2D(0, 20)})
            poly.append(tilt.map(QVector3D(p)));
        // Index 3 is the inner corner (10, 10) of the L. With it, point 0 must still land in the
        // origin and the sides must keep their lengths.
        for (int k : {0, 3}) {
            QVector<QVector3D> out;
            const XInfo info = XGeometricTool::SpacePolylineToXOYPlane(poly, k, out);
            QVERIFY(info.GetIsFunResult());
            QAV_NEAR2(out[0], QVector3D(0, 0, 0), 1e-4);
            for (int i = 0; i < out.size(); ++i) {
                QVERIFY(Near(out[i].z(), 0, 1e-3));
                // The modulo closes the outline, so the side from point 5 back to point 0 is
                // compared too.
                QVERIFY(Near(out[i].distanceToPoint(out[(i + 1) % out.size()]),
                             poly[i].distanceToPoint(poly[(i + 1) % poly.size()]), 1e-3));
            }
        }
    }

    void layingFlatFailures()
    {
        QVector<QVector3D> out;
        // Two points span no plane. This failure has its own message, different from the one for
        // three points in line below.
        XInfo info = XGeometricTool::SpacePolylineToXOYPlane({{0, 0, 0}, {1, 0, 0}}, 0, out);
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetInfo(), MessageOf({10144}));
        QVERIFY(out.isEmpty());
        info = XGeometricTool::SpacePolylineToXOYPlane({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0, out);
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetInfo(), MessageOf({10282}));
    }

    void rectanglesInThePlane()
    {
        const QVector<QVector3D> square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        QVector<QVector3D> out;
        // Width 4 and height 2 are laid around the centre (5, 5): x runs from 3 to 7 and y from 4
        // to 6.
        XInfo info = XGeometricTool::SpacePolylineCreateRect(square, 0, 4, 2, 0, 0, out);
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(out, (QVector<QVector3D>{{3, 4, 0}, {7, 4, 0}, {7, 6, 0}, {3, 6, 0}}));
        // The info also hands back a value named x, here the centre coordinate 5.
        QVERIFY(Near(info.GetParam(QStringLiteral("x")).toDouble(), 5, 1e-9));
        out.clear();
        // The offset of 1 shifts the rectangle along x only: 3 to 7 becomes 4 to 8.
        info = XGeometricTool::SpacePolylineCreateRect(square, 0, 4, 2, 1, 0, out);
        QCOMPARE(out, (QVector<QVector3D>{{4, 4, 0}, {8, 4, 0}, {8, 6, 0}, {4, 6, 0}}));
        // The list still holds four points. Without clearing it, the check below that a failure
        // leaves it empty could not pass.
        out.clear();
        info = XGeometricTool::SpacePolylineCreateRect(square, 0, -1, 2, 0, 0, out);
        QVERIFY(!info.GetIsFunResult());
        // The message quotes both sizes, although only the width is negative.
        QCOMPARE(info.GetInfo(), QStringLiteral("矩形区域小于0：w=-1,h=2"));
        QVERIFY(out.isEmpty());
        info = XGeometricTool::SpacePolylineCreateRect(square.mid(0, 2), 0, 1, 2, 0, 0, out);
        QCOMPARE(info.GetInfo(), MessageOf({10144}));
        // An upright pane in the x-z plane at y = 3: the rectangle stands in it, around its centre.
        const QVector<QVector3D> upright{{0, 3, 0}, {10, 3, 0}, {10, 3, 10}, {0, 3, 10}};
        info = XGeometricTool::SpacePolylineCreateRect(upright, 0, 4, 2, 0, 0, out);
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(out.size(), 4);
        QVector3D sum;
        // The average of the corners and their common y = 3 fix the centre and the plane. Which
        // corner comes first is left open.
        for (const QVector3D& p : out) {
            QVERIFY(Near(p.y(), 3, 1e-4));
            sum += p;
        }
        QAV_NEAR2(sum / 4, QVector3D(5, 3, 5), 1e-4);
        QVERIFY(Near(out[0].distanceToPoint(out[1]), 4, 1e-4));
        QVERIFY(Near(out[1].distanceToPoint(out[2]), 2, 1e-4));
    }

    void cuttingChainsByPlanes()
    {
        const QVector<QVector3D> chain{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
        QVector<QVector<QVector3D>> pieces;
        // The three points describe the plane x = 1.5, between the second and third chain points.
        // The cut point is new and goes into both pieces.
        XGeometricTool::SlicingArcByFace(chain, QVector3D(1.5f, 0, 0), QVector3D(1.5f, 1, 0), QVector3D(1.5f, 0, 1),
                                         pieces);
        QCOMPARE(pieces.size(), 2);
        QCOMPARE(pieces[0], (QVector<QVector3D>{{0, 0, 0}, {1, 0, 0}, {1.5f, 0, 0}}));
        QCOMPARE(pieces[1], (QVector<QVector3D>{{1.5f, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
        pieces.clear();
        XGeometricTool::SlicingArcByFace(chain, QVector3D(10, 0, 0), QVector3D(10, 1, 0), QVector3D(10, 0, 1), pieces);
        // Without a crossing the result is empty and does not contain the uncut chain, so a caller
        // has to treat "no pieces" as "not cut".
        QVERIFY(pieces.isEmpty());
        // A sampled arc crossed twice: three pieces, each cut point ends one piece and starts the next.
        QVector<QVector3D> arc;
        // 19 points in steps of 10 degrees on a half circle of radius 100. The plane y = 60 meets
        // it near 36.9 and 143.1 degrees, so both cuts fall inside segments and not on sampled
        // points.
        for (int i = 0; i <= 18; ++i) {
            const double a = 3.141592653589793 * i / 18;
            arc.append(QVector3D(float(100 * std::cos(a)), float(100 * std::sin(a)), 0));
        }
        XGeometricTool::SlicingArcByFace(arc, QVector3D(0, 60, 0), QVector3D(1, 60, 0), QVector3D(0, 60, 1), pieces);
        QCOMPARE(pieces.size(), 3);
        QCOMPARE(pieces[0].first(), arc.first());
        QCOMPARE(pieces[2].last(), arc.last());
        QCOMPARE(pieces[0].last(), pieces[1].first());
        QCOMPARE(pieces[1].last(), pieces[2].first());
        // The cut is made on the straight segment, so y is 60 but the point lies slightly inside
        // the circle.
        QVERIFY(Near(pieces[0].last().y(), 60, 1e-4));
        QVERIFY(Near(pieces[1].last().y(), 60, 1e-4));
        // A plane through a point of the chain cuts both segments that meet there.
        pieces.clear();
        XGeometricTool::SlicingArcByFace(chain, QVector3D(1, 0, 0), QVector3D(1, 1, 0), QVector3D(1, 0, 1), pieces);
        // The middle piece is the same point three times: the cut at the end of the first segment,
        // the chain point itself and the cut at the start of the second. Callers must expect such
        // pieces without length.
        QCOMPARE(pieces, (QVector<QVector<QVector3D>>{{{0, 0, 0}, {1, 0, 0}},
                                                      {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}},
                                                      {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}}));
        pieces.clear();
        XGeometricTool::SlicingArcByFace({}, QVector3D(0, 50, 0), QVector3D(1, 50, 0), QVector3D(0, 50, 1), pieces);
        QVERIFY(pieces.isEmpty());
    }

    void cones()
    {
        QList<QVector3D> base{QVector3D(9, 9, 9)};
        const QList<QVector3D> mantle = XGeometricTool::CreateCone3D(10, QVector3D(0, 0, 0), QVector3D(0, 0, 100), base);
        // The list is a fan: the apex first, then 27 rim points.
        QCOMPARE(mantle.size(), 28);
        QAV_NEAR2(mantle.first(), QVector3D(0, 0, 100), 1e-4);
        for (int i = 1; i < mantle.size(); ++i) {
            QVERIFY(Near(mantle[i].z(), 0, 1e-4));
            QVERIFY(Near(QVector2D(mantle[i].x(), mantle[i].y()).length(), 10, 1e-4));
        }
        // The base is appended to what the list held: the old point, the centre and the same 27
        // rim points make 29.
        QCOMPARE(base.size(), 29);
        QCOMPARE(base[1], QVector3D(0, 0, 0));
        // Both fans list the rim in the same order, so index i + 1 in this base list matches index
        // i in the mantle.
        QCOMPARE(base.mid(2), mantle.mid(1));
        // A tilted cone: the apex lands on b, the rim lies around a perpendicular to a -> b.
        const QVector3D a(10, 20, 30), b(60, -20, 90);
        QList<QVector3D> tiltedBase;
        const QList<QVector3D> tilted = XGeometricTool::CreateCone3D(5, a, b, tiltedBase);
        QAV_NEAR2(tilted.first(), b, 1e-3);
        for (int i = 1; i < tilted.size(); ++i) {
            QVERIFY(Near(tilted[i].distanceToPoint(a), 5, 1e-3));
            // The axis is normalized, so the product is a length along it. Together with distance
            // 5 from a, a product of zero places the point on the rim circle.
            QVERIFY(std::fabs(QVector3D::dotProduct(tilted[i] - a, (b - a).normalized())) < 1e-3);
        }
        QList<QVector3D> untouched{QVector3D(1, 1, 1)};
        // Equal ends give no axis: the mantle is empty and the base list keeps just its old point.
        QVERIFY(XGeometricTool::CreateCone3D(5, a, a, untouched).isEmpty());
        QCOMPARE(untouched.size(), 1);
    }
};

// Constructed at program start like any namespace-scope object. It has to follow the class, since
// the template argument is used here.
const RegisterGeometryTest<TestGeometricSolid> registration;

} // namespace

#include "tst_geometric_tool_solid.moc"
