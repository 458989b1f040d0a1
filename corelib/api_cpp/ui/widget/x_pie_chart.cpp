// The pie chart widget of views and print templates.
#include "api_cpp/ui/widget/x_pie_chart.h"
#include <QPainter>

namespace qav::ui::custom {

XPieChart::XPieChart(QWidget* parent) : QWidget(parent) {}

void XPieChart::SetData(const QList<XPieChartData>& data)
{
    data_ = data;
    update();
}

void XPieChart::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    double total = 0.0;
    for (const XPieChartData& slice : qAsConst(data_))
        total += qMax(0.0, slice.value);
    if (total <= 0.0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height());
    const QRect box((width() - side) / 2, (height() - side) / 2, side, side);
    int start = 90 * 16;
    for (const XPieChartData& slice : qAsConst(data_)) {
        const int span = int(qMax(0.0, slice.value) / total * 360.0 * 16.0);
        painter.setBrush(slice.color);
        painter.drawPie(box, start, -span);
        start -= span;
    }
}

} // namespace qav::ui::custom
