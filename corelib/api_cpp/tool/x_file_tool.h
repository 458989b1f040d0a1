// Checks of the files that the user picks for import.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QString>

namespace qav::core {

// Static checks of a file's kind by its suffix (each check also reports base name, suffix and size),
// and where a file dialog starts.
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
    // The folder a file dialog starts in: `remembered` (the folder of the last pick) when it is an
    // existing folder, otherwise the user's documents folder.
    static QString GetStartFolder(const QString& remembered);
};

} // namespace qav::core
