// Period boundaries for the statistics views.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QDate>
#include <QDateTime>

namespace qav::core {

// Static month and week comparisons and period starts, in local time.
class QAV_CORE_API XDatetimeTool
{
public:
    static bool GetLeByMonth(const QDate& a, const QDate& b);
    static bool GetLeByWeek(const QDate& a, const QDate& b);
    static int GetMonthBetween(const QDate& from, const QDate& to);
    static QDate GetOneDateByYear(int year);
    static QDateTime GetOneDateTimeByYear(int year);
    static QDateTime GetOneDateTimeByMonth(const QDate& date);
    static QDateTime GetOneDateTimeByWeek(const QDate& date);
    static QDateTime GetOneDateTimeByWeek(const QDateTime& dateTime);
};

} // namespace qav::core
