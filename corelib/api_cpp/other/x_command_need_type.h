// What a command action needs besides its type: 0 the checked state, 1 its own parameters,
// 2 the id of the navigation tree's current entity.
#pragma once
#include <QtGlobal>

namespace qav::core {
typedef qint32 XCommandNeedType;
} // namespace qav::core
