// The typed services on a real database: built once for SQLite, once for the MariaDB test server and
// once in network mode, through the stand-in cloud service over HTTP.
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_hand_query.h"
#include "entity/x_test_order_entity.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_schema_builder.h"
#include "repository/x_test_order_line_repository.h"
#include "repository/x_test_order_repository.h"
#include "service/x_test_account_service.h"
#include "service/x_test_order_line_service.h"
#include "service/x_test_order_service.h"
#include "x_test_database.h"
#ifdef QAV_TEST_REMOTE
#include "api_cpp/repository/x_remote_sql.h"
#include "x_test_cloud_server.h"
#endif
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <memory>

using namespace qav::core;
using qav::test::XStatementCounter;
using qav::test::XTestAccountService;
using qav::test::XTestOrderEntity;
using qav::test::XTestOrderLineEntity;
using qav::test::XTestOrderLineRepository;
using qav::test::XTestOrderLineService;
using qav::test::XTestOrderRepository;
using qav::test::XTestOrderService;

namespace {

// The literal expectations rest on this number, so changing it means recounting them. With 45
// orders the amounts i % 7 fall into seven orders each for 0, 1 and 2 and six each for 3 to 6; 22
// orders are paid (odd i) and 30 have a submit time.
const int ORDER_COUNT = 45;

// A second service over the order repository that shows what the base hands to QueryParam and
// opens the protected notification members.
class XProbeOrderService : public XBaseService<XTestOrderEntity>
{
public:
    // The probe shares the repository singleton with XTestOrderService, so both see the same rows,
    // but it is a service object of its own: its signals and its QueryParam calls stay apart from
    // those of orders().
    XProbeOrderService() : XBaseService(XTestOrderRepository::GetRepository()) {}
    void QueryParam(const QList<XTestOrderEntity*>& entities, const QMap<QString, QVariant>& params) override
    {
        // An empty entry goes in first, so queried.size() counts the calls even when a call brings
        // no entities. The ids are then added to that last entry.
        queried.append(QStringList());
        for (XTestOrderEntity* entity : entities)
            queried.last().append(entity->GetId());
        // Only the parameters of the latest call are kept, whereas queried keeps one entry per
        // call.
        lastParams = params;
    }
    using XBaseService::BeginSendChanged;
    // One id list per QueryParam call, in call order; pageFromCache reads it to tell freshly
    // loaded entities from cached ones.
    QList<QStringList> queried;
    QMap<QString, QVariant> lastParams;
};

// Keeps the order of the list, so a comparison with the result checks the sequence as well as the
// content. The entities stay with the caller.
QStringList Ids(const QList<XTestOrderEntity*>& list)
{
    QStringList ids;
    for (XTestOrderEntity* entity : list)
        ids.append(entity->GetId());
    return ids;
}

// Used for most expectations, because a code such as C07 names the seeded index directly while an
// id has to be looked up in orderIds_.
QStringList Codes(const QList<XTestOrderEntity*>& list)
{
    QStringList codes;
    for (XTestOrderEntity* entity : list)
        codes.append(entity->GetCode());
    return codes;
}

// Pads to two digits, so 7 gives C07 and 41 gives C41. Without the zero, sorting by code as text
// would put C10 before C2, and the tests that order by code could not count upwards; the padding
// holds for indexes 0 to 99.
QString Code(int i)
{
    return QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
}

// Receives SendChanged of several services and notes, at the moment of each signal, whether the
// announced row is stored.
class XChangeLog : public QObject
{
public:
    // The predicate decides what "stored" means for a test: a real row lookup where the moment of
    // the signal matters, a constant where only the announced ids do.
    XChangeLog(std::function<bool(const QString&)> stored) : stored_(std::move(stored)) {}
    // Can be called for several services; their signals then land in the same lists in the order
    // they are sent, as savesNotifyAfterTheWrite uses for orders and lines.
    void Watch(XObjectService& service)
    {
        // SendChanged has two overloads, one id or a list of ids, so qOverload has to pick one.
        // Passing this as the context ends the connection when the log is destroyed; the watched
        // singletons outlive the logs, which are local to a test, and a later signal would
        // otherwise reach a dead object.
        connect(&service, qOverload<const QString&, const QMetaObject&>(&XObjectService::SendChanged), this,
                [this](const QString& id, const QMetaObject& type) {
                    ids.append(id);
                    types.append(QString::fromLatin1(type.className()));
                    // The predicate runs inside the signal handler, so with a direct delivery it
                    // sees the table as it is at the moment of the announcement. That is what
                    // separates a signal sent after a delete from one sent before it.
                    storedAtSignal.append(stored_(id));
                });
        // Batch announcements are kept apart from single ones, so a test can tell one signal with
        // three ids from three signals with one id. Neither the type nor the stored state is noted
        // here.
        connect(&service, qOverload<const QList<QString>&, const QMetaObject&>(&XObjectService::SendChanged), this,
                [this](const QList<QString>& list, const QMetaObject&) { lists.append(list); });
    }
    // Empties the records but leaves the connections in place, so one log can serve several steps
    // of a test.
    void Clear()
    {
        ids.clear();
        types.clear();
        storedAtSignal.clear();
        lists.clear();
    }
    // Runs parallel to types and storedAtSignal: the entries at one position come from the same
    // single-id signal.
    QStringList ids;
    QStringList types;
    QList<bool> storedAtSignal;
    QList<QList<QString>> lists;

private:
    std::function<bool(const QString&)> stored_;
};

} // namespace

// QtTest runs initTestCase once to open the database, then init before each test function and each
// data row, so every test starts from the rows of Seed whatever the previous one changed or
// dropped. The tests drive the service singletons and check the outcome from outside, with SQL
// through db_, statement counts from XStatementCounter and signals recorded by XChangeLog or
// QSignalSpy. The singletons and the network switch are not renewed between tests, so a test that
// alters such shared state has to put it back itself.
class TestService : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    QStringList orderIds_; // by index i of Code(i)

    // Returns the singleton, so connections and spies made on it act on the same object the other
    // tests use.
    XTestOrderService& orders() { return XTestOrderService::GetService(); }
    bool remote() const { return db_.GetIsRemote(); }
    XTestOrderLineService& lines() { return XTestOrderLineService::GetService(); }

    // Counts through db_ and not through a service, which keeps the check independent of the
    // finders under test. The where text goes into the statement as it stands, so a caller has to
    // quote its values, as OrderStored does.
    int RowCount(const QString& table, const QString& where = QString())
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table
                          + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
            .toInt();
    }
    // Used as the predicate of the change logs. The id goes through Quote because RowCount takes
    // ready SQL.
    bool OrderStored(const QString& id)
    {
        return RowCount(QStringLiteral("tb_test_order"), QStringLiteral("id=") + XHandQuery::Quote(id)) == 1;
    }

    // 45 orders C00..C44 with distinct creation times (C44 newest), amounts i % 7, prices i * 1.5,
    // a submit time on two of three; orders C00..C04 have i % 3 lines of quantities 1, 2.
    void Seed()
    {
        // A failed check returns from Seed alone, but QtTest then counts init as failed and skips
        // the test function, so no test runs on half-filled tables. Tests drop the line table, so
        // Reset has to leave both tables present and empty for the exact counts at the end to
        // hold.
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        XResult<XTestOrderEntity> created;
        // One base serves two columns: submit times advance by a day per index, creation times by
        // a minute. C44 is therefore created at 08:44 on 1 March 2021, well away from the months
        // that countByMonth asks about.
        const QDateTime base(QDate(2021, 3, 1), QTime(8, 0));
        for (int i = 0; i < ORDER_COUNT; ++i) {
            auto* order = new XTestOrderEntity(QStringLiteral("order ") + Code(i));
            order->SetCode(Code(i));
            // Gives the amounts 0 to 6 in turn. Amount 3 belongs to C03, C10, C17, C24, C31 and
            // C38, a group that many tests below rely on.
            order->SetAmount(i % 7);
            // Prices rise strictly with the index, from 0 for C00 to 66 for C44, so an order by
            // price equals an order by code and a maximum or minimum belongs to exactly one order.
            order->SetPrice(i * 1.5);
            order->SetIsPaid(i % 2 == 1);
            order->SetOrderDate(QDate(2021, 1, 1).addDays(i));
            // Multiples of 3 keep no submit time, which gives the counting tests 15 null values
            // beside 30 set ones.
            if (i % 3 != 0)
                order->SetSubmitTime(base.addDays(i));
            // Distinct times matter because finders called without an order are expected to answer
            // newest first; equal times would leave that sequence open.
            order->SetCreatetime(base.addSecs(60 * i));
            created.list.append(order);
        }
        XInfo info;
        // The false keeps the seeding silent, so it sends no change signals.
        QVERIFY2(orders().SaveList(created.list, false, info), qPrintable(info.GetInfo()));
        // The list is in index order, so orderIds_.at(i) belongs to Code(i). Tests use these ids
        // even after they have changed an order's code.
        orderIds_ = Ids(created.list);
        XResult<XTestOrderLineEntity> lineList;
        for (int i = 0; i < 5; ++i) {
            // The upper bound i % 3 runs 0, 1, 2, 0, 1 for the five orders. C00 and C03 get no
            // line, C01 and C04 one with quantity 1, C02 two with quantities 1 and 2: four lines
            // in all.
            for (int q = 1; q <= i % 3; ++q) {
                auto* line = new XTestOrderLineEntity;
                line->SetOrderId(orderIds_.at(i));
                line->SetQuantity(q);
                lineList.list.append(line);
            }
        }
        QVERIFY2(lines().SaveList(lineList.list, false, info), qPrintable(info.GetInfo()));
        // Checks the starting point through plain SQL, so a fault in saving shows up here and not
        // as a puzzling count in a later test.
        QCOMPARE(RowCount("tb_test_order"), ORDER_COUNT);
        QCOMPARE(RowCount("tb_test_order_line"), 4);
    }

