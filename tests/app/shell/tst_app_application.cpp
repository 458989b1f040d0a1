// Tests of the application object: log files, state files, the pinyin table, the start-up steps,
// plug-ins and the start-up sequence run in-process.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/entity/material/x_section_polyline_point_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/entity/ui/x_ui_config_entity.h"
#include "api_cpp/network/x_md5.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/plugin/x_plugin.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/ui/widget/x_history_list_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tool_button.h"
#include "ui/dialog/x_login_config_dialog.h"
#include "ui/dialog/x_login_dialog.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/dockwidget/x_resources_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_log_message_handler.h"
#include "x_main_sequence.h"
#include "x_process_starter.h"
#include "x_quit_signal_watcher.h"
#include <csignal>
#include <sys/stat.h>
#include "core/x_network.h"
#include "api_cpp/tool/x_network_tool.h"
#include "service/network/x_base_network_service.h"
#include "x_test_cloud_server.h"
#include "x_test_support.h"
#include <QCheckBox>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QImage>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>

using qav::X_APPLICATION;
using qav::core::XLanguage;
using qav::test::XAppTestRoot;
using qav::ui::custom::XModalHook;

// Exercises the application object, its log handler, the update check and the whole start-up,
// mostly in this process, against a throwaway data root that nearly every test creates first.
// State lives in the singleton X_APPLICATION and in statics such as ROOT_URL,
// NETWORK_OR_DATA_SOURCE and FILE_OBJECT, so a test that simulates another start writes the
// settings, calls Reset and starts again on the same root. Modal dialogs are answered through
// XModalHook::Scope and program launches are caught by XProcessStarter::Scope, both bound to the
// test's scope. The helpers between the tests read the database, the shipped data or the opened
// main window. Without a display, the built program itself runs as a child process.
class TstAppApplication : public QObject
{
    Q_OBJECT

private slots:
    void AccessorsOfTheApplicationObject();
    // Qt Test runs the slots in the order of declaration. A slot with the suffix _data is no test
    // of its own: it fills the table from which the slot of the same name is run once per row, and
    // the column names there must match the QFETCH names.
    void QuitSignalsCloseTheWindow_data();
    void QuitSignalsCloseTheWindow();
    void QuitSignalDuringAModalDialog();
    void LogKeepsWhatItShould_data();
    void LogKeepsWhatItShould();
    void LogLinesOfFourThreadsStayWhole();
    void ConfigRoundTrip_data();
    void ConfigRoundTrip();
    void ConfigOfAnotherClientTypeReadsAsEnterprise();
    void ConfigKeepsTreeListsBelow5000();
    void ConfigThatIsNoWholeStringLeavesDefaults_data();
    void ConfigThatIsNoWholeStringLeavesDefaults();
    void HistoryReadsOnlyOnTheSameComputer();
    void PinyinTable_data();
    void PinyinTable();
    void FirstStartCreatesAdministratorAndEnterprise();
    void DataRootIsReadableByTheUserOnly_data();
    void DataRootIsReadableByTheUserOnly();
    void SecondStartCreatesNothing();
    void RefusedFirstWriteStopsStartupAndLeavesNothing();
    void FreshDatabaseAsksNoVersionQuestion();
    void VersionQuestion_data();
    void VersionQuestion();
    void FirstLoginGrantsAdministratorOnlyToTheCreatorOnce();
    void FirstLocalStartLetsTheAdministratorWorkAtOnce();
    void FirstImportThatDidNotFinishIsDoneByTheNextStart();
    void BaseDataWithoutTheMarkIsNotImportedAgain();
    void RefusedMarkTakesTheWholeImportBack();
    void ModulesOfAFirstLocalStartAreKept();
    void WithoutADisplayOneLineAndAnExitCode_data();
    void WithoutADisplayOneLineAndAnExitCode();
    void WebEngineLogIsQuietUnlessTheUserChose_data();
    void WebEngineLogIsQuietUnlessTheUserChose();
    void PluginsGetBlocksInFileOrder();
    void InitWithACloudAddress_data();
    void InitWithACloudAddress();
    void LocalModeSendsNothing();
    void UpdateProgress();
    void UpdateCheckAtStartUp_data();
    void UpdateCheckAtStartUp();
    void UpdateNoticeEndsTheStartUp();
    void CancelledLoginEndsWithoutWritingState();
    void RestartStartsTheCopyAfterEverythingIsWritten();
    void RestartRefusedByAnUnsavedViewStartsNothing();
};

namespace {

// Ending the event loop while none runs makes every later modal loop return at once until the
// next exec(); a loop that starts and ends clears that for the tests that follow.
void ClearPendingExit()
{
    // The exit is queued, not called: it has to run inside the loop that exec starts on the next
    // line. Called before exec it would have no loop to end, and exec would then wait without end.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Installs the program's log handler for the life of the object.
struct LogToFile
{
    // The member initialiser installs the handler at construction and keeps the one it replaced,
    // so the destructor can put that back. Tests close the scope before they read the log, so that
    // their own later output goes to the earlier handler again.
    QtMessageHandler previous = qInstallMessageHandler(qav::LogMessageHandler);
    ~LogToFile() { qInstallMessageHandler(previous); }
};

QApplication& App()
{
    // The cast succeeds because QTEST_MAIN creates a QApplication in a program that uses the
    // widgets module. With a plain QCoreApplication it would give null, and the dereference would
    // be invalid.
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

// Clicks the button captioned `text` of a message box run through the modal hook.
bool ClickButton(QObject* object, const QString& text)
{
    // Returns false for an object that is no message box, such as the login dialog, and for a box
    // without that caption. The comparison is exact, so a caller has to pass the caption as the
    // box shows it; otherwise nothing is clicked.
    auto* box = qobject_cast<QMessageBox*>(object);
    if (!box)
        return false;
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text) {
            button->click();
            return true;
        }
    }
    return false;
}

// Calls `action` once the start-up sequence shows its main window (the start-up itself runs events).
void WhenMainWindowShown(std::function<void(qav::ui::XMainWindow*)> action)
{
    // Polling is needed because XMainSequence::Run creates the window itself and returns only
    // after it is gone, so the caller never gets a moment of its own in between. The timer is
    // therefore armed before Run and looks at the top-level widgets every 20 ms.
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action]() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<qav::ui::XMainWindow*>(widget);
            if (window && window->isVisible()) {
                // The timer stops before the action runs, because the action may open a modal
                // question with its own event loop, and a running timer would call the action
                // again from there. It is freed with deleteLater since it is still emitting its
                // signal here.
                timer->stop();
                timer->deleteLater();
                action(window);
                return;
            }
        }
    });
    timer->start();
}

QString TableOf(qav::core::XBaseEntity&& entity)
{
    // The rvalue parameter accepts an entity built just for the call, as in
    // TableOf(XRoleEntity()). The tests build their SQL from this name instead of repeating table
    // names, so a renamed table needs no change here.
    return entity.GetTableName();
}

} // namespace

void TstAppApplication::AccessorsOfTheApplicationObject()
{
    XAppTestRoot root;
    // The same version travels in the link test: InitWithACloudAddress expects it there as a main
    // version "2" and a minor version "29". A new version changes the expectations in both tests.
    QCOMPARE(X_APPLICATION.GetVersion(), QStringLiteral("2.29"));
    QVERIFY(!qav::core::XObjectRepository::NETWORK_OR_DATA_SOURCE);
    X_APPLICATION.SetClientType(2);
    QVERIFY(qav::core::XObjectRepository::NETWORK_OR_DATA_SOURCE);
    // The order 2, 3, 1 matters. Type 2 turns the static flag on, type 3 has to leave it as it
    // finds it, and type 1 turns it off. Were type 3 set after type 1, the flag would be expected
    // to be false.
    X_APPLICATION.SetClientType(3);
    QCOMPARE(X_APPLICATION.GetClientType(), 3);
    QVERIFY(qav::core::XObjectRepository::NETWORK_OR_DATA_SOURCE); // unchanged by another type
    X_APPLICATION.SetClientType(1);
    QVERIFY(!qav::core::XObjectRepository::NETWORK_OR_DATA_SOURCE);
    // The setter returns the application object, so calls can be chained; the getter reads the
    // value back through that return value.
    QCOMPARE(X_APPLICATION.SetMaxTextureSize(8192).GetMaxTextureSize(), 8192);
    QVERIFY(XAppTestRoot::Start());
    // The creator of the enterprise, but the switch is off.
    QVERIFY(!X_APPLICATION.GetIsEnterpriseCreateUsers());
    X_APPLICATION.isCreateUsersSwitch = true;
    QVERIFY(X_APPLICATION.GetIsEnterpriseCreateUsers());
    // Starts as true so that the check proves the call wrote to the reference. An unknown
    // privilege has to end as false, and a call that left the argument alone would fail here.
    bool privileged = true;
    X_APPLICATION.OnIsPrivileges(999999, privileged);
    QVERIFY(!privileged);
}

void TstAppApplication::QuitSignalsCloseTheWindow_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
}

void TstAppApplication::QuitSignalsCloseTheWindow()
{
    // The row's value is a local named signal, which hides the C function of that name in this
    // method; the signals below are sent with std::raise.
    QFETCH(int, signal);
    // A window that refuses the first close, as the main window does with unsaved views.
    class Window : public QWidget
    {
    public:
        // The test is made before the decrement. On the first close 1 > 0 holds and the event is
        // ignored, leaving 0; on the second 0 > 0 fails, the event stays accepted and the window
        // closes.
        int refusals = 1;
        void closeEvent(QCloseEvent* event) override
        {
            if (refusals-- > 0)
                event->ignore();
        }
    } window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    qav::XQuitSignalWatcher watcher(&window);
    std::raise(signal);
    // That a window stays open cannot be polled for, so the test gives the event loop a fixed time
    // to act on the signal and looks afterwards. The second signal then shows that a refused close
    // does not use up the watcher.
    QTest::qWait(200);
    QVERIFY(window.isVisible());
    std::raise(signal);
    QTRY_VERIFY(!window.isVisible());
    // The accepted close can leave a request to end the application behind while no application
    // loop runs here. It is cleared so that the modal loops of later tests do not return at once.
    ClearPendingExit();
}

// A signal while a modal dialog of the window's page runs: the dialog is rejected and its loop
// returns first; the window closes afterwards (and frees its page) without freeing the dialog
// inside its own loop.
void TstAppApplication::QuitSignalDuringAModalDialog()
{
    class Window : public QWidget
    {
    public:
        // The guarded pointer turns null when the page is destroyed. It keeps closeEvent from
        // using a dead page and later lets the test see that the page really was freed.
        QPointer<QWidget> page;
        void closeEvent(QCloseEvent* event) override
        {
            if (page)
                page->deleteLater(); // as the view dock lets its views go
            QWidget::closeEvent(event);
        }
    } window;
    window.page = new QWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    qav::XQuitSignalWatcher watcher(&window);
    // The timer is armed before the dialog opens because exec blocks. The signal therefore arrives
    // about 200 ms later, while the dialog's own event loop is the innermost one.
    QTimer::singleShot(200, [] { std::raise(SIGTERM); });
    // The start value -1 is neither Rejected (0) nor Accepted (1), so the later comparison holds
    // only if exec really returned a rejection.
    int result = -1;
    bool visibleAfterDialog = false;
    {
        // The dialog lives on the stack but is a child of the page. The inner scope destroys it
        // before events run again and the page is deleted; otherwise the page would try to free a
        // stack object. Visibility is read inside the scope, straight after exec, to catch the
        // window still open at that moment.
        QDialog dialog(window.page);
        result = dialog.exec();
        visibleAfterDialog = window.isVisible();
    }
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(visibleAfterDialog);
    QTRY_VERIFY(!window.isVisible());
    // The page is freed by a deferred delete, which needs the event loop. The polling macro runs
    // events until the pointer is null or its time is up.
    QTRY_VERIFY(window.page.isNull());
    ClearPendingExit();
}

