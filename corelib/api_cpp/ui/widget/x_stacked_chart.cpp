// The stacked bar chart of the price and receivables views.
#include "api_cpp/ui/widget/x_stacked_chart.h"
#include "api_cpp/tool/x_format_tool.h"
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace qav::ui::custom {

using qav::core::X_DRAW_HISTOGRAM;
using qav::core::XFormatTool;

namespace {
// Draws bars of stacked segments with their texts, and finds the segment under the mouse for
// tooltips and double clicks. MakeLayout turns a size and the bars into one Layout, which both
// Draw and GetSegmentRect use, so hit areas match the painted segments as long as both get the
// same size and bars. The setters store their value and schedule a repaint; paintEvent hands the
// stored state to the static Draw, which needs no widget.
struct Layout
{
    double a;    // bar width
    double base; // the line the bars stand on
    double plot; // the height of the tallest bar
    // The amount that fills the whole plot height: with scale 200 and plot 340, an amount of 50 is
    // 85 high.
    double scale;

    // A segment below 0 (an amount paid ahead of what is owed) is told by its text, not drawn: a
    // bar grows only upwards and never past the tallest one.
    double Height(double amount) const { return qMax(0.0, amount) / scale * plot; }
};

Layout MakeLayout(const QSize& size, const QList<X_DRAW_HISTOGRAM>& bars)
{
    double largest = 0.0;
    for (const X_DRAW_HISTOGRAM& bar : bars) {
        // Negative segments count as 0 here just as in Height. Segments of 100 and -30 draw 100
        // high, so a net 70 would let the bar outgrow the plot.
        double stacked = 0.0;
        for (auto it = bar.data.constBegin(); it != bar.data.constEnd(); ++it)
            stacked += qMax(0.0, bar.CalculateSum(it.key()));
        largest = qMax(largest, stacked);
    }
    const double plot = size.height() - 110;
    // The width is an integer division: 860 gives bars 50 wide. Bars and gaps alternate, so the
    // eighth bar ends at 16 widths. The base leaves 50 above the tallest bar and 60 below for two
    // text lines. Scale 1 avoids dividing by zero when nothing is above 0.
    return {double(size.width() / 17), plot + 50, plot, largest == 0.0 ? 1.0 : largest};
}
} // namespace

XStackedChart::XStackedChart(const QList<X_DRAW_HISTOGRAM>& bars, QWidget* parent) : QWidget(parent), m_bars(bars)
{
    setMinimumHeight(450);
    // Without tracking, move events arrive only while a button is held, and the tooltips would not
    // follow a plain hover.
    setAttribute(Qt::WA_MouseTracking);
}

XStackedChart::~XStackedChart() = default;

void XStackedChart::SetData(const QList<X_DRAW_HISTOGRAM>& bars)
{
    m_bars = bars;
    update();
}

void XStackedChart::SetColor(const QList<QColor>& colors)
{
    m_colors = colors;
    update();
}

void XStackedChart::SetDrawLine(bool draw)
{
    m_isDrawLine = draw;
    update();
}

void XStackedChart::SetIsTotalNum(bool total)
{
    m_isTotalNum = total;
    update();
}

QColor XStackedChart::GetSegmentColor(const QList<QColor>& colors, int segment)
{
    // Colours repeat when they run out: with three, segment 4 takes colour 1. The empty check also
    // keeps the modulo from dividing by zero.
    return colors.isEmpty() ? QColor(Qt::gray) : colors.at(segment % colors.size());
}

// The index `bar` must be valid.
QRectF XStackedChart::GetSegmentRect(const QSize& size, const QList<X_DRAW_HISTOGRAM>& bars, int bar, int segment)
{
    const Layout layout = MakeLayout(size, bars);
    const X_DRAW_HISTOGRAM& histogram = bars.at(bar);
    double stacked = 0.0;
    double height = 0.0;
    int j = 0;
    // The wanted segment is itself added before the loop stops, so base - stacked is its top edge.
    // With base 390 and heights 85 and 34, segment 1 starts at 271.
    for (auto it = histogram.data.constBegin(); it != histogram.data.constEnd() && j <= segment; ++it, ++j) {
        height = layout.Height(histogram.CalculateSum(it.key()));
        stacked += height;
    }
    return QRectF(layout.a + 2 * layout.a * bar, layout.base - stacked, layout.a, height);
}

void XStackedChart::Draw(QPainter& painter, const QRect& rect, const QList<X_DRAW_HISTOGRAM>& bars,
                         const QList<QColor>& colors, bool isTotalNum, bool isDrawLine)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen black(Qt::black);
    const Layout layout = MakeLayout(rect.size(), bars);
    const double a = layout.a;
    QVector<QPointF> linePoints;
    // The middle of the first bar, which spans a to 2a; each further bar is 2a to the right.
    double lineX = 1.5 * a;
    for (int k = 0; k < bars.size(); ++k) {
        const X_DRAW_HISTOGRAM& bar = bars.at(k);
        double stacked = 0.0;
        double total = 0.0;
        // The bar's total is the sum of its segments as they are shown, so that they add up to it.
        qint64 shownTotal = 0;
        // Turns false once an amount cannot be rounded or added, and stays so; the total text then
        // falls back to the plain double sum.
        bool shown = true;
        int j = 0;
        for (auto it = bar.data.constBegin(); it != bar.data.constEnd(); ++it, ++j) {
            const double amount = bar.CalculateSum(it.key());
            const double height = layout.Height(amount);
            stacked += height;
            // Negative amounts lower the total though they add no height.
            total += amount;
            qint64 hundredths = 0;
            shown = shown && XFormatTool::RoundMoneyHundredths(amount, hundredths)
                    && XFormatTool::AddMoney(shownTotal, hundredths, shownTotal);
            painter.fillRect(QRectF(a + 2 * a * k, layout.base - stacked, a, height), GetSegmentColor(colors, j));
        }
        const QString totalText = shown ? XFormatTool::FormatMoneyInt64(shownTotal) : XFormatTool::FormatMoney(total);
        // Runs after this bar is filled, so the stretch of line reaching it lies on top. A single
        // bar gets no line.
        if (isDrawLine) {
            linePoints.append(QPointF(lineX, layout.base - stacked));
            if (linePoints.size() >= 2)
                DrawLineChart(painter, linePoints);
        }
        painter.setPen(black);
        // The text band is twice the bar's width and centred on it, so neighbouring bands touch
        // without overlapping.
        const double bandX = a * 0.5 + 2 * a * k;
        j = 0;
        for (auto it = bar.data.constBegin(); it != bar.data.constEnd(); ++it, ++j) {
            const QString amount = XFormatTool::FormatMoney(bar.CalculateSum(it.key())) + bar.yTitle;
            // Texts climb from the bar's top in steps of 20, the first segment's lowest. Segments
            // without height get theirs too.
            DrawTextByRect(painter, QRectF(bandX, layout.base - stacked - 20 * (j + 1), 2 * a, 20),
                           isTotalNum ? it.key() + QStringLiteral("：") + amount : amount);
        }
        painter.setPen(black);
        DrawTextByRect(painter, QRectF(bandX, layout.plot + 75, 2 * a, 20),
                       isTotalNum ? bar.xTitle + QStringLiteral("：") + totalText + bar.yTitle
                                  : bar.xTitle);
        painter.setPen(black);
        DrawTextByRect(painter, QRectF(bandX, layout.plot + 55, 2 * a, 20), bar.title);
        lineX += 2 * a;
    }
}

