// Levels of the system and user logs.
#pragma once
#include <QtGlobal>

namespace qav::core {
// A record of a level is written only when the log's minimum level is at most that level.
enum XLogLevel : qint32 { XLL_Debug = 0, XLL_Info = 1, XLL_Warning = 2, XLL_Error = 3 };
} // namespace qav::core
