// The call forms that later subsystems write, as they write them: every specified signature must
// compile, and the asynchronous forms without a context object answer in the specified way. Built
// once on SQLite (local mode) and once in network mode against the stand-in cloud service.
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/repository/x_remote_sql.h"
#include "api_h/tool/x_bean_tool.h"
#include "entity/x_test_order_entity.h"
#include "repository/x_test_order_repository.h"
#include "service/x_test_order_service.h"
#include "x_test_cloud_server.h"
#include "x_test_database.h"
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <memory>
#include <type_traits>

using namespace qav::core;
using qav::test::XStatementCounter;
using qav::test::XTestOrderEntity;
using qav::test::XTestOrderRepository;
using qav::test::XTestOrderService;

namespace {

// ------------------------------------------------------------------------ compile-time forms
// Each line picks one overload by its exact signature; a missing or changed form does not compile.
using T = XTestOrderEntity;
using S = XBaseService<T>;
using R = XBaseRepository<T>;
using ListCallback = std::function<void(QList<T*>&)>;
using CountCallback = std::function<void(const int&)>;
using Ids = QList<QVariant>;
using Columns = QList<QString>;
using GroupCounts = QMap<QString, int>;

// Casting the member's address to an exact pointer type makes the compiler pick the overload with
// precisely these parameters, with no argument conversions. When no overload matches, the cast
// itself is the error; once it compiles, the asserted condition is true. The signature has no
// const, so a const member does not match either.
#define X_FORM(Class, Result, Name, ...)                                                                         \
    static_assert(std::is_member_function_pointer_v<decltype(static_cast<Result (Class::*)(__VA_ARGS__)>(        \
                      &Class::Name))>,                                                                           \
                  #Name)

// Single entities and lists.
X_FORM(S, T*, Get, XQueryObject&);
X_FORM(S, T*, Get, const QString&);
X_FORM(S, T*, Get, const QString&, const QVariant&);
X_FORM(S, T*, Get, const QString&, const QVariant&, const QString&, const QVariant&);
// Nothing follows Name here, so the parameter list is empty. A default argument on a longer Get
// would not satisfy this line, because a member's address carries its full parameter list.
X_FORM(S, T*, Get);
X_FORM(S, T*, GetByOrder, const QString&, const QVariant&, const QString&, bool);
X_FORM(S, QList<T*>, GetAll, XQueryObject&);
X_FORM(S, QList<T*>, GetAll);
X_FORM(S, QList<T*>, GetAll, const Ids&);
X_FORM(S, QList<T*>, GetAll, const QVector<QString>&);
X_FORM(S, QList<T*>, GetAll, const QString&, const QVariant&);
X_FORM(S, QList<T*>, GetAll, const QString&, const QVariant&, int);
X_FORM(S, QList<T*>, GetAll, const QString&, const QVariant&, const QString&, bool);
X_FORM(S, QList<T*>, GetAll, const QString&, const QVariant&, const QString&, const QVariant&);
X_FORM(S, QList<T*>, GetAll, const QString&, const Ids&);
X_FORM(S, QList<T*>, GetAll, const QString&, const Ids&, const QString&, bool);
// Result forms.
X_FORM(S, void, GetAll, XQueryObject&, XResult<T>&);
X_FORM(S, void, GetAll, XResult<T>&);
X_FORM(S, void, GetAll, XResult<T>&, const QString&, bool);
X_FORM(S, void, GetAll, XResult<T>&, int, const QString&, bool);
X_FORM(S, void, GetAll, const Ids&, XResult<T>&);
X_FORM(S, void, GetAll, const Ids&, XResult<T>&, const QString&, bool);
X_FORM(S, void, GetAll, const QString&, const QVariant&, XResult<T>&);
X_FORM(S, void, GetAll, const QString&, const QVariant&, XResult<T>&, const QString&, bool);
// Differs from the QVariant form above in the second parameter alone. A QString converts to
// QVariant, so an ordinary call would still compile if this overload were gone; the exact cast
// does not.
X_FORM(S, void, GetAll, const QString&, const QString&, XResult<T>&);
X_FORM(S, void, GetAll, const QString&, const QString&, XResult<T>&, const QString&, bool);
X_FORM(S, void, GetAll, const QString&, const QVariant&, const QString&, const QVariant&, XResult<T>&);
X_FORM(S, void, GetAll, const QString&, const QVariant&, const QString&, const QVariant&, XResult<T>&,
       const QString&, bool);
X_FORM(S, void, GetAll, const QString&, const Ids&, XResult<T>&);
X_FORM(S, void, GetAll, const QString&, const QVector<QString>&, XResult<T>&);
X_FORM(S, void, Get, XResult<T>&);
X_FORM(S, void, Get, XQueryObject&, XResult<T>&);
X_FORM(S, void, Get, const QString&, XResult<T>&);
X_FORM(S, void, Get, const QString&, const QVariant&, XResult<T>&);
X_FORM(S, void, Get, const QString&, const QVariant&, const QString&, const QVariant&, XResult<T>&);
X_FORM(S, void, GetByOrder, const QString&, const QVariant&, const QString&, bool, XResult<T>&);
// Chosen columns.
X_FORM(S, QList<T*>, GetAllByProperty, XQueryObject&, const Columns&);
X_FORM(S, QList<T*>, GetAllByProperty, const Ids&, const Columns&);
X_FORM(S, QList<T*>, GetAllByProperty, const QString&, const Ids&, const Columns&);
X_FORM(S, QList<T*>, GetAllByProperty, const QString&, const QVariant&, const Columns&);
X_FORM(S, QList<T*>, GetAllByProperty, const QString&, const QVariant&, const Columns&, const QString&, bool);
X_FORM(S, QList<T*>, GetAllByProperty, const QString&, const QVariant&, const Columns&, const Columns&,
       const QList<bool>&);
X_FORM(S, QList<T*>, GetAllByProperty, const QString&, const QVariant&, const QString&, const QVariant&,
       const Columns&);
X_FORM(S, void, GetAllByProperty, XQueryObject&, const Columns&, XResult<T>&);
X_FORM(S, void, GetAllByProperty, const Ids&, const Columns&, XResult<T>&);
X_FORM(S, void, GetAllByProperty, const QString&, const Ids&, const Columns&, XResult<T>&);
X_FORM(S, QList<T*>, GetAllByPropertyE, XQueryObject&, const Columns&);
X_FORM(S, QList<T*>, GetAllByPropertyE, const Ids&, const Columns&);
X_FORM(S, QList<T*>, GetAllByPropertyE, const QString&, const QVariant&, const Columns&);
X_FORM(S, T*, GetByProperty, const QVariant&, const Columns&);
X_FORM(S, T*, GetByPropertyE, const QVariant&, const Columns&);
// Duplicates, extremes, existence.
X_FORM(S, QList<T*>, GetAllRepeat, XQueryObject&, const QString&);
X_FORM(S, void, GetAllRepeat, XQueryObject&, const QString&, XResult<T>&);
X_FORM(S, void, GetRepeatEntity, XQueryObject&, const QString&, XResult<T>&, bool);
X_FORM(S, void, GetMax, XQueryObject&, const QString&, XResult<T>&);
X_FORM(S, void, GetMin, XQueryObject&, const QString&, XResult<T>&);
X_FORM(S, void, GetMax, const QString&, XResult<T>&);
X_FORM(S, void, GetMin, const QString&, XResult<T>&);
X_FORM(S, void, GetMax, const QString&, const QVariant&, const QString&, XResult<T>&);
X_FORM(S, void, GetMin, const QString&, const QVariant&, const QString&, XResult<T>&);
X_FORM(S, bool, FindRepeatName, const QString&);
// Pages and cache.
X_FORM(S, QList<T*>, Find, XQueryObject&, XPage&);
X_FORM(S, void, Find, XQueryObject&, XPage&, XResult<T>&);
X_FORM(S, QList<QVariant>, FindId, XQueryObject&, XPage&);
// The comma inside QMap<QString, QVariant> splits the macro argument, but __VA_ARGS__ puts the
// pieces back with their comma. That works for parameters and not for Result.
X_FORM(S, QList<T*>, FindIdByCache, XQueryObject&, XPage&, QList<T*>&, const QMap<QString, QVariant>&);
// Asynchronous loads without a context object.
X_FORM(S, void, GetAllByAsyn, XQueryObject&, ListCallback);
X_FORM(S, void, FindByAsyn, XQueryObject&, ListCallback);
X_FORM(S, void, GetAllByAsyn, const QString&, const QVariant&, ListCallback);
X_FORM(S, void, GetAllByAsyn, const QString&, const Ids&, ListCallback);
X_FORM(S, void, GetAllByAsyn, const Ids&, ListCallback);
X_FORM(S, void, FindByAsyn, XQueryObject&, XPage&, ListCallback);
X_FORM(S, void, FindNumByAsyn, XQueryObject&, const QString&, CountCallback);
// What the domain services call besides the finders.
X_FORM(S, void, QueryParam, const QList<T*>&, const QMap<QString, QVariant>&);
X_FORM(S, void, Save, T*, bool);
X_FORM(S, void, SaveById, T*, bool, bool);
X_FORM(S, QVariant, FindSum, XQueryObject&, const QString&);
X_FORM(S, int, GetCountByMonth, const QString&, const QVariant&, const QDate&);
// GroupCounts stands in for QMap<QString, int> because the comma in that type would end the Result
// argument early and shift Name and the parameters by one.
X_FORM(S, GroupCounts, FindNumByGroup, XQueryObject&, const QString&);
X_FORM(S, QList<QVariant>, FindProperty, XQueryObject&, const QString&);
X_FORM(S, QList<QVariant>, FindPropertyList, const QString&, const Ids&, const QString&, const QString&, bool);
X_FORM(S, void, Remove, const QString&, bool);
X_FORM(S, void, Remove, const Ids&, bool);
X_FORM(S, void, Update, const QString&, const QVariant&, const QString&, bool);
X_FORM(S, void, Update, const QString&, const QVariant&, const QString&, const QVariant&, bool);
X_FORM(S, void, Update, const QString&, const QVariant&, const Ids&, bool);
X_FORM(S, QVariant, Clone, const QVariant&, const QVector<XReplace>&, bool);
X_FORM(S, QList<QVariant>, Clone, const Ids&, const QVector<XReplace>&, bool);
X_FORM(R, void, SaveList, QList<T*>&);
X_FORM(R, void, Remove, XQueryObject&);
X_FORM(R, void, Update, const Columns&, const Ids&, XQueryObject&);
// The repository form takes a second callback, which receives an XInfo, beside the one for the
// list.
X_FORM(R, void, FindByAsyn, XQueryObject&, ListCallback, std::function<void(const XInfo&)>);
static_assert(std::is_constructible_v<S, R&>, "service over its repository");
// The call sits inside decltype, so it is never run; declval supplies a list without building one,
// and only overload choice and return type are checked.
static_assert(std::is_same_v<decltype(XBeanTool::GetEntityById<T>(std::declval<const QList<T*>&>(), QVariant())), T*>);
static_assert(std::is_same_v<decltype(XBeanTool::GetEntityByProperty(std::declval<const QList<T*>&>(), QString(),
                                                                     QVariant())),
                             T*>);
static_assert(std::is_same_v<decltype(XBeanTool::GetEntityByProperty(std::declval<const QVector<T*>&>(), QString(),
                                                                     QVariant(), QString(), QVariant())),
                             T*>);
static_assert(std::is_same_v<decltype(XBeanTool::GetPropertyValueList<T>(std::declval<const QList<T*>&>(), QString())),
                             QList<QVariant>>);
#undef X_FORM

// Code(3) gives "C3". The tests use the digits 0 to 4, so sorting the codes as text keeps them in
// numeric order.
QString Code(int i)
{
    return QStringLiteral("C%1").arg(i);
}

// Sorting frees the comparisons from the order in which rows arrive, so a test built on this
// checks which rows came and not their sequence. Duplicates stay in the list, so a row delivered
// twice makes the comparison fail. The entities are read and left with the caller.
QStringList SortedCodes(const QList<T*>& list)
{
    QStringList codes;
    for (T* entity : list)
        codes.append(entity->GetCode());
    codes.sort();
    return codes;
}

// What one asynchronous call delivered, and where.
struct XAnswer
{
    // Atomic because in network mode the callback runs on the client's thread while the test polls
    // from its own. The callbacks raise it as their last step, so a test that has seen 1 may read
    // the plain fields codes and count.
    std::atomic<int> calls{0};
    std::atomic<QThread*> thread{nullptr};
    QStringList codes;
    // No count can be -1, so this value tells a callback that never ran from one that delivered
    // zero.
    int count = -1;
    XPage page;

    // The lambda keeps a pointer to this object, so the XAnswer has to outlive the callback; the
    // tests wait for the answer before their local XAnswer goes out of scope.
    ListCallback List()
    {
        return [this](QList<T*>& list) {
            codes = SortedCodes(list);
            // The callback disposes of the entities it was handed, so their codes are copied out
            // on the line before; the pointers are not used after this.
            XBeanTool::ClearEntityList(list);
            thread = QThread::currentThread();
            // Must stay last: the waiting test takes the raised counter as the sign that codes and
            // thread are filled.
            ++calls;
        };
    }
    CountCallback Count()
    {
        return [this](const int& value) {
            count = value;
            thread = QThread::currentThread();
            ++calls;
        };
    }
};

} // namespace

// Each test, and each data row, starts from the five orders that init saves. The same test bodies
// serve both modes and branch on remote() where the specified behaviour differs.
class TestServiceForms : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    // Kept in saving order, so ids_.at(i) is the id of Code(i).
    QStringList ids_; // ids of C0..C4