void TstAppApplication::LogKeepsWhatItShould_data()
{
    // The rows fix the filter. Debug messages are dropped, and so is a message holding "iCCP"
    // anywhere in its text, whether it is information or a warning. The match respects case, so
    // "iccp profile" is written.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("written");
    QTest::newRow("information") << int(QtInfoMsg) << QStringLiteral("[信息:26-1-2 3:4:5 6 a.cpp:1:F] 初始化程序") << true;
    QTest::newRow("warning") << int(QtWarningMsg) << QStringLiteral("[警告:x] 网络超时") << true;
    QTest::newRow("critical") << int(QtCriticalMsg) << QStringLiteral("[严重:x] 失败") << true;
    QTest::newRow("debug") << int(QtDebugMsg) << QStringLiteral("[调试:x] 帮助标签ID： 1") << false;
    QTest::newRow("iCCP information") << int(QtInfoMsg) << QStringLiteral("libpng warning: iCCP: known incorrect sRGB")
                                      << false;
    QTest::newRow("iCCP warning") << int(QtWarningMsg) << QStringLiteral("x iCCP y") << false;
    QTest::newRow("iccp is another word") << int(QtInfoMsg) << QStringLiteral("iccp profile") << true;
}

void TstAppApplication::LogKeepsWhatItShould()
{
    QFETCH(int, type);
    QFETCH(QString, message);
    QFETCH(bool, written);
    XAppTestRoot root;
    // The root begins without a log folder, so the file read below can come only from the two
    // handler calls of this test.
    QVERIFY(!QFileInfo::exists(root.FilePath(QStringLiteral("log"))));
    qav::LogMessageHandler(QtMsgType(type), QMessageLogContext(), message);
    // The second message is written in each row. It makes sure a file exists even when the first
    // message is dropped, and it shows that dropping one message does not affect the next.
    qav::LogMessageHandler(QtInfoMsg, QMessageLogContext(), QStringLiteral("end"));
    // The file is named after the current day, for example 2024_03_07.txt for 7 March 2024, with
    // the month and the day always in two digits.
    QCOMPARE(QFileInfo(qav::GetLogFilePath()).fileName(),
             QDate::currentDate().toString(QStringLiteral("yyyy_MM_dd")) + QStringLiteral(".txt"));
    QFile file(qav::GetLogFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compares the whole file byte by byte: UTF-8 text, each message ended by CR LF, and nothing
    // added. For the debug row the file has to hold just "end" and its line end.
    const QByteArray expected = (written ? message.toUtf8() + "\r\n" : QByteArray()) + "end\r\n";
    QCOMPARE(file.readAll(), expected);
}

void TstAppApplication::LogLinesOfFourThreadsStayWhole()
{
    XAppTestRoot root;
    constexpr int lines = 300;
    // The filler makes each line over 200 characters long, so a write that was split or mixed with
    // one of another thread shows up as a line that misses the pattern.
    const QString filler(200, QLatin1Char('x'));
    QList<QThread*> threads;
    for (int t = 0; t < 4; ++t) {
        // The thread number is captured by value, because the loop variable changes and ends while
        // the threads still run. The filler is copied too, so each thread works on its own string
        // object.
        threads.append(QThread::create([t, filler]() {
            for (int i = 0; i < lines; ++i)
                qav::LogMessageHandler(QtInfoMsg, QMessageLogContext(),
                                       QStringLiteral("线程%1-%2-").arg(t).arg(i) + filler);
        }));
        threads.last()->start();
    }
    for (QThread* thread : threads) {
        // A QThread must have finished before it is deleted. The limit of a minute turns a
        // deadlock in the handler into a failed test instead of a run that hangs.
        QVERIFY(thread->wait(60000));
        delete thread;
    }
    const QStringList logged = XAppTestRoot::ReadLog();
    QCOMPARE(logged.size(), 4 * lines);
    const QRegularExpression whole(QStringLiteral("^线程[0-3]-\\d+-x{200}$"));
    // The size of the list proves that 4 * 300 = 1200 lines came through, and the size of the set
    // that they all differ. Together they exclude a lost line that is made up for by a repeated
    // one.
    QSet<QString> seen;
    for (const QString& line : logged) {
        QVERIFY2(whole.match(line).hasMatch(), qPrintable(line.left(40)));
        seen.insert(line);
    }
    QCOMPARE(seen.size(), 4 * lines);
}

void TstAppApplication::ConfigRoundTrip_data()
{
    // One flag column drives five switches of the configuration and also picks the values of the
    // extra text, the language, the time and the network name. With false these are the empty or
    // zero defaults, so the first row is a round trip of plain defaults.
    QTest::addColumn<int>("clientType");
    QTest::addColumn<bool>("flags");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("modules");
    QTest::newRow("defaults") << 1 << false << QString() << QString() << QStringList() << QString() << 1;
    // The password mixes a percent sign, a backslash, a semicolon, dashes and both kinds of
    // quotes, and the folder holds a space and Chinese characters. These are the characters that a
    // careless separator, escape or encoding would change on the way through the file.
    QTest::newRow("everything set") << 2 << true << QStringLiteral("用户名") << QStringLiteral("a%b\\c;--'\"")
                                    << QStringList{QStringLiteral("11111111-2222-3333-4444-555555555555"),
                                                   QStringLiteral("66666666-7777-8888-9999-000000000000")}
                                    << QStringLiteral("/opt/插件 目录") << 0x37;
    // 60 bytes of name: longer than one encoded block, kept whole.
    QTest::newRow("long values") << 1 << true << QString(QStringLiteral("长")).repeated(20)
                                 << QString(QLatin1Char('p')).repeated(100) << QStringList{QStringLiteral("a")}
                                 << QString(QStringLiteral("目录/")).repeated(30) << 0x10;
}

void TstAppApplication::ConfigRoundTrip()
{
    QFETCH(int, clientType);
    QFETCH(bool, flags);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QStringList, tree);
    QFETCH(QString, folder);
    QFETCH(int, modules);
    XAppTestRoot root;
    // The field is set directly and not through SetClientType, so the static persistence flag is
    // not switched here. That it matches the type after loading is thus the work of LoadConfig.
    X_APPLICATION.clientType = clientType;
    X_APPLICATION.isRememberMe = flags;
    X_APPLICATION.isOfflineLogin = flags;
    X_APPLICATION.isAgreePolicy = flags;
    X_APPLICATION.isTouchScreen = flags;
    X_APPLICATION.isShowLogin = flags;
    X_APPLICATION.rememberLoginName = name;
    X_APPLICATION.rememberLoginPassword = password;
    X_APPLICATION.rememberExtra = flags ? QStringLiteral("额外") : QString();
    X_APPLICATION.languageType = flags ? 1 : 0;
    X_APPLICATION.rememberTime = flags ? 1766000000123LL : 0;
    X_APPLICATION.treeExpandedIdList = tree;
    X_APPLICATION.pluginFolder = folder;
    X_APPLICATION.moduleFlags = modules;
    X_APPLICATION.networkName = flags ? QStringLiteral("有线连接 1") : QString();
    X_APPLICATION.fileDialogFolder = folder + QStringLiteral("/文档");
    X_APPLICATION.SaveConfig();
    // The mask keeps the read and write bits of the group and of others; the comparison with an
    // empty set demands that none of the four is there. The owner's bits are left out of the
    // check.
    QCOMPARE(QFileInfo(root.FilePath(QStringLiteral("config.dat"))).permissions()
                 & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    // An empty password needs the second condition, since every byte array contains the empty one
    // and the first condition would fail for the defaults row.
    QVERIFY(!QFile(root.FilePath(QStringLiteral("config.dat"))).readAll().contains(password.toUtf8()) || password.isEmpty());

    // Reset puts the fields back to their defaults before loading, so a matching value below must
    // have come from the file and not from the assignments above.
    X_APPLICATION.Reset();
    X_APPLICATION.LoadConfig();
    QCOMPARE(X_APPLICATION.clientType, clientType);
    QCOMPARE(qav::core::XObjectRepository::NETWORK_OR_DATA_SOURCE, clientType == 2);
    QCOMPARE(X_APPLICATION.isRememberMe, flags);
    QCOMPARE(X_APPLICATION.isOfflineLogin, flags);
    QCOMPARE(X_APPLICATION.isAgreePolicy, flags);
    QCOMPARE(X_APPLICATION.isTouchScreen, flags);
    QCOMPARE(X_APPLICATION.isShowLogin, flags);
    QCOMPARE(X_APPLICATION.rememberLoginName, name);
    QCOMPARE(X_APPLICATION.rememberLoginPassword, password);
    QCOMPARE(X_APPLICATION.rememberExtra, flags ? QStringLiteral("额外") : QString());
    QCOMPARE(X_APPLICATION.languageType, flags ? 1 : 0);
    QCOMPARE(X_APPLICATION.rememberTime, flags ? 1766000000123LL : 0LL);
    QCOMPARE(X_APPLICATION.treeExpandedIdList, tree);
    QCOMPARE(X_APPLICATION.pluginFolder, folder);
    QCOMPARE(X_APPLICATION.moduleFlags, modules);
    QCOMPARE(X_APPLICATION.networkName, flags ? QStringLiteral("有线连接 1") : QString());
    QCOMPARE(X_APPLICATION.fileDialogFolder, folder + QStringLiteral("/文档"));
    // The singleton outlives the test, so the row's values are cleared to keep them from reaching
    // the next row or the next test.
    X_APPLICATION.Reset();
}

void TstAppApplication::ConfigOfAnotherClientTypeReadsAsEnterprise()
{
    XAppTestRoot root;
    X_APPLICATION.clientType = 3;
    X_APPLICATION.rememberLoginName = QStringLiteral("名字");
    X_APPLICATION.SaveConfig();
    X_APPLICATION.Reset();
    X_APPLICATION.LoadConfig();
    // Type 3 is written to the file but comes back as 2, with network persistence switched on,
    // while the login name next to it is kept. Only the type is replaced, not the whole
    // configuration.
    QCOMPARE(X_APPLICATION.clientType, 2);
    QVERIFY(qav::core::XObjectRepository::NETWORK_OR_DATA_SOURCE);
    QCOMPARE(X_APPLICATION.rememberLoginName, QStringLiteral("名字"));
    // Without a file the defaults stay: personal edition, local persistence.
    XAppTestRoot empty;
    // The type was 2 after the previous load and is expected to be 1 now, though this test does
    // not call Reset in between. Neither a new root nor a load without a file may carry over what
    // an earlier configuration left behind.
    X_APPLICATION.LoadConfig();
    QCOMPARE(X_APPLICATION.clientType, 1);
    QVERIFY(!qav::core::XObjectRepository::NETWORK_OR_DATA_SOURCE);
}

void TstAppApplication::ConfigKeepsTreeListsBelow5000()
{
    XAppTestRoot root;
    // The two counts sit on either side of the limit: 4999 ids come back complete, while 5000 come
    // back as an empty list and not as one cut to the limit.
    for (int count : {4999, 5000}) {
        QStringList ids;
        for (int i = 0; i < count; ++i)
            ids.append(QString::number(i));
        X_APPLICATION.treeExpandedIdList = ids;
        // The flags are set to a value other than the default, to show that the rest of the
        // configuration survives even when the tree list is dropped.
        X_APPLICATION.moduleFlags = 0x11;
        X_APPLICATION.SaveConfig();
        X_APPLICATION.Reset();
        X_APPLICATION.LoadConfig();
        QCOMPARE(X_APPLICATION.treeExpandedIdList.size(), count == 5000 ? 0 : count);
        QCOMPARE(X_APPLICATION.moduleFlags, 0x11);
        X_APPLICATION.Reset();
    }
}

void TstAppApplication::ConfigThatIsNoWholeStringLeavesDefaults_data()
{
    QTest::addColumn<int>("keep");
    // The column tells how many bytes of a valid file remain. The rows cover a file with nothing
    // in it, one that ends after its first 4 bytes, and one that breaks off in the middle of the
    // text.
    QTest::newRow("empty file") << 0;
    QTest::newRow("length only") << 4;
    QTest::newRow("cut in the middle") << 300;
}

void TstAppApplication::ConfigThatIsNoWholeStringLeavesDefaults()
{
    QFETCH(int, keep);
    XAppTestRoot root;
    // The values written differ from the defaults (2 against 1, a name against none, 0x37 against
    // 1). If any of them survived the cut, the checks at the end would show it.
    X_APPLICATION.clientType = 2;
    X_APPLICATION.rememberLoginName = QStringLiteral("名字");
    X_APPLICATION.moduleFlags = 0x37;
    X_APPLICATION.SaveConfig();
    QFile file(root.FilePath(QStringLiteral("config.dat")));
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The file has to be longer than the part kept, because resize would otherwise leave it whole
    // or extend it, and the row would not test a cut file.
    QVERIFY(file.size() > keep);
    QVERIFY(file.resize(keep));
    file.close();
    X_APPLICATION.Reset();
    X_APPLICATION.LoadConfig();
    // Loading is all or nothing: even with 300 bytes left, no field may be taken from the part
    // that could still be read.
    QCOMPARE(X_APPLICATION.clientType, 1);
    QCOMPARE(X_APPLICATION.rememberLoginName, QString());
    QCOMPARE(X_APPLICATION.moduleFlags, 1);
}

void TstAppApplication::HistoryReadsOnlyOnTheSameComputer()
{
    XAppTestRoot root;
    const QJsonObject history{{QStringLiteral("XProjectView"), QJsonArray{QStringLiteral("甲"), QStringLiteral("b")}}};
    // The history is a static of the list widget and not a field of the application object, yet
    // SaveConfig and LoadConfig carry it too, in a file of its own.
    qav::ui::custom::XHistoryListWidget::FILE_OBJECT = history;
    X_APPLICATION.clientIdentity = QStringLiteral("MDA6MTE6MjI6MzM6NDQ6NTU=");
    X_APPLICATION.SaveConfig();
    QFile file(root.FilePath(QStringLiteral("history.dat")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The widget's name is a key of the saved object, so its absence from the bytes shows that the
    // file is not stored as readable JSON.
    QVERIFY(!text.contains("XProjectView"));
    QCOMPARE(QFileInfo(file).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());

    // Emptied first, so that the history compared below can only have come from the file.
    qav::ui::custom::XHistoryListWidget::FILE_OBJECT = QJsonObject();
    X_APPLICATION.LoadConfig();
    QCOMPARE(qav::ui::custom::XHistoryListWidget::FILE_OBJECT, history);
    // The file stays as it is and just the identity changes. The object still holds the history of
    // the load before, so the empty result shows that a file from elsewhere clears the list and
    // does not merely leave it alone.
    X_APPLICATION.clientIdentity = QStringLiteral("another computer");
    X_APPLICATION.LoadConfig();
    QCOMPARE(qav::ui::custom::XHistoryListWidget::FILE_OBJECT, QJsonObject());
}

void TstAppApplication::PinyinTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("initials");
    // Items are separated by colons; each has its readings, separated by commas, before the # and
    // one character after it. The table keeps the first letter of each reading, so "z,c" gives z
    // and c, while "zh" gives just z.
    QTest::newRow("two readings") << QStringLiteral("z,c#重") << QStringLiteral("重") << QStringLiteral("zc");
    QTest::newRow("one reading") << QStringLiteral("zh#中") << QStringLiteral("中") << QStringLiteral("z");
    // Colons in a row make empty items, which are skipped, and so are the empty readings on both
    // sides of "x". What is left for the last character is the single initial x.
    QTest::newRow("empty items and parts") << QStringLiteral("::h#好::,x,#行:") << QStringLiteral("行")
                                           << QStringLiteral("x");
    // An item without exactly one # is ignored. "abc" adds no entry, so looking up "a" finds
    // nothing, and "a#b#c" in the next row is treated likewise. Neither stops the parsing.
    QTest::newRow("no #") << QStringLiteral("abc:h#好") << QStringLiteral("a") << QString();
    QTest::newRow("three parts") << QStringLiteral("a#b#c") << QStringLiteral("b") << QString();
    QTest::newRow("a later item replaces") << QStringLiteral("a#阿:e#阿") << QStringLiteral("阿") << QStringLiteral("e");
}

void TstAppApplication::PinyinTable()
{
    QFETCH(QString, text);
    QFETCH(QString, character);
    QFETCH(QString, initials);
    // The lookup returns an empty collection for a character that is not in the table, so the rows
    // with broken items need no branch of their own. The letters are joined in the order the table
    // keeps them.
    const auto map = qav::XApplication::ParsePinyinInitials(text);
    QString found;
    for (QChar c : map.value(character.at(0)))
        found.append(c);
    QCOMPARE(found, initials);
}

void TstAppApplication::FirstStartCreatesAdministratorAndEnterprise()
{
    XAppTestRoot root;
    QVERIFY(X_APPLICATION.Init(&App()));
    QVERIFY(QFileInfo::exists(root.FilePath(QStringLiteral("database.db"))));
    // Cleared on purpose after Init: the value 0x37 checked below can then only have been set by
    // VeriUsers when it created the first user.
    X_APPLICATION.moduleFlags = 0;
    QVERIFY(X_APPLICATION.VeriUsers());
    QCOMPARE(X_APPLICATION.moduleFlags, 0x37);
    QVERIFY(X_APPLICATION.users && X_APPLICATION.enterprise);
    QCOMPARE(X_APPLICATION.users->GetName(), QStringLiteral("admin"));
    // The password is held as its MD5 digest, so the comparison hashes the expected text first.
    // The plain text must not be found in this field.
    QCOMPARE(X_APPLICATION.users->GetLoginPassword(), qav::core::XMd5::Md5(QStringLiteral("704913")));
    QCOMPARE(X_APPLICATION.users->GetPhone(), QStringLiteral("31597264"));
    QCOMPARE(X_APPLICATION.enterprise->GetName(), QStringLiteral("新建企业"));
    // The new administrator is entered twice in the enterprise, as its creator and as its user.
    // The creator entry is what later decides who gets the administrator role on a first login.
    QCOMPARE(X_APPLICATION.enterprise->GetCreateUsersId(), X_APPLICATION.users->GetId());
    QCOMPARE(X_APPLICATION.enterprise->GetUsersId(), X_APPLICATION.users->GetId());
    // Stored as read back by another connection of the database.
    std::unique_ptr<qav::entity::basics::XUsersEntity> stored(
        qav::service::basics::XUsersService::GetService().Get(QStringLiteral("login_name"), QStringLiteral("admin")));
    QVERIFY(stored);
    // The user's row must already point to the enterprise made in the same start. A link that
    // existed only in memory would be lost at the next start.
    QCOMPARE(stored->GetEnterpriseId(), X_APPLICATION.enterprise->GetId());
    QCOMPARE(XAppTestRoot::Count(TableOf(qav::entity::customer::XEnterpriseEntity())), 1);
}

namespace {
// The permission bits of a file or folder, as ls shows them in octal.
int ModeOf(const QString& path)
{
    struct stat info;
    // The mask removes the file type and the set-id bits, so the result compares directly with
    // 0600 or 0700. If stat fails, the result is -1, which equals no mode, so a missing file fails
    // the check like a wrong mode does.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}
} // namespace

void TstAppApplication::DataRootIsReadableByTheUserOnly_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("fresh root") << false;
    QTest::newRow("root an older version left open") << true;
}

// The database, its -wal and -shm files, the log files and every folder of the data root are the
// user's alone (0600 files, 0700 folders), on a new root and on one left readable by everybody.
void TstAppApplication::DataRootIsReadableByTheUserOnly()
{
    QFETCH(bool, existing);
    XAppTestRoot root;
    const QString data = root.FilePath(QStringLiteral("home/data"));
    // Neither "home" nor "data" exists yet in the test root, so the start has to create two
    // levels, and the mode of the parent can be checked as well.
    qav::core::XDataRoot::SetPath(data);
    const QString oldLog = data + QStringLiteral("/log/2020_01_01.txt");
    const QString picture = data + QStringLiteral("/MaterialImage/a.png");
    if (existing) {
        QVERIFY(QDir().mkpath(data + QStringLiteral("/log")) && QDir().mkpath(data + QStringLiteral("/MaterialImage")));
        // The files are empty; SQLite treats an empty database file as a new database, so the
        // start can still set itself up in it. The modes are set with chmod because those given at
        // creation depend on the umask of the test run.
        for (const QString& path : {oldLog, picture, data + QStringLiteral("/database.db")}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        }
        for (const QString& folder : {data, data + QStringLiteral("/log"), data + QStringLiteral("/MaterialImage")})
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    }
    // Logging comes before the start, as in the real program, so the log file and its folder may
    // be made before the database. They must be private all the same.
    qav::LogMessageHandler(QtInfoMsg, QMessageLogContext(), QStringLiteral("start"));
    QVERIFY(XAppTestRoot::Start());
    // A write, so that the write-ahead log and its index exist.
    qav::service::ui::XUiConfigService::GetService().SaveAndClearData();
    // The table and the row are written through the application's own connection. The connection
    // stays open while the modes are read, because SQLite normally removes the -wal and -shm files
    // when the last connection closes.
    QSqlQuery write(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
    QVERIFY(write.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS probe (a INTEGER)")));
    QVERIFY(write.exec(QStringLiteral("INSERT INTO probe VALUES (1)")));
    QStringList files{data + QStringLiteral("/database.db"), data + QStringLiteral("/database.db-wal"),
                      data + QStringLiteral("/database.db-shm"), qav::GetLogFilePath()};
    QStringList folders{data, data + QStringLiteral("/log")};
    if (existing) {
        // Nothing in this run writes to the old log or the picture. They are checked because a
        // start has to tighten what it finds in the root and not just what it opens itself.
        files << oldLog << picture;
        folders << data + QStringLiteral("/MaterialImage");
    }
    for (const QString& file : files)
        QVERIFY2(ModeOf(file) == 0600, qPrintable(file + QStringLiteral(": ") + QString::number(ModeOf(file), 8)));
    for (const QString& folder : folders)
        QVERIFY2(ModeOf(folder) == 0700, qPrintable(folder + QStringLiteral(": ") + QString::number(ModeOf(folder), 8)));
    // The parent that did not exist is made too, and private as well.
    if (!existing)
        QCOMPARE(ModeOf(root.FilePath(QStringLiteral("home"))), 0700);
    // A folder made later in the run is private as it is made.
    const QString later = data + QStringLiteral("/processDrawImage/x");
    QVERIFY(qav::core::XDataRoot::MakeFolder(later));
    // Both new levels are checked, since a function that makes a whole path could protect the last
    // folder and leave the one above it with the default mode.
    QCOMPARE(ModeOf(later), 0700);
    QCOMPARE(ModeOf(data + QStringLiteral("/processDrawImage")), 0700);
}

void TstAppApplication::RefusedFirstWriteStopsStartupAndLeavesNothing()
{
    XAppTestRoot root;
    // Init opens the database and lays out its tables, VeriUsers writes the first rows. The
    // trigger needs an existing table and must precede the first insert, so it has to be created
    // between the two calls.
    QVERIFY(X_APPLICATION.Init(&App()));
    // The database refuses the enterprise, written after the administrator.
    const QString enterprises = TableOf(qav::entity::customer::XEnterpriseEntity());
    QSqlQuery trigger(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
    QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ") + enterprises
                         + QStringLiteral(" BEGIN SELECT RAISE(ABORT, '企业表拒绝写入'); END")));
    QStringList messages;
    // The refusal is raised inside SQLite with a text of its own. Collecting the messages shows
    // whether that text reaches the user and is not replaced by a general one.
    connect(&X_APPLICATION, &qav::XApplication::SendCommandMsg, this,
            [&messages](qav::core::XInfo& info) { messages.append(info.GetInfo()); });
    QVERIFY(!X_APPLICATION.VeriUsers());
    // The lambda holds a reference to the local list while its receiver, the test object, lives
    // on. Without disconnecting, a message in a later test would write to a list that no longer
    // exists.
    disconnect(&X_APPLICATION, &qav::XApplication::SendCommandMsg, this, nullptr);
    QVERIFY2(messages.last().contains(QStringLiteral("企业表拒绝写入")), qPrintable(messages.join('|')));
    // The administrator had been inserted before the enterprise was refused, so zero users means
    // that this insert was rolled back. A user left without an enterprise would stand in the way
    // of the next start.
    QCOMPARE(XAppTestRoot::Count(TableOf(qav::entity::basics::XUsersEntity())), 0);
    QCOMPARE(XAppTestRoot::Count(enterprises), 0);
}

void TstAppApplication::SecondStartCreatesNothing()
{
    XAppTestRoot root;
    QVERIFY(XAppTestRoot::Start());
    const QString enterpriseId = X_APPLICATION.enterprise->GetId();
    // The settings live in a cache, so they are written out before Reset, as at the end of a real
    // run. The second start then sees the same database that a new process would see.
    qav::service::ui::XUiConfigService::GetService().SaveAndClearData();
    X_APPLICATION.Reset();
    QVERIFY(XAppTestRoot::Start());
    QCOMPARE(X_APPLICATION.enterprise->GetId(), enterpriseId);
    QCOMPARE(XAppTestRoot::Count(TableOf(qav::entity::customer::XEnterpriseEntity())), 1);
    QCOMPARE(XAppTestRoot::Count(TableOf(qav::entity::basics::XUsersEntity())), 1);
}

void TstAppApplication::FreshDatabaseAsksNoVersionQuestion()
{
    XAppTestRoot root;
    int asked = 0;
    // The hook counts each modal dialog and not only the version question, so any unexpected box
    // during a fresh start fails the test.
    XModalHook::Scope answers([&asked](const XModalHook::Request&) {
        ++asked;
        return QVariant(0);
    });
    QVERIFY(XAppTestRoot::Start());
    QCOMPARE(asked, 0);
    auto& config = qav::service::ui::XUiConfigService::GetService();
    // Settings 303 and 304 hold the two parts of the database's version. VersionQuestion shows
    // their use: with 2 and 3 stored, the question names 2.3 beside the program's 2.14.
    QCOMPARE(config.GetIntVal(303), 2);
    QCOMPARE(config.GetIntVal(304), 14);
    // The getters above may answer from the cache. Writing the cache out first lets the count
    // below prove that the value is in the table, where it is stored as text.
    config.SaveAndClearData();
    const QString table = TableOf(qav::entity::ui::XUiConfigEntity());
    QCOMPARE(XAppTestRoot::Count(table, QStringLiteral("type = 304 AND value = '14'")), 1);
}

void TstAppApplication::VersionQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("goesOn");
    // The captions are taken from the language table by number, because ClickButton compares the
    // text exactly and the box takes its captions from the same table.
    QTest::newRow("quit") << XLanguage::Tr(946) << false;
    QTest::newRow("continue") << XLanguage::Tr(947) << true;
}

void TstAppApplication::VersionQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, goesOn);
    XAppTestRoot root;
    QVERIFY(XAppTestRoot::Start());
    auto& config = qav::service::ui::XUiConfigService::GetService();
    config.SetVal(303, 2);
    config.SetVal(304, 3); // a database of an older layout
    config.SaveAndClearData();

    QString question;
    XModalHook::Scope answers([&](const XModalHook::Request& request) {
        question = qobject_cast<QMessageBox*>(request.object) ? qobject_cast<QMessageBox*>(request.object)->text() : QString();
        // The change is made in the cache while the box is open. If the user quits, the start ends
        // early, so this value reaches the table only when the quitting branch writes the settings
        // itself.
        config.SetVal(57, 33); // a setting changed while the question is open
        ClickButton(request.object, answer);
        // The answer is given by the click, so the hook returns an empty value. The hook of the
        // cancelled login works the other way: it clicks nothing and returns the dialog's result.
        return QVariant();
    });
    QCOMPARE(X_APPLICATION.InitData(), goesOn);
    QVERIFY2(question.contains(QStringLiteral("2.3")) && question.contains(QStringLiteral("2.14")), qPrintable(question));
    if (!goesOn) {
        // The settings were written and the cache emptied: the database holds the change.
        const QString table = TableOf(qav::entity::ui::XUiConfigEntity());
        QCOMPARE(XAppTestRoot::Count(table, QStringLiteral("type = 57 AND value = '33'")), 1);
    }
}

