// Common part of the items that drawables hand to the OpenGL views.
#include "api_cpp/ui/opengl/x_opengl_item_base.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QtGlobal>

namespace qav::ui::custom {

using qav::core::XGeometricTool;
using qav::core::XRotationOrder;

namespace XOpenglItemMatrix {
// Supplies the transform, bounding-box and projection steps for a flat float list in which each
// vertex starts with x, y, z and repeats every stride floats. Apart from Translate, the virtual
// transforms here do nothing, so a derived item overrides them and calls MapPositions,
// ProjectPositions or MinAndMax with its own stride. The matrix functions build what such
// overrides pass on. Projection stores points and a box for picking, so it must run again after
// the vertices or the view matrix change.
bool Below(float a, float b, float c) { return qAbs(a) <= 1e-5f && qAbs(b) <= 1e-5f && qAbs(c) <= 1e-5f; }

QMatrix4x4 Rotation(XRotationOrder order, float ax, float ay, float az)
{
    QMatrix4x4 m;
    XGeometricTool::SetRotationOrder(m, order, ax, ay, az);
    return m;
}

// QMatrix4x4 multiplies each translate on the right, so the last one acts first on a vertex: it
// takes the pivot to the origin, and the first one brings it back after the turn.
QMatrix4x4 RotationByPoint(float px, float py, float pz, XRotationOrder order, float ax, float ay, float az)
{
    QMatrix4x4 m;
    m.translate(px, py, pz);
    XGeometricTool::SetRotationOrder(m, order, ax, ay, az);
    m.translate(-px, -py, -pz);
    return m;
}

QMatrix4x4 TranslationAndRotation(float tx, float ty, float tz, XRotationOrder order, float ax, float ay, float az)
{
    QMatrix4x4 m;
    m.translate(tx, ty, tz);
    XGeometricTool::SetRotationOrder(m, order, ax, ay, az);
    return m;
}
} // namespace XOpenglItemMatrix

XOpenglItemBase::~XOpenglItemBase() = default;

// The copy shares the entity pointers. A derived class must override this, or its own fields are
// cut off.
XOpenglItemBase* XOpenglItemBase::Clone() const { return new XOpenglItemBase(*this); }

QVector<float> XOpenglItemBase::GetMinAndMax() const { return {}; }

void XOpenglItemBase::MirrorY(float) {}

void XOpenglItemBase::Rotate(XRotationOrder, float, float, float) {}

void XOpenglItemBase::RotateByPoint(float, float, float, XRotationOrder, float, float, float) {}

void XOpenglItemBase::Translate(float dx, float dy, float dz)
{
    // A move is dropped only if all three axes are within 1e-5, so repeated tiny steps do not add
    // up.
    if (XOpenglItemMatrix::Below(dx, dy, dz))
        return;
    QMatrix4x4 m;
    m.translate(dx, dy, dz);
    MapPositions(m, 6);
}

void XOpenglItemBase::TranslateAndRotate(float, float, float, XRotationOrder, float, float, float) {}

void XOpenglItemBase::UpdateNormalizedPointList(const QMatrix4x4&) {}

// Reports no hit and leaves depth and lineContact as the caller set them.
bool XOpenglItemBase::GetContactByNormalized(const QVector<QVector2D>&, bool, double&, bool&) { return false; }

XOpenglItemBase* XOpenglItemBase::AppendExtraParam(const QMap<QString, QVariant>& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        extraParamMap_.insert(it.key(), it.value());
    return this;
}

bool XOpenglItemBase::Contains(const QVector<QPoint>& pairs, int a, int b)
{
    return pairs.contains(QPoint(a, b)) || pairs.contains(QPoint(b, a));
}

void XOpenglItemBase::TranslateAndRotateByVector3D(const QVector3D& t, XRotationOrder order, const QVector3D& angles)
{
    TranslateAndRotate(t.x(), t.y(), t.z(), order, angles.x(), angles.y(), angles.z());
}

// The stride must be positive, or the loop does not advance. Stored projected points are not
// touched.
void XOpenglItemBase::MapPositions(const QMatrix4x4& matrix, int stride)
{
    for (int i = 0; i + 2 < verticesList_.size(); i += stride) {
        const QVector3D p = matrix.map(QVector3D(verticesList_.at(i), verticesList_.at(i + 1), verticesList_.at(i + 2)));
        verticesList_[i] = p.x();
        verticesList_[i + 1] = p.y();
        verticesList_[i + 2] = p.z();
    }
}

void XOpenglItemBase::ProjectPositions(const QMatrix4x4& pvm, int stride)
{
    normalizedPointList_.clear();
    normalizedPointList_.reserve(verticesList_.size() / stride);
    for (int i = 0; i + 2 < verticesList_.size(); i += stride)
        normalizedPointList_.append(
            pvm.map(QVector3D(verticesList_.at(i), verticesList_.at(i + 1), verticesList_.at(i + 2))));
    // The point list is already empty here, so callers must test the list before using the box.
    if (normalizedPointList_.isEmpty())
        return; // the previous box stays
    XGeometricTool::GetMinAndMaxPoint(normalizedPointList_, normalizedMinPoint_, normalizedMaxPoint_, true);
}

QVector<float> XOpenglItemBase::MinAndMax(int stride) const
{
    if (verticesList_.size() < 3)
        return {};
    // Seeding from the first vertex keeps the origin out of the box: x values 5 and 9 give 5 to 9,
    // not 0 to 9.
    float lo[3] = {verticesList_[0], verticesList_[1], verticesList_[2]};
    float hi[3] = {lo[0], lo[1], lo[2]};
    for (int i = 0; i + 2 < verticesList_.size(); i += stride) {
        for (int k = 0; k < 3; ++k) {
            lo[k] = qMin(lo[k], verticesList_.at(i + k));
            hi[k] = qMax(hi[k], verticesList_.at(i + k));
        }
    }
    return {lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]};
}

} // namespace qav::ui::custom
