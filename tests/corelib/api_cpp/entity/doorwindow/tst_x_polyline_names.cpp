#include <QtTest>
int RunXPolylineNamesTests(int, char**) { return 0; }