void TstAppApplication::FirstLoginGrantsAdministratorOnlyToTheCreatorOnce()
{
    XAppTestRoot root;
    QVERIFY(XAppTestRoot::Start());
    const QString roleTable = TableOf(qav::entity::basics::XRoleEntity());
    const QString adminRole = QStringLiteral("name = '") + XLanguage::Tr(142) + QStringLiteral("'");
    // The local first start made the administrator role already; a first cloud login adds none.
    QCOMPARE(XAppTestRoot::Count(roleTable, adminRole), 1);

    // A user who joined the enterprise gets no administrator role on a first login.
    qav::entity::basics::XUsersEntity joined(X_APPLICATION.enterprise->GetId(), QStringLiteral("joined"),
                                             QString(), QStringLiteral("1"), QStringLiteral("joined"));
    qav::core::XInfo info;
    QVERIFY(qav::service::basics::XUsersService::GetService().Save(&joined, false, info));
    // The application keeps its current user as a raw pointer. The administrator is set aside and
    // a clone of the joined user takes the place, so the local object is not handed to the
    // application.
    auto* admin = X_APPLICATION.users;
    X_APPLICATION.users = joined.Clone();
    // Marks the login as a first one, the situation in which InitData may grant the role. The
    // joined user is not the enterprise's creator, so neither a role nor a link may appear.
    X_APPLICATION.SetIsFirst(true);
    QVERIFY(X_APPLICATION.InitData());
    QCOMPARE(XAppTestRoot::Count(roleTable, adminRole), 1);
    QCOMPARE(XAppTestRoot::Count(TableOf(qav::entity::basics::XUsersRoleEntity()),
                                 QStringLiteral("users_id = '") + joined.GetId() + QStringLiteral("'")),
             0);
    // The clone belongs to the test while it is the current user. It is deleted before the pointer
    // is overwritten, and the administrator returns so that the rest of the test has its original
    // user.
    delete X_APPLICATION.users;
    X_APPLICATION.users = admin;

    // The creator gets it, with every privilege, once.
    QVERIFY(X_APPLICATION.InitData());
    // The second call in a row makes sure the grant is not repeated: one role, one link and one
    // row per privilege have to remain after both calls.
    QVERIFY(X_APPLICATION.InitData());
    QCOMPARE(XAppTestRoot::Count(roleTable, adminRole), 1);
    // Entries of type 0 stand for "no permission" and are not granted, so they are left out of the
    // expected number. Counting the list keeps the test right when privileges are added.
    int granted = 0;
    for (const qav::core::XPrivileges& privileges : qav::entity::basics::XPrivilegesEntity::PRIVILEGES_ALL_LIST)
        granted += privileges.type != 0 ? 1 : 0;
    QCOMPARE(XAppTestRoot::Count(TableOf(qav::entity::basics::XRolePrivilegesEntity())), granted);
    QCOMPARE(XAppTestRoot::Count(TableOf(qav::entity::basics::XUsersRoleEntity()),
                                 QStringLiteral("users_id = '") + admin->GetId() + QStringLiteral("'")),
             1);
}

