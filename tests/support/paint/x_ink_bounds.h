// Where a printed drawing lies on a page rendered from a PDF: the box of its dark pixels.
#pragma once
#include <QColor>
#include <QImage>
#include <QRect>

namespace qav::test {

// The bounding box of the pixels darker than `threshold` (lightness 0-255) inside `region` of
// `page`; empty when there is none. Pages are rendered white, so the box is the drawing's lines.
inline QRect InkBounds(const QImage& page, const QRect& region, int threshold = 200)
{
    const QRect area = region.intersected(page.rect());
    int left = area.right() + 1, top = area.bottom() + 1, right = area.left() - 1, bottom = area.top() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (page.pixelColor(x, y).lightness() < threshold) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    return right < left ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace qav::test
