// Persistence on a real database: built once for SQLite, once for the MariaDB test server and once
// in network mode, where every statement goes over HTTP to the stand-in cloud service and the rows
// are checked in the stand-in's own SQLite file. The observable results are the same in all three.
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_page.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_schema_builder.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_h/repository/x_base_repository.h"
#include "api_h/service/x_result.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "entity/x_test_order_entity.h"
#include "x_test_support.h"
#ifdef QAV_TEST_REMOTE
#include "x_test_cloud_server.h"
#include "x_test_network.h"
#endif
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <memory>

namespace qav::test {

// A line that exists only for its order: its rows are written only while the order's row exists.
class XTestOwnedLineEntity : public XTestOrderLineEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "order_id:XTestOrderEntity")

public:
    XTestOwnedLineEntity() = default;
    XTestOwnedLineEntity(const XTestOwnedLineEntity& other) = default;
    XTestOwnedLineEntity* Clone() override { return new XTestOwnedLineEntity(*this); }
};

} // namespace qav::test

using namespace qav::core;
using qav::test::XTestOrderEntity;
using qav::test::XTestOrderLineEntity;
using qav::test::XTestOwnedLineEntity;

X_REGISTER_ENTITY(qav::test::XTestOrderEntity)
X_REGISTER_ENTITY(qav::test::XTestOrderLineEntity)
X_REGISTER_ENTITY(qav::test::XTestOwnedLineEntity)

namespace {

typedef XBaseRepository<XTestOrderEntity> XOrderRepository;
typedef XBaseRepository<XTestOrderLineEntity> XLineRepository;
typedef XBaseRepository<XTestOwnedLineEntity> XOwnedLineRepository;

XTestOrderEntity* NewOrder(const QString& code, int amount = 0)
{
    auto* order = new XTestOrderEntity(QStringLiteral("order ") + code);
    order->SetCode(code);
    order->SetAmount(amount);
    return order;
}

XTestOrderLineEntity* NewLine(const QString& orderId, int quantity)
{
    auto* line = new XTestOrderLineEntity;
    line->SetOrderId(orderId);
    line->SetQuantity(quantity);
    return line;
}

XQueryObject Where(const QString& name, XQueryParamOperator op, const QVariant& value)
{
    XQueryObject query;
    query.AppendParam(XQueryParam(name, op, value));
    return query;
}

} // namespace

class TestPersistence : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<XDataSource> source_;
    std::unique_ptr<XOrderRepository> orders_;
    std::unique_ptr<XLineRepository> lines_;
    std::unique_ptr<XOwnedLineRepository> ownedLines_;
#ifdef QAV_TEST_REMOTE
    std::unique_ptr<qav::test::XTestCloudServer> server_;
    std::unique_ptr<qav::test::XTestNetwork> network_;
#endif
    // The test's own connection to the stand-in's database file, for seeding and checking rows.
    const QString remoteCheck_ = QStringLiteral("persistence_remote_check");

    static bool remote() { return XObjectRepository::NETWORK_OR_DATA_SOURCE; }
    bool mysql() const { return !remote() && source_->GetType() == XDST_MYSQL; }

    // The database the rows end up in: the local one, or the stand-in's in network mode.
    QSqlDatabase Db() { return remote() ? QSqlDatabase::database(remoteCheck_) : source_->GetSqlDatabase(); }
    XDataSourceType DbType() const { return remote() ? XDST_SQLITE : source_->GetType(); }

    // Number of rows that a raw statement on that database counts.
    int Count(const QString& sql)
    {
        QSqlQuery query(Db());
        if (!query.exec(sql) || !query.next())
            return -1;
        return query.value(0).toInt();
    }

    // The read settings of a SQLite connection as the connection reports them: mapped bytes and
    // page cache (negative: kibibytes).
    static QList<qint64> SqliteReadSettings(const QSqlDatabase& db)
    {
        QList<qint64> values;
        for (const char* pragma : {"PRAGMA mmap_size", "PRAGMA cache_size"}) {
            QSqlQuery query(db);
            values.append(query.exec(QString::fromLatin1(pragma)) && query.next() ? query.value(0).toLongLong() : 0);
        }
        return values;
    }

    // Whether the table exists where the rows are: the repository's own check works on the local
    // database only, so in network mode the stand-in's file is asked.
    bool TableExists(const QString& name)
    {
        if (!remote())
            return orders_->IsTableExist(name);
        QSqlQuery query(Db());
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"));
        query.addBindValue(name);
        return query.exec() && query.next() && query.value(0).toInt() == 1;
    }

    QList<XTestOrderEntity*> SaveOrders(const QStringList& codes)
    {
        QList<XTestOrderEntity*> list;
        for (int i = 0; i < codes.size(); ++i)
            list.append(NewOrder(codes.at(i), i));
        XInfo info;
        orders_->SaveList(list, info);
        return list;
    }

private slots:
    void init()
    {
        XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
#if defined(QAV_TEST_REMOTE)
        QVERIFY(dir_.isValid());
        server_ = std::make_unique<qav::test::XTestCloudServer>();
        QString why;
        // A fresh service database for every test and data row.
        static int run = 0;
        QVERIFY2(server_->Start(dir_.filePath(QStringLiteral("cloud-%1").arg(++run)), false, &why),
                 qPrintable(why));
        {
            QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), remoteCheck_);
            check.setDatabaseName(server_->GetDatabasePath());
            check.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
            QVERIFY2(check.open(), qPrintable(check.lastError().text()));
        }
        network_ = std::make_unique<qav::test::XTestNetwork>(server_->GetRootUrl());
        network_->Init();
        QVERIFY(network_->GetIsTestLink());
        XObjectRepository::NETWORK_OR_DATA_SOURCE = true;
        XObjectRepository::X_NETWORK = network_.get();
        XObjectRepository::X_DATA_SOURCE = nullptr;
