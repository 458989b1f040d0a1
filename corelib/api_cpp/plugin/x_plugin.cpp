// Interface of the plug-in libraries: default behaviour and the look-ups of a number's plug-in.
#include "api_cpp/plugin/x_plugin.h"

namespace qav::plugin {

using qav::core::XInfo;

XPlugin::XPlugin(QObject* parent) : QObject(parent) {}

XPlugin::~XPlugin() = default;

qav::core::XPluginCommandType XPlugin::GetPluginMainMenu(qav::core::XCommandType type) const
{
    for (const qav::core::XPluginCommandType& menu : pluginMainMenuList_) {
        if (menu.commandType == type)
            return menu;
    }
    return qav::core::XPluginCommandType();
}

XPlugin* XPlugin::GetPluginByCommandType(QList<XPlugin*>& plugins, int size, int commandType)
{
    for (XPlugin* plugin : plugins) {
        const qint64 begin = plugin->GetCommandTypeBegin();
        if (begin <= commandType && commandType < begin + size)
            return plugin;
    }
    return nullptr;
}

XPlugin* XPlugin::GetPluginByPrivilegesType(QList<XPlugin*>& plugins, int size, int privilegesType)
{
    for (XPlugin* plugin : plugins) {
        const qint64 begin = plugin->GetPrivilegesTypeBegin();
        if (begin <= privilegesType && privilegesType < begin + size)
            return plugin;
    }
    return nullptr;
}

void XPlugin::Init() {}

void XPlugin::GetPluginPrivilegesList(QList<qav::core::XPrivileges>& list)
{
    Q_UNUSED(list);
}

void XPlugin::GetPrivilegesAndCommandTypeMap(QMap<qav::core::XPT_TYPE, QList<qav::core::XCommandType>>& map)
{
    Q_UNUSED(map);
}

QList<qav::ui::dialog::XOptionBaseView*> XPlugin::GetOptionViewList()
{
    return {};
}

qav::ui::view::XBaseView* XPlugin::Begin(const QString& name, const QMap<QString, QVariant>& params, XInfo& info)
{
    Q_UNUSED(name);
    Q_UNUSED(params);
    info.SetIsFunResult(false);
    info.Append(1193);
    info.Append(10168);
    return nullptr;
}

qav::ui::view::XBaseView* XPlugin::Begin(int commandType, const QMap<QString, QVariant>& params, XInfo& info)
{
    Q_UNUSED(commandType);
    Q_UNUSED(params);
    info.SetIsFunResult(true);
    return nullptr;
}

} // namespace qav::plugin
