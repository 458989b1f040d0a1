// The stacked bar chart of the price and receivables views.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_draw_histogram.h"
#include <QColor>
#include <QList>
#include <QRectF>
#include <QWidget>

namespace qav::ui::custom {

// Bars stacked of coloured segments (one per segment key, in key order) with their amounts above,
// the bar's name and caption below and an optional line over the bar tops. Hovering a segment
// shows its items; double-clicking it sends its key.
class QAV_CORE_API XStackedChart : public QWidget
{
    Q_OBJECT

public:
    XStackedChart(const QList<qav::core::X_DRAW_HISTOGRAM>& bars, QWidget* parent = nullptr);
    ~XStackedChart() override;

    void SetData(const QList<qav::core::X_DRAW_HISTOGRAM>& bars);
    const QList<qav::core::X_DRAW_HISTOGRAM>& GetData() const { return m_bars; }
    const QList<QColor>& GetColor() const { return m_colors; }
    void SetColor(const QList<QColor>& colors);
    void SetDrawLine(bool draw);
    void SetIsTotalNum(bool total);

    // Bar k's name, caption and unit are its title, xTitle and yTitle.
    static void Draw(QPainter& painter, const QRect& rect, const QList<qav::core::X_DRAW_HISTOGRAM>& bars,
                     const QList<QColor>& colors, bool isTotalNum, bool isDrawLine);
    static void DrawLineChart(QPainter& painter, const QVector<QPointF>& points);
    // Draws the text centred in the rectangle, in a smaller point size when it is wider than it.
    static void DrawTextByRect(QPainter& painter, const QRectF& rect, const QString& text);
    // The rectangle of segment `segment` of bar `bar` in a chart of the given size.
    static QRectF GetSegmentRect(const QSize& size, const QList<qav::core::X_DRAW_HISTOGRAM>& bars, int bar,
                                 int segment);
    // Segment j's colour: the list repeats for bars of more segments; an empty list paints grey.
    static QColor GetSegmentColor(const QList<QColor>& colors, int segment);

signals:
    void SendPageJump(const QString& key);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The bar and the segment key under `point`; false when there is none.
    bool HitTest(const QPoint& point, int& bar, QString& key) const;

    QList<qav::core::X_DRAW_HISTOGRAM> m_bars;
    QList<QColor> m_colors;
    bool m_isDrawLine = false;
    bool m_isTotalNum = true;
};

} // namespace qav::ui::custom
