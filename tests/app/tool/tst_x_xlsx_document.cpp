// Tests of the workbook class: round trips read back by a second reader (openpyxl), hand-made
// workbooks with shared, rich and inline strings, several sheets kept, refused files, full disks.
#include "tool/x_xlsx_document.h"
#include "x_full_disk.h"
#include "x_xlsx_fixture.h"
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using qav::core::XXlsxDocument;
using namespace qav::test::xlsx;

namespace {

// An unreadable file gives an empty array, which differs from the hash of an empty file, since
// SHA-256 always yields 32 bytes. The tests take one hash before an action and one after it, so
// equal hashes mean the bytes on disk did not change.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// Qt Test runs each private slot as a test and feeds a slot from its namesake ending in _data,
// once per row. checkRefused stands under plain private so that it is not taken for a test. Each
// test makes its own temporary directory, so no files pass from one test to the next.
class TestXlsxDocument : public QObject
{
    Q_OBJECT
private slots:
    void writesWhatASecondReaderReads()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.xlsx"));
        XXlsxDocument doc;
        QVERIFY(!doc.GetIsLoaded());
        QVERIFY(doc.write(1, 1, QStringLiteral("1200*4,850*2")));
        QVERIFY(doc.write(1, 2, 30.13));
        QVERIFY(doc.write(2, 3, 7));
        QVERIFY(doc.write(2, 4, true));
        // Columns count from 1 here too, so column 4 comes back from the second reader under the
        // letter D.
        QVERIFY(doc.setColumnWidth(4, 60));
        // Adding a sheet also makes it the current one: the next write, to row 5 and column 1,
        // must turn up as A5 of this sheet and not of Sheet1.
        QVERIFY(doc.addSheet(QStringLiteral("余料")));
        QVERIFY(doc.write(5, 1, QStringLiteral("1200|1200|850")));
        // From here to the width of 300 each call must return false: a sheet name already in use,
        // a name with a slash, row 0 (rows start at 1), one column past the limit, and a width
        // above the 255 that Excel allows. The save that follows shows that refused calls leave
        // the workbook usable.
        QVERIFY(!doc.addSheet(QStringLiteral("余料")));
        QVERIFY(!doc.addSheet(QStringLiteral("a/b")));
        QVERIFY(!doc.write(0, 1, 1));
        QVERIFY(!doc.write(1, XXlsxDocument::MAX_COLUMNS + 1, 1));
        QVERIFY(!doc.setColumnWidth(1, 300));
        QString why;
        QVERIFY2(doc.saveAs(path, &why), qPrintable(why));

        const QJsonObject read = readWithOpenpyxl(path);
        // QJsonObject returns its keys sorted, so this proves which sheets exist but not their
        // order. The order is proved further down by sheetNames().
        QCOMPARE(read.keys(), (QStringList{QStringLiteral("Sheet1"), QStringLiteral("余料")}));
        const QJsonObject first = read.value(QStringLiteral("Sheet1")).toObject();
        const QJsonObject cells = first.value(QStringLiteral("cells")).toObject();
        QCOMPARE(cells.value(QStringLiteral("A1")).toString(), QStringLiteral("1200*4,850*2"));
        QCOMPARE(cells.value(QStringLiteral("B1")).toDouble(), 30.13);
        QCOMPARE(cells.value(QStringLiteral("C2")).toDouble(), 7.0);
        QCOMPARE(cells.value(QStringLiteral("D2")).toBool(), true);
        QCOMPARE(first.value(QStringLiteral("widths")).toObject().value(QStringLiteral("D")).toDouble(), 60.0);
        QCOMPARE(read.value(QStringLiteral("余料")).toObject().value(QStringLiteral("cells")).toObject().value(QStringLiteral("A5")).toString(),
                 QStringLiteral("1200|1200|850"));

        // The file was saved while the second sheet was current, yet the reads that follow expect
        // Sheet1: a freshly opened workbook starts on its first sheet, until selectSheet moves it.
        XXlsxDocument back(path);
        QVERIFY2(back.GetIsLoaded(), qPrintable(back.GetError()));
        QCOMPARE(back.sheetNames(), (QStringList{QStringLiteral("Sheet1"), QStringLiteral("余料")}));
        QCOMPARE(back.read(1, 1).toString(), QStringLiteral("1200*4,850*2"));
        QCOMPARE(back.read(1, 2).toDouble(), 30.13);
        QCOMPARE(back.read(2, 4).toBool(), true);
        // A cell that was never written reads as an invalid QVariant, not as zero or an empty
        // text.
        QVERIFY(!back.read(9, 9).isValid());
        QVERIFY(back.selectSheet(QStringLiteral("余料")));
        QCOMPARE(back.read(5, 1).toString(), QStringLiteral("1200|1200|850"));
        QVERIFY(!back.selectSheet(QStringLiteral("missing")));
    }

