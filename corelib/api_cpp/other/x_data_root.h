// The one per-user folder under which pictures, logs, downloads and the SQLite file live.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QString>

namespace qav::core {

// Answers the data root: the folder set by `SetDataRoot` (the --data-root option), else the
// environment variable QAV_DATA_ROOT, else the platform's per-user application data folder.
class QAV_CORE_API XDataRoot
{
public:
    static QString GetDataRoot();
    static void SetDataRoot(const QString& path);
    // `name` as a sub-folder of the data root (not created here).
    static QString GetFolder(const QString& name);
    // True for a 36-character UUID text: only such ids may name files.
    static bool IsUuidText(const QString& id);
};

} // namespace qav::core
