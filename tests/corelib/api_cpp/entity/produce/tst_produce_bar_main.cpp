// Runs the test classes of the bar optimisation rows and jobs (no database) in one executable.
#include <QApplication>

int RunXOptimizeRowsTests(int argc, char** argv);
int RunXOptimizeResultEntityTests(int argc, char** argv);
int RunXOptimizeEntityTests(int argc, char** argv);
int RunXOptimizeEntityPrintTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv); // pattern pictures paint text; default layouts build designer items
    int failed = 0;
    failed += RunXOptimizeRowsTests(argc, argv);
    failed += RunXOptimizeResultEntityTests(argc, argv);
    failed += RunXOptimizeEntityTests(argc, argv);
    failed += RunXOptimizeEntityPrintTests(argc, argv);
    return failed;
}
