/*
 * Tests one named number against the symmetric limit, with both ends included, and reports a
 * refusal through info.
 */
#include "api_cpp/entity/doorwindow/x_polyline_coordinate_limit.h"
#include <cmath>

namespace qav::entity::doorwindow {

bool XPolylineCoordinateLimit::IsWithin(const QString& name, double value, qav::core::XInfo& info)
{
    if (std::isfinite(value) && std::fabs(value) <= MAX)
        return true;
    // For the name x and the value 2e9 the text after the message reads ": x=2e+09 (|x| <=
    // 1e+09)".
    info.AppendList({10165, QStringLiteral(": ") + name + QLatin1Char('=') + QString::number(value, 'g', 6)
                                + QStringLiteral(" (|") + name + QStringLiteral("| <= ") + QString::number(MAX, 'g', 6)
                                + QLatin1Char(')')});
    info.SetWarning();
    info.SetIsFunResult(false);
    return false;
}

} // namespace qav::entity::doorwindow
