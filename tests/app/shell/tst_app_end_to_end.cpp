// The built QavApp as a new user meets it: a child process on an empty data root, local mode.
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/repository/x_object_repository.h"
#include "x_app_process.h"
#include "x_test_cloud_server.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <X11/keysym.h>
#include <csignal>
#include <unistd.h>
#include <QtTest>

using qav::test::XAppProcess;

class TstAppEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void FirstStartOpensTheMainWindowAndClosesOnSigterm();
    void SecondStartShowsNoDialog();
    void CloudStartChecksForUpdates();
    void RootStartSwitchesTheWebEngineSandboxOff();
    void ComponentEndingTheProgramGivesTheRootBack();
    void RestartLeavesOnlyTheNewCopysProcesses();
    void DesignerOfADeletedTemplateLetsSigtermEnd();

private:
    QTemporaryDir dir_;
};

namespace {

// A live process of this machine as /proc shows it.
struct XLiveProcess
{
    qint64 pid = 0;
    qint64 parent = 0;
    QByteArray program; // the first word of the command line
    QByteArray commandLine; // the words joined by spaces
};

// The live processes whose environment holds HOME=`home`: those the program started on the test's
// root and everything they started (zombies have no environment left and are not counted).
QList<XLiveProcess> ProcessesWithHome(const QString& home)
{
    const QByteArray needle = QByteArrayLiteral("HOME=") + QFile::encodeName(home);
    QList<XLiveProcess> found;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const qint64 pid = name.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        QFile environment(QStringLiteral("/proc/%1/environ").arg(name));
        if (!environment.open(QIODevice::ReadOnly) || !environment.readAll().split('\0').contains(needle))
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(name));
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(name));
        if (!stat.open(QIODevice::ReadOnly) || !commandLine.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state parent ...": the name may hold spaces and brackets, the last ")" ends it.
        const QByteArray statLine = stat.readAll();
        const QList<QByteArray> fields = statLine.mid(statLine.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 2 || fields.first() == "Z")
            continue;
        XLiveProcess process;
        process.pid = pid;
        process.parent = fields.at(1).toLongLong();
        const QList<QByteArray> words = commandLine.readAll().split('\0');
        process.program = words.value(0);
        process.commandLine = words.join(' ').trimmed();
        found.append(process);
    }
    return found;
}

// Whether `process` is `ancestor` or was started by it, through the parents among `all`.
bool DescendsFrom(const XLiveProcess& process, qint64 ancestor, const QList<XLiveProcess>& all)
{
    qint64 pid = process.pid;
    qint64 parent = process.parent;
    for (int depth = 0; depth < 64; ++depth) {
        if (pid == ancestor)
            return true;
        auto next = std::find_if(all.cbegin(), all.cend(), [parent](const XLiveProcess& p) { return p.pid == parent; });
        if (next == all.cend())
            return parent == ancestor;
        pid = next->pid;
        parent = next->parent;
    }
    return false;
}

bool IsWebEngine(const XLiveProcess& process) { return process.program.endsWith("/QtWebEngineProcess"); }

// Waits up to a minute for the web engine's helpers that the program `pid` started; those found.
QList<XLiveProcess> WaitForWebEngineHelpers(const QString& home, qint64 pid)
{
    QElapsedTimer timer;
    timer.start();
    QList<XLiveProcess> helpers;
    do {
        const QList<XLiveProcess> all = ProcessesWithHome(home);
        for (const XLiveProcess& process : all) {
            if (IsWebEngine(process) && DescendsFrom(process, pid, all))
                helpers.append(process);
        }
        if (helpers.isEmpty())
            XAppProcess::Wait(200);
    } while (helpers.isEmpty() && timer.elapsed() < 60000);
    return helpers;
}

QString Describe(const QList<XLiveProcess>& processes)
{
    QStringList lines;
    for (const XLiveProcess& process : processes)
        lines << QStringLiteral("%1<-%2 %3").arg(process.pid).arg(process.parent).arg(QString::fromLocal8Bit(process.commandLine.left(100)));
    return lines.join(QStringLiteral(" | "));
}

// Ends every process still running on the test's home when the test leaves, as a user's session
// would: the restarted copy is no child of the test, and helpers left over must not outlive it.
struct XHomeSweeper
{
    QString home;
    ~XHomeSweeper()
    {
        for (const XLiveProcess& process : ProcessesWithHome(home))
            ::kill(pid_t(process.pid), SIGTERM);
        QElapsedTimer timer;
        timer.start();
        while (!ProcessesWithHome(home).isEmpty() && timer.elapsed() < 60000)
            XAppProcess::Wait(200);
        for (const XLiveProcess& process : ProcessesWithHome(home))
            ::kill(pid_t(process.pid), SIGKILL);
    }
};

