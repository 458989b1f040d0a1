// Checks of the files that the user picks for import.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QString>

namespace qav::core {

// Static checks of a file's kind by its suffix; each check also reports base name, suffix and size.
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
};

} // namespace qav::core
