// Static plane and space geometry under every drawing, picking and production computation.
#pragma once
#include "api_cpp/other/x_coordinate_axis.h"
#include "api_cpp/other/x_rotation_order.h"
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QList>
#include <QMatrix4x4>
#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

namespace qav::entity::doorwindow {
// A forward declaration is enough for reference parameters and even for a by-value return in a
// declaration. Code that calls the GetArrow overload returning an entity needs the full
// definition, so it must include that class's own header.
class XStraightLineEntity;
} // namespace qav::entity::doorwindow

namespace qav::core {

// The geometry toolbox: no data, only static operations on Qt value types. Angles are in degrees
// unless a name says radians; an int precision n means the tolerance 10^-n.
class QAV_CORE_API XGeometricTool
{
public:
    // The implicit copy constructor is deleted as well, because a move assignment is declared
    // below. Neither default nor copy construction gives an instance, so the operations are called
    // through the class name.
    XGeometricTool() = delete;
    // Both assignments just return *this, since the class has no state to copy or move.
    XGeometricTool& operator=(const XGeometricTool&) { return *this; }
    XGeometricTool& operator=(XGeometricTool&&) noexcept { return *this; }

    // ---- Numbers and comparisons ----
    static double AngleToRadian(double deg);
    static double RadianToAngle(double rad);
    static double Round(double x, int n);
    // A size in millimetres as the whole millimetres that cutting lists, labels, sheet demands and
    // process drawings show: rounded to the nearest (halves up, as Round), never truncated, so
    // 799.9999 is 800 everywhere. NaN gives 0; sizes beyond int are held at its bounds.
    static int RoundMm(double mm);
    static bool GetDoubleEqual(double a, double b, int n);
    static bool GetContainsByDouble(const QList<double>& list, double x, int n);
    // QVector2D and QVector3D store floats. Near 10000 neighbouring floats lie about 0.001 apart,
    // so two such coordinates are either equal or differ by at least that step, and a larger n
    // cannot separate them any further.
    static bool GetVector2dEqual(const QVector2D& a, const QVector2D& b, int n);
    static bool GetCompareByPoint(const QVector2D& a, const QVector2D& b, int n);
    static bool GetVector3dEqual(const QVector3D& a, const QVector3D& b, int n);
    static bool GetCompareByPoint(const QVector3D& a, const QVector3D& b, int n);
    static bool GetIsContainsPoint(const QList<QVector3D>& list, const QVector3D& p, int n);

    // ---- Distances and middles ----
    static double GetDistance(const QPoint& a, const QPoint& b);
    static double GetDistance(const QVector2D& a, const QVector2D& b);
    static double GetDistance3D(const QVector3D& a, const QVector3D& b);
    static double GetDistance3D(double x1, double y1, double z1, double x2, double y2, double z2);
    static QVector2D GetMiddle(const QVector2D& a, const QVector2D& b);
    static QVector3D GetMiddle3D(const QVector3D& a, const QVector3D& b);
    static QVector2D GetFootDrop(const QVector2D& a, const QVector2D& b, const QVector2D& p);
    static QVector3D GetFootDrop3D(const QVector3D& a, const QVector3D& b, const QVector3D& p);
    static double GetPointToLineDistance3D(const QVector3D& a, const QVector3D& b, const QVector3D& p);
    static double GetPointToLineDistance(const QVector2D& a, const QVector2D& b, const QVector2D& p);
    static double GetPointToLineDistance(const QPointF& a, const QPointF& b, const QPointF& p);

    // ---- Angles ----
    static double GetAngle(double dx, double dy);
    static double GetAngle(const QVector2D& a, const QVector2D& b);
    static double GetAngle(const QPoint& a, const QPoint& b);
    static double GetAngle(const QVector2D& a, const QVector2D& b, const QVector2D& c);
    static double GetAngleIncluded(double a, double b);
    static double GetAngle3D(const QVector3D& a, const QVector3D& b, const QVector3D& c);
    static double GetAngleDotProduct(const QVector3D& u, const QVector3D& w, double* dot = nullptr);

