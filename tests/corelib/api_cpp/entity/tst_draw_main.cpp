// Runs the test classes of the drawable entities in one executable.
#include <QCoreApplication>

// Calls six runners one after another under a single application object and returns the sum of
// their results. A runner that reports failures does not stop the ones after it, so one run covers
// all six.
int RunXOpenglBaseEntityTests(int argc, char** argv);
int RunXOpenglMaterialBaseEntityTests(int argc, char** argv);
int RunXStraightLineEntityTests(int argc, char** argv);
int RunXRectangularAndFanEntityTests(int argc, char** argv);
int RunXArcEntityTests(int argc, char** argv);
int RunXCurveEntityTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    failed += RunXOpenglBaseEntityTests(argc, argv);
    failed += RunXOpenglMaterialBaseEntityTests(argc, argv);
    failed += RunXStraightLineEntityTests(argc, argv);
    failed += RunXRectangularAndFanEntityTests(argc, argv);
    failed += RunXArcEntityTests(argc, argv);
    failed += RunXCurveEntityTests(argc, argv);
    return failed;
}
