// The built QavApp as a new user meets it: a child process on an empty data root, local mode.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include "x_test_cloud_server.h"
#include <xcb/xcb.h>

class TstAppEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void FirstStartOpensTheMainWindowAndClosesOnSigterm();
    void SecondStartShowsNoDialog();
    void CloudStartChecksForUpdates();

private:
    QTemporaryDir dir_;
};

namespace {

const QString TITLE = QStringLiteral("QAV软件系统(个人版)-新建企业");

// One top-level window of the X server as a window manager would see it.
struct XTopWindow
{
    QString title;
    QString wmClass;
    bool viewable = false;
    int width = 0;
    int height = 0;
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

QByteArray Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr);
    QByteArray value;
    if (reply)
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    free(reply);
    return value;
}

// The top-level windows of the test's X server, read from the server itself (no window manager runs).
QList<XTopWindow> ListTopWindows()
{
    QList<XTopWindow> windows;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return windows;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t netWmName = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, screen->root), nullptr);
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            XTopWindow window;
            window.title = QString::fromUtf8(Property(connection, children[i], netWmName, utf8));
            window.wmClass = QString::fromLatin1(Property(connection, children[i], XCB_ATOM_WM_CLASS, XCB_ATOM_STRING));
            xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, children[i]), nullptr);
            window.viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            free(attributes);
            xcb_get_geometry_reply_t* geometry =
                xcb_get_geometry_reply(connection, xcb_get_geometry(connection, children[i]), nullptr);
            if (geometry) {
                window.width = geometry->width;
                window.height = geometry->height;
            }
            free(geometry);
            windows.append(window);
        }
    }
    free(tree);
    xcb_disconnect(connection);
    return windows;
}

// The viewable windows of QavApp that have a size (Qt's helper windows are 1 × 1 or unmapped).
QList<XTopWindow> ProgramWindows()
{
    QList<XTopWindow> shown;
    for (const XTopWindow& window : ListTopWindows()) {
        if (window.viewable && window.wmClass.contains(QStringLiteral("QavApp")) && window.width > 10)
            shown.append(window);
    }
    return shown;
}

// Waits until the main window is the program's only shown window; the windows seen meanwhile are
// collected in `seen` (titles).
bool WaitForMainWindow(QProcess& process, QStringList& seen, int msec = 120000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < msec && process.state() == QProcess::Running) {
        const QList<XTopWindow> windows = ProgramWindows();
        for (const XTopWindow& window : windows) {
            if (!seen.contains(window.title))
                seen.append(window.title);
        }
        if (windows.size() == 1 && windows.first().title == TITLE)
            return true;
        QTest::qWait(100);
    }
    return false;
}

bool Start(QProcess& process, const QString& root, const QStringList& extra = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QAV_DATA_ROOT"));
    environment.remove(QStringLiteral("QAV_CLOUD_URL"));
    environment.insert(QStringLiteral("HOME"), QDir(root).filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir(root).filePath(QStringLiteral("run")));
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    // The program itself runs with Qt's GL integration (its web and model views need it); Mesa's
    // driver unloads before leaks are reported, so the child runs without leak checks.
    environment.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")).replace(QStringLiteral("detect_leaks=1"),
                                                                                 QStringLiteral("detect_leaks=0")));
    QDir().mkpath(QDir(root).filePath(QStringLiteral("home")));
    QDir().mkpath(QDir(root).filePath(QStringLiteral("run")));
    QFile::setPermissions(QDir(root).filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral(QAV_APP_PATH),
                  QStringList{QStringLiteral("--data-root"), QDir(root).filePath(QStringLiteral("data"))} + extra);
    return process.waitForStarted(30000);
}

bool Terminate(QProcess& process)
{
    process.terminate(); // SIGTERM
    return process.waitForFinished(60000);
}

QStringList ReadLog(const QString& dataRoot)
{
    QFile file(QDir(dataRoot).filePath(QStringLiteral("log/")
                                       + QDate::currentDate().toString(QStringLiteral("yyyy_MM_dd"))
                                       + QStringLiteral(".txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

void TstAppEndToEnd::FirstStartOpensTheMainWindowAndClosesOnSigterm()
{
    QVERIFY(dir_.isValid());
    const QString data = dir_.filePath(QStringLiteral("data"));
    QProcess process;
    QVERIFY(Start(process, dir_.path()));
    QStringList seen;
    QVERIFY2(WaitForMainWindow(process, seen), qPrintable(seen.join(QStringLiteral(" | "))));
    QTest::qWait(1500); // let the first paint settle

    // The screen as the user sees it, kept with the build.
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    QDir().mkpath(QStringLiteral(QAV_SCREENSHOT_DIR));
    QVERIFY(screen.save(QStringLiteral(QAV_SCREENSHOT_DIR) + QStringLiteral("/app_first_start.png")));
    const QImage image = screen.toImage().copy(0, 0, 1200, 800);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() > 20, "the main window is not painted");

    QVERIFY(Terminate(process));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);

    const QStringList log = ReadLog(data);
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
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("end_to_end"));
}

void TstAppEndToEnd::SecondStartShowsNoDialog()
{
    const QString data = dir_.filePath(QStringLiteral("data"));
    QVERIFY(QFile::exists(QDir(data).filePath(QStringLiteral("database.db"))));
    QProcess process;
    QVERIFY(Start(process, dir_.path()));
    QStringList seen;
    QVERIFY2(WaitForMainWindow(process, seen), qPrintable(seen.join(QStringLiteral(" | "))));
    // Nothing but the start-up dialog and the main window was ever shown: no question blocked it.
    for (const QString& title : seen)
        QVERIFY2(title == TITLE || title == QStringLiteral("QavApp"), qPrintable(title));
    QVERIFY(Terminate(process));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(ReadLog(data).last().endsWith(QStringLiteral("] 程序正常退出")));
}

// Linked to the stand-in service with no newer program: the main window shows, and every request
// carried the client's identity and version.
void TstAppEndToEnd::CloudStartChecksForUpdates()
{
    const QString data = dir_.filePath(QStringLiteral("data"));
    QVERIFY(QFile::exists(QDir(data).filePath(QStringLiteral("database.db"))));
    QTemporaryDir serverDir;
    qav::test::XTestCloudServer server;
    QVERIFY(server.Start(serverDir.path()));
    QProcess process;
    QVERIFY(Start(process, dir_.path(), {QStringLiteral("--cloud-url"), server.GetRootUrl()}));
    QStringList seen;
    QVERIFY2(WaitForMainWindow(process, seen), qPrintable(seen.join(QStringLiteral(" | "))));
    QVERIFY(Terminate(process));
    QCOMPARE(process.exitCode(), 0);
    const QStringList log = ReadLog(data);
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

QTEST_MAIN(TstAppEndToEnd)
#include "tst_app_end_to_end.moc"
