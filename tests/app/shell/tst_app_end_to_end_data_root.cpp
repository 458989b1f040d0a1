// The data root as the built QavApp holds it: a second program on a root that a running one holds
// is refused on the terminal and in a message box with its own exit code, the first one goes on;
// the lock of a program that was killed is taken over; a read-only root is said the same way; a
// first start killed before its base data was stored has it imported by the next start; a program
// ended on a full disk keeps its state files as they were and says so with its own exit code; a
// first start that finds too little room stops before its main window, says why, and the next
// start with room completes it.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_object_repository.h"
#include "resources/x_app_resources.h"
#include "resources/x_local_base_data.h"
#include "x_app_process.h"
#include "x_application.h"
#include "x_full_disk.h"
#include "x_main_sequence.h"
#include "x_test_cloud_server.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <X11/keysym.h>
#include <csignal>
#include <unistd.h>

using qav::test::XAppProcess;
using qav::test::XTopWindow;

namespace {

// Answers the refusal's message box as a person would (the pointer on it, Return for its one
// button), then waits for the program's end; its terminal text.
QString DismissRefusal(XAppProcess& app, const QString& screenshot)
{
    XTopWindow box;
    if (!app.WaitForWindow(QStringLiteral("提示"), &box, 60000))
        return QStringLiteral("<no message box>");
    app.Wait(300);
    app.Grab(screenshot);
    app.MoveTo(box.geometry.center());
    app.Wait(100);
    app.Key(XK_Return);
    if (!app.GetProcess().waitForFinished(30000))
        return QStringLiteral("<still running>");
    return QString::fromLocal8Bit(app.GetProcess().readAllStandardError());
}

bool Run(const QString& program, const QStringList& arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The rows of `table` (those matching `where` when given) in the database the test has opened; -1
// when the query fails.
int CountRows(const QString& table, const QString& where = QString())
{
    QSqlQuery query(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + table
                        + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

// The folder of the file dialogs that the login configuration of the data root remembers, read
// with the program's own reader (empty when config.dat is not one whole configuration).
QString StoredDialogFolder(const QString& root)
{
    qav::core::XDataRoot::SetPath(root);
    qav::X_APPLICATION.Reset();
    qav::X_APPLICATION.LoadConfig();
    return qav::X_APPLICATION.fileDialogFolder;
}

// Starts the program again on the root of `app` and waits until its main window's command dock
// (at the lower right of the stretched window) says "初始化完成", keeping the screenshot `shot`;
// false with the log's last lines in `why` when it does not.
bool StartAndWaitForInitialised(XAppProcess& app, const QString& shot, QString* why)
{
    QStringList seen;
    if (!app.Start() || !app.WaitForMainWindow(&seen)) {
        *why = seen.join(QStringLiteral(" | "));
        return false;
    }
    const QRect main = app.StretchMainWindow(QGuiApplication::primaryScreen()->geometry());
    const QRect commands(main.right() - 340, main.bottom() - 220, 340, 180);
    const bool said = !app.WaitForText(QStringLiteral("初始化完成"), commands, 60000).isEmpty();
    app.Grab(shot);
    if (!said)
        *why = app.ReadLog().mid(qMax(0, app.ReadLog().size() - 15)).join(QLatin1Char('\n'));
    return said;
}

} // namespace

class TstAppEndToEndDataRoot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void SecondProgramOnAHeldRootIsRefused();
    void LockOfAKilledProgramIsTakenOver();
    void ReadOnlyRootIsSaidAndFails();
    void FirstStartKilledBeforeItsBaseDataGetsItAtTheNextStart();
    void StateFilesOnAFullDiskKeepTheirLastContent();
    void FirstStartOnANearlyFullDiskIsSaidAndCompletedNext_data();
    void FirstStartOnANearlyFullDiskIsSaidAndCompletedNext();

private:
    QTemporaryDir dir_;
};

void TstAppEndToEndDataRoot::initTestCase()
{
    QVERIFY(dir_.isValid());
    XAppProcess app(dir_.path());
    QString why;
    QVERIFY2(app.CreateDataRoot(&why), qPrintable(why));
    // A normal end gives the root back.
    QVERIFY(!QFileInfo::exists(QDir(app.GetDataRoot()).filePath(QStringLiteral("QavApp.lock"))));
}

void TstAppEndToEndDataRoot::SecondProgramOnAHeldRootIsRefused()
{
    XAppProcess first(dir_.path());
    QVERIFY(first.Start());
    QStringList seen;
    QVERIFY2(first.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    const QFileInfo database(first.GetDatabasePath());
    const QDateTime written = database.lastModified();

    XAppProcess second(dir_.path());
    second.SetIsOutputKept(true);
    QVERIFY(second.Start());
    const QString terminal = DismissRefusal(second, QStringLiteral("data_root_in_use"));
    QVERIFY2(terminal.contains(QStringLiteral("QavApp：数据文件夹正被另一个运行中的QavApp使用，程序没有启动")),
             qPrintable(terminal));
    QVERIFY2(terminal.contains(second.GetDataRoot()), qPrintable(terminal));
    // The program has no server database to send anyone to.
    QVERIFY2(!terminal.contains(QStringLiteral("服务器数据库")), qPrintable(terminal));
    QCOMPARE(second.GetProcess().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.GetProcess().exitCode(), qav::XMainSequence::DATA_ROOT_IN_USE_EXIT_CODE);

    // The first program holds on, its window the only one, and the database is as it left it.
    QCOMPARE(first.GetProcess().state(), QProcess::Running);
    QVERIFY(first.WaitForOnlyMainWindow());
    QCOMPARE(QFileInfo(first.GetDatabasePath()).lastModified(), written);
    QVERIFY(first.Terminate());
}

void TstAppEndToEndDataRoot::LockOfAKilledProgramIsTakenOver()
{
    XAppProcess killed(dir_.path());
    QVERIFY(killed.Start());
    QVERIFY(killed.WaitForMainWindow());
    ::kill(pid_t(killed.GetProcess().processId()), SIGKILL);
    QVERIFY(killed.GetProcess().waitForFinished(30000));
    QVERIFY(QFileInfo::exists(QDir(killed.GetDataRoot()).filePath(QStringLiteral("QavApp.lock"))));

    XAppProcess next(dir_.path());
    QVERIFY(next.Start());
    QStringList seen;
    QVERIFY2(next.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    QVERIFY(next.Terminate());
}

// The root is made read-only the way a mount does it (as root, file modes do not stop writes):
// bound onto itself and remounted read-only. Without root the modes do.
void TstAppEndToEndDataRoot::ReadOnlyRootIsSaidAndFails()
{
    QTemporaryDir dir;
    XAppProcess app(dir.path());
    QString why;
    QVERIFY2(app.CreateDataRoot(&why), qPrintable(why));
    const QString root = app.GetDataRoot();
    bool mounted = false;
    if (::geteuid() == 0) {
        mounted = Run(QStringLiteral("mount"), {QStringLiteral("--bind"), root, root});
        if (mounted && !Run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), root})) {
            Run(QStringLiteral("umount"), {root});
            mounted = false;
        }
        if (!mounted)
            QSKIP("this machine does not let the test mount a read-only folder");
    } else {
        QVERIFY(QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const qint64 size = QFileInfo(app.GetDatabasePath()).size();
    app.SetIsOutputKept(true);
    QVERIFY(app.Start());
    const QString terminal = DismissRefusal(app, QStringLiteral("data_root_read_only"));
    const int code = app.GetProcess().exitCode();
    if (mounted)
        Run(QStringLiteral("umount"), {root});
    else
        QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY2(terminal.contains(QStringLiteral("QavApp：数据文件夹不能写入，程序没有启动：") + root), qPrintable(terminal));
    QCOMPARE(code, qav::XMainSequence::DATA_ROOT_NOT_WRITABLE_EXIT_CODE);
    QCOMPARE(QFileInfo(app.GetDatabasePath()).size(), size);
}

// The first start is killed (-9) after the enterprise is stored and before its base data is: it
// is held there by a cloud service that never answers the base-data request. The next start, in
// local mode, imports the shipped base data and its command dock ends with "初始化完成"; the start
// after that imports nothing, also when the user has deleted the material types meanwhile.
void TstAppEndToEndDataRoot::FirstStartKilledBeforeItsBaseDataGetsItAtTheNextStart()
{
    QTemporaryDir dir;
    XAppProcess app(dir.path());
    qav::test::XTestCloudServer server;
    QTemporaryDir serverDir;
    QVERIFY(server.Start(serverDir.path()));
    const QString baseData = QStringLiteral("/client_c/resources/localBaseDataInit");
    server.SetPathMode(baseData, qav::test::XCloudMode::NoAnswer);
    QVERIFY(app.Start({QStringLiteral("--cloud-url"), server.GetRootUrl()}));
    QElapsedTimer timer;
    timer.start();
    while (server.GetRequests(baseData).isEmpty() && app.GetProcess().state() == QProcess::Running
           && timer.elapsed() < 120000)
        XAppProcess::Wait(100);
    QVERIFY2(!server.GetRequests(baseData).isEmpty(), "the first start asked for no base data");
    ::kill(pid_t(app.GetProcess().processId()), SIGKILL);
    QVERIFY(app.GetProcess().waitForFinished(30000));
    server.Stop();

    const QString types = qav::entity::material::XMaterialTypeEntity().GetTableName();
    QString why;
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QCOMPARE(CountRows(qav::entity::customer::XEnterpriseEntity().GetTableName()), 1);
    QCOMPARE(CountRows(types), 0);
    app.CloseDatabase();

    // The next start finishes the first import with the shipped base data.
    QVERIFY2(StartAndWaitForInitialised(app, QStringLiteral("first_start_killed_next_start"), &why), qPrintable(why));
    QVERIFY(app.Terminate());
    qav::InitAppResources();
    QJsonObject shipped;
    qav::core::XInfo info;
    QVERIFY2(qav::XLocalBaseData::Read(shipped, info), qPrintable(info.GetInfo()));
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    const int shippedTypes = shipped.value(QStringLiteral("materialTypeList")).toArray().size();
    QVERIFY(shippedTypes > 0);
    QCOMPARE(CountRows(types), shippedTypes);
    QCOMPARE(CountRows(qav::entity::material::XMaterialEntity().GetTableName()),
             shipped.value(QStringLiteral("materialList")).toArray().size());
    QCOMPARE(CountRows(qav::entity::doorwindow::XPolylineRegionTypeEntity().GetTableName()),
             shipped.value(QStringLiteral("polylineRegionTypeList")).toArray().size());
    // The user deletes the material types on purpose: the next start leaves them deleted.
    QSqlQuery remove(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
    QVERIFY(remove.exec(QStringLiteral("DELETE FROM ") + types));
    app.CloseDatabase();
    const int logged = app.ReadLog().size();
    QVERIFY(app.Start());
    QVERIFY(app.WaitForMainWindow());
    QVERIFY(app.Terminate());
    QVERIFY(app.ReadLog().mid(logged).filter(QStringLiteral("首次导入没有完成")).isEmpty());
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QCOMPARE(CountRows(types), 0);
    app.CloseDatabase();
}

// A data root with a stored login configuration (it remembers a folder of the file dialogs); the
// disk fills up while the program runs, and SIGTERM ends it. config.dat and history.dat keep their
// bytes, the terminal names each file that was not saved and why, the log does not call the end
// normal, and the exit code is the one of unsaved state files. The next start, with room again,
// reads the old config.dat whole: its normal end writes the remembered folder back.
void TstAppEndToEndDataRoot::StateFilesOnAFullDiskKeepTheirLastContent()
{
    qav::test::XFullDisk disk;
    QString why;
    if (!disk.Mount(QStringLiteral("64m"), &why))
        QSKIP(qPrintable(why));
    XAppProcess app(disk.GetPath());
    QVERIFY2(app.CreateDataRoot(&why), qPrintable(why));
    const QString folder = QStringLiteral("/srv/车间图纸");
    StoredDialogFolder(app.GetDataRoot());
    qav::X_APPLICATION.fileDialogFolder = folder;
    QVERIFY(qav::X_APPLICATION.SaveConfig(nullptr));
    const QString config = qav::XApplication::GetConfigFilePath();
    const QString history = qav::XApplication::GetHistoryFilePath();
    const QByteArray storedConfig = ReadAll(config);
    const QByteArray storedHistory = ReadAll(history);
    QVERIFY(storedConfig.size() > 100);
    QCOMPARE(StoredDialogFolder(app.GetDataRoot()), folder);

    app.SetIsOutputKept(true);
    QVERIFY(app.Start());
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    const int logged = app.ReadLog().size();
    QVERIFY(disk.Fill());
    app.GetProcess().terminate(); // SIGTERM
    const bool ended = app.GetProcess().waitForFinished(60000);
    QVERIFY(disk.Free());
    QVERIFY(ended);
    const QString terminal = QString::fromLocal8Bit(app.GetProcess().readAllStandardError());
    QCOMPARE(app.GetProcess().exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.GetProcess().exitCode(), qav::XMainSequence::STATE_FILES_NOT_SAVED_EXIT_CODE);
    QCOMPARE(ReadAll(config), storedConfig);
    QCOMPARE(ReadAll(history), storedHistory);
    for (const QString& file : {config, history})
        QVERIFY2(terminal.contains(QStringLiteral("状态文件没有保存，原来的文件保持不变：") + file
                                   + QStringLiteral("（No space left on device）")),
                 qPrintable(terminal));
    QVERIFY2(terminal.contains(QStringLiteral("程序没有正常退出，详情见日志 ")), qPrintable(terminal));
    // The log takes what the full disk still lets it: never the line of a normal end.
    QVERIFY(app.ReadLog().mid(logged).filter(QStringLiteral("程序正常退出")).isEmpty());
    // The next files left beside the state files by the failed writes are gone.
    const QStringList left = QDir(app.GetDataRoot()).entryList({QStringLiteral("*.dat.*")}, QDir::Files | QDir::Hidden);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));

    QVERIFY(app.Start());
    QVERIFY(app.WaitForMainWindow());
    QVERIFY(app.Terminate());
    QVERIFY(app.ReadLog().last().endsWith(QStringLiteral("] 程序正常退出")));
    QCOMPARE(StoredDialogFolder(app.GetDataRoot()), folder);
}

// Free sizes that make the first start fail at different steps: too little for the tables, room
// for the tables but not for the administrator and the first enterprise.
void TstAppEndToEndDataRoot::FirstStartOnANearlyFullDiskIsSaidAndCompletedNext_data()
{
    QTest::addColumn<int>("freeKb");
    for (int kb : {600, 1300, 1900})
        QTest::newRow(qPrintable(QStringLiteral("%1 KB free").arg(kb))) << kb;
}

// A first start on an empty data root whose disk has only a little room left ends before the main
// window, whichever step finds no room: the terminal's line and the message box name the reason and
// the data root, the log keeps the line as an error, and the exit code is the one of a stopped
// start. With room again, the next start opens the main window on the enterprise "新建企业" of the
// administrator "admin" with the shipped base data, whatever the failed start left behind.
void TstAppEndToEndDataRoot::FirstStartOnANearlyFullDiskIsSaidAndCompletedNext()
{
    QFETCH(int, freeKb);
    qav::test::XFullDisk disk;
    QString why;
    if (!disk.Mount(QStringLiteral("24m"), &why))
        QSKIP(qPrintable(why));
    // Only the data root is on the small disk; the program's home and runtime folders are not.
    QTemporaryDir dir;
    QVERIFY(QFile::link(disk.GetPath(), QDir(dir.path()).filePath(QStringLiteral("data"))));
    XAppProcess app(dir.path());
    const QString root = app.GetDataRoot();
    QVERIFY(disk.FillLeaving(qint64(freeKb) * 1024));
    app.SetIsOutputKept(true);
    QVERIFY(app.Start());
    const QString terminal = DismissRefusal(app, QStringLiteral("first_start_full_disk_%1k").arg(freeKb));
    const int code = app.GetProcess().exitCode();
    const QStringList log = app.ReadLog();
    QVERIFY(disk.Free());

    QCOMPARE(code, qav::XMainSequence::STARTUP_FAILED_EXIT_CODE);
    const QRegularExpression stopLine(QStringLiteral("QavApp：程序没有启动（(.+)），数据文件夹：%1；详情见日志 [^\n]+")
                                          .arg(QRegularExpression::escape(root)));
    const QRegularExpressionMatch said = stopLine.match(terminal);
    QVERIFY2(said.hasMatch(), qPrintable(terminal));
    // The reason is the database's: the disk is full.
    const QString reason = said.captured(1);
    QVERIFY2(reason.contains(QStringLiteral("disk is full")) || reason.contains(qav::core::XLanguage::Tr(30002)),
             qPrintable(reason));
    qInfo().noquote() << "the start stopped at:" << reason;
    const QStringList errors = log.filter(QRegularExpression(QStringLiteral("^\\[严重:")));
    QVERIFY2(!errors.filter(said.captured(0)).isEmpty(), qPrintable(log.join(QLatin1Char('\n'))));
    QVERIFY(log.filter(QStringLiteral("程序正常退出")).isEmpty());

    app.SetIsOutputKept(false);
    QVERIFY2(StartAndWaitForInitialised(app, QStringLiteral("first_start_full_disk_%1k_next_start").arg(freeKb), &why),
             qPrintable(why));
    QVERIFY(app.Terminate());
    qav::InitAppResources();
    QJsonObject shipped;
    qav::core::XInfo info;
    QVERIFY2(qav::XLocalBaseData::Read(shipped, info), qPrintable(info.GetInfo()));
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    // One administrator in one enterprise, holding the one administrator role.
    const QString enterprises = qav::entity::customer::XEnterpriseEntity().GetTableName();
    QCOMPARE(CountRows(enterprises), 1);
    QCOMPARE(CountRows(qav::entity::basics::XUsersEntity().GetTableName()), 1);
    QCOMPARE(CountRows(qav::entity::basics::XUsersEntity().GetTableName(),
                       QStringLiteral("login_name = 'admin' AND enterprise_id IN (SELECT id FROM %1)").arg(enterprises)),
             1);
    QCOMPARE(CountRows(qav::entity::basics::XUsersRoleEntity().GetTableName()), 1);
    for (const auto& [table, key] :
         {std::pair<QString, const char*>{qav::entity::material::XMaterialTypeEntity().GetTableName(), "materialTypeList"},
          {qav::entity::material::XMaterialEntity().GetTableName(), "materialList"},
          {qav::entity::doorwindow::XPolylineRegionTypeEntity().GetTableName(), "polylineRegionTypeList"}})
        QCOMPARE(CountRows(table), shipped.value(QLatin1String(key)).toArray().size());
    app.CloseDatabase();
}

QTEST_MAIN(TstAppEndToEndDataRoot)
#include "tst_app_end_to_end_data_root.moc"
