// The order in which a placement's three axis rotations are composed.
#pragma once
#include <QtGlobal>

namespace qav::core {

// Labelled by the order in which the rotations act on a local point: 0 "XYZ" (about x first) to
// 5 "ZYX"; any other value composes no rotation. Used by number, so any int converts.
enum XRotationOrder : qint32 {
    XRO_XYZ = 0,
    XRO_XZY = 1,
    XRO_YXZ = 2,
    XRO_YZX = 3,
    XRO_ZXY = 4,
    XRO_ZYX = 5
};

} // namespace qav::core
