// The message handler that writes every accepted log message to the day's log file.
#pragma once
#include <QString>
#include <QtGlobal>

namespace qav {

// Appends the message and "\r\n" to log/yyyy_MM_dd.txt in the data root. One process-wide mutex
// orders the lines of all threads, which never interleave; the file is opened and closed for every
// write (lines that threads log at the same moment share one), and no handle stays open between
// writes. A line logged while another thread writes is written by that thread before it returns.
// Debug messages, and messages of any level that contain "iCCP", are dropped; so are lines that a
// full disk cannot take whole (the file never ends mid-line).
void LogMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The log file of today.
QString GetLogFilePath();

} // namespace qav
