// Tests of the ribbon: the command catalogue by module, edition and cloud sign-in, privileges,
// plug-in tabs, badges and tab icons, coin balances, experience grade and steps, dock toggles and
// the groups that follow the current view.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_network.h"
#include "service/network/x_base_network_service.h"
#include "ui/dialog/x_jy_dialog.h"
#include "ui/dialog/x_ltb_dialog.h"
#include "ui/dialog/x_xcb_dialog.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/view/doorwindow/x_door_window_model_perspective_view.h"
#include "ui/view/doorwindow/x_window_type_edit_view.h"
#include "ui/view/material/x_material_model_data_view.h"
#include "ui/view/material/x_material_section_view.h"
#include "resources/x_app_resources.h"
#include "x_application.h"
#include "x_test_cloud_server.h"
#include "x_test_menu_plugin.h"
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XLanguage;
using qav::entity::basics::XPrivilegesEntity;
using qav::entity::basics::XUsersEntity;
using qav::entity::basics::XUsersPrivilegesEntity;
using qav::ui::custom::XToolButton;
using qav::ui::menutab::XMainMenuTab;
using qav::ui::menutab::XMenuGroupKey;
using qav::ui::menutab::XMenutabWidget;

// Builds the ribbon offscreen from global application state and compares its tabs, groups,
// buttons, badges and captions with expected values. A World fills X_APPLICATION with modules,
// client type, user and plug-ins, and the ribbon reads that state while it is constructed, so the
// World has to come first and outlive it. Tests that need cloud answers start a LinkedCloud before
// both and set its replies before the call that fetches them. Describe() and L() write actual and
// expected tabs in one text form, so a whole catalogue is compared as a string list. All tests
// share the same globals, which cleanup() puts back after each one.
class TstXMainMenuTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void Catalogue_data();
    void Catalogue();
    void PrivilegesDisableOnlyGatedButtons();
    void FixedCaptionsReadTheSameInEnglish();
    void ButtonsCarryTheirCommandData();
    void PluginTabs();
    void BadgesAndTabIcons();
    void PluginBadgeMarksItsTab();
    void RefreshApplyToEnterprise_data();
    void RefreshApplyToEnterprise();
    void PersonalClientAsksNoApplyCount();
    void BalancesAndGrade_data();
    void BalancesAndGrade();
    void EmptyAccountOverTheStandIn();
    void ExperienceSteps();
    void NoExperienceWhileNotSignedIn();
    void CoinButtonsOpenTheirDialogs();
    void DockToggles();
    void ViewChanged();
};

namespace {

// A user holding every privilege of the command map except those that gate `without`.
std::unique_ptr<XUsersEntity> MakeUser(bool isLoginServer, const QList<int>& without = {}, bool noGrants = false)
{
    // The id "e1" given here is repeated in each grant below, together with the new user's own id,
    // so that the grants belong to this user.
    auto user = std::make_unique<XUsersEntity>(QStringLiteral("e1"), QStringLiteral("li"), QString(),
                                               QStringLiteral("13812345678"), QStringLiteral("Li"));
    QList<XUsersPrivilegesEntity*> grants;
    const auto& map = XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
    // With noGrants the condition is false at once, the loop body never runs and the user gets an
    // empty grant list.
    for (auto it = map.cbegin(); it != map.cend() && !noGrants; ++it) {
        // A privilege maps to a list of commands and is dropped as soon as that list holds one
        // command of `without`. Other commands in the same list lose this grant too, so {607} may
        // disable more than 607.
        bool gates = false;
        for (int command : without)
            gates = gates || it.value().contains(command);
        if (!gates)
            grants.append(new XUsersPrivilegesEntity(QStringLiteral("e1"), user->GetId(), it.key()));
    }
    user->SetUPList(grants);
    user->SetIsLoginServer(isLoginServer);
    return user;
}

// The application state the ribbon is built from; restored by cleanup().
struct World
{
    // Owned here, while X_APPLICATION holds only the raw pointer. Declaring the World before the
    // ribbon makes the ribbon go first, as locals are destroyed in reverse order, so the user is
    // still there during the ribbon's destructor.
    std::unique_ptr<XUsersEntity> user;
    // Owned by the World: the destructor deletes them, so a test hands over a plug-in made with
    // new and must not delete it.
    QList<qav::plugin::XPlugin*> plugins;

    World(int modules, int client, bool isLoginServer, const QList<int>& without = {}, bool noGrants = false)
        : user(MakeUser(isLoginServer, without, noGrants))
    {
        // These globals have to be set before a ribbon is constructed. A later change shows only
        // in a ribbon built afterwards, which DockToggles uses to get a second ribbon with other
        // modules.
        X_APPLICATION.moduleFlags = modules;
        X_APPLICATION.clientType = client;
        X_APPLICATION.users = user.get();
    }
    ~World()
    {
        // The global pointers are cleared before the objects behind them go: the plug-ins are
        // deleted two lines down, and the user is destroyed with the members after this body has
        // ended.
        X_APPLICATION.users = nullptr;
        X_APPLICATION.pluginList.clear();
        qDeleteAll(plugins);
    }
    void AddPlugin(qav::plugin::XPlugin* plugin)
    {
        // Kept in two lists, one for ownership and one for the application. Call this before
        // constructing the ribbon, as the plug-in tabs are expected to be there right after
        // construction.
        plugins.append(plugin);
        X_APPLICATION.pluginList.append(plugin);
    }
};

// The stand-in cloud service as the program's cloud client.
struct LinkedCloud
{
    // The member order matters. Destruction runs backwards, so the network client goes first, then
    // the server it talks to, and last the directory the server was started in.
    QTemporaryDir dir;
    qav::test::XTestCloudServer server;
    std::unique_ptr<qav::core::XNetwork> network;

