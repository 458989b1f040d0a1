// Numeric command origins: where a command was started (1 ribbon, 2 context menu, 4 shortcut key).
#pragma once
#include <QtGlobal>

namespace qav::core {
typedef qint32 XCommandOrigin;
} // namespace qav::core
