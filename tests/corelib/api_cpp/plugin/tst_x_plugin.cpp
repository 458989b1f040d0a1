// Plug-in interface: defaults, block look-ups and loading real plug-in libraries from a folder.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/plugin/x_plugin.h"
#include "api_cpp/plugin/x_plugin_loader.h"
#include <QtTest>

using qav::core::XInfo;
using qav::entity::basics::XPrivilegesEntity;
using qav::plugin::XPlugin;
using qav::plugin::XPluginLoader;

namespace {
// Exercises the plug-in base class and its loader: the base defaults, the look-up of a plug-in by
// number block, then real libraries loaded from a folder and bound to the application's tables.
// The last test is one long sequence in which order matters: Load gives out the number blocks,
// Init and the two table calls build on them, and only then can privileges be decided and commands
// routed. It grows the static tables of XPrivilegesEntity, which stay grown for the rest of the
// process. The pointer declared here is the sink for captured log messages.
QStringList* g_messages = nullptr;
void CollectMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    // Qt takes a plain function as message handler, so the target list is reached through the
    // global; while it is null, messages are dropped.
    if (g_messages)
        g_messages->append(text);
}
} // namespace

class TestXPlugin : public QObject
{
    Q_OBJECT
private slots:
    void baseDefaults()
    {
        XPlugin plugin;
        QVERIFY(plugin.GetName().isEmpty());
        QCOMPARE(plugin.GetCommandTypeBegin(), 0);
        XInfo byName;
        // Set to true first, so the check after Begin proves that the call cleared the flag.
        byName.SetIsFunResult(true);
        QVERIFY(!plugin.Begin(QStringLiteral("x"), {}, byName));
        QVERIFY(!byName.GetIsFunResult());
        QCOMPARE(byName.GetInfo(), qav::core::XLanguage::Tr({1193, 10168}));
        XInfo byType;
        // The overload taking a number also returns no view, but it leaves the result flag true,
        // unlike the overload taking a name.
        QVERIFY(!plugin.Begin(10000001, {}, byType));
        QVERIFY(byType.GetIsFunResult());
        QVERIFY(plugin.GetOptionViewList().isEmpty());
        // A number without a menu entry yields an empty descriptor with command type 0, so callers
        // test the value, not a pointer.
        const qav::core::XPluginCommandType none = plugin.GetPluginMainMenu(5);
        QCOMPARE(none.commandType, 0);
        QVERIFY(none.page.isEmpty() && none.group.isEmpty() && none.text.isEmpty() && none.image.isNull());
        // Filled beforehand, so a base implementation that cleared or extended the map would be
        // noticed.
        QMap<qav::core::XPT_TYPE, QList<qav::core::XCommandType>> map{{1, {2, 3}}};
        plugin.GetPrivilegesAndCommandTypeMap(map);
        QCOMPARE(map, (QMap<qav::core::XPT_TYPE, QList<qav::core::XCommandType>>{{1, {2, 3}}}));
    }

