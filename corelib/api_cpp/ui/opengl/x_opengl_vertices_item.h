// A list of coloured vertices drawn with one OpenGL primitive.
#pragma once
#include "api_cpp/other/x_rotation_order.h"
#include "api_cpp/ui/opengl/x_opengl_item_base.h"
#include <QColor>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

namespace qav::core {
// Primitive of a vertices item; the values are OpenGL's primitive types.
enum XOpenGLDrawMode { Points = 0, Lines = 1, LineLoop = 2, LineStrip = 3, Triangles = 4, TriangleStrip = 5, TriangleFan = 6 };
} // namespace qav::core

namespace qav::ui::custom {

// Coloured points, lines or triangles that a drawable hands to the views; positions as floats.
// An item may carry stencil items (masks drawn with it); the list does not own them.
class QAV_CORE_API XOpenglVerticesItem : public XOpenglItemBase
{
public:
    XOpenglVerticesItem(qav::core::XOpenGLDrawMode mode, const QColor& color, qav::core::XOpenglBaseEntity* entity);
    // Copies geometry and appearance; the copy starts with no attached stencil items.
    XOpenglVerticesItem(const XOpenglVerticesItem& other);
    XOpenglVerticesItem& operator=(const XOpenglVerticesItem& other) = delete;
    ~XOpenglVerticesItem() override;

    XOpenglVerticesItem* AppendVertices(float x, float y, float z);
    XOpenglVerticesItem* AppendVertices(const QVector3D& point);
    XOpenglVerticesItem* AppendVertices(const QVector<QVector3D>& points);
    XOpenglVerticesItem* AppendVertices(const QVector<QVector2D>& points, float z);

    qav::core::XOpenGLDrawMode GetMode() const { return mode_; }
    const QColor& GetColor() const { return color_; }
    float GetLineWidth() const { return lineWidth_; }
    void SetLineWidth(float width) { lineWidth_ = width; }
    float GetShininess() const { return shininess_; }
    void SetShininess(float value) { shininess_ = value; }
    const QVector<float>& GetVerticesList() const { return vertices_; }
    int GetVerticesCount() const { return vertices_.size() / 3; }
    bool GetEmptyVertices() const { return vertices_.isEmpty(); }
    QVector<QVector3D> GetVerticesListByVector3D() const;

    bool GetIsStencil() const { return isStencil_; }
    void SetIsStencil(bool value) { isStencil_ = value; }
    const QVector<XOpenglVerticesItem*>& GetStencilVector() const { return stencils_; }
    void AppendStencil(XOpenglVerticesItem* item) { stencils_.append(item); }

    void Translate(float dx, float dy, float dz) override;
    void LeftMatrix(const QMatrix4x4& matrix) override;
    virtual void Rotate(qav::core::XRotationOrder order, float ax, float ay, float az);

private:
    QVector<float> vertices_;
    qav::core::XOpenGLDrawMode mode_ = qav::core::Points;
    QColor color_;
    float lineWidth_ = 1.0f;
    float shininess_ = 0.0f;
    bool isStencil_ = false;
    QVector<XOpenglVerticesItem*> stencils_; // not owned
};

} // namespace qav::ui::custom
