// Rows filled into entities hold, property by property, what Qt's own reading and property write
// give for the same stored values: every storage class of SQLite (and NULL) in columns of every
// property type, including values that convert, values that do not, and read-only properties.
#include "entity/x_test_order_entity.h"
#include "entity/x_test_order_line_entity.h"
#include "api_h/tool/x_bean_tool.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QtTest>
#include <ctime>
#include <cstring>
#include <functional>

using qav::core::XBeanTool;

namespace {

// The stored values tried in every column.
const QStringList LITERALS{QStringLiteral("7"),          QStringLiteral("0"),       QStringLiteral("-3"),
                           QStringLiteral("2.5"),        QStringLiteral("'12'"),    QStringLiteral("'abc'"),
                           QStringLiteral("'true'"),     QStringLiteral("''"),      QStringLiteral("NULL"),
                           QStringLiteral("X'0102'"),    QStringLiteral("'2024-01-02 03:04:05'"),
                           QStringLiteral("'2024-01-02'"), QString::fromUtf8("'门窗'"),
                           QStringLiteral("'8c1f2a3e-0000-4000-8000-000000000001'")};

// Whether two property values are the same, doubles to the bit.
bool Same(const QVariant& a, const QVariant& b)
{
    if (a.userType() != b.userType() || a.isNull() != b.isNull())
        return false;
    if (a.userType() == QMetaType::Double) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

// The rows of table t filled into entities of T against entities made from QSqlQuery::value and
// QMetaProperty::write for the same rows (a missing property: a dynamic one, as setProperty makes).
template <typename T>
void CheckFill(const QVector<QString>& columns, int row, const std::function<QString(int)>& describe)
{
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("fill"));
    const QString select = QStringLiteral("SELECT * FROM t ORDER BY row");
    QSqlQuery read(db);
    read.setForwardOnly(true);
    QVERIFY(read.exec(select));
    const QList<T*> filled = XBeanTool::FillEntityByQuery<T>(read, columns, QString());
    QCOMPARE(filled.size(), row);

    QSqlQuery plain(db);
    plain.setForwardOnly(true);
    QVERIFY(plain.exec(select));
    const QMetaObject& meta = T::staticMetaObject;
    for (int r = 0; r < row; ++r) {
        QVERIFY(plain.next());
        T expected;
        for (const QString& column : columns) {
            const QVariant value = XBeanTool::ApplyColumnRule(XBeanTool::GetColumnRule(column),
                                                              plain.value(plain.record().indexOf(column)));
            const int index = meta.indexOfProperty(column.toUtf8().constData());
            if (index >= 0)
                meta.property(index).write(&expected, value);
            else
                expected.setProperty(column.toUtf8().constData(), value);
        }
        for (const QString& column : columns) {
            const QByteArray name = column.toUtf8();
            QVERIFY2(Same(filled.at(r)->property(name.constData()), expected.property(name.constData())),
                     qPrintable(QStringLiteral("row %1 (%2): %3 is %4, wanted %5")
                                    .arg(r)
                                    .arg(describe(r), column, filled.at(r)->property(name.constData()).toString())
                                    .arg(expected.property(name.constData()).toString())));
        }
        QCOMPARE(filled.at(r)->GetEntityState(), 2);
    }
    qDeleteAll(filled);
}

// For each column of T (with a read-only and an unknown one), one row per literal with that literal
// in the column and the others NULL: the filled entity against one made with QSqlQuery::value and
// QMetaProperty::write (the property missing: a dynamic property, as setProperty makes).
template <typename T>
void CompareFill(const QVector<QString>& extra)
{
    QVector<QString> columns = XBeanTool::GetMappingPropertiesVector(&T::staticMetaObject);
    columns += extra;
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("fill"));
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("DROP TABLE IF EXISTS t")));
    QStringList quoted;
    for (const QString& column : columns)
        quoted << XBeanTool::QuoteIdentifier(column);
    QVERIFY2(query.exec(QStringLiteral("CREATE TABLE t (row INTEGER, %1)").arg(quoted.join(QLatin1Char(',')))),
             qPrintable(query.lastError().text()));
    int row = 0;
    for (const QString& column : columns) {
        for (const QString& literal : LITERALS) {
            QVERIFY2(query.exec(QStringLiteral("INSERT INTO t (row, %1) VALUES (%2, %3)")
                                    .arg(XBeanTool::QuoteIdentifier(column)).arg(row++).arg(literal)),
                     qPrintable(query.lastError().text()));
        }
    }
    CheckFill<T>(columns, row, [&columns](int r) {
        return QStringLiteral("%1 = %2").arg(columns.at(r / LITERALS.size()), LITERALS.at(r % LITERALS.size()));
    });
}

