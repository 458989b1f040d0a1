// The pie chart widget of views and print templates.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QWidget>

namespace qav::ui::custom {

// Draws its slices as a pie, each slice's angle proportional to its value.
class QAV_CORE_API XPieChart : public QWidget
{
    Q_OBJECT

public:
    // One slice: its title, value, scale (share) and colour.
    struct XPieChartData
    {
        QString title;
        double value = 0.0;
        double scale = 0.0;
        QColor color;
    };

    explicit XPieChart(QWidget* parent = nullptr);

    const QList<XPieChartData>& GetData() const { return data_; }
    void SetData(const QList<XPieChartData>& data);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<XPieChartData> data_;
};

} // namespace qav::ui::custom

Q_DECLARE_METATYPE(qav::ui::custom::XPieChart::XPieChartData)
Q_DECLARE_METATYPE(QList<qav::ui::custom::XPieChart::XPieChartData>)
