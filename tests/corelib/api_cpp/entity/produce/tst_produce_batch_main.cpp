// Runs the test classes of batches, process drawings, plan lines and semi-finished goods (no
// database) in one executable.
#include <QApplication>

int RunProcessDrawEntityTests(int argc, char** argv);
int RunBatchPrintTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv); // default layouts build designer items
    int failed = 0;
    failed += RunProcessDrawEntityTests(argc, argv);
    failed += RunBatchPrintTests(argc, argv);
    return failed;
}
