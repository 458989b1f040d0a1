// An image drawn on textured vertices (dimension texts, pictures).
#pragma once
#include "api_cpp/ui/opengl/x_opengl_item_base.h"
#include <QColor>
#include <QFont>
#include <QImage>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

namespace qav::ui::custom {

// Holds a copy of its image and the vertices it is mapped onto, each with its texture coordinates.
class QAV_CORE_API XOpenglTexturesItem : public XOpenglItemBase
{
public:
    XOpenglTexturesItem(const QImage& image, qav::core::XOpenglBaseEntity* entity);
    // The text as a picture 128 px high and a power of two (at least 128 x its aspect) wide, filled with
    // the background and the text centred in the text colour; needs a QGuiApplication for the font.
    // An empty text gives an empty image.
    XOpenglTexturesItem(const QString& text, const QFont& font, const QColor& textColor, const QColor& background,
                        qav::core::XOpenglBaseEntity* entity);
    XOpenglTexturesItem(const XOpenglTexturesItem& other) = default;
    XOpenglTexturesItem& operator=(const XOpenglTexturesItem& other) = delete;
    ~XOpenglTexturesItem() override;

    XOpenglTexturesItem* AppendVertices(const QVector3D& point, float s, float t, float u);
    XOpenglTexturesItem* AppendVertices(const QVector3D& point, const QVector2D& st, float u);

    const QImage& GetImage() const { return image_; }
    int GetImageWidth() const { return image_.width(); }
    int GetImageHeight() const { return image_.height(); }
    QSize GetImageSize() const { return image_.size(); }
    const QVector<QVector3D>& GetPositions() const { return positions_; }
    const QVector<QVector3D>& GetTextureCoords() const { return textureCoords_; }

    void Translate(float dx, float dy, float dz) override;
    void LeftMatrix(const QMatrix4x4& matrix) override;

private:
    QImage image_;
    QVector<QVector3D> positions_;
    QVector<QVector3D> textureCoords_;
};

} // namespace qav::ui::custom
