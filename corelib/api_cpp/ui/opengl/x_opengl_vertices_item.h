// A list of coloured vertices drawn with one OpenGL primitive.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_rotation_order.h"
#include <QColor>
#include <QVector3D>
#include <QVector>

namespace qav::core {
class XOpenglBaseEntity;

// Primitive of a vertices item; the values are OpenGL's primitive types.
enum XOpenGLDrawMode { Points = 0, Lines = 1, LineLoop = 2, LineStrip = 3, Triangles = 4, TriangleStrip = 5, TriangleFan = 6 };
} // namespace qav::core

namespace qav::ui::custom {

// Coloured points, lines or triangles that a drawable hands to the views; positions as floats.
class QAV_CORE_API XOpenglVerticesItem
{
public:
    XOpenglVerticesItem(qav::core::XOpenGLDrawMode mode, const QColor& color, qav::core::XOpenglBaseEntity* entity);
    virtual ~XOpenglVerticesItem();

    XOpenglVerticesItem* AppendVertices(float x, float y, float z);
    XOpenglVerticesItem* AppendVertices(const QVector3D& point);

    qav::core::XOpenGLDrawMode GetMode() const { return mode_; }
    const QColor& GetColor() const { return color_; }
    const QVector<float>& GetVerticesList() const { return vertices_; }
    int GetVerticesCount() const { return vertices_.size() / 3; }
    QVector<QVector3D> GetVerticesListByVector3D() const;
    qav::core::XOpenglBaseEntity* GetCreateEntity() const { return createEntity_; }

    virtual void Translate(float dx, float dy, float dz);
    virtual void Rotate(qav::core::XRotationOrder order, float ax, float ay, float az);

private:
    QVector<float> vertices_;
    qav::core::XOpenglBaseEntity* createEntity_ = nullptr; // not owned
    qav::core::XOpenGLDrawMode mode_ = qav::core::Points;
    QColor color_;
};

} // namespace qav::ui::custom
