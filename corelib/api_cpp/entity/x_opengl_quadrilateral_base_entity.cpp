// Drawable base of flat four-sided shapes: a width and a height laid out from the base point.
#include "api_cpp/entity/x_opengl_quadrilateral_base_entity.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"

namespace qav::core {

using qav::ui::custom::XOpenglVerticesItem;

// Starts as a shape of zero size at the origin by delegating to the full constructor, so both ways
// of construction run the same setters.
XOpenglQuadrilateralBaseEntity::XOpenglQuadrilateralBaseEntity(const QString& windowTypeId)
    : XOpenglQuadrilateralBaseEntity(windowTypeId, 0, 0, 0, 0, 0)
{
}

XOpenglQuadrilateralBaseEntity::XOpenglQuadrilateralBaseEntity(const QString& windowTypeId, double x, double y,
                                                               double z, double w, double h)
    : XOpenglBaseEntity(windowTypeId)
{
    // The values go through the setters rather than straight into the fields, so the size rule
    // holds from the start: a width of -50 is stored as 50.
    SetX(x);
    SetY(y);
    SetZ(z);
    SetW(w);
    SetH(h);
}

// Copies the two sizes directly, without SetW and SetH. They are already magnitudes in the source.
XOpenglQuadrilateralBaseEntity::XOpenglQuadrilateralBaseEntity(const XOpenglQuadrilateralBaseEntity& other)
    : XOpenglBaseEntity(other), w_(other.w_), h_(other.h_)
{
}

XOpenglQuadrilateralBaseEntity::~XOpenglQuadrilateralBaseEntity() = default;

XOpenglQuadrilateralBaseEntity* XOpenglQuadrilateralBaseEntity::Clone()
{
    return new XOpenglQuadrilateralBaseEntity(*this);
}

XOpenglQuadrilateralBaseEntity& XOpenglQuadrilateralBaseEntity::SetW(double value)
{
    // Must come before the assignment, because it is handed w_ as the old value next to the new
    // one.
    PropertyChanged(this, QStringLiteral("w"), w_, value);
    w_ = qAbs(value);
    return *this;
}

XOpenglQuadrilateralBaseEntity& XOpenglQuadrilateralBaseEntity::SetH(double value)
{
    SetColumnValue(h_, "h", qAbs(value));
    return *this;
}

// The three derived corners are computed from w_, h_ and the placement on each call and never
// cached, so they follow a change of either at once.
QVector3D XOpenglQuadrilateralBaseEntity::GetCommonWPoint() const
{
    return GetCoordTransform(QVector2D(float(w_), 0.0f));
}

QVector3D XOpenglQuadrilateralBaseEntity::GetDiagonalPoint() const
{
    return GetCoordTransform(QVector2D(float(w_), float(h_)));
}

QVector3D XOpenglQuadrilateralBaseEntity::GetCommonHPoint() const
{
    return GetCoordTransform(QVector2D(0.0f, float(h_)));
}

// The order is a contract: base, width, diagonal, height, walking round the outline. Edge i runs
// from corner i to corner (i + 1) % 4, and the row order of the name table in
// GetPropertyNameByPoint relies on it too.
QVector<QVector3D> XOpenglQuadrilateralBaseEntity::GetCorners() const
{
    return {GetBasePoint(), GetCommonWPoint(), GetDiagonalPoint(), GetCommonHPoint()};
}

bool XOpenglQuadrilateralBaseEntity::GetOpenglVerticesAndTexturesList(XOpenglParam* param,
                                                                      QVector<XOpenglVerticesItem*>& vertices,
                                                                      QVector<XOpenglTexturesItem*>& textures,
                                                                      XInfo& info)
{
    Q_UNUSED(textures);
    Q_UNUSED(info);
    QColor color;
    float lineWidth = 1.0f;
    // Having no draw style means there is nothing to draw, not that drawing failed, hence true
    // with no item added.
    if (!GetDrawStyle(param, color, lineWidth))
        return true;
    auto* outline = new XOpenglVerticesItem(LineLoop, color, this);
    outline->SetLineWidth(lineWidth);
    const float w = float(w_), h = float(h_);
    // These are local coordinates with the base point at (0, 0, 0), unlike GetCorners, so world
    // points must not be mixed in here.
    outline->AppendVertices(0, 0, 0)->AppendVertices(w, 0, 0)->AppendVertices(w, h, 0)->AppendVertices(0, h, 0);
    QVector<XOpenglVerticesItem*> local{outline};
    AppendPlacedItems(local, vertices);
    return true;
}

bool XOpenglQuadrilateralBaseEntity::GetOpenglMinAndMax(XOpenglParam* param, QVector3D& min, QVector3D& max,
                                                        XInfo& info)
{
    Q_UNUSED(param);
    Q_UNUSED(info);
    XGeometricTool::GetMinAndMaxPoint(GetCorners(), min, max, true);
    return true;
}

void XOpenglQuadrilateralBaseEntity::GetOpenglVerticesOperationPointList(XOpenglParam* param,
                                                                         QVector<XOperationPoint>& points)
{
    XOpenglBaseEntity::GetOpenglVerticesOperationPointList(param, points);
    // The first number is the handle index that comes back in OperationPointEdit, so it must stay
    // equal to the corner's position in GetCorners.
    points.append(XOperationPoint(1, {412}, GetCommonWPoint()));
    points.append(XOperationPoint(2, {413}, GetDiagonalPoint()));
    points.append(XOperationPoint(3, {414}, GetCommonHPoint()));
}

// The drag length a gives the size change; only its sign comes from one coordinate of the drag, so
// a slanted drag of an edge changes the size by its whole length.
void XOpenglQuadrilateralBaseEntity::OperationPointEdit(XOpenglParam* param, const QList<int>& indexes,
                                                        const QVector3D& from, const QVector3D& to)
{
    Q_UNUSED(param);
    if (indexes.isEmpty())
        return;
    // A drag from (0, 0, 0) to (3, 4, 0) gives a = 5 with up and right both true. A drag with no
    // change in y counts as down, and one with no change in x as left.
    const double a = XGeometricTool::GetDistance3D(from, to);
    const bool up = to.y() > from.y();
    const bool right = to.x() > from.x();
    QMatrix4x4 shift;
    shift.translate(to - from);
    const auto has = [&](int i, int j) { return indexes.contains(i) && indexes.contains(j); };
    // Three or more handles together move the whole shape by the drag vector and keep its size.
    if (indexes.size() >= 3) {
        SetBasePoint(shift.map(GetBasePoint()));
    } else if (has(0, 1)) {
        // The edge at the base moves, so height and base change in opposite directions. Unrotated
        // with y = 10 and h = 100, a drag up by 5 gives h = 95 and y = 15, and the far edge stays
        // at 110.
        SetH(up ? h_ - a : h_ + a);
        SetY(up ? GetY() + a : GetY() - a);
    } else if (has(2, 3)) {
        // The edge opposite the base moves, so the base point stays and only the height changes.
        SetH(up ? h_ + a : h_ - a);
    } else if (has(0, 3)) {
        // Same pairing as for the height: with x = 20 and w = 80, a drag right by 5 gives w = 75
        // and x = 25, leaving the far edge at 100.
        SetW(right ? w_ - a : w_ + a);
        SetX(right ? GetX() + a : GetX() - a);
    } else if (has(1, 2)) {
        SetW(right ? w_ + a : w_ - a);
    } else if (indexes.size() == 1) {
        switch (indexes.first()) {
        case 0: SetBasePoint(shift.map(GetBasePoint())); break;
        case 1: SetW(right ? w_ + a : w_ - a); break;
        // The base stays fixed and each new size is a distance at right angles to the other side.
        // For a 100 by 50 shape at the origin dragged by (10, 5), the width point lands on (110,
        // 5), 110 from the height side, and the height point on (10, 55), 55 from the width side.
        case 2: {
            const QVector3D base = GetBasePoint();
            const QVector3D width = shift.map(GetCommonWPoint());
            const QVector3D height = shift.map(GetCommonHPoint());
            const double newW = XGeometricTool::GetPointToLineDistance3D(base, GetCommonHPoint(), width);
            const double newH = XGeometricTool::GetPointToLineDistance3D(base, GetCommonWPoint(), height);
            // Both distances are measured before either setter runs, because the setters move the
            // corners they are measured from.
            SetW(newW);
            SetH(newH);
            break;
        }
        case 3: SetH(up ? h_ + a : h_ - a); break;
        // Any other single index changes nothing, and neither does a pair of opposite corners such
        // as 0 and 2, which matches no branch above.
        default: break;
        }
    }
}

bool XOpenglQuadrilateralBaseEntity::CatchFirstPoint(XOpenglParam* param, XCatchData* data,
                                                     const CatchCandidates& candidates)
{
    // List order is priority when several points lie in the pick box. The catch data is written
    // only on a hit.
    for (const auto& candidate : candidates) {
        if (param->IsInPickBox(param->Project(candidate.first, false))) {
            data->point = candidate.first;
            data->title = candidate.second;
            return true;
        }
    }
    return false;
}

bool XOpenglQuadrilateralBaseEntity::CatchEdges(XOpenglParam* param, XCatchData* data) const
{
    const QVector<QVector3D> c = GetCorners();
    for (int i = 0; i < 4; ++i) {
        const QVector3D& a = c[i];
        // The modulo closes the outline: for i = 3 the edge runs from the height corner back to
        // the base.
        const QVector3D& b = c[(i + 1) % 4];
        if (param->IsSegmentInPickBox(param->Project(a, false), param->Project(b, false))) {
            data->point = a;
            data->point2 = b;
            return true;
        }
    }
    return false;
}

bool XOpenglQuadrilateralBaseEntity::GetCatchData(XOpenglParam* param, XCatchData* data)
{
    if (!param || !data)
        return false;
    // Type 2 catches points and type 4 edges. Other types are reported as not caught, with the
    // data untouched.
    if (data->catchType == 2) {
        const QVector<QVector3D> c = GetCorners();
        CatchCandidates candidates;
        for (int i = 0; i < 4; ++i)
            candidates.append({c[i], 730});
        // Midpoints come after all corners, so on a small shape where both fall into the pick box
        // the corner wins.
        for (int i = 0; i < 4; ++i)
            candidates.append({XGeometricTool::GetMiddle3D(c[i], c[(i + 1) % 4]), 731});
        return CatchFirstPoint(param, data, candidates);
    }
    if (data->catchType == 4)
        return CatchEdges(param, data);
    return false;
}

QList<QString> XOpenglQuadrilateralBaseEntity::GetPropertyNameByPoint(const QVector3D& point)
{
    static const char* const names[4][3] = {{"x", "y", "z"}, {"wx", "wy", "wz"}, {"dx", "dy", "dz"}, {"hx", "hy", "hz"}};
    const QVector<QVector3D> c = GetCorners();
    // The first match wins: with a width of 0 the base and width corners coincide and x, y, z are
    // returned. A point on no corner gives an empty list.
    for (int i = 0; i < 4; ++i) {
        if (XGeometricTool::GetCompareByPoint(point, c[i], 6))
            return {QString::fromLatin1(names[i][0]), QString::fromLatin1(names[i][1]), QString::fromLatin1(names[i][2])};
    }
    return {};
}

void XOpenglQuadrilateralBaseEntity::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XOpenglBaseEntity::GetEntityProperty(rows);
    const double f = FLOAT_LIMIT;
    const auto row = [&](int caption, const char* name, double value) {
        rows.append(XEntityProperty({caption}, QString::fromLatin1(name), value, {}, false, -f, f, QString()));
    };
    row(210, "w", w_);
    row(211, "h", h_);
    // Each corner is transformed once and shared by its three rows. The row names are those of the
    // read-only properties in the header and must match them.
    const QVector3D d = GetDiagonalPoint(), w = GetCommonWPoint(), h = GetCommonHPoint();
    row(742, "dx", d.x());
    row(743, "dy", d.y());
    row(744, "dz", d.z());
    row(745, "wx", w.x());
    row(746, "wy", w.y());
    row(747, "wz", w.z());
    row(748, "hx", h.x());
    row(749, "hy", h.y());
    row(750, "hz", h.z());
}

} // namespace qav::core
