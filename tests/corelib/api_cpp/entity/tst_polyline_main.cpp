// Runs the test classes of the window outlines (polyline, points, separators) in one executable.
#include <QCoreApplication>

int RunXPolylinePointEntityTests(int argc, char** argv);
int RunXPolylineEntityTests(int argc, char** argv);
int RunXPolylineRegionTests(int argc, char** argv);
int RunXPolylineNamesTests(int argc, char** argv);
int RunXPolylineSepEntityTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    failed += RunXPolylinePointEntityTests(argc, argv);
    failed += RunXPolylineEntityTests(argc, argv);
    failed += RunXPolylineRegionTests(argc, argv);
    failed += RunXPolylineNamesTests(argc, argv);
    failed += RunXPolylineSepEntityTests(argc, argv);
    return failed;
}
