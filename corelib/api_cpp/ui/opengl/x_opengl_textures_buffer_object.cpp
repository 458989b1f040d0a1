// The GPU copy of a list of textures items.
#include "api_cpp/ui/opengl/x_opengl_textures_buffer_object.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QOpenGLVertexArrayObject>

namespace qav::ui::custom {

// Keeps textured quads on the GPU, with textures and items matched by index. SetItemList takes
// over the items and calls UpdateBuffer, which packs 24 floats per item and creates the textures;
// Draw then walks both lists together. Without a vertex buffer UpdateBuffer creates no textures,
// and without a vertex array object Draw returns at once. The GL context must be current whenever
// textures are created, destroyed or drawn.
XOpenglTexturesBufferObject::XOpenglTexturesBufferObject(QOpenGLFunctions* functions, QOpenGLShaderProgram* program,
                                                         QObject* parent)
    : XOpenglBufferObject(functions, program, parent)
{
}

// The base destructor can no longer reach this class's override, so the textures and items must be
// freed here.
XOpenglTexturesBufferObject::~XOpenglTexturesBufferObject() { XOpenglTexturesBufferObject::Destroy(); }

void XOpenglTexturesBufferObject::DeleteTextures()
{
    for (QOpenGLTexture* texture : qAsConst(textureList_)) {
        // Entries are null for items without a usable image.
        if (texture)
            texture->destroy();
        delete texture;
    }
    textureList_.clear();
}

void XOpenglTexturesBufferObject::Destroy()
{
    DeleteTextures();
    qDeleteAll(itemList_);
    // Clearing the list keeps a second Destroy from deleting the items twice.
    itemList_.clear();
    XOpenglBufferObject::Destroy();
}

void XOpenglTexturesBufferObject::InitBuffer()
{
    XOpenglBufferObject::InitBuffer();
    program_->bind();
    // The vertex array object records the attribute setup together with the vertex buffer bound at
    // that time, so both must be bound before the attributes are set.
    vao_->bind();
    vertexBuffer_->bind();
    const int pos = program_->attributeLocation("posAttr");
    const int coord = program_->attributeLocation("coordAttr");
    // The location is -1 when the linked shader has no such active attribute, and the setup is
    // then skipped.
    if (pos >= 0) {
        program_->enableAttributeArray(pos);
        program_->setAttributeBuffer(pos, GL_FLOAT, 0, 3, 24);
    }
    if (coord >= 0) {
        program_->enableAttributeArray(coord);
        // The coordinates start at byte 12, after three position floats of 4 bytes each.
        program_->setAttributeBuffer(coord, GL_FLOAT, 12, 3, 24);
    }
    vertexBuffer_->release();
    vao_->release();
    program_->release();
}

void XOpenglTexturesBufferObject::SetItemList(const QVector<XOpenglTexturesItem*>& items)
{
    DeleteTextures();
    // The old items die before the new list is taken, so the new list must not hold a pointer from
    // the old one.
    qDeleteAll(itemList_);
    itemList_ = items;
    UpdateBuffer();
}

QVector<float> XOpenglTexturesBufferObject::GetMinAndMax() const
{
    QVector<float> box;
    for (const XOpenglTexturesItem* item : itemList_)
        Widen(box, item->GetMinAndMax());
    return box;
}

// Each item holds one quad: its data are vertices 4i to 4i + 3, the sixth float set to i.
void XOpenglTexturesBufferObject::UpdateBuffer()
{
    DeleteTextures();
    // The items stay in the list, so a later update can still upload them.
    if (!vertexBuffer_)
        return;
    QVector<float> data;
    for (int i = 0; i < itemList_.size(); ++i) {
        XOpenglTexturesItem* item = itemList_[i];
        item->SetItemPosition(float(i));
        QVector<float> quad = item->GetVerticesList();
        // Item 2 thus starts at float 48, which is vertex 8, the 4 * i that Draw uses. Longer
        // items are cut to one quad.
        quad.resize(24); // a short item is padded so that the next one keeps its place
        data += quad;
        QOpenGLTexture* texture = nullptr;
        if (!item->GetImage().isNull()) {
            texture = new QOpenGLTexture(item->GetImage(), QOpenGLTexture::GenerateMipMaps);
            if (texture->isCreated()) {
                texture->setWrapMode(QOpenGLTexture::Repeat);
            } else {
                delete texture;
                texture = nullptr;
            }
        }
        if (!texture)
            X_LOG_INFO << "纹理对象创建失败";
        // A null is stored too, or the following textures would move to the wrong items.
        textureList_.append(texture);
    }
    if (data.isEmpty())
        return;
    vertexBuffer_->bind();
    Write(vertexBuffer_, vertexCapacity_, data.constData(), data.size() * int(sizeof(float)));
    vertexBuffer_->release();
}

void XOpenglTexturesBufferObject::Draw(const QMatrix4x4& pvm, const QSize&)
{
    if (!vao_)
        return;
    vao_->bind();
    // Where no vertex array object could be created, nothing remembers the setup from InitBuffer,
    // so it is repeated for each draw.
    if (!vao_->isCreated()) {
        vertexBuffer_->bind();
        const int pos = program_->attributeLocation("posAttr");
        const int coord = program_->attributeLocation("coordAttr");
        if (pos >= 0) {
            program_->enableAttributeArray(pos);
            program_->setAttributeBuffer(pos, GL_FLOAT, 0, 3, 24);
        }
        if (coord >= 0) {
            program_->enableAttributeArray(coord);
            program_->setAttributeBuffer(coord, GL_FLOAT, 12, 3, 24);
        }
    }
    for (int i = 0; i < itemList_.size(); ++i) {
        // Projected before the texture test, so an item without a texture can still be picked.
        itemList_[i]->UpdateNormalizedPointList(pvm);
        // value gives null when the texture list is shorter than the item list.
        QOpenGLTexture* texture = textureList_.value(i);
        if (!texture)
            continue;
        texture->bind();
        texture->setMinificationFilter(QOpenGLTexture::Linear);
        texture->setMagnificationFilter(QOpenGLTexture::Linear);
        // A quad as a two-triangle fan: the same picture on contexts without a quad primitive.
        functions_->glDrawArrays(GL_TRIANGLE_FAN, 4 * i, 4);
        texture->release();
    }
    vao_->release();
}

} // namespace qav::ui::custom
