// An image drawn on textured vertices (dimension texts, pictures).
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace qav::ui::custom {

XOpenglTexturesItem::XOpenglTexturesItem(const QImage& image, qav::core::XOpenglBaseEntity* entity)
    : XOpenglItemBase(entity), image_(image.copy())
{
}

namespace {

constexpr int kTextImageHeight = 128;

// The text drawn at a pixel size that fills the image's height.
QFont TextureFont(const QFont& font)
{
    QFont scaled(font);
    scaled.setPixelSize(kTextImageHeight * 3 / 4);
    return scaled;
}

int TextImageWidth(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const double ratio = metrics.height() > 0 ? metrics.horizontalAdvance(text) / metrics.height() : 1.0;
    const double least = std::max(2.0, kTextImageHeight * ratio);
    int width = 2;
    while (width < least && width < (1 << 20))
        width *= 2;
    return width;
}

} // namespace

XOpenglTexturesItem::XOpenglTexturesItem(const QString& text, const QFont& font, const QColor& textColor,
                                         const QColor& background, qav::core::XOpenglBaseEntity* entity)
    : XOpenglItemBase(entity)
{
    if (text.isEmpty())
        return;
    const QFont scaled = TextureFont(font);
    image_ = QImage(TextImageWidth(text, scaled), kTextImageHeight, QImage::Format_ARGB32);
    image_.fill(background);
    QPainter painter(&image_);
    painter.setFont(scaled);
    painter.setPen(textColor);
    painter.drawText(image_.rect(), Qt::AlignCenter, text);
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