    // A QDateTime is a date-time cell that another reader takes as such and that reads back to the
    // millisecond; a date cell written by another program reads as a QDateTime whatever its format,
    // while a plain number stays a number. Texts and serial numbers read as date-times too.
    void dateTimeCells()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dates.xlsx"));
        const QDateTime when(QDate(2024, 3, 5), QTime(8, 30, 15, 250));
        XXlsxDocument doc;
        QVERIFY(doc.write(1, 1, when));
        QVERIFY(doc.write(2, 1, QDate(1999, 12, 31)));
        // A plain number that is also a usable date serial. Day 45356 is 2024-03-05 and the half
        // day is 12:00, so read() must give the double while readDateTime() gives that noon.
        QVERIFY(doc.write(3, 1, 45356.5));
        // The calendar of the file format ends with the year 9999, so the first moment of the year
        // 10000 is refused instead of being stored as a number no reader could show.
        QVERIFY(!doc.write(4, 1, QDateTime(QDate(10000, 1, 1), QTime(0, 0))));
        QString why;
        QVERIFY2(doc.saveAs(path, &why), qPrintable(why));
        const QJsonObject cells = readWithOpenpyxl(path).value(QStringLiteral("Sheet1")).toObject().value(QStringLiteral("cells")).toObject();
        // The second reader wraps a date cell in an object with a "datetime" key, while a number
        // stays a bare value. That tells the two kinds of cell apart. The 250 milliseconds appear
        // as 250000 microseconds, and the QDate in A2 appears as midnight.
        QCOMPARE(cells.value(QStringLiteral("A1")).toObject().value(QStringLiteral("datetime")).toString(),
                 QStringLiteral("2024-03-05 08:30:15.250000"));
        QCOMPARE(cells.value(QStringLiteral("A2")).toObject().value(QStringLiteral("datetime")).toString(),
                 QStringLiteral("1999-12-31 00:00:00"));
        QCOMPARE(cells.value(QStringLiteral("A3")).toDouble(), 45356.5);
        XXlsxDocument back(path);
        QVERIFY2(back.GetIsLoaded(), qPrintable(back.GetError()));
        QCOMPARE(back.read(1, 1).toDateTime(), when);
        QCOMPARE(back.read(3, 1).type(), QVariant::Double);
        QCOMPARE(back.readDateTime(3, 1), QDateTime(QDate(2024, 3, 5), QTime(12, 0)));

        const QString other = dir.filePath(QStringLiteral("other.xlsx"));
        // Four cells that tell dates from numbers: a date with the default format, a date whose
        // custom format mixes quoted characters with the letters y, m and d, a number with the
        // plain format 0.00, and a date held as text. Only the first two may come back from read()
        // as date-times.
        QVERIFY(writeWithOpenpyxl(other, QStringLiteral(
            "ws['A1'] = datetime.datetime(2001, 2, 3, 4, 5, 6)\n"
            "ws['A2'] = datetime.datetime(2010, 1, 1, 12, 0)\nws['A2'].number_format = 'yyyy\"年\"m\"月\"d\"日\"'\n"
            "ws['A3'] = 1234.5\nws['A3'].number_format = '0.00'\n"
            "ws['A4'] = '2020-06-07 08:09:10'\n")));
        XXlsxDocument theirs(other);
        QVERIFY2(theirs.GetIsLoaded(), qPrintable(theirs.GetError()));
        QCOMPARE(theirs.read(1, 1).toDateTime(), QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
        QCOMPARE(theirs.read(2, 1).toDateTime(), QDateTime(QDate(2010, 1, 1), QTime(12, 0)));
        QCOMPARE(theirs.read(3, 1).toDouble(), 1234.5);
        QCOMPARE(theirs.readDateTime(4, 1), QDateTime(QDate(2020, 6, 7), QTime(8, 9, 10)));
        // A5 was never written, so there is nothing to convert and the result is an invalid
        // QDateTime.
        QVERIFY(!theirs.readDateTime(5, 1).isValid());
    }