    // Returns false when the server does not start or the client does not report its link as
    // tested. Callers check the result before building a ribbon, since without the link the later
    // answers would mean nothing.
    bool Start()
    {
        if (!server.Start(dir.path()))
            return false;
        // The address is known only once the server has started, and it has to be in place before
        // the client is created and initialised, so these steps cannot be swapped.
        qav::core::ROOT_URL = server.GetRootUrl();
        network = std::make_unique<qav::core::XNetwork>(nullptr);
        network->Init();
        qav::service::network::XBaseNetworkService::X_NETWORK = network.get();
        return network->GetIsTestLink();
    }
    ~LinkedCloud()
    {
        // Runs before the network member is destroyed, so the service class does not keep a
        // dangling pointer. Clearing the address keeps a later test from aiming at a server that
        // has stopped.
        qav::service::network::XBaseNetworkService::X_NETWORK = nullptr;
        qav::core::ROOT_URL.clear();
    }
};

// Every tab as "tab|group:types", one line per group, in order; a tab without groups is "tab|".
QStringList Describe(const XMainMenuTab& ribbon)
{
    // The lines are ordered by tab, and within a tab by the order of GetGroups(). A list
    // comparison therefore checks the order of tabs, groups and buttons as well as their presence.
    QStringList lines;
    for (int i = 0; i < ribbon.count(); ++i) {
        bool any = false;
        for (XMenutabWidget* group : ribbon.GetGroups()) {
            // A group's index is the position of the tab it sits on, so the full group list is
            // walked once per tab and filtered.
            if (group->GetIndex() != i)
                continue;
            QStringList types;
            for (XToolButton* button : group->GetButtons())
                types.append(QString::number(button->GetCommandType()));
            lines.append(ribbon.tabText(i) + QLatin1Char('|') + group->GetTitle() + QLatin1Char(':') +
                         types.join(QLatin1Char(' ')));
            any = true;
        }
        if (!any)
            lines.append(ribbon.tabText(i) + QLatin1Char('|'));
    }
    return lines;
}

// Builds an expected line in the form Describe() produces. The command types must be written in
// button order with exactly one space between them, as the comparison is on plain text. Captions
// come from the language table, so the expectation follows the current language.
QString L(int tab, const QList<int>& group, const char* types)
{
    return XLanguage::Tr(tab) + QLatin1Char('|') + XLanguage::Tr(group) + QLatin1Char(':') + QLatin1String(types);
}

// Null when the ribbon has no such command. For a command present in two groups, such as 331, it
// gives the button of the group that GetGroupOf() picks, which BadgesAndTabIcons shows to be the
// one on the resources tab.
XToolButton* Button(const XMainMenuTab& ribbon, int commandType)
{
    XMenutabWidget* group = ribbon.GetGroupOf(commandType);
    return group ? group->GetButton(commandType) : nullptr;
}

// The position of a tab depends on which modules are on, so tests look it up by caption. The first
// match wins, and -1 means there is no such tab.
int TabOf(const XMainMenuTab& ribbon, int tabTextId)
{
    for (int i = 0; i < ribbon.count(); ++i)
        if (ribbon.tabText(i) == XLanguage::Tr(tabTextId))
            return i;
    return -1;
}

// These lists occur in several expected catalogues. ANGLES stands on two tabs: after 424 in the
// resources tab and before 363 and 366 in the model tab.
const char* VIEW_MANAGEMENT = "10008 10009 10032";
const char* HELP = "10002 10003 10004";
const char* ANGLES = "333 331 341 342 334 335 332 336 337";

// Expected lines for a ribbon with the design module. `account` is the button list of the user
// centre, which differs by edition and sign-in; withJxc inserts the three groups of tab 1084 just
// before it, and `enterprise` matters only together with withJxc.
QStringList DesignTabs(const char* account, bool withJxc, bool enterprise)
{
    // The QByteArray temporaries used for the angle lists live until the end of the full
    // expression. L() copies the characters into a QString before that, so no pointer to them is
    // kept.
    QStringList lines{
        L(818, {496}, "1 101 110 201 206"),
        L(818, {1047}, VIEW_MANAGEMENT),
        L(818, {638}, HELP),
        L(103, {1050}, "302 301 401 402 403 601 610 501 327 602 603 611"),
        L(103, {1412, 170}, "420 426 411 412 422 413 414 416 417 418 419"),
        L(103, {1434, 433}, QByteArray("424 ").append(ANGLES).constData()),
        L(12, {1008}, "607 605"),
        L(12, {428}, "10018 10019"),
        L(12, {986}, "10012 10013 10014 10015 10016 10037 10017"),
        L(1434, {95, 1001}, "346 351 352 353 355 354 347 348 316 356"),
        L(1434, {199, 1001}, "320 321 322 323 324 325"),
        L(1434, {104, 1001}, "312 319 307 308 330 326 365"),
        L(1434, {170}, "357 358 343 344 304 364 339 340"),
        L(1434, {433}, QByteArray(ANGLES).append(" 363 366").constData()),
    };
    // The enterprise edition differs here by a single button, 803, between 801 and 811.
    if (withJxc) {
        lines << L(1084, {1085}, enterprise ? "828 800 801 803 811 805 814 815" : "828 800 801 811 805 814 815")
              << L(1084, {1086}, "838 812 841") << L(1084, {1087}, "807 833 809 834 813 839");
    }
    lines << L(522, {989}, account);
    return lines;
}

} // namespace

// Runs once before the tests. The button, group and tab pictures are looked up by resource path,
// so the resources have to be registered before the first ribbon is built.
void TstXMainMenuTab::initTestCase()
{
    qav::InitAppResources();
}

// Qt Test calls this after every test function and every data row, also when a check has failed
// and returned early. The clock is reset because tests install a lambda that refers to a local
// variable, which no longer exists at this point.
void TstXMainMenuTab::cleanup()
{
    XMainMenuTab::SetClock(nullptr);
    XLanguage::LANGUAGE_TYPE = 0;
    X_APPLICATION.moduleFlags = 1;
    X_APPLICATION.clientType = 1;
    X_APPLICATION.users = nullptr;
    X_APPLICATION.pluginList.clear();
}