    XTestOrderService& orders() { return XTestOrderService::GetService(); }
    bool remote() const { return db_.GetIsRemote(); }
    // Dereferences the static network client, so it is called only on network paths: after the
    // local early return in ExpectAnswer and in the test built for network mode alone.
    QThread* clientThread() const { return XObjectRepository::X_NETWORK->thread(); }

    // Local mode: the answer is in before the call returns, on the calling thread. Network mode:
    // the call returns first; the answer comes on the client's thread once the reply is in.
    void ExpectAnswer(XAnswer& answer, QThread* caller)
    {
        // Checked without waiting: a local answer that came later through the event loop would
        // leave the count at 0 here and fail.
        if (!remote()) {
            QCOMPARE(answer.calls.load(), 1);
            QCOMPARE(answer.thread.load(), caller);
            return;
        }
        // This has to come before the QTRY line, which runs the event loop and so lets a reply in.
        // Call the helper straight after the asynchronous form, with nothing in between that
        // processes events.
        QCOMPARE(answer.calls.load(), 0);
        QTRY_COMPARE(answer.calls.load(), 1);
        QCOMPARE(answer.thread.load(), clientThread());
    }

private slots:
    void initTestCase()
    {
        QString why;
#if defined(QAV_TEST_REMOTE)
        QVERIFY2(db_.OpenRemote(QStringLiteral("service_forms"), {"XTestOrderEntity"}, &why), qPrintable(why));
#else
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("service_forms"), {"XTestOrderEntity"}, &why), qPrintable(why));
#endif
    }

    // Five orders C0..C4 with amounts 0, 1, 0, 1, 0.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        XResult<T> created;
        for (int i = 0; i < 5; ++i) {
            auto* order = new T(QStringLiteral("order ") + Code(i));
            order->SetCode(Code(i));
            // Odd numbers get 1 and even ones 0, so amount 1 selects C1 and C3, and amount 0
            // selects C0, C2 and C4.
            order->SetAmount(i % 2);
            created.list.append(order);
        }
        XInfo info;
        QVERIFY2(orders().SaveList(created.list, false, info), qPrintable(info.GetInfo()));
        // The fixture object lives through all tests, so without this the ids of earlier rows
        // would stay in front and ids_.at(1) would name an order from the first run.
        ids_.clear();
        for (T* order : created.list)
            ids_.append(order->GetId());
    }

    void cleanupTestCase()
    {
        // The flag is static and outlives this object, so it is put back to false explicitly
        // before the database closes.
        XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
        db_.Close();
    }

    void listFormsAnswerAsSpecified_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QStringList>("codes");
        // The number in the first column is the case label in the test's switch. A new row needs a
        // matching case, otherwise no form is called and the row fails waiting for its answer.
        QTest::newRow("GetAllByAsyn(query)") << 0 << QStringList{Code(1), Code(3)};
        QTest::newRow("FindByAsyn(query)") << 1 << QStringList{Code(1), Code(3)};
        QTest::newRow("GetAllByAsyn(name, value)") << 2 << QStringList{Code(2)};
        QTest::newRow("GetAllByAsyn(name, one value)") << 3 << QStringList{Code(4)};
        QTest::newRow("GetAllByAsyn(name, values)") << 4 << QStringList{Code(0), Code(4)};
        QTest::newRow("GetAllByAsyn(ids)") << 5 << QStringList{Code(1), Code(2), Code(3)};
    }

    void listFormsAnswerAsSpecified()
    {
        QFETCH(int, form);
        QFETCH(QStringList, codes);
        XAnswer answer;
        XQueryObject query;
        // Cases 0 and 1 use this query; the others pass their condition as arguments.
        query.AppendParam(XQueryParam("amount", XQPO_EQUAL, QVariant(1)));
        switch (form) {
        case 0: orders().GetAllByAsyn(query, answer.List()); break;
        case 1: orders().FindByAsyn(query, answer.List()); break;
        case 2: orders().GetAllByAsyn(QStringLiteral("code"), QVariant(Code(2)), answer.List()); break;
        case 3: orders().GetAllByAsyn(QStringLiteral("code"), Ids{Code(4)}, answer.List()); break;
        case 4: orders().GetAllByAsyn(QStringLiteral("code"), Ids{Code(0), Code(4)}, answer.List()); break;
        case 5: orders().GetAllByAsyn(Ids{ids_.at(1), ids_.at(2), ids_.at(3)}, answer.List()); break;
        }
        ExpectAnswer(answer, QThread::currentThread());
        // Compared after ExpectAnswer, since in network mode codes is still empty until the reply
        // has been handled.
        QCOMPARE(answer.codes, codes);
    }

    void countFormAnswersAsSpecified()
    {
        XAnswer answer;
        XQueryObject query;
        query.AppendParam(XQueryParam("amount", XQPO_EQUAL, QVariant(0)));
        orders().FindNumByAsyn(query, QStringLiteral("id"), answer.Count());
        ExpectAnswer(answer, QThread::currentThread());
        // C0, C2 and C4 carry amount 0, which makes three.
        QCOMPARE(answer.count, 3);
    }

    void emptyListsAnswerAtOnceWithoutAStatement()
    {
        // Created before the calls so that it sees any statement they issue.
        XStatementCounter counter;
        XAnswer byIds;
        orders().GetAllByAsyn(Ids(), byIds.List());
        XAnswer byValues;
        orders().GetAllByAsyn(QStringLiteral("code"), Ids(), byValues.List());
        // Read directly with no waiting, in both modes: an empty list is answered before the call
        // returns, even over the network. The call count is the real proof, because codes is empty
        // before any callback too.
        QCOMPARE(byIds.calls.load(), 1);
        QCOMPARE(byValues.calls.load(), 1);
        QVERIFY(byIds.codes.isEmpty() && byValues.codes.isEmpty());
        QCOMPARE(counter.GetCount(), 0);
    }

    // The page form: local mode fills the caller's page before the callback; network mode never
    // touches the caller's page after returning (here it is freed at once, so a late write would be
    // caught by the address sanitizer) and hands the page callback a copy with the total count.
    void pageFormFillsThePageOnlyWhileTheCallerWaits()
    {
        XQueryObject query;
        // The order by code fixes what a page holds; pages of two are C0 C1, then C2 C3, then C4.
        query.GetQueryProjections().SetOrder("code");
        auto page = std::make_unique<XPage>(2, 0);
        page->SetPageNum(2);
        XAnswer answer;
        int totalInCallback = -1;
        // Captured by reference, so setting it to null further down also reaches the callback. A
        // network answer then finds null and does not read the freed page.
        XPage* seen = page.get();
        orders().FindByAsyn(query, *page, [&answer, &totalInCallback, &seen](QList<T*>& list) {
            if (seen)
                totalInCallback = seen->GetTotalCount();
            answer.List()(list);
        });
        // The query is changed in place: the page's limit.
        QVERIFY(query.GetQueryProjections().GetLimit());
        // Page 2 with two rows per page skips (2 - 1) * 2 = 2 rows, so the limit begins at 2.
        QCOMPARE(query.GetQueryProjections().GetLimitBegin(), 2);
        QCOMPARE(query.GetQueryProjections().GetLimitCount(), 2);
        if (remote()) {
            QCOMPARE(page->GetTotalCount(), 0);
            seen = nullptr;
            page.reset();
        } else {
            QCOMPARE(page->GetTotalCount(), 5);
            QCOMPARE(totalInCallback, 5);
        }
        ExpectAnswer(answer, QThread::currentThread());
        QCOMPARE(answer.codes, (QStringList{Code(2), Code(3)}));

        // Page 3 begins at (3 - 1) * 2 = 4, which leaves C4 alone, while the total still counts
        // all five rows.
        XPage second(2, 0);
        second.SetPageNum(3);
        XQueryObject ordered;
        ordered.GetQueryProjections().SetOrder("code");
        XPage copy;
        QStringList codes;
        std::atomic<int> calls{0};
        orders().FindByAsyn(ordered, second, [&](QList<T*>& list, const XPage& counted) {
            codes = SortedCodes(list);
            XBeanTool::ClearEntityList(list);
            // The page arrives by reference, so its values are copied for the checks made after
            // the callback has ended.
            copy = counted;
            ++calls;
        });
        // Passes at once in local mode, where the callback has already run, and polls in network
        // mode.
        QTRY_COMPARE(calls.load(), 1);
        QCOMPARE(codes, QStringList{Code(4)});
        QCOMPARE(copy.GetTotalCount(), 5);
        QCOMPARE(copy.GetPageNum(), 3);
        // The caller's own page gets the total in local mode and keeps its initial 0 in network
        // mode, where the copy carries the count.
        QCOMPARE(second.GetTotalCount(), remote() ? 0 : 5);
    }

    void failedStatementCallsNoCallback()
    {
        // Connected before the table is dropped, so that no error signal is missed.
        QSignalSpy errors(&XTestOrderRepository::GetRepository(), &XObjectRepository::SendErrorInfo);
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_test_order")));
        XAnswer list;
        XAnswer page;
        XAnswer count;
        XQueryObject query;
        XQueryObject pageQuery;
        XPage onePage(2, 0);
        XQueryObject countQuery;
        orders().GetAllByAsyn(query, list.List());
        orders().FindByAsyn(pageQuery, onePage, page.List());
        orders().FindNumByAsyn(countQuery, QStringLiteral("id"), count.Count());
        // One error signal for each of the three calls; waiting for them shows that the failures
        // have been reported before the callbacks are counted.
        QTRY_COMPARE(errors.count(), 3);
        // Gives a late network callback 200 ms to show itself; without the pause the zero below
        // could be read too early.
        QTest::qWait(remote() ? 200 : 0);
        QCOMPARE(list.calls.load() + page.calls.load() + count.calls.load(), 0);
    }