private slots:
    void initTestCase()
    {
        QString why;
#if defined(QAV_TEST_REMOTE)
        // The entity classes are given by name as strings; the tables for orders and lines come
        // from them. The account entity is left out on purpose of the first test, which creates
        // that table itself.
        QVERIFY2(db_.OpenRemote(QStringLiteral("service"), {"XTestOrderEntity", "XTestOrderLineEntity"}, &why),
                 qPrintable(why));
#elif defined(QAV_TEST_MYSQL)
        QVERIFY2(db_.Open(XDST_MYSQL, QStringLiteral("service"), {"XTestOrderEntity", "XTestOrderLineEntity"}, &why),
                 qPrintable(why));
#else
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("service"), {"XTestOrderEntity", "XTestOrderLineEntity"}, &why),
                 qPrintable(why));
#endif
    }

    // Runs before each test function and again before each row of pagesAgreeWithCount_data.
    void init() { Seed(); }

    void cleanupTestCase()
    {
        // The switch is static and shared by the repositories. It is turned off before the
        // database is closed, so the closing does not depend on the mode the run used.
        XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
        db_.Close();
    }

    // ---------------------------------------------------------------- singletons

    void singletonsAreBuiltOnceAcrossThreads()
    {
        // The account pair is used by no other test: these are its first calls. Both threads ask
        // at the same moment; one repository and one service result, and its set-up runs once.
        XStatementCounter counter;
        XTestAccountService* seen[2] = {nullptr, nullptr};
        QSemaphore ready;
        QSemaphore go;
        QThread* workers[2];
        for (int i = 0; i < 2; ++i) {
            workers[i] = QThread::create([&seen, &ready, &go, i] {
                // Each worker reports that it is running and then blocks on go. The main thread
                // collects both reports before it releases two permits, so the two first calls
                // start as close together as possible; without this the first thread could finish
                // before the second begins.
                ready.release();
                go.acquire();
                // Each worker writes its own array element, and the main thread reads them after
                // wait() has returned, so the plain pointers need no lock.
                seen[i] = &XTestAccountService::GetService();
            });
            workers[i]->start();
        }
        ready.acquire(2);
        go.release(2);
        for (QThread* worker : workers) {
            // The limit of ten seconds turns a deadlock in the construction into a failed check
            // instead of a hanging run.
            QVERIFY(worker->wait(10000));
            delete worker;
        }
        QVERIFY(seen[0]);
        QCOMPARE(seen[0], seen[1]);
        QCOMPARE(seen[0], &XTestAccountService::GetService());
        int setUps = 0;
        // Searches for the message that announces the set-up of the account table's data layer.
        // The text has to match the logged wording exactly; two hits would mean the set-up ran
        // twice.
        for (const QString& line : counter.GetMessages())
            setUps += line.contains(QStringLiteral("开始初始化tb_test_account表DAO层。")) ? 1 : 0;
        QCOMPARE(setUps, 1);
        // Services live on the application's thread whichever thread asked first, so relays to
        // them arrive after that thread has ended.
        QCOMPARE(seen[0]->thread(), QCoreApplication::instance()->thread());
        QCOMPARE(&XTestOrderRepository::GetRepository(), &XTestOrderRepository::GetRepository());
        QCOMPARE(&orders(), &XTestOrderService::GetService());
        QCOMPARE(orders().GetTableName(), QStringLiteral("tb_test_order"));
        // The table check asks the local database, which network mode does not have.
        QCOMPARE(orders().IsTableExist("tb_test_order_line"), !remote());
        // The repository file registered its entity type, so the schema can be made from it.
        QVERIFY(XEntityRegistry::GetClassNames().contains("XTestAccountEntity"));
        QString why;
        // The account table is not among those opened in initTestCase, so it is created here and
        // dropped at the end of the test, which leaves the database with the tables the others
        // expect.
        QVERIFY2(db_.CreateSchema({"XTestAccountEntity"}, &why), qPrintable(why));
        QCOMPARE(XTestAccountService::GetService().IsTableExist("tb_test_account"), !remote());
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_test_account").toInt(), 0);
        QVERIFY(db_.Exec("DROP TABLE tb_test_account"));
    }

    void errorsAreRelayedAndTypesToldApart()
    {
        QSignalSpy relayed(&orders(), &XObjectService::SendErrorInfo);
        // The signal is emitted by hand on the repository, so the test covers the relay alone.
        // Both objects live on this thread, so the spy holds the message as soon as emit returns.
        emit XTestOrderRepository::GetRepository().SendErrorInfo(QStringLiteral("disk full"));
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(relayed.first().first().toString(), QStringLiteral("disk full"));
        // Raised on a worker thread, the relay arrives on the service's thread.
        QThread* worker = QThread::create([] {
            emit XTestOrderRepository::GetRepository().SendErrorInfo(QStringLiteral("from a worker"));
        });
        worker->start();
        QVERIFY(worker->wait(10000));
        delete worker;
        QTRY_COMPARE(relayed.count(), 2);
        QCOMPARE(relayed.last().first().toString(), QStringLiteral("from a worker"));
    }

    // ---------------------------------------------------------------- entity finders

    void findersByIdAndProperty()
    {
        XStatementCounter counter;
        // The finder returns an entity that the caller owns, here through the unique_ptr; the
        // later finders reuse the same pointer with reset, which deletes the previous entity.
        std::unique_ptr<XTestOrderEntity> one(orders().Get(orderIds_.at(7)));
        QVERIFY(one);
        QCOMPARE(one->GetCode(), Code(7));
        // State 2 marks an entity that matches a stored row. The tests meet 0 for an unsaved one,
        // 3 for one marked for deletion and 4 for one already deleted.
        QCOMPARE(one->GetEntityState(), 2);

        counter.Reset();
        // A null key and empty value lists must be answered without asking the database, so the
        // counter has to stay at zero after all three calls.
        QVERIFY(!orders().Get(NULL_STRING));
        QVERIFY(orders().GetAll(QList<QVariant>()).isEmpty());
        QVERIFY(orders().GetAll(QStringLiteral("code"), QList<QVariant>()).isEmpty());
        QCOMPARE(counter.GetCount(), 0);

        one.reset(orders().Get(QStringLiteral("code"), QVariant(Code(12))));
        QVERIFY(one && one->GetId() == orderIds_.at(12));
        one.reset(orders().Get(QStringLiteral("amount"), QVariant(3), QStringLiteral("is_paid"), QVariant(true)));
        // Amount 3 belongs to six orders, of which the odd indexes 3, 17 and 31 are paid. The
        // finder promises one match and no particular one, so any of the three is accepted.
        QVERIFY(QStringList({Code(3), Code(17), Code(31)}).contains(one->GetCode())); // amount 3 and paid
        one.reset(orders().Get());
        QVERIFY(one);
        // The last argument chooses the direction: false sorts ascending and gives C03, true sorts
        // descending.
        one.reset(orders().GetByOrder(QStringLiteral("amount"), QVariant(3), QStringLiteral("code"), false));
        QCOMPARE(one->GetCode(), Code(3));
        QVERIFY(!orders().Get(QStringLiteral("code"), QVariant(QStringLiteral("none"))));

        XResult<XTestOrderEntity> held;
        // No order is passed, and the expected answer is C02 before C01 although the ids were
        // given the other way round: the newest creation time comes first.
        QList<XTestOrderEntity*> list = orders().GetAll(QList<QVariant>{orderIds_.at(1), orderIds_.at(2)});
        held.SetList(list);
        QCOMPARE(Codes(held.list), (QStringList{Code(2), Code(1)}));
        list = orders().GetAll(QVector<QString>{orderIds_.at(5)});
        held.SetList(list);
        QCOMPARE(Codes(held.list), QStringList{Code(5)});
        // The 2 limits the rows. With the newest first, amount 3 gives C38 and C31 out of its six
        // orders.
        list = orders().GetAll(QStringLiteral("amount"), QVariant(3), 2);
        held.SetList(list);
        QCOMPARE(Codes(held.list), (QStringList{Code(38), Code(31)}));
        list = orders().GetAll(QStringLiteral("amount"), QVariant(3), QStringLiteral("code"), false);
        held.SetList(list);
        QCOMPARE(Codes(held.list), (QStringList{Code(3), Code(10), Code(17), Code(24), Code(31), Code(38)}));

        // One value is an equality, several an IN list.
        counter.Reset();
        list = orders().GetAll(QStringLiteral("code"), QList<QVariant>{Code(4)});
        held.SetList(list);
        QCOMPARE(held.list.size(), 1);
        list = orders().GetAll(QStringLiteral("code"), QList<QVariant>{Code(4), Code(6)}, QStringLiteral("code"), true);
        held.SetList(list);
        QCOMPARE(Codes(held.list), (QStringList{Code(6), Code(4)}));
        QCOMPARE(counter.GetCount(), 2);
        // The text shows both the alias and the back quotes that the generated statement uses, so
        // a change in how conditions are written fails here even when the rows stay the same.
        QVERIFY(counter.GetStatements().at(0).contains("entity.`code` = 'C04'"));
        QVERIFY(counter.GetStatements().at(1).contains(" IN "));

        XQueryObject query;
        query.AppendParam(XQueryParam("price", XQPO_GREATER_EQUAL, QVariant(60.0)));
        list = orders().GetAll(query);
        held.SetList(list);
        QCOMPARE(held.list.size(), 5); // 40 * 1.5 = 60 up to 44
    }

    void resultForms()
    {
        XResult<XTestOrderEntity> result;
        // The forms with an XResult put the list, the flag and the message into one object instead
        // of returning the list. Amount 6 has the six orders C06 to C41 in steps of seven.
        orders().GetAll(QStringLiteral("amount"), QVariant(6), result, QStringLiteral("code"), false);
        QVERIFY(result.isResult);
        QCOMPARE(Codes(result.list), (QStringList{Code(6), Code(13), Code(20), Code(27), Code(34), Code(41)}));

        // Nothing found: flag true, the "no information" message, the old list kept.
        orders().GetAll(QStringLiteral("code"), QStringLiteral("none"), result);
        QVERIFY(result.isResult);
        QCOMPARE(result.info.GetInfo(), XLanguage::Tr(10064));
        // The six orders of the previous call are still there, so a caller has to look at the
        // message and not at the list to learn that nothing was found.
        QCOMPARE(result.list.size(), 6);

        XResult<XTestOrderEntity> keyed;
        // Unlike an empty search, a null key counts as a failure: the flag is false and the
        // message names the reason. The same result object is then used for a valid key, which has
        // to set the flag back to true.
        orders().Get(NULL_STRING, keyed);
        QVERIFY(!keyed.isResult);
        QVERIFY(keyed.info.GetInfo().contains("key is null"));
        orders().Get(orderIds_.at(9), keyed);
        QVERIFY(keyed.isResult);
        QCOMPARE(Codes(keyed.list), QStringList{Code(9)});

        XResult<XTestOrderEntity> ordered;
        // The highest prices belong to the last indexes, so three rows in descending order are
        // C44, C43 and C42, at 66, 64.5 and 63.
        orders().GetAll(ordered, 3, QStringLiteral("price"), true);
        QCOMPARE(Codes(ordered.list), (QStringList{Code(44), Code(43), Code(42)}));
        orders().GetAll(QList<QVariant>{orderIds_.at(3), orderIds_.at(4)}, ordered, QStringLiteral("code"), false);
        QCOMPARE(Codes(ordered.list), (QStringList{Code(3), Code(4)}));
        orders().GetAll(QStringLiteral("code"), QVector<QString>{Code(8), Code(9)}, ordered);
        QCOMPARE(ordered.list.size(), 2);
        // An empty value list leaves the result untouched.
        orders().GetAll(QStringLiteral("code"), QList<QVariant>(), ordered);
        QCOMPARE(ordered.list.size(), 2);
        // Amount 0 belongs to C00, C07 and on to C42; sorted by descending code, the single row
        // taken is C42.
        orders().GetByOrder(QStringLiteral("amount"), QVariant(0), QStringLiteral("code"), true, ordered);
        QCOMPARE(Codes(ordered.list), QStringList{Code(42)});
    }

    void pagesAgreeWithCount_data()
    {
        QTest::addColumn<int>("pageNum");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("size");
        // The columns are page number, rows per page, index of the first row and rows expected.
        // The first row is (page - 1) * rows per page, so page 3 of 20 starts at 40 and holds the
        // last five of the 45 orders; page 4 would start at 60 and is empty.
        QTest::newRow("first page") << 1 << 20 << 0 << 20;
        QTest::newRow("page 3 of 20") << 3 << 20 << 40 << 5;
        QTest::newRow("page 2 of 7") << 2 << 7 << 7 << 7;
        QTest::newRow("past the end") << 4 << 20 << 60 << 0;
    }

    void pagesAgreeWithCount()
    {
        QFETCH(int, pageNum);
        QFETCH(int, perPage);
        QFETCH(int, first);
        QFETCH(int, size);
        XPage page;
        page.SetPageNum(pageNum);
        page.SetNumPerPage(perPage);
        XQueryObject query;
        // Ordering by code makes row n of the whole result Code(n), so the expected page can be
        // built from its first index and its size.
        query.GetQueryProjections().SetOrder("code");
        XStatementCounter counter;
        XResult<XTestOrderEntity> result;
        QList<XTestOrderEntity*> list = orders().Find(query, page);
        result.SetList(list);
        QCOMPARE(counter.GetCount(), 2); // the page, then the count
        QCOMPARE(page.GetTotalCount(), db_.Scalar("SELECT COUNT(*) FROM tb_test_order").toInt());
        // Page 4 of 20 still reports 60: a page number beyond the end is kept and not moved back
        // to the last page.
        QCOMPARE(page.GetFirstResultNum(), first);
        QStringList expected;
        for (int i = first; i < first + size; ++i)
            expected.append(Code(i));
        QCOMPARE(Codes(result.list), expected);
        // Rounds up: 45 orders at 20 a page give (45 + 19) / 20 = 3 pages, at 7 a page (45 + 6) /
        // 7 = 7.
        QCOMPARE(page.GetSumPageNum(), (ORDER_COUNT + perPage - 1) / perPage);

        XPage idPage = page;
        // The copy already carries the total of the first search. It is set to zero so that the
        // check below proves that FindId fills it by itself.
        idPage.SetTotalCount(0);
        XQueryObject idQuery;
        idQuery.GetQueryProjections().SetOrder("code");
        QStringList ids;
        for (const QVariant& id : orders().FindId(idQuery, idPage))
            ids.append(id.toString());
        QCOMPARE(ids, Ids(result.list));
        QCOMPARE(idPage.GetTotalCount(), ORDER_COUNT);

        // A condition narrows the count the same way as the rows.
        XQueryObject paid;
        paid.AppendParam(XQueryParam("is_paid", XQPO_EQUAL, QVariant(true)));
        // The search is for the paid orders, so the total has to be 22 whatever the number of rows
        // per page in the data row.
        XPage paidPage(perPage, 0);
        XResult<XTestOrderEntity> paidRows;
        orders().Find(paid, paidPage, paidRows);
        QVERIFY(paidRows.isResult);
        QCOMPARE(paidPage.GetTotalCount(), db_.Scalar("SELECT COUNT(*) FROM tb_test_order WHERE is_paid=1").toInt());
    }

    void pageFromCache()
    {
        XProbeOrderService probe;
        XQueryObject query;
        query.GetQueryProjections().SetOrder("code");
        XPage page(5, 0);
        // At five rows a page the second page starts at index 5.
        page.SetPageNum(2); // C05..C09
        XResult<XTestOrderEntity> cache;
        // Two of the five orders on that page are loaded beforehand, so the search finds C06 and
        // C08 in the cache and has to load C05, C07 and C09.
        QList<XTestOrderEntity*> known = orders().GetAll(QList<QVariant>{orderIds_.at(6), orderIds_.at(8)});
        cache.SetList(known);
        // The list is copied before the call because FindIdByCache appends to cache.list. The copy
        // holds the same pointers, which allows the later check that the cached entities kept
        // their places.
        QList<XTestOrderEntity*> before = cache.list;
        XStatementCounter counter;
        // The shown list shares its pointers with cache.list, so deleting its entries would leave
        // dangling pointers in the cache. The final argument is handed through to QueryParam,
        // where the probe records it.
        const QList<XTestOrderEntity*> shown = probe.FindIdByCache(query, page, cache.list, {{"lines", true}});
        QCOMPARE(counter.GetCount(), 3); // ids, count, the three missing rows
        QCOMPARE(Codes(shown), (QStringList{Code(5), Code(6), Code(7), Code(8), Code(9)}));
        // QueryParam is called once for the loaded entities and not for the two that were cached.
        // The ids are compared as sets because the order in which missing rows are loaded is not
        // part of the check.
        QCOMPARE(probe.queried.size(), 1);
        QCOMPARE(QSet<QString>(probe.queried.first().begin(), probe.queried.first().end()),
                 (QSet<QString>{orderIds_.at(5), orderIds_.at(7), orderIds_.at(9)}));
        QCOMPARE(probe.lastParams.value("lines"), QVariant(true));
        // The three loaded entities are added behind the two known ones, so the cache now covers
        // the whole page.
        QCOMPARE(cache.list.size(), 5);
        QCOMPARE(cache.list.mid(0, 2), before);
        // The cached entities themselves are served, not copies.
        QVERIFY(before.contains(shown.at(1)) && before.contains(shown.at(3)));
        QCOMPARE(page.GetTotalCount(), ORDER_COUNT);

        // Served entirely from the cache the second time: ids and count only.
        counter.Reset();
        XQueryObject again;
        again.GetQueryProjections().SetOrder("code");
        QCOMPARE(probe.FindIdByCache(again, page, cache.list, {}).size(), 5);
        QCOMPARE(counter.GetCount(), 2);
        // With nothing to load, QueryParam is not called again and the number stays at one.
        QCOMPARE(probe.queried.size(), 1);
    }

    void chosenColumns()
    {
        XResult<XTestOrderEntity> result;
        // Loads just id and name for the seven orders with amount 2, from C02 to C44.
        QList<XTestOrderEntity*> list =
            orders().GetAllByProperty(QStringLiteral("amount"), QVariant(2), QList<QString>{"id", "name"},
                                      QStringLiteral("code"), false);
        result.SetList(list);
        QCOMPARE(result.list.size(), 7);
        // A newly built entity supplies the defaults. Columns that were not selected must still
        // hold them, which shows that partial loading leaves the other fields alone.
        XTestOrderEntity fresh;
        for (XTestOrderEntity* order : result.list) {
            QCOMPARE(order->GetEntityState(), 2);
            QVERIFY(order->GetName().startsWith("order C"));
            QCOMPARE(order->GetCode(), fresh.GetCode());
            QCOMPARE(order->GetAmount(), fresh.GetAmount());
        }
        QCOMPARE(result.list.first()->GetId(), orderIds_.at(2));

        XStatementCounter counter;
        // An empty column list selects nothing, and both forms answer it without a statement, also
        // the one whose list names the columns to leave out.
        QVERIFY(orders().GetAllByPropertyE(QStringLiteral("amount"), QVariant(2), QList<QString>()).isEmpty());
        QVERIFY(orders().GetAllByProperty(QStringLiteral("amount"), QVariant(2), QList<QString>()).isEmpty());
        QCOMPARE(counter.GetCount(), 0);

        // C10 has the price 10 * 1.5 = 15 and the amount 10 % 7 = 3, but amount was not asked for
        // and so reads 0.
        std::unique_ptr<XTestOrderEntity> one(orders().GetByProperty(QVariant(orderIds_.at(10)), {"code", "price"}));
        QVERIFY(one);
        QCOMPARE(one->GetCode(), Code(10));
        QCOMPARE(one->GetPrice(), 15.0);
        QCOMPARE(one->GetAmount(), 0);
        // This form takes the columns to leave out: code and amount are now loaded and price stays
        // at 0, the reverse of the call before.
        one.reset(orders().GetByPropertyE(QVariant(orderIds_.at(10)), {"price"}));
        QCOMPARE(one->GetCode(), Code(10));
        QCOMPARE(one->GetAmount(), 3);
        QCOMPARE(one->GetPrice(), 0.0);
        QVERIFY(!orders().GetByProperty(QVariant(QStringLiteral("missing")), {"code"}));

        XResult<XTestOrderEntity> columns;
        orders().GetAllByProperty(QList<QVariant>{orderIds_.at(1)}, QList<QString>{"id", "code"}, columns);
        QVERIFY(columns.isResult);
        QCOMPARE(Codes(columns.list), QStringList{Code(1)});
    }

    void repeatsAndExtremes()
    {
        QString why;
        // Three names are set up: A and a differ in case alone, and b occurs once within the three
        // codes searched.
        QVERIFY2(db_.Exec("UPDATE tb_test_order SET name='A' WHERE code='C01'", &why), qPrintable(why));
        QVERIFY(db_.Exec("UPDATE tb_test_order SET name='a' WHERE code='C02'"));
        QVERIFY(db_.Exec("UPDATE tb_test_order SET name='b' WHERE code='C03'"));
        XQueryObject few;
        few.AppendParam(XQueryParam("code", XQPO_IN, QList<QVariant>{Code(1), Code(2), Code(3)}));
        XResult<XTestOrderEntity> repeated;
        // With the last argument true, case counts, so A and a are different names and nothing
        // repeats. No repeat sets the flag to false, unlike the finders, which report an empty
        // answer as success.
        orders().GetRepeatEntity(few, "name", repeated, true);
        QVERIFY(!repeated.isResult);
        QVERIFY(repeated.list.isEmpty());
        XQueryObject fewAgain = XQueryObject();
        fewAgain.AppendParam(XQueryParam("code", XQPO_IN, QList<QVariant>{Code(1), Code(2), Code(3)}));
        // With false, case is ignored and C01 and C02 form a repeat, while the single b of C03
        // stays out.
        orders().GetRepeatEntity(fewAgain, "name", repeated, false);
        QVERIFY(repeated.isResult);
        QCOMPARE(QSet<QString>({repeated.list.at(0)->GetCode(), repeated.list.at(1)->GetCode()}),
                 (QSet<QString>{Code(1), Code(2)}));

        QVERIFY(db_.Exec("UPDATE tb_test_order SET name='b' WHERE code IN ('C04','C05')"));
        QVERIFY(db_.Exec("UPDATE tb_test_order SET name='c' WHERE code='C06'"));
        XQueryObject other;
        other.AppendParam(XQueryParam("code", XQPO_IN, QList<QVariant>{Code(4), Code(5), Code(6)}));
        // C03 also holds the name b but lies outside the query. Two rows in the answer show that
        // the query limits the rows that are returned as well as those compared.
        orders().GetRepeatEntity(other, "name", repeated, true);
        QVERIFY(repeated.isResult);
        QCOMPARE(repeated.list.size(), 2);
        for (XTestOrderEntity* order : repeated.list)
            QCOMPARE(order->GetName(), QStringLiteral("b"));
        XQueryObject all;
        XResult<XTestOrderEntity> amounts;
        orders().GetAllRepeat(all, "amount", amounts);
        QVERIFY(amounts.isResult);
        // Each amount from 0 to 6 belongs to at least six orders, so each of the 45 rows is part
        // of a repeat.
        QCOMPARE(amounts.list.size(), ORDER_COUNT);
        // One stored row with the name is enough for true; the call tells whether a name is taken,
        // not whether it occurs twice.
        QVERIFY(orders().FindRepeatName("A"));
        QVERIFY(!orders().FindRepeatName("Z"));

        // Extremes: the amounts of C03 C10 C17 are 3, 3, 3; raise two to 7.
        QVERIFY(db_.Exec("UPDATE tb_test_order SET amount=7 WHERE code IN ('C10','C17')"));
        XResult<XTestOrderEntity> extreme;
        // The condition and the measured column differ here: among the orders with price 15, which
        // is C10 alone, the one with the highest amount is wanted.
        orders().GetMax(QStringLiteral("price"), QVariant(15.0), QStringLiteral("amount"), extreme);
        QVERIFY(extreme.isResult);
        QCOMPARE(Codes(extreme.list), QStringList{Code(10)});
        orders().GetMax(QStringLiteral("amount"), extreme);
        // C10 and C17 both hold the maximum of 7, yet one row comes back. The check leaves open
        // which of the two it is.
        QCOMPARE(extreme.list.size(), 1);
        QCOMPARE(extreme.list.first()->GetAmount(), 7);
        // Among the paid orders C01 is the cheapest at 1.5. C00 costs 0 but is unpaid, so it would
        // turn up here if the condition were lost.
        orders().GetMin(QStringLiteral("is_paid"), QVariant(true), QStringLiteral("price"), extreme);
        QCOMPARE(Codes(extreme.list), QStringList{Code(1)});
        // No matching row: the maximum reads 0 and no row holds it among none.
        XResult<XTestOrderEntity> none;
        orders().GetMax(QStringLiteral("code"), QVariant(QStringLiteral("none")), QStringLiteral("amount"), none);
        QVERIFY(none.isResult);
        QCOMPARE(none.info.GetInfo(), XLanguage::Tr(10064));
        // A statement that cannot run gives no maximum.
        XResult<XTestOrderEntity> failed;
        orders().GetMax(QStringLiteral("no_such_column"), failed);
        QVERIFY(!failed.isResult);
        // The minimum and the maximum have messages of their own, so each call is checked against
        // its own wording. An empty match above succeeds, while an unknown column fails.
        QVERIFY(failed.info.GetInfo().contains(QStringLiteral("没有有效的最大值被返回!")));
        orders().GetMin(QStringLiteral("no_such_column"), failed);
        QVERIFY(failed.info.GetInfo().contains(QStringLiteral("没有有效的最小值被返回!")));
    }

    // ---------------------------------------------------------------- value finders

    void valueFinders()
    {
        QCOMPARE(orders().FindNum(), ORDER_COUNT);
        // Only non-null values count: one order in three has no submit time.
        QCOMPARE(orders().FindNum(QStringLiteral("is_paid"), QVariant(false), QStringLiteral("submit_time")),
                 db_.Scalar("SELECT COUNT(submit_time) FROM tb_test_order WHERE is_paid=0").toInt());
        // The odd indexes run through all seven amounts, so 22 paid orders give seven distinct
        // values.
        QCOMPARE(orders().FindNumNoRepeat(QStringLiteral("is_paid"), QVariant(true), QStringLiteral("amount")), 7);
        const QMap<QString, int> groups =
            orders().FindNumByGroup(QStringLiteral("is_paid"), QVariant(true), QStringLiteral("amount"));
        QCOMPARE(groups.size(), 7);
        int grouped = 0;
        // The groups are added up as well as counted: seven groups could be right while their
        // sizes are wrong, and the sum has to be the 22 paid orders.
        for (int count : groups)
            grouped += count;
        QCOMPARE(grouped, 22);
        // Amount 3 runs from C03 to C38, so the prices lie between 3 * 1.5 = 4.5 and 38 * 1.5 =
        // 57.
        QCOMPARE(orders().FindMax(QStringLiteral("amount"), QVariant(3), QStringLiteral("price")).toDouble(), 57.0);
        QCOMPARE(orders().FindMin(QStringLiteral("amount"), QVariant(3), QStringLiteral("price")).toDouble(), 4.5);
        QCOMPARE(orders().FindMax(QStringLiteral("code"), QVariant("none"), QStringLiteral("price")).toInt(), 0);
        // An unknown column gives an invalid value, whereas a condition without matches gives one
        // that reads 0. A caller can tell the two apart with isValid().
        QVERIFY(!orders().FindMax(QStringLiteral("no_such_column")).isValid());
        QCOMPARE(orders().FindSum(QStringLiteral("amount")).toInt(),
                 db_.Scalar("SELECT SUM(amount) FROM tb_test_order").toInt());
        XStatementCounter counter;
        QVERIFY(orders().FindSum(QList<QString>()).isEmpty());
        QCOMPARE(counter.GetCount(), 0);
        const QList<QVariant> sums = orders().FindSum(QStringLiteral("is_paid"), QVariant(false), {"amount", "price"});
        // The sums come back in the order of the requested columns, amount first and price second.
        QCOMPARE(sums.size(), 2);
        QCOMPARE(sums.at(0).toInt(), db_.Scalar("SELECT SUM(amount) FROM tb_test_order WHERE is_paid=0").toInt());
        QCOMPARE(sums.at(1).toDouble(), db_.Scalar("SELECT SUM(price) FROM tb_test_order WHERE is_paid=0").toDouble());

        QList<QVariant> distinct = orders().FindValueNoRepeat(QStringLiteral("amount"));
        QCOMPARE(distinct.size(), 7);
        // C01 and C08 both have the amount 1, so two rows leave one distinct value.
        QCOMPARE(orders().FindValueNoRepeat("amount", "code", QList<QVariant>{Code(1), Code(8)}).size(), 1);
        QCOMPARE(orders().FindPropertyList(QStringLiteral("code")).size(), ORDER_COUNT);
        QCOMPARE(orders().FindProperty(QStringLiteral("code"), orderIds_.at(11)).toString(), Code(11));
        QVERIFY(!orders().FindProperty(QStringLiteral("code"), QStringLiteral("missing")).isValid());

        counter.Reset();
        // The arguments are the column tested, its values, the column returned, the sort column
        // and the direction. Amount 1 starts at C01 and repeats every seven orders.
        QCOMPARE(orders().FindPropertyList("amount", {QVariant(1)}, "code", "code", false),
                 (QList<QVariant>{Code(1), Code(8), Code(15), Code(22), Code(29), Code(36), Code(43)}));
        QCOMPARE(orders().FindPropertyList("code", {QVariant(Code(1)), QVariant(Code(2))}, "amount", "code", true),
                 (QList<QVariant>{2, 1}));
        // An empty value list matches nothing and sends no statement, while an empty column name
        // in the next call drops the condition and returns all 45 codes. The four calls therefore
        // make three statements.
        QVERIFY(orders().FindPropertyList("code", {}, "amount", "", false).isEmpty());
        QCOMPARE(orders().FindPropertyList("", {QVariant(1)}, "code", "", false).size(), ORDER_COUNT);
        QCOMPARE(counter.GetCount(), 3);
        QVERIFY(counter.GetStatements().at(0).contains("entity.`amount` = 1"));
        QVERIFY(counter.GetStatements().at(1).contains(" IN "));
        QCOMPARE(orders().FindPropertyListBy("amount", QVariant(6), "code", "code", true).first().toString(), Code(41));

        const QList<QList<QVariant>> rows = orders().FindPropertyMList("amount", QVariant(5), {"code", "is_paid"});
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows.first().size(), 2);
        QList<QString> names;
        XQueryObject one;
        one.AppendParam(XQueryParam("code", XQPO_EQUAL, QVariant(Code(2))));
        // Here the list names the column to leave out, and names receives the columns that were
        // read.
        const QList<QList<QVariant>> wide = orders().FindPropertyEList(one, {"id"}, names);
        QList<QString> expected;
        // The expectation follows the repository's own mapping, so a new property of the entity
        // needs no change here. It also fixes the order of the names, by which a value in a row is
        // found.
        for (const QString& column : XTestOrderRepository::GetRepository().GetMappingPropertiesVector())
            if (column != "id")
                expected.append(column);
        QCOMPARE(names, expected);
        QCOMPARE(wide.size(), 1);
        QCOMPARE(wide.first().size(), expected.size());
        QCOMPARE(wide.first().at(names.indexOf("code")).toString(), Code(2));

        QVERIFY(db_.Exec("UPDATE tb_test_order SET name='42' WHERE code='C02'"));
        const QList<QVariant> nameList = orders().FindNameList("code", QVariant(Code(2)));
        QCOMPARE(nameList.size(), 1);
        // The name consists of digits, so this checks that it comes back as a string and is not
        // turned into a number on the way.
        QCOMPARE(nameList.first().userType(), int(QMetaType::QString));
        QCOMPARE(nameList.first().toString(), QStringLiteral("42"));
    }

    void countByMonth()
    {
        // The four times sit on either side of both month borders: the last second of November,
        // the first and the last second of December, and the first of January. C01 and C02 are the
        // two that belong to December.
        const QList<QDateTime> times{QDateTime(QDate(2020, 11, 30), QTime(23, 59, 59)),
                                     QDateTime(QDate(2020, 12, 1), QTime(0, 0)),
                                     QDateTime(QDate(2020, 12, 31), QTime(23, 59, 59)),
                                     QDateTime(QDate(2021, 1, 1), QTime(0, 0))};
        for (int i = 0; i < times.size(); ++i)
            orders().Update(QStringLiteral("createtime"), QVariant(times.at(i)), orderIds_.at(i), false);
        // The date given lies in the middle of the month and merely names it. Of the two December
        // orders C01 is paid and C02 is not, hence 1; without the condition both count.
        QCOMPARE(orders().GetCountByMonth("is_paid", QVariant(true), QDate(2020, 12, 15)), 1);
        XQueryObject all;
        QCOMPARE(orders().GetCountByMonth(all, QDate(2020, 12, 15)), 2);
        QCOMPARE(all.GetParam().size(), 2); // the caller's query keeps the month conditions
    }

    // ---------------------------------------------------------------- failures

    void failureIsNotAnEmptyResult()
    {
        // Both ends of the relay are watched, so the test can show that one failure gives one
        // signal on the repository and one on the service with the same text.
        QSignalSpy serviceErrors(&lines(), &XObjectService::SendErrorInfo);
        QSignalSpy repositoryErrors(&XTestOrderLineRepository::GetRepository(), &XObjectRepository::SendErrorInfo);
        XChangeLog log([](const QString&) { return false; });
        log.Watch(lines());

        // An empty table answers "nothing", successfully.
        QVERIFY(db_.Exec("DELETE FROM tb_test_order_line"));
        XQueryObject query;
        XInfo empty;
        QVERIFY(lines().GetAll(query, empty).isEmpty());
        QVERIFY(empty.GetIsFunResult());
        QCOMPARE(serviceErrors.count(), 0);

        // With the table gone, the statements on it fail in a real way. Seed restores it before
        // the next test.
        QVERIFY(db_.Exec("DROP TABLE tb_test_order_line"));
        XInfo info;
        QVERIFY(lines().GetAll(query, info).isEmpty());
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetType(), 1);
        QVERIFY(!info.GetInfo().isEmpty());
        QCOMPARE(repositoryErrors.count(), 1);
        QCOMPARE(serviceErrors.count(), 1);
        QCOMPARE(serviceErrors.first().first(), repositoryErrors.first().first());

        XResult<XTestOrderLineEntity> result;
        lines().GetAll(result);
        QVERIFY(!result.isResult);
        QCOMPARE(result.info.GetType(), 1);
        // A failed read must not carry the message for "nothing found", which would let it pass as
        // an empty answer.
        QVERIFY(result.info.GetInfo() != XLanguage::Tr(10064));

        XInfo values;
        XQueryObject valueQuery;
        QVERIFY(lines().FindProperty(valueQuery, "quantity", values).isEmpty());
        QVERIFY(!values.GetIsFunResult());
        XPage page;
        XInfo paged;
        QVERIFY(lines().Find(valueQuery, page, paged).isEmpty());
        QVERIFY(!paged.GetIsFunResult());
        // The failed search leaves the total at zero, and the XInfo marks it as a failure.
        QCOMPARE(page.GetTotalCount(), 0);

        // Writes that fail announce nothing.
        auto* line = new XTestOrderLineEntity;
        std::unique_ptr<XTestOrderLineEntity> owned(line);
        XInfo saved;
        QVERIFY(!lines().Save(line, true, saved));
        QVERIFY(!saved.GetIsFunResult());
        // The entity keeps the state 0 of an unsaved one, so it can be saved again once the cause
        // is gone. The unique_ptr owns it throughout, since saving does not take it over.
        QCOMPARE(line->GetEntityState(), 0);
        XInfo updated;
        XQueryObject everything;
        QVERIFY(!lines().Update({"quantity"}, {QVariant(9)}, everything, true, updated));
        lines().Remove(QStringLiteral("quantity"), QVariant(1), true);
        // A failed copy has no new id, which shows as an empty string.
        QVERIFY(lines().Clone(QVariant(orderIds_.at(0)), {}, true).toString().isEmpty());
        QVERIFY(log.ids.isEmpty());
        // The read and write failures since the DROP each have to be reported; the check asks for
        // more than three and does not tie itself to the exact number.
        QVERIFY(serviceErrors.count() > 3);

        // The failing call of another thread does not reach this thread's XInfo.
        XInfo mine;
        // The scope collects statement failures of the repository into mine. The worker uses the
        // same repository and fails on the missing table, so the scope has to tell threads apart
        // to stay unfailed.
        XStatementErrorScope scope(XTestOrderLineRepository::GetRepository(), mine);
        QThread* worker = QThread::create([] {
            XQueryObject q;
            qDeleteAll(XTestOrderLineService::GetService().GetAll(q));
        });
        worker->start();
        // This thread keeps serving events: in network mode it carries out the worker's request.
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 10000);
        delete worker;
        QVERIFY(!scope.GetIsFailed());
    }

    // ---------------------------------------------------------------- writes

    void savesNotifyAfterTheWrite()
    {
        XChangeLog log([this](const QString& id) { return OrderStored(id); });
        log.Watch(orders());
        log.Watch(lines());

        auto* order = new XTestOrderEntity(QStringLiteral("new"));
        std::unique_ptr<XTestOrderEntity> owned(order);
        // The true asks for a change signal. The log looks the row up within the signal, so the
        // stored flag is true only if the insert came first.
        orders().Save(order, true);
        QCOMPARE(log.ids, QStringList{order->GetId()});
        QCOMPARE(log.storedAtSignal, QList<bool>{true});
        QCOMPARE(log.types, QStringList{"qav::test::XTestOrderEntity"});

        log.Clear();
        // State 3 marks the entity for deletion, so the same Save call now removes the row and
        // leaves the state at 4.
        order->SetEntityState(3);
        orders().Save(*order, true);
        QCOMPARE(order->GetEntityState(), 4);
        QCOMPARE(log.ids, QStringList{order->GetId()});
        QCOMPARE(log.storedAtSignal, QList<bool>{false}); // announced after the delete
        XStatementCounter counter;
        log.Clear();
        // An entity in state 4 has no row any more, and saving it again must do nothing: no
        // statement and no signal.
        orders().Save(order, true);
        QCOMPARE(counter.GetCount(), 0);
        QVERIFY(log.ids.isEmpty());

        // By id: insert when missing, update only when asked.
        XTestOrderEntity imported(QStringLiteral("imported"));
        imported.SetCode("IMP");
        // The two flags are whether to overwrite an existing row and whether to announce the
        // change. The row does not exist yet, so it is inserted although overwriting is off.
        orders().SaveById(&imported, false, true);
        QVERIFY(OrderStored(imported.GetId()));
        imported.SetCode("IMP2");
        // The row exists and overwriting is off, so the code stays IMP and nothing is announced.
        // This is why the log holds two entries after three calls: the insert and the last update.
        orders().SaveById(imported, false, true);
        QCOMPARE(orders().FindProperty("code", imported.GetId()).toString(), QStringLiteral("IMP"));
        orders().SaveById(imported, true, true);
        QCOMPARE(orders().FindProperty("code", imported.GetId()).toString(), QStringLiteral("IMP2"));
        QCOMPARE(log.ids, (QStringList{imported.GetId(), imported.GetId()}));

        // A list, a second service of another type apart: locally one signal per entity; in network
        // mode the list goes as one batch and is announced as one list of ids.
        log.Clear();
        XResult<XTestOrderLineEntity> newLines;
        for (int q = 0; q < 3; ++q) {
            newLines.list.append(new XTestOrderLineEntity);
            newLines.list.last()->SetOrderId(orderIds_.at(20));
        }
        lines().SaveList(newLines.list, true);
        QCOMPARE(RowCount("tb_test_order_line", "order_id=" + XHandQuery::Quote(orderIds_.at(20))), 3);
        // Each entity changes to state 2 after a list save, in both modes, so a later Save treats
        // it as stored.
        for (XTestOrderLineEntity* line : newLines.list)
            QCOMPARE(line->GetEntityState(), 2);
        if (remote()) {
            QVERIFY(log.ids.isEmpty());
            QCOMPARE(log.lists, (QList<QList<QString>>{{newLines.list.at(0)->GetId(), newLines.list.at(1)->GetId(),
                                                        newLines.list.at(2)->GetId()}}));
            return;
        }
        QCOMPARE(log.ids.size(), 3);
        QCOMPARE(log.types, (QStringList{"qav::test::XTestOrderLineEntity", "qav::test::XTestOrderLineEntity", "qav::test::XTestOrderLineEntity"}));
        QVERIFY(log.lists.isEmpty());
    }

    void updatesAndRemovesNotifyChangedRows()
    {
        XChangeLog log([this](const QString& id) { return OrderStored(id); });
        log.Watch(orders());
        XStatementCounter counter;
        // Empty column lists, missing values and empty id lists must stop the call before it
        // reaches the database. An update that took an empty id list for no condition would change
        // the whole table.
        orders().Update(QList<QString>(), QList<QVariant>(), true);
        // One column is named but no value is given for it, so the pair cannot form an assignment
        // and the call does nothing.
        orders().Update({"amount"}, QList<QVariant>(), QStringLiteral("code"), QVariant(Code(1)), true);
        orders().Remove(QList<QVariant>(), true);
        orders().RemoveIn("code", {}, true);
        orders().Update("amount", QVariant(1), QList<QVariant>(), true);
        QCOMPARE(counter.GetCount(), 0);
        QVERIFY(log.ids.isEmpty());

        // The update changes the column its condition tests: the changed rows are announced.
        orders().Update("amount", QVariant(99), QStringLiteral("amount"), QVariant(4), true);
        QCOMPARE(QSet<QString>(log.ids.begin(), log.ids.end()),
                 (QSet<QString>{orderIds_.at(4), orderIds_.at(11), orderIds_.at(18), orderIds_.at(25),
                                orderIds_.at(32), orderIds_.at(39)}));
        QCOMPARE(orders().FindNum("amount", QVariant(99), "id"), 6);

        log.Clear();
        // Has no condition and so changes all 45 rows. Later steps build on it: the appended name
        // starts from "all" and the copied order has the price 1.
        orders().Update({"price", "name"}, {QVariant(1.0), QVariant("all")}, false);
        QCOMPARE(orders().FindNum("price", QVariant(1.0), "id"), ORDER_COUNT);
        QVERIFY(log.ids.isEmpty());

        // From an entity: the column it lacks is left out, the one it has is written.
        std::unique_ptr<XTestOrderEntity> order(orders().Get(orderIds_.at(2)));
        order->SetCode("EDITED");
        // The third argument decides on the signal; the values come from the entity. From here on
        // C02 carries the code EDITED, which the removal through the main table below has to use.
        orders().Update({"no_such_property", "code"}, order.get(), true);
        QCOMPARE(orders().FindProperty("code", orderIds_.at(2)).toString(), QStringLiteral("EDITED"));
        QCOMPARE(log.ids, QStringList{orderIds_.at(2)});

        log.Clear();
        // Raises the stored value by one: C05 goes from 5 to 6.
        orders().UpdateIncrease("code", QVariant(Code(5)), "amount", true);
        QCOMPARE(orders().FindProperty("amount", orderIds_.at(5)).toInt(), 6);
        QCOMPARE(log.ids, QStringList{orderIds_.at(5)});
        log.Clear();
        orders().UpdateAppend(orderIds_.at(6), "name", "+tail", true);
        QCOMPARE(orders().FindProperty("name", orderIds_.at(6)).toString(), QStringLiteral("all+tail"));
        QCOMPARE(log.ids, QStringList{orderIds_.at(6)});

        // Deletes: the rows are named before and announced after the delete.
        log.Clear();
        orders().Remove(QList<QVariant>{orderIds_.at(7), orderIds_.at(8)}, true);
        QCOMPARE(QSet<QString>(log.ids.begin(), log.ids.end()), (QSet<QString>{orderIds_.at(7), orderIds_.at(8)}));
        QCOMPARE(log.storedAtSignal, (QList<bool>{false, false}));
        log.Clear();
        // Six orders have the amount 99. C04 is named as the exception, so the other five are
        // removed and announced.
        orders().RemoveExclude("amount", QVariant(99), QList<QVariant>{orderIds_.at(4)}, true);
        QCOMPARE(log.ids.size(), 5);
        QCOMPARE(orders().FindNum("amount", QVariant(99), "id"), 1);
        // With an empty list of exceptions the condition alone counts, so C04 goes as well.
        orders().RemoveExclude("amount", QVariant(99), QList<QVariant>(), false);
        QCOMPARE(orders().FindNum("amount", QVariant(99), "id"), 0);
        log.Clear();
        orders().RemoveIn("code", {QVariant(Code(9)), QVariant(Code(10))}, true);
        QCOMPARE(log.ids.size(), 2);
        // The steps removed 2 by id, 5 and then 1 by amount, and 2 by code, ten orders altogether,
        // so 35 are left.
        QCOMPARE(orders().FindNum(), ORDER_COUNT - 10);

        // Through the main table: the lines of orders C01 and C02 (one and two lines).
        XChangeLog lineLog([](const QString&) { return false; });
        lineLog.Watch(lines());
        const QList<QVariant> lineIdsBefore = lines().FindPropertyList("order_id", {QVariant(orderIds_.at(1)),
                                                                                    QVariant(orderIds_.at(2))}, "id", "", false);
        QCOMPARE(lineIdsBefore.size(), 3);
        // Removes the lines whose order_id belongs to an order with one of the given codes. The
        // orders have to exist at this point because the lines are found through them.
        lines().RemoveByMainTab("order_id", "tb_test_order", "code", {QVariant(Code(1)), QVariant("EDITED")}, true);
        QStringList expectedIds;
        for (const QVariant& id : lineIdsBefore)
            expectedIds.append(id.toString());
        QCOMPARE(QSet<QString>(lineLog.ids.begin(), lineLog.ids.end()),
                 QSet<QString>(expectedIds.begin(), expectedIds.end()));
        // The remaining line belongs to C04. That order was removed above, but deleting an order
        // does not remove its lines.
        QCOMPARE(RowCount("tb_test_order_line"), 1);

        // Copies: new ids in order, one signal per copy.
        log.Clear();
        // The replacement gives both copies the code COPY, while the other columns are taken over;
        // the price of 1 comes from the update of the whole table.
        const QList<QVariant> copies =
            orders().Clone(QList<QVariant>{orderIds_.at(20), orderIds_.at(21)}, {XReplace("code", "COPY", QString())}, true);
        QCOMPARE(copies.size(), 2);
        // The returned ids and the signals follow the order in which the sources were given.
        QCOMPARE(log.ids, (QStringList{copies.at(0).toString(), copies.at(1).toString()}));
        QCOMPARE(orders().FindProperty("price", copies.at(1).toString()).toDouble(), 1.0);
        QCOMPARE(orders().FindNum("code", QVariant("COPY"), "id"), 2);
    }

    void notificationByQuery()
    {
        XProbeOrderService probe;
        XChangeLog log([](const QString&) { return true; });
        log.Watch(probe);
        XQueryObject three;
        three.AppendParam(XQueryParam("code", XQPO_IN, QList<QVariant>{Code(1), Code(2), Code(3)}));
        three.GetQueryProjections().SetOrder("code");
        // The query is resolved to ids, and each one is announced by a single signal in the order
        // the query asks for.
        probe.BeginSendChanged(three);
        QCOMPARE(log.ids, (QStringList{orderIds_.at(1), orderIds_.at(2), orderIds_.at(3)}));
        log.Clear();
        // An empty list sends nothing, but a single null id is sent on as it is. The base
        // therefore does not filter single ids, and a receiver has to expect an empty one.
        probe.BeginSendChanged(QList<QString>());
        QVERIFY(log.lists.isEmpty());
        probe.BeginSendChanged(QString());
        QCOMPARE(log.ids, QStringList{QString()});
        probe.BeginSendChanged(QList<QString>{"a", "b"});
        QCOMPARE(log.lists, (QList<QList<QString>>{{"a", "b"}}));
    }

    void transactionSpansServices()
    {
#ifdef QAV_TEST_REMOTE
        // Each post to the service stands alone: no transaction opens and a rollback undoes nothing.
        QVERIFY(!orders().Transaction());
        auto* order = new XTestOrderEntity(QStringLiteral("no transaction"));
        std::unique_ptr<XTestOrderEntity> owned(order);
        orders().Save(order, false);
        // The rollback is called on the other service on purpose: it reports false there too, and
        // the row saved before stays.
        QVERIFY(!lines().Rollback());
        QCOMPARE(RowCount("tb_test_order"), ORDER_COUNT + 1);
        QCOMPARE(order->GetEntityState(), 2);
        QVERIFY(!orders().Commit());

        // A batch that the service refuses announces nothing and keeps the entities' states.
        XChangeLog log([](const QString&) { return false; });
        log.Watch(orders());
        db_.GetServer()->SetMode(qav::test::XCloudMode::ResultFalse);
        XResult<XTestOrderEntity> batch;
        batch.list.append(new XTestOrderEntity(QStringLiteral("remote")));
        XInfo info;
        const bool saved = orders().SaveList(batch.list, true, info);
        // The mode is put back before the first check. A failing QVERIFY leaves the function at
        // once, and the server would otherwise go on refusing requests in the tests that follow.
        db_.GetServer()->SetMode(qav::test::XCloudMode::Normal);
        QVERIFY(!saved);
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetInfo(), QStringLiteral("stand-in refused the request"));
        QCOMPARE(batch.list.first()->GetEntityState(), 0);
        QVERIFY(log.ids.isEmpty() && log.lists.isEmpty());
        // The one extra row is the order saved before the refused batch, so the batch itself left
        // nothing behind.
        QCOMPARE(RowCount("tb_test_order"), ORDER_COUNT + 1);
