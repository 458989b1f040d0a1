// The pie chart of views, reports and print templates.
#include "api_cpp/ui/widget/x_pie_chart.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QFontMetrics>
#include <QMatrix4x4>
#include <QPainter>
#include <QVector3D>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace qav::ui::custom {

using qav::core::XFormatTool;
using qav::core::XGeometricTool;

XPieChart::XPieChart(const QString& summaryTitle, QWidget* parent)
    : XBaseChart(parent), m_summaryTitle(summaryTitle), m_titleFont(QStringLiteral("宋体"))
{
}

XPieChart::~XPieChart() = default;

void XPieChart::Append(QList<XPieChartData>& data, QString title, double value)
{
    for (XPieChartData& entry : data) {
        if (entry.title == title) {
            entry.value += value;
            return;
        }
    }
    XPieChartData entry;
    entry.title = title;
    entry.value = value;
    data.append(entry);
}

void XPieChart::SetColorsByTitle(QList<XPieChartData>& data, const QList<QColor>& palette, QStringList& titles)
{
    if (palette.isEmpty())
        return;
    for (XPieChartData& entry : data) {
        int place = titles.indexOf(entry.title);
        if (place < 0) {
            place = titles.size();
            titles.append(entry.title);
        }
        entry.color = palette.at(place % palette.size());
    }
}

void XPieChart::SetData(const QList<XPieChartData>& data, const QList<QColor>& colors)
{
    m_data = data;
    double total = 0.0;
    for (int i = 0; i < m_data.size(); ++i) {
        total += m_data.at(i).value;
        if (!colors.isEmpty())
            m_data[i].color = colors.at(i % colors.size());
    }
    if (!XGeometricTool::GetDoubleEqual(total, 0, 2)) {
        for (XPieChartData& entry : m_data)
            entry.ratio = entry.value / total;
    }
    m_total = total;
    update();
}

bool XPieChart::GetIsOverlap(const QPoint& point, double width, double height, const QList<QPoint>& placed)
{
    for (const QPoint& other : placed) {
        if (XGeometricTool::GetDistance(point, other) < width && qAbs(point.y() - other.y()) < height)
            return true;
    }
    return false;
}

namespace {

// One slice's label outside the pie: its text, the angle it points from (degrees, counter-clockwise
// from three o'clock) and, once placed, the baseline start of its text.
struct XSliceLabel
{
    QString text;
    double degrees = 0.0;
    int width = 0;
    bool right = true;
    double top = 0.0;
    QPointF baseline;
};

// Stacks the labels of one side of the pie so that none overlaps another: in the order of their
// wished heights, each is pushed below the one above it, and a stack that runs past the bottom is
// pushed back up as far as the top allows.
void StackLabels(QList<XSliceLabel*>& side, double lineHeight, double top, double bottom)
{
    std::stable_sort(side.begin(), side.end(), [](const XSliceLabel* a, const XSliceLabel* b) { return a->top < b->top; });
    double next = top;
    for (XSliceLabel* label : side) {
        label->top = qMax(label->top, next);
        next = label->top + lineHeight;
    }
    double limit = bottom;
    for (auto it = side.rbegin(); it != side.rend(); ++it) {
        (*it)->top = qMax(top, qMin((*it)->top, limit - lineHeight));
        limit = (*it)->top;
    }
}

// The horizontal reach of the circle (centre, radius) within the band [top, bottom].
double CircleReach(const QPointF& centre, double radius, double top, double bottom)
{
    const double dy = top <= centre.y() && bottom >= centre.y()
                          ? 0.0
                          : qMin(qAbs(top - centre.y()), qAbs(bottom - centre.y()));
    return dy >= radius ? 0.0 : std::sqrt(radius * radius - dy * dy);
}

} // namespace

