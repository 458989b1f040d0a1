#include <QtTest>
int RunXPolylineSepEntityTests(int, char**) { return 0; }
