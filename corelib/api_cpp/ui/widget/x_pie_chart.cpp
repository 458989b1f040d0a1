// The pie chart of views, reports and print templates.
#include "api_cpp/ui/widget/x_pie_chart.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QFontMetrics>
#include <QMatrix4x4>
#include <QPainter>
#include <QVector3D>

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

void XPieChart::Draw(QPainter& painter, const QRect& rect, const QString& summaryTitle,
                     const QList<XPieChartData>& data, const QList<QColor>& colors, bool isDrawPercentage,
                     bool isScalePosition, int textDev, int percentageDev, int rectDev, const QFont& textFont,
                     const QColor& textColor, const QFont& titleFont, const QColor& titleColor)
{
    const QFont savedFont = painter.font();
    const QPen savedPen = painter.pen();
    const QBrush savedBrush = painter.brush();

    QRect pie = rect;
    QRect titleStrip = rect;
    if (!summaryTitle.isEmpty()) {
        const int h = QFontMetrics(titleFont, painter.device()).height();
        titleStrip = QRect(rect.x(), rect.y() + rect.height() - h, rect.width(), h);
        pie.setHeight(rect.height() - h);
    }
    if (pie.height() < pie.width()) {
        pie.moveLeft(pie.left() + (pie.width() - pie.height()) / 2);
        pie.setWidth(pie.height());
    } else {
        pie.moveTop(pie.top() + (pie.height() - pie.width()) / 2);
        pie.setHeight(pie.width());
    }
    pie = pie.marginsRemoved(QMargins(rectDev, rectDev, rectDev, rectDev));
    const QVector3D centre(pie.x() + pie.width() / 2, pie.y() + pie.height() / 2, 0);
    const QVector3D labelAnchor(pie.x() + pie.width() + textDev, pie.y() + pie.height() / 2, 0);
    const QVector3D percentAnchor(pie.x() + pie.width() + percentageDev, pie.y() + pie.height() / 2, 0);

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

    painter.setFont(textFont);
    const QFontMetrics metrics(textFont, painter.device());
    const int lineHeight = metrics.height();
    QList<QPoint> placed;
    int previousY = 0;
    angle = 0;
    for (const XPieChartData& entry : data) {
        const int span = int(entry.ratio * 360 * 16);
        const int middle = (angle + span / 2) / 16;
        QMatrix4x4 rotation;
        rotation.translate(centre);
        rotation.rotate(float(-middle), 0, 0, 1);
        rotation.translate(-centre);
        const QPointF label = rotation.map(labelAnchor).toPointF();
        QString text = entry.title + QLatin1Char(':') + XFormatTool::FormatDouble(entry.value, 2);
        if (isDrawPercentage && !isScalePosition)
            text += QLatin1Char('(') + XFormatTool::FormatDouble(entry.ratio * 100, 2) + QStringLiteral("%)");
        painter.setPen(textColor);
        const int width = metrics.horizontalAdvance(text);
        QPoint position(int(label.x() - width / 2), int(label.y()));
        for (const QPoint& other : qAsConst(placed)) {
            if (GetIsOverlap(position, width, lineHeight, {other})) {
                position.setY(middle >= 91 && middle <= 269 ? previousY + lineHeight : previousY - lineHeight);
                break;
            }
        }
        placed.append(position);
        previousY = position.y();
        // Drawn inside the chart's rectangle: a label of a slice at the left or right edge would
        // otherwise run past it and be cut by the page's frame or the neighbouring chart.
        const QPoint shown(qMax(rect.left(), qMin(position.x(), rect.right() + 1 - width)), position.y());
        painter.drawText(shown, text);
        if (isDrawPercentage && isScalePosition) {
            const QPointF inside = rotation.map(percentAnchor).toPointF();
            const QString percent = XFormatTool::FormatDouble(entry.ratio * 100, 2) + QLatin1Char('%');
            painter.drawText(QPoint(int(inside.x() - metrics.horizontalAdvance(percent) / 2), int(inside.y())), percent);
        }
        angle += span;
    }

    if (!summaryTitle.isEmpty()) {
        painter.setFont(titleFont);
        painter.setPen(titleColor);
        painter.drawText(titleStrip, Qt::AlignCenter, summaryTitle + QLatin1Char(':') + XFormatTool::FormatDouble(sum, 2));
    }
    painter.setPen(savedPen);
    painter.setBrush(savedBrush);
    painter.setFont(savedFont);
}

void XPieChart::Draw(QPainter& painter, const QRect& rect)
{
    Draw(painter, rect, m_summaryTitle, m_data, QList<QColor>(), m_isDrawPercentage, m_scalePosition, m_textDev,
         m_percentageDev, m_rectDev, font(), m_textColor, m_titleFont, m_titleColor);
}

void XPieChart::paintEvent(QPaintEvent* event)
{
    XBaseChart::paintEvent(event);
    QPainter painter(this);
    Draw(painter, QRect(0, 0, width(), height()));
}

} // namespace qav::ui::custom
