// The GPU copy of one list of drawn items.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QMatrix4x4>
#include <QObject>
#include <QSize>
#include <QVector>

class QOpenGLBuffer;
class QOpenGLFunctions;
class QOpenGLShaderProgram;
class QOpenGLVertexArrayObject;

namespace qav::ui::custom {

// Common part of the buffer objects: the vertex array object and vertex buffer bound to the
// attributes of one shader program. Every operation issues GL calls: the owner's context must be
// current. The assembly id names the moving part a pooled buffer object serves (null when free).
class QAV_CORE_API XOpenglBufferObject : public QObject
{
    Q_OBJECT
public:
    XOpenglBufferObject(QOpenGLFunctions* functions, QOpenGLShaderProgram* program, QObject* parent);
    ~XOpenglBufferObject() override;

    virtual QVector<float> GetMinAndMax() const;
    virtual void Draw(const QMatrix4x4& pvm, const QSize& viewport);
    virtual void InitBuffer();

    QOpenGLShaderProgram* GetShaderProgram() const { return program_; }
    QObject* GetAssemblyId() const { return assemblyId_; }
    void SetAssemblyId(QObject* id) { assemblyId_ = id; }
    // Union of item boxes: the first non-empty box as it is, each further one widens it.
    static void Widen(QVector<float>& box, const QVector<float>& other);

protected:
    virtual void Destroy();
    virtual void UpdateBuffer();
    // Grows the bound buffer to `bytes` when it is smaller (never shrinks) and writes the data at 0.
    static void Write(QOpenGLBuffer* buffer, int& capacity, const void* data, int bytes);

    QOpenGLFunctions* functions_ = nullptr;      // not owned
    QOpenGLShaderProgram* program_ = nullptr;    // not owned
    QOpenGLVertexArrayObject* vao_ = nullptr;    // child of this object
    QOpenGLBuffer* vertexBuffer_ = nullptr;
    int vertexCapacity_ = 0;

private:
    QObject* assemblyId_ = nullptr; // not owned
};

} // namespace qav::ui::custom
