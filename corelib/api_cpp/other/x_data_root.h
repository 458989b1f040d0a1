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
    // Creates `path` and every missing folder above it readable by the user only (0700); true
    // when the folder exists afterwards.
    static bool MakeFolder(const QString& path);
    // Makes the file readable and writable by the user only (0600), creating it empty when it
    // does not exist (SQLite gives its -wal and -shm files the mode of the database file).
    static bool MakePrivateFile(const QString& path);
    // Creates the root 0700 if missing and gives every folder below it 0700 and every file 0600,
    // so that a root made by an older version or another tool is private from the start. Links
    // are left alone. False when the root cannot be created or a mode cannot be set.
    static bool SecureRoot();
    // Whether `id` has the 36-character UUID form that file names built from ids require.
    static bool IsUuidId(const QString& id);
};

} // namespace qav::core