// The module flags are bits and combine: 0x11 is 0x1 | 0x10 and yields the design tabs plus tab
// 1084. Comparing rows shows the other rules: signing in adds 10025, 10026 and 10027 to the user
// centre, and the signed-in enterprise row also has 10021, 701, 708 and 702.
void TstXMainMenuTab::Catalogue_data()
{
    QTest::addColumn<int>("modules");
    QTest::addColumn<int>("client");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("design only, personal, not signed in")
        << 0x1 << 1 << false << DesignTabs("10022 10023 10024 606 10036 10033", false, false);
    // 0x6 is 0x2 | 0x4. Without the design bit the tabs 103 and 1434 are missing entirely, and
    // 10020 and 10029 appear between 607 and 605.
    QTest::newRow("bar and sheet optimisation only")
        << 0x6 << 1 << false
        << QStringList{L(818, {1047}, VIEW_MANAGEMENT), L(818, {638}, HELP), L(12, {1008}, "607 10020 10029 605"),
                       L(12, {986}, "10014 10015 10016 10037 10017"), L(522, {989}, "10022 10023 10024 606 10036")};
    QTest::newRow("purchase-sale-inventory only")
        << 0x10 << 1 << false
        << QStringList{L(818, {1047}, VIEW_MANAGEMENT),
                       L(818, {638}, HELP),
                       L(103, {1050}, "401 402 403 601 610 611"),
                       L(12, {1008}, "607 605"),
                       L(12, {986}, "10014 10015 10016 10037 10017"),
                       L(1084, {1085}, "828 800 801 811 805 814 815"),
                       L(1084, {1086}, "838 812 841"),
                       L(1084, {1087}, "807 833 809 834 813 839"),
                       L(522, {989}, "10022 10023 10024 606 10036")};
    QTest::newRow("design, purchase-sale-inventory, enterprise, signed in")
        << 0x11 << 2 << true
        << DesignTabs("10022 10023 10024 10025 10026 10027 10021 701 708 702 606 10036 10033", true, true);
    QTest::newRow("design, personal, signed in")
        << 0x1 << 1 << true << DesignTabs("10022 10023 10024 10025 10026 10027 606 10036 10033", false, false);
    QTest::newRow("web building only, personal, signed in")
        << 0x20 << 1 << true
        << QStringList{L(818, {1047}, VIEW_MANAGEMENT), L(818, {638}, HELP), L(103, {1050}, "401 402 403 611"),
                       L(12, {1008}, "607 605"), L(12, {986}, "10014 10015 10016 10037 10017"),
                       L(522, {989}, "10022 10023 10024 10025 10026 10027 606 10036")};
}

void TstXMainMenuTab::Catalogue()
{
    QFETCH(int, modules);
    QFETCH(int, client);
    QFETCH(bool, signedIn);
    QFETCH(QStringList, lines);
    // Being signed in is only a flag on the user here. This test starts no cloud client, so the
    // button set depends on the flag and not on an answer from a server.
    World world(modules, client, signedIn);
    XMainMenuTab ribbon(nullptr);
    QCOMPARE(Describe(ribbon), lines);
    QVERIFY(ribbon.documentMode());
    // Nothing is disabled for a user with every privilege but the groups of the current view.
    for (XMenutabWidget* group : ribbon.GetGroups()) {
        const int tab = group->GetIndex();
        // These groups start disabled because no view has been announced through ViewChanged()
        // yet. Of the resources tab only two groups belong to them; of tab 1434 it is every group.
        const bool followsView = ribbon.tabText(tab) == XLanguage::Tr(1434) ||
                                 group == ribbon.GetGroup(XMenuGroupKey::SectionEditing) ||
                                 group == ribbon.GetGroup(XMenuGroupKey::ModelViewAngles);
        // The inequality checks both directions at once: a button that follows the view must be
        // disabled, and any other button must be enabled.
        for (XToolButton* button : group->GetButtons())
            QVERIFY2(button->isEnabled() != followsView, qPrintable(QString::number(button->GetCommandType())));
    }
}

// First takes away the privileges that gate one command, then all of them, and derives the
// expected state of each button from the catalogue and the privilege map instead of from a fixed
// list.
void TstXMainMenuTab::PrivilegesDisableOnlyGatedButtons()
{
    {
        // The inner block ends this World before the next one is made. Both write the same
        // globals, and the destructor sets the user to null, which would undo the setup of a World
        // created earlier.
        World world(0x11, 2, true, {607});
        XMainMenuTab ribbon(nullptr);
        QVERIFY(!Button(ribbon, 607)->isEnabled());
        QVERIFY(Button(ribbon, 605)->isEnabled());
    }
    World world(0x11, 2, true, {}, true);
    XMainMenuTab ribbon(nullptr);
    // A gated button is disabled exactly when the privilege map names its command; the others and
    // the unnamed ones (805) are enabled.
    const auto& map = XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
    int disabled = 0;
    for (const qav::ui::menutab::XMenuCatalogueEntry& row : qav::ui::menutab::GetMenuCatalogue()) {
        XToolButton* button = Button(ribbon, row.commandType);
        // Skips rows whose command has no button with these modules. A command can also have rows
        // in two groups while Button() finds only one of them, so the group title is compared to
        // make sure that the button belongs to this row.
        if (!button || ribbon.GetGroupOf(row.commandType)->GetTitle() != row.groupCaption.Text())
            continue;
        if (ribbon.tabText(ribbon.GetGroupOf(row.commandType)->GetIndex()) == XLanguage::Tr(1434) ||
            row.group == XMenuGroupKey::SectionEditing || row.group == XMenuGroupKey::ModelViewAngles)
            continue; // these follow the current view
        bool listed = false;
        for (const auto& commands : map)
            listed = listed || commands.contains(row.commandType);
        // Disabled takes both conditions: the row asks for a privilege and some entry of the map
        // lists the command. 701 meets both and is disabled, while 805 is in no entry and stays
        // enabled.
        QVERIFY2(button->isEnabled() == !(row.isPrivilege && listed), qPrintable(QString::number(row.commandType)));
        disabled += button->isEnabled() ? 0 : 1;
    }
    // A fixed total backs up the derived check above, which would still pass if a command vanished
    // from the map, as `listed` would change along with it. Gating more or fewer of the compared
    // commands changes this number.
    QCOMPARE(disabled, 38);
    QVERIFY(Button(ribbon, 805)->isEnabled());
    QVERIFY(!Button(ribbon, 701)->isEnabled());
    QVERIFY(Button(ribbon, 10003)->isEnabled());
}

