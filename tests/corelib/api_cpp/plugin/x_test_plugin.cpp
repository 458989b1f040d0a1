// A small plug-in used by the tests.
#include "x_test_plugin.h"
#include <cstdio>
#include <cstdlib>

namespace qav::test {

// Builds each number from the block starts plus 1, so libraries compiled from this source with
// different codes do not collide. The blocks must be set before Init and the table calls: a start
// of 10010000 gives 10010001 for menu, privilege and command.
XTestPlugin::XTestPlugin(QObject* parent) : XPlugin(parent)
{
    name_ = QStringLiteral("Test plug-in ") + QStringLiteral(QAV_TEST_PLUGIN_CODE);
    code_ = QStringLiteral(QAV_TEST_PLUGIN_CODE);
}

void XTestPlugin::Init()
{
#ifdef QAV_TEST_PLUGIN_EXIT
    std::fprintf(stderr, "test plug-in ends the process\n");
    std::fflush(stderr);
    // Ends the host process with code 5, so Init never returns to its caller.
    std::exit(5);
#endif
    // Each call of Init appends another entry.
    pluginMainMenuList_.append(qav::core::XPluginCommandType(GetCommandTypeBegin() + 1, QStringLiteral("Page"),
                                                             QStringLiteral("Group"), code_, QImage()));
}

void XTestPlugin::GetPluginPrivilegesList(QList<qav::core::XPrivileges>& list)
{
    list.append(qav::core::XPrivileges(GetPrivilegesTypeBegin() + 1, 496, 406, 0, 0));
}

void XTestPlugin::GetPrivilegesAndCommandTypeMap(QMap<qav::core::XPT_TYPE, QList<qav::core::XCommandType>>& map)
{
    // Insert replaces an existing key, so repeating this call adds nothing.
    map.insert(GetPrivilegesTypeBegin() + 1, {GetCommandTypeBegin() + 1});
}

qav::ui::view::XBaseView* XTestPlugin::Begin(int commandType, const QMap<QString, QVariant>& params,
                                             qav::core::XInfo& info)
{
    // A command outside its own block is refused; its own command echoes the parameter it got.
    const bool own = commandType == GetCommandTypeBegin() + 1;
    info.SetIsFunResult(own);
    if (own)
        info.AppendParam(QStringLiteral("echo"), params.value(QStringLiteral("value")));
    // Null either way; callers must read the flag.
    return nullptr;
}

} // namespace qav::test
