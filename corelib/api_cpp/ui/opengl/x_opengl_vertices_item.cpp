// A list of coloured vertices drawn with one OpenGL primitive.
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_obj_data.h"
#include <QVarLengthArray>
#include <limits>

namespace qav::ui::custom {

using namespace qav::core;

XOpenglVerticesItem::XOpenglVerticesItem() = default;

// Without a mode or colour an item is drawn as opaque red lines; the shorter constructors pass
// these defaults on.
XOpenglVerticesItem::XOpenglVerticesItem(const QVector<float>& vertices, XOpenglBaseEntity* entity)
    : XOpenglVerticesItem(Lines, QColor(255, 0, 0, 255), vertices, entity)
{
}

XOpenglVerticesItem::XOpenglVerticesItem(XOpenGLDrawMode mode, const QVector<float>& vertices,
                                         XOpenglBaseEntity* entity)
    : XOpenglVerticesItem(mode, QColor(255, 0, 0, 255), vertices, entity)
{
}

XOpenglVerticesItem::XOpenglVerticesItem(XOpenGLDrawMode mode, const QColor& color, const QVector<float>& vertices,
                                         XOpenglBaseEntity* entity)
    : XOpenglItemBase(entity), mode_(mode), color_(color)
{
    verticesList_ = vertices;
}

XOpenglVerticesItem::XOpenglVerticesItem(XOpenGLDrawMode mode, const QColor& color, XOpenglBaseEntity* entity)
    : XOpenglItemBase(entity), mode_(mode), color_(color)
{
}

XOpenglVerticesItem::XOpenglVerticesItem(XOpenGLDrawMode mode, XOpenglBaseEntity* entity)
    : XOpenglVerticesItem(mode, QColor(255, 0, 0, 255), entity)
{
}

// Takes ownership of the model. A null model is logged by BuildFromModel and leaves the item
// without vertices.
XOpenglVerticesItem::XOpenglVerticesItem(XOpenGLDrawMode mode, XOpenglObjData* model, XOpenglBaseEntity* entity)
    : XOpenglVerticesItem(mode, entity)
{
    objData_.reset(model);
    BuildFromModel();
}

// The model is held by a unique pointer, so it is duplicated: each copy has its own and can
// outlive the original.
XOpenglVerticesItem::XOpenglVerticesItem(const XOpenglVerticesItem& other)
    : XOpenglItemBase(other), mode_(other.mode_), indices_(other.indices_), color_(other.color_),
      lineWidth_(other.lineWidth_), shininess_(other.shininess_), normalList_(other.normalList_),
      isStencil_(other.isStencil_),
      objData_(other.objData_ ? std::make_unique<XOpenglObjData>(*other.objData_) : nullptr)
{
}

XOpenglVerticesItem::~XOpenglVerticesItem() = default;

// The caller owns the new item.
XOpenglVerticesItem* XOpenglVerticesItem::Clone() const { return new XOpenglVerticesItem(*this); }

// ---- building

XOpenglVerticesItem* XOpenglVerticesItem::AppendVertices(float x, float y, float z)
{
    verticesList_ << x << y << z;
    return this;
}

XOpenglVerticesItem* XOpenglVerticesItem::AppendVertices(const QVector3D& p) { return AppendVertices(p.x(), p.y(), p.z()); }

XOpenglVerticesItem* XOpenglVerticesItem::AppendVertices(const QVector2D& p, float z) { return AppendVertices(p.x(), p.y(), z); }

XOpenglVerticesItem* XOpenglVerticesItem::AppendVertices(const QVector<QVector3D>& points)
{
    for (const QVector3D& p : points)
        AppendVertices(p);
    return this;
}

XOpenglVerticesItem* XOpenglVerticesItem::AppendVertices(const QList<QVector3D>& points)
{
    for (const QVector3D& p : points)
        AppendVertices(p);
    return this;
}

XOpenglVerticesItem* XOpenglVerticesItem::AppendVertices(const QVector<QVector2D>& points, float z)
{
    for (const QVector2D& p : points)
        AppendVertices(p, z);
    return this;
}

XOpenglVerticesItem* XOpenglVerticesItem::AppendVertices(const QList<QVector2D>& points, float z)
{
    for (const QVector2D& p : points)
        AppendVertices(p, z);
    return this;
}

// Takes the floats as they are, so they should come in whole triples of x, y, z; a shorter group
// shifts the components of all that is appended later.
XOpenglVerticesItem* XOpenglVerticesItem::AppendVertices(const QVector<float>& floats)
{
    verticesList_ += floats;
    return this;
}

// Appending in reverse turns the winding of a face round, and with it the side its computed normal
// points to.
XOpenglVerticesItem* XOpenglVerticesItem::AppendVerticesByReverse(const QVector<QVector3D>& points)
{
    for (int i = points.size() - 1; i >= 0; --i)
        AppendVertices(points.at(i));
    return this;
}

// Existing normals stay. If the number of vertices changes, they have to be computed again before
// the upload.
XOpenglVerticesItem* XOpenglVerticesItem::SetVerticesList(const QVector<float>& floats)
{
    verticesList_ = floats;
    return this;
}

// Normals are matched to vertices by position in the list: the k-th normal belongs to the k-th
// vertex.
XOpenglVerticesItem* XOpenglVerticesItem::AppendNormal(float x, float y, float z)
{
    normalList_ << x << y << z;
    return this;
}

XOpenglVerticesItem* XOpenglVerticesItem::AppendNormal(const QVector3D& n) { return AppendNormal(n.x(), n.y(), n.z()); }

// Vertices and normals stay as they are; normals from InitNormal depend on the mode and need a new
// call after a change.
XOpenglVerticesItem* XOpenglVerticesItem::SetMode(XOpenGLDrawMode mode)
{
    mode_ = mode;
    return this;
}

XOpenglVerticesItem* XOpenglVerticesItem::SetColor(const QColor& color)
{
    color_ = color;
    return this;
}

// Alpha runs from 0 to 255. Below 255 the item is drawn blended and without depth writes, while
// its place in the drawing order changes only at the next upload, which sorts by alpha.
XOpenglVerticesItem* XOpenglVerticesItem::SetColorAlpha(int alpha)
{
    color_.setAlpha(alpha);
    return this;
}

// The index k counts vertices, not floats, and must lie in 0 .. GetVerticesCount() - 1: vertex 2
// is read from floats 6, 7 and 8.
QVector3D XOpenglVerticesItem::Vertex(int k) const
{
    return QVector3D(verticesList_.at(3 * k), verticesList_.at(3 * k + 1), verticesList_.at(3 * k + 2));
}

// An empty item gives (0, 0, 0), which cannot be told from a vertex at the origin.
QVector3D XOpenglVerticesItem::Last() const { return GetVerticesCount() > 0 ? Vertex(GetVerticesCount() - 1) : QVector3D(); }

QVector<QVector3D> XOpenglVerticesItem::GetVerticesListByVector3D() const
{
    QVector<QVector3D> points;
    points.reserve(GetVerticesCount());
    for (int k = 0; k < GetVerticesCount(); ++k)
        points.append(Vertex(k));
    return points;
}

// The mode values are passed to OpenGL as they are, so Points to TriangleFan must keep the numbers
// of the GL primitives. Any other mode is logged and drawn as GL_LINES, which is 1.
unsigned int XOpenglVerticesItem::GetType() const
{
    if (mode_ >= Points && mode_ <= TriangleFan)
        return unsigned(mode_);
    X_LOG_INFO << "opengl es2.0不支持的绘图类型";
    return 1;
}

// Adds a mask whose area is cut out of this item. The flag keeps the mask from being drawn on its
// own. Only the pointer is stored and it is not deleted here, so the mask has to live as long as
// this item is drawn.
void XOpenglVerticesItem::AppendStencil(XOpenglVerticesItem* item)
{
    if (!item)
        return;
    item->SetIsStencil(true);
    stencilVector_.append(item);
}

// Unlike a mask, a back item is visible: it is drawn after this item, in this item's colour and
// with the same areas cut out.
void XOpenglVerticesItem::AppendStencilBack(XOpenglVerticesItem* item)
{
    if (!item)
        return;
    item->SetIsStencil(true);
    stencilBackVector_.append(item);
}

// Only positions are taken from the model; corners without a vertex index are skipped, so the
// vertex table is never read at -1.
void XOpenglVerticesItem::BuildFromModel()
{
    if (!objData_) {
        X_LOG_INFO << "Obj模型参数不能为空";
        return;
    }
    // The other modes would join the separate faces of a model into one figure.
    if (mode_ != Lines && mode_ != Triangles) {
        X_LOG_INFO << "Obj模型不支持的绘制类型";
        return;
    }
    const QVector<QVector4D>& v = objData_->GetVVector();
    const QVector<XOpenglObjData::XOOD_F>& faces = objData_->GetFVector();
    // The corners of one face that name a vertex; reused from face to face.
    QVarLengthArray<int, 8> corners;
    // Refills the shared array and returns its length, so its result holds only until the next
    // call.
    const auto readCorners = [&v, &corners](const XOpenglObjData::XOOD_F& face) {
        corners.clear();
        for (const XOpenglObjData::XOOD_FV& c : face.corners) {
            if (c.v >= 0 && c.v < v.size())
                corners.append(c.v);
        }
        return int(corners.size());
    };
    if (mode_ == Lines) {
        QVector<QPoint> emitted;
        for (const XOpenglObjData::XOOD_F& face : faces) {
            const int n = readCorners(face);
            // The modulo closes the face: corners 4, 7, 9 give the edges 4-7, 7-9 and 9-4. The
            // test n > 1 keeps a single corner from making an edge to itself.
            for (int i = 0; i < n && n > 1; ++i) {
                const int a = corners[i];
                const int b = corners[(i + 1) % n];
                // Edges that Contains finds among those already emitted are not drawn again.
                if (Contains(emitted, a, b))
                    continue;
                emitted.append(QPoint(a, b));
                AppendVertices(v[a].toVector3D());
                AppendVertices(v[b].toVector3D());
            }
        }
        return;
    }
    // Triangles: each face is fanned from its first corner. The list is sized once (a large model
    // has hundreds of thousands of corners) and written in place.
    qint64 triangles = 0;
    // A face of n corners gives n - 2 triangles; qMax keeps faces with fewer than three from
    // lowering the sum.
    for (const XOpenglObjData::XOOD_F& face : faces)
        triangles += qMax(0, readCorners(face) - 2);
    const qint64 start = verticesList_.size();
    // Three corners of three floats make 9 per triangle, so a face with four corners adds 18.
    // Vertices already in the item are kept in front.
    const qint64 total = start + 9 * triangles;
    if (total > std::numeric_limits<int>::max()) {
        X_LOG_INFO << "Obj模型顶点过多";
        return;
    }
    verticesList_.resize(int(total));
    // Taken after the resize, which may move the data.
    float* out = verticesList_.data() + start;
    const auto put = [&out](const QVector4D& p) {
        *out++ = p.x();
        *out++ = p.y();
        *out++ = p.z();
    };
    // This pass reads the corners by the same rule as the count above, so it fills exactly the
    // space reserved.
    for (const XOpenglObjData::XOOD_F& face : faces) {
        const int n = readCorners(face);
        // Corners 0, 1, 2, 3 become the triangles 0-1-2 and 0-2-3, both wound like the face.
        for (int k = 2; k < n; ++k) {
            put(v[corners[0]]);
            put(v[corners[k - 1]]);
            put(v[corners[k]]);
        }
    }
}

// ---- normals

void XOpenglVerticesItem::InitNormal()
{
    // Cleared first, so wherever this method gives up the item has no normals, rather than old
    // ones, and is uploaded with (0, 0, 1).
    normalList_.clear();
    const int n = GetVerticesCount();
    switch (mode_) {
    case Points:
    case Lines:
    case LineLoop:
    case LineStrip:
        return;
    case Triangles:
        // An incomplete last triangle leaves the whole item without normals.
        if (n % 3 != 0) {
            X_LOG_INFO << QStringLiteral("每3个点绘制一个三角形，当前点数：") + QString::number(n);
            return;
        }
        // One face normal per triangle, written in place for all three corners.
        normalList_.resize(3 * n);
        {
            // The normal is (b - a) x (c - a): for (0,0,0), (1,0,0), (0,1,0) it is (0, 0, 1), so
            // it points to the side from which the corners run counterclockwise. A triangle
            // without area gives a zero vector.
            const float* p = verticesList_.constData();
            float* out = normalList_.data();
            for (int k = 0; k < n; k += 3, p += 9) {
                const QVector3D a(p[0], p[1], p[2]);
                const QVector3D f = QVector3D::crossProduct(QVector3D(p[3], p[4], p[5]) - a,
                                                            QVector3D(p[6], p[7], p[8]) - a)
                                        .normalized();
                for (int corner = 0; corner < 3; ++corner) {
                    *out++ = f.x();
                    *out++ = f.y();
                    *out++ = f.z();
                }
            }
        }
        return;
    case TriangleStrip:
        InitStripNormals();
        return;
    case TriangleFan:
        InitFanNormals();
        return;
    default:
        X_LOG_INFO << QStringLiteral("不支持的绘制类型：") + QString::number(int(mode_));
    }
}

void XOpenglVerticesItem::InitStripNormals()
{
    const int n = GetVerticesCount();
    // Fewer than three vertices make no triangle, and the item stays without normals.
    if (n < 3)
        return;
    QVector<QVector3D> faces(n);
    for (int w = 0; w < n; ++w) {
        int a = w + 1, b = w + 2;
        if (w == n - 2) {
            b = w - 1;
        } else if (w == n - 1) {
            a = w - 2;
            b = w - 1;
        }
        const QVector3D d = Vertex(w) - Vertex(a);
        const QVector3D e = Vertex(b) - Vertex(a);
        // Neighbouring triangles of a strip wind in opposite directions, so the factors are
        // swapped for odd w. In a flat strip the triangles 0-1-2 and 1-2-3 then get normals on the
        // same side.
        faces[w] = (w % 2 == 1 ? QVector3D::crossProduct(d, e) : QVector3D::crossProduct(e, d)).normalized();
    }
    const auto wrap = [n](int i) { return i < 0 ? n + i : i; };
    for (int i = 0; i < n; ++i)
        AppendNormal((faces[wrap(i - 2)] + faces[wrap(i - 1)] + faces[i]).normalized());
}

// The centre takes the sum of all face normals and each rim vertex that of the faces it touches.
// With 5 vertices there are faces 1 to 3, and the normals are f1+f2+f3, f1, f1+f2, f2+f3, f3, in
// vertex order.
void XOpenglVerticesItem::InitFanNormals()
{
    const int n = GetVerticesCount();
    if (n < 3) {
        X_LOG_INFO << QStringLiteral("扇形三角形最少需要3个点，当前：") + QString::number(n);
        return;
    }
    QVector<QVector3D> faces(n - 1); // faces[k] for k = 1 .. n - 2
    QVector3D sum;
    for (int k = 1; k <= n - 2; ++k) {
        faces[k] = QVector3D::crossProduct(Vertex(k) - Vertex(0), Vertex(k + 1) - Vertex(0)).normalized();
        sum += faces[k];
    }
    AppendNormal(sum);
    // The first and the last rim vertex touch a single face, as the fan is not closed.
    AppendNormal(faces[1]);
    for (int k = 2; k <= n - 2; ++k)
        AppendNormal(faces[k - 1] + faces[k]);
    AppendNormal(faces[n - 2]);
}

// Makes a black line item that shows the normals, one segment per vertex. The caller owns it; the
// result is null when there are no normals or they do not match the vertices.
XOpenglVerticesItem* XOpenglVerticesItem::GetVertexNormalItem() const
{
    if (normalList_.isEmpty())
        return nullptr;
    if (verticesList_.size() <= 1 || verticesList_.size() != normalList_.size() || verticesList_.size() % 3 != 0) {
        X_LOG_INFO << QStringLiteral("法向量数据错误，顶点数量") + QString::number(verticesList_.size())
                          + QStringLiteral("，法向量数量") + QString::number(normalList_.size());
        return nullptr;
    }
    auto* item = new XOpenglVerticesItem(Lines, QColor(0, 0, 0, 255), nullptr);
    item->SetLineWidth(lineWidth_);
    for (int k = 0; k < GetVerticesCount(); ++k) {
        const QVector3D n(normalList_.at(3 * k), normalList_.at(3 * k + 1), normalList_.at(3 * k + 2));
        item->AppendVertices(Vertex(k));
        // A vertex at the origin with the normal (0, 0, 1) gets a line to (0, 0, 10).
        item->AppendVertices(Vertex(k) + 10.0f * n);
    }
    return item;
}

// ---- transforms

QVector<float> XOpenglVerticesItem::GetMinAndMax() const { return MinAndMax(3); }

// The 3 passed here and below is the number of floats per vertex in this item.
void XOpenglVerticesItem::LeftMatrix(const QMatrix4x4& matrix) { MapPositions(matrix, 3); }

void XOpenglVerticesItem::Translate(float dx, float dy, float dz)
{
    // A shift that Below finds too small is dropped, not saved up, so many tiny calls in a row
    // leave the item where it is.
    if (XOpenglItemMatrix::Below(dx, dy, dz))
        return;
    QMatrix4x4 m;
    m.translate(dx, dy, dz);
    MapPositions(m, 3);
}

void XOpenglVerticesItem::Rotate(XRotationOrder order, float ax, float ay, float az)
{
    if (!XOpenglItemMatrix::Below(ax, ay, az))
        MapPositions(XOpenglItemMatrix::Rotation(order, ax, ay, az), 3);
}

void XOpenglVerticesItem::RotateByPoint(float px, float py, float pz, XRotationOrder order, float ax, float ay,
                                        float az)
{
    if (!XOpenglItemMatrix::Below(ax, ay, az))
        MapPositions(XOpenglItemMatrix::RotationByPoint(px, py, pz, order, ax, ay, az), 3);
}

// Has no Below test, unlike Translate and Rotate, so the matrix is applied however small the
// values are.
void XOpenglVerticesItem::TranslateAndRotate(float tx, float ty, float tz, XRotationOrder order, float ax, float ay,
                                             float az)
{
    MapPositions(XOpenglItemMatrix::TranslationAndRotation(tx, ty, tz, order, ax, ay, az), 3);
}

// Mirrors in the line x = x0 and reorders the vertices so that faces keep their winding.
void XOpenglVerticesItem::MirrorY(float x0)
{
    // Works on a copy that replaces the list at the end: with x0 = 5 a vertex at x = 3 moves to 7.
    QVector<QVector3D> p = GetVerticesListByVector3D();
    for (QVector3D& v : p)
        v.setX(2.0f * x0 - v.x());
    const int n = p.size();
    if (mode_ == Triangles) {
        // Mirroring turns the winding round; swapping two corners, 0-1-2 to 0-2-1, turns it back.
        for (int k = 0; k + 2 < n; k += 3)
            std::swap(p[k + 1], p[k + 2]);
    } else if (mode_ == TriangleStrip) {
        // A strip is swapped in pairs: 0, 1, 2, 3 becomes 1, 0, 3, 2. With an odd number the last
        // vertex keeps its place.
        for (int k = 0; k + 1 < n; k += 2)
            std::swap(p[k], p[k + 1]);
    } else if (mode_ == TriangleFan && n > 1) {
        // The centre stays first and only the rim is reversed.
        std::reverse(p.begin() + 1, p.end());
    } else if (mode_ < Points || mode_ > TriangleFan) {
        // An unknown mode leaves the item unmirrored, as the moved points were only in the copy.
        return;
    }
    verticesList_.resize(0);
    AppendVertices(p);
}

// ---- picking and sections

void XOpenglVerticesItem::UpdateNormalizedPointList(const QMatrix4x4& pvm) { ProjectPositions(pvm, 3); }

// Gives the triangles as vertex indices, without correcting the winding of every second strip
// triangle. Point and line modes give an empty list, and incomplete triangles at the end are left
// out.
QVector<QVector<int>> XOpenglVerticesItem::TriangleList() const
{
    QVector<QVector<int>> tris;
    const int n = GetVerticesCount();
    if (mode_ == qav::core::Triangles) {
        for (int k = 0; k + 2 < n; k += 3)
            tris.append({k, k + 1, k + 2});
    } else if (mode_ == TriangleStrip) {
        for (int k = 0; k + 2 < n; ++k)
            tris.append({k, k + 1, k + 2});
    } else if (mode_ == TriangleFan) {
        for (int k = 1; k + 1 < n; ++k)
            tris.append({0, k, k + 1});
    }
    return tris;
}

// Works on the projected points, so UpdateNormalizedPointList must have run before; without points
// there is no contact.
bool XOpenglVerticesItem::ContactOfLines(const QVector<QVector2D>& area, double& depth) const
{
    const QVector<QVector3D>& p = GetNormalizedPointList();
    const int n = p.size();
    QVector<QPoint> segments;
    if (mode_ == Lines) {
        // Lines takes separate pairs, so an odd last point is ignored; the other modes join each
        // point to the next.
        for (int k = 0; k + 1 < n; k += 2)
            segments.append(QPoint(k, k + 1));
    } else {
        for (int k = 0; k + 1 < n; ++k)
            segments.append(QPoint(k, k + 1));
        if (mode_ == LineLoop && n > 1)
            segments.append(QPoint(n - 1, 0));
    }
    for (const QPoint& s : segments) {
        // The first segment touched decides, not the nearest. Its depth is the mean of both ends,
        // so 0.2 and 0.4 give 0.3 wherever the contact lies.
        if (XGeometricTool::GetContactLineAndPolygons(p[s.x()].toVector2D(), p[s.y()].toVector2D(), area, 2)) {
            depth = (double(p[s.x()].z()) + p[s.y()].z()) / 2.0;
            return true;
        }
    }
    return false;
}

bool XOpenglVerticesItem::ContactOfTriangles(const QVector<QVector2D>& area, double& depth) const
{
    const QVector<QVector3D>& p = GetNormalizedPointList();
    for (QVector<int> t : TriangleList()) {
        // The projected points may be fewer than the vertices if some were added since the last
        // projection. The last index grows along the list, so no later triangle would fit either.
        if (t.last() >= p.size())
            break;
        // Gives odd strip triangles the same winding as the even ones before the polygon test.
        if (mode_ == TriangleStrip && t[0] % 2 == 1)
            std::swap(t[0], t[1]);
        const QVector<QVector2D> tri{p[t[0]].toVector2D(), p[t[1]].toVector2D(), p[t[2]].toVector2D()};
        if (XGeometricTool::GetContactBetweenPolygons(tri, area, 2)) {
            // The mean of the three corners, again for the first triangle hit and not the nearest.
            depth = (double(p[t[0]].z()) + p[t[1]].z() + p[t[2]].z()) / 3.0;
            return true;
        }
    }
    return false;
}

// The corners area[0] and area[2] are used as opposite corners of a rectangle. A call that returns
// false leaves depth and lineContact as they were.
bool XOpenglVerticesItem::GetContactByNormalized(const QVector<QVector2D>& area, bool whole, double& depth,
                                                 bool& lineContact)
{
    if (area.size() < 3)
        return false;
    // Asks for the whole item inside the area: both extreme points of its projected box must lie
    // in the rectangle. The depth is then that of the minimum point, and lineContact is not set.
    if (whole) {
        if (GetNormalizedPointList().isEmpty())
            return false;
        const QVector2D lo = GetNormalizedMinPoint().toVector2D();
        const QVector2D hi = GetNormalizedMaxPoint().toVector2D();
        if (!XGeometricTool::IsPointInRect(lo, area[0], area[2]) || !XGeometricTool::IsPointInRect(hi, area[0], area[2]))
            return false;
        depth = GetNormalizedMinPoint().z();
        return true;
    }
    switch (mode_) {
    case Points:
        for (const QVector3D& p : GetNormalizedPointList()) {
            if (XGeometricTool::IsPointInRect(p.toVector2D(), area[0], area[2])) {
                depth = p.z();
                lineContact = true;
                return true;
            }
        }
        return false;
    case Lines:
    case LineLoop:
    case LineStrip:
        if (!ContactOfLines(area, depth))
            return false;
        // Tells the caller that an edge or point was hit; a hit on a face sets it to false.
        lineContact = true;
        return true;
    case qav::core::Triangles:
    case TriangleStrip:
    case TriangleFan:
        if (!ContactOfTriangles(area, depth))
            return false;
        lineContact = false;
        return true;
    default:
        X_LOG_INFO << QStringLiteral("未实现的查找类型:") + QString::number(int(mode_));
        return false;
    }
}

// Cuts the item with the plane through three points and appends one pair of points per triangle
// cut. Earlier content of out is kept, and items of points or lines add nothing.
void XOpenglVerticesItem::GetSectionVertices(QVector<QVector3D>& out, const QVector<QVector3D>& plane) const
{
    if (plane.size() != 3)
        return;
    if (GetVerticesCount() == 0) {
        X_LOG_INFO << "顶点数据个数为0";
        return;
    }
    const auto cross = [&](int a, int b, QVector<QVector3D>& found) {
        QVector3D x;
        XInfo info;
        // The first call cuts the endless line through a and b, so the second has to confirm that
        // the point lies on the edge itself.
        if (XGeometricTool::GetLinePlaneCrossP3D(Vertex(a), Vertex(b), plane[0], plane[1], plane[2], x, info)
            && XGeometricTool::IsPointInLine3D(Vertex(a), Vertex(b), x, 2))
            found.append(x);
    };
    for (const QVector<int>& t : TriangleList()) {
        QVector<QVector3D> found;
        if (mode_ == TriangleFan) {
            cross(t[0], t[1], found);
            cross(t[0], t[2], found);
            if (found.size() < 2)
                cross(t[1], t[2], found);
        } else {
            cross(t[0], t[1], found);
            cross(t[1], t[2], found);
            // The third edge is tested only when a point is still lacking, so found holds at most
            // two. With corners at heights -1, 1, 1 over the plane, edge 0-1 is cut, 1-2 is not,
            // and 2-0 gives the second point.
            if (found.size() < 2)
                cross(t[2], t[0], found);
        }
        // A single point, where the plane only touches the triangle, makes no segment.
        if (found.size() == 2)
            out << found[0] << found[1];
    }
}

} // namespace qav::ui::custom
