// The pie chart of views, reports and print templates.
#pragma once
#include "api_cpp/ui/widget/x_base_chart.h"
#include <QColor>
#include <QFont>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qav::ui::custom {

// One slice per entry with a label of name and amount beside it, the percentage in the label or
// inside the slice, and an optional summary line under the pie. The static Draw paints the same
// picture on any painter, without a widget.
class QAV_CORE_API XPieChart : public XBaseChart
{
    Q_OBJECT

public:
    // One slice: its name, amount, share of the total (0 to 1, filled by SetData) and colour.
    struct XPieChartData
    {
        QString title;
        double value = 0.0;
        double ratio = 0.0;
        QColor color = QColor(std::rand() % 256, std::rand() % 256, std::rand() % 256);
    };

    explicit XPieChart(const QString& summaryTitle = QString(), QWidget* parent = nullptr);
    ~XPieChart() override;

    // Adds `value` to the first entry titled `title` (exact comparison), or appends a new entry.
    static void Append(QList<XPieChartData>& data, QString title, double value);
    // Colours every entry by its title: a title takes the palette colour of its place in `titles`
    // (the titles met so far, extended with new ones), so charts sharing the list show one item in
    // one colour whatever the order of their entries.
    static void SetColorsByTitle(QList<XPieChartData>& data, const QList<QColor>& palette, QStringList& titles);
    // Copies the entries; a non-empty colour list colours entry i with colour i modulo its length.
    // The ratios become value / total unless the total is 0 to two decimals.
    void SetData(const QList<XPieChartData>& data, const QList<QColor>& colors = QList<QColor>());
    // Draws this chart's entries and settings into `rect`.
    void Draw(QPainter& painter, const QRect& rect);
    // The summary line reads `summaryTotal` as money, or the sum of the entries when it is NaN.
    static void Draw(QPainter& painter, const QRect& rect, const QString& summaryTitle,
                     const QList<XPieChartData>& data, const QList<QColor>& colors, bool isDrawPercentage,
                     bool isScalePosition, int textDev, int percentageDev, int rectDev, const QFont& textFont,
                     const QColor& textColor, const QFont& titleFont, const QColor& titleColor,
                     double summaryTotal = std::numeric_limits<double>::quiet_NaN());

    const QString& GetSummaryTitle() const { return m_summaryTitle; }
    void SetSummaryTitle(const QString& title) { m_summaryTitle = title; }
    const QList<XPieChartData>& GetData() const { return m_data; }
    double GetTotal() const { return m_total; }
    // The amount of the summary line: the sum of the entries unless one is set. A chart whose
    // entries divide a known amount (the costs and profit of a contract) shows that amount, so that
    // the view and the print of it read one figure, rounded once, and not the sum of its parts.
    void SetSummaryTotal(double total)
    {
        m_summaryTotal = total;
        update();
    }
    double GetSummaryTotal() const { return std::isnan(m_summaryTotal) ? m_total : m_summaryTotal; }
    bool GetIsDrawPercentage() const { return m_isDrawPercentage; }
    void SetIsDrawPercentage(bool draw) { m_isDrawPercentage = draw; }
    int GetTextDev() const { return m_textDev; }
    void SetTextDev(int dev) { m_textDev = dev; }
    int GetPercentageDev() const { return m_percentageDev; }
    void SetPercentageDev(int dev) { m_percentageDev = dev; }
    int GetRectDev() const { return m_rectDev; }
    void SetRectDev(int dev) { m_rectDev = dev; }
    bool GetScalePosition() const { return m_scalePosition; }
    void SetScalePosition(bool inside) { m_scalePosition = inside; }
    const QColor& GetTextColor() const { return m_textColor; }
    void SetTextColor(const QColor& color) { m_textColor = color; }
    const QColor& GetTitleColor() const { return m_titleColor; }
    void SetTitleColor(const QColor& color) { m_titleColor = color; }
    const QFont& GetTitleFont() const { return m_titleFont; }
    void SetTitleFont(const QFont& font) { m_titleFont = font; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // True when a placed label point lies nearer than `width` and less than `height` above or below.
    static bool GetIsOverlap(const QPoint& point, double width, double height, const QList<QPoint>& placed);

    QString m_summaryTitle;
    QList<XPieChartData> m_data;
    double m_total = 0.0;
    double m_summaryTotal = std::numeric_limits<double>::quiet_NaN(); // NaN: none set
    bool m_isDrawPercentage = true;
    int m_textDev = 20;
    int m_percentageDev = -40;
    int m_rectDev = 40;
    bool m_scalePosition = true;
    QColor m_textColor = Qt::black;
    QColor m_titleColor = Qt::black;
    QFont m_titleFont;
};

} // namespace qav::ui::custom

Q_DECLARE_METATYPE(qav::ui::custom::XPieChart::XPieChartData)
Q_DECLARE_METATYPE(QList<qav::ui::custom::XPieChart::XPieChartData>)
