// Finds and loads the plug-in libraries of the given folders.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QList>
#include <QStringList>

namespace qav::plugin {

class XPlugin;

// Loads every library of the folders that answers "qav.plugin" and gives the n-th of them the
// numbering block 10000000 + 10000 × n for both its command and its privilege types.
class QAV_CORE_API XPluginLoader
{
public:
    // Library files of the folders (platform suffix), each file once, folders in the given order and
    // the files of one folder by name, so that the blocks do not depend on the directory's order.
    static QStringList FindLibraries(const QStringList& folders);
    // The plug-ins' root objects stay owned by their libraries, which stay loaded for the whole run.
    // Libraries that cannot be loaded or lack the interface are reported in info and unloaded.
    static QList<XPlugin*> Load(const QStringList& folders, qav::core::XInfo& info);
};

} // namespace qav::plugin
