// Rows read through XQueryRowReader hold exactly the values QSqlQuery gives for the same rows: on
// SQLite read from the statement (every storage class, NULL, texts ASCII or not, invalid UTF-8), on
// MariaDB and for queries SQLite cannot hand over through QSqlQuery itself.
#include "api_cpp/other/x_query_row_reader.h"
#include "x_test_support.h"
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <limits>

using qav::core::XQueryRowReader;

namespace {

// The same value, to the bit: type, nullness (also of a text or bytes) and contents.
bool Same(const QVariant& a, const QVariant& b, QString& why)
{
    if (a.isValid() != b.isValid() || a.userType() != b.userType() || a.isNull() != b.isNull()) {
        why = QStringLiteral("type %1/%2 null %3/%4").arg(a.typeName(), b.typeName()).arg(a.isNull()).arg(b.isNull());
        return false;
    }
    switch (a.userType()) {
    case QMetaType::QString:
        why = QStringLiteral("text \"%1\" / \"%2\"").arg(a.toString(), b.toString());
        return a.toString().isNull() == b.toString().isNull() && a.toString() == b.toString();
    case QMetaType::QByteArray:
        why = QStringLiteral("bytes %1 / %2").arg(QString::fromLatin1(a.toByteArray().toHex()),
                                                  QString::fromLatin1(b.toByteArray().toHex()));
        return a.toByteArray().isNull() == b.toByteArray().isNull() && a.toByteArray() == b.toByteArray();
    case QMetaType::Double: {
        const double x = a.toDouble();
        const double y = b.toDouble();
        why = QStringLiteral("real %1 / %2").arg(x, 0, 'g', 17).arg(y, 0, 'g', 17);
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    default:
        why = QStringLiteral("%1 / %2").arg(a.toString(), b.toString());
        return a == b;
    }
}

// Every row of `sql` read by QSqlQuery (forward only, as the reader's callers use it) and by the
// reader over a second execution; `direct` is whether the reader stepped the statement itself.
void CompareReads(QSqlDatabase db, const QString& sql, bool forwardOnly, int wantedRows, bool wantDirect)
{
    QSqlQuery expected(db);
    expected.setForwardOnly(true);
    QVERIFY2(expected.exec(sql), qPrintable(expected.lastError().text()));
    QList<QVector<QVariant>> rows;
    while (expected.next()) {
        QVector<QVariant> row;
        for (int i = 0; i < expected.record().count(); ++i)
            row << expected.value(i);
        rows << row;
    }
    QCOMPARE(rows.size(), wantedRows);

    QSqlQuery query(db);
    query.setForwardOnly(forwardOnly);
    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
    XQueryRowReader reader(query);
    QCOMPARE(reader.GetIsDirect(), wantDirect);
    int read = 0;
    while (reader.Next()) {
        QVERIFY(read < rows.size());
        for (int i = 0; i < rows.at(read).size(); ++i) {
            QString why;
            QVERIFY2(Same(reader.Value(i), rows.at(read).at(i), why),
                     qPrintable(QStringLiteral("row %1 column %2: %3").arg(read).arg(i).arg(why)));
        }
        QVERIFY(!reader.Value(rows.at(read).size()).isValid());
        ++read;
    }
    QCOMPARE(read, rows.size());
    // Past the end it stays there: the statement is not run again, also by a later reader.
    QVERIFY(!reader.Next());
    QVERIFY(!reader.Next());
    XQueryRowReader again(query);
    QVERIFY(!again.Next());
}

// A table holding every storage class of SQLite, NULL, and the texts the conversion could change.
void Seed(QSqlDatabase db)
{
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (n INTEGER, v)")));
    QVERIFY(query.prepare(QStringLiteral("INSERT INTO t (n, v) VALUES (?, ?)")));
    const QList<QVariant> values{
        QVariant(qlonglong(0)), QVariant(qlonglong(-1)), QVariant(std::numeric_limits<qlonglong>::max()),
        QVariant(std::numeric_limits<qlonglong>::min()), QVariant(0.1), QVariant(-0.0), QVariant(1e308),
        QVariant(5e-324), QVariant(12.0), QVariant(QString()), QVariant(QStringLiteral("")),
        QVariant(QStringLiteral("8c1f2a3e-0000-4000-8000-000000000001")), QVariant(QStringLiteral("2024-01-02 03:04:05")),
        QVariant(QString::fromUtf8("门窗 \xc3\xa9 \xf0\x9f\x9a\xaa")), QVariant(QStringLiteral("tab\tand\x7f")),
        QVariant(QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b")), QVariant(QByteArray("\x00\xff\x01", 3)),
        QVariant(QByteArray("plain"))};
    for (int i = 0; i < values.size(); ++i) {
        query.bindValue(0, i);
        query.bindValue(1, values.at(i));
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }
    // What no binding writes: an empty blob, invalid UTF-8 stored as text, an integer-valued text.
    QVERIFY(query.exec(QStringLiteral("INSERT INTO t (n, v) VALUES (100, X''), (101, CAST(X'80FF41C3' AS TEXT)), "
                                      "(102, '42'), (103, ' 7 ')")));
}

} // namespace

class TestQueryRowReader : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        db_.setDatabaseName(dir_.filePath(QStringLiteral("reader.db")));
        QVERIFY(db_.open());
        Seed(db_);
    }

