// The GPU copy of a list of textures items.
#pragma once
#include "api_cpp/ui/opengl/x_opengl_buffer_object.h"

class QOpenGLTexture;

namespace qav::ui::custom {

class XOpenglTexturesItem;

// Owns its textures items and one texture per item (null where the image could not become one);
// the quads share one vertex buffer (position, u, v, item position: 24 bytes a vertex).
class QAV_CORE_API XOpenglTexturesBufferObject : public XOpenglBufferObject
{
    Q_OBJECT
public:
    XOpenglTexturesBufferObject(QOpenGLFunctions* functions, QOpenGLShaderProgram* program, QObject* parent);
    ~XOpenglTexturesBufferObject() override;

    void SetItemList(const QVector<XOpenglTexturesItem*>& items);
    const QVector<XOpenglTexturesItem*>& GetItemList() const { return itemList_; }
    const QVector<QOpenGLTexture*>& GetTextureList() const { return textureList_; }

    QVector<float> GetMinAndMax() const override;
    void Draw(const QMatrix4x4& pvm, const QSize& viewport) override;
    void InitBuffer() override;

protected:
    void Destroy() override;
    void UpdateBuffer() override;

private:
    void DeleteTextures();

    QVector<QOpenGLTexture*> textureList_;
    QVector<XOpenglTexturesItem*> itemList_;
};

} // namespace qav::ui::custom
