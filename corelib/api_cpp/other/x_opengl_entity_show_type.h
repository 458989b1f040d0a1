// The drawing style of a window type or picture in the design view.
#pragma once

namespace qav::core {

// Stored as an int; the editors offer these three styles (texts 1032, 784 and 727).
enum XOpenglEntityShowType { XOEST_ENTITY = 0, XOEST_FRAME_LINE = 1, XOEST_SHELTER = 2 };

} // namespace qav::core
