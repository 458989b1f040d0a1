// The data root as the built QavApp holds it: a second program on a root that a running one holds
// is refused on the terminal and in a message box with its own exit code, the first one goes on;
// the lock of a program that was killed is taken over; a read-only root is said the same way.
#include "x_app_process.h"
#include "x_main_sequence.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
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

} // namespace

class TstAppEndToEndDataRoot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void SecondProgramOnAHeldRootIsRefused();
    void LockOfAKilledProgramIsTakenOver();
    void ReadOnlyRootIsSaidAndFails();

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

QTEST_MAIN(TstAppEndToEndDataRoot)
#include "tst_app_end_to_end_data_root.moc"