namespace {
// The lists of the shipped base data and the tables they go to.
const QList<QPair<QString, QString>>& BaseDataTables()
{
    // Each pair joins a list name of the shipped JSON with the table that takes its rows. The
    // counts and the comparisons with the shipped data both run over this list, so a new kind of
    // base data needs one more pair. It is built once, at the first call.
    static const QList<QPair<QString, QString>> tables{
        {QStringLiteral("materialTypeList"), TableOf(qav::entity::material::XMaterialTypeEntity())},
        {QStringLiteral("materialParamList"), TableOf(qav::entity::material::XMaterialParamEntity())},
        {QStringLiteral("materialList"), TableOf(qav::entity::material::XMaterialEntity())},
        {QStringLiteral("materialParamValueList"), TableOf(qav::entity::material::XMaterialParamValueEntity())},
        {QStringLiteral("sectionPolylineList"), TableOf(qav::entity::material::XSectionPolylineEntity())},
        {QStringLiteral("sectionPolylinePointList"), TableOf(qav::entity::material::XSectionPolylinePointEntity())},
        {QStringLiteral("currencyParamList"), TableOf(qav::entity::produce::XCurrencyParamEntity())},
        {QStringLiteral("currencyCostList"), TableOf(qav::entity::produce::XCurrencyCostEntity())},
        {QStringLiteral("semiFinishedTypeList"), TableOf(qav::entity::produce::XSemiFinishedTypeEntity())},
        {QStringLiteral("polylineRegionTypeList"), TableOf(qav::entity::doorwindow::XPolylineRegionTypeEntity())}};
    return tables;
}

QJsonObject ShippedBaseData()
{
    QFile file(QStringLiteral(":/basedata/local_base_data.json"));
    // A file that cannot be opened or parsed gives an empty object, whose lists have the size 0.
    // The first-start test guards against that by requiring more than zero shipped rows per list.
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// Rows per base-data table.
QMap<QString, int> BaseDataCounts()
{
    QMap<QString, int> counts;
    // Keyed by the JSON list name, so one comparison of two maps covers every base-data table at
    // once, and the counts can be set beside the shipped lists.
    for (const auto& list : BaseDataTables())
        counts.insert(list.first, XAppTestRoot::Count(list.second));
    return counts;
}

qav::entity::material::XMaterialTypeEntity* CachedType(const QString& name)
{
    // Searches the enterprise's lists in memory and not the database, so a hit also proves that
    // the imported rows were loaded without another start.
    for (auto* type : X_APPLICATION.enterprise->GetMaterialTypeList())
        if (type->GetName() == name)
            return type;
    return nullptr;
}

QString ParamValue(const qav::entity::material::XMaterialTypeEntity* type, const QString& name)
{
    for (auto* param : type->GetMaterialParamList())
        if (param->GetName() == name)
            return param->GetDefValue();
    return QStringLiteral("<none>");
}
} // namespace

void TstAppApplication::FirstLocalStartLetsTheAdministratorWorkAtOnce()
{
    XAppTestRoot root;
    QVERIFY(XAppTestRoot::Start());
    QVERIFY(X_APPLICATION.isNewDatabase);
    const QString enterpriseId = X_APPLICATION.enterprise->GetId();
    const QString adminId = X_APPLICATION.users->GetId();

    // The administrator role of the enterprise, with every privilege but "no permission", linked
    // to the administrator: stored, and held by the user of this start.
    QSqlQuery query(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
    QVERIFY(query.exec(QStringLiteral("SELECT id FROM %1 WHERE enterprise_id = '%2' AND name = '%3'")
                           .arg(TableOf(qav::entity::basics::XRoleEntity()), enterpriseId, XLanguage::Tr(142))));
    QVERIFY(query.next());
    const QString roleId = query.value(0).toString();
    // No second row: the enterprise has exactly one role with the administrator's name.
    QVERIFY(!query.next());
    int granted = 0;
    for (const qav::core::XPrivileges& privileges : qav::entity::basics::XPrivilegesEntity::PRIVILEGES_ALL_LIST) {
        if (privileges.type == 0)
            continue;
        ++granted;
        QVERIFY2(X_APPLICATION.users->GetIsPrivilegesByPrivileges(privileges.type), qPrintable(QString::number(privileges.type)));
    }
    // Guards against a privilege list that is empty or nearly so, with which the loop above and
    // the comparison below would pass without proving anything.
    QVERIFY(granted > 50);
    QCOMPARE(XAppTestRoot::Count(TableOf(qav::entity::basics::XRolePrivilegesEntity()),
                                 QStringLiteral("role_id = '%1'").arg(roleId)),
             granted);
    QCOMPARE(XAppTestRoot::Count(TableOf(qav::entity::basics::XUsersRoleEntity()),
                                 QStringLiteral("users_id = '%1' AND role_id = '%2'").arg(adminId, roleId)),
             1);

    const QJsonObject shipped = ShippedBaseData();
    QStringList messages;
    {
        qav::ui::XMainWindow window(nullptr);
        // Connected before Init, because Init already runs the first import and its messages would
        // otherwise be missed.
        connect(window.GetResourcesDockwidget(), &qav::ui::dockwidget::XBaseDockwidget::SendCommandMsg, this,
                [&messages](qav::core::XInfo& info) { messages.append(info.GetInfo()); });
        QVERIFY(window.Init());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Every command of the ribbon is enabled for the administrator, but those of the editors,
        // which follow the current view; every module is there.
        using G = qav::ui::menutab::XMenuGroupKey;
        auto* ribbon = window.GetMainMenuTab();
        int enabled = 0;
        for (G key : {G::Project, G::ViewManagement, G::Help, G::ProjectResources, G::SystemTools, G::CalculationTools,
                      G::Docks, G::Purchase, G::Sales, G::Inventory, G::Account}) {
            qav::ui::menutab::XMenutabWidget* group = ribbon->GetGroup(key);
            // A group that was not built would give a null pointer; the check ends the test with
            // the number of the group before the pointer is used.
            QVERIFY2(group, qPrintable(QString::number(int(key))));
            for (auto* button : group->GetButtons()) {
                QVERIFY2(button->isEnabled(), qPrintable(group->GetTitle() + QLatin1Char('/') + button->text()));
                ++enabled;
            }
        }
        // Counts the buttons that were really looked at, so that groups without buttons cannot let
        // the loop pass.
        QVERIFY(enabled > 50);
        QVERIFY(ribbon->GetGroupOf(10020) && ribbon->GetGroupOf(10029)); // bar and sheet optimisation
        QDir().mkpath(QStringLiteral(QAV_SCREENSHOT_DIR));
        window.grab().save(QStringLiteral(QAV_SCREENSHOT_DIR "/first_start_main_window.png"));

        // The shipped base data is in the database and in the enterprise's lists.
        const QMap<QString, int> first = BaseDataCounts();
        for (const auto& list : BaseDataTables()) {
            const int shippedRows = shipped.value(list.first).toArray().size();
            // Without this check an unreadable resource would give 0 shipped rows, and an import
            // that did nothing would match it.
            QVERIFY2(shippedRows > 0, qPrintable(list.first));
            QCOMPARE(first.value(list.first), shippedRows);
        }
        QVERIFY2(messages.contains(QStringLiteral("初始化完成")), qPrintable(messages.join('|')));
        QCOMPARE(X_APPLICATION.enterprise->GetMaterialTypeList().size(), shipped.value("materialTypeList").toArray().size());
        // What the default window-type script creates and reads: the profiles "PKK" (frame), "ZT"
        // (mullion) and "SK" (sash) with "XM" and "HD" and a section, the glass "BL" with "HD", and
        // the region type "SK" that makes a region a sash.
        const struct { const char* name; int kind; const char* width; const char* thickness; } scripted[] = {
            {"PKK", 0, "60", "70"}, {"ZT", 0, "80", "70"}, {"SK", 0, "70", "70"}, {"BL", 1, "<none>", "22"}};
        for (const auto& row : scripted) {
            auto* type = CachedType(QLatin1String(row.name));
            QVERIFY2(type, row.name);
            QCOMPARE(type->GetType(), row.kind);
            QCOMPARE(ParamValue(type, QStringLiteral("XM")), QLatin1String(row.width));
            QCOMPARE(ParamValue(type, QStringLiteral("HD")), QLatin1String(row.thickness));
            QCOMPARE(type->GetSectionPolylineShellList().isEmpty(), row.kind != 0);
        }
        for (const char* name : {"YX", "ZS", "HY", "CDQ", "MFJ", "FPJ"})
            QVERIFY2(CachedType(QLatin1String(name)), name);
        QCOMPARE(X_APPLICATION.enterprise->GetRegionTypeList().size(), 5);
        QStringList regionCodes;
        for (auto* region : X_APPLICATION.enterprise->GetRegionTypeList())
            regionCodes << region->GetCode();
        QVERIFY2(regionCodes.contains(QStringLiteral("SK")), qPrintable(regionCodes.join(',')));
        // The picture has to be there twice: loaded in the entity and as a file at the path the
        // entity names.
        for (auto* region : X_APPLICATION.enterprise->GetRegionTypeList())
            QVERIFY2(!region->GetImage().isNull() && QFileInfo::exists(region->GetPath()), qPrintable(region->GetCode()));

        // 初始化 again adds nothing and says so.
        const auto initialiseAgain = [&]() {
            // The messages are cleared first, so that the returned text belongs to this run of the
            // command alone. The command is passed to the window directly, without a click on the
            // ribbon.
            messages.clear();
            qav::test::WaitPastCommandBuffer();
            window.OnCommand(1, 10033, {});
            return messages.join('|');
        };
        QString said = initialiseAgain();
        QCOMPARE(BaseDataCounts(), first);
        // The second run has to report what it found: no new material types and 10 that existed.
        // Equal counts alone could also mean that the command had not run.
        QVERIFY2(said.contains(QStringLiteral("物品类型：新增0条，已存在10条")), qPrintable(said));
        QCOMPARE(X_APPLICATION.enterprise->GetMaterialTypeList().size(), 10);

        // The starter materials, one per type with a unique code and a price, are the enterprise's;
        // an enterprise that lacks them (a database of before, or one that removed them) gets them
        // back from 初始化, once, beside what it holds.
        QSet<QString> typesWithStarter;
        QSet<QString> codes;
        // Collecting into sets makes the two sizes meaningful: 10 types with a material cover the
        // 10 types there are, and 10 codes mean that none is used twice.
        for (auto* material : X_APPLICATION.enterprise->GetMaterialList()) {
            typesWithStarter.insert(material->GetTypeId());
            codes.insert(material->GetCode());
        }
        QCOMPARE(typesWithStarter.size(), 10);
        QCOMPARE(codes.size(), 10);
        const QString materials = TableOf(qav::entity::material::XMaterialEntity());
        const QString values = TableOf(qav::entity::material::XMaterialParamValueEntity());
        QVERIFY(XAppTestRoot::Count(values, QStringLiteral("value <> '0'")) >= 10);
        QSqlQuery remove(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
        // The rows are deleted with SQL, behind the back of the lists in memory. That 2 new and 8
        // existing materials are reported shows that the import compares with the stored rows and
        // not with those lists.
        QVERIFY(remove.exec(QStringLiteral("DELETE FROM ") + values));
        QVERIFY(remove.exec(QStringLiteral("DELETE FROM %1 WHERE code IN ('RM-PKK60', 'RM-BL22')").arg(materials)));
        said = initialiseAgain();
        // Equal counts mean that the parameter values came back as well, also those of the 8
        // materials that had not been deleted themselves.
        QCOMPARE(BaseDataCounts(), first);
        QVERIFY2(said.contains(QStringLiteral("物品：新增2条，已存在8条")), qPrintable(said));
        QCOMPARE(X_APPLICATION.enterprise->GetMaterialList().size(), 10);
    }

    // A later start creates nothing: no administrator, role or base data again.
    const QMap<QString, int> before = BaseDataCounts();
    // The inner scope has destroyed the window by now, which matters because Reset drops the
    // application state it was working with.
    qav::service::ui::XUiConfigService::GetService().SaveAndClearData();
    X_APPLICATION.Reset();
    QVERIFY(XAppTestRoot::Start());
    QVERIFY(!X_APPLICATION.isNewDatabase);
    // The privilege is asked of a user loaded from the database in this start, so the role and its
    // links must have been read back.
    QVERIFY(X_APPLICATION.users->GetIsPrivilegesByPrivileges(1));
    messages.clear();
    {
        qav::ui::XMainWindow window(nullptr);
        connect(window.GetResourcesDockwidget(), &qav::ui::dockwidget::XBaseDockwidget::SendCommandMsg, this,
                [&messages](qav::core::XInfo& info) { messages.append(info.GetInfo()); });
        QVERIFY(window.Init());
    }
    // Silence is the proof that no import ran: on the first start this same signal carried the
    // progress and the closing message.
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('|')));
    QCOMPARE(BaseDataCounts(), before);
    QCOMPARE(XAppTestRoot::Count(TableOf(qav::entity::basics::XUsersEntity())), 1);
    QCOMPARE(XAppTestRoot::Count(TableOf(qav::entity::basics::XRoleEntity())), 1);
    QCOMPARE(XAppTestRoot::Count(TableOf(qav::entity::basics::XUsersRoleEntity())), 1);
}

namespace {
// Opens the main window as the start-up does; what its command dock shows then. With a name, the
// shown window is kept as a picture.
QString CommandDockAfterOpening(const QString& screenshot = QString())
{
    qav::ui::XMainWindow window(nullptr);
    // Failures come back as texts in angle brackets. They match none of the Chinese phrases the
    // callers look for, and the failing check prints them.
    if (!window.Init())
        return QStringLiteral("<main window refused>");
    // The import belongs to Init, so the window is shown only for a picture. Without a name the
    // helper saves the time of showing and painting it.
    if (!screenshot.isEmpty()) {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return QStringLiteral("<main window not shown>");
        QDir().mkpath(QStringLiteral(QAV_SCREENSHOT_DIR));
        window.grab().save(QStringLiteral(QAV_SCREENSHOT_DIR "/") + screenshot + QStringLiteral(".png"));
    }
    return window.GetCommandDockwidget()->GetMsgText();
}

// The stored value of the mark of the finished first import; "<none>" without its row.
QString StoredImportMark()
{
    QSqlQuery query(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
    // Reads the table and not the settings cache, so the result is what the next process would
    // find. A failed query and a missing row give different texts and cannot be mistaken for each
    // other.
    if (!query.exec(QStringLiteral("SELECT value FROM %1 WHERE type = 900").arg(TableOf(qav::entity::ui::XUiConfigEntity()))))
        return QStringLiteral("<query failed>");
    return query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

// Ends a start in-process as the start-up does, with the settings written, and starts again.
bool StartAgain()
{
    // The order matters: the cached settings, which can include the import mark, have to be
    // written before Reset and the new start. A window opened earlier must be gone when this is
    // called.
    qav::service::ui::XUiConfigService::GetService().SaveAndClearData();
    X_APPLICATION.Reset();
    return XAppTestRoot::Start();
}
} // namespace

// A first start whose import failed (a cloud address that cannot be reached) says so and names
// 用户中心 → 初始化; the next start, without the address, imports the shipped base data and ends
// with "初始化完成", the mark stored with it. Base data the user deletes later stays deleted.
void TstAppApplication::FirstImportThatDidNotFinishIsDoneByTheNextStart()
{
    XAppTestRoot root;
    qav::test::XTestCloudServer server;
    QTemporaryDir serverDir;
    QVERIFY(server.Start(serverDir.path()));
    // The server is started just to get a port that is free on this machine. Once it is stopped,
    // connecting there is refused at once, so the test does not have to wait for a timeout.
    qav::core::ROOT_URL = QStringLiteral("http://127.0.0.1:%1").arg(server.GetPort());
    server.Stop(); // nothing listens there any more
    QVERIFY(XAppTestRoot::Start());
    QVERIFY(X_APPLICATION.isNewDatabase);
    QString shown = CommandDockAfterOpening(QStringLiteral("first_import_failed"));
    // The address is a global that Reset is not relied on to clear. It is emptied here so that the
    // next start runs locally and takes the shipped data.
    qav::core::ROOT_URL.clear();
    QVERIFY2(shown.contains(QStringLiteral("企业的基础数据没有导入，下次启动时再试；也可以在“用户中心 → 初始化”导入")),
             qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("初始化完成")), qPrintable(shown));
    const QString types = TableOf(qav::entity::material::XMaterialTypeEntity());
    QCOMPARE(XAppTestRoot::Count(types), 0);
    // The mark may be missing or hold another value; what counts is that the failed import is not
    // recorded as finished.
    QVERIFY(StoredImportMark() != QLatin1String("1"));

    // The next start finishes the import: only what is missing, as 初始化 does.
    QVERIFY(StartAgain());
    // The database file exists since the first start, yet the flag is true again: it follows the
    // unfinished import and not the age of the file.
    QVERIFY(X_APPLICATION.isNewDatabase);
    shown = CommandDockAfterOpening();
    QVERIFY2(shown.contains(QStringLiteral("开始初始化数据")), qPrintable(shown));
    // The completion message has to be the last text in the dock, so nothing may be reported after
    // it, such as an error.
    QVERIFY2(shown.trimmed().endsWith(QStringLiteral("初始化完成")), qPrintable(shown));
    const QJsonObject shipped = ShippedBaseData();
    const QMap<QString, int> imported = BaseDataCounts();
    for (const auto& list : BaseDataTables())
        QCOMPARE(imported.value(list.first), shipped.value(list.first).toArray().size());
    QCOMPARE(StoredImportMark(), QStringLiteral("1"));

    // The user deletes the material types and the region types on purpose: no start brings them back.
    QSqlQuery remove(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
    QVERIFY(remove.exec(QStringLiteral("DELETE FROM ") + types));
    QVERIFY(remove.exec(QStringLiteral("DELETE FROM ") + TableOf(qav::entity::doorwindow::XPolylineRegionTypeEntity())));
    QVERIFY(StartAgain());
    // The two tables are empty, just as after the failed import, but the mark is now stored. So
    // the mark decides, and empty tables alone do not start an import.
    QVERIFY(!X_APPLICATION.isNewDatabase);
    shown = CommandDockAfterOpening();
    QVERIFY2(!shown.contains(QStringLiteral("开始初始化数据")), qPrintable(shown));
    QCOMPARE(XAppTestRoot::Count(types), 0);
    QCOMPARE(XAppTestRoot::Count(TableOf(qav::entity::doorwindow::XPolylineRegionTypeEntity())), 0);
}

// A database of before the mark whose enterprise holds base data has finished its first import:
// a start imports nothing (not even what the user removed) and stores the mark.
void TstAppApplication::BaseDataWithoutTheMarkIsNotImportedAgain()
{
    XAppTestRoot root;
    QVERIFY(XAppTestRoot::Start());
    QVERIFY(CommandDockAfterOpening().contains(QStringLiteral("初始化完成")));
    // Besides writing the mark, this empties the cache. The row can then be deleted from the table
    // without the next write of the settings putting it back.
    qav::service::ui::XUiConfigService::GetService().SaveAndClearData();
    const QString types = TableOf(qav::entity::material::XMaterialTypeEntity());
    QSqlQuery remove(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
    QVERIFY(remove.exec(QStringLiteral("DELETE FROM %1 WHERE type = 900").arg(TableOf(qav::entity::ui::XUiConfigEntity()))));
    // One type is removed as a tracer. If the start imported the missing rows again, the count
    // would rise above the number noted on the next line.
    QVERIFY(remove.exec(QStringLiteral("DELETE FROM %1 WHERE name = 'YX'").arg(types)));
    const int left = XAppTestRoot::Count(types);
    QCOMPARE(StoredImportMark(), QStringLiteral("<none>"));

    QVERIFY(StartAgain());
    QVERIFY(!X_APPLICATION.isNewDatabase);
    const QString shown = CommandDockAfterOpening();
    QVERIFY2(!shown.contains(QStringLiteral("开始初始化数据")), qPrintable(shown));
    QCOMPARE(XAppTestRoot::Count(types), left);
    // The start before put the mark into the settings cache; this further restart writes the cache
    // out first, so the mark can be read from the table afterwards.
    QVERIFY(StartAgain());
    QCOMPARE(StoredImportMark(), QStringLiteral("1"));
}

// The mark is stored in the import's transaction: when the database refuses it, no row of the
// base data is kept either, the start says so, and the next start imports everything.
void TstAppApplication::RefusedMarkTakesTheWholeImportBack()
{
    XAppTestRoot root;
    QVERIFY(XAppTestRoot::Start());
    QSqlQuery sql(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
    // The condition limits the trigger to the row of the mark. Other settings can still be stored,
    // so the start itself works and only the import meets the refusal.
    QVERIFY2(sql.exec(QStringLiteral("CREATE TRIGGER refuse_mark BEFORE INSERT ON %1 WHEN NEW.type = 900 "
                                     "BEGIN SELECT RAISE(ABORT, 'mark refused'); END")
                          .arg(TableOf(qav::entity::ui::XUiConfigEntity()))),
             qPrintable(sql.lastError().text()));
    QString shown = CommandDockAfterOpening();
    QVERIFY2(shown.contains(QStringLiteral("企业的基础数据没有导入")), qPrintable(shown));
    // The refused mark belongs to the same transaction, so the rollback has to empty each of the
    // base-data tables. A partly filled table would mean that some rows were committed earlier.
    for (const auto& list : BaseDataTables())
        QVERIFY2(XAppTestRoot::Count(list.second) == 0, qPrintable(list.first));
    // The trigger is part of the database and would outlast the restart, so it is dropped before
    // the next start is expected to finish the import.
    QVERIFY(sql.exec(QStringLiteral("DROP TRIGGER refuse_mark")));

    QVERIFY(StartAgain());
    QVERIFY(X_APPLICATION.isNewDatabase);
    shown = CommandDockAfterOpening();
    QVERIFY2(shown.trimmed().endsWith(QStringLiteral("初始化完成")), qPrintable(shown));
    QCOMPARE(XAppTestRoot::Count(TableOf(qav::entity::material::XMaterialTypeEntity())),
             ShippedBaseData().value(QStringLiteral("materialTypeList")).toArray().size());
    QCOMPARE(StoredImportMark(), QStringLiteral("1"));
}

void TstAppApplication::ModulesOfAFirstLocalStartAreKept()
{
    XAppTestRoot root;
    const QString config = root.FilePath(QStringLiteral("config.dat"));
    QVERIFY(!QFileInfo::exists(config));
    QVERIFY(XAppTestRoot::Start());
    QCOMPARE(X_APPLICATION.moduleFlags, 0x37);
    QVERIFY(QFileInfo::exists(config)); // stored at once, not only at a normal exit
    qav::service::ui::XUiConfigService::GetService().SaveAndClearData();
    X_APPLICATION.Reset();
    // Only the configuration is loaded here, without a start, so the flags can come from nowhere
    // but the file.
    X_APPLICATION.LoadConfig();
    QCOMPARE(X_APPLICATION.moduleFlags, 0x37);

    // The login configuration still chooses: without bar optimisation, kept by the next starts.
    X_APPLICATION.Reset();
    QVERIFY(XAppTestRoot::Start());
    {
        qav::ui::dialog::XLoginConfigDialog dialog(X_APPLICATION.network, nullptr);
        dialog.show();
        // The box stands for one bit: 0x37 without 0x02 is 0x35. The flags change with the click
        // itself, before the dialog is closed in any way.
        QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("module2")), Qt::LeftButton);
    }
    QCOMPARE(X_APPLICATION.moduleFlags, 0x35);
    X_APPLICATION.SaveConfig();
    qav::service::ui::XUiConfigService::GetService().SaveAndClearData();
    X_APPLICATION.Reset();
    QVERIFY(XAppTestRoot::Start());
    // The value 0x37 belongs to the creation of the first user. A start that finds a user must
    // keep the stored choice and not switch all these modules on again.
    QCOMPARE(X_APPLICATION.moduleFlags, 0x35);
}

void TstAppApplication::WithoutADisplayOneLineAndAnExitCode_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("said");
    QTest::newRow("no DISPLAY") << QString() << QStringLiteral("（没有设置 DISPLAY）");
    QTest::newRow("no X server there") << QStringLiteral(":7939") << QStringLiteral("（DISPLAY=:7939 无法连接）");
}

void TstAppApplication::WithoutADisplayOneLineAndAnExitCode()
{
    QFETCH(QString, display);
    QFETCH(QString, said);
    QTemporaryDir dir;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without logging rules of the test run, as a user's terminal has none.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QAV_DATA_ROOT", "QAV_CLOUD_URL",
                             "QT_LOGGING_RULES"})
        environment.remove(QLatin1String(name));
    // The variable was removed above, so the first row runs with none at all, which is not the
    // same as an empty one. The second names a display on which no server is expected.
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    // Turns leak detection off for the child when the tests run under AddressSanitizer: a leak
    // report at exit would add lines to standard error and change the exit code. Without that
    // sanitizer the variable has no effect.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")).replace(QStringLiteral("detect_leaks=1"),
                                                                                 QStringLiteral("detect_leaks=0")));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QAV_APP_PATH), {QStringLiteral("--data-root"), dir.path()});
    QVERIFY(program.waitForFinished(60000));
    const QString terminal = QString::fromLocal8Bit(program.readAllStandardError()).trimmed();
    // Left to itself, Qt aborts a program that finds no usable platform plug-in. A normal exit
    // with the program's own code shows that the failure was caught before that could end the
    // process.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), qav::XMainSequence::NO_DISPLAY_EXIT_CODE);
    // The one line of the program: no debug line of the library (written while it loads, it came
    // before the program could switch debug lines off).
    const QStringList lines = terminal.split(QLatin1Char('\n'));
    // Splitting an empty text also gives one (empty) line, so this check alone would accept
    // silence. The check of the beginning on the next line rules that out.
    QVERIFY2(lines.size() == 1, qPrintable(terminal));
    QVERIFY2(lines.first().startsWith(QStringLiteral("QavApp：无法打开图形显示") + said), qPrintable(terminal));
    QVERIFY(lines.first().contains(dir.path()));
    // Qt's own reason is in the log.
    QDir logs(QDir(dir.path()).filePath(QStringLiteral("log")));
    const QStringList files = logs.entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile log(logs.filePath(files.first()));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(log.readAll()).contains(QStringLiteral("platform plugin")));
    // The display is checked before the database is opened, so a failed start leaves a log in the
    // root but no database.
    QVERIFY(!QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("database.db"))));
}

