// Order of the three axis rotations of a placement.
#pragma once

namespace qav::core {

// Named by the order in which the rotations act on a local point; other values rotate nothing.
enum XRotationOrder { XYZ = 0, XZY = 1, YXZ = 2, YZX = 3, ZXY = 4, ZYX = 5 };

} // namespace qav::core
