// The crosshair image of the designer's cursors.
#include "api_cpp/ui/print/x_select_pixmap.h"
#include <QPainter>

namespace qav::ui::custom {

// Paints the crosshair once, at construction, into a pixmap of left + right by top + bottom
// pixels. Each side is at least 1, because a painter cannot open an empty pixmap. The style
// applies to the lines; the square is solid.
XSelectPixmap::XSelectPixmap(int left, int right, int top, int bottom, int boxSize, Qt::PenStyle style,
                             const QColor& color, int lineWidth)
    : QPixmap(qMax(1, left + right), qMax(1, top + bottom))
{
    fill(Qt::transparent);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QPen pen(color, lineWidth, style);
    painter.setPen(pen);
    painter.drawLine(0, top, left + right, top);
    painter.drawLine(left, 0, left, top + bottom);
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    painter.drawRect(left - boxSize / 2, top - boxSize / 2, boxSize, boxSize);
}

} // namespace qav::ui::custom
