// Date-time texts read from stored rows: every text gives its own local date-time, also when the
// reader answers repeated texts from what it read before.
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_h/tool/x_bean_tool.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using qav::core::XBeanTool;

class TestBeanToolDates : public QObject
{
    Q_OBJECT

private slots:
    // Many more distinct texts than the reader keeps, read in turn and read again in another order:
    // each answer is the date-time of its own text, never one kept for another text.
    void everyTextReadsAsItself()
    {
        const QDateTime start(QDate(2025, 3, 30), QTime(0, 30), Qt::LocalTime);
        QStringList texts;
        QList<QDateTime> expected;
        for (int i = 0; i < 500; ++i) {
            const QDateTime at = start.addSecs(qint64(i) * 397);
            texts << at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            expected << at;
        }
        for (int round = 0; round < 3; ++round) {
            for (int k = 0; k < texts.size(); ++k) {
                const int i = round == 1 ? texts.size() - 1 - k : (k * 7) % texts.size();
                const QDateTime read = XBeanTool::ParseDateTime(texts.at(i));
                QCOMPARE(read.timeSpec(), Qt::LocalTime);
                QCOMPARE(read, expected.at(i));
                QCOMPARE(read.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), texts.at(i));
            }
        }
    }

    // The forms beside the plain one: milliseconds, "T", and texts that are no date-time.
    void formsAndRejects()
    {
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(XBeanTool::ParseDateTime(QStringLiteral("2026-01-02 03:04:05.678")),
                     QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 678), Qt::LocalTime));
            QCOMPARE(XBeanTool::ParseDateTime(QStringLiteral("2026-01-02T03:04:05")),
                     QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::LocalTime));
            QVERIFY(!XBeanTool::ParseDateTime(QStringLiteral("2026-02-30 03:04:05")).isValid());
            QVERIFY(!XBeanTool::ParseDateTime(QStringLiteral("not a time at all")).isValid());
        }
    }

    // A date-time property whose column name carries no date-time rule ("production_date") reads
    // every stored value as the property write's own conversion of that value would: the stored
    // forms, the forms only Qt reads (24:00, a bare date), impossible dates, empty texts and NULL
    // (which Qt does not convert, so the write leaves the property as it was).
    void unruledDateColumnReadsAsQtConverts()
    {
        const QList<QVariant> stored{QStringLiteral("2024-01-02 03:04:05"), QStringLiteral("2024-01-02 03:04:05.250"),
                                     QStringLiteral("2024-01-02T03:04:05"), QStringLiteral("2024-02-30 00:00:00"),
                                     QStringLiteral("2024-01-02 24:00:00"), QStringLiteral("2024-01-02"),
                                     QStringLiteral("2024-01-02 03:04"), QString(""), QStringLiteral("garbage"),
                                     QVariant()};
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dates"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        {
            QSqlQuery make(db);
            QVERIFY(make.exec(QStringLiteral("CREATE TABLE t (n INTEGER, entity_production_date TEXT)")));
            for (int i = 0; i < stored.size(); ++i) {
                QVERIFY(make.prepare(QStringLiteral("INSERT INTO t VALUES (?, ?)")));
                make.addBindValue(i);
                make.addBindValue(stored.at(i));
                QVERIFY(make.exec());
            }
            // Twice over, so that the second round is answered by the reader's memo of texts.
            for (int round = 0; round < 2; ++round) {
                QSqlQuery read(db);
                read.setForwardOnly(true);
                QVERIFY(read.exec(QStringLiteral("SELECT entity_production_date FROM t ORDER BY n")));
                const QDateTime before = QDateTime::currentDateTime();
                QList<qav::entity::jxc::XInStorageItemEntity*> rows =
                    XBeanTool::FillEntityByQuery<qav::entity::jxc::XInStorageItemEntity>(
                        read, {QStringLiteral("production_date")}, QStringLiteral("entity"));
                const QDateTime after = QDateTime::currentDateTime();
                QCOMPARE(rows.size(), stored.size());
                // A value Qt does not convert is refused by the write: such rows keep the default a
                // new record starts with, the time it was made (each row is made new here, as the
                // read leaves out the id and the creation time).
                QList<QDateTime> kept;
                for (int i = 0; i < stored.size(); ++i) {
                    QSqlQuery raw(db);
                    QVERIFY(raw.exec(QStringLiteral("SELECT entity_production_date FROM t WHERE n = %1").arg(i)));
                    QVERIFY(raw.next());
                    QVariant converted = raw.value(0);
                    const QDateTime read = rows.at(i)->GetProductionDate();
                    if (converted.convert(QMetaType::QDateTime)) {
                        QCOMPARE(read, converted.toDateTime());
                        QCOMPARE(read.timeSpec(), converted.toDateTime().timeSpec());
                    } else {
                        kept << read;
                    }
                }
                QVERIFY(!kept.isEmpty());
                for (const QDateTime& read : kept)
                    QVERIFY2(before <= read && read <= after, qPrintable(read.toString(Qt::ISODateWithMs)));
                QCOMPARE(rows.at(0)->GetProductionDate(), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::LocalTime));
                QCOMPARE(rows.at(1)->GetProductionDate().time().msec(), 250);
                qDeleteAll(rows);
            }
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("dates"));
    }
};

QTEST_GUILESS_MAIN(TestBeanToolDates)
#include "tst_x_bean_tool_dates.moc"