#ifdef QAV_TEST_REMOTE
    // A form called on a worker thread returns at once there; the answer comes on the client's thread.
    void networkAnswerComesOnTheClientThread()
    {
        XAnswer answer;
        QThread worker;
        QObject onWorker;
        // Moved before the thread starts, so that the queued call below runs in the worker's event
        // loop and not on the test's thread.
        onWorker.moveToThread(&worker);
        worker.start();
        std::atomic<bool> returned{false};
        QMetaObject::invokeMethod(
            &onWorker,
            [&] {
                // The lambda refers to the test's locals, which stay alive because the test waits
                // for both the return flag and the answer.
                orders().GetAllByAsyn(QStringLiteral("code"), QVariant(Code(3)), answer.List());
                returned = true;
            },
            Qt::QueuedConnection);
        QTRY_VERIFY(returned.load());
        QTRY_COMPARE(answer.calls.load(), 1);
        QCOMPARE(answer.thread.load(), clientThread());
        QCOMPARE(answer.codes, QStringList{Code(3)});
        // Ends the worker's event loop, then waits up to ten seconds; a QThread must have finished
        // before it is destroyed.
        worker.quit();
        QVERIFY(worker.wait(10000));
    }
#endif
};

// Runs the tests under a QCoreApplication, which supplies the event loop the QTRY checks rely on,
// without needing a display. The moc include after it is required because the Q_OBJECT class is
// defined in a source file.
QTEST_GUILESS_MAIN(TestServiceForms)
#include "tst_service_forms.moc"
