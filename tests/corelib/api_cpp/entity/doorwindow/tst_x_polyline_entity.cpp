#include <QtTest>
int RunXPolylineEntityTests(int, char**) { return 0; }
