// Transactions, the write lock, reconnection and Unicode of the local database: built once for
// SQLite and once for the MariaDB test server. Rows are counted on the database itself.
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/material/x_material_extend_unit_repository.h"
#include "api_cpp/repository/material/x_material_image_repository.h"
#include "api_cpp/repository/material/x_material_repository.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/repository/x_write_lock.h"
#include "api_h/service/x_result.h"
#include "repository/x_test_order_line_repository.h"
#include "repository/x_test_order_repository.h"
#include "service/x_test_order_line_service.h"
#include "service/x_test_order_service.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QElapsedTimer>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <memory>
#include <vector>

using namespace qav::core;
using qav::test::XTestOrderEntity;
using qav::test::XTestOrderLineEntity;
using qav::test::XTestOrderLineRepository;
using qav::test::XTestOrderLineService;
using qav::test::XTestOrderRepository;
using qav::test::XTestOrderService;

namespace {

XTestOrderRepository& Orders()
{
    return XTestOrderRepository::GetRepository();
}

XTestOrderLineRepository& Lines()
{
    return XTestOrderLineRepository::GetRepository();
}

XTestOrderEntity* NewOrder(const QString& code)
{
    auto* order = new XTestOrderEntity(QStringLiteral("order ") + code);
    order->SetCode(code);
    return order;
}

XQueryObject ByCode(const QString& code)
{
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("code"), XQPO_EQUAL, code));
    return query;
}

bool SaveOne(XBaseEntity* entity)
{
    XInfo info;
    if (auto* order = qobject_cast<XTestOrderEntity*>(entity)) {
        QList<XTestOrderEntity*> list{order};
        return Orders().SaveList(list, info);
    }
    QList<XTestOrderLineEntity*> list{static_cast<XTestOrderLineEntity*>(entity)};
    return Lines().SaveList(list, info);
}

// The number of orders that a connection of another thread sees: only committed rows.
int CommittedOrders()
{
    int count = -1;
    std::unique_ptr<QThread> reader(QThread::create([&count] {
        XQueryObject all;
        XInfo info;
        count = Orders().FindNum(all, QStringLiteral("id"), info);
        if (!info.GetIsFunResult())
            count = -1;
    }));
    reader->start();
    reader->wait(30000);
    return count;
}

// A repository of the orders that opens the protected write-lock members, as a domain repository
// uses them.
class XLockingOrderRepository : public XBaseRepository<XTestOrderEntity>
{
public:
    using XBaseRepository::CloseSqliteMutex;
    using XBaseRepository::OpenSqliteMutex;
};

// How a transaction of a save loses its hold on the database.
enum XTransactionFault
{
    XTF_ENDED_BY_SQLITE, // a statement fails and SQLite rolls the whole transaction back itself
    XTF_BEGIN_REFUSED    // BEGIN is refused (another connection holds the database's write lock)
};

// The way a save opens its transaction.
enum XTransactionDoor
{
    XTD_GUARD,
    XTD_SERVICE,
    XTD_INNER_GUARD // a guard that joins the open transaction of an outer one
};

enum XInnerEnd
{
    XIE_COMMIT,
    XIE_ROLLBACK,
    XIE_ABANDON // the inner guard goes out of scope uncommitted
};

} // namespace

Q_DECLARE_METATYPE(XInnerEnd)
Q_DECLARE_METATYPE(XTransactionFault)
Q_DECLARE_METATYPE(XTransactionDoor)

