// The user log's pages with user names and its secret-free summaries; the recent items written at
// shutdown.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/network/x_md5.h"
#include "api_cpp/repository/x_hand_query.h"
#include "api_cpp/service/ui/x_lately_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "tst_ui_services.h"
#include <QtTest>

using qav::core::XInfo;
using qav::entity::basics::XUsersEntity;
using qav::entity::ui::XLatelyEntity;
using qav::entity::ui::XUsersLogEntity;

namespace {

// QTest calls init() before each test function and each data row. It only resets the database; the
// user and level given to SetInit stay in the service, so each test calls SetInit before it logs.
class TestUsersLogService : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase& db_;
    qav::service::ui::XUsersLogService& svc_ = qav::service::ui::XUsersLogService::GetService();

public:
    explicit TestUsersLogService(qav::test::XTestDatabase& db) : db_(db) {}

private slots:
    void init()
    {
        QString why;
        // A failed check here makes QTest skip the test function, so no test runs against a
        // database that was not reset.
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    // Runs once after the last test and puts back a blank user and the debug level, so that code
    // running later in the same executable does not log as one of the test users.
    void cleanupTestCase() { svc_.SetInit(QString(), QString(), QString(), qav::core::XLL_Debug); }

    void pagesCarryCurrentUserNames()
    {
        XUsersEntity li(QStringLiteral("e1"), QStringLiteral("li"), QString(), QString(), QStringLiteral("Li Ming"));
        XInfo info;
        QVERIFY2(li.Save(info), qPrintable(info.GetInfo()));
        // The name passed here differs on purpose from the saved user's "Li Ming". The rows must
        // show "Li Ming", which proves that Paging takes the name from the users table and not
        // from what was current when logging.
        svc_.SetInit(QStringLiteral("e1"), li.GetId(), QStringLiteral("old name"), qav::core::XLL_Info);
        for (int i = 0; i < 3; ++i)
            svc_.Info(QStringLiteral("li %1").arg(i));
        // No users row has this id, so the name must come back empty; the "Gone" given here must
        // not show up.
        svc_.SetInit(QStringLiteral("e1"), QStringLiteral("deleted-user"), QStringLiteral("Gone"), qav::core::XLL_Info);
        svc_.Info(QStringLiteral("gone"));

        qav::core::XQueryObject query;
        qav::core::XPage page(3, 0);
        QList<XUsersLogEntity*> rows = svc_.Paging(query, page);
        QCOMPARE(page.GetTotalCount(), 4);
        QCOMPARE(rows.size(), 3);
        QMap<QString, QString> names;
        // Four rows in pages of 3 leave one for the second page, so the joined list has 3 + 1 = 4
        // rows.
        page.SetPageNum(2);
        rows += svc_.Paging(query, page);
        QCOMPARE(rows.size(), 4);
        // Looking names up by content keeps the checks below independent of the order in which the
        // pages return the rows.
        for (XUsersLogEntity* row : rows)
            names.insert(row->GetContent(), row->GetUsersName());
        // Paging hands its rows to the caller, who deletes them.
        qDeleteAll(rows);
        QCOMPARE(names.value(QStringLiteral("li 0")), QStringLiteral("Li Ming"));
        QCOMPARE(names.value(QStringLiteral("li 2")), QStringLiteral("Li Ming"));
        QCOMPARE(names.value(QStringLiteral("gone")), QString());

        // The log table's form pages through the table's own conditions and page.
        qav::ui::custom::XEnhanceTableWidget table(nullptr, QStringLiteral("log"), {}, false, false, false, false);
        // GetPage gives a reference, so this replaces the table's own page. Paging(table) writes
        // the total back into that page, which is read below.
        table.GetPage() = qav::core::XPage(3, 0);
        QList<XUsersLogEntity*> shown = svc_.Paging(table);
        QCOMPARE(shown.size(), 3);
        QCOMPARE(table.GetPage().GetTotalCount(), 4);
        qDeleteAll(shown);

        // With the table gone the query fails, and a failed read must give an empty list. This
        // stays at the end because nothing after it in the test can use the log; init() resets the
        // database before the next test.
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_users_log")));
        QVERIFY(svc_.Paging(query, page).isEmpty());
    }

    void summariesHoldNoSecrets()
    {
        svc_.SetInit(QStringLiteral("e1"), QStringLiteral("u1"), QStringLiteral("Li"), qav::core::XLL_Info);
        // The entities carry this hash, and the same text is searched for in the log below, so
        // even the hashed password counts as a secret.
        const QString password = qav::core::XMd5::Md5("secret-pw");
        XUsersEntity created(QStringLiteral("e1"), QStringLiteral("wang"), password, QStringLiteral("1"),
                             QStringLiteral("Wang"));
        created.SetServerKey(QStringLiteral("server-key-123"));
        XUsersEntity edited(QStringLiteral("e1"), QStringLiteral("zhao"), password, QStringLiteral("2"),
                            QStringLiteral("Zhao"));
        // State 1 makes the summary say 编辑 (edited). The first entity keeps its initial state and
        // is reported as 新建 (new). Neither is saved; the summary is built from the objects alone.
        edited.SetEntityState(1);
        svc_.Info(QList<qav::core::XBaseEntity*>{&created, &edited});
        // The overload with a leading text and a single entity builds its own log entry, so it is
        // checked along with the list form.
        svc_.Info(QStringLiteral("one:"), &created);
        // Joining the content of all rows into one string lets each search below cover both Info
        // calls.
        const QString all = db_.Scalar(QStringLiteral("SELECT GROUP_CONCAT(content) FROM tb_users_log")).toString();
        QVERIFY(all.contains(QStringLiteral("Wang")));
        QVERIFY(all.contains(QStringLiteral("新建")) && all.contains(QStringLiteral("编辑")));
        QVERIFY2(!all.contains(password), qPrintable(all));
        QVERIFY(!all.contains(QStringLiteral("server-key-123")));
    }
};

// The service's item list outlives a single test while the tables are reset each time. Tests
// therefore measure the list relative to its size at the start and save only as many items as they
// appended.
class TestLatelyService : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase& db_;
    qav::service::ui::XLatelyService& svc_ = qav::service::ui::XLatelyService::GetService();