// Chromium's internal error lines stay off the user's terminal: its flags get the fatal-only log
// level, after the user's own flags; a logging switch of the user's, in the variable or among the
// program's arguments, leaves the variable as the user set it.
void TstAppApplication::WebEngineLogIsQuietUnlessTheUserChose_data()
{
    QTest::addColumn<bool>("isSet");
    QTest::addColumn<QByteArray>("userFlags");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("flags");
    const QStringList none;
    QTest::newRow("no variable") << false << QByteArray() << none << QByteArray("--log-level=3");
    // A variable that is set but empty is a different case from one that is not set; both have to
    // end with the log level alone and no leading space.
    QTest::newRow("empty variable") << true << QByteArray("") << none << QByteArray("--log-level=3");
    // The user's text is kept as it is, double space included, and a space at its end serves as
    // the separator, so no second one is added.
    QTest::newRow("other flags") << true << QByteArray("--disable-gpu  --no-sandbox ") << none
                                 << QByteArray("--disable-gpu  --no-sandbox --log-level=3");
    QTest::newRow("a log level of the user's") << true << QByteArray("--disable-gpu --log-level=0") << none
                                               << QByteArray("--disable-gpu --log-level=0");
    QTest::newRow("logging switched on") << true << QByteArray("--enable-logging --v=1") << none
                                         << QByteArray("--enable-logging --v=1");
    QTest::newRow("logging switched off") << true << QByteArray("--disable-logging") << none
                                          << QByteArray("--disable-logging");
    QTest::newRow("modules of the user's") << true << QByteArray("--vmodule=gpu*=2") << none
                                           << QByteArray("--vmodule=gpu*=2");
    QTest::newRow("a log level among the arguments")
        << false << QByteArray() << QStringList{QStringLiteral("QavApp"), QStringLiteral("--log-level=1")} << QByteArray();
    // Switches are recognised by their whole name. "--log-levels" merely begins like
    // "--log-level", so it does not count as the user's choice and the level is still appended.
    QTest::newRow("a similar name is no logging switch")
        << true << QByteArray("--log-levels=0 --verbose") << none << QByteArray("--log-levels=0 --verbose --log-level=3");
}