// Rows of `literals` (one list per column, the missing ones NULL) stored in turn: consecutive rows
// repeat texts in some columns and change them in others, which the fill answers from the row
// before. Each filled entity matches the property writes of its own row.
template <typename T>
void CompareRepeatedFill(const QMap<QString, QStringList>& literals, int rows)
{
    const QVector<QString> columns = XBeanTool::GetMappingPropertiesVector(&T::staticMetaObject);
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("fill")));
    QVERIFY(query.exec(QStringLiteral("DROP TABLE IF EXISTS t")));
    QStringList quoted;
    for (const QString& column : columns)
        quoted << XBeanTool::QuoteIdentifier(column);
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (row INTEGER, %1)").arg(quoted.join(QLatin1Char(',')))));
    for (int r = 0; r < rows; ++r) {
        QStringList values;
        for (const QString& column : columns)
            values << (literals.contains(column) ? literals.value(column).at(r) : QStringLiteral("NULL"));
        QVERIFY2(query.exec(QStringLiteral("INSERT INTO t (row, %1) VALUES (%2, %3)")
                                .arg(quoted.join(QLatin1Char(',')))
                                .arg(r)
                                .arg(values.join(QLatin1Char(',')))),
                 qPrintable(query.lastError().text()));
    }
    CheckFill<T>(columns, rows, [&literals](int r) {
        QStringList parts;
        for (auto it = literals.constBegin(); it != literals.constEnd(); ++it)
            parts << it.key() + QLatin1Char('=') + it.value().at(r);
        return parts.join(QLatin1Char(' '));
    });
}

} // namespace

