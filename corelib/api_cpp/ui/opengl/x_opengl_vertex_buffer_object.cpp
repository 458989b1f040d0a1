// The GPU copy of a list of vertices items.
#include "api_cpp/ui/opengl/x_opengl_vertex_buffer_object.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <algorithm>
#include <limits>

namespace qav::ui::custom {

XOpenglVertexBufferObject::XOpenglVertexBufferObject(QOpenGLFunctions* functions, QOpenGLShaderProgram* program,
                                                     QObject* parent)
    : XOpenglBufferObject(functions, program, parent)
{
}

// The qualified name states which Destroy runs: during destruction a virtual call would not reach
// a derived class anyway.
XOpenglVertexBufferObject::~XOpenglVertexBufferObject() { XOpenglVertexBufferObject::Destroy(); }

// The counts are keyed by item address and have to go with the items, because a later item may be
// allocated at the same address.
void XOpenglVertexBufferObject::DeleteItems()
{
    qDeleteAll(itemList_);
    itemList_.clear();
    indexCounts_.clear();
}

// Releases the index buffer and the items first and leaves the rest to the base class. The null
// test lets it run before InitBuffer or twice.
void XOpenglVertexBufferObject::Destroy()
{
    if (indexBuffer_) {
        indexBuffer_->destroy();
        delete indexBuffer_;
        indexBuffer_ = nullptr;
    }
    // The capacity describes the buffer just deleted, so a buffer created later has to start from
    // zero.
    indexCapacity_ = 0;
    DeleteItems();
    XOpenglBufferObject::Destroy();
}

void XOpenglVertexBufferObject::InitBuffer()
{
    // Runs first, because vao_ and vertexBuffer_ are used below.
    XOpenglBufferObject::InitBuffer();
    // A location is -1 when the program has no such uniform; DrawItem tests this for the
    // shininess.
    colAttr_ = program_->uniformLocation("colAttr");
    shininess_ = program_->uniformLocation("shininess");
    program_->bind();
    vao_->bind();
    // An attribute setting refers to the vertex buffer bound at that moment, so the buffer must be
    // bound before the calls below, and vao_ before both to record them.
    vertexBuffer_->bind();
    const int pos = program_->attributeLocation("posAttr");
    const int normal = program_->attributeLocation("normal");
    if (pos >= 0) {
        program_->enableAttributeArray(pos);
        // A vertex is six floats of 4 bytes, 24 in all: the position starts at byte 0 and the
        // normal at byte 12. UpdateBuffer must write the same layout.
        program_->setAttributeBuffer(pos, GL_FLOAT, 0, 3, 24);
    }
    if (normal >= 0) {
        program_->enableAttributeArray(normal);
        program_->setAttributeBuffer(normal, GL_FLOAT, 12, 3, 24);
    }
    vertexBuffer_->release();
    indexBuffer_ = new QOpenGLBuffer(QOpenGLBuffer::IndexBuffer);
    indexBuffer_->create();
    indexBuffer_->setUsagePattern(QOpenGLBuffer::DynamicDraw);
    indexBuffer_->bind();
    // The index buffer binding belongs to the vertex array object, so releasing it here also
    // removes it from vao_; Draw binds it again.
    indexBuffer_->release();
    vao_->release();
    program_->release();
}

// The given items must not be among those held now, which are deleted before the new list is
// stored.
void XOpenglVertexBufferObject::SetItemList(const QVector<XOpenglVerticesItem*>& items)
{
    DeleteItems();
    itemList_ = items;
    UpdateBuffer();
}

QVector<float> XOpenglVertexBufferObject::GetMinAndMax() const
{
    QVector<float> box;
    for (const XOpenglVerticesItem* item : itemList_)
        Widen(box, item->GetMinAndMax());
    return box;
}

void XOpenglVertexBufferObject::UpdateBuffer()
{
    // Nothing is uploaded without items or before the vertex buffer exists; items set that early
    // stay in the list.
    if (itemList_.isEmpty() || !vertexBuffer_)
        return;
    // Opaque items come first so that translucent ones blend over them, and items of equal alpha
    // keep their order: alphas 255, 100, 255 become 255, 255, 100. The list itself is reordered,
    // which GetItemList shows.
    std::stable_sort(itemList_.begin(), itemList_.end(), [](const XOpenglVerticesItem* a, const XOpenglVerticesItem* b) {
        return a->GetColor().alpha() > b->GetColor().alpha();
    });
    // An item is written when its vertices are whole and its normals, if any, match them.
    const auto usable = [](const XOpenglVerticesItem* item) {
        const QVector<float>& v = item->GetVerticesList();
        const QVector<float>& n = item->GetNormalList();
        return v.size() >= 3 && (n.isEmpty() || n.size() == v.size());
    };
    // Sized once and written in place: a large model has hundreds of thousands of vertices.
    qint64 vertices = 0;
    // The division matches the write loop below: 7 floats count as two vertices and the seventh is
    // ignored.
    for (const XOpenglVerticesItem* item : qAsConst(itemList_))
        vertices += usable(item) ? item->GetVerticesList().size() / 3 : 0;
    // The count is held in 64 bits so that this test does not overflow itself; QVector sizes are
    // int.
    if (6 * vertices > std::numeric_limits<int>::max()) {
        X_LOG_INFO << "Opengl绘图顶点过多";
        return;
    }
    QVector<float> vertexData(static_cast<int>(6 * vertices));
    QVector<quint32> indexData(static_cast<int>(vertices));
    float* vertexOut = vertexData.data();
    quint32* indexOut = indexData.data();
    quint32 index = 0;
    int offset = 0;
    for (XOpenglVerticesItem* item : itemList_) {
        const QVector<float>& v = item->GetVerticesList();
        const QVector<float>& n = item->GetNormalList();
        // A byte offset into the index buffer, 4 bytes per index: after a first item of 36
        // vertices the second starts at 144.
        item->SetIndices(offset);
        int written = 0;
        if (v.size() < 3) {
            X_LOG_INFO << "Opengl绘图获取顶点数据时，最少需要x、y、z三个分量";
        } else if (!usable(item)) {
            X_LOG_INFO << "法向量数量必须和顶点数量相同";
        } else {
            const float* p = v.constData();
            // Without normals each vertex gets (0, 0, 1).
            const float* q = n.isEmpty() ? nullptr : n.constData();
            for (int i = 0; i + 2 < v.size(); i += 3) {
                *vertexOut++ = p[i];
                *vertexOut++ = p[i + 1];
                *vertexOut++ = p[i + 2];
                *vertexOut++ = q ? q[i] : 0.0f;
                *vertexOut++ = q ? q[i + 1] : 0.0f;
                *vertexOut++ = q ? q[i + 2] : 1.0f;
                *indexOut++ = index++;
                ++written;
            }
        }
        // Also set for an item that could not be written: its 0 makes DrawItem skip it.
        indexCounts_.insert(item, written);
        offset += 4 * written;
    }
    vao_->bind();
    vertexBuffer_->bind();
    // Write receives sizes in bytes, along with the capacity member that belongs to each buffer.
    Write(vertexBuffer_, vertexCapacity_, vertexData.constData(), vertexData.size() * int(sizeof(float)));
    indexBuffer_->bind();
    Write(indexBuffer_, indexCapacity_, indexData.constData(), indexData.size() * int(sizeof(quint32)));
    vertexBuffer_->release();
    vao_->release();
    indexBuffer_->release();
}

// Expects program_ to be current and both vao_ and the index buffer to be bound. A mask or back
// item is found in indexCounts_ only if it is in itemList_ too, so stencil items have to be passed
// to SetItemList as well.
void XOpenglVertexBufferObject::DrawItem(XOpenglVerticesItem* item, const QColor& color)
{
    const int count = indexCounts_.value(item, 0);
    if (count <= 0)
        return;
    functions_->glLineWidth(item->GetLineWidth());
    program_->setUniformValue(colAttr_, color);
    if (shininess_ >= 0)
        program_->setUniformValue(shininess_, item->GetShininess());
    // With an index buffer bound the last argument is a byte offset into it, not an address.
    functions_->glDrawElements(GLenum(item->GetType()), count, GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(qintptr(item->GetIndices())));
}

// Draws in the order UpdateBuffer left. The program is not bound here, so the caller has to do
// that first.
void XOpenglVertexBufferObject::Draw(const QMatrix4x4& pvm, const QSize&)
{
    if (!vao_)
        return;
    QOpenGLFunctions* f = functions_;
    vao_->bind();
    // Bound after vao_, as the binding is stored in the vertex array object that is current.
    indexBuffer_->bind();
    // Without a vertex array object (a context without them) the attributes are bound per draw.
    if (!vao_->isCreated()) {
        vertexBuffer_->bind();
        const int pos = program_->attributeLocation("posAttr");
        const int normal = program_->attributeLocation("normal");
        if (pos >= 0) {
            program_->enableAttributeArray(pos);
            program_->setAttributeBuffer(pos, GL_FLOAT, 0, 3, 24);
        }
        if (normal >= 0) {
            program_->enableAttributeArray(normal);
            program_->setAttributeBuffer(normal, GL_FLOAT, 12, 3, 24);
        }
    }
    for (XOpenglVerticesItem* item : qAsConst(itemList_)) {
        // Stencil items are drawn only through the item they belong to.
        if (item->GetIsStencil())
            continue;
        // Picking reads these projected points, so it works with the matrix of the last draw.
        item->UpdateNormalizedPointList(pvm);
        const bool stencil = !item->GetStencilVector().isEmpty() || !item->GetStencilBackVector().isEmpty();
        const bool translucent = item->GetColor().alpha() < 255;
        if (stencil) {
            f->glEnable(GL_STENCIL_TEST);
            // Cleared per item, otherwise the masks of an earlier item would cut this one too.
            f->glClear(GL_STENCIL_BUFFER_BIT);
            f->glStencilFunc(GL_ALWAYS, 1, 0xFF);
            // Writes 1 wherever a mask covers a pixel, even where the mask fails the depth test.
            f->glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
            // Keeps the masks out of the depth buffer, where they would hide what is drawn later.
            // It stays off for the item itself as well.
            f->glDepthMask(GL_FALSE);
            f->glEnable(GL_BLEND);
            f->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            for (XOpenglVerticesItem* mask : item->GetStencilVector())
                DrawItem(mask, QColor(255, 255, 255, 0));
            // The item and its back items now pass only where no mask wrote 1.
            f->glStencilFunc(GL_EQUAL, 0, 0xFF);
            f->glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        } else if (translucent) {
            // Blended by the colour's alpha, the picture's own alpha kept opaque (see Paint).
            f->glDepthMask(GL_FALSE);
            f->glEnable(GL_BLEND);
            // A source alpha of 0.25 over an opaque pixel gives 0.25 of the new colour and 0.75 of
            // the old, and an alpha of 0.25 + 0.75 = 1.
            f->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        DrawItem(item, item->GetColor());
        for (XOpenglVerticesItem* back : item->GetStencilBackVector())
            DrawItem(back, item->GetColor());
        if (stencil)
            f->glDisable(GL_STENCIL_TEST);
        if (stencil || translucent) {
            f->glDisable(GL_BLEND);
            // Opaque items and the clearing of the depth buffer need depth writes, so they are
            // switched on again after each such item.
            f->glDepthMask(GL_TRUE);
        }
    }
    indexBuffer_->release();
    vao_->release();
}

} // namespace qav::ui::custom
