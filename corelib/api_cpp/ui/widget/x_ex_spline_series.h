// A spline series that carries its owner's data.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QMap>
#include <QVariant>
#include <QtCharts/QSplineSeries>

namespace qav::ui::custom {

// A Qt Charts spline series with two maps its owner fills and reads: what the curve stands for
// and the x-to-y values it was built from. The series itself never reads them.
class QAV_CORE_API XExSplineSeries : public QtCharts::QSplineSeries
{
    Q_OBJECT

public:
    explicit XExSplineSeries(QObject* parent = nullptr);
    ~XExSplineSeries() override;

    QMap<QString, QVariant>& GetParamMap() { return m_paramMap; }
    QMap<double, double>& GetDataMap() { return m_dataMap; }

private:
    QMap<QString, QVariant> m_paramMap;
    QMap<double, double> m_dataMap;
};

} // namespace qav::ui::custom