void TstXMainMenuTab::FixedCaptionsReadTheSameInEnglish()
{
    World world(0x11, 1, false);
    // Switched before the ribbon is constructed, so that its captions are made in this language.
    // cleanup() switches it back even if a check fails.
    XLanguage::LANGUAGE_TYPE = 1;
    XMainMenuTab ribbon(nullptr);
    QCOMPARE(Button(ribbon, 426)->text(), QStringLiteral("中性轴点"));
    QCOMPARE(Button(ribbon, 365)->text(), QStringLiteral("弯曲"));
    QCOMPARE(Button(ribbon, 366)->text(), QStringLiteral("生成视频"));
    QCOMPARE(Button(ribbon, 828)->text(), QStringLiteral("询价"));
    QCOMPARE(Button(ribbon, 841)->text(), QStringLiteral("开始收银"));
    // This caption is mixed: the prefix is fixed and the rest is translated, so the expected text
    // is put together the same way.
    QCOMPARE(Button(ribbon, 411)->text(), QStringLiteral("dxf ") + XLanguage::Tr(687));
    QCOMPARE(Button(ribbon, 304)->text(), XLanguage::Tr(436) + QLatin1Char(' ') + XLanguage::Tr(45));
    // Guards the checks above: a caption that does follow the language must differ from its
    // Chinese text, otherwise the fixed captions would prove nothing.
    QVERIFY(Button(ribbon, 420)->text() != QStringLiteral("插入点"));
    QCOMPARE(Button(ribbon, 420)->text(), XLanguage::Tr(1416));
}