void TstAppApplication::WebEngineLogIsQuietUnlessTheUserChose()
{
    QFETCH(bool, isSet);
    QFETCH(QByteArray, userFlags);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, flags);
    const char* const name = "QTWEBENGINE_CHROMIUM_FLAGS";
    const auto setVariable = [name](bool set, const QByteArray& value) {
        if (set)
            qputenv(name, value);
        else
            qunsetenv(name);
    };
    // Both the presence and the value are remembered, because qgetenv returns the same empty array
    // for an empty and for a missing variable.
    const bool wasSet = qEnvironmentVariableIsSet(name);
    const QByteArray was = qgetenv(name);
    setVariable(isSet, userFlags);
    qav::XMainSequence::QuietWebEngineLog(QStringList{QStringLiteral("QavApp")} + arguments);
    const bool setAfter = qEnvironmentVariableIsSet(name);
    const QByteArray after = qgetenv(name);
    // The variable is restored before the comparisons: a failing QCOMPARE leaves the method at
    // once and would let the row's value reach the rest of the test run.
    setVariable(wasSet, was);
    // The variable may be missing afterwards only if it was missing before and nothing was added.
    // That is the row with the log level among the arguments, where the expected flags are empty.
    QCOMPARE(setAfter, isSet || !flags.isEmpty());
    QCOMPARE(after, flags);
}

