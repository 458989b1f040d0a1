// Rows filled into entities hold, property by property, what Qt's own reading and property write
// give for the same stored values: every storage class of SQLite (and NULL) in columns of every
// property type, including values that convert, values that do not, and read-only properties.
#include "entity/x_test_order_entity.h"
#include "entity/x_test_order_line_entity.h"
#include "api_h/tool/x_bean_tool.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <cstring>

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
                     qPrintable(QStringLiteral("row %1 (%2 = %3): %4 is %5, wanted %6")
                                    .arg(r)
                                    .arg(columns.at(r / LITERALS.size()), LITERALS.at(r % LITERALS.size()), column,
                                         filled.at(r)->property(name.constData()).toString())
                                    .arg(expected.property(name.constData()).toString())));
        }
        QCOMPARE(filled.at(r)->GetEntityState(), 2);
    }
    qDeleteAll(filled);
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
};

QTEST_GUILESS_MAIN(TestBeanToolFill)
#include "tst_x_bean_tool_fill.moc"