#else
        orders().Transaction();
        auto* order = new XTestOrderEntity(QStringLiteral("in transaction"));
        std::unique_ptr<XTestOrderEntity> owned(order);
        orders().Save(order, false);
        auto* line = new XTestOrderLineEntity;
        std::unique_ptr<XTestOrderLineEntity> ownedLine(line);
        // The line refers to the order by an id that so far exists only inside the transaction.
        line->SetOrderId(order->GetId());
        lines().Save(line, false);
        lines().Update("quantity", QVariant(50), QStringLiteral("quantity"), QVariant(1), false);
        // The count already includes the new order although nothing is committed, because the
        // check runs inside the same transaction.
        QCOMPARE(RowCount("tb_test_order"), ORDER_COUNT + 1);
        // Begun through orders() and rolled back through lines(): both work on one transaction, so
        // the order, the line and the changed quantities all have to disappear together.
        lines().Rollback();
        QCOMPARE(RowCount("tb_test_order"), ORDER_COUNT);
        QCOMPARE(RowCount("tb_test_order_line"), 4);
        QCOMPARE(RowCount("tb_test_order_line", "quantity=50"), 0);
        // The states are put back: the entities can be saved again.
        QCOMPARE(order->GetEntityState(), 0);
        orders().Transaction();
        // This works because the rollback reset the state to 0. Had it stayed at 2, the entity
        // would pass for a stored one and its row would not be inserted.
        orders().Save(order, false);
        orders().Commit();
        QVERIFY(OrderStored(order->GetId()));

        // Network mode: the transaction members touch no connection, and a batch that the cloud
        // service did not take announces nothing.
        XChangeLog log([](const QString&) { return false; });
        log.Watch(orders());
        XObjectRepository::NETWORK_OR_DATA_SOURCE = true;
        const bool began = orders().Transaction();
        XResult<XTestOrderEntity> batch;
        batch.list.append(new XTestOrderEntity(QStringLiteral("remote")));
        XInfo info;
        const bool saved = orders().SaveList(batch.list, true, info);
        // The switch affects the repositories of the whole process, so it is turned back before
        // the checks, any of which could leave the function early.
        XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
        QVERIFY(!began);
        QVERIFY(!saved);
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(log.ids.isEmpty() && log.lists.isEmpty());
        // The extra row is the order committed above; the remote batch adds none.
        QCOMPARE(RowCount("tb_test_order"), ORDER_COUNT + 1);
