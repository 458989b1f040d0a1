#include <QtTest>
int RunXPolylinePointEntityTests(int, char**) { return 0; }
