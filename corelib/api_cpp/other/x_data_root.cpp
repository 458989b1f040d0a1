// The one per-user folder under which pictures, logs, downloads and the SQLite file live.
#include "api_cpp/other/x_data_root.h"
#include <QDir>
#include <QMutex>
#include <QStandardPaths>
#include <QUuid>

namespace qav::core {

namespace {

QMutex& RootMutex()
{
    static QMutex mutex;
    return mutex;
}

QString& ChosenRoot()
{
    static QString root;
    return root;
}

} // namespace

QString XDataRoot::GetDataRoot()
{
    {
        QMutexLocker lock(&RootMutex());
        if (!ChosenRoot().isEmpty())
            return ChosenRoot();
    }
    const QString fromEnvironment = qEnvironmentVariable("QAV_DATA_ROOT");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(fromEnvironment);
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void XDataRoot::SetDataRoot(const QString& path)
{
    QMutexLocker lock(&RootMutex());
    ChosenRoot() = path.isEmpty() ? QString() : QDir::cleanPath(path);
}

QString XDataRoot::GetFolder(const QString& name) { return QDir(GetDataRoot()).filePath(name); }

bool XDataRoot::IsUuidText(const QString& id)
{
    return id.size() == 36 && !QUuid::fromString(id).isNull() && !id.startsWith(QLatin1Char('{'));
}

} // namespace qav::core