// The first value `sql` reads from the database the test has opened; "<none>" when it reads none.
QString Scalar(const QString& sql)
{
    QSqlQuery query(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
    return query.exec(sql) && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

} // namespace

void TstAppEndToEnd::FirstStartOpensTheMainWindowAndClosesOnSigterm()
{
    QVERIFY(dir_.isValid());
    XAppProcess app(dir_.path());
    const QString data = app.GetDataRoot();
    QVERIFY(app.Start());
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));

    // The screen as the user sees it, kept with the build.
    const QImage image = app.Grab(QStringLiteral("app_first_start")).copy(0, 0, 1200, 800);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() > 20, "the main window is not painted");

    QVERIFY(app.Terminate());

    const QStringList log = app.ReadLog();
    QVERIFY(!log.isEmpty());
    QVERIFY2(log.first().endsWith(QStringLiteral("] ------------程序开始运行------------")), qPrintable(log.first()));
    QVERIFY2(log.last().endsWith(QStringLiteral("] 程序正常退出")), qPrintable(log.last()));
    for (const QString& name : {QStringLiteral("config.dat"), QStringLiteral("history.dat"), QStringLiteral("database.db")})
        QVERIFY2(QFile::exists(QDir(data).filePath(name)), qPrintable(name));

    // Another connection finds what the first start stored.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("end_to_end"));
        db.setDatabaseName(QDir(data).filePath(QStringLiteral("database.db")));
        QVERIFY(db.open());
        QSqlQuery users(db);
        QVERIFY(users.exec(QStringLiteral("SELECT login_name, enterprise_id FROM ")
                           + qav::entity::basics::XUsersEntity().GetTableName()));
        QVERIFY(users.next());
        QCOMPARE(users.value(0).toString(), QStringLiteral("admin"));
        const QString enterpriseId = users.value(1).toString();
        QVERIFY(!users.next());
        QSqlQuery enterprises(db);
        QVERIFY(enterprises.exec(QStringLiteral("SELECT id, name FROM ")
                                 + qav::entity::customer::XEnterpriseEntity().GetTableName()));
        QVERIFY(enterprises.next());
        QCOMPARE(enterprises.value(0).toString(), enterpriseId);
        QCOMPARE(enterprises.value(1).toString(), QStringLiteral("新建企业"));
        // The administrator's role and the shipped base data came with the first start.
        QSqlQuery role(db);
        QVERIFY(role.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE enterprise_id = '%2' AND name = '管理员'")
                              .arg(qav::entity::basics::XRoleEntity().GetTableName(), enterpriseId))
                && role.next());
        QCOMPARE(role.value(0).toInt(), 1);
        QSqlQuery frame(db);
        QVERIFY(frame.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE enterprise_id = '%2' AND name = 'PKK'")
                               .arg(qav::entity::material::XMaterialTypeEntity().GetTableName(), enterpriseId))
                && frame.next());
        QCOMPARE(frame.value(0).toInt(), 1);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("end_to_end"));
}

void TstAppEndToEnd::SecondStartShowsNoDialog()
{
    XAppProcess app(dir_.path());
    QVERIFY(QFile::exists(app.GetDatabasePath()));
    QVERIFY(app.Start());
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    // Nothing but the start-up dialog and the main window was ever shown: no question blocked it.
    for (const QString& title : seen)
        QVERIFY2(title == XAppProcess::MAIN_TITLE || title == QStringLiteral("QavApp"), qPrintable(title));
    QVERIFY(app.Terminate());
    QVERIFY(app.ReadLog().last().endsWith(QStringLiteral("] 程序正常退出")));
}