    // ---- Points on lines ----
    static QVector2D GetPointByLine(const QVector2D& a, const QVector2D& b, double d);
    static QPoint GetPointByLine(const QPoint& a, const QPoint& b, int d);
    // The second argument selects the overload: a double is a direction in degrees, a QVector2D is
    // a second point that gives the direction.
    static QVector2D GetPointByLine(const QVector2D& a, double deg, double d);
    static QVector2D GetPointByLine(double x, double y, double deg, double d);
    static QVector2D GetPoint3(const QVector2D& a, const QVector2D& b, double d);
    static bool GetPointByAngleAndOffsetX(const QVector2D& base, double deg, double offset, QVector2D& out);
    static QVector2D GetImageCoord(const QVector2D& a, const QVector2D& b);

    // ---- Sides and orientation ----
    static bool GetSide(const QVector2D& a, const QVector2D& b, const QVector2D& p, double& side, XInfo& info,
                        int n);
    // The output side is an int here and a double in the overload above. A non-const reference
    // binds only to its own type, so the caller's variable must match the point type.
    static bool GetSide(const QPoint& a, const QPoint& b, const QPoint& p, int& side, XInfo& info);
    static bool IsClockwise(const QVector2D& a, const QVector2D& b, const QVector2D& c);
    static bool GetClockwise(const QList<QVector2D>& poly);
    static bool GetClockwise(const QVector<QPoint>& poly);
    static bool GetIsCounterclockwise(const QVector<QVector2D>& poly);
    static bool GetIsCounterclockwise(const QVector<QPoint>& poly);

    // ---- Segment intersection and containment ----
    static bool IsLineIntersect3D(const QVector3D& p1, const QVector3D& p2, const QVector3D& p3, const QVector3D& p4,
                                  QVector3D& x, bool& onFirst, bool& onSecond, int n);
    static bool IsLineIntersect2D(const QVector2D& p1, const QVector2D& p2, const QVector2D& p3, const QVector2D& p4,
                                  QVector2D& x, bool& onFirst, bool& onSecond, int n);
    static bool IsLineIntersectByPoint(const QPointF& p1, const QPointF& p2, const QPointF& p3, const QPointF& p4,
                                       QPointF& x, bool& onFirst, bool& onSecond, int n);
    static bool IsLineIntersectByPoint(const QPoint& p1, const QPoint& p2, const QPoint& p3, const QPoint& p4,
                                       QPoint& x, bool& onFirst, bool& onSecond);
    static bool IsLineIntersectByPoint(const QPoint& p1, const QPoint& p2, const QPoint& p3, const QPoint& p4,
                                       QPoint& x);
    static bool IsLineIntersect(const QVector2D& a, const QVector2D& b, const QVector2D& c, const QVector2D& d);
    static bool IsPointInLine3D(const QVector3D& a, const QVector3D& b, const QVector3D& p, int n);

