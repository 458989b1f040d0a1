// Local date-times built and converted without asking the C library for every value.
#include "api_cpp/other/x_local_time.h"
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace qav::core {

namespace {

constexpr qint64 DAY = 86400000;
constexpr qint64 JULIAN_DAY_OF_1970 = 2440588;

// Qt 5 keeps a local date-time that fits in one word inside the QDateTime itself: the wall-clock
// milliseconds since 1970-01-01 in the upper 56 bits, a status byte (validity, time spec, summer
// time, "short" flag in the lowest bit) in the lower 8. Nothing else of the value depends on the zone
// rules, so a value built from the wall clock and the status byte Qt gave another time of the same
// plain day is the value Qt builds. The layout is checked against values Qt made before it is
// relied on (XLocalDays::Examine); where it does not hold, every value is left to Qt.
static_assert(sizeof(QDateTime) == sizeof(quint64), "a QDateTime is one word");

quint64 RawOf(const QDateTime& at)
{
    quint64 raw;
    std::memcpy(&raw, static_cast<const void*>(&at), sizeof raw);
    return raw;
}

qint64 WallOf(quint64 raw) { return qint64(raw) >> 8; }
quint8 StatusOf(quint64 raw) { return quint8(raw & 0xffu); }

QDateTime FromRaw(quint64 raw)
{
    QDateTime at; // held in the word itself: nothing to free when the word is replaced
    std::memcpy(static_cast<void*>(&at), &raw, sizeof raw);
    return at;
}

// Whether an empty QDateTime is held in its word (so that FromRaw frees nothing by overwriting it).
bool EmptyIsShort()
{
    static const bool isShort = (RawOf(QDateTime()) & 1u) != 0;
    return isShort;
}

// One calendar day as this thread last examined it.
struct XLocalDay
{
    qint64 julian = std::numeric_limits<qint64>::min();
    bool plain = false; // one offset and one summer-time state all day long
    quint8 status = 0;  // Qt's status byte of the day's times
    qint64 offset = 0;  // wall clock minus instant, in milliseconds
};

// The days this thread converted, by Julian day, forgotten after a second and when TZ changes.
class XLocalDays
{
public:
    const XLocalDay& Get(const QDate& date)
    {
        Refresh();
        const qint64 julian = date.toJulianDay();
        XLocalDay& day = days_[quint64(julian) % SIZE];
        if (day.julian != julian)
            day = Examine(date);
        return day;
    }

private:
    static constexpr quint64 SIZE = 1024;

    void Refresh()
    {
        const auto now = std::chrono::steady_clock::now();
        const char* zone = std::getenv("TZ");
        const bool zoneChanged = (zone != nullptr) != hasZone_ || (zone && zone_ != zone);
        if (!zoneChanged && now - since_ <= std::chrono::seconds(1))
            return;
        for (XLocalDay& day : days_)
            day = XLocalDay();
        since_ = now;
        hasZone_ = zone != nullptr;
        zone_ = zone ? zone : "";
    }

    // The day's first and last millisecond as Qt builds them: the day is plain when both keep their
    // wall clock, share Qt's status byte and lie the same distance from UTC.
    static XLocalDay Examine(const QDate& date)
    {
        XLocalDay day;
        day.julian = date.toJulianDay();
        const QDateTime start(date, QTime(0, 0), Qt::LocalTime);
        const QDateTime end(date, QTime(23, 59, 59, 999), Qt::LocalTime);
        if (!EmptyIsShort() || !start.isValid() || !end.isValid())
            return day;
        const qint64 wall = (day.julian - JULIAN_DAY_OF_1970) * DAY;
        const quint64 rawStart = RawOf(start);
        const quint64 rawEnd = RawOf(end);
        if ((rawStart & 1u) == 0 || WallOf(rawStart) != wall || WallOf(rawEnd) != wall + DAY - 1
            || StatusOf(rawStart) != StatusOf(rawEnd))
            return day;
        const qint64 offsetAtStart = wall - start.toMSecsSinceEpoch();
        if (offsetAtStart != wall + DAY - 1 - end.toMSecsSinceEpoch())
            return day;
        day.plain = true;
        day.status = StatusOf(rawStart);
        day.offset = offsetAtStart;
        return day;
    }

    XLocalDay days_[SIZE];
    std::chrono::steady_clock::time_point since_;
    bool hasZone_ = false;
    std::string zone_;
};

XLocalDays& Days()
{
    static thread_local XLocalDays days;
    return days;
}

qint64 WallOf(const QDate& date, const QTime& time)
{
    return (date.toJulianDay() - JULIAN_DAY_OF_1970) * DAY + time.msecsSinceStartOfDay();
}

// The current second of UTC as this thread last asked Qt for the local time in it.
struct XCurrentSecond
{
    qint64 second = std::numeric_limits<qint64>::min();
    bool kept = false; // Qt's value was held in its word
    quint8 status = 0;
    qint64 offset = 0; // wall clock minus instant, in milliseconds
    std::string zone;
    bool hasZone = false;
};

qint64 FloorDiv(qint64 value, qint64 by) { return value / by - ((value % by != 0 && (value < 0) != (by < 0)) ? 1 : 0); }

} // namespace

QDateTime XLocalTime::CurrentDateTime()
{
    static thread_local XCurrentSecond current;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 second = FloorDiv(now, 1000);
    const char* zone = std::getenv("TZ");
    const bool zoneChanged = (zone != nullptr) != current.hasZone || (zone && current.zone != zone);
    if (second == current.second && !zoneChanged && current.kept)
        return FromRaw((quint64(now + current.offset) << 8) | current.status);
    // Qt's own answer for this instant, and what it keeps for the rest of the second.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(now, Qt::LocalTime);
    current.second = second;
    current.hasZone = zone != nullptr;
    current.zone = zone ? zone : "";
    const quint64 raw = RawOf(at);
    current.kept = EmptyIsShort() && at.isValid() && (raw & 1u) != 0;
    current.status = StatusOf(raw);
    current.offset = WallOf(raw) - now;
    return at;
}

QDateTime XLocalTime::LocalDateTime(const QDate& date, const QTime& time)
{
    if (!date.isValid() || !time.isValid())
        return QDateTime(date, time, Qt::LocalTime);
    const XLocalDay& day = Days().Get(date);
    if (!day.plain)
        return QDateTime(date, time, Qt::LocalTime);
    return FromRaw((quint64(WallOf(date, time)) << 8) | day.status);
}

qint64 XLocalTime::ToMSecsSinceEpoch(const QDateTime& at)
{
    if (at.timeSpec() != Qt::LocalTime || !at.isValid())
        return at.toMSecsSinceEpoch();
    const QDate date = at.date();
    const XLocalDay& day = Days().Get(date);
    // A value whose summer-time state is not the day's (made under another zone) is Qt's to convert.
    if (!day.plain || StatusOf(RawOf(at)) != day.status)
        return at.toMSecsSinceEpoch();
    return WallOf(date, at.time()) - day.offset;
}

} // namespace qav::core
