// A small plug-in used by the tests: one menu entry, one privilege and one command with a view-less result.
#pragma once
#include "api_cpp/plugin/x_plugin.h"

namespace qav::test {

// Fills its menu, privileges and command map from the blocks the application gives it.
class XTestPlugin : public qav::plugin::XPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID XPlugin_iid)
    Q_INTERFACES(qav::plugin::XPlugin)
public:
    explicit XTestPlugin(QObject* parent = nullptr);

    void Init() override;
    void GetPluginPrivilegesList(QList<qav::core::XPrivileges>& list) override;
    void GetPrivilegesAndCommandTypeMap(QMap<qav::core::XPT_TYPE, QList<qav::core::XCommandType>>& map) override;
    qav::ui::view::XBaseView* Begin(int commandType, const QMap<QString, QVariant>& params,
                                    qav::core::XInfo& info) override;
    using qav::plugin::XPlugin::Begin;
};

} // namespace qav::test
