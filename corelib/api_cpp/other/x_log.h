// Log statements of the whole system: level tag, time, source position, then the message.
#pragma once
#include "api_cpp/other/x_local_time.h"
#include <QDateTime>
#include <QDebug>
#include <QLoggingCategory>
#include <QString>

namespace qav::core {
// The prefix every log line starts with: "[信息:yy-M-d H:m:s z file:line:function]". The local time
// comes without the C library's zone lock (XLocalTime::CurrentDateTime), which the threads that log
// would otherwise queue on, the GUI thread among them.
inline QString XLogPrefix(const char* tag, const char* file, int line, const char* function)
{
    return QString::fromUtf8(tag) + XLocalTime::CurrentDateTime().toString(QStringLiteral("yy-M-d H:m:s z"))
        + QLatin1Char(' ') + QString::fromUtf8(file) + QLatin1Char(':') + QString::number(line)
        + QLatin1Char(':') + QString::fromUtf8(function) + QLatin1Char(']');
}

// Whether a line of the level reaches the message handler: Qt drops debug and info lines of the
// default category that its filter rules turn off, but only after the line was built. Without a
// default category (late in the process's exit) Qt prints, and so does the log.
inline bool XLogDebugEnabled()
{
    const QLoggingCategory* category = QLoggingCategory::defaultCategory();
    return !category || category->isDebugEnabled();
}
inline bool XLogInfoEnabled()
{
    const QLoggingCategory* category = QLoggingCategory::defaultCategory();
    return !category || category->isInfoEnabled();
}
} // namespace qav::core

// Debug and info lines are built only when their level is on: the prefix alone reads the clock and
// formats the time, which the bar optimiser's workers would otherwise do for lines nobody sees.
// Warnings and criticals are always built, as Qt decides on them (fatal warnings included).
#define X_LOG_INFO                                                                                       \
    for (bool xLogOn = qav::core::XLogInfoEnabled(); xLogOn; xLogOn = false)                            \
    qInfo().noquote() << qav::core::XLogPrefix("[信息:", __FILE__, __LINE__, __FUNCTION__)
#define X_LOG_DEBUG                                                                                      \
    for (bool xLogOn = qav::core::XLogDebugEnabled(); xLogOn; xLogOn = false)                           \
    qDebug().noquote() << qav::core::XLogPrefix("[调试:", __FILE__, __LINE__, __FUNCTION__)
#define X_LOG_WARNING qWarning().noquote() << qav::core::XLogPrefix("[警告:", __FILE__, __LINE__, __FUNCTION__)
#define X_LOG_CRITICAL qCritical().noquote() << qav::core::XLogPrefix("[严重:", __FILE__, __LINE__, __FUNCTION__)
