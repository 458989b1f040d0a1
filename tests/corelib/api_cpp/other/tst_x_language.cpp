// Text table: lookups at its edges, record counts and uniqueness, index against walk, threads.
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "x_language_test_access.h"
#include <QDirIterator>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>
#include <atomic>
#include <climits>
#include <thread>
#include <vector>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::XLanguageContentType;
using qav::core::XLanguageType;
using qav::test::XLanguageTestAccess;

namespace {
// The address comes from a build definition, so the expected texts follow the configured value.
const QString SERVICE_EMAIL = QStringLiteral(QAV_SERVICE_EMAIL);
}

// Checks the text table from three sides: fixed texts for chosen ids, the count and order of the
// raw records, and agreement between Tr and the plain walk over the records. Tr depends on the
// static LANGUAGE_TYPE, so slots set it before a lookup, and init and cleanup put it back to 0.
// XLanguageTestAccess gives the slots the record list and the walk. The last two slots go beyond
// single lookups: one switches the language while threads read, the other scans the program's
// sources for texts joined without the list lookup.
class TestXLanguage : public QObject
{
    Q_OBJECT
private slots:
    void init() { XLanguage::LANGUAGE_TYPE = 0; }
    void cleanup() { XLanguage::LANGUAGE_TYPE = 0; }

