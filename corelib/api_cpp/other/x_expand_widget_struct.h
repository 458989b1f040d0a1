// A panel that slides into a view from one of its edges.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QtGlobal>

class QPropertyAnimation;
class QScrollArea;
class QTimer;
class QWidget;

namespace qav::core {

// Edge of a sliding panel: 0 top, 1 bottom, 2 left, 3 right.
typedef qint32 X_WIDGET_EXPAND_POSITION;

// The panel, its animation and the timer that hides it. The objects belong to the view through Qt
// parenthood (area child of the view, animation and timer children of the area); copies share them.
struct QAV_CORE_API XExpandWidgetStruct
{
    XExpandWidgetStruct(X_WIDGET_EXPAND_POSITION position, QWidget* view);

    X_WIDGET_EXPAND_POSITION position;
    QScrollArea* area = nullptr;
    QPropertyAnimation* animation = nullptr; // animates the area's "geometry"
    QTimer* timer = nullptr;                  // hides the panel after the display time
    int displayTime = 2000;                   // milliseconds the panel stays; 0 or less: stays
    int duration = 300;                       // animation duration in milliseconds
};

} // namespace qav::core