void TstXMainMenuTab::ButtonsCarryTheirCommandData()
{
    World world(0x11, 1, false);
    XMainMenuTab ribbon(nullptr);
    // Need type 2 sends the tree's current entity, need type 0 the checked state.
    for (int type : {101, 110, 201, 206})
        QVERIFY2(Button(ribbon, type)->GetIsNeed(2), qPrintable(QString::number(type)));
    QVERIFY(!Button(ribbon, 1)->GetIsNeed(2));
    for (int type : {10012, 10017, 304, 326})
        QVERIFY2(Button(ribbon, type)->GetDefaultAction()->isCheckable(), qPrintable(QString::number(type)));
    // Checkable but not checked at the start; the state is set later from the view, as
    // ViewChanged() below tests.
    QVERIFY(!ribbon.GetIsBtnChecked(304));
    QVERIFY(!Button(ribbon, 10003)->GetDefaultAction()->isCheckable());
    // Big buttons show text under a 32-pixel icon, small ones text beside a 16-pixel icon.
    QCOMPARE(Button(ribbon, 10003)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(Button(ribbon, 10003)->iconSize(), QSize(32, 32));
    QCOMPARE(Button(ribbon, 346)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(Button(ribbon, 346)->iconSize(), QSize(16, 16));
    QVERIFY(!Button(ribbon, 10003)->icon().pixmap(32, 32).isNull());
    // Every picture of the catalogue is in the program's resources.
    for (const qav::ui::menutab::XMenuCatalogueEntry& row : qav::ui::menutab::GetMenuCatalogue()) {
        QVERIFY2(!QPixmap(row.icon).isNull(), qPrintable(row.icon));
        // A group may have no icon, so an empty path is accepted, while a path that is given must
        // load. For such a group a badge marks no tab.
        QVERIFY2(row.groupIcon.isEmpty() || !QPixmap(row.groupIcon).isNull(), qPrintable(row.groupIcon));
    }
    QCOMPARE(Button(ribbon, 10003)->GetDefaultAction()->GetCommandOrigin(), 1);
    QCOMPARE(Button(ribbon, 607)->GetDefaultAction()->GetHelpType(), 39);
    // The help topic follows the button under the pointer.
    emit Button(ribbon, 607)->SendHelpType(39);
    QCOMPARE(X_APPLICATION.helpType, 39);
    emit Button(ribbon, 838)->SendHelpType(152);
    QCOMPARE(X_APPLICATION.helpType, 152);
}

// The user has no grants at all, so the enabled plug-in buttons below also show that plug-in
// commands are not bound to a privilege.
void TstXMainMenuTab::PluginTabs()
{
    World world(0x10, 1, false, {}, true);
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    using qav::core::XPluginCommandType;
    world.AddPlugin(new qav::test::XTestMenuPlugin(
        {XPluginCommandType(10000001, QStringLiteral("插件"), QStringLiteral("工作"), QStringLiteral("甲"), red),
         XPluginCommandType(10000002, QStringLiteral("插件"), QStringLiteral("工作"), QStringLiteral("乙"), red),
         XPluginCommandType(10000003, QStringLiteral("插件"), QStringLiteral("其他"), QStringLiteral("丙"), red)}));
    // The second plug-in uses the same tab and group captions as the first. Its button must still
    // land in a group of its own, which is why the group 工作 appears twice in the expected lines.
    world.AddPlugin(new qav::test::XTestMenuPlugin(
        {XPluginCommandType(10010001, QStringLiteral("插件"), QStringLiteral("工作"), QStringLiteral("丁"), red)}));
    XMainMenuTab ribbon(nullptr);
    const QStringList lines = Describe(ribbon);
    // indexOf() gives -1 when the line is missing, so it is checked before use. Comparing
    // everything after it proves that the plug-in groups stand between tab 1084 and the user
    // centre, with nothing else in between or behind.
    const int jxc = lines.indexOf(L(1084, {1087}, "807 833 809 834 813 839"));
    QVERIFY(jxc > 0);
    QCOMPARE(lines.mid(jxc + 1),
             (QStringList{QStringLiteral("插件|工作:10000001 10000002"), QStringLiteral("插件|其他:10000003"),
                          QStringLiteral("插件|工作:10010001"), L(522, {989}, "10022 10023 10024 606 10036")}));
    for (int type : {10000001, 10000002, 10000003, 10010001}) {
        XToolButton* button = Button(ribbon, type);
        QVERIFY(button->isEnabled());
        QCOMPARE(button->GetBtnSize(), 0);
        QCOMPARE(button->GetDefaultAction()->GetHelpType(), 1010);
    }
    QCOMPARE(Button(ribbon, 10000002)->text(), QStringLiteral("乙"));
    // Two big buttons of one group sit in two columns; the spacer follows only a page's last group.
    XMenutabWidget* work = ribbon.GetGroupOf(10000001);
    // The group 工作 holds two big buttons, in columns 0 and 1, so its spacer would be in column 3.
    // The group 其他 has one button, and its spacer is found in column 2: one column past the free
    // one after the buttons.
    QCOMPARE(work->GetGrid()->itemAtPosition(0, 1)->widget(), Button(ribbon, 10000002));
    QVERIFY(!work->GetGrid()->itemAtPosition(0, 3));
    XMenutabWidget* other = ribbon.GetGroupOf(10000003);
    QVERIFY(other->GetGrid()->itemAtPosition(0, 2)->spacerItem());
}

void TstXMainMenuTab::BadgesAndTabIcons()
{
    World world(0x11, 2, false);
    XMainMenuTab ribbon(nullptr);
    const int user = TabOf(ribbon, 522);
    const int jxc = TabOf(ribbon, 1084);
    // The first tab must be current, because a badge puts an icon only on a tab that is not.
    QCOMPARE(ribbon.currentIndex(), 0);
    ribbon.ShowLabel(10036, QStringLiteral("3"));
    QCOMPARE(ribbon.GetGroupOf(10036)->GetLabelMap().value(10036), QStringLiteral("3"));
    QVERIFY(!ribbon.tabIcon(user).isNull());
    // A group without an icon marks no tab; the view angles of the resources tab are the first group.
    ribbon.ShowLabel(838, QStringLiteral("1"));
    QVERIFY(ribbon.tabIcon(jxc).isNull());
    ribbon.ShowLabel(331, QStringLiteral("2"));
    QCOMPARE(ribbon.GetGroupOf(331), ribbon.GetGroup(XMenuGroupKey::ModelViewAngles));
    QVERIFY(!ribbon.GetGroup(XMenuGroupKey::ViewAngles)->GetLabelMap().contains(331));
    // An empty text clears the badge and leaves the tab icon.
    ribbon.ShowLabel(800, QStringLiteral("4"));
    QVERIFY(!ribbon.tabIcon(jxc).isNull());
    ribbon.ShowLabel(800, QString());
    // The default "none" tells an empty entry from a missing one: clearing with an empty text
    // keeps the key 800 in the map with an empty value.
    QCOMPARE(ribbon.GetLabelMap().value(800, QStringLiteral("none")), QString());
    QVERIFY(!ribbon.tabIcon(jxc).isNull());
    // Switching to a tab clears its icon though its badges remain.
    ribbon.setCurrentIndex(user);
    QVERIFY(ribbon.tabIcon(user).isNull());
    QCOMPARE(ribbon.GetLabelMap().value(10036), QStringLiteral("3"));
    // On the current tab a badge sets no icon.
    ribbon.ShowLabel(606, QStringLiteral("5"));
    ribbon.ShowLabel(10036, QStringLiteral("6"));
    QVERIFY(ribbon.tabIcon(user).isNull());
    // Unlike an empty text, this takes the key itself out of the map.
    ribbon.RemoveLabel(10036);
    QVERIFY(!ribbon.GetLabelMap().contains(10036));
    ribbon.ShowLabel(4242, QStringLiteral("1")); // no such button: nothing happens
    QVERIFY(!ribbon.GetLabelMap().contains(4242));
}

void TstXMainMenuTab::PluginBadgeMarksItsTab()
{
    World world(0x2, 1, false);
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QImage badge(16, 16, QImage::Format_RGB32);
    badge.fill(Qt::red);
    // The command brings two pictures, blue for the button and red for the badge, so that the
    // colour of the tab icon shows which one was used.
    const qav::core::XPluginCommandType entry(10000001, QStringLiteral("插件"), QStringLiteral("工作"),
                                              QStringLiteral("甲"), picture, badge);
    auto* plugin = new qav::test::XTestMenuPlugin({entry});
    world.AddPlugin(plugin);
    XMainMenuTab ribbon(nullptr);
    const int tab = ribbon.GetGroupOf(10000001)->GetIndex();
    plugin->ShowLabel(entry, QStringLiteral("8"));
    QCOMPARE(ribbon.GetLabelMap().value(10000001), QStringLiteral("8"));
    // The pixel near the middle of the 16 x 16 icon is red, so the tab shows the plug-in's badge
    // picture and not its button picture.
    QCOMPARE(ribbon.tabIcon(tab).pixmap(16, 16).toImage().pixel(8, 8), qRgb(255, 0, 0));
    // From a plug-in an empty text removes the entry, whereas ShowLabel() of the ribbon with an
    // empty text keeps it with an empty value.
    plugin->ShowLabel(entry, QString());
    QVERIFY(!ribbon.GetLabelMap().contains(10000001));
}

// 99 and 100 lie on the two sides of the limit: up to 99 the number itself is shown, from 100 on
// the text is "99+".
void TstXMainMenuTab::RefreshApplyToEnterprise_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("badge");
    QTest::newRow("150") << 150 << QStringLiteral("99+");
    QTest::newRow("100") << 100 << QStringLiteral("99+");
    QTest::newRow("99") << 99 << QStringLiteral("99");
    QTest::newRow("1") << 1 << QStringLiteral("1");
    QTest::newRow("0 clears") << 0 << QString();
}

void TstXMainMenuTab::RefreshApplyToEnterprise()
{
    QFETCH(int, count);
    QFETCH(QString, badge);
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    World world(0x1, 2, true);
    XMainMenuTab ribbon(nullptr);
    // An old badge that matches none of the expected texts, so every row, including the one that
    // clears, has to change it.
    ribbon.ShowLabel(701, QStringLiteral("7"));
    cloud.server.SetReply(QStringLiteral("/client_c/applyToEnterprise/getApplyCount"),
                          QJsonObject{{QStringLiteral("count"), count}});
    ribbon.RefreshApplyToEnterprise();
    // One request in total means that only the explicit refresh asked; building the ribbon did
    // not.
    QCOMPARE(cloud.server.GetRequests(QStringLiteral("/client_c/applyToEnterprise/getApplyCount")).size(), 1);
    QCOMPARE(ribbon.GetLabelMap().value(701, QStringLiteral("none")), badge);
}

void TstXMainMenuTab::PersonalClientAsksNoApplyCount()
{
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    // An answer of 5 is ready on purpose: if a request were sent after all, it would succeed and
    // leave a badge instead of failing unnoticed.
    cloud.server.SetReply(QStringLiteral("/client_c/applyToEnterprise/getApplyCount"),
                          QJsonObject{{QStringLiteral("count"), 5}});
    {
        World world(0x1, 1, true);
        XMainMenuTab ribbon(nullptr);
        ribbon.RefreshApplyToEnterprise();
        QVERIFY(!ribbon.GetLabelMap().contains(701));
    }
    {
        World world(0x1, 2, true, {701}); // not privileged for the users view
        XMainMenuTab ribbon(nullptr);
        ribbon.RefreshApplyToEnterprise();
    }
    // Counted after both blocks, so it covers the personal client and the enterprise user without
    // the privilege.
    QCOMPARE(cloud.server.GetRequests(QStringLiteral("/client_c/applyToEnterprise/getApplyCount")).size(), 0);
}

// With the grade values 100 and 300 used below, a grade applies while the experience is less than
// its value. 0 gives the first, 100 is no longer below 100 and gives the second, and 350 is above
// both and gives the general caption 669. In the last row the failed request makes the experience
// 0, so the 350 is not used.
void TstXMainMenuTab::BalancesAndGrade_data()
{
    QTest::addColumn<int>("jy");
    QTest::addColumn<bool>("coinsAnswered");
    QTest::addColumn<QString>("caption");
    QTest::newRow("0: first grade") << 0 << true << QStringLiteral("学徒");
    QTest::newRow("100: second grade") << 100 << true << QStringLiteral("师傅");
    QTest::newRow("350: above every grade") << 350 << true << XLanguage::Tr(669);
    QTest::newRow("coins fail: 0 everywhere") << 350 << false << QStringLiteral("学徒");
}

void TstXMainMenuTab::BalancesAndGrade()
{
    QFETCH(int, jy);
    QFETCH(bool, coinsAnswered);
    QFETCH(QString, caption);
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    // The replies are set before the ribbon is constructed, since it fetches balances and grades
    // while it is built. The grades are answered in every row, so the last row tests a failure of
    // the coins alone.
    if (coinsAnswered)
        cloud.server.SetReply(QStringLiteral("/client_c/currency/getAll"),
                              QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("xcbCount"), 12},
                                          {QStringLiteral("ltbCount"), 34}, {QStringLiteral("jyCount"), jy}});
    else
        cloud.server.SetPathMode(QStringLiteral("/client_c/currency/getAll"), qav::test::XCloudMode::Fail);
    cloud.server.SetReply(
        QStringLiteral("/client_c/experienceGrade/getAll"),
        QJsonObject{{QStringLiteral("result"), true},
                    {QStringLiteral("list"),
                     QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("学徒")}, {QStringLiteral("value"), 100}},
                                QJsonObject{{QStringLiteral("name"), QStringLiteral("师傅")}, {QStringLiteral("value"), 300}}}}});
    World world(0x1, 1, true);
    XMainMenuTab ribbon(nullptr);
    QCOMPARE(Button(ribbon, 10025)->text(), coinsAnswered ? QStringLiteral("12") : QStringLiteral("0"));
    QCOMPARE(Button(ribbon, 10026)->text(), coinsAnswered ? QStringLiteral("34") : QStringLiteral("0"));
    QCOMPARE(Button(ribbon, 10027)->text(), caption);
    QCOMPARE(ribbon.GetJy(), coinsAnswered ? jy : 0);
    // The first argument picks the balance: false changes the one on 10026, true the one on 10025.
    // The other keeps its value.
    ribbon.RefreshXcbAndLtb(false, 56);
    QCOMPARE(Button(ribbon, 10026)->text(), QStringLiteral("56"));
    QCOMPARE(ribbon.GetLtb(), 56);
    ribbon.RefreshXcbAndLtb(true, 78);
    QCOMPARE(Button(ribbon, 10025)->text(), QStringLiteral("78"));
}

