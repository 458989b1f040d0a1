// A small button that draws a double chevron and folds a side panel away and back.
#include "api_cpp/ui/widget/x_an_button.h"
#include <QMouseEvent>
#include <QPainter>

namespace qav::ui::custom {

XAnButton::XAnButton(QColor color, QWidget* parent) : QPushButton(parent), color(color)
{
    // The signal's argument type by name, for queued connections and recorders of the signal.
    static const int stateId = qRegisterMetaType<AnState>("qav::ui::custom::XAnButton::AnState");
    Q_UNUSED(stateId)
}

void XAnButton::enterEvent(QEvent*) { iconState = 1; }

void XAnButton::leaveEvent(QEvent*) { iconState = 0; }

void XAnButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    emit BeginAn(anState);
    anState = anState == 0 ? 1 : 0;
}

void XAnButton::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    const int m = h / 2;
    const int e = w / 8;
    const int y1 = h / 5;
    const int y2 = 4 * (h / 5);
    const int lift = iconState == 1 ? 20 : 0;
    const QColor penColor(qMin(color.red() + lift, 255), qMin(color.green() + lift, 255),
                          qMin(color.blue() + lift, 255), 255);

    QPainter painter(this);
    painter.setPen(QPen(QBrush(penColor, Qt::SolidPattern), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (anState == 0) {
        painter.drawLine(e, m, w / 2 - e, y1);
        painter.drawLine(e, m, w / 2 - e, y2);
        painter.drawLine(w / 2 + e, m, w - e, y1);
        painter.drawLine(w / 2 + e, m, w - e, y2);
    } else {
        painter.drawLine(w / 2 - e, m, e, y1);
        painter.drawLine(w / 2 - e, m, e, y2);
        painter.drawLine(w - e, m, w / 2 + e, y1);
        painter.drawLine(w - e, m, w / 2 + e, y2);
    }
}

} // namespace qav::ui::custom