    // ---- Arc relations: chord length, arch height, radius, central angle, arc length ----
    static double GetRadius(double cl, double ah, XInfo& info);
    // Height of the shorter arc over a chord, r - sqrt(r * r - h * h) with h = cl / 2, signs
    // ignored. Chord 6 on radius 5 gives 5 - sqrt(25 - 9) = 1. A chord that is too long returns
    // false, adds a message and leaves ah as it was.
    static bool GetArchHeight(double cl, double r, double& ah, XInfo& info);
    // Straight distance between the ends of an arc of length al. It grows until al reaches pi * r,
    // where it equals the diameter, and shrinks beyond that: r = 5 and al = 15.708 give 10. The
    // sign of r cancels out, and a radius near zero gives 0.
    static double GetChordLength(double al, double r);
    // Goes from the height to the chord through the half angle acos((r - ah) / r). For ah = 1 and
    // r = 5 the cosine is 0.8, the sine 0.6 and the chord 6. cl is written only on success, so
    // test the return value first.
    static bool GetChordLengthByAH(double ah, double r, double& cl, XInfo& info);
    // ca is in radians, the unit GetCenterAngle returns, and not in degrees. ca = pi / 3 on r = 5
    // gives 2 * 5 * 0.5 = 5. The arguments are not checked.
    static double GetChordLengthByCA(double ca, double r);
    // Returns radians from 0 to pi. The chord alone cannot tell the two arcs over it apart, and
    // the angle is that of the shorter one. A chord equal to the radius gives 2 * asin(0.5), about
    // 1.047.
    static double GetCenterAngle(double cl, double r);
    // Also in radians, with signs ignored and no limit at a full turn: al = 40 on r = 5 gives 8,
    // which is more than 2 * pi. A radius near zero gives 0.
    static double GetCenterAngleByAL(double al, double r);
    // deg is in degrees, so an angle from GetCenterAngle has to be converted first. The signs of
    // both arguments carry into the result: r = -100 and deg = 90 give about -157.08.
    static double GetArcLength(double r, double deg);
    // Length of the shorter arc over the chord, with the sign of r. A caller holding a signed
    // radius has to take the absolute value, as GetArcDottedLineByAh does. Chord 6 on radius 5
    // gives 10 * asin(0.6), about 6.435.
    static double GetArcLengthByCL(double cl, double r);
    // Area between chord and arc: the sector less the triangle below the chord. Chord 6 and height
    // 1 give radius 5 and arc 6.435, hence (6.435 * 5 - 4 * 6) / 2, about 4.09. Failures show only
    // as 0, for instance a height above half the chord, because the messages go to a local XInfo.
    static double GetArcuateArea(double cl, double ah);
    // The same area from values the caller already has, with no checks, so all four must belong to
    // one arc. The second argument is the radius here but the height in the two-argument form.
    static double GetArcuateArea(double cl, double r, double al, double ah);

