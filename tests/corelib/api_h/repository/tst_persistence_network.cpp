// Persistence in network mode, what only the network has: the exact requests the stand-in cloud
// service receives, its refusals and time-outs, and replies that come later. The behaviour shared
// with local mode is the persistence suite built in network mode (tst_persistence_remote).
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_remote_sql.h"
#include "api_h/repository/x_base_repository.h"
#include "api_h/service/x_result.h"
#include "entity/x_test_order_entity.h"
#include "x_test_cloud_server.h"
#include "x_test_database.h"
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace qav::core;
using qav::test::XCloudMode;
using qav::test::XCloudRequest;
using qav::test::XTestCloudServer;
using qav::test::XTestOrderEntity;
using qav::test::XTestOrderLineEntity;

X_REGISTER_ENTITY(qav::test::XTestOrderEntity)
X_REGISTER_ENTITY(qav::test::XTestOrderLineEntity)

namespace {

// The repository with its SQL text in reach, to compare with what the service received.
class XOrderRepository : public XBaseRepository<XTestOrderEntity>
{
public:
    using XBaseRepository<XTestOrderEntity>::GetSql;
};
typedef XBaseRepository<XTestOrderLineEntity> XLineRepository;

// Builds an unsaved order on the heap; the caller has to hand it to an owner, as the tests do by
// putting it into an XResult list. The price follows from the amount, so an amount of 1 gives 1.5,
// the value the find test expects back.
XTestOrderEntity* NewOrder(const QString& code, int amount = 0)
{
    auto* order = new XTestOrderEntity(QStringLiteral("order ") + code);
    order->SetCode(code);
    order->SetAmount(amount);
    order->SetPrice(amount * 1.5);
    return order;
}

XQueryObject Where(const QString& name, XQueryParamOperator op, const QVariant& value)
{
    XQueryObject query;
    query.AppendParam(XQueryParam(name, op, value));
    return query;
}

} // namespace

// Each test works from both ends: it calls orders_ as an application would, then looks at what
// reached the service, through the recorded requests and through Count. Entities kept in an
// XResult are released when that result goes out of scope, so the tests do not delete them.
class TestPersistenceNetwork : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_; // a fresh stand-in service for each test
    // Borrowed from db_, which owns the service. It can be used between OpenRemote and Close, and
    // the tests must not delete it.
    XTestCloudServer* server_ = nullptr;
    std::unique_ptr<XOrderRepository> orders_;
    std::unique_ptr<XLineRepository> lines_;

    // Rows counted on the service's own database.
    int Count(const QString& sql) { return server_->Query(sql).value(0).value(0).toInt(); }

    // Saves one order for each code in a single SaveList call. The amount is the position in the
    // list, so {"a", "b"} gives amounts 0 and 1 and prices 0 and 1.5. The entities stay in saved,
    // which owns them.
    void SaveOrders(XResult<XTestOrderEntity>& saved, const QStringList& codes)
    {
        for (int i = 0; i < codes.size(); ++i)
            saved.list.append(NewOrder(codes.at(i), i));
        XInfo info;
        QVERIFY2(orders_->SaveList(saved.list, info), qPrintable(info.GetInfo()));
    }