void TstAppApplication::PluginsGetBlocksInFileOrder()
{
    XAppTestRoot root;
    QVERIFY(XAppTestRoot::Start());
    X_APPLICATION.pluginFolder = QStringLiteral(QAV_TEST_PLUGIN_DIR);
    const int privilegesBefore = qav::entity::basics::XPrivilegesEntity::PRIVILEGES_ALL_LIST.size();
    X_APPLICATION.LoadPlugins();
    QCOMPARE(X_APPLICATION.pluginList.size(), 2);
    QCOMPARE(X_APPLICATION.pluginList.at(0)->GetCode(), QStringLiteral("a"));
    // The first plug-in starts at 10000000 and the second 10000 higher, at 10010000. The privilege
    // numbers of the second begin at the same value as its commands. Since the blocks follow the
    // file order, the codes have to be checked along with the numbers.
    QCOMPARE(X_APPLICATION.pluginList.at(0)->GetCommandTypeBegin(), 10000000);
    QCOMPARE(X_APPLICATION.pluginList.at(1)->GetCommandTypeBegin(), 10010000);
    QCOMPARE(X_APPLICATION.pluginList.at(1)->GetPrivilegesTypeBegin(), 10010000);
    QCOMPARE(X_APPLICATION.pluginList.at(1)->GetEnterpriseId(), X_APPLICATION.enterprise->GetId());
    QVERIFY(qav::entity::basics::XPrivilegesEntity::PRIVILEGES_ALL_LIST.size() >= privilegesBefore);

    // The enterprise edition runs no plug-in, yet the blocks stay where they were.
    X_APPLICATION.pluginList.clear();
    // The field is set directly and put back right after the call, so the persistence flag is not
    // touched and the checks run in the personal edition again.
    X_APPLICATION.clientType = 2;
    X_APPLICATION.LoadPlugins();
    X_APPLICATION.clientType = 1;
    QVERIFY(X_APPLICATION.pluginList.isEmpty());
}

void TstAppApplication::InitWithACloudAddress_data()
{
    QTest::addColumn<bool>("up");
    QTest::newRow("link up") << true;
    QTest::newRow("connection refused") << false;
}

void TstAppApplication::InitWithACloudAddress()
{
    QFETCH(bool, up);
    XAppTestRoot root;
    qav::test::XTestCloudServer server;
    QTemporaryDir serverDir;
    QVERIFY(server.Start(serverDir.path()));
    qav::core::ROOT_URL = server.GetRootUrl();
    if (!up) {
        qav::core::ROOT_URL = QStringLiteral("http://127.0.0.1:%1").arg(server.GetPort());
        server.Stop(); // nothing listens there any more
    }
    // A name that is not expected to match a connection of this machine. For the row with a
    // working link the end of the test shows that the start replaced it by the name of the network
    // object.
    X_APPLICATION.networkName = QStringLiteral("无");
    {
        // The inner scope limits the program's log handler to the start itself, so the log read
        // below holds no output of the checks.
        LogToFile log;
        QVERIFY(XAppTestRoot::Start());
    }
    qav::core::ROOT_URL.clear();
    QCOMPARE(X_APPLICATION.network->GetIsTestLink(), up);
    // The services and the repositories keep the network in statics of their own. Both must point
    // to the application's current object, since an earlier test's object may be gone.
    QCOMPARE(qav::service::network::XBaseNetworkService::X_NETWORK, X_APPLICATION.network);
    QCOMPARE(qav::core::XObjectRepository::X_NETWORK, X_APPLICATION.network);
    const QStringList log = XAppTestRoot::ReadLog();
    // Exactly one line each: the link is made and the update check is logged once per start. With
    // the link refused there is no update check at all, and the start still succeeds.
    QCOMPARE(log.filter(QStringLiteral("HTTPS网络链接成功")).size(), up ? 1 : 0);
    QCOMPARE(log.filter(QStringLiteral("检查程序更新")).size(), up ? 1 : 0);
    QVERIFY(log.filter(QStringLiteral("704913")).isEmpty()); // installation passwords are never logged
    // The remaining checks read what the server received, which needs a link that came about.
    if (!up)
        return;
    // The link test carried the client's identity and version.
    const auto tests = server.GetRequests(QStringLiteral("/client_c/login/linkTest"));
    QVERIFY(!tests.isEmpty());
    QCOMPARE(tests.first().QueryValue(QStringLiteral("mac")), X_APPLICATION.clientIdentity);
    QCOMPARE(tests.first().QueryValue(QStringLiteral("belongTo")), QStringLiteral("QavmcClient"));
    QCOMPARE(tests.first().QueryValue(QStringLiteral("clientType")), QStringLiteral("1"));
    QCOMPARE(tests.first().QueryValue(QStringLiteral("mainVersion")), QStringLiteral("2"));
    QCOMPARE(tests.first().QueryValue(QStringLiteral("minorVersion")), QStringLiteral("29"));
    QCOMPARE(X_APPLICATION.networkName, X_APPLICATION.network->GetNetworkName());
    server.Stop();
}

void TstAppApplication::UpdateProgress()
{
    // Three files give 36, 63 and 89, while the last of seven and a single file give 90. The
    // results are whole numbers and are compared exactly. The three-file row of
    // UpdateCheckAtStartUp expects the same values between the 10 and the 100 that frame them.
    QCOMPARE(QList<int>({X_APPLICATION.GetUpdateProgress(0, 3), X_APPLICATION.GetUpdateProgress(1, 3),
                         X_APPLICATION.GetUpdateProgress(2, 3)}),
             QList<int>({36, 63, 89}));
    QCOMPARE(X_APPLICATION.GetUpdateProgress(6, 7), 90);
    QCOMPARE(X_APPLICATION.GetUpdateProgress(0, 1), 90);
}

// The update check of Init against the stand-in: what it shows, downloads and starts, and whether
// the start-up goes on.
void TstAppApplication::UpdateCheckAtStartUp_data()
{
    QTest::addColumn<QByteArray>("check");   // reply to the check; empty: the check fails (HTTP 500)
    QTest::addColumn<QStringList>("entries"); // the update file list
    QTest::addColumn<QString>("answer");      // the button the user presses
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QString>("shown");       // the text of the box, empty when none is shown
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<bool>("started");
    const QByteArray notice = R"({"isUpdate":true,"info":"请到官网下载新版本","isToNext":false})";
    const QByteArray next = R"({"isUpdate":true,"info":"2.30版","isToNext":true})";
    // Without an update the second flag has no say: the start goes on, no box appears and the
    // progress stays at its first step.
    QTest::newRow("no update but isToNext") << QByteArray(R"({"isUpdate":false,"info":"","isToNext":true})") << QStringList()
                                            << QString() << true << QString() << QList<int>{10} << false;
    QTest::newRow("notice only") << notice << QStringList() << QStringLiteral("关闭") << false
                                 << QStringLiteral("请到官网下载新版本") << QList<int>{10} << false;
    // An entry consists of a file id and a target folder, separated by a bar. The two 10s are
    // followed by one value per file and by 100 at the end of the download.
    QTest::newRow("three files, ok") << next << QStringList{QStringLiteral("f1|bin"), QStringLiteral("f2|bin"), QStringLiteral("f3|lib")}
                                     << QStringLiteral("确定") << false << QStringLiteral("下载成功，是否开始更新程序?\n2.30版")
                                     << QList<int>{10, 10, 36, 63, 89, 100} << true;
    // An empty list counts as a finished download, so the user is still asked. Cancelling starts
    // no update program, but it ends this start too.
    QTest::newRow("empty list, cancelled") << next << QStringList() << QStringLiteral("取消") << false
                                           << QStringLiteral("下载成功，是否开始更新程序?\n2.30版") << QList<int>{10, 10, 100} << false;
    QTest::newRow("failed check") << QByteArray() << QStringList() << QStringLiteral("关闭") << false
                                  << QStringLiteral("网络请求出现错误：") << QList<int>{10} << false;
    // The single entry reaches 90, its share of the download, before its folder is refused. The
    // 100 is missing because the download is not completed.
    QTest::newRow("escaping entry") << next << QStringList{QStringLiteral("f1|../../evil")} << QStringLiteral("关闭") << false
                                    << QStringLiteral("下载文件时出错->下载更新文件时格式错误：f1|../../evil")
                                    << QList<int>{10, 10, 90} << false;
}

void TstAppApplication::UpdateCheckAtStartUp()
{
    QFETCH(QByteArray, check);
    QFETCH(QStringList, entries);
    QFETCH(QString, answer);
    QFETCH(bool, goesOn);
    QFETCH(QString, shown);
    QFETCH(QList<int>, progress);
    QFETCH(bool, started);
    XAppTestRoot root;
    qav::test::XTestCloudServer server;
    QTemporaryDir serverDir;
    QVERIFY(server.Start(serverDir.path()));
    qav::core::ROOT_URL = server.GetRootUrl();
    // An empty reply column makes the service fail for this path only; its other paths still
    // answer, so the link test before the check succeeds.
    if (check.isEmpty())
        server.SetPathMode(QStringLiteral("/client_c/update/getIsUpdate"), qav::test::XCloudMode::Fail);
    else
        server.SetReply(QStringLiteral("/client_c/update/getIsUpdate"), QJsonDocument::fromJson(check).object());
    QJsonArray list;
    for (int i = 0; i < entries.size(); ++i) {
        // The part before the bar is the id by which the file is requested. Each file gets its own
        // name and its index as content, so a mix-up between the files would show when they are
        // read back.
        list.append(entries.at(i));
        server.SetDownload(QStringLiteral("/client_c/update/downloadUpdateFile"), QStringLiteral("updateFileId"),
                           entries.at(i).section(QLatin1Char('|'), 0, 0), QStringLiteral("file%1").arg(i),
                           QByteArray::number(i));
    }
    server.SetReplyArray(QStringLiteral("/client_c/update/getUpdateFileIdList"), list);
    X_APPLICATION.networkName = QStringLiteral("无");
    QStringList boxes;
    XModalHook::Scope answers([&](const XModalHook::Request& request) {
        auto* box = qobject_cast<QMessageBox*>(request.object);
        if (box) {
            QStringList buttons;
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            // Title, text and captions are kept in one string. The button must be clicked after
            // this is recorded, since the click ends the box.
            boxes << box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|') + buttons.join(QLatin1Char(','));
        }
        ClickButton(request.object, answer);
        return QVariant();
    });
    QStringList starts;
    // The scope takes the place of real launches. Returning true reports a successful launch, so
    // the code goes on as if the update program were running.
    qav::XProcessStarter::Scope starter([&](const QString& program, const QStringList& arguments) {
        starts << program + QLatin1Char('|') + arguments.join(QLatin1Char(' '));
        return true;
    });
    QList<int> steps;
    const QMetaObject::Connection connection =
        QObject::connect(&X_APPLICATION, &qav::XApplication::SendProgress, [&steps](int step) { steps << step; });
    const bool result = X_APPLICATION.Init(&App());
    // The connection has no receiver object whose end would cut it, and its lambda refers to a
    // local list. It is ended right after Init, before any check can leave the method.
    QObject::disconnect(connection);
    qav::core::ROOT_URL.clear();
    QCOMPARE(result, goesOn);
    QCOMPARE(steps, progress);
    if (shown.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('/'))));
    } else {
        QCOMPARE(boxes.size(), 1);
        const QString expected = shown;
        QVERIFY2(boxes.first().startsWith(QStringLiteral("提示|") + expected), qPrintable(boxes.first()));
        // The captions are taken from the last bar on, because the text itself can hold bars: the
        // message of the refused entry quotes "f1|../../evil".
        const QString buttons = boxes.first().section(QLatin1Char('|'), -1);
        QCOMPARE(buttons, answer == QStringLiteral("关闭") ? QStringLiteral("关闭") : QStringLiteral("确定,取消"));
    }
    QCOMPARE(starts.size(), started ? 1 : 0);
    if (started) {
        // Nothing follows the bar, so the update program, which lies beside this one, is started
        // without arguments.
        QCOMPARE(starts.first(), QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("QavUpdate")) + QLatin1Char('|'));
        for (int i = 0; i < entries.size(); ++i) {
            // For "f1|bin" the first file has to be at update/bin/file0 under the data root, with
            // the content "0".
            QFile file(qav::core::XDataRoot::GetFolder(QStringLiteral("update/")) + entries.at(i).section(QLatin1Char('|'), 1)
                       + QStringLiteral("/file%1").arg(i));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            QCOMPARE(file.readAll(), QByteArray::number(i));
        }
    }
    // The escaping entry wrote nothing outside the update folder.
    QVERIFY(!QFileInfo::exists(QDir(qav::core::XDataRoot::GetPath()).filePath(QStringLiteral("../evil"))));
    server.Stop();
}