// Started by root without QTWEBENGINE_DISABLE_SANDBOX, the program switches the web engine's
// sandbox off itself: the main window opens, the engine's helpers run without their sandbox, the
// log says why, and SIGTERM ends it with exit code 0 and the data root's lock given back.
void TstAppEndToEnd::RootStartSwitchesTheWebEngineSandboxOff()
{
    if (geteuid() != 0)
        QSKIP("only for the root user the web engine needs its sandbox off");
    XAppProcess app(dir_.path());
    const QString home = QDir(dir_.path()).filePath(QStringLiteral("home"));
    XHomeSweeper sweeper{home};
    app.SetIsOutputKept(true);
    QVERIFY(app.Start({}, {QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")}));
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen),
             qPrintable(seen.join(QStringLiteral(" | ")) + QLatin1Char('\n')
                        + QString::fromLocal8Bit(app.GetProcess().readAllStandardError())));
    const QList<XLiveProcess> helpers = WaitForWebEngineHelpers(home, app.GetProcess().processId());
    QVERIFY2(!helpers.isEmpty(), qPrintable(Describe(ProcessesWithHome(home))));
    for (const XLiveProcess& helper : helpers)
        QVERIFY2(helper.commandLine.contains("--no-sandbox"), helper.commandLine.constData());
    QVERIFY(app.Terminate());
    const QString terminal = QString::fromLocal8Bit(app.GetProcess().readAllStandardError());
    QVERIFY2(!terminal.contains(QStringLiteral("Running as root")), qPrintable(terminal));
    QVERIFY(!QFileInfo::exists(QDir(app.GetDataRoot()).filePath(QStringLiteral("QavApp.lock"))));
    QCOMPARE(app.ReadLog().filter(QStringLiteral("以root用户运行：网页引擎的沙箱已关闭")).size(), 1);
}

// A component that ends the process with exit() while the program runs (as the web engine does
// when it refuses to start) skips every destructor of the start-up: the data root's lock is still
// given back, the terminal gets the program's own line after the component's, and nothing crashes
// on the way out. The component is a plug-in that ends the process from its Init.
void TstAppEndToEnd::ComponentEndingTheProgramGivesTheRootBack()
{
    XAppProcess app(dir_.path());
    const QString plugin = QDir(app.GetDataRoot()).filePath(QFileInfo(QStringLiteral(QAV_EXIT_PLUGIN_PATH)).fileName());
    QVERIFY(QFile::copy(QStringLiteral(QAV_EXIT_PLUGIN_PATH), plugin));
    app.SetIsOutputKept(true);
    QVERIFY(app.Start());
    const bool ended = app.WaitForEnd();
    QFile::remove(plugin);
    QVERIFY(ended);
    const QString terminal = QString::fromLocal8Bit(app.GetProcess().readAllStandardError());
    QCOMPARE(app.GetProcess().exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.GetProcess().exitCode(), 5);
    const int component = terminal.indexOf(QStringLiteral("test plug-in ends the process"));
    const int own = terminal.indexOf(QStringLiteral("QavApp：程序在运行中被它所用的组件结束（原因见上方该组件的输出），数据文件夹已释放；详情见日志 "));
    QVERIFY2(component >= 0 && own > component, qPrintable(terminal));
    QVERIFY(!QFileInfo::exists(QDir(app.GetDataRoot()).filePath(QStringLiteral("QavApp.lock"))));
}

// Linked to the stand-in service with no newer program: the main window shows, and every request
// carried the client's identity and version.
void TstAppEndToEnd::CloudStartChecksForUpdates()
{
    XAppProcess app(dir_.path());
    QVERIFY(QFile::exists(app.GetDatabasePath()));
    QTemporaryDir serverDir;
    qav::test::XTestCloudServer server;
    QVERIFY(server.Start(serverDir.path()));
    QVERIFY(app.Start({QStringLiteral("--cloud-url"), server.GetRootUrl()}));
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    QVERIFY(app.Terminate());
    const QStringList log = app.ReadLog();
    QCOMPARE(log.filter(QStringLiteral("HTTPS网络链接成功")).size(), 1);
    QCOMPARE(log.filter(QStringLiteral("检查程序更新")).size(), 1);
    const QList<qav::test::XCloudRequest> requests = server.GetRequests();
    QVERIFY(!server.GetRequests(QStringLiteral("/client_c/update/getIsUpdate")).isEmpty());
    for (const qav::test::XCloudRequest& request : requests) {
        const auto& pairs = request.method == QLatin1String("GET") ? request.query : request.form;
        QStringList keys;
        for (int i = 0; i < qMin(5, int(pairs.size())); ++i)
            keys << pairs.at(i).first;
        QCOMPARE(keys, (QStringList{QStringLiteral("belongTo"), QStringLiteral("clientType"), QStringLiteral("mac"),
                                    QStringLiteral("mainVersion"), QStringLiteral("minorVersion")}));
    }
    server.Stop();
}

// 用户中心 → 切换用户 restarts the program from inside: the old copy ends with its web engine
// helpers, and the new copy (asking for the login, which is skipped) shows its main window with
// helpers of its own only.
void TstAppEndToEnd::RestartLeavesOnlyTheNewCopysProcesses()
{
    XAppProcess app(dir_.path());
    QVERIFY(QFile::exists(app.GetDatabasePath()));
    const QString home = QDir(dir_.path()).filePath(QStringLiteral("home"));
    XHomeSweeper sweeper{home};
    QVERIFY(app.Start());
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    const qint64 oldPid = app.GetProcess().processId();

    // The help dock's web engine has started its helpers.
    const QList<XLiveProcess> oldHelpers = WaitForWebEngineHelpers(home, oldPid);
    QVERIFY2(!oldHelpers.isEmpty(), qPrintable(Describe(ProcessesWithHome(home))));
    QElapsedTimer timer;

    // 用户中心 (a ribbon tab) → 切换用户 → 确定.
    const QRect main = app.GetMainWindowRect();
    QImage screen = app.Grab();
    const QList<QRect> tab = XAppProcess::FindText(screen, QStringLiteral("用户中心"), Qt::black, XAppProcess::RibbonTabArea(main), 0, true);
    QCOMPARE(tab.size(), 1);
    app.Click(tab.first().center());
    QList<QRect> button;
    timer.restart();
    do {
        XAppProcess::Wait(300);
        button = XAppProcess::FindText(app.Grab(), QStringLiteral("切换用户"), Qt::black, XAppProcess::RibbonArea(main), 0, true);
    } while (button.isEmpty() && timer.elapsed() < 15000);
    QCOMPARE(button.size(), 1);
    app.Click(button.first().center());
    qav::test::XTopWindow question;
    QVERIFY(app.WaitForWindow(QStringLiteral("提示"), &question, 15000));
    // 确定 is clicked once the box has painted it: a key sent as soon as the box is mapped can
    // still reach the main window, which has the focus until the box is activated.
    QList<QRect> yes;
    timer.restart();
    do {
        XAppProcess::Wait(200);
        yes = XAppProcess::FindText(app.Grab(), QStringLiteral("确定"), Qt::black, question.geometry, 0, true);
    } while (yes.isEmpty() && timer.elapsed() < 15000);
    QCOMPARE(yes.size(), 1);
    app.Click(yes.first().center());

    // The old copy ends normally ...
    const bool ended = app.WaitForEnd();
    if (!ended)
        app.Grab(QStringLiteral("restart_old_copy_running"));
    QVERIFY2(ended, qPrintable(app.ReadLog().mid(qMax(0, int(app.ReadLog().size()) - 15)).join(QLatin1Char('\n'))));
    QCOMPARE(app.GetProcess().exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.GetProcess().exitCode(), 0);

    // ... and the new one asks for the login: agreeing and skipping shows its main window.
    qav::test::XTopWindow login;
    QVERIFY2(app.WaitForWindow(QStringLiteral("登录"), &login, 120000), qPrintable(Describe(ProcessesWithHome(home))));
    XAppProcess::Wait(1000); // the dialog paints its texts
    screen = app.Grab();
    const QList<QRect> agree = XAppProcess::FindText(screen, QStringLiteral("同意"), Qt::black, login.geometry);
    QVERIFY2(!agree.isEmpty(), "no consent box in the login dialog");
    app.Click(agree.first().center());
    XAppProcess::Wait(500);
    const QList<QRect> skip = XAppProcess::FindText(app.Grab(), QStringLiteral("跳过"), Qt::black, login.geometry, 0, true);
    QCOMPARE(skip.size(), 1);
    app.Click(skip.first().center());
    // (the new copy is no child of the test: its main window is waited for on the screen alone)
    QList<qav::test::XTopWindow> windows;
    timer.restart();
    do {
        XAppProcess::Wait(200);
        windows = app.GetProgramWindows();
    } while (!(windows.size() == 1 && windows.first().title == XAppProcess::MAIN_TITLE) && timer.elapsed() < 120000);
    QVERIFY2(windows.size() == 1 && windows.first().title == XAppProcess::MAIN_TITLE,
             qPrintable(windows.isEmpty() ? QStringLiteral("no window") : windows.first().title));
    XAppProcess::Wait(1500); // the first paint settles
    screen = app.Grab(QStringLiteral("app_restarted_main_window"));
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("用户中心"), Qt::black,
                                   XAppProcess::RibbonTabArea(windows.first().geometry), 0, true).size(), 1);

    // Only the new copy and its own helpers are left: none of the old copy's helpers, nothing the
    // old copy started or that names it. The old helpers end once the old copy's sockets close.
    QList<XLiveProcess> all;
    QList<XLiveProcess> stray;
    qint64 newPid = 0;
    timer.restart();
    do {
        all = ProcessesWithHome(home);
        stray.clear();
        newPid = 0;
        for (const XLiveProcess& process : all) {
            if (process.program.endsWith("/QavApp") && process.pid != oldPid)
                newPid = newPid ? -1 : process.pid; // more than one copy is a fault too
        }
        for (const XLiveProcess& process : all) {
            const bool isOld = std::any_of(oldHelpers.cbegin(), oldHelpers.cend(),
                                           [&process](const XLiveProcess& old) { return old.pid == process.pid; });
            if (isOld || process.pid == oldPid || newPid <= 0 || !DescendsFrom(process, newPid, all))
                stray.append(process);
        }
        if (!stray.isEmpty())
            XAppProcess::Wait(250);
    } while (!stray.isEmpty() && timer.elapsed() < 60000);
    QVERIFY2(newPid > 0, qPrintable(Describe(all)));
    QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("left over: ") + Describe(stray)));
    const int helpers = int(std::count_if(all.cbegin(), all.cend(), IsWebEngine));
    QVERIFY2(helpers >= 1 && helpers <= oldHelpers.size(), qPrintable(Describe(all)));

    // The new copy ends on SIGTERM with its helpers (the sweeper would end any left).
    QCOMPARE(::kill(pid_t(newPid), SIGTERM), 0);
    timer.restart();
    while (!ProcessesWithHome(home).isEmpty() && timer.elapsed() < 60000)
        XAppProcess::Wait(200);
    QVERIFY2(ProcessesWithHome(home).isEmpty(), qPrintable(Describe(ProcessesWithHome(home))));
    QVERIFY(app.ReadLog().last().endsWith(QStringLiteral("] 程序正常退出")));
}

