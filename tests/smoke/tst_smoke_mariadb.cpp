// The MariaDB server of the test command answers through Qt's MySQL driver.
#include "x_test_support.h"
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// Proves with one temporary table that the driver loads, the server accepts the connection and
// Chinese text survives the trip there and back.
class TestSmokeMariadb : public QObject
{
    Q_OBJECT
private slots:
    void roundTripsARow()
    {
        QString why;
        qav::test::XMariaDbParams params;
        QVERIFY2(qav::test::GetMariaDbParams(params, &why), qPrintable(why));
        {
            // The inner block ends the life of the query and the connection handle before
            // removeDatabase below, because Qt warns and leaves queries broken when a connection
            // is removed while in use.
            QSqlDatabase db = qav::test::OpenMariaDb(QStringLiteral("smoke"));
            QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
            QSqlQuery query(db);
            // A temporary table belongs to this connection, so repeated runs do not collide.
            QVERIFY(query.exec("CREATE TEMPORARY TABLE tb_smoke (id VARCHAR(36), name TEXT)"));
            QVERIFY(query.exec("INSERT INTO tb_smoke VALUES ('a', '门窗')"));
            QVERIFY(query.exec("SELECT name FROM tb_smoke WHERE id = 'a'"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("门窗"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("smoke"));
    }
};

QTEST_GUILESS_MAIN(TestSmokeMariadb)
#include "tst_smoke_mariadb.moc"