    void lookupByBlock_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("owner"); // 0 first, 1 second, -1 none
        QTest::newRow("first of first block") << 10000000 << 0;
        QTest::newRow("last of first block") << 10009999 << 0;
        QTest::newRow("first of second block") << 10010000 << 1;
        QTest::newRow("after second block") << 10020000 << -1;
        QTest::newRow("built-in") << 9999999 << -1;
    }

    void lookupByBlock()
    {
        QFETCH(int, number);
        QFETCH(int, owner);
        XPlugin first;
        XPlugin second;
        // Command and privilege blocks start at the same number, so one expected owner serves both
        // look-ups.
        first.SetCommandTypeBegin(10000000);
        first.SetPrivilegesTypeBegin(10000000);
        second.SetCommandTypeBegin(10010000);
        second.SetPrivilegesTypeBegin(10010000);
        QList<XPlugin*> plugins{&first, &second};
        XPlugin* expected = owner < 0 ? nullptr : plugins.at(owner);
        // With a block size of 10000 the first block covers 10000000 to 10009999. 10010000
        // therefore belongs to the second plug-in, and 10020000, one past its end, gives null.
        QCOMPARE(XPlugin::GetPluginByCommandType(plugins, 10000, number), expected);
        QCOMPARE(XPlugin::GetPluginByPrivilegesType(plugins, 10000, number), expected);
    }

    void loadsPluginsFromFolder()
    {
        const QString folder = QStringLiteral(QAV_TEST_PLUGIN_DIR);
        const QStringList files = XPluginLoader::FindLibraries({folder, folder}); // one folder twice: each file once
        // Two plug-ins and one ordinary library: the search goes by file, and only Load sorts out
        // which of them has the interface.
        QCOMPARE(files.size(), 3);
        for (const QString& file : files)
            QVERIFY2(QLibrary::isLibrary(file), qPrintable(file));

        XInfo info;
        QList<XPlugin*> plugins = XPluginLoader::Load({folder}, info);
        QCOMPARE(plugins.size(), 2);
        QVERIFY(info.GetInfo().contains(QStringLiteral("qav_test_not_plugin"))); // reported, not loaded
        QCOMPARE(plugins.at(0)->GetCode(), QStringLiteral("a"));
        QCOMPARE(plugins.at(1)->GetCode(), QStringLiteral("b"));
        // Blocks follow the order of the loaded list: index 1 starts at 10000000 + 1 * 10000 =
        // 10010000.
        QCOMPARE(plugins.at(0)->GetCommandTypeBegin(), 10000000);
        QCOMPARE(plugins.at(1)->GetCommandTypeBegin(), 10010000);
        QCOMPARE(plugins.at(1)->GetPrivilegesTypeBegin(), 10010000);

        // The application's binding: identity, Init, then the built-in privilege tables grow by the
        // plug-ins' entries.
        QList<qav::core::XPrivileges>& privileges = XPrivilegesEntity::PRIVILEGES_ALL_LIST;
        // Both names are references, so the plug-ins write into the live tables that the entities
        // consult below.
        QMap<qav::core::XPT_TYPE, QList<qav::core::XCommandType>>& commands =
            XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
        const int builtInPrivileges = privileges.size();
        const int builtInKeys = commands.size();
        // Holds only while nothing in this process has added entries yet.
        QCOMPARE(builtInPrivileges, 97);
        for (XPlugin* plugin : plugins) {
            plugin->SetEnterpriseId(QStringLiteral("enterprise"));
            plugin->SetUsersId(QStringLiteral("user"));
            // Must follow Load, because Init computes its menu number from the block start.
            plugin->Init();
            plugin->GetPluginPrivilegesList(privileges);
            plugin->GetPrivilegesAndCommandTypeMap(commands);
        }
        QCOMPARE(privileges.size(), builtInPrivileges + 2);
        QCOMPARE(privileges.at(builtInPrivileges - 1).type, 832); // the built-in entries stay in front
        // The second plug-in's block start plus 1; it comes last because the loop keeps the list
        // order.
        QCOMPARE(privileges.last().type, 10010001);
        QCOMPARE(privileges.last().title, 406);
        QCOMPARE(privileges.last().groupTitle, 496);
        QCOMPARE(commands.size(), builtInKeys + 2);
        QCOMPARE(commands.value(10010001), QList<qav::core::XCommandType>{10010001});
        QCOMPARE(commands.value(205), (QList<qav::core::XCommandType>{205, 215}));
        // A grant of a plug-in privilege finds the plug-in's entry.
        const XPrivilegesEntity grant(10010001);
        QCOMPARE(grant.GetPrivilegesStruct().groupTitle, 496);
        QCOMPARE(plugins.at(1)->GetEnterpriseId(), QStringLiteral("enterprise"));

        // The privilege decision honours the plug-ins' entries: their command needs their privilege.
        using qav::entity::basics::XUsersEntity;
        using qav::entity::basics::XUsersPrivilegesEntity;
        XUsersEntity holder(QStringLiteral("u1"), QStringLiteral("Li"));
        // The map ties this command to privilege 10010001, which the user has not been granted
        // yet.
        QVERIFY(!holder.GetIsPrivilegesByCommandType(10010001, commands));
        QStringList lines;
        g_messages = &lines;
        const QtMessageHandler previous = qInstallMessageHandler(CollectMessage);
        // The first grant has a descriptor in the grown list, the second has none; both are
        // created while messages are being captured.
        holder.SetUPList({new XUsersPrivilegesEntity(QStringLiteral("e1"), holder.GetId(), 10010001),
                          new XUsersPrivilegesEntity(QStringLiteral("e1"), holder.GetId(), 10020002)});
        // A copy taken before the next grant separates the messages of the plug-in numbers from
        // the one that built-in number 807 causes.
        const QStringList pluginLines = lines;
        XUsersPrivilegesEntity unknownBuiltIn(QStringLiteral("e1"), holder.GetId(), 807);
        // Handler and sink are reset before the checks: a failing check leaves the function, and
        // the sink would then point to a destroyed local list.
        qInstallMessageHandler(previous);
        g_messages = nullptr;
        QVERIFY(pluginLines.isEmpty()); // a plug-in number without a descriptor is no reason to log
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().endsWith(QStringLiteral("未设置权限类型 807")), qPrintable(lines.first()));
        QCOMPARE(holder.GetUPList().first()->GetPrivilegesStruct().groupTitle, 496);
        QVERIFY(holder.GetIsPrivilegesByCommandType(10010001, commands));
        QVERIFY(!holder.GetIsPrivilegesByCommandType(701, commands));
        QVERIFY(!holder.GetIsPrivilegesByCommandType(10000001, commands)); // the other plug-in's privilege
        QVERIFY(holder.GetIsPrivilegesByCommandType(10020005, commands)); // listed nowhere

        // A command of the second block reaches the second plug-in.
        XPlugin* owner = XPlugin::GetPluginByCommandType(plugins, 10000, 10010001);
        QCOMPARE(owner, plugins.at(1));
        XInfo run;
        // The null view is expected here; success is read from the result flag and the echoed
        // parameter.
        QVERIFY(!owner->Begin(10010001, {{QStringLiteral("value"), 42}}, run));
        QVERIFY(run.GetIsFunResult());
        QCOMPARE(run.GetParam(QStringLiteral("echo")).toInt(), 42);
        QCOMPARE(owner->GetPluginMainMenu(10010001).text, QStringLiteral("b"));
        QCOMPARE(owner->GetPluginMainMenu(10010001).page, QStringLiteral("Page"));
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestXPlugin)
#include "tst_x_plugin.moc"