private slots:
    void init()
    {
        // Set before each test because refusedRequestsChangeNothing compares a library message
        // word for word.
        XLanguage::LANGUAGE_TYPE = 1;
        QString why;
        // Must come first: GetServer and the repositories below rely on the service being open.
        QVERIFY2(db_.OpenRemote(QStringLiteral("persistence_network"), {"XTestOrderEntity", "XTestOrderLineEntity"}, &why),
                 qPrintable(why));
        server_ = db_.GetServer();
        orders_ = std::make_unique<XOrderRepository>();
        lines_ = std::make_unique<XLineRepository>();
        // Drops whatever the set-up sent, so that a test counts its own requests from zero. The
        // batch test relies on this, as it expects exactly one request right after its first save.
        server_->ClearRequests();
    }

    void cleanup()
    {
        // Taken down in the opposite order to init: the repositories go while the service still
        // exists, and server_ is cleared before Close so that it never points at a closed service.
        orders_.reset();
        lines_.reset();
        server_ = nullptr;
        db_.Close();
    }

    void findPostsTheLocalSelectWithTheEntityName()
    {
        XResult<XTestOrderEntity> saved;
        SaveOrders(saved, {"a", "b"});
        // The save above was a request of its own; without this call the list below would hold two
        // entries instead of one.
        server_->ClearRequests();
        XQueryObject query = Where("code", XQPO_EQUAL, "b");
        XResult<XTestOrderEntity> found;
        QList<XTestOrderEntity*> rows = orders_->Find(query);
        // SetList takes the entities over from rows, so found deletes them even when a check below
        // ends the test early.
        found.SetList(rows);
        QCOMPARE(found.list.size(), 1);
        QCOMPARE(found.list.first()->GetEntityState(), 2);
        QCOMPARE(found.list.first()->GetId(), saved.list.at(1)->GetId());
        // "b" was saved at position 1, hence amount 1 and price 1 * 1.5.
        QCOMPARE(found.list.first()->GetPrice(), 1.5);
        const QList<XCloudRequest> requests = server_->GetRequests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().path, XRemoteSql::LIST_PATH);
        // The request's sql member holds readable text and can be compared with the repository's
        // own. The form field carries the encoded form of the same text, which the next line
        // checks.
        QCOMPARE(requests.first().sql, orders_->GetSql(query, QString()));
        QCOMPARE(requests.first().Field("sql"), XRemoteSql::EncodeSql(requests.first().sql));
        QCOMPARE(requests.first().Field("entityName"), orders_->GetEntityName());
        // The two fields are sql and entityName; an extra field sent by the library would fail
        // here.
        QCOMPARE(requests.first().form.size(), 2);
        // Reads of values send the SQL alone.
        orders_->FindNum(query, "id");
        QCOMPARE(server_->GetRequests().last().path, XRemoteSql::SUMMARY_PATH);
        QCOMPARE(server_->GetRequests().last().form.size(), 1);
    }

    void batchIsOneRequestAndDataCannotSplitIt()
    {
        const QStringList hostile{"O'Neil", "back\\slash", "trail\\", "\\'", "a;sep;b", ";sep;", ";se\\p;",
                                  "x'; DROP TABLE tb_test_order; --", "门窗", "%_!"};
        XResult<XTestOrderEntity> saved;
        SaveOrders(saved, hostile);
        QCOMPARE(server_->GetRequests().size(), 1);
        QCOMPARE(server_->GetRequests().first().path, XRemoteSql::UPDATE_PATH);
        for (XTestOrderEntity* order : saved.list)
            QCOMPARE(order->GetEntityState(), 2);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order"), hostile.size());
        // Each statement of the batch is the local statement, the separator inside data written
        // so that it cannot split it (the round trip of these texts is in the shared suite).
        const QStringList statements = server_->GetRequests().first().sql.split(XRemoteSql::SEPARATOR);
        // Each of the ten statements is followed by the separator, so the split gives eleven parts
        // and the last is empty. A separator left intact inside the data would give more.
        QCOMPARE(statements.size(), hostile.size() + 1);
        QVERIFY(statements.last().isEmpty());
        // Position 4 is the code "a;sep;b". A backslash before the p breaks up the separator, and
        // MySQL reads \p as a plain p, so the text keeps its value.
        QVERIFY(statements.at(4).contains(QStringLiteral("'a;se\\p;b'")));

        // Updates and deletes of the same list go as one batch too.
        saved.list.at(0)->SetAmount(99);
        // State 3 asks SaveList to delete the row; once the service has done so the entity moves
        // to 4, checked below.
        saved.list.at(4)->SetEntityState(3);
        server_->ClearRequests();
        XInfo info;
        QVERIFY(orders_->SaveList(saved.list, info));
        QCOMPARE(server_->GetRequests().size(), 1);
        QCOMPARE(saved.list.at(4)->GetEntityState(), 4);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order"), hostile.size() - 1);
        XQueryObject all;
        // The amounts saved first were 0 to 9, so 99 can come only from the update in this batch.
        QCOMPARE(orders_->FindMax(all, "amount").toInt(), 99);
    }

    void refusedRequestsChangeNothing()
    {
        XResult<XTestOrderEntity> saved;
        SaveOrders(saved, {"a"});
        // Counts the repository's error signal: the single failed Find below must raise it exactly
        // once.
        QSignalSpy errors(orders_.get(), &XObjectRepository::SendErrorInfo);
        server_->SetMode(XCloudMode::ResultFalse);
        XInfo info;
        XQueryObject all;
        QList<XTestOrderEntity*> rows = orders_->Find(all, info);
        QVERIFY(rows.isEmpty());
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetInfo(), QStringLiteral("stand-in refused the request"));
        QCOMPARE(errors.size(), 1);

        XResult<XTestOrderEntity> fresh;
        fresh.list = {NewOrder("n1"), NewOrder("n2")};
        // Changing a stored order moves its state from 2 to 1. After the refusal it must still be
        // 1, and the new orders still 0, so that a later save writes them again.
        saved.list.first()->SetAmount(5);
        XInfo saveInfo;
        QVERIFY(!orders_->SaveList(fresh.list, saveInfo));
        QVERIFY(!orders_->SaveList(saved.list, saveInfo));
        QCOMPARE(fresh.list.at(0)->GetEntityState(), 0);
        QCOMPARE(saved.list.at(0)->GetEntityState(), 1);

        // A failing statement of the service leaves its whole batch undone.
        server_->SetMode(XCloudMode::Normal);
        fresh.list.append(NewOrder("n3"));
        fresh.list.at(2)->SetId(fresh.list.at(0)->GetId()); // the second insert of one id fails
        QVERIFY(!orders_->SaveList(fresh.list, saveInfo));
        QCOMPARE(fresh.list.at(0)->GetEntityState(), 0);
        // The remaining row is "a" from the start of the test; the inserts of n1 and n2 were
        // undone with the failing third one.
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order"), 1);

        // A silent service: the caller's time-out, text 647.
        server_->SetMode(XCloudMode::NoAnswer);
        XInfo timeout;
        timeout.AppendParam(QStringLiteral("timeout"), 200);
        QElapsedTimer clock;
        clock.start();
        // A failed count returns 0, the same as an empty table, so the XInfo has to be read to
        // tell the two apart.
        QCOMPARE(orders_->FindNum(all, "id", timeout), 0);
        // The bound lies far above the 200 passed in, which leaves room for a slow machine, yet a
        // call that ignored the parameter and waited three seconds or longer would fail.
        QVERIFY(clock.elapsed() < 3000);
        QVERIFY(!timeout.GetIsFunResult());
        QCOMPARE(timeout.GetInfo(), QStringLiteral("Network Timeout"));
    }

    void asynchronousReadsAnswerLater()
    {
        XResult<XTestOrderEntity> saved;
        SaveOrders(saved, {"a", "b", "c"});
        XQueryObject all;
        // No count can be -1, so this value means that the callback has not run yet.
        int count = -1;
        XResult<XTestOrderEntity> found;
        orders_->FindByAsyn(all, [&found](QList<XTestOrderEntity*>& list) { found.SetList(list); });
        orders_->FindNumByAsyn(all, "id", [&count](const int& value) { count = value; });
        QVERIFY(found.list.isEmpty()); // both return before their replies
        QCOMPARE(count, -1);
        // QTRY_COMPARE runs the event loop while it waits, which lets the replies arrive and the
        // callbacks fill found and count. Both are captured by reference and must outlive the
        // requests.
        QTRY_COMPARE(found.list.size(), 3);
        QTRY_COMPARE(count, 3);
        QCOMPARE(found.list.first()->GetEntityState(), 2);

        QSignalSpy errors(orders_.get(), &XObjectRepository::SendErrorInfo);
        server_->SetMode(XCloudMode::ResultFalse);
        bool called = false;
        orders_->FindByAsyn(all, [&called](QList<XTestOrderEntity*>&) { called = true; });
        orders_->FindNumByAsyn(all, "id", [&called](const int&) { called = true; });
        // Waiting for both error signals comes first; checked earlier, called would be false
        // merely because no reply had come yet.
        QTRY_COMPARE(errors.size(), 2);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("stand-in refused the request"));
        QVERIFY(!called);
    }
};

// Starts a QCoreApplication, which supplies the event loop the asynchronous test needs without a
// display. The moc include below is required because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestPersistenceNetwork)
#include "tst_persistence_network.moc"
