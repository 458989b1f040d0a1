// Frame, post and region construction: how each separator cuts a working region into its left
// and right regions.
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <cmath>
#include <memory>

namespace qav::entity::doorwindow {

using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XLanguageContentType;

namespace {

struct Marks
{
    bool frameOrPost = true;
    bool postLeftOrRight = true;
};

// Where one segment V -> N of the working region meets the left and right side lines.
struct Crossing
{
    bool found = false;
    QVector2D left, right;
    QVector2D leftTangent, rightTangent; // direction points for the corner angles
    bool arc = false;
    double radius = 0.0;
    double archSign = 1.0;
    // Both side lines cross this one arc twice: the separator begins and ends on it. The crossings
    // of each line are ordered along the arc from V.
    bool twice = false;
    QVector2D left2, right2, leftTangent2, rightTangent2;
};

// Position along the arc from `start` (degrees about the centre in the direction of travel).
double AlongArc(const QVector2D& centre, const QVector2D& start, const QVector2D& p, bool anticlockwise)
{
    double d = XGeometricTool::GetAngle(centre, p) - XGeometricTool::GetAngle(centre, start);
    if (!anticlockwise)
        d = -d;
    return d < 0 ? d + 360.0 : d;
}

Crossing Cross(const XPolylinePointEntity* v, const XPolylinePointEntity* n, const QVector2D& l1, const QVector2D& l2,
               const QVector2D& r1, const QVector2D& r2)
{
    Crossing c;
    const QVector2D pv = v->GetBasePoint2D(), pn = n->GetBasePoint2D();
    if (!v->GetIsArc()) {
        bool onLine = false, onLeft = false, onRight = false;
        const bool a = XGeometricTool::IsLineIntersect2D(l1, l2, pv, pn, c.left, onLine, onLeft, 1);
        const bool b = XGeometricTool::IsLineIntersect2D(r1, r2, pv, pn, c.right, onLine, onRight, 1);
        c.found = a && b && onLeft && onRight;
        c.leftTangent = c.rightTangent = pn;
        return c;
    }
    const double chord = v->GetToNextLength(n);
    const double h = std::copysign(std::min(std::fabs(v->GetArchHeight()), chord / 2.0), v->GetArchHeight());
    // The crossings of one side line with the arc, ordered along it; the tangent points give the angles.
    const auto onArc = [&](const QVector2D& a, const QVector2D& b, QVector<QVector2D>& at, QVector<QVector2D>& tangent) {
        bool tangentHit = false, s1 = false, a1 = false, s2 = false, a2 = false;
        QVector2D p1, p2;
        XInfo local;
        XGeometricTool::GetLineArcIntersect(a, b, pv, pn, h, tangentHit, p1, p2, s1, a1, s2, a2, local);
        if (!local.GetIsFunResult() || tangentHit)
            return;
        const QVector2D centre = local.GetParam(QStringLiteral("cc")).value<QVector2D>();
        if (a1)
            at.append(p1);
        if (a2)
            at.append(p2);
        if (at.size() == 2 && AlongArc(centre, pv, at[0], h >= 0) > AlongArc(centre, pv, at[1], h >= 0))
            std::swap(at[0], at[1]);
        for (const QVector2D& x : at)
            tangent.append(XGeometricTool::GetPointByRotate3D(QVector3D(x, 0), QVector3D(centre, 0), qav::core::XCA_Z,
                                                              -90.0, 100.0)
                               .toVector2D());
    };
    QVector<QVector2D> left, right, leftTangent, rightTangent;
    onArc(l1, l2, left, leftTangent);
    onArc(r1, r2, right, rightTangent);
    c.found = !left.isEmpty() && left.size() == right.size();
    if (c.found) {
        c.left = left[0];
        c.right = right[0];
        c.leftTangent = leftTangent[0];
        c.rightTangent = rightTangent[0];
        c.twice = left.size() == 2;
        if (c.twice) {
            c.left2 = left[1];
            c.right2 = right[1];
            c.leftTangent2 = leftTangent[1];
            c.rightTangent2 = rightTangent[1];
        }
    }
    c.arc = true;
    c.radius = v->GetR(n);
    c.archSign = v->GetArchHeight() < 0 ? -1.0 : 1.0;
    return c;
}

// The arch height of the arc piece from `from` to `to` on a circle of `radius` (0 when straight).
void SetPieceArc(XPolylinePointEntity* p, const QVector2D& to, const Crossing& c)
{
    if (!c.arc)
        return;
    double ah = 0.0;
    XInfo local;
    if (XGeometricTool::GetArchHeight(XGeometricTool::GetDistance(p->GetBasePoint2D(), to), c.radius, ah, local)) {
        p->SetArchHeight(c.archSign * ah);
        p->SetType(1);
    }
}

XPolylinePointEntity* NewPoint(XPolylineEntity* half, const QVector2D& at)
{
    auto* p = new XPolylinePointEntity(half->GetWindowTypeId(), half->GetId(), QVector3D(at, 0), half->GetNewSort());
    half->AppendPoint(p);
    return p;
}

// The post point where a half meets the separator's side line.
void AppendPostPoint(XPolylineEntity* half, const QVector2D& at, XPolylineSepEntity* s, bool leftOrRight)
{
    XPolylinePointEntity* p = NewPoint(half, at);
    p->SetFrameOrPost(false).SetFrameOrPostIndex(s->GetSort()).SetPostLeftOrRight(leftOrRight);
    p->SetId(s->GetId());
    p->SetParam(s);
    p->SetSourcePoint(nullptr);
}

// The point where the other half continues along the cut segment, with the marks of the segment.
void AppendContinuation(XPolylineEntity* half, const QVector2D& at, const XPolylinePointEntity* c,
                        const XPolylinePointEntity* v, const XPolylinePointEntity* n, const Crossing& cross)
{
    XPolylinePointEntity* p = NewPoint(half, at);
    p->SetFrameOrPost(c->GetFrameOrPost()).SetFrameOrPostIndex(c->GetFrameOrPostIndex());
    p->SetPostLeftOrRight(c->GetPostLeftOrRight()).SetSmallFrame(c->GetFrameOrPost());
    p->SetId(c->GetId());
    p->SetParam(v->GetParam());
    p->SetSourcePoint(v->GetSourcePoint());
    SetPieceArc(p, n->GetBasePoint2D(), cross);
}

void SetEnd(XPolylineSepEntity* s, bool begin, const Crossing& c, const QVector2D& r, qav::core::XOpenglBaseEntity* param)
{
    const double right = XGeometricTool::GetAngle(c.right, c.rightTangent, r);
    if (begin) {
        s->SetBeginLeftPoint(c.left).SetBeginRightPoint(c.right).SetBeginRightAngle(right);
        s->SetBeginLeftAngle(180.0 - right).SetBeginParam(param);
    } else {
        s->SetEndLeftPoint(c.left).SetEndRightPoint(c.right).SetEndRightAngle(right);
        s->SetEndLeftAngle(180.0 - right).SetEndParam(param);
    }
}

// The separator begins and ends on the one arc V -> N: F keeps V, its side line's two crossings and
// the arc beyond; G is the cap between the other side line's crossings.
void CutOneArc(XPolylineSepEntity* s, XPolylineEntity* f, XPolylineEntity* g, bool rightFirst, XPolylinePointEntity* c,
               const XPolylinePointEntity* v, const XPolylinePointEntity* n, const Crossing& x, const QVector2D& r1)
{
    const QVector2D f1 = rightFirst ? x.right : x.left, f2 = rightFirst ? x.right2 : x.left2;
    const QVector2D g1 = rightFirst ? x.left : x.right, g2 = rightFirst ? x.left2 : x.right2;
    c->SetSmallFrame(true);
    SetPieceArc(c, f1, x);
    f->AppendPoint(c);
    AppendPostPoint(f, f1, s, false);
    AppendContinuation(f, f2, c, v, n, x);
    AppendContinuation(g, g1, c, v, n, x);
    SetPieceArc(g->GetPointList().last(), g2, x);
    AppendPostPoint(g, g2, s, true);
    // Begin is the end nearer the base point along the separator's direction.
    const QVector2D dir = s->GetVector() - s->GetBasePoint2D();
    const bool firstIsBegin = QVector2D::dotProduct(x.left - s->GetBasePoint2D(), dir)
        <= QVector2D::dotProduct(x.left2 - s->GetBasePoint2D(), dir);
    const QVector2D bl = firstIsBegin ? x.left : x.left2, el = firstIsBegin ? x.left2 : x.left;
    const QVector2D br = firstIsBegin ? x.right : x.right2, er = firstIsBegin ? x.right2 : x.right;
    const QVector2D et = firstIsBegin ? x.rightTangent2 : x.rightTangent;
    const double right = XGeometricTool::GetAngle(er, et, r1);
    s->SetBeginLeftPoint(bl).SetBeginRightPoint(br).SetEndLeftPoint(el).SetEndRightPoint(er);
    s->SetEndRightAngle(right).SetEndLeftAngle(180.0 - right);
    s->SetBeginRightAngle(right).SetBeginLeftAngle(180.0 - right);
    s->SetBeginParam(v->GetParam()).SetEndParam(v->GetParam());
    s->SetBeginPoint(XGeometricTool::GetMiddle(bl, br));
    s->SetEndPoint(XGeometricTool::GetMiddle(el, er));
    s->SetRotateAngleZ(XGeometricTool::GetAngle(s->GetBeginPoint(), s->GetEndPoint()));
}

// One separator cutting one working region W: its side lines, the halves F (where the walk starts,
// holding W's first point) and G, and what the walk along W's points has found.
struct SeparatorCut
{
    XPolylineSepEntity* s = nullptr;
    QVector2D l1, l2, r1, r2;
    bool rightFirst = false;
    XPolylineEntity* f = nullptr;
    XPolylineEntity* g = nullptr;
    Marks firstMarks, secondMarks;