    // ---- Centres, arc point lists, circle and arc intersections, Bezier curves ----
    static QVector2D GetCircleCenter(const QVector2D& a, const QVector2D& b, double r, bool left, XInfo& info);
    // Places the centre to the left of a-b and turns a about it by half the central angle.
    // Swapping a and b therefore mirrors the result across the chord, while the sign of r has no
    // effect. A failure returns (0, 0), which could also be a real point, so test
    // info.GetIsFunResult().
    static QVector2D GetArcMiddle(const QVector2D& a, const QVector2D& b, double r, XInfo& info);
    // Appends to out and keeps what is already there. count is a request: an arc of radius 10 over
    // 90 degrees is 15.7 long, so a count of 50 falls to 15. At least the two end points are
    // added, even for a count of 0 or less.
    static void GetArcPointList(double r, double begin, double end, const QVector2D& c, int count,
                                QVector<QVector2D>& out, XInfo& info);
    // The sign of r picks the side: with y up, a positive radius puts the centre to the right of
    // a-b, a negative one to the left. For a = (0, 0), b = (6, 0) and r = 5 the centre is (3, -4)
    // and the arc peaks at (3, 1). a and b must not refer to elements of out, because out may
    // reallocate while it grows and both are read again afterwards.
    static void GetArcPointList(double r, const QVector2D& a, const QVector2D& b, int count, QVector<QVector2D>& out,
                                XInfo& info);
    // A positive ah makes the arc bulge to the left of a-b (y up), a negative one to the right. A
    // height beyond half the chord is cut to a semicircle: ah = 5 over chord 6 becomes 3, radius
    // 3. A height near zero appends just a and b, whatever count says.
    static void GetArcPointListByAh(double ah, const QVector2D& a, const QVector2D& b, int count,
                                    QVector<QVector2D>& out, XInfo& info);
    // Turns the gap into a point count, arc length / gap truncated, and appends evenly spaced
    // points from a to b. An arc 6.435 long with gap 2 gets 3 points, hence 2 steps of about 3.22.
    // A gap below 1 is refused.
    static void GetArcDottedLineByAh(double ah, const QVector2D& a, const QVector2D& b, QVector<QVector2D>& out,
                                     double gap, XInfo& info);
    // Picks the points lying about x along the list from either end. With 20 points at spacing 10
    // and x = 25 the offset is 2 and the results are pts[2] and pts[17]. The spacing is read from
    // the first two points alone, so the list has to be evenly spaced. On failure p1 and p2 stay
    // untouched.
    static bool GetArcDeviation(const QVector<QVector2D>& pts, double x, QVector2D& p1, QVector2D& p2, XInfo& info);
    // True means two crossings. Circles touching from outside return false with tangent set and p1
    // filled, so a caller interested in contact must look at tangent too. With (0, 0) and (6, 0)
    // as centres and both radii 5, p1 is (3, -4) and p2 is (3, 4). The radii are used with their
    // signs and should not be negative.
    static bool GetCircleCircleIntersect(const QVector2D& c1, double r1, const QVector2D& c2, double r2,
                                         QVector2D& p1, QVector2D& p2, bool& tangent, bool& concentric);
    // Works on the endless line through a and b; the segment flags tell whether each crossing lies
    // between them. True also covers a touch, where only p1 is written, so check tangent before
    // using p2. For a = (-10, 3), b = (10, 3) and a circle of radius 5 at the origin, p1 is (-4,
    // 3) and p2 is (4, 3).
    static bool GetLineCircleIntersect(const QVector2D& a, const QVector2D& b, const QVector2D& c, double r,
                                       bool& tangent, QVector2D& p1, QVector2D& p2, bool& p1OnSegment,
                                       bool& p2OnSegment);
    // The arc is given by its ends and a signed height; with y up, a positive ah puts the centre
    // to the left of s-e. Both circle crossings are reported even when they miss the segment or
    // the arc, so a real hit needs both flags of that point. A touch fills tangent and p1 but
    // leaves the four flags false.
    static void GetLineArcIntersect(const QVector2D& a, const QVector2D& b, const QVector2D& s, const QVector2D& e,
                                    double ah, bool& tangent, QVector2D& p1, QVector2D& p2, bool& p1OnSegment,
                                    bool& p1OnArc, bool& p2OnSegment, bool& p2OnArc, XInfo& info);
    // Same height convention as GetLineArcIntersect, for both arcs. A point is shared by the arcs
    // only if its two flags are both true. When the circles touch from outside, tangent and p1 are
    // set, but info reports no success and the flags stay false.
    static void GetArcArcIntersect(const QVector2D& s1, const QVector2D& e1, double ah1, const QVector2D& s2,
                                   const QVector2D& e2, double ah2, bool& tangent, bool& concentric, QVector2D& p1,
                                   QVector2D& p2, bool& p1OnArc1, bool& p1OnArc2, bool& p2OnArc1, bool& p2OnArc2,
                                   XInfo& info);
    // Compares directions seen from c and ignores the distance, so p must already be known to lie
    // on the circle. With s = (0, 0), e = (6, 0), c = (3, 4) and ah = 1, the range runs from about
    // 233 to 307 degrees, and p = (3, -1) at 270 is inside. c has to be on the side that the sign
    // of ah implies.
    static bool IsPointInArc2D(const QVector2D& s, const QVector2D& e, double ah, const QVector2D& c,
                               const QVector2D& p);
    // Takes 3 or 4 control points and yields exactly count points, at least 3, starting and ending
    // on the outer control points. ctrl and out must be different lists, because out is emptied
    // before ctrl is read. Success shows only in the return value: info receives text in either
    // case.
    static bool GetBezier(const QList<QVector2D>& ctrl, QList<QVector2D>& out, int count, XInfo& info);

