// Date, file, JSON, XML and network tools.
#include "api_cpp/tool/x_datetime_tool.h"
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/tool/x_json_tool.h"
#include "api_cpp/tool/x_network_tool.h"
#include "api_cpp/tool/x_xml_tool.h"
#include "tst_tool_suites.h"
#include "x_full_disk.h"
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QNetworkInterface>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace qav::core;

// Runs date, file, JSON, XML and network helpers against fixed inputs, real files and the
// machine's own network interfaces. Qt Test calls the private slots one after another; a slot
// whose name ends in _data fills a table, and the slot it is named after then runs once for each
// row. The class has no fields, so tests build the folder, disk or document they need as locals.
// The disk tests depend on order: mount, fill, write, and only then look at what is left.
class TestFileJsonTool : public QObject
{
    Q_OBJECT
private slots:
    void monthAndWeekOrder()
    {
        // The year has to count before the month: by month number alone December (12) would come
        // after January (1).
        QVERIFY(XDatetimeTool::GetLeByMonth(QDate(2021, 12, 31), QDate(2022, 1, 1)));
        QVERIFY(!XDatetimeTool::GetLeByMonth(QDate(2022, 2, 1), QDate(2022, 1, 31)));
        // Within one month the day plays no part, so the 20th against the 2nd holds in both
        // directions.
        QVERIFY(XDatetimeTool::GetLeByMonth(QDate(2022, 5, 20), QDate(2022, 5, 2)));
        QVERIFY(XDatetimeTool::GetLeByMonth(QDate(2022, 5, 2), QDate(2022, 5, 20)));
        // 2021-01-03 lies in ISO week 53 of 2020.
        QVERIFY(XDatetimeTool::GetLeByWeek(QDate(2021, 1, 3), QDate(2020, 12, 28)));
        // 4 January 2021 is a Monday and opens ISO week 1, so a single day's step back already
        // lands in an earlier week.
        QVERIFY(!XDatetimeTool::GetLeByWeek(QDate(2021, 1, 4), QDate(2021, 1, 3)));
    }

