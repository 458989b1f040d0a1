// Checks of the files that the user picks for import (suffixes match without regard to case:
// "UPPER.XLSX" is a workbook), and the commit of the files the program writes.
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace qav::core {

namespace {
XFileTool::XFTR Describe(const QFileInfo& info)
{
    XFileTool::XFTR result;
    result.baseName = info.baseName();
    result.suffix = info.suffix();
    return result;
}

bool IsExistingFile(const QFileInfo& info)
{
    return info.exists() && info.isFile();
}

// Writes out what the file still holds in its buffer. A flush that writes only part of it (the
// disk filled up during it) gives no reason; the next one, for the rest, fails with the system's.
bool FlushWhole(QFileDevice& file)
{
    for (qint64 left = file.bytesToWrite(); !file.flush();) {
        const qint64 now = file.bytesToWrite();
        if (now == 0 || now >= left)
            return false;
        left = now;
    }
    return true;
}
} // namespace

XFileTool::XFTR XFileTool::IsExcelFile(const QString& path)
{
    const QFileInfo info(path);
    XFTR result = Describe(info);
    const QString suffix = result.suffix.toLower();
    result.isExcel = IsExistingFile(info) && (suffix == QLatin1String("xls") || suffix == QLatin1String("xlsx"));
    if (result.isExcel)
        result.size = info.size();
    return result;
}

XFileTool::XFTR XFileTool::IsImageFile(const QString& path)
{
    const QFileInfo info(path);
    XFTR result = Describe(info);
    const QString suffix = result.suffix.toLower();
    result.isImage = IsExistingFile(info)
        && (suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"));
    if (result.isImage)
        result.size = info.size();
    return result;
}

XFileTool::XFTR XFileTool::IsDxfFile(const QString& path)
{
    const QFileInfo info(path);
    XFTR result = Describe(info);
    result.isDxf = IsExistingFile(info) && result.suffix.toLower() == QLatin1String("dxf");
    if (result.isDxf)
        result.size = info.size();
    return result;
}

bool XFileTool::GetIsSizeInRange(qint64 size, int maxMiB, XInfo& refusal)
{
    if (size > 0 && size <= qint64(maxMiB) * 1024 * 1024)
        return true;
    refusal = XInfo(XLanguage::Tr(10319) + QStringLiteral(":0 ＜ size ≤ %1MB").arg(maxMiB));
    refusal.SetWarning();
    return false;
}

QString XFileTool::GetStartFolder(const QString& remembered)
{
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool XFileTool::Commit(QSaveFile& file, QString* why)
{
    // The reason of a refused earlier write: the commit's own closing clears it.
    QString reason = file.error() != QFileDevice::NoError ? file.errorString() : QString();
    if (file.isOpen() && !FlushWhole(file)) {
        reason = file.errorString();
        file.cancelWriting();
        file.commit(); // drops the new file at once, the old one stays
    } else if (file.commit()) {
        return true;
    }
    if (why)
        *why = reason.isEmpty() ? file.errorString() : reason;
    return false;
}

bool XFileTool::Write(QIODevice& file, const QByteArray& bytes, QString* why)
{
    // What the file still buffers goes out first: a write that must flush it, and flushes only a
    // part, is refused without a reason.
    auto* device = qobject_cast<QFileDevice*>(&file);
    bool whole = !device || FlushWhole(*device);
    for (qint64 done = 0; whole && done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        whole = written > 0;
        done += written;
    }
    if (!whole && why)
        *why = file.errorString();
    return whole;
}

} // namespace qav::core