    // ---- Polygon measures ----
    static void GetPolylineArea(const QVector<QVector2D>& poly, XInfo& info);
    // Like the area above it this returns nothing, so a caller can get the outcome only through
    // info and must keep that object until it is read.
    static void GetPolylineCentroid(const QVector<QVector2D>& poly, XInfo& info);
    static double GetArea(const QVector3D& a, const QVector3D& b, const QVector3D& c);
    static double GetArea(const QVector2D& a, const QVector2D& b, const QVector2D& c);
    static QSizeF GetSizeByPolyline(const QVector<QVector2D>& poly);
    static bool GetMinAndMaxPoint(const QVector<QVector2D>& pts, QVector2D& min, QVector2D& max, bool init);
    static bool GetMinAndMaxPoint(const QVector<QVector3D>& pts, QVector3D& min, QVector3D& max, bool init);
    static bool GetMinAndMaxPoint(const QVector<QPoint>& pts, QPoint& min, QPoint& max, bool init);
    static int GetPolylinePointIndexByLeft(const QVector<QVector2D>& poly);

    // ---- Polygon tests ----
    static void GetIsSimplePolyline(const QVector<QVector2D>& poly, XInfo& info);
    static bool GetPointInPolygonByCv(const QVector<QVector2D>& poly, const QVector2D& p, int n);
    static bool GetPointInPolygon(const QVector<QPoint>& poly, const QPoint& p);
    static bool GetContactLineAndPolygons(const QVector2D& a, const QVector2D& b, const QVector<QVector2D>& poly,
                                          int n);
    static bool GetContactLineAndPolygons(const QPoint& a, const QPoint& b, const QVector<QPoint>& poly);
    static bool GetContactBetweenPolygons(const QVector<QVector2D>& pa, const QVector<QVector2D>& pb, int n);

    // ---- Edge operations and polygon transformations ----
    static void GetLineByOffset(const QVector2D& a, const QVector2D& b, double d, QVector2D& a2, QVector2D& b2,
                                XInfo& info);
    static void GetLineTranslation(const QVector2D& a, const QVector2D& b, bool left, double d, QVector2D& a2,
                                   QVector2D& b2, XInfo& info);
    static bool GetPolylineByPolyline(const QVector2D& a, const QVector2D& b, const QVector<QVector2D>& poly,
                                      QVector<QVector2D>& part1, QVector<QVector2D>& part2, int start, int n);
    static void MovePolylineVector(const QVector2D& target, QVector<QVector2D>& poly, int k);
    static QVector<QVector2D> SortCounterclockwise(const QVector<QVector2D>& poly);
    static void PolylineVectorToQPolygon(const QVector<QVector2D>& poly, QPolygon& out, double scale, bool flipY);
    static QList<QVector3D> P2vToP3l(const QVector<QVector2D>& pts);
    static QList<QVector2D> P3dToP2d(const QList<QVector3D>& pts);

    // ---- Triangulation into fans ----
    static QVector3D GetUnitNormal3D(const QVector<QVector3D>& poly, int k, XInfo& info);
    static bool GetPointInTriangle3D(const QVector3D& a, const QVector3D& b, const QVector3D& c,
                                     const QVector3D& p);
    static void GetTriangleFanByPolyline3D(const QVector<QVector3D>& poly, int start, QVector<QVector<int>>& fans,
                                           XInfo& info);
    // The inner lists hold ints and no coordinates, so poly has to be kept beside them.
    // GetTriangleByPolyline hands out points instead.
    static void GetTriangleFanByPolyline(const QVector<QVector2D>& poly, QVector<QVector<int>>& fans, XInfo& info);
    static void GetTriangleByPolyline(const QVector<QVector2D>& poly, QVector<QVector2D>& tris, XInfo& info);

