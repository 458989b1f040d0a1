// An image drawn on one textured quad (dimension texts, labels, pictures).
#pragma once
#include "api_cpp/ui/opengl/x_opengl_item_base.h"
#include <QColor>
#include <QFont>
#include <QImage>

namespace qav::ui::custom {

// One quad with its own image: six floats per vertex (x, y, z, u, v and the item's position in
// its buffer, which the upload writes). Built from an image or from a text rendered here.
class QAV_CORE_API XOpenglTexturesItem : public XOpenglItemBase
{
public:
    XOpenglTexturesItem() = default;
    XOpenglTexturesItem(const XOpenglTexturesItem& other) = default;
    XOpenglTexturesItem& operator=(const XOpenglTexturesItem& other) = delete;
    XOpenglTexturesItem(const QImage& image, qav::core::XOpenglBaseEntity* entity);
    // The text rendered centred into an RGBA image 128 pixels high and a power of two wide.
    XOpenglTexturesItem(const QString& text, const QFont& font, const QColor& textColor, const QColor& background,
                        qav::core::XOpenglBaseEntity* entity);
    ~XOpenglTexturesItem() override;

    XOpenglTexturesItem* Clone() const override;

    XOpenglTexturesItem* AppendVertices(const QVector3D& point, const QVector2D& uv, float w);
    XOpenglTexturesItem* AppendVertices(const QVector3D& point, float u, float v, float w);
    XOpenglTexturesItem* AppendVertices(float x, float y, float z, float u, float v, float w);

    const QImage& GetImage() const { return image_; }
    int GetImageWidth() const { return image_.width(); }
    int GetImageHeight() const { return image_.height(); }
    QSize GetImageSize() const { return image_.size(); }
    // The vertex positions and texture coordinates (u, v, w) as points.
    QVector<QVector3D> GetPositions() const;
    QVector<QVector3D> GetTextureCoords() const;

    // Moves every position with no threshold.
    void Offset(float dx, float dy, float dz);
    void LeftMatrix(const QMatrix4x4& matrix);
    // Sets the sixth float of every vertex (the upload's item position).
    void SetItemPosition(float position);

    QVector<float> GetMinAndMax() const override;
    void MirrorY(float x0) override;
    // Turns the picture on its quad so that it reads as drawn (not mirrored, not upside down) once
    // the quad is projected by `pvm`: a mirrored copy of a window shows its texts unmirrored where
    // they belong. The positions stay; true when the texture coordinates changed.
    bool TurnReadable(const QMatrix4x4& pvm);
    void Rotate(qav::core::XRotationOrder order, float ax, float ay, float az) override;
    void RotateByPoint(float px, float py, float pz, qav::core::XRotationOrder order, float ax, float ay,
                       float az) override;
    void TranslateAndRotate(float tx, float ty, float tz, qav::core::XRotationOrder order, float ax, float ay,
                            float az) override;
    void UpdateNormalizedPointList(const QMatrix4x4& pvm) override;
    bool GetContactByNormalized(const QVector<QVector2D>& area, bool whole, double& depth,
                                bool& lineContact) override;

    // The image width for a text of advance width w and height h (the smallest power of two >= t,
    // t = w / h * 128, never below 2).
    static int ImageWidthForText(double w, double h);

private:
    QImage image_;
};

} // namespace qav::ui::custom
