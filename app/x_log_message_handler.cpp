// The message handler that writes every accepted log message to the day's log file.
#include "x_log_message_handler.h"
#include "api_cpp/other/x_data_root.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMutex>

namespace qav {

namespace {
QMutex& LogMutex()
{
    static QMutex mutex;
    return mutex;
}
} // namespace

QString GetLogFilePath()
{
    return QDir(qav::core::XDataRoot::GetFolder(QStringLiteral("log")))
        .filePath(QDate::currentDate().toString(QStringLiteral("yyyy_MM_dd")) + QStringLiteral(".txt"));
}

void LogMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || message.contains(QLatin1String("iCCP")))
        return;
    const QByteArray line = message.toUtf8() + "\r\n";
    QMutexLocker lock(&LogMutex());
    const QString folder = qav::core::XDataRoot::GetFolder(QStringLiteral("log"));
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    QFile file(GetLogFilePath());
    // A file that cannot be opened loses the message; the program goes on.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return;
    file.write(line);
    file.flush();
    file.close();
}

} // namespace qav