#endif
    }

    // ---------------------------------------------------------------- asynchronous loads

    void asyncCompletesOnTheEventLoop()
    {
        QObject receiver;
        QStringList codes;
        int calls = 0;
        XQueryObject query;
        query.AppendParam(XQueryParam("amount", XQPO_EQUAL, QVariant(2)));
        query.GetQueryProjections().SetOrder("code");
        // The callback receives the entities and has to delete them. It captures locals by
        // reference, which works because the test waits for the call before they go out of scope.
        orders().GetAllByAsyn(&receiver, query, [&](QList<XTestOrderEntity*>& list) {
            ++calls;
            codes = Codes(list);
            qDeleteAll(list);
            // The list is a reference to one held by the caller of the callback, so it is emptied
            // after the deletion to leave no dangling pointers in it.
            list.clear();
        });
        query.AppendParam(XQueryParam("code", XQPO_EQUAL, QVariant("changed later"))); // the call holds a copy
        // Nothing may have run yet, since the event loop has had no turn. The load happens within
        // QTRY_COMPARE, which processes events.
        QCOMPARE(calls, 0);
        QTRY_COMPARE(calls, 1);
        QCOMPARE(codes, (QStringList{Code(2), Code(9), Code(16), Code(23), Code(30), Code(37), Code(44)}));

        int empties = 0;
        XStatementCounter counter;
        orders().GetAllByAsyn(&receiver, QList<QVariant>(), [&](QList<XTestOrderEntity*>& list) {
            // A list with entries would add 100, so the wait for exactly 1 fails both when the
            // callback gets data and when it is called more than once before the check.
            empties += list.isEmpty() ? 1 : 100;
        });
        QTRY_COMPARE(empties, 1);
        QCOMPARE(counter.GetCount(), 0);

        XPage page(5, 0);
        page.SetPageNum(2);
        XPage answered;
        QStringList pageCodes;
        XQueryObject ordered;
        ordered.GetQueryProjections().SetOrder("code");
        orders().FindByAsyn(&receiver, ordered, page, [&](QList<XTestOrderEntity*>& list, const XPage& filled) {
            pageCodes = Codes(list);
            // The total arrives in the page passed to the callback, so it is copied out here. It
            // is assigned after the codes, so once the wait below sees the total the codes are
            // there too.
            answered = filled;
            qDeleteAll(list);
        });
        QTRY_COMPARE(answered.GetTotalCount(), ORDER_COUNT);
        QCOMPARE(pageCodes, (QStringList{Code(5), Code(6), Code(7), Code(8), Code(9)}));

        int count = -1;
        orders().FindNumByAsyn(&receiver, XQueryObject(), "submit_time", [&](const int& value) { count = value; });
        // Counts the orders with a submit time: 45 less the 15 multiples of 3. The start value of
        // -1 cannot be mistaken for an answer.
        QTRY_COMPARE(count, 30);

        QString failure;
        bool succeeded = false;
        orders().GetAllByAsyn(
            &receiver, QStringLiteral("no_such_column"), QVariant(1),
            [&](QList<XTestOrderEntity*>& list) {
                succeeded = true;
                qDeleteAll(list);
            },
            [&](const XInfo& info) { failure = info.GetInfo(); });
        QTRY_VERIFY(!failure.isEmpty());
        QVERIFY(!succeeded);
    }

    void asyncIsCancelledWithItsReceiver()
    {
        auto* receiver = new QObject;
        bool called = false;
        XStatementCounter counter;
        orders().GetAllByAsyn(receiver, XQueryObject(), [&](QList<XTestOrderEntity*>& list) {
            called = true;
            qDeleteAll(list);
        });
        orders().FindNumByAsyn(receiver, XQueryObject(), "id", [&](const int&) { called = true; });
        // The receiver goes before the event loop has had a turn, so both loads are still pending.
        // They have to be dropped altogether: neither a callback nor a statement may follow.
        delete receiver;
        // Gives a load that was not cancelled the time and the events it would need to show
        // itself; without this the checks below would pass for lack of opportunity.
        QTest::qWait(50);
        QCoreApplication::processEvents();
        QVERIFY(!called);
        QCOMPARE(counter.GetCount(), 0);
    }

    // ---------------------------------------------------------------- hand-written queries

    void handWrittenQueries()
    {
        XTestOrderRepository& repository = XTestOrderRepository::GetRepository();
        // The value holds an apostrophe and a backslash. It finds its rows again and comes back
        // unchanged only if Quote escapes both the way the database in use expects.
        const QString hostile = QStringLiteral("O'Neil\\x");
        // Two orders get the same code, one with a line and one without, so a single query by code
        // covers both cases of the join.
        orders().Update(QStringLiteral("code"), QVariant(hostile), QList<QVariant>{orderIds_.at(1), orderIds_.at(3)}, false);
        QCOMPARE(RowCount("tb_test_order", "code IN ('C01','C03')"), 0);
        QSignalSpy errors(&repository, &XObjectRepository::SendErrorInfo);
        XStatementCounter counter;
        XResult<XTestOrderEntity> joined;
        QList<XTestOrderEntity*> list = repository.GetAllWithLinesByCode(hostile);
        joined.SetList(list);
        QCOMPARE(counter.GetCount(), 1);
        QCOMPARE(joined.list.size(), 2);
        // C01 has one line, C03 none: its row's empty line entity was dropped, not attached.
        const int withLine = joined.list.at(0)->GetId() == orderIds_.at(1) ? 0 : 1;
        QCOMPARE(joined.list.at(withLine)->GetLineList().size(), 1);
        QCOMPARE(joined.list.at(withLine)->GetLineList().first()->GetQuantity(), 1);
        QCOMPARE(joined.list.at(1 - withLine)->GetLineList().size(), 0);
        QCOMPARE(joined.list.at(0)->GetCode(), hostile);
        QCOMPARE(joined.list.at(0)->GetEntityState(), 2);

        // The ids are passed out of their natural order, and C00 has no lines. The answer 2, 0, 1
        // shows that counts follow the argument positions and that a missing group becomes a 0 in
        // its place.
        QCOMPARE(repository.GetLineCountByOrderIds({QVariant(orderIds_.at(2)), QVariant(orderIds_.at(0)),
                                                    QVariant(orderIds_.at(1))}),
                 (QList<int>{2, 0, 1}));
        QVERIFY(repository.SetAmountByCode(hostile, 77));
        QCOMPARE(RowCount("tb_test_order", "amount=77"), 2);

        // A failing hand-written query only logs: no rows, no signal, counts stay by position.
        QVERIFY(db_.Exec("DROP TABLE tb_test_order_line"));
        QVERIFY(repository.GetAllWithLinesByCode(QStringLiteral("C05")).isEmpty());
        QCOMPARE(repository.GetLineCountByOrderIds({QVariant(orderIds_.at(2))}), QList<int>{0});
        // The generated finders report a failure through SendErrorInfo, as
        // failureIsNotAnEmptyResult shows; hand-written queries do not, so their callers see just
        // the empty result.
        QCOMPARE(errors.count(), 0);

#ifndef QAV_TEST_REMOTE
        // Network mode goes to the cloud service and touches no connection: without a client the
        // read fails.
        XObjectRepository::NETWORK_OR_DATA_SOURCE = true;
        XHandQuery remote(QStringLiteral("remote"), QStringLiteral("SELECT id FROM tb_test_order"));
        const bool read = remote.Read();
        // Turned back before the checks, since a failing one would leave the switch on for the
        // tests that follow.
        XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
        QVERIFY(!read);
        QVERIFY(remote.GetRows().isEmpty());
#endif

        // Rows as values.
        XHandQuery values(QStringLiteral("values"),
                          QStringLiteral("SELECT code,amount FROM tb_test_order WHERE code IN ('C04','C05') ORDER BY code"));
        QVERIFY(values.Read());
        QCOMPARE(values.GetRows().size(), 2);
        // GetColumn gives one column across the rows, while GetRows is addressed by row and then
        // column, so at(1).at(1) is the amount of C05.
        QCOMPARE(values.GetColumn(0), (QList<QVariant>{Code(4), Code(5)}));
        QCOMPARE(values.GetRows().at(1).at(1).toInt(), 5);
    }

