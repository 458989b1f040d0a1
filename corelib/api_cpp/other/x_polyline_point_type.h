// Kind of the segment that begins at a polyline point.
#pragma once

namespace qav::core {

// 0 the segment to the next point is straight, 1 it is an arc.
enum XPolylinePointType { XPPT_LINE = 0, XPPT_ARC = 1 };

} // namespace qav::core
