// The built QavApp as a new user meets it: a child process on an empty data root, local mode.
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "x_app_process.h"
#include "x_test_cloud_server.h"
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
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
    void RefusedWebEngineEndsWithoutACrash();

private:
    QTemporaryDir dir_;
};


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

// As root without its sandbox switched off, QtWebEngine refuses to start and calls exit() while the
// program is setting up its help dock. The program then ends through its statics' destructors,
// which must not touch Qt's database registry, already gone by then: no crash.
void TstAppEndToEnd::RefusedWebEngineEndsWithoutACrash()
{
    if (geteuid() != 0)
        QSKIP("only a root user makes QtWebEngine refuse to start");
    XAppProcess app(dir_.path());
    QVERIFY(app.Start({}, {QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")}));
    QVERIFY(app.GetProcess().waitForFinished(120000));
    QCOMPARE(app.GetProcess().exitStatus(), QProcess::NormalExit);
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

QTEST_MAIN(TstAppEndToEnd)
#include "tst_app_end_to_end.moc"
