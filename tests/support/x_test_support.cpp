// Fixtures shared by the test executables.
#include "x_test_support.h"
#include <QProcessEnvironment>

namespace qav::test {

// Reads the MariaDB test server's settings from the environment and opens named connections with
// them. The settings are read afresh on each call, so nothing is cached between connections.
bool GetMariaDbParams(XMariaDbParams& params, QString* why)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    params.host = env.value(QStringLiteral("QAV_TEST_MYSQL_HOST"));
    params.port = env.value(QStringLiteral("QAV_TEST_MYSQL_PORT")).toInt();
    params.user = env.value(QStringLiteral("QAV_TEST_MYSQL_USER"));
    params.password = env.value(QStringLiteral("QAV_TEST_MYSQL_PASSWORD"));
    params.database = env.value(QStringLiteral("QAV_TEST_MYSQL_DATABASE"));
    // An empty password is accepted. A port that is unset or not a number becomes 0 through
    // toInt() and is refused here.
    if (params.host.isEmpty() || params.port <= 0 || params.user.isEmpty() || params.database.isEmpty()) {
        if (why)
            *why = QStringLiteral("no MariaDB test server: run the tests through 'tools/qav test' "
                                  "(it starts one on loopback and sets QAV_TEST_MYSQL_*)");
        return false;
    }
    return true;
}

QSqlDatabase OpenMariaDb(const QString& name)
{
    XMariaDbParams params;
    GetMariaDbParams(params);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    db.setHostName(params.host);
    db.setPort(params.port);
    db.setUserName(params.user);
    db.setPassword(params.password);
    db.setDatabaseName(params.database);
    // The result is not checked here: a failed open still returns the handle, which carries the
    // error for the caller to read.
    db.open();
    return db;
}

} // namespace qav::test
