// The current local time for code that asks for it very often, from many threads at once.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QDateTime>

namespace qav::core {

// QDateTime::currentDateTime() converts to local time under a process-wide lock of Qt's (the one
// around tzset and mktime), so threads that build thousands of records a second queue on it.
// CurrentDateTime() gives the same value: within one millisecond a thread reuses the time it
// converted last, and only a new millisecond is converted again.
class QAV_CORE_API XClock
{
public:
    static QDateTime CurrentDateTime();
};

} // namespace qav::core