    void monthsBetween_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("months");
        // March is two calendar months after January, but day 1 has not reached day 31, so only
        // one whole month counts.
        QTest::newRow("day short") << QDate(2020, 1, 31) << QDate(2020, 3, 1) << 1;
        // An invalid date gives 0, the same answer as equal dates; a caller who must tell them
        // apart has to test the date itself.
        QTest::newRow("invalid") << QDate() << QDate(2020, 3, 1) << 0;
        QTest::newRow("equal") << QDate(2020, 5, 10) << QDate(2020, 5, 10) << 0;
        // The month numbers differ by 0 and the missing day takes one off, giving -1: the count
        // goes down to the lower whole month, not toward zero.
        QTest::newRow("one day back") << QDate(2020, 5, 10) << QDate(2020, 5, 9) << -1;
        // Two years are 24 months, and November to February is 2 - 11 = -9, which leaves 15.
        QTest::newRow("years") << QDate(2019, 11, 1) << QDate(2021, 2, 1) << 15;
    }
    void monthsBetween()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, months);
        QCOMPARE(XDatetimeTool::GetMonthBetween(from, to), months);
    }

    void periodStarts()
    {
        QCOMPARE(XDatetimeTool::GetOneDateByYear(2023), QDate(2023, 1, 1));
        QCOMPARE(XDatetimeTool::GetOneDateTimeByYear(2023), QDateTime(QDate(2023, 1, 1), QTime(0, 0)));
        QCOMPARE(XDatetimeTool::GetOneDateTimeByMonth(QDate(2023, 7, 19)), QDateTime(QDate(2023, 7, 1), QTime(0, 0)));
        // 2024-03-10 is a Sunday, 2024-03-04 the Monday before.
        QCOMPARE(XDatetimeTool::GetOneDateTimeByWeek(QDate(2024, 3, 10)), QDateTime(QDate(2024, 3, 4), QTime(0, 0)));
        // A Monday is the start of its own week and must not fall back seven days.
        QCOMPARE(XDatetimeTool::GetOneDateTimeByWeek(QDate(2024, 3, 4)), QDateTime(QDate(2024, 3, 4), QTime(0, 0)));
        QCOMPARE(XDatetimeTool::GetOneDateTimeByWeek(QDateTime(QDate(2024, 3, 6), QTime(17, 5))),
                 QDateTime(QDate(2024, 3, 4), QTime(0, 0)));
    }

    void fileChecks()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The file object closes at the end of each call, so the five bytes are on disk before the
        // checks read the size. They form no real workbook, picture or drawing: the checks below
        // go by the suffix and the file's presence.
        const auto write = [&dir](const QString& name) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("12345");
        };
        write("report.XLSX");
        write("book.xls");
        write("photo.JPG");
        write("plan.dxf");
        write("UPPER.DXF");
        // Suffixes match without regard to case: a workbook or drawing named in capitals is one.
        QVERIFY(XFileTool::IsExcelFile(dir.filePath("report.XLSX")).isExcel);
        QVERIFY(XFileTool::IsDxfFile(dir.filePath("UPPER.DXF")).isDxf);
        QVERIFY(!XFileTool::IsDxfFile(dir.filePath("report.XLSX")).isDxf);
        const XFileTool::XFTR excel = XFileTool::IsExcelFile(dir.filePath("book.xls"));
        QVERIFY(excel.isExcel && !excel.isImage && !excel.isDxf);
        QCOMPARE(excel.size, qint64(5));
        const XFileTool::XFTR image = XFileTool::IsImageFile(dir.filePath("photo.JPG"));
        QVERIFY(image.isImage);
        QCOMPARE(image.baseName, QStringLiteral("photo"));
        QCOMPARE(image.suffix, QStringLiteral("JPG"));
        QVERIFY(XFileTool::IsDxfFile(dir.filePath("plan.dxf")).isDxf);
        // For a file that does not exist no kind is set and the size is 0, yet the name is still
        // split: the base name ends at the first dot and the suffix starts after the last, so
        // "tar" is in neither.
        const XFileTool::XFTR missing = XFileTool::IsImageFile(dir.filePath("gone.tar.png"));
        QVERIFY(!missing.isImage && !missing.isExcel && !missing.isDxf);
        QCOMPARE(missing.baseName, QStringLiteral("gone"));
        QCOMPARE(missing.suffix, QStringLiteral("png"));
        QCOMPARE(missing.size, qint64(0));
        QVERIFY(!XFileTool::IsExcelFile(dir.path() + "/").isExcel); // a folder is no file
    }

    // A file the program writes replaces the old one whole or not at all. On a full disk the new
    // bytes, held in the save file's buffer (small) or written at once (large), never arrive: the
    // old file stays with its bytes, the reason is given and no new file is left beside it. With
    // room again the same commit replaces it.
    void commitReplacesOnlyWithAWholeFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("buffered") << 2824;
        QTest::newRow("written at once") << 100000;
    }
    void commitReplacesOnlyWithAWholeFile()
    {
        QFETCH(int, size);
        // Declared ahead of the files opened on it, so it is destroyed after them.
        qav::test::XFullDisk disk;
        QString why;
        if (!disk.Mount(QStringLiteral("1m"), &why))
            QSKIP(qPrintable(why));
        const QString path = QDir(disk.GetPath()).filePath(QStringLiteral("config.dat"));
        const QByteArray old(3000, 'o');
        {
            // The inner block closes the file before the disk is filled. The 3000 bytes could
            // otherwise still sit in the buffer and find no room themselves.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        QVERIFY(disk.Fill());
        const QByteArray bytes(size, 'n');
        // Each call makes a fresh QSaveFile, so the second attempt carries over no error from the
        // first. Its destructor discards a new file that was not committed.
        const auto save = [&](QString* reason) {
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return false;
            // The result is ignored on purpose of the check: small data is accepted into the
            // buffer even on a full disk, and a failed large write is remembered by QSaveFile, so
            // Commit has to report both.
            file.write(bytes);
            return XFileTool::Commit(file, reason);
        };
        QVERIFY(!save(&why));
        QCOMPARE(why, QStringLiteral("No space left on device"));
        const auto content = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QCOMPARE(content(), old);
        // Hidden files are listed too, so a leftover temporary file with a dot name would show.
        // The default order is by name, which puts config.dat before filler.
        QCOMPARE(QDir(disk.GetPath()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("config.dat"), QStringLiteral("filler")}));
        QVERIFY(disk.Free());
        QVERIFY(save(&why));
        QCOMPARE(content(), bytes);
    }

    // A disk with some room, less than the file needs: the first write or flush takes part of the
    // bytes and the rest finds none. The reason is still the system's, and nothing of the new
    // file is left.
    void writeThatStopsPartWayNamesTheReason_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("room");
        // With 12000 bytes and 4096 free, at least 7904 bytes find no place, whatever the file
        // system needs for itself.
        QTest::newRow("buffered, flushed at the commit") << 12000 << 4096;
        QTest::newRow("written at once") << 100000 << 8 * 4096;
    }
    void writeThatStopsPartWayNamesTheReason()
    {
        QFETCH(int, size);
        QFETCH(int, room);
        qav::test::XFullDisk disk;
        QString why;
        if (!disk.Mount(QStringLiteral("1m"), &why))
            QSKIP(qPrintable(why));
        QVERIFY(disk.Fill());
        // Filling first and then giving back a set amount makes the free room depend on the row,
        // not on the size of the mount.
        QVERIFY(disk.Free(room));
        const QString path = QDir(disk.GetPath()).filePath(QStringLiteral("part.dat"));
        {
            // The block ends the save file's life before the folder is listed; its destructor is
            // what removes the unfinished file when Write fails and Commit is never reached.
            QSaveFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Commit runs only if Write succeeded, so whichever step meets the full disk is the
            // one that fills in the reason.
            QVERIFY(!(XFileTool::Write(file, QByteArray(size, 'n'), &why) && XFileTool::Commit(file, &why)));
        }
        QCOMPARE(why, QStringLiteral("No space left on device"));
        QCOMPARE(QDir(disk.GetPath()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("filler")});
    }

    void jsonTexts()
    {
        // The expected message is announced before the call that logs it. Qt Test fails the test
        // if it never arrives, so the log text is checked as well as the empty result.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("json对象是一个数组"));
        QVERIFY(XJsonTool::StringToJsonObject("[1,2]").isEmpty());
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("json解析错误："));
        QVERIFY(XJsonTool::StringToJsonObject("{").isEmpty());
        const QJsonObject object = XJsonTool::StringToJsonObject(QStringLiteral("{\"名\": \"值\", \"n\": [1, 2]}"));
        QCOMPARE(object.value(QStringLiteral("名")).toString(), QStringLiteral("值"));
        // QJsonObject keeps its keys sorted, so "n" comes out before the Chinese key although it
        // was typed second. The text is compact and leaves non-ASCII letters unescaped.
        QCOMPARE(XJsonTool::JsonObjectToString(object), QStringLiteral("{\"n\":[1,2],\"名\":\"值\"}"));
    }

    void jsonSortList()
    {
        const QJsonObject object{{"b", QJsonObject{{"sort", 2}}},
                                 {"a", QJsonObject{{"sort", 5}}},
                                 {"c", QJsonObject{{"x", 1}}},
                                 {"d", QJsonObject{{"sort", "1"}}},
                                 {"e", 3}};
        // Only a numeric "sort" inside an object ranks a key: 2 puts b before a with 5. A missing
        // sort, the text "1" and the plain value 3 all go behind.
        const QList<QString> keys = XJsonTool::GetJsonObjectSortList(object);
        QCOMPARE(keys.mid(0, 2), (QList<QString>{"b", "a"}));
        // The order among unranked keys is left open, hence the comparison as sets.
        QCOMPARE(QSet<QString>(keys.begin() + 2, keys.end()), (QSet<QString>{"c", "d", "e"}));
    }

    void findElement()
    {
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral(
            "<root><item id='1' kind='a'><item id='2' kind='b'/></item><other/><item id='3' kind='a'/></root>")));
        QVector<QDomNode> all;
        XXmlTool::FindElement("item", {}, {}, document.documentElement(), all);
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.at(1).toElement().attribute("id"), QStringLiteral("2")); // nested, in document order
        QVector<QDomNode> kindA;
        // Names and values pair up by position. The search may start at the document as well as at
        // its root element.
        XXmlTool::FindElement("item", {"kind"}, {"a"}, document, kindA);
        QCOMPARE(kindA.size(), 2);
        QCOMPARE(kindA.at(1).toElement().attribute("id"), QStringLiteral("3"));
        QVector<QDomNode> shortValues;
        XXmlTool::FindElement("item", {"kind", "id"}, {"a"}, document, shortValues); // id must equal ""
        QVERIFY(shortValues.isEmpty());
    }

    void macSkipsLoopbackAndDownInterfaces()
    {
        const QString mac = XNetworkTool::GetMac();
        QString expected;
        // Repeats the choice independently: the first interface that is up, running, not loopback
        // and has a hardware address. On a machine with none, both texts must be empty.
        for (const QNetworkInterface& net : QNetworkInterface::allInterfaces()) {
            const auto flags = net.flags();
            if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
                && !flags.testFlag(QNetworkInterface::IsLoopBack) && !net.hardwareAddress().isEmpty()) {
                expected = net.hardwareAddress();
                break;
            }
        }
        QCOMPARE(mac, expected);
        QVERIFY(mac != QStringLiteral("00:00:00:00:00:00"));
    }
};

// The class is visible only in this source file, so the suite is handed out through this function.
// The object has no parent, and deleting it is up to the caller.
QObject* NewFileJsonToolTest() { return new TestFileJsonTool; }
#include "tst_x_file_json_tool.moc"