    // ---- Space: planes and lines ----
    static bool GetVectorBy3Point(const QVector3D& a, const QVector3D& b, const QVector3D& c, QVector3D& n,
                                  XInfo& info);
    static bool GetIsCollinearBy3Point(const QVector3D& a, const QVector3D& b, const QVector3D& c);
    static bool GetIsCollinearBy3Point(int x1, int y1, int x2, int y2, int x3, int y3);
    static bool IsCoplanar(const QVector3D& a, const QVector3D& b, const QVector3D& c, const QVector3D& d);
    static QVector3D GetUnitVector(const QVector3D& a, const QVector3D& b);
    static double GetDistance3DToPlane(const QVector<QVector3D>& pts, const QVector3D& p, XInfo& info);
    static double GetDistance3DToPlane(const QVector3D& a, const QVector3D& b, const QVector3D& c,
                                       const QVector3D& p, XInfo& info);
    static bool GetLinePlaneCrossP3D(const QVector3D& p1, const QVector3D& p2, const QVector3D& n, QVector3D& x,
                                     XInfo& info);
    static bool GetLinePlaneCrossP3D(const QVector3D& p1, const QVector3D& p2, const QVector3D& q0,
                                     const QVector3D& q1, const QVector3D& q2, QVector3D& x, XInfo& info);
    static QVector3D GetLineSurfacesIntersection3D(const QVector3D& q0, const QVector3D& q1, const QVector3D& q2,
                                                   const QVector3D& l0, const QVector3D& l1, XInfo& info);
    static QVector3D GetLineSurfacesIntersection3D(const QVector3D& q0, const QVector3D& q1, const QVector3D& q2,
                                                   const QVector3D& l0, const QVector3D& l1, bool& onSegment,
                                                   bool& inTriangle, XInfo& info);
    static QVector3D GetLinePlaneCrossPByRange3D(const QVector3D& p1, const QVector3D& p2,
                                                 const QVector<QVector3D>& poly, XInfo& info, int n);
    // A void operation without output parameters other than info, so the answer has to be read
    // from there.
    static void GetIsParallelBy3D(const QVector3D& a, const QVector3D& b, const QVector3D& c, const QVector3D& d,
                                  XInfo& info);
    static void GetFootDropByTwoLine3D(const QVector3D& a, const QVector3D& b, const QVector3D& c,
                                       const QVector3D& d, XInfo& info);

    // ---- Space: containment ----
    static bool GetPointPtRect(const QVector3D& o, const QVector3D& e1, const QVector3D& e2, const QVector3D& p);
    static bool GetPointInPolyline3D(const QVector<QVector3D>& poly, const QVector3D& p, int n);
    static void GetPointInSelectCube3D(const QVector<QVector3D>& front, const QVector<QVector3D>& back,
                                       const QVector3D& p, XInfo& info);

    // ---- Space: points, rotations and arcs ----
    static QVector3D GetPointByLine3D(const QVector3D& a, const QVector3D& b, double d);
    static QList<QVector3D> GetPointByLine3D(const QVector3D& a, const QVector3D& b, const QList<double>& ds);
    static QVector3D GetFourthPointSimple(const QVector3D& a, const QVector3D& b, const QVector3D& c);
    static QVector3D GetPointByRAndXAngle(const QVector3D& c, double r, double deg);
    static QVector3D GetPointByRotate3D(const QVector3D& c, const QVector3D& p, XCoordinateAxis axis, double deg,
                                        double d);
    static QVector3D GetRotateAngle(const QVector3D& a, const QVector3D& p);
    static QVector3D GetVectorAngle3D(const QVector3D& a, const QVector3D& p);
    // Changes the caller's matrix in place. The order matters because rotations about different
    // axes do not commute: (1, 0, 0) turned 90 degrees about z and then y ends at (0, 1, 0), but
    // about y and then z at (0, 0, -1).
    static void SetRotationOrder(QMatrix4x4& m, XRotationOrder order, double ax, double ay, double az);
    static QVector3D GetCircleCenter3D(const QVector3D& a, const QVector3D& b, const QVector3D& c);
    static void GetArcPointList3D(const QVector3D& s, const QVector3D& m, const QVector3D& e, int count,
                                  QVector<QVector3D>& out, XInfo& info);