    // The side lines; false when the separator's two points (nearly) coincide.
    bool SideLines(double postOffset)
    {
        XInfo local;
        const QVector2D b = s->GetBasePoint2D(), vec = s->GetVector();
        XGeometricTool::GetLineByOffset(b, vec, postOffset + s->GetAuxiliaryOffsetByLeft(), l1, l2, local);
        if (!local.GetIsFunResult())
            return false;
        XGeometricTool::GetLineByOffset(b, vec, -(postOffset + s->GetAuxiliaryOffsetByRight()), r1, r2, local);
        return local.GetIsFunResult();
    }

    // Empties both halves and attaches them below `parent`.
    void ResetHalves(XPolylineEntity* parent)
    {
        const QString post = qav::core::XLanguage::Tr(1029) + QString::number(s->GetSort());
        for (XPolylineEntity* half : {s->GetLeftRegion(), s->GetRightRegion()}) {
            half->ClearRegionTree();
            half->SetRegionSep(s);
            half->SetParentRegion(parent);
            half->SetUpdateFormePostRegion(true);
        }
        s->GetLeftRegion()->SetPrependToString(post + qav::core::XLanguage::Tr(1259));
        s->GetRightRegion()->SetPrependToString(post + qav::core::XLanguage::Tr(1260));
    }