    void lookupOfOneId_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("expected");
        // Adds two rows per id, the Chinese text under language 0 and the English one under
        // language 1; "file" becomes the rows "file zh" and "file en".
        const auto both = [](const char* name, int id, const QString& zh, const QString& en) {
            QTest::newRow(qPrintable(QStringLiteral("%1 zh").arg(QLatin1String(name)))) << 0 << id << zh;
            QTest::newRow(qPrintable(QStringLiteral("%1 en").arg(QLatin1String(name)))) << 1 << id << en;
        };
        both("product title", 0, QStringLiteral("QAV软件系统"), QStringLiteral("QAV Software System"));
        both("file", 1, QStringLiteral("文件"), QStringLiteral("File"));
        both("gap 85", 85, QString(), QString());
        // These ids lie between used ones but have no record in either language, so the lookup
        // must give empty text instead of a neighbour's.
        for (int gap : {759, 907, 920, 921, 1303, 1307, 10222, 10300})
            both(qPrintable(QStringLiteral("gap %1").arg(gap)), gap, QString(), QString());
        // Here an English record exists and its text is empty. The result looks like that of the
        // Chinese-only ids below, but the record counts in recordsPerLanguageAndOrder tell them
        // apart.
        both("empty English text", 606, QStringLiteral("个"), QString());
        // A missing English record does not fall back to the Chinese text.
        both("Chinese only 1297", 1297, QStringLiteral("帧数"), QString());
        both("Chinese only 1323", 1323, QStringLiteral("源料"), QString());
        both("Chinese only 1335", 1335, QStringLiteral("查询"), QString());
        // The later language-0 records of 1338 and 1339 carry English texts and must never win.
        both("repeated 1338", 1338, QStringLiteral("采购询价"), QStringLiteral("Purchase inquiry"));
        both("repeated 1339", 1339, QStringLiteral("制表人"), QStringLiteral("Tabulator"));
        both("line break", 10420, QStringLiteral("模型已经在项目中使用，请谨慎操作!\n是否确定删除?"),
             QStringLiteral("The window type has already been used in the project, please operate with caution! \n"
                            " Are you sure you want to delete it?"));
        both("last id", 10452, QStringLiteral("请指定中性轴点"), QStringLiteral("Please specify the neutral axis point"));
        both("above the last id", 10453, QString(), QString());
        both("own range", 30002, QStringLiteral("磁盘已满，数据没有保存；请腾出磁盘空间后再保存"),
             QStringLiteral("The disk is full; the data was not saved. Free some disk space and save again"));
        both("above the own range", 30015, QString(), QString());
        // This id lies between the block that ends at 10452 and the one that starts at 30001.
        both("far above", 20000, QString(), QString());
        // Ids below zero and the largest int must also end in empty text, so a lookup by position
        // has to check its range first.
        both("negative", -1, QString(), QString());
        both("largest", INT_MAX, QString(), QString());
        // Blanks at the ends belong to the table's texts and Tr must not trim them.
        both("trailing blank", 883, QStringLiteral("推拉扇搭接量"), QStringLiteral("Overlapping amount of push-pull fan "));
        both("both blanks", 10378, QStringLiteral("已经没有库存了"), QStringLiteral(" There is no inventory left "));
        both("leading blank", 10427, QStringLiteral("已经没有操作可以放弃"),
             QStringLiteral(" There are no more actions to give up."));
        // The numbers bind the values, not their order in the text: with 5 for %1 and 2 for %2 the
        // English text reads "Page 2 of 5".
        both("placeholders in two orders", 597, QStringLiteral("共%1页，第%2页"), QStringLiteral("Page %2 of %1"));
        both("service address", 10126, QStringLiteral("保存失败！失败信息已经提交，请联系客服找回虚拟币，邮箱：") + SERVICE_EMAIL,
             QStringLiteral("Save failed! The failure information has been submitted. Please contact customer "
                            "service to retrieve the virtual currency. Email: ") + SERVICE_EMAIL);
        both("placeholders and address", 10246,
             QStringLiteral("数据库版本不支持，当前为[%1.%2]，需要版本[%3.%4]，如果继续将出现异常。请及时与客服联系：") + SERVICE_EMAIL,
             QStringLiteral("The database version is not supported. It is currently [%1.%2], and version [%3.%4] is "
                            "required. If you continue, an exception will appear. Please contact customer service in "
                            "time：") + SERVICE_EMAIL);
        // A language other than 0 and 1 matches no record, even for ids that both languages have.
        QTest::newRow("language 2") << 2 << 0 << QString();
        QTest::newRow("language -1") << -1 << 1 << QString();
    }

    void lookupOfOneId()
    {
        QFETCH(int, language);
        QFETCH(int, id);
        QFETCH(QString, expected);
        // init has already run for this row and set 0, so the row's language must be set here,
        // before the lookup.
        XLanguage::LANGUAGE_TYPE = language;
        const QString text = XLanguage::Tr(id);
        QCOMPARE(text, expected);
        QVERIFY(!text.isNull()); // empty, never null
        // The walk is held against the literal text as well, so a mistake common to both lookups
        // cannot pass as agreement.
        QCOMPARE(XLanguageTestAccess::TrByWalk(id), expected);
    }

    void lookupOfList_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QList<XLanguageContentType>>("ids");
        QTest::addColumn<QString>("expected");
        QTest::newRow("joined without separator") << 0 << QList<XLanguageContentType>{71, 41, 155}
                                                  << QStringLiteral("开始保存优化单");
        // English words get their space where two texts meet; the texts themselves stay as the table has them.
        QTest::newRow("English") << 1 << QList<XLanguageContentType>{1, 2} << QStringLiteral("File New");
        // 85 has no record and the English text of 606 is empty. Neither may leave a space of its
        // own, so the two "File" texts end up with exactly one between them.
        QTest::newRow("repeat and gap") << 1 << QList<XLanguageContentType>{1, 85, 606, 1} << QStringLiteral("File File");
        QTest::newRow("ribbon: create") << 1 << QList<XLanguageContentType>{1199, 61}
                                        << QStringLiteral("Create Wire optimization");
        QTest::newRow("ribbon: section") << 1 << QList<XLanguageContentType>{1412, 170} << QStringLiteral("Section Edit");
        QTest::newRow("ribbon: model") << 1 << QList<XLanguageContentType>{1434, 433}
                                       << QStringLiteral("Model Visual angle");
        // The same ids as in the "ribbon: create" row, to show that the space depends on the
        // language of the texts.
        QTest::newRow("Chinese stays joined") << 0 << QList<XLanguageContentType>{1199, 61}
                                              << QStringLiteral("创建线材优化");
        QTest::newRow("empty list") << 0 << QList<XLanguageContentType>{} << QString();
        // 1297 has no English record and 10453 has none at all, so nothing is left to join.
        QTest::newRow("nothing found") << 1 << QList<XLanguageContentType>{1297, 10453} << QString();
    }

    void lookupOfList()
    {
        QFETCH(int, language);
        QFETCH(QList<XLanguageContentType>, ids);
        QFETCH(QString, expected);
        XLanguage::LANGUAGE_TYPE = language;
        const QString text = XLanguage::Tr(ids);
        QCOMPARE(text, expected);
        // QString treats null and empty as equal, so the comparison above would accept a null
        // text.
        QVERIFY(!text.isNull());
    }

    // Placeholders stay in the texts for the message record and other callers to fill.
    void placeholdersAreFilledByTheMessageRecord()
    {
        XInfo info;
        // The inserted 602 stays an id inside the record, which is why the same record reads in
        // English after the switch below.
        info.Insert(info.Append(10423), 0, 602);
        QCOMPARE(info.GetInfo(), QStringLiteral("请等待") + XLanguage::Tr(602) + QStringLiteral("完成，再继续操作!"));
        XLanguage::LANGUAGE_TYPE = 1;
        // Tr itself leaves %1 in place; only the message record fills it.
        QCOMPARE(XLanguage::Tr(10423), QStringLiteral("Please wait for %1 to complete before continuing!"));
        QCOMPARE(info.GetInfo(), QStringLiteral("Please wait for ") + XLanguage::Tr(602)
                     + QStringLiteral(" to complete before continuing!"));
    }

    void recordsPerLanguageAndOrder()
    {
        const QList<XLanguage::CACHE_ENTITY>& records = XLanguageTestAccess::Records();
        QMap<XLanguageType, int> counts;
        for (const XLanguage::CACHE_ENTITY& record : records)
            ++counts[record.language];
        // QMap keeps its keys sorted, so this also shows that no record has a third language.
        QCOMPARE(counts.keys(), (QList<XLanguageType>{0, 1}));
        // 1904 ids, plus the two repeated records of 1338 and 1339, plus the system's own 34 texts
        // from 30001 on.
        QCOMPARE(counts.value(0), 1940);
        QCOMPARE(counts.value(1), 1935); // 1904 ids, less 1297, 1323 and 1335, plus the own 34

        // Chinese first, then English; only the two repeated records follow the English ones.
        int lastChinese = -1;
        // -1 stands for "none seen yet". The loop leaves out the last two records, because they
        // are Chinese ones placed after the English block and would spoil the comparison.
        int firstEnglish = -1;
        for (int i = 0; i < records.size() - 2; ++i) {
            if (records.at(i).language == 0)
                lastChinese = i;
            else if (firstEnglish < 0)
                firstEnglish = i;
        }
        // Holds only if every Chinese record in the range precedes the first English one; without
        // any English record firstEnglish stays -1 and the check fails.
        QVERIFY(lastChinese < firstEnglish);
        // The repeats must stay at the end, since the earlier record of an id is the one that
        // lookups have to return.
        QCOMPARE(records.at(records.size() - 2).id, 1338);
        QCOMPARE(records.at(records.size() - 1).id, 1339);

        // A second build gives an equal list, record for record, and leaves the table alone.
        const QList<XLanguage::CACHE_ENTITY> again = XLanguage::Init();
        // A failed QCOMPARE leaves the slot, so the loop below can index both lists with the same
        // i.
        QCOMPARE(again.size(), records.size());
        for (int i = 0; i < again.size(); ++i) {
            const XLanguage::CACHE_ENTITY& a = again.at(i);
            const XLanguage::CACHE_ENTITY& b = records.at(i);
            // Compared by hand so that the failure message can name the position of the differing
            // record.
            if (a.language != b.language || a.id != b.id || a.text != b.text)
                QFAIL(qPrintable(QStringLiteral("record %1 differs").arg(i)));
        }
    }

    void onlyTheTwoSpecifiedIdsRepeatInALanguage()
    {
        QMap<QPair<XLanguageType, XLanguageContentType>, int> seen;
        // operator[] inserts a missing key with 0, so the first record of a pair counts as 1 and a
        // repeat as 2.
        for (const XLanguage::CACHE_ENTITY& record : XLanguageTestAccess::Records())
            ++seen[qMakePair(record.language, record.id)];
        QList<QPair<XLanguageType, XLanguageContentType>> repeated;
        for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
            if (it.value() > 1)
                repeated << it.key();
        }
        // The map is sorted by language and then id, so the expected list does not depend on the
        // order of the records.
        QCOMPARE(repeated, (QList<QPair<XLanguageType, XLanguageContentType>>{{0, 1338}, {0, 1339}}));
        QCOMPARE(seen.value(qMakePair(0, 1338)), 2);
    }

    // The index must give exactly the walk's result for every id of both blocks and around them.
    void indexMatchesWalk()
    {
        std::vector<XLanguageContentType> ids{INT_MIN, INT_MAX, -2, -1};
        for (int id = 0; id <= 1480; ++id)
            ids.push_back(id);
        // Starts before the second block and ends after its last id, 10452, so both edges are
        // covered.
        for (int id = 9995; id <= 10460; ++id)
            ids.push_back(id);
        // -1 and 2 are no languages of the table; index and walk must agree on them too.
        for (XLanguageType language : {-1, 0, 1, 2}) {
            XLanguage::LANGUAGE_TYPE = language;
            for (XLanguageContentType id : ids) {
                // Roughly 7800 pairs are checked, so only a mismatch is reported, with its
                // language and id.
                if (XLanguage::Tr(id) != XLanguageTestAccess::TrByWalk(id))
                    QFAIL(qPrintable(QStringLiteral("language %1, id %2").arg(language).arg(id)));
            }
        }
    }

    // Worker threads look texts up while the language is switched: each text is whole, in one of
    // the two languages.
    void lookupWhileTheLanguageIsSwitched()
    {
        std::atomic<bool> stop{false};
        std::atomic<int> wrong{0};
        std::atomic<int> lookups{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < 4; ++t) {
            // The workers use the slot's locals by reference, so all of them must be joined before
            // the slot returns.
            workers.emplace_back([&] {
                while (!stop.load()) {
                    const QString text = XLanguage::Tr(QList<XLanguageContentType>{1, 0});
                    // English joins get their space; a switch between the lookups may mix the two.
                    static const QStringList whole{
                        QStringLiteral("文件QAV软件系统"), QStringLiteral("File QAV Software System"),
                        QStringLiteral("FileQAV Software System"), QStringLiteral("文件QAV Software System"),
                        QStringLiteral("File QAV软件系统"), QStringLiteral("FileQAV软件系统")};
                    // QCOMPARE would only return from the lambda, so mismatches are counted here
                    // and judged on the main thread after the join.
                    if (!whole.contains(text))
                        ++wrong;
                    ++lookups;
                }
            });
        }
        // Switches at least 2000 times and goes on until 20000 lookups are done, so threads that
        // start late still meet a changing language.
        for (int i = 0; i < 2000 || lookups.load() < 20000; ++i)
            XLanguage::LANGUAGE_TYPE = i % 2;
        // Must come before the joins, as the workers loop until they see it.
        stop = true;
        for (std::thread& worker : workers)
            worker.join();
        QCOMPARE(wrong.load(), 0);
    }

    // Two language texts joined in the program's code go through Tr(list), which puts the space
    // between English words ("Create Wire optimization", never "CreateWire optimization"); a plain
    // Tr(a) + Tr(b) runs them together.
    void joinedTextsGoThroughTheList()
    {
        // Finds sums of two lookups with literal ids, such as Tr(1199) + XLanguage::Tr(61), also
        // across a line break. Ids held in variables do not match.
        const QRegularExpression joined(QStringLiteral(R"(Tr\(\d+\)\s*\+\s*(qav::core::)?(XLanguage::)?Tr\(\d+\))"));
        QStringList found;
        for (const QString& tree : {QStringLiteral("app"), QStringLiteral("corelib")}) {
            // The sources are read at run time from the directory fixed at build time. Only app
            // and corelib are searched, so the examples in the tests do not count as hits.
            QDirIterator files(QStringLiteral(QAV_SOURCE_DIR "/") + tree, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                               QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(file.readAll());
                // Matches do not overlap, so a chain of three lookups is reported once, by its
                // first pair.
                for (auto it = joined.globalMatch(text); it.hasNext();)
                    found << file.fileName() + QLatin1Char(':') + it.next().captured(0);
            }
        }
        // All hits are gathered before the check, so one failing run lists every place to change.
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        XLanguage::LANGUAGE_TYPE = 1;
        QCOMPARE(XLanguage::Tr({1199, 61}), QStringLiteral("Create Wire optimization"));
    }
};

// Creates no GUI application, as the slots only handle text, files and threads; the class has its
// own main and is not run from tst_main.cpp.
QTEST_GUILESS_MAIN(TestXLanguage)
#include "tst_x_language.moc"
