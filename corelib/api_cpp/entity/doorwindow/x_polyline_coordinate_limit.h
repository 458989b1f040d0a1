// The largest coordinate or offset a window outline holds.
#pragma once
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_core_api.h"
#include <QString>

namespace qav::entity::doorwindow {

// An outline measures its regions in whole numbers (QSize): an outline from -MAX to MAX, even with
// offsets of up to MAX, still measures one. Writes of coordinates and offsets beyond it are refused,
// and so are builds of outlines whose points (read from a file or a database) lie beyond it, instead
// of converting sizes that no whole number holds.
class QAV_CORE_API XPolylineCoordinateLimit
{
public:
    static constexpr double MAX = 1.0e9;

    // True for a finite `value` within MAX; otherwise `info` names the refused `name`, the value and
    // the limit, as a warning with a false result.
    static bool IsWithin(const QString& name, double value, qav::core::XInfo& info);
};

} // namespace qav::entity::doorwindow
