// The GPU copy of a list of vertices items.
#pragma once
#include "api_cpp/ui/opengl/x_opengl_buffer_object.h"
#include <QHash>

namespace qav::ui::custom {

class XOpenglVerticesItem;

// Owns its vertices items and uploads them into one interleaved vertex buffer (position, normal:
// 24 bytes a vertex) and one index buffer, opaque items first; draws each item with one indexed
// call, cutting the areas of its stencil items out of it.
class QAV_CORE_API XOpenglVertexBufferObject : public XOpenglBufferObject
{
    Q_OBJECT
public:
    XOpenglVertexBufferObject(QOpenGLFunctions* functions, QOpenGLShaderProgram* program, QObject* parent);
    ~XOpenglVertexBufferObject() override;

    // Deletes the items held, takes (and owns) the given ones and uploads them.
    void SetItemList(const QVector<XOpenglVerticesItem*>& items);
    const QVector<XOpenglVerticesItem*>& GetItemList() const { return itemList_; }
    // Bytes allocated on the GPU (the buffers only grow).
    int GetVertexBufferSize() const { return vertexCapacity_; }
    int GetIndexBufferSize() const { return indexCapacity_; }

    QVector<float> GetMinAndMax() const override;
    void Draw(const QMatrix4x4& pvm, const QSize& viewport) override;
    void InitBuffer() override;

protected:
    void Destroy() override;
    void UpdateBuffer() override;

private:
    void DrawItem(XOpenglVerticesItem* item, const QColor& color);
    void DeleteItems();

    int colAttr_ = -1;
    int shininess_ = -1;
    QOpenGLBuffer* indexBuffer_ = nullptr;
    int indexCapacity_ = 0;
    QVector<XOpenglVerticesItem*> itemList_;
    QHash<const XOpenglVerticesItem*, int> indexCounts_; // indices written per item at the last upload
};

} // namespace qav::ui::custom