class TestTransactions : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;

    bool mysql() const { return db_.GetIsMySql(); }

    int Count(const QString& table) { return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

    // A second connection to the test server, for killing the data source's connection.
    QSqlDatabase Admin()
    {
        const QString name = QStringLiteral("transactions_admin");
        if (QSqlDatabase::contains(name))
            return QSqlDatabase::database(name);
        return qav::test::OpenMariaDb(name);
    }

    QVariant ConnectionId() { return db_.Scalar(QStringLiteral("SELECT CONNECTION_ID()")); }

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(DatabaseType(), QStringLiteral("transactions"),
                          {"XTestOrderEntity", "XTestOrderLineEntity", "XMaterialEntity", "XMaterialExtendUnitEntity",
                           "XMaterialImageEntity"},
                          &why),
                 qPrintable(why));
    }

    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    // Every test ends its transactions; one left open by a failed check is rolled back here.
    void cleanup()
    {
        const int depth = XDataSource::GetTransactionDepth();
        while (XDataSource::GetTransactionDepth() > 0)
            XTransactionGuard::RollbackCurrent();
        QCOMPARE(depth, 0);
    }

    void cleanupTestCase()
    {
        QSqlDatabase::removeDatabase(QStringLiteral("transactions_admin"));
        db_.Close();
    }

    // ---------------------------------------------------------------- nesting

    void nestedTransactionsJoin_data()
    {
        QTest::addColumn<bool>("viaService");
        QTest::addColumn<XInnerEnd>("innerEnd");
        QTest::addColumn<bool>("outerCommits");
        QTest::addColumn<bool>("stored");
        for (bool viaService : {false, true}) {
            const char* kind = viaService ? "service: " : "guard: ";
            QTest::addRow("%sinner fails", kind) << viaService << XIE_ROLLBACK << true << false;
            QTest::addRow("%sinner ok, outer fails", kind) << viaService << XIE_COMMIT << false << false;
            QTest::addRow("%sboth succeed", kind) << viaService << XIE_COMMIT << true << true;
        }
        QTest::addRow("guard: inner left uncommitted") << false << XIE_ABANDON << true << false;
    }
    void nestedTransactionsJoin()
    {
        QFETCH(bool, viaService);
        QFETCH(XInnerEnd, innerEnd);
        QFETCH(bool, outerCommits);
        QFETCH(bool, stored);
        std::unique_ptr<XTestOrderEntity> order(NewOrder(QStringLiteral("outer")));
        std::unique_ptr<XTestOrderLineEntity> line(new XTestOrderLineEntity);
        line->SetOrderId(order->GetId());
        XTestOrderService& orders = XTestOrderService::GetService();
        XTestOrderLineService& lines = XTestOrderLineService::GetService();

        std::unique_ptr<XTransactionGuard> outer;
        if (viaService)
            QVERIFY(orders.Transaction());
        else
            outer = std::make_unique<XTransactionGuard>();
        QVERIFY(!outer || outer->GetIsActive());
        QVERIFY(SaveOne(order.get()));
        {
            std::unique_ptr<XTransactionGuard> inner;
            if (viaService)
                QVERIFY(lines.Transaction()); // a second BEGIN would be refused (SQLite) or commit the first (MariaDB)
            else
                inner = std::make_unique<XTransactionGuard>();
            QVERIFY(!inner || inner->GetIsActive());
            QCOMPARE(XDataSource::GetTransactionDepth(), 2);
            QVERIFY(SaveOne(line.get()));
            if (innerEnd == XIE_COMMIT)
                QVERIFY(viaService ? lines.Commit() : inner->Commit());
            else if (innerEnd == XIE_ROLLBACK)
                QVERIFY(viaService ? lines.Rollback() : (inner->Rollback(), true));
        }
        // The inner level's end commits nothing: another connection still sees no row.
        QCOMPARE(XDataSource::GetTransactionDepth(), 1);
        QCOMPARE(CommittedOrders(), 0);
        bool committed = false;
        if (outerCommits)
            committed = viaService ? orders.Commit() : outer->Commit();
        else if (viaService)
            QVERIFY(orders.Rollback());
        else
            outer->Rollback();
        QCOMPARE(committed, stored);
        QCOMPARE(XDataSource::GetTransactionDepth(), 0);
        QCOMPARE(Count("tb_test_order"), stored ? 1 : 0);
        QCOMPARE(Count("tb_test_order_line"), stored ? 1 : 0);
        // Nothing claims to be stored that is not.
        QCOMPARE(order->GetEntityState(), stored ? 2 : 0);
        QCOMPARE(line->GetEntityState(), stored ? 2 : 0);
        // Ending a transaction that is not open reports false and touches nothing.
        QVERIFY(!orders.Commit());
        QVERIFY(!orders.Rollback());
    }

    // ---------------------------------------------------------------- concurrency and the write lock

    void concurrentTransactionsAllCommit()
    {
        const int threads = 16;
        const int rows = 400;
        std::vector<int> committed(threads, -1);
        std::vector<QString> errors(threads);
        std::vector<std::unique_ptr<QThread>> workers;
        QElapsedTimer timer;
        timer.start();
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back(QThread::create([t, &committed, &errors] {
                XResult<XTestOrderEntity> batch;
                for (int i = 0; i < rows; ++i)
                    batch.list.append(NewOrder(QStringLiteral("T%1-%2").arg(t).arg(i)));
                XTransactionGuard guard;
                XInfo info;
                if (t % 2 == 1) {
                    // Reads before it writes: it must not fail when it starts to write.
                    XQueryObject mine = ByCode(QStringLiteral("T%1-0").arg(t));
                    if (Orders().FindNum(mine, QStringLiteral("id"), info) != 0)
                        errors[t] = QStringLiteral("read: ") + info.GetInfo();
                }
                const bool saved = guard.GetIsActive() && Orders().SaveList(batch.list, info);
                committed[t] = saved && guard.Commit() ? 1 : 0;
                if (!committed[t])
                    errors[t] += info.GetInfo();
            }));
        }
        for (auto& worker : workers)
            worker->start();
        for (auto& worker : workers)
            QVERIFY(worker->wait(120000));
        const qint64 elapsed = timer.elapsed();
        for (int t = 0; t < threads; ++t)
            QVERIFY2(committed[t] == 1 && errors[t].isEmpty(), qPrintable(QString::number(t) + QLatin1Char(' ') + errors[t]));
        QCOMPARE(Count("tb_test_order"), threads * rows);
        QVERIFY2(elapsed < 60000, qPrintable(QString::number(elapsed)));
    }

    // The first saves of an owner type (a material) and of a type it owns (its extension units)
    // happen on worker threads of a process without a GUI application: what the save needs to know
    // about owners is read from the classes, no record of another type is built (some build
    // pictures, which need a GUI application and its thread). Nothing else of this executable
    // saves these types, so these are their first saves; the picture repository, whose records
    // hold a picture, is first made on a worker too.
    void firstSavesOfOwnedTypesOnWorkerThreads()
    {
        QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication"));
        using qav::entity::material::XMaterialEntity;
        using qav::entity::material::XMaterialExtendUnitEntity;
        const int threads = 8;
        const int pairs = 50; // a material and one unit of it: 100 rows per transaction
        std::vector<QString> errors(threads, QStringLiteral("not run"));
        std::vector<std::unique_ptr<QThread>> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back(QThread::create([t, &errors] {
                XResult<XMaterialEntity> materials;
                XResult<XMaterialExtendUnitEntity> units;
                for (int i = 0; i < pairs; ++i) {
                    auto* material = new XMaterialEntity(QStringLiteral("e1"), QStringLiteral("type"));
                    material->SetName(QStringLiteral("M%1-%2").arg(t).arg(i));
                    materials.list.append(material);
                    units.list.append(new XMaterialExtendUnitEntity(material->GetId()));
                }
                XTransactionGuard guard;
                XInfo info;
                XQueryObject pictures;
                pictures.AppendParam(XQueryParam(QStringLiteral("material_id"), XQPO_EQUAL, materials.list.first()->GetId()));
                const bool saved = guard.GetIsActive()
                    && qav::repository::material::XMaterialImageRepository::GetRepository().FindNum(
                           pictures, QStringLiteral("id"), info) == 0
                    && info.GetIsFunResult()
                    && qav::repository::material::XMaterialRepository::GetRepository().SaveList(materials.list, info)
                    && qav::repository::material::XMaterialExtendUnitRepository::GetRepository().SaveList(units.list, info);
                errors[t] = saved && guard.Commit() ? QString() : QStringLiteral("failed: ") + info.GetInfo();
            }));
        }
        for (auto& worker : workers)
            worker->start();
        for (auto& worker : workers)
            QVERIFY(worker->wait(120000));
        for (int t = 0; t < threads; ++t)
            QVERIFY2(errors[t].isEmpty(), qPrintable(QString::number(t) + QLatin1Char(' ') + errors[t]));
        QCOMPARE(Count("tb_material") + Count("tb_material_extend_unit"), threads * pairs * 2);
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material_extend_unit AS u JOIN tb_material AS m ON m.id = u.material_id")
                     .toInt(),
                 threads * pairs);
    }

    void writesQueueBehindTheWriteLock_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<int>("holdMs");
        QTest::newRow("write lock") << "write lock" << 300;
        QTest::newRow("repository lock") << "repository lock" << 300;
        QTest::newRow("transaction") << "transaction" << 300;
        // Longer than SQLite's own wait: the writer still queues instead of failing.
        QTest::newRow("long transaction") << "transaction" << XDataSource::SQLITE_BUSY_TIMEOUT_MS + 500;
    }
    void writesQueueBehindTheWriteLock()
    {
        QFETCH(QString, holder);
        QFETCH(int, holdMs);
        std::unique_ptr<XTestOrderEntity> order(NewOrder(QStringLiteral("w")));
        QVERIFY(SaveOne(order.get()));
        std::atomic<bool> done{false};
        bool handOk = false;
        bool genericOk = false;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            // A hand-written update and a generic one from another thread.
            handOk = Orders().SetAmountByCode(QStringLiteral("w"), 2);
            XQueryObject query = ByCode(QStringLiteral("w"));
            XInfo info;
            genericOk = Orders().Update({QStringLiteral("price")}, {QVariant(2.5)}, query, info);
            done = true;
        }));
        {
            std::unique_ptr<XWriteLock> lock;
            std::unique_ptr<XTransactionGuard> guard;
            XLockingOrderRepository probe;
            if (holder == QLatin1String("write lock"))
                lock = std::make_unique<XWriteLock>();
            else if (holder == QLatin1String("repository lock"))
                probe.OpenSqliteMutex();
            else
                guard = std::make_unique<XTransactionGuard>();
            QVERIFY(!lock || lock->GetIsLocked());
            // The holder's own writes take the lock again at once.
            QVERIFY(Orders().SetAmountByCode(QStringLiteral("w"), 1));
            worker->start();
            // On MariaDB only the transaction's row lock holds the writer back: no lock of ours.
            if (!mysql() || guard) {
                QThread::msleep(holdMs);
                QVERIFY(!done);
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
            }
            if (guard)
                QVERIFY(guard->Commit());
            if (holder == QLatin1String("repository lock"))
                probe.CloseSqliteMutex();
        }
        QVERIFY(worker->wait(30000));
        QVERIFY(handOk);
        QVERIFY(genericOk);
        QCOMPARE(db_.Scalar("SELECT amount FROM tb_test_order WHERE code='w'").toInt(), 2);
        QCOMPARE(db_.Scalar("SELECT price FROM tb_test_order WHERE code='w'").toDouble(), 2.5);
    }

    void transactionOfAnEndedThreadIsGivenUp()
    {
        std::unique_ptr<XTestOrderEntity> abandoned(NewOrder(QStringLiteral("abandoned")));
        std::unique_ptr<QThread> worker(QThread::create([&] {
            XTestOrderService::GetService().Transaction();
            SaveOne(abandoned.get());
        })); // ends without Commit or Rollback
        worker->start();
        QVERIFY(worker->wait(30000));
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<XTestOrderEntity> next(NewOrder(QStringLiteral("next")));
        XTransactionGuard guard;
        QVERIFY(guard.GetIsActive());
        QVERIFY(SaveOne(next.get()));
        QVERIFY(guard.Commit());
        QVERIFY(timer.elapsed() < XDataSource::SQLITE_BUSY_TIMEOUT_MS);
        QCOMPARE(db_.Scalar("SELECT code FROM tb_test_order").toString(), QStringLiteral("next"));
    }

    // ---------------------------------------------------------------- a transaction the database does not hold

    // A save whose transaction SQLite ended itself, or whose BEGIN was refused, stores nothing:
    // no statement after the fault runs on its own (a generic save, a hand-written update), the
    // commit is false with the reason, every statement refused says it too, the entities do not
    // claim to be stored, and the next transaction of the thread (and a writer of another thread)
    // runs as usual.
    void transactionNotHeldStoresNothing_data()
    {
        QTest::addColumn<XTransactionDoor>("door");
        QTest::addColumn<XTransactionFault>("fault");
        QTest::newRow("guard, ended by SQLite") << XTD_GUARD << XTF_ENDED_BY_SQLITE;
        QTest::newRow("service, ended by SQLite") << XTD_SERVICE << XTF_ENDED_BY_SQLITE;
        QTest::newRow("joined guard, ended by SQLite") << XTD_INNER_GUARD << XTF_ENDED_BY_SQLITE;
        QTest::newRow("guard, BEGIN refused") << XTD_GUARD << XTF_BEGIN_REFUSED;
        QTest::newRow("service, BEGIN refused") << XTD_SERVICE << XTF_BEGIN_REFUSED;
    }
    void transactionNotHeldStoresNothing()
    {
        if (mysql())
            QSKIP("SQLite's own end of a transaction and SQLite's write lock");
        QFETCH(XTransactionDoor, door);
        QFETCH(XTransactionFault, fault);
        std::unique_ptr<XTestOrderEntity> kept(NewOrder(QStringLiteral("kept")));
        QVERIFY(SaveOne(kept.get()));
        // A line of quantity 999 makes SQLite roll back the whole transaction, as it may on a full disk.
        QVERIFY(db_.Exec(QStringLiteral("CREATE TRIGGER tst_ends BEFORE INSERT ON tb_test_order_line WHEN "
                                        "NEW.quantity = 999 BEGIN SELECT RAISE(ROLLBACK, 'ended by SQLite'); END")));
        std::unique_ptr<XTestOrderEntity> first(NewOrder(QStringLiteral("first")));
        std::unique_ptr<XTestOrderEntity> second(NewOrder(QStringLiteral("second")));
        std::unique_ptr<XTestOrderLineEntity> ending(new XTestOrderLineEntity);
        ending->SetOrderId(first->GetId());
        ending->SetQuantity(999);

        // Another connection holds the database's write lock while the transaction begins.
        const QString holderName = QStringLiteral("transactions_holder");
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holderName);
            holder.setDatabaseName(db_.GetSqlitePath());
            QVERIFY(holder.open());
            QSqlQuery lock(holder);
            if (fault == XTF_BEGIN_REFUSED) {
                QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
                QVERIFY(db_.Exec(QStringLiteral("PRAGMA busy_timeout = 0")));
            }
        }
        std::unique_ptr<XTransactionGuard> outer;
        std::unique_ptr<XTransactionGuard> guard;
        if (door == XTD_SERVICE)
            XTestOrderService::GetService().Transaction();
        else if (door == XTD_INNER_GUARD)
            outer = std::make_unique<XTransactionGuard>();
        if (door != XTD_SERVICE)
            guard = std::make_unique<XTransactionGuard>();
        if (fault == XTF_BEGIN_REFUSED) {
            QVERIFY(db_.Exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(XDataSource::SQLITE_BUSY_TIMEOUT_MS)));
            QSqlQuery unlock(QSqlDatabase::database(holderName));
            QVERIFY(unlock.exec(QStringLiteral("ROLLBACK")));
        }
        QSqlDatabase::removeDatabase(holderName);
        const bool active = !guard || guard->GetIsActive();
        const int depth = XDataSource::GetTransactionDepth();

        QString word;
        bool endingSaved = false;
        bool failedAfterIt = false;
        if (fault == XTF_ENDED_BY_SQLITE) {
            QVERIFY(SaveOne(first.get()));
            endingSaved = SaveOne(ending.get());
            failedAfterIt = XDataSource::GetIsTransactionFailed();
            word = XLanguage::Tr(30004) + QStringLiteral(": ended by SQLite");
        } else {
            word = XLanguage::Tr(30010);
        }
        const QString outcome = XTransactionOutcome::GetLastError();
        // Nothing more runs: on its own it would be stored at once.
        QList<XTestOrderEntity*> later{second.get()};
        XInfo refused;
        const bool laterSaved = Orders().SaveList(later, refused);
        const bool updated = Orders().SetAmountByCode(QStringLiteral("kept"), 5);
        bool firstSaved = false;
        if (fault == XTF_BEGIN_REFUSED) {
            QList<XTestOrderEntity*> firstList{first.get()};
            XInfo ignored;
            firstSaved = Orders().SaveList(firstList, ignored);
        }
        const int committedMeanwhile = CommittedOrders();

        bool committed = true;
        if (door == XTD_SERVICE) {
            committed = XTestOrderService::GetService().Commit();
        } else {
            committed = guard->Commit();
            // The joined level's end is false too.
            if (outer)
                committed = outer->Commit() || committed;
        }
        // Only the row stored before the transaction, as it was.
        QCOMPARE(Count("tb_test_order"), 1);
        QCOMPARE(Count("tb_test_order_line"), 0);
        QCOMPARE(db_.Scalar("SELECT amount FROM tb_test_order WHERE code='kept'").toInt(), kept->GetAmount());
        QCOMPARE(committedMeanwhile, 1);
        QVERIFY(!committed);
        QCOMPARE(XTransactionOutcome::GetLastError(), word);
        QCOMPARE(XDataSource::GetTransactionDepth(), 0);
        QCOMPARE(first->GetEntityState(), 0);
        QCOMPARE(second->GetEntityState(), 0);
        // Each statement after the fault was refused with the transaction's reason.
        QVERIFY(!laterSaved && !updated && !firstSaved && !endingSaved);
        QVERIFY2(refused.GetInfo().contains(word), qPrintable(refused.GetInfo()));
        QCOMPARE(outcome, word);
        QVERIFY(fault != XTF_ENDED_BY_SQLITE || failedAfterIt);
        // The save's guard took a level, also of a transaction the database did not begin.
        QVERIFY(active);
        QVERIFY(depth > 0);

        // The thread's next transaction and another thread's write run as usual.
        {
            XTransactionGuard next;
            QVERIFY(SaveOne(second.get()));
            QVERIFY(next.Commit());
        }
        bool otherSaved = false;
        std::unique_ptr<QThread> other(QThread::create([&] { otherSaved = SaveOne(first.get()); }));
        QElapsedTimer timer;
        timer.start();
        other->start();
        QVERIFY(other->wait(30000));
        QVERIFY(otherSaved);
        QVERIFY(timer.elapsed() < XDataSource::SQLITE_BUSY_TIMEOUT_MS);
        QCOMPARE(Count("tb_test_order"), 3);
    }

    // ---------------------------------------------------------------- lost connections (MariaDB)

    void lostConnectionIsReopened_data()
    {
        QTest::addColumn<QString>("loss");
        QTest::addColumn<QString>("statement");
        QTest::newRow("killed, read") << "kill" << "read";
        QTest::newRow("killed, hand-written read") << "kill" << "hand read";
        QTest::newRow("killed, write") << "kill" << "write";
        QTest::newRow("killed, transaction") << "kill" << "transaction";
        QTest::newRow("idle time-out, read") << "idle" << "read";
        QTest::newRow("closed, read") << "close" << "read";
    }
    void lostConnectionIsReopened()
    {
        if (!mysql())
            QSKIP("a SQLite file has no connection to lose");
        QFETCH(QString, loss);
        QFETCH(QString, statement);
        std::unique_ptr<XTestOrderEntity> order(NewOrder(QStringLiteral("kept")));
        QVERIFY(SaveOne(order.get()));
        const QVariant before = ConnectionId();
        QVERIFY(before.isValid());
        if (loss == QLatin1String("kill")) {
            QSqlQuery kill(Admin());
            QVERIFY2(kill.exec(QStringLiteral("KILL ") + before.toString()), qPrintable(kill.lastError().text()));
        } else if (loss == QLatin1String("idle")) {
            QVERIFY(db_.Exec(QStringLiteral("SET SESSION wait_timeout=1")));
            QThread::msleep(2500);
        } else {
            db_.GetDataSource()->GetSqlDatabase().close();
        }
        XQueryObject byCode = ByCode(QStringLiteral("kept"));
        XInfo info;
        if (statement == QLatin1String("read")) {
            QCOMPARE(Orders().FindNum(byCode, QStringLiteral("id"), info), 1);
            QVERIFY(info.GetIsFunResult());
        } else if (statement == QLatin1String("hand read")) {
            XResult<XTestOrderEntity> found;
            found.list = Orders().GetAllWithLinesByCode(QStringLiteral("kept"));
            QCOMPARE(found.list.size(), 1);
        } else if (statement == QLatin1String("write")) {
            QVERIFY(Orders().Update({QStringLiteral("amount")}, {QVariant(7)}, byCode, info));
            QCOMPARE(db_.Scalar("SELECT amount FROM tb_test_order").toInt(), 7);
        } else {
            // A transaction that starts on the lost connection begins on a new one.
            XTransactionGuard guard;
            QVERIFY(guard.GetIsActive());
            QVERIFY(Orders().Update({QStringLiteral("amount")}, {QVariant(8)}, byCode, info));
            QVERIFY(guard.Commit());
            QCOMPARE(db_.Scalar("SELECT amount FROM tb_test_order").toInt(), 8);
        }
        QVERIFY(ConnectionId() != before);
        // The new connection has the session settings of the first.
        QCOMPARE(Orders().FindBySql(QStringLiteral("SELECT @@character_set_connection")),
                 QList<QVariant>{QStringLiteral("utf8mb4")});
    }

    void lostConnectionFailsTheTransaction()
    {
        if (!mysql())
            QSKIP("a SQLite file has no connection to lose");
        std::unique_ptr<XTestOrderEntity> first(NewOrder(QStringLiteral("first")));
        std::unique_ptr<XTestOrderEntity> second(NewOrder(QStringLiteral("second")));
        bool committed = true;
        {
            XTransactionGuard outer;
            QVERIFY(SaveOne(first.get()));
            {
                XTransactionGuard inner;
                QSqlQuery kill(Admin());
                QVERIFY2(kill.exec(QStringLiteral("KILL ") + ConnectionId().toString()),
                         qPrintable(kill.lastError().text()));
                // Not retried on a new connection, where it would be stored on its own.
                QVERIFY(!SaveOne(second.get()));
                QVERIFY(XDataSource::GetIsTransactionFailed());
                QVERIFY(!inner.Commit());
            }
            committed = outer.Commit();
        }
        QVERIFY(!committed);
        QCOMPARE(first->GetEntityState(), 0);
        QCOMPARE(second->GetEntityState(), 0);
        // The next statement outside the transaction opens the connection again; nothing was kept.
        XQueryObject all;
        XInfo info;
        QCOMPARE(Orders().FindNum(all, QStringLiteral("id"), info), 0);
        QVERIFY(info.GetIsFunResult());
        QVERIFY(SaveOne(second.get()));
        QCOMPARE(Count("tb_test_order"), 1);
    }

    void deadlockVictimFailsItsTransaction()
    {
        if (!mysql())
            QSKIP("SQLite transactions queue on the write lock: they cannot deadlock");
        XResult<XTestOrderEntity> seeded;
        seeded.list = {NewOrder(QStringLiteral("a")), NewOrder(QStringLiteral("b"))};
        XInfo info;
        QVERIFY(Orders().SaveList(seeded.list, info));
        // Each thread updates its first row, then the other's: one of them is the server's victim.
        // The rows are picked by their indexed id, so that each update locks its own row only.
        const QStringList ids{seeded.list.at(0)->GetId(), seeded.list.at(1)->GetId()};
        QSemaphore firstDone[2];
        bool committed[2] = {true, true};
        auto work = [&](int me) {
            XTransactionGuard guard;
            for (int i = 0; i < 2; ++i) {
                XQueryObject query;
                query.AppendParam(XQueryParam(QStringLiteral("id"), XQPO_EQUAL, ids.at((me + i) % 2)));
                XInfo updateInfo;
                Orders().Update({QStringLiteral("amount")}, {QVariant(me + 1)}, query, updateInfo);
                if (i == 0) {
                    firstDone[me].release();
                    firstDone[1 - me].acquire();
                }
            }
            committed[me] = guard.Commit();
        };
        std::unique_ptr<QThread> first(QThread::create(work, 0));
        std::unique_ptr<QThread> second(QThread::create(work, 1));
        first->start();
        second->start();
        QVERIFY(first->wait(60000));
        QVERIFY(second->wait(60000));
        QVERIFY(committed[0] != committed[1]);
        // Only the winner's updates are stored: none of the victim's survived on its own.
        const int winner = committed[0] ? 1 : 2;
        QCOMPARE(Orders().FindBySql(QStringLiteral("SELECT amount FROM tb_test_order ORDER BY code")),
                 (QList<QVariant>{winner, winner}));
    }

    // ---------------------------------------------------------------- Unicode

    void fullUnicodeRoundTrips_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("emoji") << QStringLiteral("😀 👍🏽 🪟");
        QTest::newRow("CJK extension B") << QStringLiteral("𠮷野家");
        QTest::newRow("mixed") << QStringLiteral("门窗 ümlaut 𠮷 😀 end");
    }
    void fullUnicodeRoundTrips()
    {
        QFETCH(QString, text);
        XResult<XTestOrderEntity> saved;
        saved.list = {NewOrder(text)};
        saved.list.first()->SetName(text);
        XInfo info;
        QVERIFY2(Orders().SaveList(saved.list, info), qPrintable(info.GetInfo()));
        // Stored as the text's own UTF-8 bytes, not as replacement characters.
        QCOMPARE(db_.Scalar("SELECT HEX(name) FROM tb_test_order").toString(),
                 QString::fromLatin1(text.toUtf8().toHex().toUpper()));
        XQueryObject query = ByCode(text);
        XResult<XTestOrderEntity> found;
        found.list = Orders().Find(query, info);
        QCOMPARE(found.list.size(), 1);
        QCOMPARE(found.list.first()->GetName(), text);
        QCOMPARE(found.list.first()->GetCode(), text);
    }

    // ---------------------------------------------------------------- refused commits

    // A refused commit's reason joins the caller's own words with a colon; alone it stands as it is,
    // and a text that already says it keeps it once.
    void refusedCommitReasonFollowsTheCallersWords_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("said");
        QTest::newRow("after words") << 0 << QStringLiteral("事务提交失败") << QStringLiteral("磁盘已满")
                                     << QStringLiteral("事务提交失败：磁盘已满");
        QTest::newRow("English") << 1 << QStringLiteral("Commit refused") << QStringLiteral("The disk is full")
                                 << QStringLiteral("Commit refused: The disk is full");
        QTest::newRow("after a colon") << 0 << QStringLiteral("提交失败：") << QStringLiteral("磁盘已满")
                                       << QStringLiteral("提交失败：磁盘已满");
        QTest::newRow("alone") << 0 << QString() << QStringLiteral("磁盘已满") << QStringLiteral("磁盘已满");
        QTest::newRow("said already") << 0 << QStringLiteral("磁盘已满") << QStringLiteral("磁盘已满")
                                      << QStringLiteral("磁盘已满");
    }
    void refusedCommitReasonFollowsTheCallersWords()
    {
        QFETCH(int, language);
        QFETCH(QString, own);
        QFETCH(QString, reason);
        QFETCH(QString, said);
        const XLanguageType before = XLanguage::LANGUAGE_TYPE;
        XLanguage::LANGUAGE_TYPE = language;
        XTransactionOutcome::SetLastError(reason);
        XInfo info;
        if (!own.isEmpty())
            info.Append(own);
        XTransactionOutcome::AppendLastError(info);
        XTransactionOutcome::SetLastError(QString());
        XLanguage::LANGUAGE_TYPE = before;
        QCOMPARE(info.GetInfo(), said);
        QCOMPARE(info.GetType(), 1);
        QVERIFY(!info.GetIsFunResult());
    }

private:
    static XDataSourceType DatabaseType()
    {
#ifdef QAV_TEST_MYSQL
        return XDST_MYSQL;
#else
        return XDST_SQLITE;
#endif
    }
};

QTEST_GUILESS_MAIN(TestTransactions)
#include "tst_transactions.moc"
