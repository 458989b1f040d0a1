// The typed command table: its entries, the lookup of a typed word, the users' own strings and the
// help texts built from them.
#include "api_cpp/service/ui/x_str_command_users_service.h"
#include "tst_ui_services.h"
#include <QtTest>

using qav::core::XLanguage;
using qav::entity::ui::XStrCommandUsersEntity;
using qav::service::ui::XStrCommandUsersService;

namespace {

// InitData builds the service's command table for one user from fixed entries and that user's
// stored strings. Tests therefore store the strings first and call InitData afterwards; the
// language is a global that also decides the help texts.
class TestStrCommandService : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase& db_;
    XStrCommandUsersService& svc_ = XStrCommandUsersService::GetService();

    // Stores one custom string for a user. The seconds are added to a fixed base time, so a test
    // can decide which of two rows for one command is newer. A failed check leaves only this
    // helper, but the calling test is still marked as failed.
    void StoreCustom(const QString& user, int type, const QString& custom, int secondsAfter)
    {
        XStrCommandUsersEntity row;
        row.SetUsersId(user);
        row.SetCommandType(type);
        row.SetCustomCommand(custom);
        row.SetCreatetime(QDateTime(QDate(2024, 5, 1), QTime(9, 0)).addSecs(secondsAfter));
        qav::core::XInfo info;
        QVERIFY2(svc_.Save(&row, false, info), qPrintable(info.GetInfo()));
    }

public:
    explicit TestStrCommandService(qav::test::XTestDatabase& db) : db_(db) {}

private slots:
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // The language is static and one test switches it to 1, so it is set back to 0 (Chinese
        // texts) before each test.
        XLanguage::LANGUAGE_TYPE = 0;
    }
    // init() does not run after the last test, so the language is put back once more for whatever
    // runs next.
    void cleanupTestCase() { XLanguage::LANGUAGE_TYPE = 0; }

    void tableHoldsTheEntriesInOrder()
    {
        // The second call must rebuild the table and not append to it: 62 entries, not 124. This
        // user has no custom strings, so the first bracket of each remark closes right after the
        // short key, as in [NewProject|NP].
        svc_.InitData(QStringLiteral("nobody"));
        svc_.InitData(QStringLiteral("nobody"));
        const QList<qav::core::STR_COMMAND_ENTITY>& list = svc_.GetCommandList();
        QCOMPARE(list.size(), 62);
        QCOMPARE(list.first().commandType, 1);
        QCOMPARE(list.first().shortCommand, QStringLiteral("NP"));
        QCOMPARE(list.first().longCommand, QStringLiteral("NewProject"));
        QCOMPARE(list.first().nameContentType, 4);
        QCOMPARE(list.at(16).commandType, 217);
        QCOMPARE(list.at(16).shortCommand, QStringLiteral("GO"));
        QCOMPARE(list.at(44).longCommand, QStringLiteral("WindowTypeDPV"));
        QCOMPARE(list.last().commandType, 702);
        QCOMPARE(list.last().formatContentType, 10228);
        QStringList keys;
        for (const auto& entry : list) {
            // The short key is compared with the short and long keys of all earlier entries, since
            // a typed word is looked up among both kinds.
            QVERIFY2(!keys.contains(entry.shortCommand), qPrintable(entry.shortCommand));
            keys << entry.shortCommand << entry.longCommand;
            // Every format text exists and names its own keys in its first bracket.
            QVERIFY2(entry.remark.contains(QLatin1Char('[') + entry.longCommand + QLatin1Char('|')
                                           + entry.shortCommand + QLatin1Char(']')),
                     qPrintable(entry.remark));
        }
    }

    void lookupOfTypedWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("type");
        // Type 0 in the last column means that no command was found.
        QTest::newRow("NP exact") << "NP" << true << 1;
        QTest::newRow("np sensitive") << "np" << true << 0;
        QTest::newRow("np insensitive") << "np" << false << 1;
        QTest::newRow("NewProject exact") << "NewProject" << true << 1;
        QTest::newRow("newproject sensitive") << "newproject" << true << 0;
        QTest::newRow("NEWPROJECT insensitive") << "NEWPROJECT" << false << 1;
        QTest::newRow("custom XM") << "XM" << true << 1;
        QTest::newRow("custom xm insensitive") << "xm" << false << 1;
        // NE is the custom string of 702 but also a fixed key of 101. The entry that comes first
        // in the table wins, so the answer is 101.
        QTest::newRow("custom equal to an earlier key") << "NE" << true << 101;
        QTest::newRow("RM") << "RM" << true << 702;
        QTest::newRow("unknown") << "Nothing" << false << 0;
        // Most entries have no custom string, so an empty word must not match their empty field.
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blank") << "  " << true << 0;
        // The word is not trimmed: "NP " differs from "NP" and finds nothing.
        QTest::newRow("key with space") << "NP " << true << 0;
    }
    void lookupOfTypedWords()
    {
        // init() empties the database before every data row, so the strings are stored again each
        // time, and before InitData reads them.
        StoreCustom(QStringLiteral("u1"), 1, QStringLiteral("XM"), 0);
        // 702 (RoleManager) takes the key of 101, which comes first in the table.
        StoreCustom(QStringLiteral("u1"), 702, QStringLiteral("NE"), 0);
        svc_.InitData(QStringLiteral("u1"));
        QFETCH(QString, word);
        QFETCH(bool, caseSensitive);
        // QTEST needs the same type as the data column, hence the cast to int.
        QTEST(int(svc_.GetCommandType(word, caseSensitive)), "type");
    }

    void customStringsAndRemarks()
    {
        StoreCustom(QStringLiteral("u1"), 1, QStringLiteral("OLD"), 0);
        // Both rows belong to command 1; the one created 60 seconds later must win, so XM replaces
        // OLD.
        StoreCustom(QStringLiteral("u1"), 1, QStringLiteral("XM"), 60);
        // No entry of the table has type 99999, so this string must be dropped and ZZ must find
        // nothing.
        StoreCustom(QStringLiteral("u1"), 99999, QStringLiteral("ZZ"), 0);
        // A string of another user must not reach u1's table, so entry 1 stays without a custom
        // string.
        StoreCustom(QStringLiteral("u2"), 2, QStringLiteral("YY"), 0);
        svc_.InitData(QStringLiteral("u1"));
        // A reference to the service's own list: the changes made further down are seen through it
        // without fetching it again.
        const auto& list = svc_.GetCommandList();
        QCOMPARE(list.at(0).customCommand, QStringLiteral("XM"));
        QCOMPARE(list.at(0).remark, QStringLiteral("创建项目命令行格式：[NewProject|NP|XM]空格[项目名称]"));
        QCOMPARE(list.at(1).customCommand, QString());
        QCOMPARE(list.at(1).remark, QStringLiteral("删除项目命令行格式：[DelProject|DP]空格[项目名称]"));
        QCOMPARE(svc_.GetCommandType(QStringLiteral("ZZ"), true), 0);
        QCOMPARE(svc_.GetCommandType(QStringLiteral("OLD"), true), 0);

        XLanguage::LANGUAGE_TYPE = 1;
        // Changes the entry in memory only. The remark follows when CustomToRemark runs, which
        // builds it anew from the format text of the current language, so XM appears once in entry
        // 0 and not twice.
        svc_.GetCommandList()[1].customCommand = QStringLiteral("Q");
        svc_.CustomToRemark();
        QCOMPARE(list.at(0).remark,
                 QStringLiteral("Create project command line format：[NewProject|NP|XM]Space[Project Name]"));
        QCOMPARE(list.at(1).remark,
                 QStringLiteral("Delete project command line format：[DelProject|DP|Q]Space[Project Name]"));
        // The lookup reads the custom string straight from the list, so Q works without having
        // been stored; entry 1 is command 2.
        QCOMPARE(svc_.GetCommandType(QStringLiteral("q"), false), 2);
    }

    void remarkOfUnusualFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("remark");
        // Without a bracket there is no place for the custom string, so the text comes back as it
        // was.
        QTest::newRow("no bracket") << "plain" << "X" << "plain";
        // With no bar in the bracket nothing is replaced and the custom string is added at its
        // end: [b] and X give [b|X].
        QTest::newRow("no bar") << "a[b]c" << "X" << "a[b|X]c";
        // Only a bar inside the first bracket counts; the one behind it must not be cut.
        QTest::newRow("bar after bracket") << "a[b]c|d" << "" << "a[b]c|d";
        // The 自定义 part of the first bracket is a placeholder. An empty custom string removes it
        // together with its bar, and the second bracket [1|0] stays untouched.
        QTest::newRow("flag argument") << "f：[L|S|自定义]空格[1|0]" << "" << "f：[L|S]空格[1|0]";
    }
    void remarkOfUnusualFormats()
    {
        QFETCH(QString, format);
        QFETCH(QString, custom);
        // The function is static and works on its two arguments alone, so no InitData is needed.
        QTEST(XStrCommandUsersService::FormatToRemark(format, custom), "remark");
    }

    void failedReadKeepsTheFixedKeys()
    {
        StoreCustom(QStringLiteral("u1"), 1, QStringLiteral("XM"), 0);
        // The drop makes the read of the custom strings fail. InitData must still give all 62
        // fixed entries, and XM, which was stored, must be unknown.
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_str_command_users")));
        svc_.InitData(QStringLiteral("u1"));
        QCOMPARE(svc_.GetCommandList().size(), 62);
        QCOMPARE(svc_.GetCommandType(QStringLiteral("NP"), true), 1);
        QCOMPARE(svc_.GetCommandType(QStringLiteral("XM"), true), 0);
    }
};

} // namespace

// Runs the class on the given database, which must stay open until qExec returns; the result is 0
// when all tests passed.
int RunStrCommandTests(qav::test::XTestDatabase& db, int argc, char** argv)
{
    TestStrCommandService test(db);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_str_command_service.moc"
