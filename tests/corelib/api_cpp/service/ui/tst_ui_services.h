// The test classes of the settings, command, log and recent-items services; each runs on the
// database the executable opened (SQLite or MariaDB).
#pragma once
#include "x_test_database.h"

int RunUiConfigTests(qav::test::XTestDatabase& db, int argc, char** argv);
int RunStrCommandTests(qav::test::XTestDatabase& db, int argc, char** argv);
int RunLogTests(qav::test::XTestDatabase& db, int argc, char** argv);
int RunLatelyTests(qav::test::XTestDatabase& db, int argc, char** argv);