// No replies are set, so the server's own answers are used. The balances then read 0, the grade
// falls back to caption 669, and the apply count leaves an empty entry and not a missing one.
void TstXMainMenuTab::EmptyAccountOverTheStandIn()
{
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    World world(0x1, 2, true);
    XMainMenuTab ribbon(nullptr);
    QCOMPARE(Button(ribbon, 10025)->text(), QStringLiteral("0"));
    QCOMPARE(Button(ribbon, 10026)->text(), QStringLiteral("0"));
    QCOMPARE(Button(ribbon, 10027)->text(), XLanguage::Tr(669));
    ribbon.RefreshApplyToEnterprise();
    QCOMPARE(ribbon.GetLabelMap().value(701, QStringLiteral("none")), QString());
    // The first two requests come from building the ribbon, the third from the refresh above; none
    // of them is repeated.
    for (const char* path : {"/client_c/currency/getAll", "/client_c/experienceGrade/getAll",
                             "/client_c/applyToEnterprise/getApplyCount"})
        QCOMPARE(cloud.server.GetRequests(QLatin1String(path)).size(), 1);
}

void TstXMainMenuTab::ExperienceSteps()
{
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    cloud.server.SetReply(QStringLiteral("/client_c/currency/getAll"),
                          QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("jyCount"), 98}});
    cloud.server.SetReply(QStringLiteral("/client_c/experienceGrade/getAll"),
                          QJsonObject{{QStringLiteral("result"), true},
                                      {QStringLiteral("list"),
                                       QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("学徒")},
                                                              {QStringLiteral("value"), 100}},
                                                  QJsonObject{{QStringLiteral("name"), QStringLiteral("师傅")},
                                                              {QStringLiteral("value"), 300}}}}});
    cloud.server.SetReply(QStringLiteral("/client_c/currency/saveJy"), QJsonObject{{QStringLiteral("result"), true}});
    qint64 now = 1000000;
    // The clock reads the local `now` by reference, so moving the variable moves the time and the
    // test needs no waiting.
    XMainMenuTab::SetClock([&now] { return now; });
    {
        World world(0x1, 1, true);
        XMainMenuTab ribbon(nullptr);
        QStringList messages;
        connect(&ribbon, &XMainMenuTab::SendCommandMsg, this,
                [&messages](qav::core::XInfo& info) { messages.append(info.GetInfo()); });
        QList<int> added;
        // Traced in milliseconds: the call at 0 counts at once, the one at 4000 comes too early,
        // and the one at 10000 is 6000 after the previous call and counts. That gives 1, 1, 2 and
        // a message for each of the two that counted.
        for (qint64 at : {0, 4000, 10000}) {
            now = 1000000 + at;
            ribbon.AddJy();
            added.append(ribbon.GetJyAdd());
        }
        QCOMPARE(added, (QList<int>{1, 1, 2}));
        QCOMPARE(messages, (QStringList{QStringLiteral("经验值+1"), QStringLiteral("经验值+1")}));
        QCOMPARE(Button(ribbon, 10027)->text(), QStringLiteral("师傅")); // 98 + 2 reaches the second grade
        // A call within five seconds restarts the wait.
        now += 5000;
        ribbon.AddJy();
        now += 5001;
        ribbon.AddJy();
        QCOMPARE(ribbon.GetJyAdd(), 3);
    }
    // The experience gained is saved when the ribbon goes.
    const auto saves = cloud.server.GetRequests(QStringLiteral("/client_c/currency/saveJy"));
    QCOMPARE(saves.size(), 1);
    // Only the gain of this session is sent, 3, and not the total of 98 + 3 = 101. The block above
    // had to end first, as the destructor of the ribbon makes the request.
    QCOMPARE(saves.first().Field(QStringLiteral("iJy")), QStringLiteral("3"));
}