    void readsSharedRichAndInlineStrings()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hand.xlsx"));
        QVERIFY(writeZip(path, handMadeEntries()));
        XXlsxDocument doc(path);
        QVERIFY2(doc.GetIsLoaded(), qPrintable(doc.GetError()));
        QVERIFY(doc.GetError().isEmpty());
        QCOMPARE(doc.sheetNames(), (QStringList{QStringLiteral("需求"), QStringLiteral("余料")}));
        QCOMPARE(doc.read(1, 1), QVariant(QStringLiteral("长度")));
        QCOMPARE(doc.read(1, 2), QVariant(QStringLiteral("1200 mm")));
        QCOMPARE(doc.read(3, 1), QVariant(1496.0));
        QCOMPARE(doc.read(3, 3), QVariant(30.125));
        QCOMPARE(doc.read(3, 4), QVariant(true));
        QCOMPARE(doc.read(4, 1), QVariant(QStringLiteral("内联")));
        QCOMPARE(doc.read(4, 2), QVariant(QStringLiteral("formula text")));
        QVERIFY(doc.selectSheet(QStringLiteral("余料")));
        QCOMPARE(doc.read(2, 2), QVariant(-7.5));
    }

    // Saving a workbook read from a file keeps every sheet and width, with the edit.
    void savingKeepsEverySheet()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hand.xlsx"));
        QVERIFY(writeZip(path, handMadeEntries()));
        XXlsxDocument doc(path);
        QVERIFY(doc.GetIsLoaded());
        QVERIFY(doc.write(3, 1, 1500));
        // Writing an invalid QVariant empties the cell. The second reader must then find no B1 at
        // all, while the width of column B has to survive.
        QVERIFY(doc.write(1, 2, QVariant()));
        QString why;
        // save() takes no path: it writes back to the file the constructor was given.
        QVERIFY2(doc.save(&why), qPrintable(why));

        const QJsonObject read = readWithOpenpyxl(path);
        QCOMPARE(read.keys().size(), 2);
        const QJsonObject first = read.value(QStringLiteral("需求")).toObject();
        const QJsonObject cells = first.value(QStringLiteral("cells")).toObject();
        QCOMPARE(cells.value(QStringLiteral("A1")).toString(), QStringLiteral("长度"));
        QVERIFY(!cells.contains(QStringLiteral("B1")));
        QCOMPARE(cells.value(QStringLiteral("A3")).toDouble(), 1500.0);
        QCOMPARE(cells.value(QStringLiteral("A4")).toString(), QStringLiteral("内联"));
        QCOMPARE(first.value(QStringLiteral("widths")).toObject().value(QStringLiteral("B")).toDouble(), 22.5);
        QCOMPARE(read.value(QStringLiteral("余料")).toObject().value(QStringLiteral("cells")).toObject().value(QStringLiteral("B2")).toDouble(), -7.5);
    }

    // A new workbook saved over a longer file leaves none of the old rows.
    void saveAsReplacesTheWholeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.xlsx"));
        XXlsxDocument longer;
        for (int row = 1; row <= 50; ++row)
            QVERIFY(longer.write(row, 1, row));
        QVERIFY(longer.saveAs(path));
        XXlsxDocument shorter;
        QVERIFY(shorter.write(1, 1, QStringLiteral("only")));
        QVERIFY(shorter.saveAs(path));
        const QJsonObject cells = readWithOpenpyxl(path).value(QStringLiteral("Sheet1")).toObject().value(QStringLiteral("cells")).toObject();
        QCOMPARE(cells.keys(), QStringList{QStringLiteral("A1")});
    }

    void refusesBrokenFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The second column holds a piece of text that the error message must contain, not the
        // whole message.
        QTest::newRow("not a zip") << QByteArray("plain text, not a workbook") << QStringLiteral("压缩包");
        // The header of an old binary workbook (.xls).
        QTest::newRow("xls") << QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(504, '\0') << QStringLiteral("压缩包");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("压缩包");
    }
    void refusesBrokenFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.xlsx"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the bytes to disk. Without it checkRefused, which opens the file by its
        // path, could hash and load a file that is still incomplete.
        file.close();
        checkRefused(path, reason);
    }

    void refusesBrokenWorkbooks_data()
    {
        // The number selects the damage in the switch of the test below, so the two lists must be
        // kept in step.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no workbook part") << 0 << QStringLiteral("xl/workbook.xml");
        QTest::newRow("truncated zip") << 1 << QStringLiteral("");
        QTest::newRow("shared string out of range") << 2 << QStringLiteral("共享字符串");
        // Row 1048577 is one past the 1048576 rows of a sheet, and XFE is column 16385, one past
        // the last column XFD. Both stand just over the edge.
        QTest::newRow("row beyond the limit") << 3 << QStringLiteral("行号");
        QTest::newRow("column beyond the limit") << 4 << QStringLiteral("XFE1");
        QTest::newRow("broken xml") << 5 << QStringLiteral("XML");
        QTest::newRow("missing sheet part") << 6 << QStringLiteral("second.xml");
        QTest::newRow("entry too large") << 7 << QStringLiteral("字节");
    }
    void refusesBrokenWorkbooks()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.xlsx"));
        auto entries = handMadeEntries();
        // Swaps the data of the entry with the given name in this test's own list. A name that
        // matches no entry changes nothing, so the workbook would stay whole and the test would
        // fail in checkRefused.
        const auto replace = [&](const QString& name, const QByteArray& data) {
            for (auto& entry : entries) {
                if (entry.first == name)
                    entry.second = data;
            }
        };
        const QString first = QStringLiteral("xl/worksheets/first.xml");
        switch (kind) {
        // Cases 0 and 6 rely on the order of the entries: the workbook part has to come first and
        // the second sheet last.
        case 0: entries.removeFirst(); break;
        // Points a cell at shared string 5, past the end of the table. QByteArray::replace works
        // in place, so FIRST_SHEET is copied into a temporary first and stays intact for the other
        // rows.
        case 2: replace(first, QByteArray(FIRST_SHEET).replace("<v>1</v></c></row>", "<v>5</v></c></row>")); break;
        case 3: replace(first, QByteArray(FIRST_SHEET).replace("row r=\"3\"", "row r=\"1048577\"")); break;
        case 4: replace(first, QByteArray(FIRST_SHEET).replace("C3", "XFE1")); break;
        // The closing tags no longer match the opening ones, which makes the XML ill-formed.
        case 5: replace(first, QByteArray(FIRST_SHEET).replace("</row>", "</rows>")); break;
        case 6: entries.removeLast(); break;
        // One byte over the limit is enough; the content does not matter, as the size alone must
        // cause the refusal.
        case 7: replace(first, QByteArray(int(XXlsxDocument::MAX_ENTRY_BYTES) + 1, ' ')); break;
        default: break;
        }
        QVERIFY(writeZip(path, entries));
        // The cut has to come after zipping, since it damages the archive and not an entry. A zip
        // keeps its directory at the end, so losing the second half loses the list of entries.
        // ReadWrite keeps the content, where WriteOnly would empty the file on opening.
        if (kind == 1) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.resize(file.size() / 2);
        }
        checkRefused(path, reason);
    }

    // A save that cannot be made leaves the file as it was and says why.
    void failedSaveLeavesTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hand.xlsx"));
        // The name with square brackets is accepted when the workbook is loaded but refused when
        // it is saved, which gives a save that fails without any trouble on the disk.
        QVERIFY(writeZip(path, handMadeEntries(QStringLiteral("a[1]"))));
        const QByteArray before = fileHash(path);
        XXlsxDocument doc(path);
        QVERIFY2(doc.GetIsLoaded(), qPrintable(doc.GetError()));
        QVERIFY(doc.write(1, 1, 1));
        QString why;
        QVERIFY(!doc.save(&why));
        QVERIFY2(why.contains(path) && why.contains(QStringLiteral("a[1]")), qPrintable(why));
        // The reason handed out through the pointer and the one kept in the object must be the
        // same text.
        QCOMPARE(doc.GetError(), why);
        QCOMPARE(fileHash(path), before);

        XXlsxDocument fresh;
        // Missing directories are not created, so the save fails. The workbook was not opened from
        // a file either, so the save() without a path that follows has to fail as well.
        QVERIFY(!fresh.saveAs(dir.filePath(QStringLiteral("no/such/dir/x.xlsx")), &why));
        QVERIFY(why.contains(QStringLiteral("no/such/dir")));
        QVERIFY(!fresh.save(&why));
    }

    // A workbook of 15,010 rows saved onto a disk with no room, and onto one with less room than
    // it needs (the write stops part-way): refused with the system's reason, no file left.
    void saveOnAFullDiskSaysWhy_data()
    {
        // Bytes left free on the full disk before the save.
        QTest::addColumn<int>("room");
        QTest::newRow("no room") << 0;
        QTest::newRow("part-way") << 200 * 1024;
    }
    void saveOnAFullDiskSaysWhy()
    {
        QFETCH(int, room);
        XXlsxDocument book;
        QVERIFY(book.write(1, 1, QStringLiteral("名称")));
        for (int row = 2; row <= 15011; ++row) {
            // Hash texts: the zipped workbook stays larger than the room.
            const QByteArray text = QCryptographicHash::hash(QByteArray::number(row), QCryptographicHash::Md5).toHex();
            QVERIFY(book.write(row, 1, QString::fromLatin1(text)));
            QVERIFY(book.write(row, 2, row));
        }
        QTemporaryDir elsewhere;
        const QString whole = elsewhere.filePath(QStringLiteral("types.xlsx"));
        // The same workbook first goes to a disk with room. This shows that the workbook itself
        // can be saved, so the later failure comes from the disk.
        QVERIFY(book.saveAs(whole));
        // Guards the premise of the test. With 200 KiB of room the file must exceed 2 * 204800 +
        // 4096 = 413696 bytes, so it cannot fit by chance; with no room the bound is 4096.
        QVERIFY2(QFileInfo(whole).size() > 2 * qint64(room) + 4096, qPrintable(QString::number(QFileInfo(whole).size())));

        qav::test::XFullDisk disk;
        QString why;
        // Where the small disk cannot be mounted, the test is skipped with the reason instead of
        // failing.
        if (!disk.Mount(QStringLiteral("2m"), &why))
            QSKIP(qPrintable(why));
        // The order matters: the disk is filled completely first, then exactly the wanted room is
        // given back.
        QVERIFY(disk.Fill());
        QVERIFY(disk.Free(room));
        const QString path = QDir(disk.GetPath()).filePath(QStringLiteral("types2.xlsx"));
        QVERIFY(!book.saveAs(path, &why));
        QCOMPARE(why, QStringLiteral("工作簿\"%1\"无法保存：No space left on device").arg(path));
        QCOMPARE(book.GetError(), why);
        // Hidden files are listed too, so a temporary file left behind under a dotted name would
        // also be found. Only the file that fills the disk may remain.
        QCOMPARE(QDir(disk.GetPath()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("filler")});
    }

    void missingFileStartsEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new.xlsx"));
        XXlsxDocument doc(path);
        // A missing file counts as not loaded and sets an error, just like a broken one, but the
        // workbook stays usable: the first write gives it a sheet and save() creates the file. For
        // a broken file checkRefused demands that save() fails.
        QVERIFY(!doc.GetIsLoaded());
        QVERIFY(doc.GetError().contains(path));
        QVERIFY(doc.sheetNames().isEmpty());
        QVERIFY(doc.write(2, 2, QStringLiteral("x")));
        QVERIFY(doc.save());
        XXlsxDocument back(path);
        QVERIFY(back.GetIsLoaded());
        QCOMPARE(back.read(2, 2).toString(), QStringLiteral("x"));
    }

private:
    // Shared by both tests of broken files. A failed QVERIFY returns only from this helper and not
    // from its caller, so the callers make it their last step.
    void checkRefused(const QString& path, const QString& reason)
    {
        const QByteArray before = fileHash(path);
        XXlsxDocument doc(path);
        QVERIFY(!doc.GetIsLoaded());
        QVERIFY2(doc.GetError().contains(path) && doc.GetError().contains(reason), qPrintable(doc.GetError()));
        QVERIFY(doc.sheetNames().isEmpty());
        QVERIFY(!doc.read(1, 1).isValid());
        QString why;
        // Saving must be refused as well, or the empty workbook in memory would replace a file
        // that could not be read. The message repeats the load error, and the hash proves that
        // neither loading nor saving touched the file.
        QVERIFY(!doc.save(&why));
        QCOMPARE(why, doc.GetError());
        QCOMPARE(fileHash(path), before);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The include below brings in the
// moc output, which a Q_OBJECT class defined in a .cpp file needs in order to link.
QTEST_GUILESS_MAIN(TestXlsxDocument)
#include "tst_x_xlsx_document.moc"
