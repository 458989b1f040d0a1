// Local date-times built and converted without asking the C library for every value.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace qav::core {

// Qt converts every local date-time it builds or turns into an instant through mktime, and glibc's
// mktime re-reads the zone rules (a stat of the zone file) under a process-wide lock: loads that read
// hundreds of thousands of stored times, on several threads at once, queue there. Most calendar days
// have one distance from UTC from their first to their last millisecond; for such a day the answers
// of a few conversions are kept per thread, and every other time of the day is answered from them.
// Days with a change of offset or of summer time (the two clock-change days of a year, in zones
// that have them) are left to Qt. What is kept is forgotten after a second and whenever TZ changes,
// so a change of the system's zone applies as it would without it.
class QAV_CORE_API XLocalTime
{
public:
    // What QDateTime(date, time, Qt::LocalTime) gives, the very same value (its validity, summer-time
    // state and instant included).
    static QDateTime LocalDateTime(const QDate& date, const QTime& time);
    // What at.toMSecsSinceEpoch() gives.
    static qint64 ToMSecsSinceEpoch(const QDateTime& at);
    // What QDateTime::currentDateTime() gives. Qt asks the C library for the local time of every
    // call, under the same process-wide lock; here the distance from UTC is kept per thread for the
    // second of UTC it was asked in (zone rules change only at whole seconds), so a thread asks at
    // most once a second. Every log line reads the clock: the GUI thread no longer waits for the
    // bar cutting workers' lines.
    static QDateTime CurrentDateTime();
};

} // namespace qav::core
