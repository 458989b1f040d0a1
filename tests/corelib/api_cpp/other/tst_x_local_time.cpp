// Local date-times built from a day's kept conversion are the values Qt's own constructor builds, in
// a zone with summer time: ordinary days, both clock-change days, 1970-01-01, years past 2038.
#include "api_cpp/other/x_local_time.h"
#include <QtTest>
#include <cstring>
#include <ctime>

using qav::core::XLocalTime;

namespace {

// Sets TZ for the life of the object (tzset, as Qt does before each conversion), then restores it.
class XZone
{
public:
    explicit XZone(const char* zone) : old_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~XZone()
    {
        if (had_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray old_;
    bool had_;
};

QByteArray Bytes(const QDateTime& at)
{
    return QByteArray(reinterpret_cast<const char*>(&at), int(sizeof at));
}

// Equal in every respect a reader can see, and in the stored word itself.
void CompareWithQt(const QDate& date, const QTime& time)
{
    const QDateTime expected(date, time, Qt::LocalTime);
    const QDateTime made = XLocalTime::LocalDateTime(date, time);
    const QString where = date.toString(Qt::ISODate) + QLatin1Char(' ') + time.toString(Qt::ISODateWithMs);
    QVERIFY2(Bytes(made) == Bytes(expected), qPrintable(where));
    QCOMPARE(made.isValid(), expected.isValid());
    QCOMPARE(made.timeSpec(), expected.timeSpec());
    QCOMPARE(made.date(), expected.date());
    QCOMPARE(made.time(), expected.time());
    QCOMPARE(made.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
    QCOMPARE(made.offsetFromUtc(), expected.offsetFromUtc());
    QCOMPARE(made.isDaylightTime(), expected.isDaylightTime());
    QCOMPARE(made.toString(Qt::ISODateWithMs), expected.toString(Qt::ISODateWithMs));
    QCOMPARE(made, expected);
    QCOMPARE(XLocalTime::ToMSecsSinceEpoch(expected), expected.toMSecsSinceEpoch());
}

} // namespace

class TestLocalTime : public QObject
{
    Q_OBJECT

private slots:
    void sameAsQtInBerlin_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        const auto add = [](const char* name, const QDate& date, const QTime& time) {
            QTest::newRow(name) << date << time;
        };
        add("winter day", QDate(2025, 1, 15), QTime(12, 34, 56, 789));
        add("summer day", QDate(2025, 7, 1), QTime(23, 59, 59, 999));
        add("spring change: before", QDate(2025, 3, 30), QTime(1, 59, 59, 999));
        add("spring change: skipped hour", QDate(2025, 3, 30), QTime(2, 30));
        add("spring change: after", QDate(2025, 3, 30), QTime(3, 0));
        add("autumn change: before", QDate(2025, 10, 26), QTime(1, 59, 59));
        add("autumn change: repeated hour", QDate(2025, 10, 26), QTime(2, 30));
        add("autumn change: after", QDate(2025, 10, 26), QTime(3, 0));
        add("null marker", QDate(1970, 1, 1), QTime(0, 0));
        add("null marker day, before UTC midnight", QDate(1970, 1, 1), QTime(0, 30));
        add("null marker day, evening", QDate(1970, 1, 1), QTime(23, 59, 59, 999));
        add("before 1970", QDate(1969, 12, 31), QTime(23, 0));
        add("leap day", QDate(2024, 2, 29), QTime(8, 0));
        add("32-bit time_t end", QDate(2038, 1, 19), QTime(4, 14, 8));
        add("2038+ summer", QDate(2040, 7, 1), QTime(12, 0));
        add("2038+ leap day", QDate(2040, 2, 29), QTime(10, 0));
        add("2038+ spring change", QDate(2040, 3, 25), QTime(2, 30));
        add("2038+ day read by 2037's change", QDate(2100, 3, 29), QTime(2, 30));
        add("last day kept", QDate(9999, 12, 31), QTime(23, 59, 59, 999));
        add("no such time", QDate(2025, 1, 15), QTime(24, 0, 0));
        add("no such date", QDate(2025, 2, 30), QTime(1, 0));
    }

    // Twice each: the second answer comes from the day kept by the first.
    void sameAsQtInBerlin()
    {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        XZone zone("Europe/Berlin");
        for (int round = 0; round < 2; ++round)
            CompareWithQt(date, time);
    }

    // Every 7 minutes 13 seconds through a year with both changes and through one past 2038.
    void sameAsQtAllYear()
    {
        XZone zone("Europe/Berlin");
        for (const int year : {2025, 2041}) {
            const qint64 start = QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
            const qint64 end = QDateTime(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
            for (qint64 at = start; at < end; at += 433001) {
                const QDateTime wall = QDateTime::fromMSecsSinceEpoch(at, Qt::UTC);
                CompareWithQt(wall.date(), wall.time());
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // A day converted under one zone is converted anew once TZ names another.
    void zoneChangeAppliesAtOnce()
    {
        const QDate summer(2025, 7, 1);
        const QTime noon(12, 0);
        {
            XZone zone("UTC");
            QCOMPARE(XLocalTime::LocalDateTime(summer, noon).offsetFromUtc(), 0);
            CompareWithQt(summer, noon);
        }
        XZone zone("Europe/Berlin");
        QCOMPARE(XLocalTime::LocalDateTime(summer, noon).offsetFromUtc(), 7200);
        QVERIFY(XLocalTime::LocalDateTime(summer, noon).isDaylightTime());
        CompareWithQt(summer, noon);
    }

    // The current time, asked many times within seconds and under two zones (TZ changed between
    // two calls of one second), is what Qt gives for the same instant, word for word, and lies
    // between Qt's readings of the clock before and after.
    void currentDateTimeIsQtsForItsInstant()
    {
        for (const char* name : {"Europe/Berlin", "America/St_Johns", "UTC"}) {
            XZone zone(name);
            QElapsedTimer clock;
            clock.start();
            int calls = 0;
            while (clock.elapsed() < 1200 || calls < 1000) {
                const qint64 before = QDateTime::currentMSecsSinceEpoch();
                const QDateTime now = XLocalTime::CurrentDateTime();
                const qint64 after = QDateTime::currentMSecsSinceEpoch();
                const QDateTime qt = QDateTime::fromMSecsSinceEpoch(now.toMSecsSinceEpoch(), Qt::LocalTime);
                QVERIFY(now.toMSecsSinceEpoch() >= before && now.toMSecsSinceEpoch() <= after);
                QCOMPARE(now.timeSpec(), Qt::LocalTime);
                QCOMPARE(now.offsetFromUtc(), qt.offsetFromUtc());
                QCOMPARE(now.toString(QStringLiteral("yy-M-d H:m:s z")), qt.toString(QStringLiteral("yy-M-d H:m:s z")));
                QCOMPARE(Bytes(now), Bytes(qt));
                ++calls;
            }
        }
        // Within one second: the wall clock follows the new zone (a local time's offset is read
        // under the zone in force, so the wall clocks are compared as they were made).
        XZone berlin("Europe/Berlin");
        const QDateTime inBerlin = XLocalTime::CurrentDateTime();
        const int berlinOffset = inBerlin.offsetFromUtc();
        const QTime berlinClock = inBerlin.time();
        XZone newfoundland("America/St_Johns");
        const QDateTime inNewfoundland = XLocalTime::CurrentDateTime();
        QCOMPARE(Bytes(inNewfoundland),
                 Bytes(QDateTime::fromMSecsSinceEpoch(inNewfoundland.toMSecsSinceEpoch(), Qt::LocalTime)));
        QVERIFY(berlinOffset != inNewfoundland.offsetFromUtc());
        const int apart = berlinClock.msecsTo(inNewfoundland.time());
        QVERIFY2(std::abs(std::abs(apart) % 86400000 - (berlinOffset - inNewfoundland.offsetFromUtc()) * 1000) < 5000
                     || std::abs(86400000 - std::abs(apart) - (berlinOffset - inNewfoundland.offsetFromUtc()) * 1000) < 5000,
                 qPrintable(QString::number(apart)));
    }

    // Values that are not local times are converted as Qt converts them.
    void otherSpecsConvertAsQt()
    {
        XZone zone("Europe/Berlin");
        const QDateTime utc(QDate(2025, 7, 1), QTime(12, 0), Qt::UTC);
        QCOMPARE(XLocalTime::ToMSecsSinceEpoch(utc), utc.toMSecsSinceEpoch());
        const QDateTime offset(QDate(2025, 7, 1), QTime(12, 0), Qt::OffsetFromUTC, -3600);
        QCOMPARE(XLocalTime::ToMSecsSinceEpoch(offset), offset.toMSecsSinceEpoch());
        QCOMPARE(XLocalTime::ToMSecsSinceEpoch(QDateTime()), QDateTime().toMSecsSinceEpoch());
    }
};

QTEST_GUILESS_MAIN(TestLocalTime)
#include "tst_x_local_time.moc"
