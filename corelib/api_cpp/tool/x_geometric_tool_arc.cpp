// Geometric tool: arc relations, circle centres, arc point lists, circle and arc crossings, Bezier curves.
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/tool/x_geometric_tool_math.h"
#include <algorithm>

namespace qav::core {

using namespace geometry;

namespace {

// asin of a chord ratio; a ratio beyond 1 by rounding only is taken as 1.
double ChordAsin(double ratio) { return std::asin(std::clamp(ratio, -1.0, 1.0)); }

// The chord fits the circle: at most the diameter, or beyond it by less than the same-point tolerance.
bool ChordFits(double cl, double r) { return std::fabs(r) > kZero && std::fabs(cl) < 2.0 * std::fabs(r) + kSame; }

// Appends the arc around c from begin to end (counter-clockwise, degrees) after the checks of the
// by-angle operation; k + 1 points.
void AppendArc(double r, double begin, double end, const D2& c, int count, QVector<QVector2D>& out)
{
    // Angles outside the range are held at its ends, not wrapped: 370 becomes 360 and not 10.
    // Callers have to bring directions into one turn beforehand.
    begin = std::clamp(begin, 0.0, 360.0);
    end = std::clamp(end, 0.0, 360.0);
    // An end smaller than the begin means that the arc passes through direction 0: from 350 to 10
    // the sweep is 360 - 350 + 10 = 20 degrees.
    const double sweep = begin <= end ? end - begin : 360.0 - begin + end;
    const double len = sweep * kPi * r / 180.0;
    // Limits the list to about one point per unit of arc length, so a large count on a tiny arc
    // does not pile up points.
    if (double(count) > len)
        count = len < 1.0 ? 1 : TruncToInt(len);
    // Counts steps, not points. A count of 1 or less still gives one step, so that begin and end
    // are both present and the division by k below is valid.
    const int k = count > 1 ? count - 1 : 1;
    out.reserve(out.size() + k + 1);
    // Each direction is computed from begin and i, not by adding steps up, so rounding does not
    // build up along the arc.
    for (int i = 0; i < k; ++i)
        out.append((c + UnitOfAngle(begin + sweep / k * i) * r).ToVector());
    // The last point comes from end itself, since begin plus k rounded steps might miss it
    // slightly.
    out.append((c + UnitOfAngle(end) * r).ToVector());
}

// Centre of the circle of radius |r| through a and b, in double; false when there is none.
bool CircleCentre(const D2& a, const D2& b, double r, bool left, D2& centre, XInfo* info)
{
    // Compared per axis, so (0, 0) and (0.009, 0.009) count as one point although they are 0.0127
    // apart. This also keeps the division by c below away from zero.
    if (std::fabs(a.x - b.x) < kSame && std::fabs(a.y - b.y) < kSame) {
        if (info)
            info->Append(XLanguageContentType(10151));
        return false;
    }
    r = std::fabs(r);
    const double c = (b - a).Length();
    // The condition is written as the negation of the accepted case, so a NaN radius, for which
    // both comparisons are false, is refused too.
    if (!(std::fabs(c - 2.0 * r) < kSame || c < 2.0 * r)) {
        if (info)
            info->Append(XLanguageContentType(10152));
        return false;
    }
    const D2 m = (a + b) * 0.5;
    const double h = c / 2.0;
    // Arch height of the chord (a radius within 0.01 of half the chord counts as half the chord);
    // the distance from the chord's middle to the centre is never negative.
    const double rr = std::fabs(r - h) < kSame ? h : r;
    // Near a semicircle the square root magnifies tiny differences: r = 5.005 over half chord 5
    // would put the centre 0.22 from the chord. With rr taken as 5, ah is 5 and d only 0.005. If r
    // is slightly too short instead, d would be negative and is held at 0, so the centre is the
    // chord's middle.
    const double ah = rr - std::sqrt(std::max(0.0, rr * rr - h * h));
    const double d = std::max(0.0, r - ah);
    const D2 u = (b - a) * (1.0 / c);
    // For a chord along +x, u = (1, 0) gives (0, -1), the right-hand side with y up. Subtracting
    // the distance puts the centre on the left.
    const D2 rightNormal(u.y, -u.x);
    centre = m + rightNormal * (left ? -d : d);
    return true;
}

// Crossing points of the line a-b (unit direction u, foot F of the centre, distance w) with a
// circle of radius r: F - h u first, then F + h u.
void LineCircleCrossings(const D2& f, const D2& u, double r, double w, D2& p1, D2& p2)
{
    // Half the chord that the circle cuts from the line. The lower bound of 0 keeps rounding at w
    // close to r from giving the root of a negative number.
    const double h = std::sqrt(std::max(0.0, r * r - w * w));
    p1 = f - u * h;
    p2 = f + u * h;
}

// Tells whether the direction from c to p lies on the arc, ends included and without tolerance.
// The range is walked counter-clockwise, from s to e for a positive height and from e to s for a
// negative one, which matches a centre to the left or right of s-e.
bool InArcRange(const D2& s, const D2& e, double ah, const D2& c, const D2& p)
{
    const D2 from = ah >= 0 ? s : e;
    const D2 to = ah >= 0 ? e : s;
    const double alpha = DirectionAngle(from.x - c.x, from.y - c.y);
    const double beta = DirectionAngle(to.x - c.x, to.y - c.y);
    const double gamma = DirectionAngle(p.x - c.x, p.y - c.y);
    // When alpha is greater than beta the arc passes through direction 0 and the range splits in
    // two: from 350 to 10, both 355 and 5 are inside and 180 is not.
    if (alpha <= beta)
        return alpha <= gamma && gamma <= beta;
    return gamma >= alpha || gamma <= beta;
}

// Lifts the plane points into space to reuse the one segment test. n counts decimals as elsewhere:
// 1 allows 0.1, 6 allows a millionth.
bool OnSegment2D(const QVector2D& a, const QVector2D& b, const D2& p, int n)
{
    return PointOnSegment(D3(D2(a)), D3(D2(b)), D3(p), Tolerance(n));
}

} // namespace

// ---- Arc relations ----

double XGeometricTool::GetRadius(double cl, double ah, XInfo& info)
{
    // Failure is the starting state, so every early exit reports it. A chord or height near zero
    // leaves without a message, and callers have to test the flag instead of looking for text.
    info.SetIsFunResult(false);
    if (std::fabs(cl) <= kZero || std::fabs(ah) <= kZero)
        return 0.0;
    cl = std::fabs(cl);
    ah = std::fabs(ah);
    // Half the chord is the height of a semicircle, and a higher arc would be more than that.
    // Equality is accepted, which SignedRadiusByAh needs after cutting the height to exactly this
    // limit.
    if (ah <= cl / 2.0) {
        info.SetIsFunResult(true);
        // Chord 6 and height 1 give 36 / 8 + 0.5 = 5. The result is never negative; a caller that
        // needs the side has to put the sign back.
        return cl * cl / (8.0 * ah) + ah / 2.0;
    }
    info.Append(XLanguageContentType(785));
    info.Append(QStringLiteral(":"));
    info.Append(XLanguageContentType(563));
    info.Append(NumberText(cl));
    info.Append(XLanguageContentType(562));
    info.Append(NumberText(ah));
    info.SetWarning();
    return 0.0;
}

bool XGeometricTool::GetArchHeight(double cl, double r, double& ah, XInfo& info)
{
    r = std::fabs(r);
    const double h = std::fabs(cl) / 2.0;
    // Must come before the r < h test, so that a radius short by less than 0.01 counts as a
    // semicircle instead of failing. Radius 4.995 under chord 10 gives height 5.
    if (std::fabs(r - h) < kSame) {
        r = h;
    } else if (r < h) {
        info.Append(XLanguageContentType(10163));
        return false;
    }
    ah = r - std::sqrt(std::max(0.0, r * r - h * h));
    return true;
}

double XGeometricTool::GetChordLength(double al, double r)
{
    if (std::fabs(r) <= kZero)
        return 0.0;
    return 2.0 * r * std::sin(al / (2.0 * r));
}

bool XGeometricTool::GetChordLengthByAH(double ah, double r, double& cl, XInfo& info)
{
    ah = std::fabs(ah);
    r = std::fabs(r);
    if (r <= kZero) {
        info.Append(XLanguageContentType(10153));
        info.Append(QStringLiteral(":"));
        info.Append(XLanguageContentType(100));
        return false;
    }
    if (ah > r / 2.0) {
        info.Append(XLanguageContentType(10037));
        return false;
    }
    cl = 2.0 * r * std::sin(std::acos((r - ah) / r));
    return true;
}

double XGeometricTool::GetChordLengthByCA(double ca, double r) { return 2.0 * r * std::sin(ca / 2.0); }

// A chord longer than the diameter has no central angle: 0 instead of a NaN.
double XGeometricTool::GetCenterAngle(double cl, double r)
{
    if (!ChordFits(cl, r))
        return 0.0;
    // ChordFits lets the chord exceed the diameter by a little, so the ratio may be slightly above
    // 1; ChordAsin then holds the angle at pi.
    return 2.0 * ChordAsin(std::fabs(cl) / (2.0 * std::fabs(r)));
}

double XGeometricTool::GetCenterAngleByAL(double al, double r)
{
    if (std::fabs(r) <= kZero)
        return 0.0;
    return std::fabs(al) / std::fabs(r);
}

double XGeometricTool::GetArcLength(double r, double deg) { return r * kPi * deg / 180.0; }

// A chord longer than the diameter has no arc: 0 instead of a NaN.
double XGeometricTool::GetArcLengthByCL(double cl, double r)
{
    if (!ChordFits(cl, r))
        return 0.0;
    return 2.0 * r * ChordAsin(std::fabs(cl) / (2.0 * std::fabs(r)));
}

double XGeometricTool::GetArcuateArea(double cl, double ah)
{
    XInfo local;
    const double r = GetRadius(cl, ah, local);
    if (!local.GetIsFunResult() || r <= kZero)
        return 0.0;
    const double al = 2.0 * r * ChordAsin(std::fabs(cl) / (2.0 * r));
    return (std::fabs(al) * r - (r - std::fabs(ah)) * std::fabs(cl)) / 2.0;
}

double XGeometricTool::GetArcuateArea(double cl, double r, double al, double ah)
{
    return (std::fabs(al) * std::fabs(r) - (std::fabs(r) - std::fabs(ah)) * std::fabs(cl)) / 2.0;
}

// ---- Centres and middles ----

QVector2D XGeometricTool::GetCircleCenter(const QVector2D& a, const QVector2D& b, double r, bool left, XInfo& info)
{
    info.SetIsFunResult(false);
    D2 centre;
    // A failure returns a, which looks like an ordinary point, so callers must check info. left
    // names the side of the centre when going from a to b with y up: (0, 0) to (6, 0) with radius
    // 5 gives (3, 4) for true and (3, -4) for false.
    if (!CircleCentre(D2(a), D2(b), r, left, centre, &info))
        return a;
    info.SetIsFunResult(true);
    return centre.ToVector();
}

QVector2D XGeometricTool::GetArcMiddle(const QVector2D& a, const QVector2D& b, double r, XInfo& info)
{
    info.SetIsFunResult(false);
    // Set ahead of the checks, so that each failing exit below carries the warning.
    info.SetWarning();
    if (std::fabs(r) <= kZero) {
        info.AppendList({10434, QStringLiteral(":"), 100, 10153, QStringLiteral("r"), NumberText(std::fabs(r))});
        return QVector2D();
    }
    const double chord = (D2(b) - D2(a)).Length();
    // Catches a chord of practically no length with a message that shows both points. Longer
    // chords still under the same-point tolerance are refused by CircleCentre with its own
    // message.
    if (chord <= kZero) {
        info.AppendList({10434, QStringLiteral(":"), 563, 10153, QStringLiteral("p1"), PointText(a),
                         QStringLiteral("p2"), PointText(b)});
        return QVector2D();
    }
    D2 centre;
    if (!CircleCentre(D2(a), D2(b), r, true, centre, &info))
        return QVector2D();
    info.SetIsFunResult(true);
    // Half the central angle, in degrees for Rotate: chord 6 on radius 5 gives asin(0.6), about
    // 36.87.
    const double half = ChordAsin(chord / (2.0 * std::fabs(r))) * 180.0 / kPi;
    return Rotate(D2(a), centre, half).ToVector();
}

// ---- Arc point lists ----

void XGeometricTool::GetArcPointList(double r, double begin, double end, const QVector2D& c, int count,
                                     QVector<QVector2D>& out, XInfo& info)
{
    info.SetIsFunResult(false);
    r = std::fabs(r);
    // Judged on the angles as passed, before AppendArc clamps them. A full circle has to be given
    // as 0 to 360, since equal angles are refused.
    if (r <= 0 || std::fabs(begin - end) < kSame) {
        info.Append(XLanguageContentType(10165));
        info.Append(XLanguageContentType(100));
        info.Append(QStringLiteral(":") + NumberText(r));
        info.Append(XLanguageContentType(101));
        info.Append(QStringLiteral(":") + NumberText(begin));
        info.Append(XLanguageContentType(102));
        info.Append(QStringLiteral(":") + NumberText(end));
        info.Append(XLanguageContentType(91));
        info.Append(QStringLiteral(":") + QString::number(count));
        info.SetWarning();
        return;
    }
    AppendArc(r, begin, end, D2(c), count, out);
    info.SetIsFunResult(true);
}

void XGeometricTool::GetArcPointList(double r, const QVector2D& a, const QVector2D& b, int count,
                                     QVector<QVector2D>& out, XInfo& info)
{
    info.SetIsFunResult(false);
    if (std::fabs(r) <= kZero) {
        info.AppendList({10153, QStringLiteral(":"), 100});
        return;
    }
    D2 c;
    // The centre lies to the right of a-b for a positive radius. There the way from a to b is
    // clockwise, which decides the branch below.
    if (!CircleCentre(D2(a), D2(b), r, !(r > 0), c, &info))
        return;
    const D2 ca = D2(a) - c;
    const D2 cb = D2(b) - c;
    const double angleA = DirectionAngle(ca.x, ca.y);
    const double angleB = DirectionAngle(cb.x, cb.y);
    // out may already hold earlier edges of an outline; the end points are later written relative
    // to this index.
    const int first = out.size();
    if (r > 0) {
        // Arcs are generated counter-clockwise only, so the clockwise one is built from b to a in
        // a separate list and then copied backwards. Working in place would disturb points already
        // in out.
        QVector<QVector2D> scratch;
        GetArcPointList(r, angleB, angleA, c.ToVector(), count, scratch, info);
        // Happens for a very short piece of a large circle: chord 1 on radius 10000 spans about
        // 0.006 degrees, below the 0.01 that the angle form requires. out is still unchanged at
        // this point.
        if (!info.GetIsFunResult())
            return;
        for (int i = scratch.size() - 1; i >= 0; --i)
            out.append(scratch[i]);
    } else {
        GetArcPointList(r, angleA, angleB, c.ToVector(), count, out, info);
        if (!info.GetIsFunResult())
            return;
    }
    // The list runs exactly from a to b, so that neighbouring edges of an outline meet without a gap.
    out[first] = a;
    // At least two points have been appended, so this never overwrites the start.
    out[out.size() - 1] = b;
    info.SetIsFunResult(true);
}

namespace {

// The chord of an arc given by arch height: false, with a warning, when a and b coincide.
bool ArcChordByAh(const QVector2D& a, const QVector2D& b, double& d, XInfo& info)
{
    // Written even when the test below fails; a caller may use d only after a true result.
    d = (D2(b) - D2(a)).Length();
    if (d > kZero)
        return true;
    info.AppendList({10313, QStringLiteral(":"), 563});
    info.SetWarning();
    return false;
}

// The signed radius (negative for a negative arch height) of the arc of arch height `ah` over a
// chord of length `d`, the height limited to half the chord. False when the caller is done: a flat
// arc is the chord itself, appended as a success; a failed radius leaves its message in `info`.
bool SignedRadiusByAh(double ah, const QVector2D& a, const QVector2D& b, double d, QVector<QVector2D>& out,
                      double& r, XInfo& info)
{
    if (std::fabs(ah) <= kZero) {
        out.append(a);
        out.append(b);
        info.SetIsFunResult(true);
        return false;
    }
    // GetRadius refuses a height above half the chord, so the excess is cut here and the sign
    // kept: -5 over chord 6 becomes -3.
    if (std::fabs(ah) > d / 2.0)
        ah = std::copysign(d / 2.0, ah);
    r = XGeometricTool::GetRadius(d, ah, info);
    if (!info.GetIsFunResult())
        return false;
    // GetRadius works on absolute values, so the side of the arc is restored here for the signed
    // GetArcPointList.
    if (ah < 0)
        r = -r;
    return true;
}

} // namespace

void XGeometricTool::GetArcPointListByAh(double ah, const QVector2D& a, const QVector2D& b, int count,
                                         QVector<QVector2D>& out, XInfo& info)
{
    info.SetIsFunResult(false);
    double d = 0.0;
    double r = 0.0;
    // The order matters: the first call fills d, which the second needs, and || skips the second
    // when there is no chord. A flat arc also stops here, already appended and marked as a
    // success.
    if (!ArcChordByAh(a, b, d, info) || !SignedRadiusByAh(ah, a, b, d, out, r, info))
        return;
    GetArcPointList(r, a, b, count, out, info);
}

void XGeometricTool::GetArcDottedLineByAh(double ah, const QVector2D& a, const QVector2D& b,
                                          QVector<QVector2D>& out, double gap, XInfo& info)
{
    info.SetIsFunResult(false);
    double d = 0.0;
    if (!ArcChordByAh(a, b, d, info))
        return;
    // Tested before the radius, so a flat arc with too small a gap is refused as well instead of
    // returning its chord. It also keeps the later division by gap away from zero.
    if (gap < 1) {
        X_LOG_INFO << "XGeometricTool::GetArcDottedLineByAh线段间隙小于1";
        info.Append(XLanguageContentType(10313));
        info.SetWarning();
        return;
    }
    double r = 0.0;
    if (!SignedRadiusByAh(ah, a, b, d, out, r, info))
        return;
    const double al = GetArcLengthByCL(d, r);
    // r is signed and so is the arc length, hence the absolute value. An arc shorter than the gap
    // gives a count of 0, and the list is then just a and b.
    GetArcPointList(r, a, b, TruncToInt(std::fabs(al) / gap), out, info);
}

bool XGeometricTool::GetArcDeviation(const QVector<QVector2D>& pts, double x, QVector2D& p1, QVector2D& p2,
                                     XInfo& info)
{
    const int n = pts.size();
    if (n > 1 && x > 0) {
        const double step = (D2(pts[1]) - D2(pts[0])).Length();
        // An offset of at least 1 keeps the results off the end points, also when x is shorter
        // than one step or the first two points coincide.
        const int k = std::max(1, step > 0 ? TruncToInt(x / step) : 1);
        // Each offset may use up less than a sixth of the list, so at least 7 points are needed.
        // This also keeps both indices valid and p1 before p2. The 64-bit product cannot overflow
        // for a large k.
        if (qint64(6) * k < n) {
            p1 = pts[k];
            p2 = pts[n - 1 - k];
            return true;
        }
    }
    info.Append(XLanguageContentType(10283));
    info.SetWarning();
    return false;
}

// ---- Crossings ----

bool XGeometricTool::GetCircleCircleIntersect(const QVector2D& c1, double r1, const QVector2D& c2, double r2,
                                              QVector2D& p1, QVector2D& p2, bool& tangent, bool& concentric)
{
    tangent = false;
    concentric = false;
    const D2 a(c1);
    const D2 v = D2(c2) - a;
    const double d = v.Length();
    // Has to come first, because the steps below divide by d.
    if (d < kSame) {
        concentric = true;
        return false;
    }
    // Tested before the distance check, so circles apart by less than 0.01 still count as
    // touching. The contact point lies r1 along the line of centres.
    if (std::fabs(d - (r1 + r2)) < kSame) {
        tangent = true;
        p1 = (a + v * (r1 / d)).ToVector();
        return false;
    }
    // The circles are too far apart, or one lies within the other, inner contact included. Neither
    // flag is set in these cases.
    if (d > r1 + r2 || d <= std::fabs(r1 - r2))
        return false;
    const double d2 = d * d;
    // The point where the line of centres meets the common chord. With both radii 5 and d = 6 the
    // factor is 36 / 72, half way.
    const D2 p0 = a + v * ((d2 + r1 * r1 - r2 * r2) / (2.0 * d2));
    const double f = std::sqrt(std::max(0.0, ((r1 + r2) * (r1 + r2) - d2) * (d2 - (r1 - r2) * (r1 - r2))));
    // Half the common chord, at right angles to the line of centres. In the same example f =
    // sqrt(64 * 36) = 48, and (0, -6) * 48 / 72 gives (0, -4), so p1 lies to the right of c1-c2
    // with y up.
    const D2 across = D2(v.y, -v.x) * (f / (2.0 * d2));
    p1 = (p0 + across).ToVector();
    p2 = (p0 - across).ToVector();
    return true;
}

bool XGeometricTool::GetLineCircleIntersect(const QVector2D& a, const QVector2D& b, const QVector2D& c, double r,
                                            bool& tangent, QVector2D& p1, QVector2D& p2, bool& p1OnSegment,
                                            bool& p2OnSegment)
{
    tangent = false;
    p1OnSegment = false;
    p2OnSegment = false;
    r = std::fabs(r);
    const D2 da(a);
    const double len = (D2(b) - da).Length();
    if (len <= kZero || r <= kZero)
        return false;
    const D2 u = (D2(b) - da) * (1.0 / len);
    // Foot of the perpendicular from the centre onto the endless line; it may lie outside a-b.
    const D2 f = da + u * (D2(c) - da).Dot(u);
    const double w = (D2(c) - f).Length();
    // Comes before the miss test, so a line just outside the circle still counts as touching. p1
    // is then the foot on the line, not a point exactly on the circle.
    if (std::fabs(w - r) < kCoarse) {
        tangent = true;
        p1 = f.ToVector();
        p1OnSegment = OnSegment2D(a, b, f, 1);
        return true;
    }
    if (w > r)
        return false;
    // Also for a line through (or within 0.1 of) the centre the crossings are taken on the line
    // itself and their segment flags are computed.
    D2 q1, q2;
    LineCircleCrossings(f, u, r, w, q1, q2);
    p1 = q1.ToVector();
    p2 = q2.ToVector();
    p1OnSegment = OnSegment2D(a, b, q1, 1);
    p2OnSegment = OnSegment2D(a, b, q2, 1);
    return true;
}

void XGeometricTool::GetLineArcIntersect(const QVector2D& a, const QVector2D& b, const QVector2D& s,
                                         const QVector2D& e, double ah, bool& tangent, QVector2D& p1, QVector2D& p2,
                                         bool& p1OnSegment, bool& p1OnArc, bool& p2OnSegment, bool& p2OnArc,
                                         XInfo& info)
{
    info.SetIsFunResult(false);
    // Cleared before the first exit, so callers never read stale flags. p1 and p2 are not reset
    // and mean something only when a touch or a success is reported.
    tangent = p1OnSegment = p1OnArc = p2OnSegment = p2OnArc = false;
    if (std::fabs(ah) <= kZero) {
        info.AppendList({10153, QStringLiteral(":"), 562});
        return;
    }
    const double chord = (D2(e) - D2(s)).Length();
    if (chord <= kZero) {
        info.AppendList({10153, QStringLiteral(":"), 563});
        return;
    }
    const double r = GetRadius(chord, ah, info);
    if (!info.GetIsFunResult())
        return;
    info.Clear();
    const D2 da(a);
    const double len = (D2(b) - da).Length();
    if (len <= kZero) {
        info.AppendList({10153, QStringLiteral(":"), 49, 74});
        return;
    }
    D2 c;
    // r is positive here, so the side comes from the sign of ah alone, the same rule that
    // InArcRange applies below.
    if (!CircleCentre(D2(s), D2(e), r, ah >= 0, c, &info))
        return;
    info.Clear();
    const D2 u = (D2(b) - da) * (1.0 / len);
    const D2 f = da + u * (c - da).Dot(u);
    const double w = (c - f).Length();
    // Uses a tighter tolerance than GetLineCircleIntersect, and no segment or arc flag is computed
    // for the contact point.
    if (std::fabs(w - r) < kSame) {
        tangent = true;
        p1 = f.ToVector();
        return;
    }
    if (w > r)
        return;
    // The line passes through the centre. This adds a message and a warning only; both crossings
    // are still computed and reported.
    if (std::fabs(f.x - c.x) <= 1e-6 && std::fabs(f.y - c.y) <= 1e-6) {
        info.Append(XLanguageContentType(10318));
        info.SetWarning();
    }
    D2 q1, q2;
    LineCircleCrossings(f, u, r, w, q1, q2);
    p1 = q1.ToVector();
    p2 = q2.ToVector();
    // The flags are judged on the exact crossings, not on their single-precision copies.
    p1OnSegment = OnSegment2D(a, b, q1, 6);
    p2OnSegment = OnSegment2D(a, b, q2, 6);
    p1OnArc = InArcRange(D2(s), D2(e), ah, c, q1);
    p2OnArc = InArcRange(D2(s), D2(e), ah, c, q2);
    info.SetIsFunResult(true);
    // Hands the centre to the caller under the key "cc", rounded to single precision, so that it
    // need not be worked out again.
    info.AppendParam(QStringLiteral("cc"), QVariant::fromValue(c.ToVector()));
}

void XGeometricTool::GetArcArcIntersect(const QVector2D& s1, const QVector2D& e1, double ah1, const QVector2D& s2,
                                        const QVector2D& e2, double ah2, bool& tangent, bool& concentric,
                                        QVector2D& p1, QVector2D& p2, bool& p1OnArc1, bool& p1OnArc2,
                                        bool& p2OnArc1, bool& p2OnArc2, XInfo& info)
{
    info.SetIsFunResult(false);
    tangent = concentric = p1OnArc1 = p1OnArc2 = p2OnArc1 = p2OnArc2 = false;
    if (std::fabs(ah1) < 0.0001 || std::fabs(ah2) < 0.0001) {
        info.AppendList({10153, QStringLiteral(":"), 562});
        return;
    }
    const double chord1 = (D2(e1) - D2(s1)).Length();
    const double chord2 = (D2(e2) - D2(s2)).Length();
    if (chord1 < 0.0001 || chord2 < 0.0001) {
        info.AppendList({10153, QStringLiteral(":"), 563});
        return;
    }
    const double r1 = GetRadius(chord1, ah1, info);
    if (!info.GetIsFunResult())
        return;
    const double r2 = GetRadius(chord2, ah2, info);
    if (!info.GetIsFunResult())
        return;
    // The successful GetRadius calls left the flag true. Without this reset, a failed centre or
    // circles that do not cross would be reported as a success.
    info.SetIsFunResult(false);
    D2 c1, c2;
    if (!CircleCentre(D2(s1), D2(e1), r1, ah1 >= 0, c1, &info)
        || !CircleCentre(D2(s2), D2(e2), r2, ah2 >= 0, c2, &info))
        return;
    // Also leaves on a touch, after tangent and p1 have been filled in. The centres go in as
    // single-precision vectors, so the crossings carry that rounding.
    if (!GetCircleCircleIntersect(c1.ToVector(), r1, c2.ToVector(), r2, p1, p2, tangent, concentric))
        return;
    p1OnArc1 = InArcRange(D2(s1), D2(e1), ah1, c1, D2(p1));
    p1OnArc2 = InArcRange(D2(s2), D2(e2), ah2, c2, D2(p1));
    p2OnArc1 = InArcRange(D2(s1), D2(e1), ah1, c1, D2(p2));
    p2OnArc2 = InArcRange(D2(s2), D2(e2), ah2, c2, D2(p2));
    info.SetIsFunResult(true);
}

bool XGeometricTool::IsPointInArc2D(const QVector2D& s, const QVector2D& e, double ah, const QVector2D& c,
                                    const QVector2D& p)
{
    return InArcRange(D2(s), D2(e), ah, D2(c), D2(p));
}

// ---- Bezier curves ----

bool XGeometricTool::GetBezier(const QList<QVector2D>& ctrl, QList<QVector2D>& out, int count, XInfo& info)
{
    // Added before any check, so text in info does not mean failure.
    info.Append(XLanguageContentType(977));
    if (ctrl.size() != 3 && ctrl.size() != 4) {
        X_LOG_DEBUG << "创建贝赛尔曲线，请指定3个或4个顶点。当前：" << ctrl.size();
        return false;
    }
    if (count < 3) {
        info.Append(XLanguageContentType(18));
        const int part = info.Append(XLanguageContentType(10306));
        info.Insert(part, 0, QStringLiteral("3")); // the placeholder belongs to the "minimum" text
        return false;
    }
    // Emptied only after the checks, so a refused call leaves the caller's list as it was.
    out.clear();
    const double step = double(1.0f / float(count - 1));
    out.append(ctrl.first());
    double t = 0.0;
    for (int k = 1; k <= count - 2; ++k) {
        // count = 5 gives the steps 0.25, 0.5 and 0.75; the values 0 and 1 are covered by the
        // control points themselves.
        t += step;
        QVector<D2> level;
        for (const QVector2D& p : ctrl)
            level.append(D2(p));
        // De Casteljau's scheme: each pass replaces neighbouring points by the point at share t
        // between them until one is left. For (0, 0), (5, 10), (10, 0) at t = 0.5 the passes give
        // (2.5, 5), (7.5, 5) and then (5, 5).
        while (level.size() > 1) {
            QVector<D2> next;
            for (int i = 0; i + 1 < level.size(); ++i) {
                const D2& p = level[i];
                const D2& q = level[i + 1];
                // StepAlong takes a distance, so the share t is multiplied by the length of the
                // piece.
                next.append(StepAlong(p, q, t * (q - p).Length()));
            }
            level = next;
        }
        out.append(level.first().ToVector());
    }
    // Copied, not computed, because the summed t would not reach exactly 1.
    out.append(ctrl.last());
    return true;
}

} // namespace qav::core
