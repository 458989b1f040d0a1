// Priority classes the bar cutting optimiser gives demand rows.
#pragma once
#include <QtGlobal>

namespace qav::core {
// 0 not set; the optimiser assigns 1, 2, 4, 8 and 16. Only the numeric order matters to the rows.
typedef qint32 XOptimizeLevel;
} // namespace qav::core
