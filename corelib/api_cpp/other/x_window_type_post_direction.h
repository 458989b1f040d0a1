// Direction of a separator (mullion or transom) of a window outline.
#pragma once

namespace qav::core {

// 0 horizontal (both points share y), 1 vertical (share x), 2 inclined, 3 the two points coincide.
enum XWindowTypePostDirection { XWTPD_HORIZONTAL = 0, XWTPD_VERTICAL = 1, XWTPD_INCLINED = 2, XWTPD_POINT = 3 };

} // namespace qav::core
