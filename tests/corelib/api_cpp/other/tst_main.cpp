// Runs the test classes of the core types in one executable.
#include <QApplication>

int RunXInfoTests(int argc, char** argv);
int RunXMapTests(int argc, char** argv);
int RunXCoreValueRecordsTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv); // the sliding panel record builds widgets
    int failed = 0;
    failed += RunXInfoTests(argc, argv);
    failed += RunXMapTests(argc, argv);
    failed += RunXCoreValueRecordsTests(argc, argv);
    return failed;
}