#ifdef QAV_TEST_REMOTE
    // Replies of the service that fail after a part of the work, and receivers on worker threads.
    void asyncOverTheNetwork()
    {
        qav::test::XTestCloudServer& server = *db_.GetServer();
        QObject receiver;
        // The page's rows arrive, its count is refused: the failure is reported, the rows dropped.
        server.SetPathMode(XRemoteSql::SUMMARY_PATH, qav::test::XCloudMode::ResultFalse);
        server.ClearRequests();
        QString failure;
        bool called = false;
        XPage page(5, 0);
        orders().FindByAsyn(
            &receiver, XQueryObject(), page,
            [&](QList<XTestOrderEntity*>& list, const XPage&) {
                called = true;
                qDeleteAll(list);
            },
            [&](const XInfo& info) { failure = info.GetInfo(); });
        QTRY_COMPARE(failure, QStringLiteral("stand-in refused the request"));
        QVERIFY(!called);
        // One request on each path shows that the count was asked for after the rows and that
        // neither was repeated after the refusal.
        QCOMPARE(server.GetRequests(XRemoteSql::LIST_PATH).size(), 1);
        QCOMPARE(server.GetRequests(XRemoteSql::SUMMARY_PATH).size(), 1);
        server.ClearPathModes();

        // A receiver on a worker thread: the request goes out through the client's thread and the
        // answer comes back on the receiver's thread.
        QThread thread;
        // The default run() of QThread starts an event loop, which the answer needs to be
        // delivered to an object on that thread.
        thread.start();
        // Both values are written on the worker thread while the main thread polls them, hence the
        // atomics.
        std::atomic<int> count{-1};
        std::atomic<QThread*> answeredOn{nullptr};
        {
            QObject workerReceiver;
            workerReceiver.moveToThread(&thread);
            orders().FindNumByAsyn(&workerReceiver, XQueryObject(), "id", [&](const int& value) {
                // Stored before count, because the main thread waits on count; once that has its
                // value, the thread noted here is valid as well.
                answeredOn = QThread::currentThread();
                count = value;
            });
            QTRY_COMPARE(count.load(), ORDER_COUNT);
            QCOMPARE(answeredOn.load(), &thread);
            thread.quit();
            // The thread has to be finished before the block ends, because workerReceiver belongs
            // to it and is destroyed here on the main thread.
            QVERIFY(thread.wait(10000));
        }
    }

    // What the service receives from hand-written queries, and how they take its failures.
    void handWrittenQueriesOverTheNetwork()
    {
        qav::test::XTestCloudServer& server = *db_.GetServer();
        XTestOrderRepository& repository = XTestOrderRepository::GetRepository();
        QSignalSpy errors(&repository, &XObjectRepository::SendErrorInfo);
        XStatementCounter counter;
        server.ClearRequests();
        XResult<XTestOrderEntity> joined;
        QList<XTestOrderEntity*> list = repository.GetAllWithLinesByCode(Code(2));
        joined.SetList(list);
        QCOMPARE(joined.list.size(), 1);
        QCOMPARE(joined.list.first()->GetLineList().size(), 2);
        // A read posts "sql" alone, holding exactly the logged statement.
        QList<qav::test::XCloudRequest> requests = server.GetRequests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QStringLiteral("POST"));
        QCOMPARE(requests.first().path, XRemoteSql::LIST_PATH);
        // A single form field shows that nothing but the statement travels with a read.
        QCOMPARE(requests.first().form.size(), 1);
        QCOMPARE(requests.first().Field("sql"), XRemoteSql::EncodeSql(requests.first().sql));
        QCOMPARE(counter.GetStatements().size(), 1);
        // The logged line starts with other text, so it is compared by its end. The space in front
        // makes sure the statement matches from its beginning.
        QVERIFY(counter.GetStatements().first().endsWith(QLatin1Char(' ') + requests.first().sql));

        // The read by GET carries the form in the query part of the address.
        server.ClearRequests();
        XHandQuery byGet(QStringLiteral("byGet"), QStringLiteral("SELECT code FROM tb_test_order WHERE code IN (")
                                                      + XHandQuery::Quote(Code(4)) + QStringLiteral(") ORDER BY code"));
        QVERIFY(byGet.Read(true));
        QCOMPARE(byGet.GetColumn(0), QList<QVariant>{Code(4)});
        requests = server.GetRequests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QStringLiteral("GET"));
        // With GET the form has to be empty, so the statement is looked for in the query of the
        // address, in the same encoding as for POST.
        QVERIFY(requests.first().form.isEmpty());
        QCOMPARE(requests.first().QueryValue("sql"), XRemoteSql::EncodeSql(requests.first().sql));
        QVERIFY(requests.first().sql.startsWith(QStringLiteral("SELECT code FROM tb_test_order")));

        // An update whose data holds the batch separator stays one statement.
        server.ClearRequests();
        // Besides the separator the text ends in an apostrophe and a backslash, so one value tests
        // both the splitting of batches and the escaping. Reading it back from the table shows
        // that it arrived unchanged.
        const QString text = QStringLiteral("a;sep;b'\\");
        XHandQuery update(QStringLiteral("update"), QStringLiteral("UPDATE tb_test_order SET name=") + XHandQuery::Quote(text)
                                                        + QStringLiteral(" WHERE code=") + XHandQuery::Quote(Code(4)));
        // The entity name is sent with dots between its parts, and the form field is expected to
        // carry it unaltered.
        QVERIFY(update.Update(nullptr, QStringLiteral("qav.test.XTestOrderEntity")));
        requests = server.GetRequests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().path, XRemoteSql::UPDATE_PATH);
        QCOMPARE(requests.first().Field("entityName"), QStringLiteral("qav.test.XTestOrderEntity"));
        QCOMPARE(db_.Scalar("SELECT name FROM tb_test_order WHERE code='C04'").toString(), text);

        // A refusal reads as no rows, with no signal; so does a reply without a list.
        server.SetMode(qav::test::XCloudMode::ResultFalse);
        XHandQuery refused(QStringLiteral("refused"), QStringLiteral("SELECT id FROM tb_test_order"));
        QVERIFY(!refused.Read());
        QVERIFY(refused.GetRows().isEmpty());
        QVERIFY(repository.GetAllWithLinesByCode(Code(2)).isEmpty());
        // A refused query still gives one count per id, both 0, so a caller can go on using the
        // positions.
        QCOMPARE(repository.GetLineCountByOrderIds({QVariant(orderIds_.at(2)), QVariant(orderIds_.at(1))}),
                 (QList<int>{0, 0}));
        QVERIFY(!repository.SetAmountByCode(Code(2), 5));
        server.SetMode(qav::test::XCloudMode::Normal);
        server.SetReply(XRemoteSql::LIST_PATH, QJsonObject{{QStringLiteral("result"), true}});
        XHandQuery noList(QStringLiteral("noList"), QStringLiteral("SELECT id FROM tb_test_order"));
        // Read reports success here because the reply says so, although it brings no list. A
        // caller therefore cannot conclude from true that there are rows.
        QVERIFY(noList.Read());
        QVERIFY(noList.GetRows().isEmpty());
        server.SetReply(XRemoteSql::LIST_PATH, QJsonObject());
        QCOMPARE(errors.count(), 0);
    }
#endif
};

// Creates a QCoreApplication without any user interface. The tests need it for the event loop
// behind the queued signals and asynchronous loads, and the first test compares the services'
// thread with the application's.
QTEST_GUILESS_MAIN(TestService)
#include "tst_service.moc"