    void cleanup()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("reader"));
        QFile::remove(dir_.filePath(QStringLiteral("reader.db")));
    }

    // Each value as the driver gives it, read from the statement; also computed columns and a
    // column whose rows hold different storage classes.
    void sqliteReadsTheDriversValues()
    {
        CompareReads(db_, QStringLiteral("SELECT n, v, typeof(v), v || '', length(v) FROM t ORDER BY n"), true, 22, true);
        CompareReads(db_, QStringLiteral("SELECT n * 1.5, NULL, CAST(n AS TEXT) FROM t"), true, 22, true);
    }

    // Texts that repeat from row to row (the reader hands the previous string out again), next to
    // texts of the same length that differ, NULL, empty texts, non-ASCII texts and other storage
    // classes: every row still reads as the driver reads it, nullness included.
    void repeatedTextsReadAsTheDriversValues()
    {
        QSqlQuery query(db_);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE r (n INTEGER, v)")));
        QVERIFY(query.exec(QString::fromUtf8(
            "INSERT INTO r (n, v) VALUES (0, 'id-0001'), (1, 'id-0001'), (2, 'id-0002'), (3, NULL), (4, ''), "
            "(5, ''), (6, NULL), (7, '门窗'), (8, '门窗'), (9, '门x'), (10, 'id-0002'), (11, 'id-0002'), "
            "(12, 42), (13, '42'), (14, '42'), (15, X'3432'), (16, '42')")));
        CompareReads(db_, QStringLiteral("SELECT n, v, v FROM r ORDER BY n"), true, 17, true);
        // An empty text as the first text of its column is empty, not null.
        CompareReads(db_, QStringLiteral("SELECT v FROM r WHERE n >= 4 ORDER BY n"), true, 13, true);
        // Each value of t held for all rows of another, and the other's values changing every row.
        CompareReads(db_, QStringLiteral("SELECT a.v, b.v, a.n FROM t a CROSS JOIN t b ORDER BY a.n, b.n"), true,
                     22 * 22, true);
    }

    // Scrollable queries, queries already read from and queries without rows go through QSqlQuery.
    void otherQueriesReadThroughQt()
    {
        CompareReads(db_, QStringLiteral("SELECT n, v FROM t ORDER BY n"), false, 22, false);
        CompareReads(db_, QStringLiteral("SELECT n, v FROM t WHERE n < 0"), true, 0, false);

        QSqlQuery query(db_);
        query.setForwardOnly(true);
        QVERIFY(query.exec(QStringLiteral("SELECT n FROM t ORDER BY n")));
        QVERIFY(query.next());
        XQueryRowReader reader(query);
        QVERIFY(!reader.GetIsDirect());
        QVERIFY(reader.Next());
        QCOMPARE(reader.Value(0), QVariant(qlonglong(1)));
    }

    // A read to the end leaves no lock behind while its query lives on: another connection writes
    // at once (SQLite refuses a commit while any statement still reads).
    void readToTheEndReleasesTheDatabase()
    {
        QSqlQuery query(db_);
        query.setForwardOnly(true);
        QVERIFY(query.exec(QStringLiteral("SELECT n, v FROM t")));
        XQueryRowReader reader(query);
        QVERIFY(reader.GetIsDirect());
        int rows = 0;
        while (reader.Next())
            ++rows;
        QCOMPARE(rows, 22);

        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        writer.setDatabaseName(db_.databaseName());
        writer.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        QVERIFY(writer.open());
        {
            QSqlQuery write(writer);
            QVERIFY2(write.exec(QStringLiteral("INSERT INTO t (n, v) VALUES (200, 'x')")), qPrintable(write.lastError().text()));
        }
        writer.close();
        writer = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    }

private:
    QTemporaryDir dir_;
    QSqlDatabase db_;
};

// The same reads on the MariaDB test server (built as its own test, labelled mysql).
class TestQueryRowReaderMariaDb : public QObject
{
    Q_OBJECT

private slots:
    void mariaDbReadsThroughQt()
    {
        QString why;
        qav::test::XMariaDbParams params;
        QVERIFY2(qav::test::GetMariaDbParams(params, &why), qPrintable(why));
        QSqlDatabase db = qav::test::OpenMariaDb(QStringLiteral("reader"));
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        {
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("DROP TABLE IF EXISTS x_reader")));
            QVERIFY2(query.exec(QStringLiteral("CREATE TABLE x_reader (n BIGINT, v VARCHAR(100) CHARACTER SET utf8mb4, "
                                               "d DOUBLE, b BLOB)")),
                     qPrintable(query.lastError().text()));
            QVERIFY2(query.exec(QString::fromUtf8("INSERT INTO x_reader VALUES (1, 'abc', 0.1, X'00FF'), "
                                                  "(2, '门窗', -2.5, NULL), (3, NULL, NULL, X'')")),
                     qPrintable(query.lastError().text()));
        }
        CompareReads(db, QStringLiteral("SELECT n, v, d, b FROM x_reader ORDER BY n"), true, 3, false);
        QSqlQuery(db).exec(QStringLiteral("DROP TABLE x_reader"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
#ifdef QAV_READER_MARIADB
    TestQueryRowReaderMariaDb test;
#else
    TestQueryRowReader test;
#endif
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_query_row_reader.moc"
