// Log statements of the whole system: level tag, time, source position, then the message.
#pragma once
#include <QDateTime>
#include <QDebug>
#include <QString>

namespace qav::core {
// The prefix every log line starts with: "[信息:yy-M-d H:m:s z file:line:function]".
inline QString XLogPrefix(const char* tag, const char* file, int line, const char* function)
{
    return QString::fromUtf8(tag) + QDateTime::currentDateTime().toString(QStringLiteral("yy-M-d H:m:s z"))
        + QLatin1Char(' ') + QString::fromUtf8(file) + QLatin1Char(':') + QString::number(line)
        + QLatin1Char(':') + QString::fromUtf8(function) + QLatin1Char(']');
}
} // namespace qav::core

#define X_LOG_INFO qInfo().noquote() << qav::core::XLogPrefix("[信息:", __FILE__, __LINE__, __FUNCTION__)
#define X_LOG_DEBUG qDebug().noquote() << qav::core::XLogPrefix("[调试:", __FILE__, __LINE__, __FUNCTION__)
#define X_LOG_WARNING qWarning().noquote() << qav::core::XLogPrefix("[警告:", __FILE__, __LINE__, __FUNCTION__)
#define X_LOG_CRITICAL qCritical().noquote() << qav::core::XLogPrefix("[严重:", __FILE__, __LINE__, __FUNCTION__)