    // Walks W's points from the first, cloning each into the current half and switching halves
    // where the segment crosses both side lines.
    void Walk(const QVector<XPolylinePointEntity*>& wp, XInfo& info)
    {
        double side = 0.0;
        XInfo local;
        XGeometricTool::GetSide(s->GetBasePoint2D(), s->GetVector(), wp.first()->GetBasePoint2D(), side, local, 2);
        rightFirst = side < 0;
        f = rightFirst ? s->GetRightRegion() : s->GetLeftRegion();
        g = rightFirst ? s->GetLeftRegion() : s->GetRightRegion();
        XPolylineEntity* current = f;
        int crossings = 0;
        const int m = wp.size();
        for (int i = 0; i < m; ++i) {
            XPolylinePointEntity* v = wp[i];
            XPolylinePointEntity* n = wp[(i + 1) % m];
            XPolylinePointEntity* c = v->Clone();
            const Crossing x = crossings < 2 ? Cross(v, n, l1, l2, r1, r2) : Crossing();
            if (!x.found) {
                current->AppendPoint(c);
                continue;
            }
            if (x.twice) {
                if (crossings != 0) {
                    info.Append(QStringLiteral("分隔在圆弧内部，必须是第一分隔点"));
                    X_LOG_INFO << QStringLiteral("分隔在圆弧内部，必须是第一分隔点");
                    delete c;
                    return;
                }
                CutOneArc(s, f, g, rightFirst, c, v, n, x, r1);
                firstMarks = secondMarks = Marks{c->GetFrameOrPost(), c->GetPostLeftOrRight()};
                crossings = 2; // both ends are set; the rest of W stays on F
                continue;
            }
            CrossSegment(current, crossings, c, v, n, x);
            if (crossings++ == 0) {
                current = g;
                continue;
            }
            s->SetBeginPoint(XGeometricTool::GetMiddle(s->GetBeginLeftPoint(), s->GetBeginRightPoint()));
            s->SetEndPoint(XGeometricTool::GetMiddle(s->GetEndLeftPoint(), s->GetEndRightPoint()));
            s->SetRotateAngleZ(XGeometricTool::GetAngle(s->GetBeginPoint(), s->GetEndPoint()));
            for (int k = i + 1; k < m; ++k)
                f->AppendPoint(wp[k]->Clone());
            return;
        }
    }

