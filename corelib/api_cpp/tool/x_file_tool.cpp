// Checks of the files that the user picks for import (suffixes match without regard to case:
// "UPPER.XLSX" is a workbook), and the commit of the files the program writes.
#include "api_cpp/tool/x_file_tool.h"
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
    if (file.isOpen() && !file.flush()) {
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

} // namespace qav::core