// Needs at least one point, since the path starts at the first.
void XStackedChart::DrawLineChart(QPainter& painter, const QVector<QPointF>& points)
{
    painter.setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    painter.drawPath(path);
}

void XStackedChart::DrawTextByRect(QPainter& painter, const QRectF& rect, const QString& text)
{
    // Measured for the painter's device, as one point size gives different widths on screen and
    // printer.
    const double width = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text);
    if (rect.width() < width) {
        QFont font = painter.font();
        const int pointSize = font.pointSize();
        // A text 125 wide in a band of 100 goes from 10 points to 8. A font sized in pixels
        // reports -1, gives a result below 1 and keeps its size.
        const int smaller = int(rect.width() / width * pointSize);
        if (smaller >= 1)
            font.setPointSize(smaller);
        painter.setFont(font);
        painter.drawText(rect, Qt::AlignCenter, text);
        // The size is put back because the painter is shared; otherwise each long text would
        // shrink the ones after it.
        if (pointSize > 0)
            font.setPointSize(pointSize);
        painter.setFont(font);
    } else {
        painter.drawText(rect, Qt::AlignCenter, text);
    }
}

void XStackedChart::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    Draw(painter, QRect(0, 0, width(), height()), m_bars, m_colors, m_isTotalNum, m_isDrawLine);
}

// Leaves bar and key untouched on a miss. Edges are inclusive, so on a shared edge the lower
// segment wins, being tested first. The height check keeps undrawn segments from answering on
// their edge line.
bool XStackedChart::HitTest(const QPoint& point, int& bar, QString& key) const
{
    for (int k = 0; k < m_bars.size(); ++k) {
        int j = 0;
        for (auto it = m_bars.at(k).data.constBegin(); it != m_bars.at(k).data.constEnd(); ++it, ++j) {
            const QRectF rect = GetSegmentRect(size(), m_bars, k, j);
            if (point.x() >= rect.left() && point.x() <= rect.right() && point.y() >= rect.top()
                && point.y() <= rect.bottom() && rect.height() > 0) {
                bar = k;
                key = it.key();
                return true;
            }
        }
    }
    return false;
}

void XStackedChart::mouseDoubleClickEvent(QMouseEvent* event)
{
    int bar = 0;
    QString key;
    if (HitTest(event->pos(), bar, key))
        emit SendPageJump(key);
}

void XStackedChart::mouseMoveEvent(QMouseEvent* event)
{
    int bar = 0;
    QString key;
    if (!HitTest(event->pos(), bar, key)) {
        QToolTip::hideText();
        return;
    }
    QString text;
    const QMap<QString, double> items = m_bars.at(bar).data.value(key);
    for (auto it = items.constBegin(); it != items.constEnd(); ++it)
        text += it.key() + QLatin1Char(':') + XFormatTool::FormatMoney(it.value()) + QLatin1Char('\n');
    // showText expects screen coordinates, while HitTest works in the widget's own.
    QToolTip::showText(event->globalPos(), text);
}

} // namespace qav::ui::custom
