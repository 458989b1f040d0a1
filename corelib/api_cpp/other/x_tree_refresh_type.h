// Which tree of the navigation dock a view asks to rebuild.
#pragma once
#include <QtGlobal>

namespace qav::core {
// 0 project tree, 1 material tree, 2 cost-application tree.
typedef qint32 XTreeRefreshType;
} // namespace qav::core
