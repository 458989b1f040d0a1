// The filter rules of the log, as the program sets them at its start.
#pragma once
#include <QLoggingCategory>
#include <QString>

namespace qav::core {
// The levels the program logs at: the default category's debug lines off. The log drops them; off,
// X_LOG_DEBUG does not build them either (the clock and the formatting were a quarter of a window
// type's formula evaluation). Rules in QT_LOGGING_RULES still come on top of this one.
inline void XLogDebugOff() { QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false")); }
} // namespace qav::core
