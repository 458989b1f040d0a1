// Date-time texts read from stored rows: every text gives its own local date-time, also when the
// reader answers repeated texts from what it read before.
#include "api_h/tool/x_bean_tool.h"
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
};

QTEST_GUILESS_MAIN(TestBeanToolDates)
#include "tst_x_bean_tool_dates.moc"
