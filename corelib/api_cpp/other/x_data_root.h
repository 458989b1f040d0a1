// The per-user folder that holds the database file, pictures, logs and downloads.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QString>

namespace qav::core {

// Answers the data root: the path set by the command-line option "--data-root", else the
// environment variable QAV_DATA_ROOT, else QStandardPaths::AppDataLocation. Every folder of
// pictures and files is built from it.
class QAV_CORE_API XDataRoot
{
public:
    static QString GetPath();
    // Overrides the root (the "--data-root" option); an empty path returns to the defaults.
    static void SetPath(const QString& path);
    // The sub-folder `name` of the root (not created).
    static QString GetFolder(const QString& name);
    // Whether `id` has the 36-character UUID form that file names built from ids require.
    static bool IsUuidId(const QString& id);
};

} // namespace qav::core
