// The per-user folder that holds the database file, pictures, logs and downloads.
#include "api_cpp/other/x_data_root.h"
#include <QDir>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>

namespace qav::core {

namespace {
QMutex& RootMutex()
{
    static QMutex mutex;
    return mutex;
}
QString& RootOverride()
{
    static QString path;
    return path;
}
} // namespace

QString XDataRoot::GetPath()
{
    {
        QMutexLocker lock(&RootMutex());
        if (!RootOverride().isEmpty())
            return QDir::cleanPath(RootOverride());
    }
    const QString env = qEnvironmentVariable("QAV_DATA_ROOT");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void XDataRoot::SetPath(const QString& path)
{
    QMutexLocker lock(&RootMutex());
    RootOverride() = path;
}

QString XDataRoot::GetFolder(const QString& name) { return QDir(GetPath()).filePath(name); }

bool XDataRoot::IsUuidId(const QString& id)
{
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    return id.size() == 36 && uuid.match(id).hasMatch();
}

} // namespace qav::core