// The whole start-up against a service that knows a newer program which cannot be installed from
// here: the notice shows the service's text, the stop of the start names it, and the run ends
// with the exit code of a stopped start without writing state.
void TstAppApplication::UpdateNoticeEndsTheStartUp()
{
    XAppTestRoot root;
    qav::test::XTestCloudServer server;
    QTemporaryDir serverDir;
    QVERIFY(server.Start(serverDir.path()));
    qav::core::ROOT_URL = server.GetRootUrl();
    server.SetReply(QStringLiteral("/client_c/update/getIsUpdate"),
                    QJsonObject{{QStringLiteral("isUpdate"), true},
                                {QStringLiteral("info"), QStringLiteral("请到官网下载2.30版")},
                                {QStringLiteral("isToNext"), false}});
    X_APPLICATION.networkName = QStringLiteral("无");
    QStringList texts;
    QStringList buttons;
    QImage picture;
    XModalHook::Scope answers([&](const XModalHook::Request& request) {
        auto* box = qobject_cast<QMessageBox*>(request.object);
        // The list is still empty for the first box alone, so the picture and the captions belong
        // to the notice and not to the stop message that follows it.
        if (box && texts.isEmpty()) {
            QTest::qWait(200); // painted as the user sees it before it is answered
            picture = box->grab().toImage();
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
        }
        if (box)
            texts << box->text();
        ClickButton(request.object, QStringLiteral("关闭"));
        return QVariant();
    });
    QCOMPARE(qav::XMainSequence::Run(App()), qav::XMainSequence::STARTUP_FAILED_EXIT_CODE);
    ClearPendingExit(); // the ended start-up asked the (not running) event loop to end
    qav::core::ROOT_URL.clear();
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.first(), QStringLiteral("请到官网下载2.30版"));
    // The second box repeats the service's text as the reason for the stop, so the user still sees
    // why the program ends after closing the notice.
    QCOMPARE(texts.last(), qav::XMainSequence::GetStartupFailedLine(QStringLiteral("程序需要更新：请到官网下载2.30版")));
    QCOMPARE(buttons, QStringList{QStringLiteral("关闭")});
    QVERIFY(!picture.isNull());
    QDir().mkpath(QStringLiteral(QAV_SCREENSHOT_DIR));
    QVERIFY(picture.save(QStringLiteral(QAV_SCREENSHOT_DIR) + QStringLiteral("/app_update_notice.png")));
    // A box that was never painted would give a picture of one or a few colours. Every second
    // pixel in both directions is enough to tell it from one with text and buttons.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2)
            colours.insert(picture.pixel(x, y));
    }
    QVERIFY2(colours.size() > 5, "the notice is not painted");
    for (const QString& name : {QStringLiteral("config.dat"), QStringLiteral("history.dat")})
        QVERIFY2(!QFileInfo::exists(root.FilePath(name)), qPrintable(name));
    // Since the reply says there is no way on from here, the list of update files must not even be
    // requested.
    QVERIFY(server.GetRequests(QStringLiteral("/client_c/update/getUpdateFileIdList")).isEmpty());
    server.Stop();
}

void TstAppApplication::LocalModeSendsNothing()
{
    XAppTestRoot root;
    qav::test::XTestCloudServer server;
    QTemporaryDir serverDir;
    QVERIFY(server.Start(serverDir.path()));
    // The empty address is what selects local mode. The server runs beside it as a witness whose
    // list of requests has to stay empty.
    qav::core::ROOT_URL.clear();
    QVERIFY(XAppTestRoot::Start());
    QVERIFY(!X_APPLICATION.network->GetIsTestLink());
    QVERIFY(!X_APPLICATION.users->GetIsLoginServer());
    QVERIFY(server.GetRequests().isEmpty());
    // The identity is the hardware address in URL-safe Base64.
    QCOMPARE(QByteArray::fromBase64(X_APPLICATION.clientIdentity.toLatin1(), QByteArray::Base64UrlEncoding),
             qav::core::XNetworkTool::GetMac().toUtf8());
    server.Stop();
}

void TstAppApplication::CancelledLoginEndsWithoutWritingState()
{
    XAppTestRoot root;
    // The setting is saved and the object reset, so Run must read it from the file to decide that
    // the login dialog is shown.
    X_APPLICATION.isShowLogin = true;
    X_APPLICATION.SaveConfig();
    X_APPLICATION.Reset();
    QFile config(root.FilePath(QStringLiteral("config.dat")));
    QFile history(root.FilePath(QStringLiteral("history.dat")));
    QVERIFY(config.open(QIODevice::ReadOnly) && history.open(QIODevice::ReadOnly));
    const QByteArray before = config.readAll() + history.readAll();
    config.close();
    history.close();
    const QDateTime stamp = QFileInfo(config).lastModified();
    const QDateTime historyStamp = QFileInfo(history).lastModified();
    // The wait is longer than a second, so a rewrite with identical content would change the time
    // stamp even on a file system that keeps whole seconds.
    QTest::qWait(1100);

    int logins = 0;
    XModalHook::Scope answers([&logins](const XModalHook::Request& request) {
        // Counts the login dialog alone, because the stop of the start may show a box of its own,
        // which this hook answers as well.
        logins += qobject_cast<qav::ui::dialog::XLoginDialog*>(request.object) ? 1 : 0;
        return QVariant(int(QDialog::Rejected));
    });
    {
        LogToFile log;
        QCOMPARE(qav::XMainSequence::Run(App()), qav::XMainSequence::STARTUP_FAILED_EXIT_CODE);
    }
    ClearPendingExit();
    QCOMPARE(logins, 1);
    const QStringList lines = XAppTestRoot::ReadLog();
    const int start = lines.indexOf(QRegularExpression(QStringLiteral(".*------------程序开始运行------------$")));
    QVERIFY(start >= 0);
    QCOMPARE(lines.filter(QStringLiteral("验证失败，退出程序")).size(), 1);
    const int failed = lines.indexOf(QRegularExpression(QStringLiteral(".*\\] 验证失败，退出程序$")));
    // The stop follows, an error naming the reason and the root.
    const QString stop = qav::XMainSequence::GetStartupFailedLine(QStringLiteral("登录已取消"));
    const int said = lines.indexOf(QRegularExpression(QStringLiteral("^\\[严重:.*\\] ") + QRegularExpression::escape(stop) + QLatin1Char('$')));
    // A missing line has the index -1. As the start line is known to exist, the two comparisons
    // prove both that the other lines are there and that they follow in this order.
    QVERIFY2(start < failed && failed < said, qPrintable(lines.mid(start).join(QLatin1Char('\n'))));
    QVERIFY(config.open(QIODevice::ReadOnly) && history.open(QIODevice::ReadOnly));
    QCOMPARE(config.readAll() + history.readAll(), before);
    QCOMPARE(QFileInfo(config).lastModified(), stamp);
    QCOMPARE(QFileInfo(history).lastModified(), historyStamp);
}

void TstAppApplication::RestartStartsTheCopyAfterEverythingIsWritten()
{
    XAppTestRoot root;
    QStringList started;
    bool stateWritten = false;
    bool windowGone = false;
    qav::XProcessStarter::Scope starter([&](const QString& program, const QStringList& arguments) {
        started = QStringList{program} + arguments;
        // The files are looked for at the moment of the launch and not after the run, since the
        // copy reads the same root as soon as it starts.
        stateWritten = QFileInfo::exists(root.FilePath(QStringLiteral("config.dat")))
            && QFileInfo::exists(root.FilePath(QStringLiteral("history.dat")));
        // The list of top-level widgets also holds hidden ones, so the window has to be destroyed
        // by now and not merely closed. The flag starts as true and one remaining main window
        // clears it.
        windowGone = true;
        for (QWidget* widget : QApplication::topLevelWidgets())
            windowGone = windowGone && !qobject_cast<qav::ui::XMainWindow*>(widget);
        return true;
    });
    // Armed before Run, which blocks until the window is gone. The restart is asked for from
    // inside the running event loop, as a click would do it.
    WhenMainWindowShown([](qav::ui::XMainWindow* window) { window->Restart(); });
    QList<int> progress;
    connect(&X_APPLICATION, &qav::XApplication::SendProgress, this, [&progress](int step) { progress.append(step); });
    QCOMPARE(qav::XMainSequence::Run(App()), 0);
    disconnect(&X_APPLICATION, &qav::XApplication::SendProgress, this, nullptr);
    // The start-up moved the dialog forward step by step: 10 (Init), 20 (users), 30 to 70 (data).
    QVERIFY(progress.size() >= 6);
    QCOMPARE(progress.mid(0, 5), (QList<int>{10, 20, 30, 40, 50}));
    QCOMPARE(progress.last(), 70);
    // Steps may repeat but must not go back. The inline function only builds the readable list of
    // steps for the failure message.
    QVERIFY2(std::is_sorted(progress.cbegin(), progress.cend()), qPrintable(QStringLiteral("%1").arg([&] { QStringList s; for (int p : progress) s << QString::number(p); return s.join(QLatin1Char(',')); }())));
    // The copy gets the program's own path, the same data root and the cloud address. The empty
    // address is passed as an empty argument and not left out.
    QCOMPARE(started, (QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("--data-root"),
                                   root.GetPath(), QStringLiteral("--cloud-url"), QString()}));
    QVERIFY(stateWritten);
    QVERIFY(windowGone);
}

namespace {
// A view whose save is refused while `refuse` is set: it stays changed.
class XRefusingView : public qav::ui::view::XBaseView
{
public:
    explicit XRefusingView(QWidget* parent) : XBaseView(9999, parent) { SetTitle(QStringLiteral("改")); }
    bool InitUiAndData(qav::core::XInfo&) override { return true; }
    void Save() override
    {
        // While the flag is set, saving does nothing, so the view remains changed and the window's
        // question about unsaved work finds it again. Once cleared, the base class saves as usual.
        if (!refuse)
            XBaseView::Save();
    }
    bool refuse = true;
};
} // namespace

void TstAppApplication::RestartRefusedByAnUnsavedViewStartsNothing()
{
    XAppTestRoot root;
    int starts = 0;
    // Counts the launch and reports success with one expression: the counter is raised first, so
    // the comparison is true on each call.
    qav::XProcessStarter::Scope starter([&starts](const QString&, const QStringList&) { return ++starts > 0; });
    int questions = 0;
    XModalHook::Scope answers([&questions](const XModalHook::Request& request) {
        ++questions;
        ClickButton(request.object, XLanguage::Tr(16)); // Cancel
        return QVariant();
    });
    bool stayed = false;
    WhenMainWindowShown([&stayed](qav::ui::XMainWindow* window) {
        auto* view = new XRefusingView(window->GetViewDockwidget());
        window->GetViewDockwidget()->AddView(view);
        // Marks the view as changed; without it the window would have nothing to ask about and the
        // restart would go through.
        view->Changed();
        window->Restart();
        // After the cancelled question the window must be open and must have forgotten the
        // restart. A flag that stayed set would turn the next ordinary close into a restart.
        stayed = window->isVisible() && !window->GetIsRestart();
        // Saving is allowed now so that the close below is not refused; the event loop inside Run
        // ends only when the window goes.
        view->refuse = false;
        view->Save();
        window->close();
    });
    qav::XMainSequence::Run(App());
    QVERIFY(stayed);
    // Makes sure the restart was stopped by the question and not for some other reason that would
    // also leave the window open.
    QVERIFY(questions >= 1);
    QCOMPARE(starts, 0);
}

// The generated main creates the QApplication that App() returns. The moc output is included after
// it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstAppApplication)
#include "tst_app_application.moc"
