// The crosshair image of the designer's cursors.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QColor>
#include <QPixmap>

namespace qav::ui::custom {

// A transparent image with a horizontal and a vertical line crossing at (left, top) and a square
// of `boxSize` around the crossing; the crossing is the hot spot.
class QAV_CORE_API XSelectPixmap : public QPixmap
{
public:
    XSelectPixmap(int left, int right, int top, int bottom, int boxSize, Qt::PenStyle style, const QColor& color,
                  int lineWidth);
};

} // namespace qav::ui::custom