class TestBeanToolFill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
    }

    void documentColumnsFillAsPropertyWrites() { CompareFill<qav::test::XTestOrderEntity>({"m_total", "no_such_column"}); }
    void lineColumnsFillAsPropertyWrites() { CompareFill<qav::test::XTestOrderLineEntity>({"m_cost"}); }

    // Equal texts in consecutive rows, broken by NULL, empty texts, the null marker, numbers and
    // other texts, in columns of every rule; date-times on the clock-change days of a zone with
    // summer time (a local time that does not exist, one that exists twice).
    void repeatedTextsFillAsPropertyWrites()
    {
        const QByteArray zone = qgetenv("TZ");
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        const auto restore = qScopeGuard([&] {
            if (hadZone)
                qputenv("TZ", zone);
            else
                qunsetenv("TZ");
            tzset();
        });
        const QString spring = QStringLiteral("'2025-03-30 02:30:00'");
        const QString autumn = QStringLiteral("'2025-10-26 02:30:00'");
        const QString marker = XBeanTool::QuoteText(qav::core::NULL_STRING);
        const QMap<QString, QStringList> order{
            {"id", {"'a'", "'a'", "'b'", "NULL", "NULL", "''", "''", "'b'", "'b'", "'c'", "7", "'7'"}},
            {"createtime", {spring, spring, autumn, autumn, "NULL", "NULL", "''", autumn, "'2025-10-26 02:30:00.500'",
                            "'2025-10-26 02:30:00.500'", "'1970-01-01 00:00:00'", "'1970-01-01 00:00:00'"}},
            {"submit_time", {"'2024-01-02 24:00:00'", "'2024-01-02 24:00:00'", "'abc'", "'abc'", "''", "''", spring,
                             spring, "20000", "'2025-03-30T03:30:00'", "'2025-03-30T03:30:00'", "NULL"}},
            {"order_date", {"'2024-01-02'", "'2024-01-02'", "NULL", "NULL", "'2024-01-02'", "'x'", "'x'", "''", "''",
                            spring, spring, "'2024-01-02'"}},
            {"code", {marker, marker, "'c1'", "'c1'", "'c2'", "'c2'", "NULL", "'c2'", "''", "''", "'门窗'", "'门窗'"}},
            {"amount", {"'12'", "'12'", "12", "'12'", "'x'", "'x'", "NULL", "'12'", "'12'", "''", "''", "3"}},
            {"is_paid", {"'true'", "'true'", "'false'", "'false'", "1", "'1'", "'1'", "NULL", "''", "''", "'true'",
                         "'true'"}}};
        CompareRepeatedFill<qav::test::XTestOrderEntity>(order, 12);
        const QMap<QString, QStringList> line{
            {"order_id", {"'o-1'", "'o-1'", "'o-2'", "NULL", "NULL", "''", "''", marker, marker, "'o-2'", "12", "'12'"}},
            {"createtime", {autumn, autumn, autumn, "NULL", spring, spring, "''", "''", autumn, autumn, spring, spring}},
            {"name", {"'n'", "'n'", "'n'", "''", "''", "NULL", "NULL", "'n'", "'n2'", "'n2'", "'n'", "'n'"}}};
        CompareRepeatedFill<qav::test::XTestOrderLineEntity>(line, 12);
    }

    // A fill that reads neither the id nor the creation time leaves each record the fresh id and
    // current time a new record gets: no two records of the read share an id.
    void columnsWithoutIdentityKeepFreshIds()
    {
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("fill")));
        QVERIFY(query.exec(QStringLiteral("DROP TABLE IF EXISTS t")));
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (row INTEGER, id TEXT, createtime TEXT, code TEXT)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO t VALUES (0, 'a', '2024-01-02 03:04:05', 'c0'), "
                                          "(1, 'a', '2024-01-02 03:04:05', 'c1'), (2, NULL, NULL, 'c2')")));
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const QList<QVector<QString>> reads{{"code"}, {"id", "code"}, {"createtime", "code"}};
        for (const QVector<QString>& columns : reads) {
            QSqlQuery read(QSqlDatabase::database(QStringLiteral("fill")));
            read.setForwardOnly(true);
            QVERIFY(read.exec(QStringLiteral("SELECT * FROM t ORDER BY row")));
            const QList<qav::test::XTestOrderEntity*> rows =
                XBeanTool::FillEntityByQuery<qav::test::XTestOrderEntity>(read, columns, QString());
            const auto cleanup = qScopeGuard([&rows] { qDeleteAll(rows); });
            QCOMPARE(rows.size(), 3);
            QSet<QString> ids;
            for (int r = 0; r < rows.size(); ++r) {
                QCOMPARE(rows.at(r)->GetCode(), QStringLiteral("c%1").arg(r));
                if (!columns.contains(QStringLiteral("id"))) {
                    QCOMPARE(rows.at(r)->GetId().size(), 36);
                    ids.insert(rows.at(r)->GetId());
                }
                if (!columns.contains(QStringLiteral("createtime")))
                    QVERIFY(rows.at(r)->GetCreatetime() >= before);
            }
            if (!columns.contains(QStringLiteral("id")))
                QCOMPARE(ids.size(), 3);
            else
                QCOMPARE(rows.at(0)->GetId(), QStringLiteral("a"));
        }
    }
};

QTEST_GUILESS_MAIN(TestBeanToolFill)
#include "tst_x_bean_tool_fill.moc"
