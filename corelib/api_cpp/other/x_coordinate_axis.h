// An axis selector of placements and moves.
#pragma once
#include <QtGlobal>

namespace qav::core {

// 0 all three axes (the diagonal (1, 1, 1) where a direction is meant), 1 x, 2 y, 3 z.
enum XCoordinateAxis : qint32 {
    XCA_ALL = 0,
    XCA_X = 1,
    XCA_Y = 2,
    XCA_Z = 3
};

} // namespace qav::core