// 资源 → 打印模板, 添加, 编辑 opens the new template's designer; 恢复默认 and Ctrl+S store its
// default layout, and 恢复默认 again leaves an edit unsaved. Back in the list the template is
// deleted (确定) and saved. The designer's edit can no longer be stored: SIGTERM ends the program
// by itself, with code 0 and no question left open, and the template's rows are gone.
void TstAppEndToEnd::DesignerOfADeletedTemplateLetsSigtermEnd()
{
    QTemporaryDir dir;
    XAppProcess app(dir.path());
    QString why;
    QVERIFY2(app.CreateDataRoot(&why), qPrintable(why));
    QVERIFY(app.Start());
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    // The program's database, read beside it.
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    const QString templates = QStringLiteral("SELECT COUNT(*) FROM tb_print_template WHERE enterprise_id='%1'")
                                  .arg(app.GetEnterpriseId());
    QCOMPARE(Scalar(templates), QStringLiteral("0"));
    const QRect main = app.GetMainWindowRect();
    const QRect tabs = XAppProcess::TabArea(main);
    const QRect page = XAppProcess::PageArea(main);
    const auto find = [](const QImage& shown, const QString& text, const QRect& within) {
        return XAppProcess::FindText(shown, text, Qt::black, within, 0, true);
    };

    // 资源 → 打印模板: the list, and its 添加 stores a new template at once.
    const QList<QRect> resources = find(app.Grab(), QStringLiteral("资源"), XAppProcess::RibbonTabArea(main));
    QCOMPARE(resources.size(), 1);
    app.Click(resources.first().center());
    const QList<QRect> button = app.WaitForText(QStringLiteral("打印模板"), XAppProcess::RibbonArea(main),
                                                XAppProcess::PATIENCE, Qt::black, 0, true);
    QCOMPARE(button.size(), 1);
    app.Click(button.first().center());
    QImage screen = app.WaitForScreen(
        [&](const QImage& shown) {
            return find(shown, QStringLiteral("打印模板"), tabs).size() == 1 && !find(shown, QStringLiteral("添加"), page).isEmpty();
        },
        QStringLiteral("print_template_list"));
    const QList<QRect> add = find(screen, QStringLiteral("添加"), page);
    QVERIFY(!add.isEmpty());
    app.Click(add.first().center());
    QTRY_COMPARE_WITH_TIMEOUT(Scalar(templates), QStringLiteral("1"), XAppProcess::PATIENCE);
    const QString id = Scalar(QStringLiteral("SELECT id FROM tb_print_template"));
    const QString items = QStringLiteral("SELECT COUNT(*) FROM tb_print_widget WHERE print_template_id='%1'").arg(id);
    screen = app.WaitForScreen([&](const QImage& shown) { return find(shown, QStringLiteral("编辑"), page).size() == 1; },
                               QStringLiteral("print_template_added"));
    const QList<QRect> edit = find(screen, QStringLiteral("编辑"), page);
    QCOMPARE(edit.size(), 1);

    // 编辑: the designer of a new template (type 0) in front.
    app.Click(edit.first().center());
    screen = app.WaitForScreen(
        [&](const QImage& shown) {
            return find(shown, QStringLiteral("采购询价单模板"), tabs).size() == 1
                && find(shown, QStringLiteral("恢复默认"), page).size() == 1;
        },
        QStringLiteral("print_template_designer"));
    const QList<QRect> restore = find(screen, QStringLiteral("恢复默认"), page);
    QCOMPARE(restore.size(), 1);
    const QList<QRect> title = find(screen, QStringLiteral("采购询价单模板"), tabs);
    QCOMPARE(title.size(), 1);
    // The row of the tabs' titles, where the unsaved mark shows.
    const QRect titles(tabs.left(), title.first().top() - 2, tabs.width(), title.first().height() + 4);
    const QColor blue(0, 0, 255);
    const QRect messages = XAppProcess::CommandArea(main);
    app.Click(restore.first().center());
    QImage before = app.Grab();
    app.Key(XK_s, true);
    QVERIFY(app.WaitForNewText(before, QStringLiteral("保存成功"), messages, blue));
    QVERIFY(Scalar(items).toInt() > 0);
    // 恢复默认 again: an edit held unsaved, the tab's title taking the unsaved mark "*".
    before = app.Grab(QStringLiteral("print_template_designer_saved"));
    app.Click(restore.first().center());
    const auto edited = [&](const QImage& shown) { return shown.copy(titles) != before.copy(titles); };
    QVERIFY(edited(app.WaitForScreen(edited, QStringLiteral("print_template_designer_edited"))));

    // The list's tab, its row's delete button (right of 编辑), 确定, and Ctrl+S.
    const QList<QRect> listTab = find(app.Grab(), QStringLiteral("打印模板"), tabs);
    QCOMPARE(listTab.size(), 1);
    app.Click(listTab.first().center());
    screen = app.WaitForScreen([&](const QImage& shown) { return find(shown, QStringLiteral("编辑"), page).size() == 1; },
                               QStringLiteral("print_template_list_again"));
    const QList<QRect> editAgain = find(screen, QStringLiteral("编辑"), page);
    QCOMPARE(editAgain.size(), 1);
    // The delete button is the recycler icon beside 编辑.
    app.Click(editAgain.first().center() + QPoint(48, 0));
    qav::test::XTopWindow question;
    QVERIFY(app.WaitForWindow(QStringLiteral("提示"), &question));
    screen = app.WaitForScreen(
        [&](const QImage& shown) {
            return find(shown, QStringLiteral("是否删除指定数据"), question.geometry).size() == 1
                && find(shown, QStringLiteral("确定"), question.geometry).size() == 1;
        },
        QStringLiteral("print_template_delete_question"));
    const QList<QRect> yes = find(screen, QStringLiteral("确定"), question.geometry);
    QCOMPARE(yes.size(), 1);
    app.Click(yes.first().center());
    QVERIFY(app.WaitForOnlyMainWindow());
    screen = app.WaitForScreen([&](const QImage& shown) { return find(shown, QStringLiteral("编辑"), page).isEmpty(); },
                               QStringLiteral("print_template_deleted"));
    QVERIFY(find(screen, QStringLiteral("编辑"), page).isEmpty());
    before = app.Grab();
    app.Key(XK_s, true);
    QVERIFY(app.WaitForNewText(before, QStringLiteral("保存成功"), messages, blue));
    app.Grab(QStringLiteral("print_template_deleted_saved"));

    // SIGTERM: no question holds the end up.
    const bool ended = app.Terminate(&why);
    if (!ended)
        app.Grab(QStringLiteral("print_template_sigterm_held"));
    QVERIFY2(ended, qPrintable(why));
    QCOMPARE(Scalar(templates), QStringLiteral("0"));
    QCOMPARE(Scalar(items), QStringLiteral("0"));
}

QTEST_MAIN(TstAppEndToEnd)
#include "tst_app_end_to_end.moc"
