// Numeric privilege types: which privilege a user needs for a command or an edit.
#pragma once
#include <QtGlobal>

namespace qav::core {
// Built-in privileges lie below 10000000; each plug-in numbers its own in a block of 10000 above.
typedef qint32 XPT_TYPE;
} // namespace qav::core
