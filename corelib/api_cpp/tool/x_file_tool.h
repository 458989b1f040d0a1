// Checks of the files that the user picks for import, and the commit of the files the program writes.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QString>

class QByteArray;
class QIODevice;
class QSaveFile;

namespace qav::core {

class XInfo;

// Static checks of a file's kind by its suffix (each check also reports base name, suffix and size),
// where a file dialog starts, and how a written file replaces the old one.
class QAV_CORE_API XFileTool
{
public:
    struct XFTR
    {
        bool isExcel = false;
        bool isImage = false;
        bool isDxf = false;
        QString baseName;
        QString suffix;
        qint64 size = 0;
    };

    static XFTR IsExcelFile(const QString& path);
    static XFTR IsImageFile(const QString& path);
    static XFTR IsDxfFile(const QString& path);
    // Whether a picked file of `size` bytes may be taken: 0 < size <= `maxMiB` MiB. Otherwise
    // `refusal` becomes the warning that says the bound: "文件大小超出范围:0 ＜ size ≤ 5MB".
    static bool GetIsSizeInRange(qint64 size, int maxMiB, XInfo& refusal);
    // The folder a file dialog starts in: `remembered` (the folder of the last pick) when it is an
    // existing folder, otherwise the user's documents folder.
    static QString GetStartFolder(const QString& remembered);
    // Commits a QSaveFile that the caller has written: the new file replaces the old one only when
    // every byte reached it. Otherwise the new file is dropped, the old one stays as it was, and the
    // result is false with the system's reason in `why` (a full disk: "No space left on device").
    // QSaveFile::commit alone writes out its last buffered bytes after its own check of errors, so
    // that a disk full at that moment replaced the old file with a cut (often empty) one.
    static bool Commit(QSaveFile& file, QString* why = nullptr);
    // Writes every byte of `bytes` to `file`; false with the system's reason in `why` when not all
    // of them reach it. A write that stops part-way (the disk filled up during it) says no reason
    // of its own, so the rest is written again until it is in or a write fails with the reason;
    // a QSaveFile so refused is then refused by Commit too.
    static bool Write(QIODevice& file, const QByteArray& bytes, QString* why = nullptr);
};

} // namespace qav::core
