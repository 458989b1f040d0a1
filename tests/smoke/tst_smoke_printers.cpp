// No test reaches a printer of the machine. A print server of the test's own (cupsd on a socket in
// a temporary folder, with its own settings, spool and logs) holds the default queue "Office"; a
// program that prints as the tests do, started with that server's address, lists the queue and
// sends it a job when it is built without the tests' set-up, and under the set-up lists no printer,
// prints through the print dialog into its PDF file and sends the server nothing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct XProbeRun
{
    int exitCode = -1;
    QString output;
};

} // namespace

class TestSmokePrinters : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void printsReachOnlyTheirFiles_data();
    void printsReachOnlyTheirFiles();

private:
    bool Write(const QString& name, const QString& text);
    // The jobs the server received: each leaves its document in the spool ("d…" files).
    int Jobs() const;
    QString ErrorLog() const;
    XProbeRun Run(const QString& probe, const QString& function, const QString& pdf = QString());

    QTemporaryDir root_{QDir::tempPath() + QStringLiteral("/qav-cups-XXXXXX")};
    QProcess server_;
    QString socket_;
};

bool TestSmokePrinters::Write(const QString& name, const QString& text)
{
    QFile file(root_.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

int TestSmokePrinters::Jobs() const
{
    return QDir(root_.filePath(QStringLiteral("spool"))).entryList({QStringLiteral("d*")}, QDir::Files).size();
}

QString TestSmokePrinters::ErrorLog() const
{
    QFile file(root_.filePath(QStringLiteral("log/error_log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().right(3000)) : QString();
}

void TestSmokePrinters::initTestCase()
{
    QVERIFY(root_.isValid());
    // The server is a part of the test set-up, which tools/qav installs (cups-daemon): a machine
    // without it fails here rather than passing a test that proved nothing.
    const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    QVERIFY2(!cupsd.isEmpty(), "no cupsd: install cups-daemon (tools/qav setup does)");
    for (const char* folder : {"conf", "spool/tmp", "cache", "state", "log", "queue"})
        QVERIFY(QDir(root_.path()).mkpath(QLatin1String(folder)));
    socket_ = root_.filePath(QStringLiteral("cups.sock"));
    const QString r = root_.path();
    QVERIFY(Write(QStringLiteral("conf/cups-files.conf"),
                  QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                                 "StateDir %1/state\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                 "PageLog %1/log/page_log\nFileDevice Yes\n")
                      .arg(r)));
    // Only the socket: no network port, no browsing, every job and its document kept.
    QVERIFY(Write(QStringLiteral("conf/cupsd.conf"),
                  QStringLiteral("Listen %1\nBrowsing No\nWebInterface No\nDefaultAuthType None\nLogLevel warn\n"
                                 "PreserveJobFiles Yes\nPreserveJobHistory Yes\n"
                                 "<Location />\nOrder allow,deny\nAllow all\n</Location>\n")
                      .arg(socket_)));
    QVERIFY(Write(QStringLiteral("conf/printers.conf"),
                  QStringLiteral("<DefaultPrinter Office>\nDeviceURI file://%1/queue/office\nState Idle\nAccepting Yes\n"
                                 "Shared No\n</DefaultPrinter>\n")
                      .arg(r)));
    server_.setProcessChannelMode(QProcess::ForwardedChannels);
    server_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), root_.filePath(QStringLiteral("conf/cupsd.conf")),
                          QStringLiteral("-s"), root_.filePath(QStringLiteral("conf/cups-files.conf"))});
    QVERIFY2(server_.waitForStarted(), qPrintable(server_.errorString()));
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(socket_) || server_.state() != QProcess::Running, qPrintable(ErrorLog()), 30000);
    QVERIFY2(server_.state() == QProcess::Running, qPrintable(QStringLiteral("cupsd did not start:\n") + ErrorLog()));
}

void TestSmokePrinters::cleanupTestCase()
{
    if (server_.state() == QProcess::NotRunning)
        return;
    server_.terminate();
    if (!server_.waitForFinished(10000))
        server_.kill();
    server_.waitForFinished(10000);
}

XProbeRun TestSmokePrinters::Run(const QString& probe, const QString& function, const QString& pdf)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), socket_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QAV_PRINT_PROBE_PDF"), pdf);
    // What Qt's print support keeps until exit is no concern of this test.
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer.contains(QLatin1String("detect_leaks="))
                                                           ? QString(sanitizer).replace(QStringLiteral("detect_leaks=1"), QStringLiteral("detect_leaks=0"))
                                                           : sanitizer + QStringLiteral(":detect_leaks=0"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(probe, {function});
    XProbeRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

void TestSmokePrinters::printsReachOnlyTheirFiles_data()
{
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("jobsOnDefaults");
    QTest::newRow("a program of the machine") << QStringLiteral(QAV_PRINT_PROBE_BARE)
                                              << QStringList{QStringLiteral("printer: Office"), QStringLiteral("default: Office")}
                                              << 1;
    QTest::newRow("a test") << QStringLiteral(QAV_PRINT_PROBE) << QStringList{QStringLiteral("default: ")} << 0;
}

// Each probe lists the printers it sees, prints through the print dialog as the tests answer it
// (its PDF entry, chosen by name ahead of a default queue where one is listed) and prints on the
// printer's defaults; only the program without the tests' set-up reaches the queue, and then
// only where it prints on the defaults.
void TestSmokePrinters::printsReachOnlyTheirFiles()
{
    QFETCH(QString, probe);
    QFETCH(QStringList, listed);
    QFETCH(int, jobsOnDefaults);

    const XProbeRun printers = Run(probe, QStringLiteral("printers"));
    QVERIFY2(printers.exitCode == 0, qPrintable(printers.output));
    QStringList seen;
    for (const QString& line : printers.output.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("printer: ")) || line.startsWith(QLatin1String("default: ")))
            seen.append(line);
    QCOMPARE(seen, listed);

    const int before = Jobs();
    const QString pdf = root_.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    const XProbeRun dialog = Run(probe, QStringLiteral("printsThroughDialog"), pdf);
    QVERIFY2(dialog.exitCode == 0, qPrintable(dialog.output));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(4), QByteArray("%PDF"));
    // The probe has ended: a job it sent would be in the spool by now.
    QCOMPARE(Jobs(), before);

    const XProbeRun defaults = Run(probe, QStringLiteral("printsWithDefaults"));
    QVERIFY2(defaults.exitCode == 0, qPrintable(defaults.output));
    QTRY_COMPARE(Jobs(), before + jobsOnDefaults);
    QVERIFY2(server_.state() == QProcess::Running, qPrintable(ErrorLog()));
}

QTEST_GUILESS_MAIN(TestSmokePrinters)
#include "tst_smoke_printers.moc"
