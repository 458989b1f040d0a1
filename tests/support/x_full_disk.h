// Test fixture: a small tmpfs of the test's own that it fills up, for saves on a full disk.
#pragma once
#include <QString>
#include <QTemporaryDir>

class QSqlDatabase;

namespace qav::test {

class XTestDatabase;

// Mounts a tmpfs of the given size in a temporary folder (only root may; the destructor unmounts
// it), fills it with a filler file and frees it again. A database and a data root put on it meet a
// full disk: statements that fit in the page cache still run, the commit that needs new room on the
// disk is refused.
class XFullDisk
{
public:
    XFullDisk() = default;
    ~XFullDisk();
    XFullDisk(const XFullDisk&) = delete;
    XFullDisk& operator=(const XFullDisk&) = delete;

    // false with `why` (for QSKIP) when this process may not mount a tmpfs.
    bool Mount(const QString& size, QString* why);
    QString GetPath() const { return path_; }
    // Writes the filler until the tmpfs takes no more. With `db` (an SQLite database on this disk)
    // its write-ahead log is emptied first: a log that kept the room of earlier commits would take
    // the next one without any new room.
    bool Fill(const XTestDatabase* db = nullptr);
    // The same for the program's own SQLite connection `db` (a data root on this disk).
    bool Fill(const QSqlDatabase& db);
    // Fills the disk and then gives `bytes` of it back (rounded down to whole pages), so that the
    // next writes find that much room and no more.
    bool FillLeaving(qint64 bytes);
    // Removes the filler: the disk has room again.
    bool Free();
    // Cuts `bytes` off the end of the filler (a multiple of the 4 KiB page): the disk has that much
    // room again, no more, for a write that fails part-way.
    bool Free(qint64 bytes);

private:
    bool WriteFiller();

    QTemporaryDir dir_;
    QString path_;
    bool mounted_ = false;
};

} // namespace qav::test
