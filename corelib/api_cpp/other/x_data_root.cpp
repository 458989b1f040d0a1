// The per-user folder that holds the database file, pictures, logs and downloads.
#include "api_cpp/other/x_data_root.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>

namespace qav::core {

namespace {
// Works out the data root afresh on each call and gives folders and files owner-only modes. The
// override is shared state, read and written only under the mutex, so a path set later changes
// what the next call returns but not paths already built. Folder creation is the common step: both
// the private-file and the whole-root routines go through it before they set modes.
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

namespace {
const QFileDevice::Permissions PRIVATE_FOLDER = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
const QFileDevice::Permissions PRIVATE_FILE = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
} // namespace

bool XDataRoot::MakeFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    // An existing folder keeps the mode it has; SecureRoot therefore sets the root's mode itself.
    if (QFileInfo(clean).isDir())
        return true;
    // The missing folders from the top down, each made private as it is created.
    QStringList missing;
    // With only /a present, /a/b/c yields /a/b, then /a/b/c, since each parent is prepended.
    for (QString at = clean; !at.isEmpty() && !QFileInfo::exists(at); at = QFileInfo(at).path()) {
        missing.prepend(at);
        // A file system root is its own parent, so a missing one would loop forever here.
        if (QFileInfo(at).path() == at)
            break;
    }
    for (const QString& folder : missing) {
        // A failed mkdir is accepted if the folder exists by now, for instance because another
        // process made it first.
        if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir())
            return false;
        QFile::setPermissions(folder, PRIVATE_FOLDER);
    }
    return QFileInfo(clean).isDir();
}

bool XDataRoot::MakePrivateFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        if (!MakeFolder(QFileInfo(path).absolutePath()))
            return false;
        QFile file(path);
        // Append stops WriteOnly from truncating a file that appeared after the existence check.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        file.close();
    }
    return QFile::setPermissions(path, PRIVATE_FILE);
}

bool XDataRoot::SecureRoot()
{
    const QString root = GetPath();
    if (!MakeFolder(root))
        return false;
    bool ok = QFile::setPermissions(root, PRIVATE_FOLDER);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // Setting permissions follows a link and would change its target, which may lie outside
        // the root.
        if (info.isSymLink())
            continue;
        const QFileDevice::Permissions wanted = info.isDir() ? PRIVATE_FOLDER : PRIVATE_FILE;
        // One failure is remembered, yet the remaining entries are still processed.
        if (!QFile::setPermissions(info.filePath(), wanted))
            ok = false;
    }
    return ok;
}

bool XDataRoot::IsUuidId(const QString& id)
{
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    // The length test matters because $ also matches before a final newline: 36 valid characters
    // plus a newline would pass the pattern alone.
    return id.size() == 36 && uuid.match(id).hasMatch();
}

} // namespace qav::core
