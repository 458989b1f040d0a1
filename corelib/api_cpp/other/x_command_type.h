// Numeric command types: which view, dialog, print or action a command opens or runs.
#pragma once
#include <QtGlobal>

namespace qav::core {
typedef qint32 XCommandType;
} // namespace qav::core
