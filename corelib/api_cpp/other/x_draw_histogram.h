// Data of one bar or stacked chart.
#pragma once
#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

namespace qav::core {

// Per series, the value of each category, with the chart's titles and series colours.
struct X_DRAW_HISTOGRAM
{
    X_DRAW_HISTOGRAM() = default;
    X_DRAW_HISTOGRAM(const QString& title, const QString& xTitle, const QString& yTitle,
                     const QMap<QString, QMap<QString, double>>& data, const QList<QColor>& colors)
        : title(title), xTitle(xTitle), yTitle(yTitle), data(data), colors(colors)
    {
    }

    // The sum of one series' values, visited in category order; 0 for a series that is not there.
    double CalculateSum(const QString& series) const
    {
        double sum = 0.0;
        const auto it = data.constFind(series);
        if (it == data.constEnd())
            return sum;
        for (double value : it.value())
            sum += value;
        return sum;
    }

    QString title;
    QString xTitle;
    QString yTitle;
    QMap<QString, QMap<QString, double>> data;
    QList<QColor> colors;
};

} // namespace qav::core
