// Base of every entity of a window type that the OpenGL views draw: placement, copies, visibility.
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QHash>
#include <cmath>

namespace qav::core {

// Holds where a drawable record stands, how it is turned, how often it repeats and whether it
// shows, and applies that to points and drawing items. Column setters go through SetColumnValue,
// so undo and state tracking follow each write. GetMatrix turns position and angles into one
// matrix, which the GetCoordTransform overloads apply to local geometry. Drawing geometry is built
// in local coordinates, then AppendPlacedItems repeats it and places it, in that order. Much of
// the view interface is answered here with neutral defaults: no geometry, no children, and a
// single operation point at the base.
XOpenglBaseEntity::XOpenglBaseEntity(const QString& windowTypeId) : XOpenglBaseEntity(windowTypeId, QString()) {}

XOpenglBaseEntity::XOpenglBaseEntity(const QString& windowTypeId, const QString& name) : XBaseEntity(name)
{
    // Through the setter rather than the initialiser list; a record just built is in state 0
    // without a receiver, so this amounts to a plain store.
    SetWindowTypeId(windowTypeId);
}

// The members are listed by hand: a column added to the class has to be added here too, or copies
// and clones silently fall back to its default.
XOpenglBaseEntity::XOpenglBaseEntity(const XOpenglBaseEntity& other)
    : XBaseEntity(other), windowTypeId_(other.windowTypeId_), x_(other.x_), y_(other.y_), z_(other.z_),
      angleOrder_(other.angleOrder_), angleX_(other.angleX_), angleY_(other.angleY_), angleZ_(other.angleZ_),
      amound_(other.amound_), isOpenglShow_(other.isOpenglShow_), offset_(other.offset_),
      offsetAngleOrder_(other.offsetAngleOrder_), offsetAngleX_(other.offsetAngleX_),
      offsetAngleY_(other.offsetAngleY_), offsetAngleZ_(other.offsetAngleZ_), windowType_(other.windowType_)
{
}

XOpenglBaseEntity::~XOpenglBaseEntity() = default;

// Builds exactly this class, so a derived class that does not override it gets back a copy of the
// base part only.
XOpenglBaseEntity* XOpenglBaseEntity::Clone() { return new XOpenglBaseEntity(*this); }

// Like the setters below, returns the entity so that calls can be chained; the old value is
// reported before the new one is stored.
XOpenglBaseEntity& XOpenglBaseEntity::SetWindowTypeId(const QString& value)
{
    SetColumnValue(windowTypeId_, "window_type_id", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetX(double value)
{
    SetColumnValue(x_, "x", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetY(double value)
{
    SetColumnValue(y_, "y", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetZ(double value)
{
    SetColumnValue(z_, "z", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetAngleOrder(int value)
{
    SetColumnValue(angleOrder_, "angle_order", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetAngleX(double value)
{
    SetColumnValue(angleX_, "angle_x", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetAngleY(double value)
{
    SetColumnValue(angleY_, "angle_y", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetAngleZ(double value)
{
    SetColumnValue(angleZ_, "angle_z", value);
    return *this;
}

// The count includes the original: 1 draws it alone, 3 adds two copies. Nothing is clamped here;
// GetDrawStyle treats a count below 1 as hidden.
XOpenglBaseEntity& XOpenglBaseEntity::SetAmound(int value)
{
    SetColumnValue(amound_, "amound", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetIsShow(bool value)
{
    SetColumnValue(isOpenglShow_, "is_opengl_show", value);
    return *this;
}

// The distance from one copy to the next, which may be negative. Its direction is the local x axis
// turned by the three offset angles.
XOpenglBaseEntity& XOpenglBaseEntity::SetOffset(double value)
{
    SetColumnValue(offset_, "offset", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetOffsetAngleOrder(int value)
{
    SetColumnValue(offsetAngleOrder_, "offset_angle_order", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetOffsetAngleX(double value)
{
    SetColumnValue(offsetAngleX_, "offset_angle_x", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetOffsetAngleY(double value)
{
    SetColumnValue(offsetAngleY_, "offset_angle_y", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetOffsetAngleZ(double value)
{
    SetColumnValue(offsetAngleZ_, "offset_angle_z", value);
    return *this;
}

// Narrows the double columns to float, about seven significant digits: 1234567.891 comes back as
// 1234567.875.
QVector3D XOpenglBaseEntity::GetBasePoint() const { return QVector3D(float(x_), float(y_), float(z_)); }

// Makes three separate column writes, so a receiver of SendChanged can see the new x together with
// the old y and z.
void XOpenglBaseEntity::SetBasePoint(const QVector3D& point)
{
    SetX(point.x());
    SetY(point.y());
    SetZ(point.z());
}

QVector3D XOpenglBaseEntity::GetBaseAngle() const { return QVector3D(float(angleX_), float(angleY_), float(angleZ_)); }

void XOpenglBaseEntity::SetBaseAngle(const QVector3D& angles)
{
    SetAngleX(angles.x());
    SetAngleY(angles.y());
    SetAngleZ(angles.z());
}

void XOpenglBaseEntity::GetMatrix(QMatrix4x4& matrix) const
{
    // Whatever the caller had in the matrix is discarded; the placement is not combined with it.
    matrix.setToIdentity();
    // The translation goes in before the rotation because QMatrix4x4 applies the last operation to
    // a point first: geometry turns around its own origin and is then carried to the base point.
    matrix.translate(float(x_), float(y_), float(z_));
    XGeometricTool::SetRotationOrder(matrix, GetAngleOrderByEnum(), angleX_, angleY_, angleZ_);
}

namespace {
// Returns the matrix by value, so that the list overloads can build it once and reuse it for every
// element.
QMatrix4x4 PlacementMatrix(const XOpenglBaseEntity& entity)
{
    QMatrix4x4 matrix;
    entity.GetMatrix(matrix);
    return matrix;
}

QVector<QVariant> Parts(std::initializer_list<QVariant> parts) { return QVector<QVariant>(parts); }

// The six rotation orders as the choices of a sheet row.
void AppendOrderChoices(XEntityProperty& row)
{
    // A label's position is the number stored in the order column, 0 for XYZ up to 5 for ZYX, so
    // reordering the labels would change what stored values are shown as.
    static const char* const labels[] = {"XYZ", "XZY", "YXZ", "YZX", "ZXY", "ZYX"};
    for (int i = 0; i < 6; ++i)
        row.enumParams.Insert(i, QString::fromLatin1(labels[i]));
    row.isEnum = true;
}
} // namespace

QVector3D XOpenglBaseEntity::GetCoordTransform(const QVector2D& point) const
{
    // A flat point is taken to lie in the entity's local plane z = 0.
    return PlacementMatrix(*this).map(QVector3D(point, 0.0f));
}

void XOpenglBaseEntity::GetCoordTransform(QVector3D& point) const { point = PlacementMatrix(*this).map(point); }

void XOpenglBaseEntity::GetCoordTransform(QList<QVector3D>& points) const
{
    // Built once before the loop, since the placement is the same for every point.
    const QMatrix4x4 matrix = PlacementMatrix(*this);
    for (QVector3D& point : points)
        point = matrix.map(point);
}

void XOpenglBaseEntity::GetCoordTransform(QVector<QVector3D>& points) const
{
    const QMatrix4x4 matrix = PlacementMatrix(*this);
    for (QVector3D& point : points)
        point = matrix.map(point);
}

// Results are appended, so points already in the output stay, and the input is left in local
// coordinates.
void XOpenglBaseEntity::GetCoordTransform(const QList<QVector2D>& points, QList<QVector3D>& out) const
{
    const QMatrix4x4 matrix = PlacementMatrix(*this);
    for (const QVector2D& point : points)
        out.append(matrix.map(QVector3D(point, 0.0f)));
}

void XOpenglBaseEntity::GetCoordTransform(const QVector<QVector2D>& points, QVector<QVector3D>& out) const
{
    const QMatrix4x4 matrix = PlacementMatrix(*this);
    for (const QVector2D& point : points)
        out.append(matrix.map(QVector3D(point, 0.0f)));
}

// Changes the item itself; a null item is ignored.
void XOpenglBaseEntity::GetCoordTransform(XOpenglVerticesItem* item) const
{
    if (item)
        item->LeftMatrix(PlacementMatrix(*this));
}

void XOpenglBaseEntity::GetCoordTransform(XOpenglTexturesItem* item) const
{
    if (item)
        item->LeftMatrix(PlacementMatrix(*this));
}

void XOpenglBaseEntity::GetCoordTransform(QVector<XOpenglVerticesItem*>& items) const
{
    const QMatrix4x4 matrix = PlacementMatrix(*this);
    // Null entries are skipped. An item listed twice would get the placement twice, so each should
    // appear once.
    for (XOpenglVerticesItem* item : items) {
        if (item)
            item->LeftMatrix(matrix);
    }
}

void XOpenglBaseEntity::GetCoordTransform(QVector<XOpenglTexturesItem*>& items) const
{
    const QMatrix4x4 matrix = PlacementMatrix(*this);
    for (XOpenglTexturesItem* item : items) {
        if (item)
            item->LeftMatrix(matrix);
    }
}

// ---- the operations the views call

bool XOpenglBaseEntity::GetOpenglVerticesAndTexturesList(XOpenglParam* param, QVector<XOpenglVerticesItem*>& vertices,
                                                         QVector<XOpenglTexturesItem*>& textures, XInfo& info)
{
    Q_UNUSED(param);
    Q_UNUSED(vertices);
    Q_UNUSED(textures);
    Q_UNUSED(info);
    // With no geometry of its own, the base leaves both lists as they are and still reports
    // success, so an empty result does not count as a failure.
    return true;
}

void XOpenglBaseEntity::GetOpenglVerticesOperationPointList(XOpenglParam* param, QVector<XOperationPoint>& points)
{
    Q_UNUSED(param);
    // The point gets index 0, the one index that OperationPointEdit reacts to.
    points.append(XOperationPoint(0, Parts({231}), GetBasePoint()));
}

void XOpenglBaseEntity::OperationPointEdit(XOpenglParam* param, const QList<int>& indexes, const QVector3D& from,
                                           const QVector3D& to)
{
    Q_UNUSED(param);
    // A derived class that offers more points has to handle their indexes itself; here they are
    // ignored.
    if (!indexes.contains(0))
        return;
    QMatrix4x4 shift;
    // Moves by the difference, not onto the target, so a drag that starts beside the point keeps
    // that gap: base x 10, from 11, to 16 gives 15.
    shift.translate(to - from);
    SetBasePoint(shift.map(GetBasePoint()));
}

// The base point is part of the placement and cannot be removed, so a delete request has no
// effect.
void XOpenglBaseEntity::OperationPointDel(const QList<int>& indexes) { Q_UNUSED(indexes); }

bool XOpenglBaseEntity::GetOpenglVerticesItemCatchList(XOpenglParam* param, QVector<XOpenglVerticesItem*>& items,
                                                       XInfo& info)
{
    Q_UNUSED(param);
    Q_UNUSED(items);
    Q_UNUSED(info);
    return true;
}

bool XOpenglBaseEntity::GetOpenglMinAndMax(XOpenglParam* param, QVector3D& min, QVector3D& max, XInfo& info)
{
    Q_UNUSED(param);
    Q_UNUSED(info);
    // The box has no extent and replaces what the caller passed in; it is not merged with earlier
    // bounds.
    min = max = GetBasePoint();
    return true;
}

bool XOpenglBaseEntity::ContainsSubById(XOpenglBaseEntity* entity) const
{
    Q_UNUSED(entity);
    return false;
}

bool XOpenglBaseEntity::GetCatchData(XOpenglParam* param, XCatchData* data)
{
    // Null arguments and catch types other than 2 are turned down before anything is projected.
    if (!param || !data || data->catchType != 2)
        return false;
    if (!param->IsInPickBox(param->Project(GetBasePoint(), true)))
        return false;
    // The data is filled only after a hit, so on false the caller's values are unchanged.
    data->point = GetBasePoint();
    data->title = 231;
    return true;
}

void XOpenglBaseEntity::Move(double dx, double dy, double dz)
{
    QMatrix4x4 shift;
    shift.translate(float(dx), float(dy), float(dz));
    // All three coordinates are read as float and written back, including those whose shift is 0.
    const QVector3D p = shift.map(GetBasePoint());
    SetX(p.x());
    SetY(p.y());
    SetZ(p.z());
}

// For a single axis the target is always passed in a, while b and c are ignored: XCA_Y with a = 7
// and y at 3 moves y by 4.
void XOpenglBaseEntity::MoveTo(XCoordinateAxis axis, double a, double b, double c)
{
    QVector3D d;
    switch (axis) {
    case XCA_ALL: d = QVector3D(float(a - x_), float(b - y_), float(c - z_)); break;
    case XCA_X: d = QVector3D(float(a - x_), 0, 0); break;
    case XCA_Y: d = QVector3D(0, float(a - y_), 0); break;
    case XCA_Z: d = QVector3D(0, 0, float(a - z_)); break;
    // An unknown axis leaves d at zero, so the entity stays where it is.
    default: break;
    }
    Move(d.x(), d.y(), d.z());
}

bool XOpenglBaseEntity::IsSubAnddoubleValByName(const QString& name, double& value) const
{
    // Looks the name up among the Qt properties; an unknown name gives an invalid variant and so
    // false.
    const QVariant v = property(name.toUtf8().constData());
    if (!v.isValid())
        return false;
    bool ok = false;
    // Accepts whatever QVariant can convert, so integers, booleans and numeric text pass, while
    // other text clears ok.
    const double d = v.toDouble(&ok);
    if (!ok)
        return false;
    // Written only on success, so the caller's value survives a false return.
    value = d;
    return true;
}

void XOpenglBaseEntity::Rotate(const QVector3D& centre, const QString& axis, double degrees)
{
    QMatrix4x4 matrix;
    // Read from the last operation back: the point is moved so that the centre is the origin,
    // turned, then moved back. Centre (10, 0, 0), base (20, 0, 0) and 90 degrees about z give (10,
    // 10, 0).
    matrix.translate(centre);
    if (axis == QLatin1String("x")) {
        matrix.rotate(float(degrees), 1, 0, 0);
        // The angle is added without wrapping, so 350 plus 20 is stored as 370.
        SetAngleX(degrees + angleX_);
    } else if (axis == QLatin1String("y")) {
        matrix.rotate(float(degrees), 0, 1, 0);
        SetAngleY(degrees + angleY_);
    } else {
        // Every text other than lower-case "x" or "y" ends up here, not just "z".
        matrix.rotate(float(degrees), 0, 0, 1);
        SetAngleZ(degrees + angleZ_);
    }
    matrix.translate(-centre);
    // The angle column covers the turn of the geometry; the base point has to be swung around the
    // centre separately.
    const QVector3D p = matrix.map(GetBasePoint());
    SetX(p.x());
    SetY(p.y());
    SetZ(p.z());
}

bool XOpenglBaseEntity::GetStretchingVerticesItem(XOpenglParam* param, QVector<XOpenglVerticesItem*>& items,
                                                  XInfo& info)
{
    Q_UNUSED(param);
    Q_UNUSED(items);
    Q_UNUSED(info);
    return true;
}

QList<QString> XOpenglBaseEntity::GetPropertyNameByPoint(const QVector3D& point)
{
    // Tells which columns define a picked point; an empty list means that the point is not the
    // base point.
    if (XGeometricTool::GetCompareByPoint(point, GetBasePoint(), 6))
        return {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
    return {};
}

// The base keeps no children, so there is nothing to order.
void XOpenglBaseEntity::SubSort() {}

// ---- drawing helpers

void XOpenglBaseEntity::GetOffsetVerticesAndTexturesList(const QVector<XOpenglVerticesItem*>& vertices,
                                                         QVector<XOpenglVerticesItem*>& vertexCopies,
                                                         const QVector<XOpenglTexturesItem*>& textures,
                                                         QVector<XOpenglTexturesItem*>& textureCopies) const
{
    // Nothing is appended when the count leaves only the original, when a zero offset would stack
    // the copies on it, or when there is no input.
    if (amound_ < 2 || qAbs(offset_) <= 1e-12 || (vertices.isEmpty() && textures.isEmpty()))
        return;
    QMatrix4x4 turn;
    XGeometricTool::SetRotationOrder(turn, GetOffsetAngleOrderByEnum(), offsetAngleX_, offsetAngleY_, offsetAngleZ_);
    // One step from a copy to the next. With offset 50, zero angles and a count of 3, the copies
    // stand at 50 and 100 along x.
    const QVector3D step = turn.map(QVector3D(float(offset_), 0.0f, 0.0f));
    // A stencil item of the input -> the copy of its parent in the current round.
    QHash<const XOpenglVerticesItem*, XOpenglVerticesItem*> parents;
    // Starts at 1 because the original is number 0 and is already in the caller's list.
    for (int i = 1; i < amound_; ++i) {
        const float k = float(i);
        for (XOpenglVerticesItem* source : vertices) {
            // The copies are allocated here and leave through the output vectors; nothing in this
            // method frees them.
            auto* copy = new XOpenglVerticesItem(*source);
            copy->Translate(step.x() * k, step.y() * k, step.z() * k);
            vertexCopies.append(copy);
            // A parent must come before its stencils in the input, because its visit is what
            // enters them in the map. A stencil without an entry is still copied, only logged and
            // left unattached.
            if (source->GetIsStencil()) {
                if (XOpenglVerticesItem* parent = parents.value(source, nullptr))
                    parent->AppendStencil(copy);
                else
                    X_LOG_INFO << QStringLiteral("模板测试数据没有父对象");
            } else {
                // Inserting overwrites the entry of the previous round, so stencils that follow
                // are attached to this round's parent copy.
                for (XOpenglVerticesItem* stencil : source->GetStencilVector())
                    parents.insert(stencil, copy);
            }
        }
        for (XOpenglTexturesItem* source : textures) {
            auto* copy = new XOpenglTexturesItem(*source);
            copy->Translate(step.x() * k, step.y() * k, step.z() * k);
            textureCopies.append(copy);
        }
    }
}

bool XOpenglBaseEntity::GetDrawStyle(const XOpenglParam* param, QColor& color, float& lineWidth) const
{
    if (!param)
        return false;
    color = param->borderColor;
    lineWidth = float(param->lineWidth);
    // Hidden means switched off or a count below 1. The colour and width are already written by
    // now, so the caller must go by the return value.
    if (!isOpenglShow_ || amound_ < 1) {
        if (!param->isShowHidden)
            return false;
        color.setAlpha(param->hiddenAlpha);
    }
    // Comes last, so the highlight replaces the border colour and also the hidden alpha. It cannot
    // bring back a hidden entity, which has already returned false unless hidden ones are shown.
    if (param->isHighlight) {
        color = param->highlightColor;
        lineWidth = float(param->highlightLineWidth);
    }
    return true;
}

void XOpenglBaseEntity::AppendPlacedItems(QVector<XOpenglVerticesItem*>& local,
                                          QVector<XOpenglVerticesItem*>& out) const
{
    QVector<XOpenglVerticesItem*> copies;
    QVector<XOpenglTexturesItem*> noTextures, noTextureCopies;
    // Copies are made while the items are still local, so the placement below also turns the
    // direction in which they repeat.
    GetOffsetVerticesAndTexturesList(local, copies, noTextures, noTextureCopies);
    local += copies;
    GetCoordTransform(local);
    out += local;
    // The pointers now belong to the output list; emptying the local one keeps the same items from
    // being placed or freed a second time through it.
    local.clear();
}

// ---- property sheet

XEntityProperty XOpenglBaseEntity::FloatRow(const QVector<QVariant>& caption, const QString& name,
                                            const QVariant& value, bool readOnly)
{
    // The range is symmetric around zero, and the help reference is made of the number 9 and the
    // column name.
    return XEntityProperty(caption, name, value, {9, name}, readOnly, -FLOAT_LIMIT, FLOAT_LIMIT, QString());
}

void XOpenglBaseEntity::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XBaseEntity::GetEntityProperty(rows);
    // A derived class hides rows by naming their columns in its "NonMappingProperties" class
    // information.
    const QVector<QString>& excluded = GetNonMappingProperties();
    const auto help = [](const char* name, int extra = 0) {
        QVector<QVariant> parts{9, QString::fromLatin1(name)};
        if (extra)
            parts.append(extra);
        return parts;
    };
    const auto row = [&](QVector<QVariant> caption, const char* name, const QVariant& value,
                         const QVariant& min, const QVariant& max, int extraHelp = 0) {
        rows.append(XEntityProperty(caption, QString::fromLatin1(name), value, help(name, extraHelp), false, min, max,
                                    QString()));
    };
    const double f = FLOAT_LIMIT;
    // The position rows are added unconditionally; the exclusion list is not asked about them.
    row({569}, "x", x_, -f, f);
    row({570}, "y", y_, -f, f);
    row({712}, "z", z_, -f, f);
    // The order column decides for all four rotation rows: excluding angle_x alone does not remove
    // its row here.
    if (!excluded.contains(QStringLiteral("angle_order"))) {
        row({1234}, "angle_order", angleOrder_, 0, 0);
        // Works on the last row, so it has to follow directly after the order row is appended.
        AppendOrderChoices(rows.last());
        row({1023}, "angle_x", angleX_, -f, f);
        row({1024}, "angle_y", angleY_, -f, f);
        row({1025}, "angle_z", angleZ_, -f, f);
    }
    if (!excluded.contains(QStringLiteral("amound")))
        row({73}, "amound", amound_, 0, 9999999);
    if (!excluded.contains(QStringLiteral("is_opengl_show")))
        row({329}, "is_opengl_show", isOpenglShow_, 0, 0, 10291);
    // The offset column likewise decides for all five rows of the repetition.
    if (!excluded.contains(QStringLiteral("offset"))) {
        row({518}, "offset", offset_, -f, f, 10292);
        row({1235}, "offset_angle_order", offsetAngleOrder_, 0, 0);
        AppendOrderChoices(rows.last());
        row({514, 761}, "offset_angle_x", offsetAngleX_, -f, f, 10293);
        row({514, 762}, "offset_angle_y", offsetAngleY_, -f, f, 10293);
        row({514, 763}, "offset_angle_z", offsetAngleZ_, -f, f, 10293);
    }
}

namespace {

double WrappedDegrees(double radians)
{
    const double d = XGeometricTool::RadianToAngle(radians);
    // One added turn is enough, because the angles passed in lie above minus one full turn: -90
    // becomes 270.
    const double wrapped = d < 0.0 ? d + 360.0 : d;
    // A tiny negative angle from rounding would turn into almost 360; it is reported as 0 instead.
    return std::fabs(wrapped - 360.0) < 1e-9 ? 0.0 : wrapped;
}

// Placement angles (y, z) that turn the local x axis towards `to`, in the ways the turns can be
// paired: the tool's own answer, z acting first (elevation, then heading) and y acting first.
QVector<QPair<double, double>> CandidateAngles(const QVector3D& from, const QVector3D& to)
{
    const QVector3D given = XGeometricTool::GetVectorAngle3D(from, to);
    const QVector3D u = (to - from).normalized();
    const double ux = u.x(), uy = u.y(), uz = u.z();
    // Rounding in the normalised float vector can push a component just past 1, where asin gives
    // NaN, hence the bound. With z first, the x axis becomes (cos z, sin z, 0) and a turn about y
    // keeps its y part, so uy is sin z.
    const double zFirstZ = std::asin(qBound(-1.0, uy, 1.0));
    // With y first, the x axis becomes (cos y, 0, -sin y) and a turn about z keeps its z part, so
    // uz is -sin y.
    const double yFirstY = std::asin(qBound(-1.0, -uz, 1.0));
    // An arcsine has two solutions, a and 180 - a, so each pairing appears twice, with the signs
    // in atan2 flipped for the second. For direction (0, 0, 1) the first z-first pair is y = 270,
    // z = 0.
    return {{given.y(), given.z()},
            {WrappedDegrees(std::atan2(-uz, ux)), WrappedDegrees(zFirstZ)},
            {WrappedDegrees(std::atan2(uz, -ux)), WrappedDegrees(M_PI - zFirstZ)},
            {WrappedDegrees(yFirstY), WrappedDegrees(std::atan2(uy, ux))},
            {WrappedDegrees(M_PI - yFirstY), WrappedDegrees(std::atan2(-uy, -ux))}};
}

} // namespace

void XOpenglBaseEntity::TurnLocalXTowards(const QVector3D& start, const QVector3D& end, double length)
{
    // Without a length or a direction there is nothing to aim at, so the angles stay as they are.
    if (length <= 1e-12 || (end - start).length() <= 1e-12)
        return;
    // The candidate whose placement, in this entity's rotation order, lands nearest the end wins;
    // the first of equals, so the result never depends on anything but the inputs.
    QPair<double, double> best;
    // A negative error marks that no candidate has been taken yet, since a real distance is never
    // below zero.
    double bestError = -1.0;
    for (const auto& candidate : CandidateAngles(start, end)) {
        QMatrix4x4 matrix;
        matrix.translate(start);
        // The x angle keeps its current value and takes part in the trial, as it can affect where
        // the axis points in some rotation orders.
        XGeometricTool::SetRotationOrder(matrix, GetAngleOrderByEnum(), GetAngleX(), candidate.first,
                                         candidate.second);
        const double error = (matrix.map(QVector3D(float(length), 0, 0)) - end).length();
        // A later candidate has to be better by more than 1e-6, so rounding noise between equal
        // solutions does not change the choice.
        if (bestError < 0.0 || error < bestError - 1e-6) {
            best = candidate;
            bestError = error;
        }
    }
    // Only the winner is written, so trying the candidates reports no changes. The base point is
    // not touched, even if it differs from the start.
    SetAngleY(best.first);
    SetAngleZ(best.second);
}

// Here h is half the side: p at (10, 20) with h = 3 gives corners from (7, 17) to (13, 23). The
// new item is handed to the caller.
XOpenglVerticesItem* XOpenglBaseEntity::GetMarkerSquare(const QVector3D& p, int h, const QColor& color)
{
    auto* item = new XOpenglVerticesItem(qav::core::LineLoop, color, nullptr);
    const double x = p.x(), y = p.y();
    // Four corners in order around the square are enough, because a line loop joins the last one
    // to the first.
    item->AppendVertices(float(x - h), float(y + h), p.z())
        ->AppendVertices(float(x + h), float(y + h), p.z())
        ->AppendVertices(float(x + h), float(y - h), p.z())
        ->AppendVertices(float(x - h), float(y - h), p.z());
    return item;
}

} // namespace qav::core