void TstXMainMenuTab::NoExperienceWhileNotSignedIn()
{
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    qint64 now = 0;
    XMainMenuTab::SetClock([&now] { return now; });
    {
        World world(0x1, 1, false);
        XMainMenuTab ribbon(nullptr);
        int messages = 0;
        connect(&ribbon, &XMainMenuTab::SendCommandMsg, this, [&messages](qav::core::XInfo&) { ++messages; });
        // The calls are ten seconds apart, well past the wait of five seconds, so only the missing
        // sign-in can be the reason that nothing is gained.
        for (qint64 at : {0, 10000, 20000}) {
            now = at;
            ribbon.AddJy();
        }
        QCOMPARE(ribbon.GetJyAdd(), 0);
        QCOMPARE(messages, 0);
    }
    // Neither the balances nor the experience were asked for or saved: only the link test was sent.
    QStringList paths;
    // Read after the ribbon is gone, so that a save made by its destructor would show up in the
    // list as well.
    for (const auto& request : cloud.server.GetRequests())
        paths.append(request.path);
    QCOMPARE(paths, QStringList{QStringLiteral("/client_c/login/linkTest")});
}

// The three coin buttons open a dialog and are not passed on through SendTriggered. 10003 is
// clicked as the counterpart: it opens no dialog and is passed on.
void TstXMainMenuTab::CoinButtonsOpenTheirDialogs()
{
    World world(0x1, 1, true);
    XMainMenuTab ribbon(nullptr);
    QList<int> triggered;
    connect(&ribbon, &XMainMenuTab::SendTriggered, this, [&triggered](QAction* action) {
        // The cast is unchecked and relies on the ribbon sending only its own XAction objects
        // through this signal.
        triggered.append(static_cast<qav::ui::custom::XAction*>(action)->GetCommandType());
    });
    QStringList dialogs;
    // While the scope lives, the hook receives each modal dialog in place of the user and answers
    // with 0, so the clicks return without anyone closing a window. The signal emitted from the
    // coin dialog has to reach the ribbon, which then shows 77.
    qav::ui::custom::XModalHook::Scope scope([&dialogs](const qav::ui::custom::XModalHook::Request& request) {
        dialogs.append(QString::fromLatin1(request.object->metaObject()->className()));
        if (auto* xcb = qobject_cast<qav::ui::dialog::XXcbDialog*>(request.object))
            emit xcb->SendXcbRefresh(77);
        return QVariant(0);
    });
    for (int type : {10025, 10026, 10027, 10003})
        Button(ribbon, type)->click();
    QCOMPARE(dialogs, (QStringList{QStringLiteral("qav::ui::dialog::XXcbDialog"),
                                   QStringLiteral("qav::ui::dialog::XLtbDialog"),
                                   QStringLiteral("qav::ui::dialog::XJyDialog")}));
    QCOMPARE(triggered, QList<int>{10003});
    QCOMPARE(ribbon.GetXcb(), 77);
    QCOMPARE(Button(ribbon, 10025)->text(), QStringLiteral("77"));
}

