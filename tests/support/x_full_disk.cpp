// Test fixture: a small tmpfs of the test's own that it fills up, for saves on a full disk.
#include "x_full_disk.h"
#include "x_test_database.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <unistd.h>

namespace qav::test {

namespace {

QString FillerPath(const QString& disk)
{
    return QDir(disk).filePath(QStringLiteral("filler"));
}

} // namespace

XFullDisk::~XFullDisk()
{
    // This runs before dir_ is destroyed, so the folder is already unmounted when it is removed.
    // umount refuses while files on the disk are open, so databases there must be closed first.
    if (mounted_)
        QProcess::execute(QStringLiteral("umount"), {path_});
}

bool XFullDisk::Mount(const QString& size, QString* why)
{
    path_ = dir_.filePath(QStringLiteral("disk"));
    if (!dir_.isValid() || !QDir().mkpath(path_)) {
        *why = QStringLiteral("no temporary folder for the disk");
        return false;
    }
    if (::geteuid() != 0) {
        *why = QStringLiteral("a full disk needs a tmpfs of its own, which only root may mount");
        return false;
    }
    // Only exit code 0 counts as mounted; execute() returns a negative number when the command
    // cannot start or crashes.
    mounted_ = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                           QStringLiteral("-o"), QStringLiteral("size=") + size,
                                                           QStringLiteral("tmpfs"), path_})
        == 0;
    if (!mounted_)
        *why = QStringLiteral("this machine does not let the test mount a tmpfs");
    return mounted_;
}

bool XFullDisk::Fill(const XTestDatabase* db)
{
    if (db && db->Scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).toInt() != 0)
        return false;
    return WriteFiller();
}

bool XFullDisk::Fill(const QSqlDatabase& db)
{
    QSqlQuery checkpoint(db);
    if (!checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) || !checkpoint.next()
        || checkpoint.value(0).toInt() != 0)
        return false;
    return WriteFiller();
}

bool XFullDisk::WriteFiller()
{
    QFile filler(FillerPath(path_));
    // Unbuffered, so that a full disk shows in the result of write() itself. WriteOnly also
    // truncates, so a repeated fill starts from an empty filler.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    // A short or failed write ends the loop and is the expected outcome.
    while (filler.write(block) == block.size()) {
    }
    return true;
}

bool XFullDisk::FillLeaving(qint64 bytes)
{
    const qint64 page = 4096;
    // 10000 bytes become 8192, two pages. The cap at the filler's size keeps Free() from refusing
    // a larger request.
    return WriteFiller() && Free(qMin(QFileInfo(FillerPath(path_)).size(), bytes / page * page));
}

bool XFullDisk::Free()
{
    return QFile::remove(FillerPath(path_));
}

bool XFullDisk::Free(qint64 bytes)
{
    QFile filler(FillerPath(path_));
    // A missing filler has size 0, so a positive request returns false.
    return filler.size() >= bytes && filler.resize(filler.size() - bytes);
}

} // namespace qav::test
