// An image drawn on textured vertices (dimension texts, pictures).
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"

namespace qav::ui::custom {

XOpenglTexturesItem::XOpenglTexturesItem(const QImage& image, qav::core::XOpenglBaseEntity* entity)
    : XOpenglItemBase(entity), image_(image.copy())
{
}

XOpenglTexturesItem::~XOpenglTexturesItem() = default;

XOpenglTexturesItem* XOpenglTexturesItem::AppendVertices(const QVector3D& point, float s, float t, float u)
{
    positions_.append(point);
    textureCoords_.append(QVector3D(s, t, u));
    return this;
}

XOpenglTexturesItem* XOpenglTexturesItem::AppendVertices(const QVector3D& point, const QVector2D& st, float u)
{
    return AppendVertices(point, st.x(), st.y(), u);
}

void XOpenglTexturesItem::Translate(float dx, float dy, float dz)
{
    const QVector3D d(dx, dy, dz);
    for (QVector3D& p : positions_)
        p += d;
}

void XOpenglTexturesItem::LeftMatrix(const QMatrix4x4& matrix)
{
    for (QVector3D& p : positions_)
        p = matrix.map(p);
}

} // namespace qav::ui::custom