void TstXMainMenuTab::DockToggles()
{
    World world(0x1, 1, false);
    XMainMenuTab ribbon(nullptr);
    // The defaults of the settings: docks shown, not locked.
    for (int type : {10012, 10013, 10014, 10015, 10016, 10037})
        QVERIFY2(ribbon.GetIsBtnChecked(type), qPrintable(QString::number(type)));
    QVERIFY(!ribbon.GetIsBtnChecked(10017));
    ribbon.ShowHideTreeDockwidget(false);
    ribbon.ShowHidePropertyDockwidget(false);
    ribbon.ShowHideCommandDockwidget(false);
    ribbon.ShowHideViewDockwidget(false);
    ribbon.ShowHideResourceDockwidget(false);
    ribbon.SetDockwidgetLocked(true);
    // 10037 is left out because none of the calls above concerns it; it has to remain checked.
    for (int type : {10012, 10013, 10014, 10015, 10016})
        QVERIFY(!ribbon.GetIsBtnChecked(type));
    QVERIFY(ribbon.GetIsBtnChecked(10037));
    QVERIFY(ribbon.GetIsBtnChecked(10017));
    QVERIFY(Button(ribbon, 10017)->GetDefaultAction()->isChecked());
    // Without the design module the navigation and property toggles are absent.
    X_APPLICATION.moduleFlags = 0x10;
    XMainMenuTab other(nullptr);
    QVERIFY(!Button(other, 10012));
    // The button is absent, so this call and the one with a null view must pass without effect,
    // and asking for the checked state of a missing button gives false.
    other.ShowHideTreeDockwidget(false);
    other.ViewChanged(nullptr);
    QVERIFY(!other.GetIsBtnChecked(10012));
}

namespace {
// Gives the test direct control over two inherited flags that the ribbon reads when the view
// becomes current: isShowPelName sets the check mark of 304 and isEditMaterial that of 326.
class EditorView : public qav::ui::view::XWindowTypeEditView
{
public:
    EditorView(bool names, bool material) : XWindowTypeEditView(nullptr)
    {
        isShowPelName = names;
        isEditMaterial = material;
    }
};
} // namespace

void TstXMainMenuTab::ViewChanged()
{
    World world(0x1, 1, false);
    XMainMenuTab ribbon(nullptr);
    const int model = TabOf(ribbon, 1434);
    const int resources = TabOf(ribbon, 103);
    const QList<XMenuGroupKey> editing{XMenuGroupKey::PolygonElements, XMenuGroupKey::DimensionElements,
                                       XMenuGroupKey::MaterialElements, XMenuGroupKey::Edit};
    // Lists the enabled commands of a group in button order. An empty text therefore means that
    // the whole group is disabled.
    auto enabledOf = [&ribbon](XMenuGroupKey key) {
        QStringList enabled;
        for (XToolButton* button : ribbon.GetGroup(key)->GetButtons())
            if (button->isEnabled())
                enabled.append(QString::number(button->GetCommandType()));
        return enabled.join(QLatin1Char(' '));
    };
    for (XMenuGroupKey key : editing)
        QCOMPARE(enabledOf(key), QString());

    EditorView editor(true, false);
    ribbon.ViewChanged(&editor);
    QCOMPARE(ribbon.currentIndex(), model);
    QVERIFY(ribbon.GetIsBtnChecked(304));
    QVERIFY(!ribbon.GetIsBtnChecked(326));
    QCOMPARE(enabledOf(XMenuGroupKey::Edit), QStringLiteral("357 358 343 344 304 364 339 340"));
    QCOMPARE(enabledOf(XMenuGroupKey::ViewAngles), QStringLiteral("333 331 341 342 334 335 332 336 337 363 366"));
    // The flags are the reverse of the first editor's, which shows that a change of view also
    // clears a check mark left by the previous view.
    EditorView other(false, true);
    ribbon.ViewChanged(&other);
    QVERIFY(!ribbon.GetIsBtnChecked(304));
    QVERIFY(ribbon.GetIsBtnChecked(326));

    // Leaves the model tab first, otherwise the next check could not show that the view brought it
    // back.
    ribbon.setCurrentIndex(0);
    qav::ui::view::XDoorWindowModelPerspectiveView perspective(nullptr);
    ribbon.ViewChanged(&perspective);
    QCOMPARE(ribbon.currentIndex(), model);
    // This view leaves only 364 of the edit group enabled, though all view angles stay available.
    QCOMPARE(enabledOf(XMenuGroupKey::Edit), QStringLiteral("364"));
    QCOMPARE(enabledOf(XMenuGroupKey::PolygonElements), QString());
    QCOMPARE(enabledOf(XMenuGroupKey::ViewAngles), QStringLiteral("333 331 341 342 334 335 332 336 337 363 366"));

    // A view of the resources tab swaps the enabled groups: section editing comes on, and the view
    // angles of the model tab, enabled until now, go off.
    qav::ui::view::XMaterialSectionView section(QString(), nullptr);
    ribbon.ViewChanged(&section);
    QCOMPARE(ribbon.currentIndex(), resources);
    QCOMPARE(enabledOf(XMenuGroupKey::SectionEditing), QStringLiteral("420 426 411 412 422 413 414 416 417 418 419"));
    QCOMPARE(enabledOf(XMenuGroupKey::ModelViewAngles), QString());
    QCOMPARE(enabledOf(XMenuGroupKey::ViewAngles), QString());
    // Moves away again because the previous view already made the resources tab current.
    ribbon.setCurrentIndex(0);
    qav::ui::view::XMaterialModelDataView modelData(QString(), nullptr);
    ribbon.ViewChanged(&modelData);
    QCOMPARE(ribbon.currentIndex(), resources);
    QCOMPARE(enabledOf(XMenuGroupKey::SectionEditing), QString());
    QCOMPARE(enabledOf(XMenuGroupKey::ModelViewAngles), QStringLiteral("424 333 331 341 342 334 335 332 336 337"));

    // Another view (a customer list) disables the groups and leaves the tab.
    ribbon.setCurrentIndex(model);
    // Enables the editing groups again, so that the customer view really has something to disable.
    ribbon.ViewChanged(&editor);
    qav::ui::view::XBaseView customers(601, nullptr);
    ribbon.ViewChanged(&customers);
    QCOMPARE(ribbon.currentIndex(), model);
    for (XMenuGroupKey key : editing)
        QCOMPARE(enabledOf(key), QString());
    QCOMPARE(enabledOf(XMenuGroupKey::ViewAngles), QString());
    QCOMPARE(enabledOf(XMenuGroupKey::SectionEditing), QString());
}

// Creates the QApplication that the widgets need and runs every private slot as a test. The moc
// file is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TstXMainMenuTab)
#include "tst_x_main_menutab.moc"
