// An image drawn on one textured quad (dimension texts, labels, pictures).
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QFontMetrics>
#include <QPainter>
#include <QVector2D>
#include <cmath>

namespace qav::ui::custom {

using namespace qav::core;

// Holds an image and the quad that shows it, six floats a vertex: position, u, v and the item's
// place in the shared buffer. The image is passed in or painted from text, and the corners are
// appended one by one in order around the quad, since drawing and picking both join them in that
// order. Transforms change only positions, and TurnReadable changes only u and v.
// UpdateNormalizedPointList must run before GetContactByNormalized, which tests the points stored
// by the last projection.
XOpenglTexturesItem::XOpenglTexturesItem(const QImage& image, XOpenglBaseEntity* entity)
    : XOpenglItemBase(entity), image_(image)
{
}

XOpenglTexturesItem::XOpenglTexturesItem(const QString& text, const QFont& font, const QColor& textColor,
                                         const QColor& background, XOpenglBaseEntity* entity)
    : XOpenglItemBase(entity)
{
    // Empty text leaves the image null, so no texture is made for the item.
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(font);
    // The width follows the text's proportions at a height of 128 pixels. The font itself is not
    // scaled, so the text fills the height only if the font is about that tall.
    const int width = ImageWidthForText(metrics.horizontalAdvance(text), metrics.height());
    image_ = QImage(width, 128, QImage::Format_RGBA8888);
    image_.fill(background);
    QPainter painter(&image_);
    painter.setFont(font);
    painter.setPen(textColor);
    painter.drawText(image_.rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
}

XOpenglTexturesItem::~XOpenglTexturesItem() = default;

// Rounds up to a power of two: a text 300 wide and 100 high gives t = 384 and a width of 512. A
// height of zero gives the smallest width, 2. The cap at 2^30 stops the doubling before int
// overflows.
int XOpenglTexturesItem::ImageWidthForText(double w, double h)
{
    const int t = h > 0 ? int(w / h * 128.0) : 0;
    int width = 2;
    while (width < t && width < (1 << 30))
        width *= 2;
    return width;
}

// Copies the image and this class's type along with the vertices; the caller owns the result.
XOpenglTexturesItem* XOpenglTexturesItem::Clone() const { return new XOpenglTexturesItem(*this); }

XOpenglTexturesItem* XOpenglTexturesItem::AppendVertices(const QVector3D& p, const QVector2D& uv, float w)
{
    return AppendVertices(p.x(), p.y(), p.z(), uv.x(), uv.y(), w);
}

XOpenglTexturesItem* XOpenglTexturesItem::AppendVertices(const QVector3D& p, float u, float v, float w)
{
    return AppendVertices(p.x(), p.y(), p.z(), u, v, w);
}

XOpenglTexturesItem* XOpenglTexturesItem::AppendVertices(float x, float y, float z, float u, float v, float w)
{
    verticesList_ << x << y << z << u << v << w;
    // Returning the item lets the calls for the four corners be chained.
    return this;
}

QVector<QVector3D> XOpenglTexturesItem::GetPositions() const
{
    QVector<QVector3D> out;
    // The test on i + 5 skips a last vertex with fewer than six floats.
    for (int i = 0; i + 5 < verticesList_.size(); i += 6)
        out.append(QVector3D(verticesList_[i], verticesList_[i + 1], verticesList_[i + 2]));
    return out;
}

QVector<QVector3D> XOpenglTexturesItem::GetTextureCoords() const
{
    QVector<QVector3D> out;
    for (int i = 0; i + 5 < verticesList_.size(); i += 6)
        out.append(QVector3D(verticesList_[i + 3], verticesList_[i + 4], verticesList_[i + 5]));
    return out;
}

// Unlike Translate, this applies even the smallest move.
void XOpenglTexturesItem::Offset(float dx, float dy, float dz)
{
    QMatrix4x4 m;
    m.translate(dx, dy, dz);
    MapPositions(m, 6);
}

void XOpenglTexturesItem::LeftMatrix(const QMatrix4x4& matrix) { MapPositions(matrix, 6); }

// Overwrites the sixth float of each vertex, so a w given to AppendVertices lasts only until the
// item is put into a buffer.
void XOpenglTexturesItem::SetItemPosition(float position)
{
    for (int i = 5; i < verticesList_.size(); i += 6)
        verticesList_[i] = position;
}

QVector<float> XOpenglTexturesItem::GetMinAndMax() const { return MinAndMax(6); }

void XOpenglTexturesItem::MirrorY(float x0)
{
    // Reflects across x = x0: with x0 = 10, x = 4 becomes 16. The u and v values stay with their
    // corners, so the picture is mirrored too until TurnReadable corrects it.
    for (int i = 0; i + 5 < verticesList_.size(); i += 6)
        verticesList_[i] = 2.0f * x0 - verticesList_[i];
}

// The picture's row 0 is at v = 0 and its column 0 at u = 0: it reads when, on the screen (y up),
// u runs to the right (or up, for a text along a vertical line) and v runs down.
bool XOpenglTexturesItem::TurnReadable(const QMatrix4x4& pvm)
{
    const int count = verticesList_.size() / 6;
    // Two vertices cannot show both the u and the v direction.
    if (count < 3)
        return false;
    // The actual ranges are used instead of 0 to 1, so a quad that shows only part of its image is
    // handled as well.
    float uLow = verticesList_[3], uHigh = uLow, vLow = verticesList_[4], vHigh = vLow;
    for (int i = 1; i < count; ++i) {
        uLow = qMin(uLow, verticesList_[6 * i + 3]);
        uHigh = qMax(uHigh, verticesList_[6 * i + 3]);
        vLow = qMin(vLow, verticesList_[6 * i + 4]);
        vHigh = qMax(vHigh, verticesList_[6 * i + 4]);
    }
    // The screen direction in which a texture coordinate grows: its upper corners less its lower.
    const auto direction = [&](int coordinate, float middle) {
        QVector2D high, low;
        int highs = 0, lows = 0;
        for (int i = 0; i < count; ++i) {
            const QVector3D p = pvm.map(QVector3D(verticesList_[6 * i], verticesList_[6 * i + 1], verticesList_[6 * i + 2]));
            // Corners above the middle form one group and the rest the other; the difference of
            // the group averages is the direction on the screen.
            if (verticesList_[6 * i + coordinate] > middle) {
                high += p.toVector2D();
                ++highs;
            } else {
                low += p.toVector2D();
                ++lows;
            }
        }
        // If all corners share one value, none is above the middle, and the zero vector makes the
        // length test below give up.
        return highs && lows ? high / float(highs) - low / float(lows) : QVector2D();
    };
    QVector2D u = direction(3, (uLow + uHigh) / 2.0f);
    const QVector2D v = direction(4, (vLow + vHigh) / 2.0f);
    if (u.length() < 1e-6f || v.length() < 1e-6f)
        return false;
    // Swaps the ends within the same range: with 0.25 to 0.75, a value of 0.25 becomes 0.75.
    const auto flip = [this, count](int coordinate, float low, float high) {
        for (int i = 0; i < count; ++i)
            verticesList_[6 * i + coordinate] = low + high - verticesList_[6 * i + coordinate];
    };
    bool changed = false;
    // Mirrored: u and v turn the wrong way round (a readable text turns clockwise from u to v).
    if (u.x() * v.y() - u.y() * v.x() > 0.0f) {
        // With y up, a readable text has u = (1, 0) and v = (0, -1), whose cross product is -1.
        // Mirrored, u is (-1, 0) and the product is 1, so u is flipped.
        flip(3, uLow, uHigh);
        // The local direction must follow the flip, because the upside-down test below reads it.
        u = -u;
        changed = true;
    }
    // Upside down: it reads to the left, or down along a vertical line.
    const float tilt = 0.01f * u.length();
    // Within one percent of vertical, y decides, so rounding noise in x cannot: u = (0.005, -1) is
    // turned, (0.005, 1) is not. Flipping both coordinates is a half turn, so it does not bring
    // the mirroring back.
    if (u.x() < -tilt || (std::fabs(u.x()) <= tilt && u.y() < 0.0f)) {
        flip(3, uLow, uHigh);
        flip(4, vLow, vHigh);
        changed = true;
    }
    // True means that the vertex floats changed, so a copy already uploaded to a buffer is out of
    // date.
    return changed;
}

void XOpenglTexturesItem::Rotate(XRotationOrder order, float ax, float ay, float az)
{
    if (!XOpenglItemMatrix::Below(ax, ay, az))
        MapPositions(XOpenglItemMatrix::Rotation(order, ax, ay, az), 6);
}

void XOpenglTexturesItem::RotateByPoint(float px, float py, float pz, XRotationOrder order, float ax, float ay,
                                        float az)
{
    if (!XOpenglItemMatrix::Below(ax, ay, az))
        MapPositions(XOpenglItemMatrix::RotationByPoint(px, py, pz, order, ax, ay, az), 6);
}

void XOpenglTexturesItem::TranslateAndRotate(float tx, float ty, float tz, XRotationOrder order, float ax, float ay,
                                             float az)
{
    // Not skipped for small angles, since the translation may still matter.
    MapPositions(XOpenglItemMatrix::TranslationAndRotation(tx, ty, tz, order, ax, ay, az), 6);
}

void XOpenglTexturesItem::UpdateNormalizedPointList(const QMatrix4x4& pvm) { ProjectPositions(pvm, 6); }

bool XOpenglTexturesItem::GetContactByNormalized(const QVector<QVector2D>& area, bool whole, double& depth,
                                                 bool& lineContact)
{
    const QVector<QVector3D>& p = GetNormalizedPointList();
    // Needs an earlier projection; depth and lineContact are written only on a hit.
    if (area.size() < 3 || p.isEmpty())
        return false;
    if (whole) {
        // Tests the box around the projected points, not the quad itself. Corners 0 and 2 of the
        // area must be opposite corners of an upright rectangle, as GetPickBoxPolygon returns
        // them.
        if (!XGeometricTool::IsPointInRect(GetNormalizedMinPoint().toVector2D(), area[0], area[2])
            || !XGeometricTool::IsPointInRect(GetNormalizedMaxPoint().toVector2D(), area[0], area[2]))
            return false;
        depth = GetNormalizedMinPoint().z();
        lineContact = false;
        return true;
    }
    // Takes four points at a time as one quad and ignores a remainder. The first quad that meets
    // the area wins, and its depth is the mean z of its corners: 0.2, 0.2, 0.4 and 0.4 give 0.3.
    for (int i = 0; i + 3 < p.size(); i += 4) {
        const QVector<QVector2D> quad{p[i].toVector2D(), p[i + 1].toVector2D(), p[i + 2].toVector2D(),
                                      p[i + 3].toVector2D()};
        if (XGeometricTool::GetContactBetweenPolygons(quad, area, 2)) {
            depth = (double(p[i].z()) + p[i + 1].z() + p[i + 2].z() + p[i + 3].z()) / 4.0;
            lineContact = false;
            return true;
        }
    }
    return false;
}

} // namespace qav::ui::custom