#elif defined(QAV_TEST_MYSQL)
        qav::test::XMariaDbParams params;
        QString why;
        QVERIFY2(qav::test::GetMariaDbParams(params, &why), qPrintable(why));
        // A database of its own: other test executables use the same fixture tables in parallel.
        const QString database = params.database + QStringLiteral("_persistence");
        {
            QSqlDatabase admin = qav::test::OpenMariaDb(QStringLiteral("persistence_admin"));
            QVERIFY2(admin.isOpen(), qPrintable(admin.lastError().text()));
            QSqlQuery create(admin);
            QVERIFY2(create.exec("CREATE DATABASE IF NOT EXISTS " + database + " CHARACTER SET utf8mb4 COLLATE utf8mb4_bin"),
                     qPrintable(create.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("persistence_admin"));
        source_ = std::make_unique<XDataSource>(XDST_MYSQL, params.host, params.user, params.password, database,
                                                params.port);
        source_->CreateSqlDatabaseByThread(QString());
        QVERIFY(source_->GetIsOpen());
        QSqlQuery drop(source_->GetSqlDatabase());
        QVERIFY(drop.exec("DROP TABLE IF EXISTS tb_test_order, tb_test_order_line, tb_test_owned_line, tb_straight_line"));
#else
        QVERIFY(dir_.isValid());
        const QString file = dir_.filePath(QStringLiteral("database-%1.db").arg(QTest::currentTestFunction()));
        QFile::remove(file);
        source_ = std::make_unique<XDataSource>(XDST_SQLITE, QString(), QString(), QString(), QString(), 0);
        source_->CreateSqlDatabaseByThread(file);
        QVERIFY(source_->GetIsOpen());
#endif
        if (!remote())
            XObjectRepository::X_DATA_SOURCE = source_.get();
        XInfo info;
        QVERIFY2(XSchemaBuilder::CreateSchema(Db(), DbType(), info,
                                              {"XTestOrderEntity", "XTestOrderLineEntity", "XTestOwnedLineEntity"}),
                 qPrintable(info.GetInfo()));
        orders_ = std::make_unique<XOrderRepository>();
        lines_ = std::make_unique<XLineRepository>();
        ownedLines_ = std::make_unique<XOwnedLineRepository>();
    }

    void cleanup()
    {
        orders_.reset();
        lines_.reset();
        ownedLines_.reset();
        XObjectRepository::X_DATA_SOURCE = nullptr;
        if (source_)
            source_->RemoveSqlDatabaseByThread();
        source_.reset();
#ifdef QAV_TEST_REMOTE
        XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
        XObjectRepository::X_NETWORK = nullptr;
        network_.reset();
        QSqlDatabase::database(remoteCheck_, false).close();
        QSqlDatabase::removeDatabase(remoteCheck_);
        server_.reset();
#endif
    }

    void schemaHasTablesAndIndexes()
    {
        QVERIFY(TableExists("tb_test_order"));
        QVERIFY(TableExists("tb_test_order_line"));
        QVERIFY(!TableExists("TB_TEST_ORDER"));
        QVERIFY(!TableExists("tb_missing"));
        // The indexes and connection settings are the local database's own; the service keeps its own.
        if (remote()) {
            QVERIFY(!orders_->IsTableExist("tb_test_order")); // there is no local database to ask
        } else if (mysql()) {
            QCOMPARE(Count("SELECT COUNT(*) FROM information_schema.STATISTICS WHERE table_schema = DATABASE() AND "
                           "table_name = 'tb_test_order_line' AND column_name IN ('id', 'order_id', 'enterprise_id')"),
                     3);
        } else {
            QCOMPARE(Count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'tb_test_order_line'"), 3);
            QCOMPARE(Count("PRAGMA foreign_keys"), 1);
            QSqlQuery mode(source_->GetSqlDatabase());
            QVERIFY(mode.exec("PRAGMA journal_mode") && mode.next());
            QCOMPARE(mode.value(0).toString(), QStringLiteral("wal"));
            // The file is read through a 1 GiB mapping with a page cache of 32 MiB.
            QCOMPARE(SqliteReadSettings(source_->GetSqlDatabase()), (QList<qint64>{1073741824, -32768}));
        }
        // Creating the schema again leaves the tables and their rows alone.
        XResult<XTestOrderEntity> saved;
        saved.list = SaveOrders({"a"});
        XInfo info;
        QVERIFY(XSchemaBuilder::CreateSchema(Db(), DbType(), info));
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order"), 1);
        QVERIFY(XEntityRegistry::GetClassNames().contains("XTestOrderLineEntity"));
    }

    void schemaQuotesReservedWords()
    {
        // Drawable entities have a column "offset", a reserved word of MariaDB.
        qav::entity::doorwindow::XStraightLineEntity line;
        QVERIFY(line.GetMappingProperties().contains(QStringLiteral("offset")));
        for (const QString& sql : XSchemaBuilder::GetCreateTableSql(line, DbType())) {
            QSqlQuery query(Db());
            QVERIFY2(query.exec(sql), qPrintable(sql + QStringLiteral(": ") + query.lastError().text()));
        }
        QVERIFY(TableExists("tb_straight_line"));
    }

    // SQLite makes a schema in one transaction: a class it cannot create leaves none of the others.
    void refusedSchemaCreatesNothingOnSqlite()
    {
        if (remote() || mysql())
            QSKIP("only SQLite makes the schema in one transaction");
        XInfo info;
        QVERIFY(!XSchemaBuilder::CreateSchema(Db(), DbType(), info, {"XStraightLineEntity", "XNoSuchEntity"}));
        QVERIFY2(info.GetInfo().contains(QStringLiteral("XNoSuchEntity")), qPrintable(info.GetInfo()));
        QVERIFY(!TableExists("tb_straight_line"));
        QVERIFY(XSchemaBuilder::CreateSchema(Db(), DbType(), info, {"XStraightLineEntity"}));
        QVERIFY(TableExists("tb_straight_line"));
    }

    void hostileTextRoundTrips()
    {
        const QStringList hostile{"O'Neil", "back\\slash", "trail\\", "\\'", "a;b", "x'; DROP TABLE tb_test_order; --",
                                  "-- comment", "/* open", "a;sep;b", ";sep;", ";se\\p;", "门窗 ümlaut", "%_!", NULL_STRING};
        QList<XTestOrderEntity*> list;
        for (const QString& text : hostile) {
            XTestOrderEntity* order = NewOrder(text);
            order->SetName(text);
            list.append(order);
        }
        XResult<XTestOrderEntity> saved;
        saved.list = list;
        XInfo info;
        QVERIFY2(orders_->SaveList(saved.list, info), qPrintable(info.GetInfo()));
        for (XTestOrderEntity* order : saved.list)
            QCOMPARE(order->GetEntityState(), 2);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order"), hostile.size());

        for (const QString& text : hostile) {
            XQueryObject query = Where("code", XQPO_EQUAL, text);
            XResult<XTestOrderEntity> found;
            QList<XTestOrderEntity*> rows = orders_->Find(query);
            found.SetList(rows);
            QCOMPARE(found.list.size(), 1);
            // The marker means "no value": it is stored as NULL, so the name column reads back empty.
            QCOMPARE(found.list.first()->GetName(), text == NULL_STRING ? QString() : text);
            QCOMPARE(found.list.first()->GetCode(), text == NULL_STRING ? QString() : text);
        }
        // Wildcards inside LIKE text are plain characters.
        XQueryObject like = Where("code", XQPO_LIKE, "%_!");
        XResult<XTestOrderEntity> liked;
        QList<XTestOrderEntity*> rows = orders_->Find(like);
        liked.SetList(rows);
        QCOMPARE(liked.list.size(), 1);
        XQueryObject start = Where("code", XQPO_LIKE_START, "\\");
        QCOMPARE(orders_->FindNum(start, "id"), 1);

        // The null marker in a reference column round-trips through NULL.
        XResult<XTestOrderLineEntity> lines;
        lines.list = {NewLine(NULL_STRING, 1), NewLine("o'1\\", 2)};
        QVERIFY(lines_->SaveList(lines.list, info));
        XQueryObject unset = Where("order_id", XQPO_EQUAL, NULL_STRING);
        XResult<XTestOrderLineEntity> found;
        QList<XTestOrderLineEntity*> lineRows = lines_->Find(unset);
        found.SetList(lineRows);
        QCOMPARE(found.list.size(), 1);
        QCOMPARE(found.list.first()->GetOrderId(), NULL_STRING);
        XQueryObject set = Where("order_id", XQPO_NOT_EQUAL, NULL_STRING);
        QCOMPARE(lines_->FindProperty(set, "order_id"), QList<QVariant>{QStringLiteral("o'1\\")});
    }

    void valuesOfEveryTypeRoundTrip()
    {
        XResult<XTestOrderEntity> saved;
        XTestOrderEntity* order = NewOrder("typed", 7);
        order->SetPrice(2.5);
        order->SetIsPaid(true);
        order->SetOrderDate(QDate(2021, 3, 4));
        order->SetSubmitTime(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));
        saved.list = {order, NewOrder("untyped")};
        XInfo info;
        QVERIFY(orders_->SaveList(saved.list, info));
        XQueryObject byDate = Where("order_date", XQPO_EQUAL, QDate(2021, 3, 4));
        XResult<XTestOrderEntity> found;
        QList<XTestOrderEntity*> rows = orders_->Find(byDate);
        found.SetList(rows);
        QCOMPARE(found.list.size(), 1);
        XTestOrderEntity* read = found.list.first();
        QCOMPARE(read->GetId(), order->GetId());
        QCOMPARE(read->GetAmount(), 7);
        QCOMPARE(read->GetPrice(), 2.5);
        QCOMPARE(read->GetIsPaid(), true);
        QCOMPARE(read->GetSubmitTime(), QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));
        QCOMPARE(read->GetCreatetime().toString(XBaseEntity::DATETIME_FORMAT),
                 order->GetCreatetime().toString(XBaseEntity::DATETIME_FORMAT));
        QCOMPARE(read->GetEntityState(), 2);
        QVERIFY(read->GetUpdatePropertyNameVector().isEmpty());
        XQueryObject unset = Where("submit_time", XQPO_EQUAL, NULL_DATETIME);
        QList<XTestOrderEntity*> unsetRows = orders_->Find(unset);
        found.SetList(unsetRows);
        QCOMPARE(found.list.size(), 1);
        QCOMPARE(found.list.first()->GetSubmitTime(), NULL_DATETIME);
    }

    void unknownNamesNeverReachSql_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("order");
        QTest::newRow("condition") << "nope" << "code";
        QTest::newRow("injected condition") << "code = code OR 1=1 --" << "code";
        QTest::newRow("order") << "code" << "createtime; DROP TABLE tb_test_order";
        QTest::newRow("case differs") << "CODE" << "code";
        QTest::newRow("entity alias, unknown") << "entity.nope" << "code";
        QTest::newRow("bad alias") << "x y.code" << "code";
    }
    void unknownNamesNeverReachSql()
    {
        QFETCH(QString, condition);
        QFETCH(QString, order);
        XResult<XTestOrderEntity> saved;
        saved.list = SaveOrders({"a"});
        QSignalSpy errors(orders_.get(), &XObjectRepository::SendErrorInfo);
        XQueryObject query = Where(condition, XQPO_EQUAL, "a");
        query.GetQueryProjections().SetOrder(order);
        XInfo info;
        QList<XTestOrderEntity*> rows = orders_->Find(query, info);
        QVERIFY(rows.isEmpty());
        QCOMPARE(info.GetType(), 1);
        QVERIFY(!info.GetIsFunResult());
        XInfo removeInfo;
        QVERIFY(!orders_->Remove(query, removeInfo));
        QCOMPARE(errors.count(), 2);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order"), 1);
    }

    void saveHonoursStates()
    {
        XResult<XTestOrderEntity> saved;
        saved.list = SaveOrders({"a", "b", "c", "d"});
        XTestOrderEntity* changed = saved.list.at(0);
        XTestOrderEntity* toDelete = saved.list.at(1);
        XTestOrderEntity* loaded = saved.list.at(2);
        XTestOrderEntity* gone = saved.list.at(3);
        // Another writer changes the amount: an update of the code alone must not overwrite it.
        QSqlQuery raw(Db());
        QVERIFY(raw.exec("UPDATE tb_test_order SET amount = 99, code = 'raw' WHERE code IN ('a', 'c')"));
        changed->SetCode("a2");
        QCOMPARE(changed->GetEntityState(), 1);
        toDelete->SetEntityDel();
        gone->SetEntityDel();
        gone->SetEntityState(4);
        XInfo info;
        QVERIFY(orders_->SaveList(saved.list, info));
        QCOMPARE(changed->GetEntityState(), 2);
        QCOMPARE(toDelete->GetEntityState(), 4);
        QCOMPARE(loaded->GetEntityState(), 2);
        QCOMPARE(gone->GetEntityState(), 4);
        XQueryObject all;
        all.GetQueryProjections().SetOrder("code");
        const QList<QList<QVariant>> rows = orders_->FindProperty(all, QList<QString>{"code", "amount"});
        QCOMPARE(rows, (QList<QList<QVariant>>{{"a2", 99}, {"d", 3}, {"raw", 99}}));

        // The id of an UPDATE or DELETE is a literal like any other value.
        XResult<XTestOrderEntity> hostile;
        hostile.list = {NewOrder("h1"), NewOrder("h2")};
        hostile.list.at(0)->SetId("x' OR '1'='1");
        hostile.list.at(1)->SetId("y\\' OR 1=1 -- ");
        QVERIFY(orders_->SaveList(hostile.list, info));
        hostile.list.at(0)->SetCode("h1 changed");
        hostile.list.at(1)->SetEntityDel();
        QVERIFY(orders_->SaveList(hostile.list, info));
        QCOMPARE(orders_->FindProperty(all, QList<QString>{"code", "amount"}),
                 (QList<QList<QVariant>>{{"a2", 99}, {"d", 3}, {"h1 changed", 0}, {"raw", 99}}));
    }

    void failedStatementLeavesStates()
    {
        XResult<XTestOrderEntity> saved;
        saved.list = SaveOrders({"a"});
        XTestOrderEntity* duplicate = saved.list.first()->Clone();
        duplicate->SetEntityState(0);
        XResult<XTestOrderEntity> next;
        next.list = {NewOrder("first"), duplicate, NewOrder("third")};
        QSignalSpy errors(orders_.get(), &XObjectRepository::SendErrorInfo);
        XInfo info;
        QVERIFY(!orders_->SaveList(next.list, info));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(info.GetType(), 1);
        QVERIFY(!info.GetInfo().isEmpty());
        QCOMPARE(duplicate->GetEntityState(), 0);
        if (remote()) {
            // The service runs the list's batch all or nothing: no entity claims to be stored.
            QCOMPARE(next.list.at(0)->GetEntityState(), 0);
            QCOMPARE(next.list.at(2)->GetEntityState(), 0);
            QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order"), 1);
        } else {
            // Locally each entity is its own statement.
            QCOMPARE(next.list.at(0)->GetEntityState(), 2);
            QCOMPARE(next.list.at(2)->GetEntityState(), 2);
            QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order"), 3);
        }
        // A changed entity whose update fails stays changed.
        saved.list.first()->SetAmount(5);
        QSqlQuery raw(Db());
        QVERIFY2(raw.exec(mysql() ? "CREATE TRIGGER tb_reject BEFORE UPDATE ON tb_test_order FOR EACH ROW "
                                    "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'rejected'"
                                  : "CREATE TRIGGER tb_reject BEFORE UPDATE ON tb_test_order BEGIN "
                                    "SELECT RAISE(ABORT, 'rejected'); END"),
                 qPrintable(raw.lastError().text()));
        QVERIFY(!orders_->SaveList(saved.list, info));
        QCOMPARE(saved.list.first()->GetEntityState(), 1);
        QCOMPARE(errors.count(), 2);
    }

    void transactionRollsBackParentAndChildren()
    {
        std::unique_ptr<XTestOrderEntity> order(NewOrder("parent"));
        XResult<XTestOrderLineEntity> children;
        children.list = {NewLine(order->GetId(), 1), NewLine(order->GetId(), 2)};
        XTestOrderLineEntity* failing = NewLine(order->GetId(), 3);
        failing->SetId(children.list.first()->GetId()); // injected failure: a duplicate key
        children.list.append(failing);
        QList<XTestOrderEntity*> parent{order.get()};
        XInfo info;
        if (remote()) {
            // Each post to the service stands alone: there is no transaction to open, and the
            // children's batch fails as a whole while the parent stays stored.
            QVERIFY(!orders_->Transaction());
            QVERIFY(orders_->SaveList(parent, info));
            QVERIFY(!lines_->SaveList(children.list, info));
            QVERIFY(!lines_->Rollback());
            QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order"), 1);
            QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order_line"), 0);
            QCOMPARE(order->GetEntityState(), 2);
            for (XTestOrderLineEntity* line : children.list)
                QCOMPARE(line->GetEntityState(), 0);
            children.list.removeLast();
            delete failing;
            QVERIFY(lines_->SaveList(children.list, info));
            QVERIFY(!orders_->Commit());
            QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order_line"), 2);
            return;
        }
        QVERIFY(orders_->Transaction());
        QVERIFY(orders_->SaveList(parent, info));
        QCOMPARE(order->GetEntityState(), 2);
        QVERIFY(!lines_->SaveList(children.list, info));
        QVERIFY(lines_->Rollback());
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order"), 0);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order_line"), 0);
        // Nothing is stored, so nothing claims to be.
        QCOMPARE(order->GetEntityState(), 0);
        for (XTestOrderLineEntity* line : children.list)
            QCOMPARE(line->GetEntityState(), 0);
        // The same work committed is all there.
        children.list.removeLast();
        delete failing;
        QVERIFY(orders_->Transaction());
        QVERIFY(orders_->SaveList(parent, info));
        QVERIFY(lines_->SaveList(children.list, info));
        QVERIFY(orders_->Commit());
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order_line"), 2);
        QCOMPARE(order->GetEntityState(), 2);
    }

    // A row that exists only for its owner is written only while the owner's row is there: the
    // statement itself looks for the owner, so an owner deleted by another user refuses the
    // insert and the update, and the refusal names the owner's kind.
    void ownerGoneRefusesWrite()
    {
        XResult<XTestOrderEntity> orders;
        orders.list = SaveOrders({"kept", "gone"});
        const QString keptId = orders.list.at(0)->GetId();
        const QString goneId = orders.list.at(1)->GetId();
        auto owned = [](const QString& orderId, int quantity) {
            auto* line = new XTestOwnedLineEntity;
            line->SetOrderId(orderId);
            line->SetQuantity(quantity);
            return line;
        };
        XResult<XTestOwnedLineEntity> lines;
        lines.list = {owned(keptId, 1), owned(goneId, 2), owned(NULL_STRING, 3)};
        XInfo info;
        QVERIFY2(ownedLines_->SaveList(lines.list, info), qPrintable(info.GetInfo()));
        // Another user deletes an order without its lines (as an earlier version could).
        QSqlQuery raw(Db());
        QVERIFY(raw.exec("DELETE FROM tb_test_order WHERE code = 'gone'"));
        XResult<XTestOwnedLineEntity> next;
        next.list = {owned(goneId, 4)};
        lines.list.at(1)->SetQuantity(20);
        XInfo refused;
        const bool insertOk = ownedLines_->SaveList(next.list, refused);
        XInfo updateRefused;
        const bool updateOk = ownedLines_->SaveList(lines.list, updateRefused);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_owned_line WHERE quantity IN (4, 20)"), 0);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_owned_line"), 3);
        // The service runs the same statements and counts no rows: the refusal is read back from
        // the owners, the same as a local write.
        const QString orderKind = XLanguage::Tr(XTestOrderEntity().GetEntityName());
        QVERIFY(!insertOk);
        QCOMPARE(next.list.first()->GetEntityState(), 0);
        QVERIFY2(refused.GetInfo().contains(XLanguage::Tr(30055).arg(
                     XFormatTool::QuoteValue(next.list.first()->GetId()), orderKind)),
                 qPrintable(refused.GetInfo()));
        QVERIFY(!updateOk);
        QCOMPARE(lines.list.at(1)->GetEntityState(), 1);
        QVERIFY2(updateRefused.GetInfo().contains(orderKind), qPrintable(updateRefused.GetInfo()));
        // The rows of the order still there and of no order at all are written as before.
        lines.list.at(0)->SetQuantity(10);
        lines.list.at(2)->SetQuantity(30);
        QList<XTestOwnedLineEntity*> others{lines.list.at(0), lines.list.at(2)};
        QVERIFY(ownedLines_->SaveList(others, info));
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_owned_line WHERE quantity IN (10, 30)"), 2);
        // A new order and its first line in one transaction: the line sees its order.
        std::unique_ptr<XTestOrderEntity> order(NewOrder("together"));
        XResult<XTestOwnedLineEntity> together;
        together.list = {owned(order->GetId(), 5)};
        QList<XTestOrderEntity*> parent{order.get()};
        {
            XTransactionGuard guard;
            QVERIFY(orders_->SaveList(parent, info));
            QVERIFY(ownedLines_->SaveList(together.list, info));
            // Without a local database the guard holds nothing: each save stood on its own.
            QCOMPARE(guard.Commit(), !remote());
        }
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_owned_line WHERE quantity = 5"), 1);
        if (remote()) {
            // One batch with a line of the gone order and one of a present order: the present
            // one is written and stored, the other refused and kept as it was.
            XResult<XTestOwnedLineEntity> mixed;
            mixed.list = {owned(keptId, 6), owned(goneId, 7)};
            XInfo mixedInfo;
            XRemoteBatch::Begin();
            QVERIFY(ownedLines_->SaveList(mixed.list, mixedInfo));
            QVERIFY(!XRemoteBatch::End(true, mixedInfo));
            QVERIFY2(mixedInfo.GetInfo().contains(orderKind) && mixedInfo.GetIsRecordGone(), qPrintable(mixedInfo.GetInfo()));
            QCOMPARE(mixed.list.at(0)->GetEntityState(), 2);
            QCOMPARE(mixed.list.at(1)->GetEntityState(), 0);
            QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_owned_line WHERE quantity IN (6, 7)"), 1);
            // A delete takes its row either way; orphans of a returning record are removed locally.
            return;
        }
        // Deleting the line of the gone order: the orphan row goes; once it is gone, a second
        // delete of it is refused with the owner named, never a silent success.
        std::unique_ptr<XTestOwnedLineEntity> again(lines.list.at(1)->Clone());
        lines.list.at(1)->SetEntityDel();
        QList<XTestOwnedLineEntity*> orphan{lines.list.at(1)};
        QVERIFY(ownedLines_->SaveList(orphan, info));
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_owned_line WHERE quantity = 2"), 0);
        again->SetEntityDel();
        QList<XTestOwnedLineEntity*> twice{again.get()};
        XInfo deleteRefused;
        QVERIFY(!ownedLines_->SaveList(twice, deleteRefused));
        QVERIFY2(deleteRefused.GetInfo().contains(orderKind), qPrintable(deleteRefused.GetInfo()));

        // The order comes back under its id (as a shipped starter record does): a row an earlier
        // version left for it while it was gone is not read as its line.
        QVERIFY2(raw.exec(QStringLiteral("INSERT INTO tb_test_owned_line (id, order_id, quantity) VALUES ('left', '%1', 8)")
                              .arg(goneId)),
                 qPrintable(raw.lastError().text()));
        std::unique_ptr<XTestOrderEntity> back(NewOrder("back"));
        back->SetId(goneId);
        QList<XTestOrderEntity*> backList{back.get()};
        QVERIFY(orders_->SaveList(backList, info));
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_test_owned_line WHERE order_id = '%1'").arg(goneId)), 0);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_test_owned_line WHERE order_id = '%1'").arg(keptId)), 1);
    }

    void transactionGuardRollsBackUnlessCommitted()
    {
        XResult<XTestOrderEntity> orders;
        orders.list = {NewOrder("guarded")};
        XInfo info;
        if (remote()) {
            // Without a local database the guard holds nothing: the save stands on its own.
            {
                XTransactionGuard guard;
                QVERIFY(!guard.GetIsActive());
                QVERIFY(orders_->SaveList(orders.list, info));
                QVERIFY(!guard.Commit());
            }
            QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order"), 1);
            QCOMPARE(orders.list.first()->GetEntityState(), 2);
            return;
        }
        {
            XTransactionGuard guard;
            QVERIFY(guard.GetIsActive());
            QVERIFY(orders_->SaveList(orders.list, info));
        } // leaves without Commit, as an early return would
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order"), 0);
        QCOMPARE(orders.list.first()->GetEntityState(), 0);
        {
            XTransactionGuard guard;
            QVERIFY(orders_->SaveList(orders.list, info));
            QVERIFY(guard.Commit());
        }
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order"), 1);
        QCOMPARE(orders.list.first()->GetEntityState(), 2);
    }

    void emptyListsAndNullMarkers()
    {
        XResult<XTestOrderEntity> saved;
        saved.list = SaveOrders({"a", "b", "c"});
        XResult<XTestOrderLineEntity> lines;
        lines.list = {NewLine(saved.list.at(0)->GetId(), 1), NewLine(saved.list.at(1)->GetId(), 2),
                      NewLine(NULL_STRING, 3)};
        XInfo info;
        QVERIFY(lines_->SaveList(lines.list, info));
        XQueryObject in = Where("code", XQPO_IN, QVariant());
        in.GetParam().first().SetValueList({});
        QCOMPARE(orders_->FindNum(in, "id"), 0);
        XQueryObject notIn = in;
        notIn.GetParam().first() = XQueryParam("code", XQPO_NOT_IN, QList<QVariant>{});
        QCOMPARE(orders_->FindNum(notIn, "id"), 3);
        XQueryObject emptyEqual = Where("code", XQPO_EQUAL, QVariant(QVariantList{}));
        emptyEqual.AppendParam(XQueryParam("code", XQPO_EQUAL, "c", false));
        QCOMPARE(orders_->FindNum(emptyEqual, "id"), 1);
        XQueryObject noRef = Where("order_id", XQPO_EQUAL, NULL_STRING);
        QCOMPARE(lines_->FindNum(noRef, "id"), 1);
        XQueryObject someRef = Where("order_id", XQPO_NOT_EQUAL, NULL_STRING);
        QCOMPARE(lines_->FindNum(someRef, "id"), 2);
        // A remove with an empty list deletes nothing.
        QVERIFY(lines_->RemoveByMainTab("order_id", "tb_test_order", "code", {}, info));
        XQueryObject emptyRemove = Where("quantity", XQPO_IN, QVariant());
        emptyRemove.GetParam().first().SetValueList({});
        QVERIFY(lines_->Remove(emptyRemove, info));
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order_line"), 3);
        QVERIFY(lines_->RemoveByMainTab("order_id", "tb_test_order", "code", {"a"}, info));
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order_line"), 2);
        QVERIFY(lines_->RemoveByMainTab("order_id", "tb_test_order", "code", {"a", "b", "c"}, info));
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order_line"), 1);
    }

    void readsAndAggregates()
    {
        XResult<XTestOrderEntity> saved;
        saved.list = SaveOrders({"x", "x", "y", "z", "z", "z"});
        XQueryObject all;
        QCOMPARE(orders_->FindNum(all, "id"), 6);
        QCOMPARE(orders_->FindNumNoRepeat(all, "code"), 3);
        QCOMPARE(orders_->FindMax(all, "amount").toInt(), 5);
        QCOMPARE(orders_->FindMin(all, "amount").toInt(), 0);
        QList<XTestOrderEntity*> priced = saved.list.mid(2, 2); // y and the first z: prices 1.5 and 2.25
        priced.at(0)->SetPrice(1.5);
        priced.at(1)->SetPrice(2.25);
        XInfo info;
        QVERIFY(orders_->SaveList(priced, info));
        const QList<QVariant> sums = orders_->FindSum(all, QList<QString>{"amount", "price"});
        QCOMPARE(sums.size(), 2);
        QCOMPARE(sums.at(0).toInt(), 15);
        QCOMPARE(sums.at(1).toDouble(), 3.75);
        XQueryObject byY = Where("code", XQPO_EQUAL, "y");
        QCOMPARE(orders_->FindProperty(byY, QList<QString>{"code", "amount"}), (QList<QList<QVariant>>{{"y", 2}}));
        const QMap<QString, int> groups = orders_->FindNumByGroup(all, "code");
        QCOMPARE(groups, (QMap<QString, int>{{"x", 2}, {"y", 1}, {"z", 3}}));
        QList<QVariant> distinct = orders_->FindValueNoRepeat(all, "code");
        QCOMPARE(distinct, (QList<QVariant>{"x", "y", "z"}));
        XQueryObject none = Where("code", XQPO_EQUAL, "none");
        QCOMPARE(orders_->FindMax(none, "amount").toInt(), 0);
        QVERIFY(orders_->FindMax(none, "amount").isValid());

        // Every row whose value repeats, not one per group.
        XQueryObject repeat;
        XResult<XTestOrderEntity> repeated;
        QList<XTestOrderEntity*> rows = orders_->FindRepeat(repeat, "code");
        repeated.SetList(rows);
        QCOMPARE(repeated.list.size(), 5);
        QCOMPARE(repeat.GetQueryProjections().GetGroupList(), QList<QString>{"code"});
        QCOMPARE(repeat.GetQueryProjections().GetHaving(), QStringLiteral("COUNT(code)>1"));
        XQueryObject narrowed = Where("amount", XQPO_GREATER_EQUAL, 1);
        rows = orders_->FindRepeat(narrowed, "code");
        repeated.SetList(rows);
        QCOMPARE(repeated.list.size(), 3); // the x row with amount 0 is outside the query

        // A page of 2 rows, in a stable order.
        XPage page(2, orders_->FindNum(all, "id"));
        page.SetPageNum(2);
        XQueryObject paged;
        paged.GetQueryProjections().SetOrderList({"amount"}).SetLimit(true).SetLimitBegin(page.GetFirstResultNum())
            .SetLimitCount(page.GetNumPerPage());
        QCOMPARE(orders_->FindProperty(paged, "amount"), (QList<QVariant>{2, 3}));
        QCOMPARE(page.GetSumPageNum(), 3);

        // A failed read is an error, not an empty answer.
        QSignalSpy errors(orders_.get(), &XObjectRepository::SendErrorInfo);
        XInfo failed;
        QVERIFY(orders_->FindBySql("SELECT code FROM tb_missing", failed).isEmpty());
        QVERIFY(!failed.GetIsFunResult());
        QCOMPARE(failed.GetType(), 1);
        QCOMPARE(errors.count(), 1);
        XInfo read;
        QCOMPARE(orders_->FindBySql("SELECT COUNT(*) FROM tb_test_order", read), QList<QVariant>{6});
        QVERIFY(read.GetIsFunResult());
        QCOMPARE(orders_->FindBySql("SELECT code FROM tb_test_order WHERE amount < 2 ORDER BY amount"),
                 (QList<QVariant>{"x", "x"}));

        // Locally the callbacks run before the call returns, over the network once the reply is in.
        int count = -1;
        orders_->FindNumByAsyn(all, "id", [&count](const int& value) { count = value; });
        QTRY_COMPARE(count, 6);
        XResult<XTestOrderEntity> asyn;
        XQueryObject byZ = Where("code", XQPO_EQUAL, "z");
        orders_->FindByAsyn(byZ, [&asyn](QList<XTestOrderEntity*>& list) { asyn.SetList(list); });
        QTRY_COMPARE(asyn.list.size(), 3);
        QCOMPARE(asyn.list.first()->GetEntityState(), 2);
        QCOMPARE(asyn.list.first()->GetCode(), QStringLiteral("z"));
        bool called = false;
        XQueryObject broken = Where("nope", XQPO_EQUAL, 1);
        orders_->FindByAsyn(broken, [&called](QList<XTestOrderEntity*>&) { called = true; });
        XQueryObject missing;
        orders_->FindNumByAsyn(missing, "nope", [&called](const int&) { called = true; });
        QTest::qWait(remote() ? 200 : 0);
        QVERIFY(!called);
        QCOMPARE(errors.count(), 3);
    }

    void updatesAndClone()
    {
        XResult<XTestOrderEntity> saved;
        saved.list = SaveOrders({"a", "b"});
        const QString idA = saved.list.at(0)->GetId();
        XInfo info;
        XQueryObject byA = Where("id", XQPO_EQUAL, idA);
        QVERIFY(orders_->Update({"amount", "name"}, {QVariant(40), QVariant("it's")}, byA, info));
        QVERIFY(orders_->UpdateAppend(byA, {"code"}, {"'\\x;sep;"}, info));
        QVERIFY(orders_->UpdateIncrease("id", idA, "amount", info));
        QVERIFY(!orders_->Update({"amount"}, {}, byA, info));
        QVERIFY(!orders_->UpdateIncrease("id", idA, "nope", info));
        QCOMPARE(orders_->FindProperty(byA, QList<QString>{"code", "amount", "name"}),
                 (QList<QList<QVariant>>{{"a'\\x;sep;", 41, "it's"}}));
        XQueryObject byB = Where("code", XQPO_EQUAL, "b");
        QCOMPARE(orders_->FindProperty(byB, "amount"), QList<QVariant>{1});

        QVector<XReplace> rules{XReplace("amount", "0", ""), XReplace("code", QList<QString>{"A", "B"}, {"b", "a'\\x;sep;"})};
        const QString copyId = orders_->Clone(idA, rules, info);
        QCOMPARE(copyId.size(), 36);
        XQueryObject byCopy = Where("id", XQPO_EQUAL, copyId);
        QCOMPARE(orders_->FindProperty(byCopy, QList<QString>{"code", "amount", "name"}),
                 (QList<QList<QVariant>>{{"B", 0, "it's"}}));
        const QString missing = orders_->Clone(QStringLiteral("no-such-id"), rules, info);
        QVERIFY(missing.isEmpty());
        QVERIFY(!info.GetIsFunResult());

        XQueryObject all;
        XQueryObject byCode = Where("code", XQPO_EQUAL, "B");
        QVERIFY(orders_->Remove(byCode, info));
        QCOMPARE(orders_->FindNum(all, "id"), 2);
        // A remove through a join removes only the rows the join selects.
        XResult<XTestOrderLineEntity> lines;
        lines.list = {NewLine(idA, 1), NewLine(saved.list.at(1)->GetId(), 2)};
        QVERIFY(lines_->SaveList(lines.list, info));
        XQueryObject joined = Where("tbo.code", XQPO_EQUAL, "b");
        joined.GetQueryProjections().AppendJoin("INNER JOIN tb_test_order AS tbo ON tbo.id=entity.order_id ");
        QVERIFY(lines_->Remove(joined, info));
        XQueryObject allLines;
        QCOMPARE(lines_->FindProperty(allLines, "quantity"), QList<QVariant>{1});
    }

    void unopenableFileIsReported()
    {
#if defined(QAV_TEST_MYSQL) || defined(QAV_TEST_REMOTE)
        QSKIP("local SQLite only");
#else
        std::unique_ptr<QThread> worker(QThread::create([this] {
            XDataSource broken(XDST_SQLITE, QString(), QString(), QString(), QString(), 0);
            broken.CreateSqlDatabaseByThread(dir_.filePath("missing-folder/database.db"));
            QVERIFY(!broken.GetIsOpen());
            broken.RemoveSqlDatabaseByThread();
        }));
        worker->start();
        QVERIFY(worker->wait(30000));
#endif
    }

    void connectionPerThread()
    {
        XResult<XTestOrderEntity> saved;
        saved.list = SaveOrders({"a", "b"});
        if (remote()) {
            // A worker's read goes through the client, which carries it out on its own thread.
            int workerCount = -1;
            XResult<XTestOrderEntity> workerRows;
            std::unique_ptr<QThread> worker(QThread::create([&] {
                XQueryObject all;
                workerCount = orders_->FindNum(all, "id");
                QList<XTestOrderEntity*> rows = orders_->Find(all);
                workerRows.SetList(rows);
            }));
            worker->start();
            QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 30000); // the client's thread keeps serving
            QCOMPARE(workerCount, 2);
            QCOMPARE(workerRows.list.size(), 2);
            return;
        }
        const QString mainConnection = source_->GetSqlDatabase().connectionName();
        QString workerConnection;
        int workerCount = -1;
        bool workerOpen = false;
        QList<qint64> workerSettings;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            workerConnection = source_->GetSqlDatabase().connectionName();
            workerOpen = source_->GetIsOpen();
            if (source_->GetType() == XDST_SQLITE)
                workerSettings = SqliteReadSettings(source_->GetSqlDatabase());
            XQueryObject all;
            workerCount = orders_->FindNum(all, "id");
        }));
        worker->start();
        QVERIFY(worker->wait(30000));
        QVERIFY(workerOpen);
        QCOMPARE(workerCount, 2);
        QVERIFY(!workerConnection.isEmpty());
        QVERIFY(workerConnection != mainConnection);
        // A connection a worker opens on demand reads with the settings of the first.
        if (source_->GetType() == XDST_SQLITE)
            QCOMPARE(workerSettings, SqliteReadSettings(source_->GetSqlDatabase()));
        QCOMPARE(source_->GetConnectionName(), mainConnection);
        // The worker's connection went with its thread.
        QVERIFY(!QSqlDatabase::contains(workerConnection));
    }
};

QTEST_GUILESS_MAIN(TestPersistence)
#include "tst_persistence.moc"
