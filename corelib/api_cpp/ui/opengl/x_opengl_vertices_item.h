// A list of coloured vertices drawn with one OpenGL primitive.
#pragma once
#include "api_cpp/ui/opengl/x_opengl_item_base.h"
#include <QColor>
#include <QList>
#include <memory>

namespace qav::core {
// Primitive of a vertices item; the values are OpenGL's primitive types.
enum XOpenGLDrawMode { Points = 0, Lines = 1, LineLoop = 2, LineStrip = 3, Triangles = 4, TriangleStrip = 5, TriangleFan = 6 };
} // namespace qav::core

namespace qav::ui::custom {

class XOpenglObjData;

// Coloured points, lines or triangles that a drawable hands to the views: positions as three
// floats per vertex, optional normals, and stencil items (masks cut out of this item when drawn)
// that the item lists but does not own. It owns the OBJ model it was built from.
class QAV_CORE_API XOpenglVerticesItem : public XOpenglItemBase
{
public:
    XOpenglVerticesItem();
    XOpenglVerticesItem(const QVector<float>& vertices, qav::core::XOpenglBaseEntity* entity);
    XOpenglVerticesItem(qav::core::XOpenGLDrawMode mode, const QVector<float>& vertices,
                        qav::core::XOpenglBaseEntity* entity);
    XOpenglVerticesItem(qav::core::XOpenGLDrawMode mode, const QColor& color, const QVector<float>& vertices,
                        qav::core::XOpenglBaseEntity* entity);
    XOpenglVerticesItem(qav::core::XOpenGLDrawMode mode, const QColor& color, qav::core::XOpenglBaseEntity* entity);
    XOpenglVerticesItem(qav::core::XOpenGLDrawMode mode, qav::core::XOpenglBaseEntity* entity);
    // Takes ownership of the model (may be null) and builds triangles or an edge wireframe from it.
    XOpenglVerticesItem(qav::core::XOpenGLDrawMode mode, XOpenglObjData* model, qav::core::XOpenglBaseEntity* entity);
    // Copies geometry, appearance and (deeply) the model; the copy starts with no stencil items.
    XOpenglVerticesItem(const XOpenglVerticesItem& other);
    XOpenglVerticesItem& operator=(const XOpenglVerticesItem& other) = delete;
    ~XOpenglVerticesItem() override;

    XOpenglVerticesItem* Clone() const override;

    XOpenglVerticesItem* AppendVertices(float x, float y, float z);
    XOpenglVerticesItem* AppendVertices(const QVector3D& point);
    XOpenglVerticesItem* AppendVertices(const QVector2D& point, float z);
    XOpenglVerticesItem* AppendVertices(const QVector<QVector3D>& points);
    XOpenglVerticesItem* AppendVertices(const QList<QVector3D>& points);
    XOpenglVerticesItem* AppendVertices(const QVector<QVector2D>& points, float z);
    XOpenglVerticesItem* AppendVertices(const QList<QVector2D>& points, float z);
    // Appends the floats as given (a caller handing part of a vertex breaks the whole-vertex rule).
    XOpenglVerticesItem* AppendVertices(const QVector<float>& floats);
    XOpenglVerticesItem* AppendVerticesByReverse(const QVector<QVector3D>& points);
    XOpenglVerticesItem* SetVerticesList(const QVector<float>& floats);
    XOpenglVerticesItem* AppendNormal(float x, float y, float z);
    XOpenglVerticesItem* AppendNormal(const QVector3D& normal);

    qav::core::XOpenGLDrawMode GetMode() const { return mode_; }
    XOpenglVerticesItem* SetMode(qav::core::XOpenGLDrawMode mode);
    int GetIndices() const { return indices_; }
    void SetIndices(int offset) { indices_ = offset; }
    const QColor& GetColor() const { return color_; }
    XOpenglVerticesItem* SetColor(const QColor& color);
    XOpenglVerticesItem* SetColorAlpha(int alpha);
    float GetLineWidth() const { return lineWidth_; }
    void SetLineWidth(float width) { lineWidth_ = width; }
    float GetShininess() const { return shininess_; }
    void SetShininess(float value) { shininess_ = value; }
    const QVector<float>& GetNormalList() const { return normalList_; }
    const XOpenglObjData* GetObjData() const { return objData_.get(); }

    int GetVerticesCount() const { return verticesList_.size() / 3; }
    // Bytes of the item's indices: one 32-bit index per vertex.
    int GetByteSize() const { return verticesList_.size() * 4 / 3; }
    bool IsEmpty() const { return verticesList_.isEmpty(); }
    bool GetEmptyVertices() const { return IsEmpty(); }
    QVector3D Last() const;
    QVector<QVector3D> GetVerticesListByVector3D() const;
    // The GL primitive type; an unknown mode is logged and drawn as lines.
    unsigned int GetType() const;

    bool GetIsStencil() const { return isStencil_; }
    void SetIsStencil(bool value) { isStencil_ = value; }
    const QVector<XOpenglVerticesItem*>& GetStencilVector() const { return stencilVector_; }
    void SetStencilVector(const QVector<XOpenglVerticesItem*>& items) { stencilVector_ = items; }
    const QVector<XOpenglVerticesItem*>& GetStencilBackVector() const { return stencilBackVector_; }
    void SetStencilBackVector(const QVector<XOpenglVerticesItem*>& items) { stencilBackVector_ = items; }
    // A null item is ignored; the item is marked as a stencil item.
    void AppendStencil(XOpenglVerticesItem* item);
    void AppendStencilBack(XOpenglVerticesItem* item);

    void InitNormal();
    // A new black line item drawing each vertex normal 10 units long (caller owns it), or null.
    XOpenglVerticesItem* GetVertexNormalItem() const;
    void LeftMatrix(const QMatrix4x4& matrix);

    QVector<float> GetMinAndMax() const override;
    void MirrorY(float x0) override;
    void Rotate(qav::core::XRotationOrder order, float ax, float ay, float az) override;
    void RotateByPoint(float px, float py, float pz, qav::core::XRotationOrder order, float ax, float ay,
                       float az) override;
    void Translate(float dx, float dy, float dz) override;
    void TranslateAndRotate(float tx, float ty, float tz, qav::core::XRotationOrder order, float ax, float ay,
                            float az) override;
    void UpdateNormalizedPointList(const QMatrix4x4& pvm) override;
    bool GetContactByNormalized(const QVector<QVector2D>& area, bool whole, double& depth,
                                bool& lineContact) override;
    // Appends the segments where the item's triangles cross the plane through the three points.
    void GetSectionVertices(QVector<QVector3D>& out, const QVector<QVector3D>& plane) const;

private:
    QVector3D Vertex(int k) const;
    void BuildFromModel();
    void InitStripNormals();
    void InitFanNormals();
    bool ContactOfLines(const QVector<QVector2D>& area, double& depth) const;
    bool ContactOfTriangles(const QVector<QVector2D>& area, double& depth) const;
    QVector<QVector<int>> TriangleList() const;

    qav::core::XOpenGLDrawMode mode_ = qav::core::Points;
    int indices_ = -1;
    QColor color_;
    float lineWidth_ = 1.0f;
    float shininess_ = 20.0f;
    QVector<float> normalList_;
    QVector<XOpenglVerticesItem*> stencilVector_;     // not owned
    QVector<XOpenglVerticesItem*> stencilBackVector_; // not owned
    bool isStencil_ = false;
    std::unique_ptr<XOpenglObjData> objData_;
};

} // namespace qav::ui::custom
