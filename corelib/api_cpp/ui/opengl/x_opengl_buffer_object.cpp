// The GPU copy of one list of drawn items.
#include "api_cpp/ui/opengl/x_opengl_buffer_object.h"
#include "api_cpp/other/x_log.h"
#include <QOpenGLBuffer>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>

namespace qav::ui::custom {

// Keeps the vertex array and vertex buffer that derived classes fill and draw; drawing and
// updating do nothing here. Both pointers stay null until InitBuffer has run, and Destroy sets
// them back to null, so it can run again.
XOpenglBufferObject::XOpenglBufferObject(QOpenGLFunctions* functions, QOpenGLShaderProgram* program, QObject* parent)
    : QObject(parent), functions_(functions), program_(program)
{
}

XOpenglBufferObject::~XOpenglBufferObject() { XOpenglBufferObject::Destroy(); }

QVector<float> XOpenglBufferObject::GetMinAndMax() const { return {}; }

void XOpenglBufferObject::Draw(const QMatrix4x4&, const QSize&) {}

void XOpenglBufferObject::InitBuffer()
{
    program_->bind();
    vao_ = new QOpenGLVertexArrayObject(this);
    if (!vao_->create())
        X_LOG_DEBUG << "实体顶点数据对象创建失败，可能是opengl es 2.0不支持。";
    vao_->bind();
    vertexBuffer_ = new QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
    vertexBuffer_->create();
    vertexBuffer_->setUsagePattern(QOpenGLBuffer::DynamicDraw);
    vertexBuffer_->bind();
    vertexBuffer_->release();
    vao_->release();
    program_->release();
}

void XOpenglBufferObject::Destroy()
{
    if (vertexBuffer_) {
        vertexBuffer_->destroy();
        delete vertexBuffer_;
        vertexBuffer_ = nullptr;
    }
    if (vao_) {
        vao_->destroy();
        delete vao_;
        vao_ = nullptr;
    }
    // A capacity kept from the old buffer would make Write skip the allocation on a new, empty
    // one.
    vertexCapacity_ = 0;
}

void XOpenglBufferObject::UpdateBuffer() {}

void XOpenglBufferObject::Write(QOpenGLBuffer* buffer, int& capacity, const void* data, int bytes)
{
    // With a capacity of 100, writing 60 bytes reuses the storage and leaves bytes 60 to 99 as
    // they were, while 140 bytes allocate anew.
    if (capacity < bytes) {
        buffer->allocate(bytes);
        capacity = bytes;
    }
    buffer->write(0, data, bytes);
}

void XOpenglBufferObject::Widen(QVector<float>& box, const QVector<float>& other)
{
    // An item without vertices gives an empty box and must not count.
    if (other.size() != 6)
        return;
    if (box.isEmpty()) {
        box = other;
        return;
    }
    // Entries 0 to 2 are minima, 3 to 5 maxima: x from 0 to 5 widened by 3 to 9 becomes 0 to 9.
    for (int k = 0; k < 3; ++k) {
        box[k] = qMin(box[k], other[k]);
        box[k + 3] = qMax(box[k + 3], other[k + 3]);
    }
}

} // namespace qav::ui::custom