void XPieChart::Draw(QPainter& painter, const QRect& rect, const QString& summaryTitle,
                     const QList<XPieChartData>& data, const QList<QColor>& colors, bool isDrawPercentage,
                     bool isScalePosition, int textDev, int percentageDev, int rectDev, const QFont& textFont,
                     const QColor& textColor, const QFont& titleFont, const QColor& titleColor,
                     double summaryTotal)
{
    const QFont savedFont = painter.font();
    const QPen savedPen = painter.pen();
    const QBrush savedBrush = painter.brush();

    QRect area = rect;
    QRect titleStrip = rect;
    if (!summaryTitle.isEmpty()) {
        const int h = QFontMetrics(titleFont, painter.device()).height();
        titleStrip = QRect(rect.x(), rect.y() + rect.height() - h, rect.width(), h);
        area.setHeight(rect.height() - h);
    }

    // The labels stand outside the pie, left of it for slices on the left and right of it for those
    // on the right; the pie is made small enough to leave them that room beside it.
    const QFontMetrics metrics(textFont, painter.device());
    // A label's line and a little air, so stacked labels never touch.
    const int lineHeight = metrics.height() + qMax(1, metrics.height() / 8);
    const int gap = qMax(textDev, metrics.averageCharWidth());
    QList<XSliceLabel> labels;
    int widest = 0;
    double start = 0.0;
    for (const XPieChartData& entry : data) {
        XSliceLabel label;
        // A slice's amount is money: shown as every amount is, rounded once to the cent.
        label.text = entry.title + QLatin1Char(':') + XFormatTool::FormatMoney(entry.value);
        if (isDrawPercentage && !isScalePosition)
            label.text += QLatin1Char('(') + XFormatTool::FormatDouble(entry.ratio * 100, 2) + QStringLiteral("%)");
        label.width = metrics.horizontalAdvance(label.text);
        const double span = int(entry.ratio * 360 * 16) / 16.0;
        label.degrees = start + span / 2;
        start += span;
        widest = qMax(widest, label.width);
        labels.append(label);
    }
    // Labels on both sides while that leaves the pie most of its room; in a narrow chart they all
    // stand in one column right of the pie, which then moves left.
    const int side = qMax(0, qMin(area.height(), area.width()) - 2 * qMax(rectDev, 0));
    const int bothSides = qMin(side, area.width() - 2 * (widest + gap));
    const bool oneSide = bothSides < side * 2 / 3;
    const int diameter = qMax(0, oneSide ? qMin(side, area.width() - (widest + gap)) : bothSides);
    const int pieLeft = oneSide ? area.x() + qMax(0, area.width() - diameter - gap - widest) / 2
                                : area.x() + (area.width() - diameter) / 2;
    const QRect pie(pieLeft, area.y() + (area.height() - diameter) / 2, diameter, diameter);
    const QPointF centre = QRectF(pie).center();
    const double radius = pie.width() / 2.0;

    const auto colorOf = [&](int i) { return colors.isEmpty() ? data.at(i).color : colors.at(i % colors.size()); };
    int angle = 0;
    double sum = 0.0;
    for (int i = 0; i < data.size(); ++i) {
        painter.setBrush(QBrush(colorOf(i), Qt::SolidPattern));
        painter.setPen(colorOf(i));
        const int span = int(data.at(i).ratio * 360 * 16);
        painter.drawPie(pie, angle, span);
        angle += span;
        sum += data.at(i).value;
    }

    // Each label first wishes to sit level with its slice's middle, just outside the rim; the two
    // sides are then stacked apart and moved clear of the circle at the height they ended on.
    QList<XSliceLabel*> left;
    QList<XSliceLabel*> right;
    for (XSliceLabel& label : labels) {
        const double radians = qDegreesToRadians(label.degrees);
        const double y = centre.y() - (radius + gap) * std::sin(radians);
        label.right = oneSide || std::cos(radians) >= 0.0;
        label.top = y - lineHeight / 2.0;
        (label.right ? right : left).append(&label);
    }
    StackLabels(left, lineHeight, area.top(), area.bottom() + 1);
    StackLabels(right, lineHeight, area.top(), area.bottom() + 1);
    painter.setFont(textFont);
    painter.setPen(textColor);
    const QVector3D pivot(float(centre.x()), float(centre.y()), 0);
    const QVector3D percentAnchor(float(centre.x() + radius + percentageDev), float(centre.y()), 0);
    for (int index = 0; index < labels.size(); ++index) {
        const XSliceLabel& label = labels.at(index);
        const double reach = CircleReach(centre, radius, label.top, label.top + lineHeight) + gap;
        const double x = label.right ? centre.x() + reach : centre.x() - reach - label.width;
        painter.drawText(QPointF(x, label.top + (lineHeight - metrics.height()) / 2.0 + metrics.ascent()), label.text);
        if (!isDrawPercentage || !isScalePosition)
            continue;
        // The share inside its slice, percentageDev beyond the rim (inward when negative).
        QMatrix4x4 rotation;
        rotation.translate(pivot);
        rotation.rotate(float(-label.degrees), 0, 0, 1);
        rotation.translate(-pivot);
        const QPointF inside = rotation.map(percentAnchor).toPointF();
        const QString percent = XFormatTool::FormatDouble(data.at(index).ratio * 100, 2) + QLatin1Char('%');
        painter.drawText(QPoint(int(inside.x() - metrics.horizontalAdvance(percent) / 2), int(inside.y())), percent);
    }

    if (!summaryTitle.isEmpty()) {
        painter.setFont(titleFont);
        painter.setPen(titleColor);
        painter.drawText(titleStrip, Qt::AlignCenter,
                         summaryTitle + QLatin1Char(':') + XFormatTool::FormatMoney(std::isnan(summaryTotal) ? sum : summaryTotal));
    }
    painter.setPen(savedPen);
    painter.setBrush(savedBrush);
    painter.setFont(savedFont);
}

void XPieChart::Draw(QPainter& painter, const QRect& rect)
{
    Draw(painter, rect, m_summaryTitle, m_data, QList<QColor>(), m_isDrawPercentage, m_scalePosition, m_textDev,
         m_percentageDev, m_rectDev, font(), m_textColor, m_titleFont, m_titleColor,
         m_summaryTotal);
}

void XPieChart::paintEvent(QPaintEvent* event)
{
    XBaseChart::paintEvent(event);
    QPainter painter(this);
    Draw(painter, QRect(0, 0, width(), height()));
}

} // namespace qav::ui::custom
