// The message handler that writes every accepted log message to the day's log file.
#pragma once
#include <QString>
#include <QtGlobal>

namespace qav {

// Appends the message and "\r\n" to log/yyyy_MM_dd.txt in the data root, under one process-wide
// mutex (so lines of different threads never interleave); the file is opened and closed for every
// message. Debug messages, and messages of any level that contain "iCCP", are dropped.
void LogMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The log file of today.
QString GetLogFilePath();

} // namespace qav
