// Finds and loads the plug-in libraries of the given folders.
#include "api_cpp/plugin/x_plugin_loader.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/plugin/x_plugin.h"
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPluginLoader>
#include <QSet>

namespace qav::plugin {

QStringList XPluginLoader::FindLibraries(const QStringList& folders)
{
    QStringList files;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        if (folder.isEmpty() || !dir.exists())
            continue;
        const QFileInfoList entries = dir.entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& entry : entries) {
            const QString path = entry.canonicalFilePath();
            if (!QLibrary::isLibrary(path) || seen.contains(path))
                continue;
            seen.insert(path);
            files.append(path);
        }
    }
    return files;
}

QList<XPlugin*> XPluginLoader::Load(const QStringList& folders, qav::core::XInfo& info)
{
    QList<XPlugin*> plugins;
    for (const QString& file : FindLibraries(folders)) {
        QPluginLoader loader(file);
        XPlugin* plugin = qobject_cast<XPlugin*>(loader.instance());
        if (!plugin) {
            X_LOG_INFO << "插件加载失败：" << file << loader.errorString();
            info.Append(QStringLiteral("%1: %2").arg(QFileInfo(file).fileName(), loader.errorString()));
            loader.unload();
            continue;
        }
        const int begin = XPlugin::PLUGIN_TYPE_BEGIN + XPlugin::PLUGIN_TYPE_BLOCK_SIZE * plugins.size();
        plugin->SetCommandTypeBegin(begin);
        plugin->SetPrivilegesTypeBegin(begin);
        plugins.append(plugin);
    }
    return plugins;
}

} // namespace qav::plugin
