// Period boundaries for the statistics views.
#include "api_cpp/tool/x_datetime_tool.h"

namespace qav::core {

// Compares dates by month or ISO week, counts whole months between dates and finds the first
// moment of a year, month or week.
bool XDatetimeTool::GetLeByMonth(const QDate& a, const QDate& b)
{
    return a.year() < b.year() || (a.year() == b.year() && a.month() <= b.month());
}

bool XDatetimeTool::GetLeByWeek(const QDate& a, const QDate& b)
{
    int yearA = 0;
    int yearB = 0;
    // The week's own year must be compared, not the calendar year: 1 January 2021 belongs to week
    // 53 of 2020.
    const int weekA = a.weekNumber(&yearA);
    const int weekB = b.weekNumber(&yearB);
    return yearA < yearB || (yearA == yearB && weekA <= weekB);
}

int XDatetimeTool::GetMonthBetween(const QDate& from, const QDate& to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    int months = (to.year() - from.year()) * 12 + to.month() - from.month();
    // An unfinished month does not count: 31 January to 1 March gives 1.
    if (to.day() < from.day())
        --months;
    return months;
}

QDate XDatetimeTool::GetOneDateByYear(int year)
{
    return QDate(year, 1, 1);
}

QDateTime XDatetimeTool::GetOneDateTimeByYear(int year)
{
    return QDateTime(QDate(year, 1, 1), QTime(0, 0));
}

QDateTime XDatetimeTool::GetOneDateTimeByMonth(const QDate& date)
{
    return QDateTime(QDate(date.year(), date.month(), 1), QTime(0, 0));
}

QDateTime XDatetimeTool::GetOneDateTimeByWeek(const QDate& date)
{
    // Weeks start on Monday, day 1; a Sunday, day 7, goes back six days.
    return QDateTime(date.addDays(1 - date.dayOfWeek()), QTime(0, 0));
}

QDateTime XDatetimeTool::GetOneDateTimeByWeek(const QDateTime& dateTime)
{
    return GetOneDateTimeByWeek(dateTime.date());
}

} // namespace qav::core
