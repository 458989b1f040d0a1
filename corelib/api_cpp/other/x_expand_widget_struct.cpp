// A panel that slides into a view from one of its edges.
#include "api_cpp/other/x_expand_widget_struct.h"
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QTimer>

namespace qav::core {

XExpandWidgetStruct::XExpandWidgetStruct(X_WIDGET_EXPAND_POSITION position, QWidget* view) : position(position)
{
    area = new QScrollArea(view);
    area->hide();
    area->setWidgetResizable(true);
    area->setAutoFillBackground(true);
    area->setFrameStyle(QFrame::Box | QFrame::Raised);
    if (view)
        area->installEventFilter(view);
    animation = new QPropertyAnimation(area, QByteArrayLiteral("geometry"), area);
    animation->setDuration(duration);
    timer = new QTimer(area);
}

} // namespace qav::core
