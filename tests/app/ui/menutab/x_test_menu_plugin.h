// A plug-in of the program's tests whose main menu is given by the test.
#pragma once
#include "api_cpp/plugin/x_plugin.h"

namespace qav::test {

// Declares the ribbon entries it is given and can announce a badge for one of them.
class XTestMenuPlugin : public qav::plugin::XPlugin
{
    Q_OBJECT
public:
    explicit XTestMenuPlugin(const QList<qav::core::XPluginCommandType>& menus)
    {
        pluginMainMenuList_ = menus;
    }

    void ShowLabel(const qav::core::XPluginCommandType& menu, const QString& label)
    {
        emit SendPluginMainMenuShowLabel(menu, label);
    }
};

} // namespace qav::test