    // Names of the rows in the database, not of the items held in the list. They are sorted so
    // that comparisons do not depend on the read order, and the rows from GetAll are deleted here.
    QStringList StoredNames()
    {
        QList<XLatelyEntity*> rows = svc_.GetAll();
        QStringList names;
        for (XLatelyEntity* row : rows)
            names << row->GetName();
        qDeleteAll(rows);
        names.sort();
        return names;
    }

public:
    explicit TestLatelyService(qav::test::XTestDatabase& db) : db_(db) {}

private slots:
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    // The run's items stay in the list; each test looks at the ones it appended.
    void savesTheMostRecentEntries()
    {
        const int before = svc_.GetItemList().size();
        // The two-digit padding makes text order equal number order ("item 06" sorts before "item
        // 10"), which the sorted StoredNames relies on. Command types run from 101 to 115.
        for (int i = 1; i <= 15; ++i)
            svc_.AppendEntityToItem(QStringLiteral("u1"), 100 + i, QStringLiteral("item %1").arg(i, 2, 10, QLatin1Char('0')),
                                    QStringLiteral("p%1").arg(i));
        // A null item is ignored: the size below grows by 15, not 16.
        svc_.AppendEntityToItem(nullptr);
        QCOMPARE(svc_.GetItemList().size(), before + 15);

        // Zero and negative counts must store nothing, although the list holds items.
        svc_.SaveEntityByItem(0);
        svc_.SaveEntityByItem(-3);
        QCOMPARE(StoredNames(), QStringList());

        // Of the 15 items the last 10 are stored, which are numbers 6 to 15.
        svc_.SaveEntityByItem(10);
        QStringList expected;
        for (int i = 6; i <= 15; ++i)
            expected << QStringLiteral("item %1").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(StoredNames(), expected);
        // Saving also marks the item in the list: state 2 stands for a stored row.
        const XLatelyEntity* last = svc_.GetItemList().last();
        QCOMPARE(last->GetEntityState(), 2);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT command_type FROM tb_lately WHERE param_id='p15'")).toInt(), 115);
    }

    void deletionStatesAreHonoured()
    {
        // The list keeps these very pointers, so the states set through them below are what the
        // second save acts on.
        auto* stored = new XLatelyEntity(QStringLiteral("u1"), 7, QStringLiteral("to remove"), QStringLiteral("a"));
        auto* gone = new XLatelyEntity(QStringLiteral("u1"), 8, QStringLiteral("deleted"), QStringLiteral("b"));
        svc_.AppendEntityToItem(stored);
        svc_.AppendEntityToItem(gone);
        // A count of 2 covers just the two items appended above and leaves out those that other
        // tests left in the list.
        svc_.SaveEntityByItem(2);
        QCOMPARE(StoredNames(), (QStringList{"deleted", "to remove"}));
        // State 3 asks the save to delete the row, after which the item becomes 4. State 4 means
        // already deleted, so the save skips it; its row was never removed from the table here and
        // therefore must still be there.
        stored->SetEntityState(3);
        gone->SetEntityState(4);
        svc_.SaveEntityByItem(2);
        QCOMPARE(StoredNames(), QStringList{"deleted"});
        QCOMPARE(stored->GetEntityState(), 4);
    }
};

} // namespace

// The result is that of qExec: 0 when all tests passed, otherwise not 0. The arguments go on to Qt
// Test, so its command line options work here.
int RunLogTests(qav::test::XTestDatabase& db, int argc, char** argv)
{
    TestUsersLogService test(db);
    return QTest::qExec(&test, argc, argv);
}

int RunLatelyTests(qav::test::XTestDatabase& db, int argc, char** argv)
{
    TestLatelyService test(db);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_log_lately_services.moc"
