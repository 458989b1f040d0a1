// Runs the test classes of the user-interface services on one database.
#include "tst_ui_services.h"
#include <QApplication>
#include <QtTest>

int main(int argc, char** argv)
{
    QApplication app(argc, argv); // fonts of the settings and the log table need the GUI side
    const QStringList classes{"XUiConfigEntity", "XStrCommandUsersEntity", "XSystemLogEntity", "XUsersLogEntity",
                              "XLatelyEntity",   "XUsersEntity"};
    qav::test::XTestDatabase db;
    QString why;
#if defined(QAV_TEST_MYSQL)
    const bool opened = db.Open(qav::core::XDST_MYSQL, QStringLiteral("ui_services"), classes, &why);
#else
    const bool opened = db.Open(qav::core::XDST_SQLITE, QStringLiteral("ui_services"), classes, &why);
#endif
    if (!opened) {
        qCritical("database: %s", qPrintable(why));
        return 1;
    }
    int failures = 0;
    failures += RunUiConfigTests(db, argc, argv);
    failures += RunStrCommandTests(db, argc, argv);
    failures += RunLogTests(db, argc, argv);
    failures += RunLatelyTests(db, argc, argv);
    db.Close();
    return failures;
}
