// A spline series that carries its owner's data.
#include "api_cpp/ui/widget/x_ex_spline_series.h"

namespace qav::ui::custom {

XExSplineSeries::XExSplineSeries(QObject* parent) : QtCharts::QSplineSeries(parent) {}

XExSplineSeries::~XExSplineSeries() = default;

} // namespace qav::ui::custom