    // The segment V -> N crosses both side lines: the current half gets V and a post point on its
    // own line, the other half continues at the other line; the separator gets that end.
    void CrossSegment(XPolylineEntity* current, int crossings, XPolylinePointEntity* c,
                      const XPolylinePointEntity* v, const XPolylinePointEntity* n, const Crossing& x)
    {
        const QVector2D own = rightFirst == (crossings == 0) ? x.right : x.left;
        const QVector2D other = rightFirst == (crossings == 0) ? x.left : x.right;
        c->SetSmallFrame(true);
        SetPieceArc(c, own, x);
        current->AppendPoint(c);
        AppendPostPoint(current, own, s, crossings != 0);
        AppendContinuation(current == f ? g : f, other, c, v, n, x);
        (crossings == 0 ? firstMarks : secondMarks) = Marks{c->GetFrameOrPost(), c->GetPostLeftOrRight()};
        // The first crossing gives the separator's end when the right region comes first.
        const bool begin = rightFirst == (crossings != 0);
        SetEnd(s, begin, x, begin ? r2 : r1, v->GetParam());
    }

    void SetEndMarks()
    {
        const Marks& beginMarks = rightFirst ? secondMarks : firstMarks;
        const Marks& endMarks = rightFirst ? firstMarks : secondMarks;
        s->SetBeginFrameOrPost(beginMarks.frameOrPost).SetBeginPostLeftOrRight(beginMarks.postLeftOrRight);
        s->SetEndFrameOrPost(endMarks.frameOrPost).SetEndPostLeftOrRight(endMarks.postLeftOrRight);
    }

    void ReportSmallHalf(XInfo& info) const
    {
        info.AppendList({QStringLiteral("在初始化多边形区域时出现异常:"), QStringLiteral("<-"), 10145, 1259, 1273,
                         s->GetLeftRegion()->ToStringByPointList(), 1260, 1273,
                         s->GetRightRegion()->ToStringByPointList(), QStringLiteral("<-"),
                         QStringLiteral("可能出现的原因有:"), QStringLiteral("<-"),
                         QStringLiteral("1、分隔在设置偏移距离后，不能准确的确定分隔和多边形的交点。推荐解决方案是，"
                                        "将分隔到多边形交点的距离调整的远一些。")});
        info.SetWarning();
        X_LOG_DEBUG << QStringLiteral("多段线最少需要2个坐标点");
    }
};

} // namespace

bool XPolylineEntity::BuildSeparators(XInfo& info)
{
    const int level = parentRegion_ ? regionLevel_ + 1 : 0;
    const QVector<XPolylineSepEntity*> seps = GetRootSepList(level);
    if (seps.isEmpty())
        return true;
    const double postOffset = GetRoot()->postOffset_;
    // The first working region belongs to the construction until a separator splits it.
    std::unique_ptr<XPolylineEntity> first(new XPolylineEntity(qav::core::NULL_STRING, true));
    first->SetParentRegion(this).SetRegionLevel(level);
    first->SetEntityName(1273);
    for (XPolylinePointEntity* q : regionPoints_) {
        XPolylinePointEntity* c = q->Clone();
        c->SetSourcePoint(q);
        first->AppendPoint(c);
    }
    QVector<XPolylineEntity*> working{first.get()};
    bool ok = true;
    for (XPolylineSepEntity* s : seps) {
        s->SetBeginParam(nullptr).SetEndParam(nullptr);
        // The pane it splits is this build's: none while it splits nothing.
        s->SetSepRegion(nullptr);
        SeparatorCut cut;
        cut.s = s;
        if (!cut.SideLines(postOffset))
            continue;
        const auto it = std::find_if(working.begin(), working.end(), [&](XPolylineEntity* w) {
            return w->GetIsWithin(cut.l1) && w->GetIsWithin(cut.r1);
        });
        if (it == working.end())
            continue;
        XPolylineEntity* w = *it;
        const QVector<XPolylinePointEntity*> wp = w->GetPointVector();
        if (wp.size() < 2)
            continue;
        subSeps_.append(s);
        s->SetRegion(this);
        cut.ResetHalves(this);
        cut.Walk(wp, info);
        if (cut.f->GetPointCount() < 2 || cut.g->GetPointCount() < 2) {
            cut.ReportSmallHalf(info);
            ok = false;
            continue;
        }
        working.erase(it);
        if (w == first.get()) {
            first.reset();
            s->SetSepRegion(this);
        } else {
            s->SetSepRegion(w);
        }
        working.append(s->GetRightRegion());
        working.append(s->GetLeftRegion());
        cut.SetEndMarks();
    }
    // No separator split anything: the working region goes with `first`.
    if (!first)
        subRegions_ = working;
    return ok;
}

} // namespace qav::entity::doorwindow
