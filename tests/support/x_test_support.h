// Fixtures shared by the test executables.
#pragma once
#include <QSqlDatabase>
#include <QString>

namespace qav::test {

// Connection parameters of the MariaDB server that the test command starts on loopback.
struct XMariaDbParams
{
    QString host;
    int port = 0;
    QString user;
    QString password;
    QString database;
};

// Reads the parameters from QAV_TEST_MYSQL_*; false (with the reason) when the test command did not
// start a server. MySQL-labelled tests fail in that case: a missing server is a set-up fault.
bool GetMariaDbParams(XMariaDbParams& params, QString* why = nullptr);

// Opens a new connection named `name` to the test server; check isOpen() and lastError().
QSqlDatabase OpenMariaDb(const QString& name);

} // namespace qav::test