    // ---- Space polylines, sections and solids ----
    static XInfo SpacePolylineToXOYPlane(const QVector<QVector3D>& poly, int k, QVector<QVector3D>& out);
    // Returns its XInfo by value, as the operation above does, instead of filling one passed in;
    // the points go to out.
    static XInfo SpacePolylineCreateRect(const QVector<QVector3D>& poly, int k, double w, double h, double dx,
                                         double dy, QVector<QVector3D>& out);
    static void SlicingArcByFace(const QVector<QVector3D>& pts, const QVector3D& q0, const QVector3D& q1,
                                 const QVector3D& q2, QVector<QVector<QVector3D>>& pieces);
    static QList<QVector3D> CreateCone3D(double r, const QVector3D& a, const QVector3D& b, QList<QVector3D>& base);

    // ---- Rectangles and boxes (borders count as inside) ----
    static bool IsPointInRect(const QVector2D& p, const QVector2D& c1, const QVector2D& c2);
    static bool IsPointInRect(double x, double y, const QVector3D& c1, const QVector3D& c2);
    static bool IsPointInRect(double x, double y, double x1, double y1, double x2, double y2);
    static bool IsLineInRect(const QVector2D& a, const QVector2D& b, const QVector2D& c1, const QVector2D& c2);
    static bool IsLineInRect(double x1, double y1, double x2, double y2, const QVector3D& c1, const QVector3D& c2);
    static bool IsLineInRect(double x1, double y1, double x2, double y2, double cx1, double cy1, double cx2,
                             double cy2);
    static bool IsPointInCube(const QVector3D& p, const QVector3D& c1, const QVector3D& c2);
    static bool IsPointInCube(double x, double y, double z, double x1, double y1, double z1, double x2, double y2,
                              double z2);
    static QRectF GetRectFBy4_5(const QRectF& r, double margin);
    static QRectF GetRectFByRect(const QRectF& r, double ratio, double margin);

    // ---- Screen mapping ----
    static QPoint GetNormalizedScreen(const QVector2D& v, const QSize& size);
    // QPoint holds whole pixels, so a position that has passed through one cannot be recovered
    // more finely than the pixel it fell on.
    static QVector2D GetScreenNormalized(const QPoint& p, const QSize& size);
    static QPoint GetSpaceScreen(const QMatrix4x4& m, const QSize& size, const QVector3D& p);

    // ---- Pixel lines, dashed lines and marks ----
    static QVector<QPoint> GetLinePoint(const QPoint& a, const QPoint& b);
    static void GetAllPointByLine(const QPoint& a, const QPoint& b, QVector<QPoint>& out);
    static void GetDottedLine(QList<QVector2D>& out, double x1, double y1, double x2, double y2, double step);
    static QVector<QVector2D> GetDottedLineCoord(const QVector2D& a, const QVector2D& b, double step);
    static QVector<QVector3D> GetDottedLineCoord3D(const QVector3D& a, const QVector3D& b, double step);
    static QVector3D GetPoint3By3D(const QVector3D& p, const QVector3D& q, double d);
    // Marks at the end point E of a line, built from points across the line at E: a tick (a new
    // line), an open arrow head (three points) and a box of width w and height h (four points).
    static qav::entity::doorwindow::XStraightLineEntity GetArrow(
        const qav::entity::doorwindow::XStraightLineEntity& line, double size);
    // The list argument selects this form; without it the same line and size give an entity.
    static void GetArrow(const qav::entity::doorwindow::XStraightLineEntity& line, double size,
                         QList<QVector3D>& out);
    // Two numbers before the list select the box, one selects the arrow head.
    static void GetArrow(const qav::entity::doorwindow::XStraightLineEntity& line, double w, double h,
                         QList<QVector3D>& out);
};

} // namespace qav::core
