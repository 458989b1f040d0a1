// Runs the window-type script suites (parser and runs) in one executable.
#include <QCoreApplication>
#include <QtTest>
#include <memory>

QObject* NewWindowTypeScriptParseTest();
QObject* NewWindowTypeScriptRunTest();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (auto make : {NewWindowTypeScriptParseTest, NewWindowTypeScriptRunTest}) {
        std::unique_ptr<QObject> suite(make());
        failures += QTest::qExec(suite.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
