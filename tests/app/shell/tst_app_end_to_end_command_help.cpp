// The command line, message log, status bar and help dock of the built QavApp, driven from outside.
#include "x_app_process.h"
#include <QTemporaryDir>
#include <QtTest>
#include <X11/keysym.h>

using qav::test::XAppProcess;

class TstAppEndToEndCommandHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void Explore();

private:
    QTemporaryDir dir_;
};

void TstAppEndToEndCommandHelp::initTestCase()
{
    QVERIFY(dir_.isValid());
    XAppProcess app(dir_.path());
    QString why;
    QVERIFY2(app.CreateDataRoot(&why), qPrintable(why));
}

void TstAppEndToEndCommandHelp::Explore()
{
    XAppProcess app(dir_.path());
    QVERIFY(app.Start());
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    app.Grab(QStringLiteral("explore_help"));
    QVERIFY(app.Terminate());
}

QTEST_MAIN(TstAppEndToEndCommandHelp)
#include "tst_app_end_to_end_command_help.moc"
