// The message handler that writes every accepted log message to the day's log file.
#include "x_log_message_handler.h"
#include "api_cpp/other/x_data_root.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

namespace qav {

namespace {

// The lines waiting for the file and whether a thread is writing them. One process-wide mutex
// guards both; the thread that finds nobody writing becomes the writer and writes every waiting
// line, including those other threads add meanwhile, so threads that log together share the
// file's open and close instead of queueing for one each.
struct LogQueue
{
    QMutex mutex;
    QList<QPair<QString, QByteArray>> pending; // (file, line) in the order they were logged
    bool writing = false;
};

LogQueue& Queue()
{
    static LogQueue queue;
    return queue;
}

// Appends the lines to their files, one open and close per run of lines of the same file.
void WriteLines(const QList<QPair<QString, QByteArray>>& lines)
{
    for (int i = 0; i < lines.size();) {
        const QString& path = lines.at(i).first;
        QByteArray text;
        for (; i < lines.size() && lines.at(i).first == path; ++i)
            text += lines.at(i).second;
        QFile file(path);
        const bool isNew = !file.exists();
        // Unbuffered: the write's result is what reached the file.
        const QIODevice::OpenMode mode = QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered;
        if (!file.open(mode)) {
            // The first message of a new data root creates the folder (readable by the user only).
            qav::core::XDataRoot::MakeFolder(QFileInfo(path).absolutePath());
            // A file that cannot be opened loses its lines; the program goes on.
            if (!file.open(mode))
                continue;
        }
        // A new day's file is readable by the user only, as the database beside it.
        if (isNew)
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const qint64 before = file.size();
        // A full disk takes only part of the lines: they are taken back whole, so that the file
        // never ends mid-line and its last free bytes stay for the database.
        if (file.write(text) != text.size())
            file.resize(before);
        file.close();
    }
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
    QPair<QString, QByteArray> line{GetLogFilePath(), message.toUtf8() + "\r\n"};
    LogQueue& queue = Queue();
    {
        QMutexLocker lock(&queue.mutex);
        queue.pending.append(std::move(line));
        if (queue.writing)
            return; // the writing thread takes this line too before it returns
        queue.writing = true;
    }
    for (;;) {
        QList<QPair<QString, QByteArray>> lines;
        {
            QMutexLocker lock(&queue.mutex);
            if (queue.pending.isEmpty()) {
                queue.writing = false;
                return;
            }
            lines.swap(queue.pending);
        }
        WriteLines(lines);
    }
}

} // namespace qav
