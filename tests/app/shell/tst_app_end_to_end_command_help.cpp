// The command line, message log, status bar and help dock of the built QavApp, driven from outside:
// an unknown typed word, F1 over the welcome view, and the welcome view closed and opened again.
#include "x_app_process.h"
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <X11/keysym.h>

using qav::test::XAppProcess;

class TstAppEndToEndCommandHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void CommandLineHelpAndStatusBar();

private:
    QTemporaryDir dir_;
};

namespace {

// The addresses of the pages the program's web engine shows, read from its remote debugging
// service (the engine's own list of pages).
QStringList PageUrls(int port)
{
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json").arg(port))));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QStringList urls;
    for (const QJsonValue& page : QJsonDocument::fromJson(reply->readAll()).array())
        urls << page.toObject().value(QStringLiteral("url")).toString();
    reply->deleteLater();
    return urls;
}

int FreePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace

void TstAppEndToEndCommandHelp::initTestCase()
{
    QVERIFY(dir_.isValid());
    XAppProcess app(dir_.path());
    QString why;
    QVERIFY2(app.CreateDataRoot(&why), qPrintable(why));
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QVERIFY2(app.GrantAllPrivileges(&why), qPrintable(why));
}

void TstAppEndToEndCommandHelp::CommandLineHelpAndStatusBar()
{
    XAppProcess app(dir_.path());
    const int port = FreePort();
    QVERIFY(app.Start({}, {QStringLiteral("QTWEBENGINE_REMOTE_DEBUGGING=127.0.0.1:") + QString::number(port)}));
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    const QRect main = app.GetMainWindowRect();
    QImage screen = app.Grab();
    const QList<QRect> filter = XAppProcess::FindText(screen, QStringLiteral("过滤"), Qt::black, XAppProcess::CommandArea(main));
    QCOMPARE(filter.size(), 1);
    const QPoint commandLine(filter.first().left() - 28, filter.first().center().y());

    // An unknown word: "未定义命令类型", in black.
    app.Click(commandLine);
    app.TypeLine(QStringLiteral("XYZ"));
    QCOMPARE(app.WaitForText(QStringLiteral("未定义命令类型"), XAppProcess::CommandArea(main)).size(), 1);

    // F1 over the welcome view: the help dock opens the welcome view's topic.
    app.MoveTo(XAppProcess::PageArea(main).center());
    app.Key(XK_F1);
    QElapsedTimer timer;
    timer.start();
    QStringList urls;
    while (timer.elapsed() < 20000 && urls.filter(QStringLiteral("#tag48")).isEmpty()) {
        app.Wait(500);
        urls = PageUrls(port);
    }
    QVERIFY2(urls.filter(QStringLiteral("#tag48")).size() == 1, qPrintable(urls.join(QLatin1Char('|'))));
    app.Wait(1500);
    screen = app.Grab();
    // The help dock is the right dock's current one: its title heads the dock.
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("帮助"), Qt::black,
                                   QRect(main.left() + 960, main.top() + 128, main.width() - 960, 28)).size(), 1);
    app.Wait(300);
    app.Click(commandLine);
    app.TypeLine(QStringLiteral("SM")); // the series list, so that the view dock shows its tabs
    app.Wait(1500);
    screen = app.Grab();

    // The welcome view closed (its tab's close button) and opened again from the ribbon's 欢迎: it
    // shows again, and no window of the status bar is left shown after its last step.
    // The welcome view's tab is the first; its close button follows its name.
    const QList<QRect> welcomeTab = XAppProcess::FindText(screen, QStringLiteral("欢迎"), Qt::black, XAppProcess::TabArea(main), 0, true);
    QCOMPARE(welcomeTab.size(), 1);
    app.Click(QPoint(welcomeTab.first().right() + 15, welcomeTab.first().center().y()));
    app.Wait(1000);
    screen = app.Grab();
    // (创建项目 is a button's centred caption)
    QVERIFY(XAppProcess::FindText(screen, QStringLiteral("创建项目"), Qt::black, XAppProcess::PageArea(main), 0, true).isEmpty());
    const QList<QRect> welcomeButton = XAppProcess::FindText(screen, QStringLiteral("欢迎"), Qt::black, XAppProcess::RibbonArea(main));
    QCOMPARE(welcomeButton.size(), 1);
    app.Click(welcomeButton.first().center());
    app.Wait(1000);
    screen = app.Grab(QStringLiteral("command_help_end_to_end"));
    QVERIFY(app.WaitForOnlyMainWindow(6000));
    screen = app.Grab();
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("创建项目"), Qt::black, XAppProcess::PageArea(main), 0, true).size(), 1);
    QVERIFY(app.Terminate());
}

QTEST_MAIN(TstAppEndToEndCommandHelp)
#include "tst_app_end_to_end_command_help.moc"
