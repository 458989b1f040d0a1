// The current local time for code that asks for it very often, from many threads at once.
#include "api_cpp/other/x_clock.h"
#include <limits>

namespace qav::core {

QDateTime XClock::CurrentDateTime()
{
    // Per thread, so that no lock of ours takes the place of Qt's.
    thread_local qint64 convertedMsecs = std::numeric_limits<qint64>::min();
    thread_local QDateTime converted;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now != convertedMsecs) {
        converted = QDateTime::fromMSecsSinceEpoch(now, Qt::LocalTime);
        convertedMsecs = now;
    }
    return converted;
}

} // namespace qav::core
