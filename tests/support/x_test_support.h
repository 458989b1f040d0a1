// Fixtures shared by the test executables.
#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QString>
#include <QtTest>

namespace qav::test {

// Connection parameters of the MariaDB server that the test command starts on loopback.
struct XMariaDbParams
{
    QString host;
    int port = 0;
    QString user;
    QString password;
    QString database;
};

// Reads the parameters from QAV_TEST_MYSQL_*; false (with the reason) when the test command did not
// start a server. MySQL-labelled tests fail in that case: a missing server is a set-up fault.
bool GetMariaDbParams(XMariaDbParams& params, QString* why = nullptr);

// Opens a new connection named `name` to the test server; check isOpen() and lastError().
QSqlDatabase OpenMariaDb(const QString& name);

// Where a test keeps a screenshot: the folder "screenshots" beside the test executable (made when
// missing). Deletions still pending run first, so that cells a refresh replaced are gone from the
// picture, as the event loop would have removed them.
inline QString ScreenshotPath(const QString& name)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(20);
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

// Waits as a user would between two commands of the program, whose dispatcher refuses an outside
// command within 200 ms of the previous one ("操作过于频繁"). Deletions and events still pending
// from the last step run first (a closed view's last requests pass through the dispatcher and
// start the buffer again); the wait then spans the whole buffer, and a final pass delivers its
// timer even when the machine is so busy that the wait ended between two passes.
inline void WaitPastCommandBuffer()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QTest::qWait(260);
    QCoreApplication::processEvents();
}

} // namespace qav::test
