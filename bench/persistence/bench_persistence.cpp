// Times one 20-row page and a 100,000-row fill through the repository against raw QSqlQuery reads,
// and 16 threads each saving 400 rows in one transaction through the repository against the same
// statements as plain queries on the same connections, on SQLite and (when QAV_TEST_MYSQL_* name a
// server, as the test command sets them) on MariaDB. Fails (exit 1) when the table was not filled
// whole or a transaction was refused or left rows unstored: the times would be those of less work.
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_schema_builder.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_h/repository/x_base_repository.h"
#include "x_bench_check.h"
#include "x_bench_quick.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcessEnvironment>
#include <QSemaphore>
#include <QSqlError>
#include <QThreadPool>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QPair>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>

namespace qav::bench {

// A typical document row: texts, numbers, a reference and a date-time.
class XBenchRowEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString code READ GetCode WRITE SetCode)
    Q_PROPERTY(int amount READ GetAmount WRITE SetAmount)
    Q_PROPERTY(double price READ GetPrice WRITE SetPrice)
    Q_PROPERTY(QString customer_id READ GetCustomerId WRITE SetCustomerId)
    Q_PROPERTY(QDateTime submit_time READ GetSubmitTime WRITE SetSubmitTime)

public:
    XBenchRowEntity() = default;
    XBenchRowEntity(const XBenchRowEntity& other) = default;
    const QString& GetCode() const { return code_; }
    void SetCode(const QString& value) { SetColumnValue(code_, "code", value); }
    int GetAmount() const { return amount_; }
    void SetAmount(int value) { SetColumnValue(amount_, "amount", value); }
    double GetPrice() const { return price_; }
    void SetPrice(double value) { SetColumnValue(price_, "price", value); }
    const QString& GetCustomerId() const { return customerId_; }
    void SetCustomerId(const QString& value) { SetColumnValue(customerId_, "customer_id", value); }
    const QDateTime& GetSubmitTime() const { return submitTime_; }
    void SetSubmitTime(const QDateTime& value) { SetColumnValue(submitTime_, "submit_time", value); }

private:
    QString code_;
    int amount_ = 0;
    double price_ = 0.0;
    QString customerId_ = qav::core::NULL_STRING;
    QDateTime submitTime_ = qav::core::NULL_DATETIME;
};

} // namespace qav::bench

using namespace qav::core;
using qav::bench::XBenchRowEntity;

X_REGISTER_ENTITY(qav::bench::XBenchRowEntity)

namespace {

const int ROWS = qav::bench::Sized(100000, 2000);

// Best of `rounds` runs of each of two kinds of work, in milliseconds. The runs alternate, so that
// load from other programs on the machine falls on both sides alike.
QPair<double, double> BestMs(int rounds, const std::function<void()>& first, const std::function<void()>& second)
{
    double best[2] = {1e300, 1e300};
    for (int i = 0; i < rounds; ++i) {
        for (int side = 0; side < 2; ++side) {
            QElapsedTimer timer;
            timer.start();
            (side == 0 ? first : second)();
            best[side] = qMin(best[side], timer.nsecsElapsed() / 1e6);
        }
    }
    return qMakePair(best[0], best[1]);
}

// Reads every value of every row, as a caller of a raw query would.
int ReadRaw(QSqlDatabase db, const QString& sql)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.exec(sql);
    const int columns = query.record().count();
    int rows = 0;
    while (query.next()) {
        for (int i = 0; i < columns; ++i)
            query.value(i);
        ++rows;
    }
    return rows;
}

void Fill(QSqlDatabase db)
{
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare("INSERT INTO tb_bench_row (id,createtime,name,code,amount,price,customer_id,submit_time) "
                   "VALUES (?,?,?,?,?,?,?,?)");
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0));
    for (int i = 0; i < ROWS; ++i) {
        insert.addBindValue(XBaseEntity::GetNewId());
        insert.addBindValue(start.addSecs(i).toString(XBaseEntity::DATETIME_FORMAT));
        insert.addBindValue(QStringLiteral("row %1").arg(i));
        insert.addBindValue(QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')));
        insert.addBindValue(i % 1000);
        insert.addBindValue(i * 0.5);
        insert.addBindValue(XBaseEntity::GetNewId());
        insert.addBindValue(start.addSecs(2 * i).toString(XBaseEntity::DATETIME_FORMAT));
        insert.exec();
    }
    db.commit();
}

const int THREADS = qav::bench::Sized(16, 4);
const int TRANSACTION_ROWS = qav::bench::Sized(400, 20);

// What every thread of one transaction run prepares before the clock starts: its rows, either as
// entities for the repository or as the INSERT texts the repository writes for them.
struct XThreadWork
{
    QList<XBenchRowEntity*> rows;
    QStringList inserts;
    QString read;
};

XThreadWork PrepareWork(int thread, bool plain)
{
    XThreadWork work;
    const QVector<QString> columns = XBenchRowEntity().GetMappingProperties();
    for (int i = 0; i < TRANSACTION_ROWS; ++i) {
        auto* row = new XBenchRowEntity;
        row->SetCode(QStringLiteral("T%1-%2").arg(thread).arg(i));
        row->SetAmount(i);
        if (!plain) {
            work.rows.append(row);
            continue;
        }
        QStringList names;
        QStringList values;
        for (const QString& column : columns) {
            names.append(QLatin1Char('`') + column + QLatin1Char('`'));
            values.append(XBeanTool::VariantToSqlString(row->property(column.toUtf8().constData())));
        }
        work.inserts.append(QStringLiteral("INSERT INTO tb_bench_row (") + names.join(QLatin1Char(','))
                            + QStringLiteral(") VALUES (") + values.join(QLatin1Char(',')) + QLatin1Char(')'));
        delete row;
    }
    work.read = QStringLiteral("SELECT COUNT(entity.id) FROM tb_bench_row AS entity WHERE entity.code = 'T%1-0'").arg(thread);
    return work;
}

// The floor: the same statements on the thread's own connection, with the database's own waiting
// only (SQLite: BEGIN IMMEDIATE and the busy time-out, so that the threads that read first can write).
// With `order` the transactions queue on that mutex first, as the repository's do on its write lock:
// what is left between the two is the repository's own cost.
bool RunPlain(XDataSource& source, const XThreadWork& work, bool readFirst, QMutex* order)
{
    std::unique_ptr<QMutexLocker> locker(order ? new QMutexLocker(order) : nullptr);
    QSqlQuery query(source.GetSqlDatabase());
    bool ok = query.exec(source.GetType() == XDST_SQLITE ? QStringLiteral("BEGIN IMMEDIATE")
                                                         : QStringLiteral("START TRANSACTION"));
    if (ok && readFirst)
        ok = query.exec(work.read) && query.next();
    for (int i = 0; ok && i < work.inserts.size(); ++i)
        ok = query.exec(work.inserts.at(i));
    ok = ok && query.exec(QStringLiteral("COMMIT"));
    if (!ok)
        query.exec(QStringLiteral("ROLLBACK"));
    return ok;
}

bool RunRepository(XBaseRepository<XBenchRowEntity>& repository, XThreadWork& work, bool readFirst)
{
    XTransactionGuard guard;
    XInfo info;
    if (readFirst) {
        XQueryObject query;
        query.AppendParam(XQueryParam(QStringLiteral("code"), XQPO_EQUAL, work.rows.first()->GetCode()));
        repository.FindNum(query, QStringLiteral("id"), info);
    }
    return guard.GetIsActive() && repository.SaveList(work.rows, info) && guard.Commit();
}

enum XTransactionKind
{
    XTK_REPOSITORY,
    XTK_PLAIN,
    XTK_PLAIN_ORDERED
};

// One run of THREADS transactions started together; the odd threads read before they write.
// Milliseconds from the start to the last commit; failed transactions are counted in `failures`.
double RunTransactions(QThreadPool& pool, XDataSource& source, XBaseRepository<XBenchRowEntity>& repository,
                       XTransactionKind kind, int& failures)
{
    const bool plain = kind != XTK_REPOSITORY;
    QMutex order;
    QSemaphore ready;
    QSemaphore go;
    QSemaphore done;
    std::atomic<int> failed{0};
    for (int t = 0; t < THREADS; ++t) {
        pool.start([&, t] {
            XThreadWork work = PrepareWork(t, plain);
            source.GetSqlDatabase(); // the thread's connection is open before the clock starts
            ready.release();
            go.acquire();
            const bool readFirst = t % 2 == 1;
            const bool ok = plain ? RunPlain(source, work, readFirst, kind == XTK_PLAIN_ORDERED ? &order : nullptr)
                                  : RunRepository(repository, work, readFirst);
            if (!ok)
                ++failed;
            done.release();
            qDeleteAll(work.rows);
        });
    }
    ready.acquire(THREADS);
    QElapsedTimer timer;
    timer.start();
    go.release(THREADS);
    done.acquire(THREADS);
    const double ms = timer.nsecsElapsed() / 1e6;
    pool.waitForDone();
    failures += failed;
    return ms;
}

// Alternating runs of the repository and of the two floors; prints the best of each and the ratios.
void BenchTransactions(XDataSource& source, const char* label)
{
    XBaseRepository<XBenchRowEntity> repository;
    QThreadPool pool;
    pool.setMaxThreadCount(THREADS);
    pool.setExpiryTimeout(-1); // the same threads, so the same connections, in every run
    const int kinds = 3;
    double best[kinds] = {1e300, 1e300, 1e300};
    int failures[kinds] = {0, 0, 0};
    int missing = 0;
    const int rounds = qav::bench::Sized(9, 1); // best of several: other programs load the machine unevenly
    for (int round = 0; round < rounds; ++round) {
        for (int kind = 0; kind < kinds; ++kind) {
            best[kind] = qMin(best[kind], RunTransactions(pool, source, repository, XTransactionKind(kind), failures[kind]));
            QSqlQuery check(source.GetSqlDatabase());
            if (!check.exec(QStringLiteral("SELECT COUNT(*) FROM tb_bench_row")) || !check.next())
                missing += THREADS * TRANSACTION_ROWS;
            else
                missing += THREADS * TRANSACTION_ROWS - check.value(0).toInt();
            check.exec(QStringLiteral("DELETE FROM tb_bench_row"));
        }
    }
    std::printf("%s, %d threads x %d rows in transactions (half read first): repository %.1f ms, plain queries "
                "%.1f ms, ratio %.2f (target <= 2)\n",
                label, THREADS, TRANSACTION_ROWS, best[0], best[1], best[0] / best[1]);
    std::printf("%s, the same plain queries queued on one mutex: %.1f ms, repository ratio %.2f; failed "
                "transactions %d, %d and %d, rows missing %d\n",
                label, best[2], best[0] / best[2], failures[0], failures[1], failures[2], missing);
    // A refused transaction ends early: the times count only when every transaction stored its rows.
    qav::bench::Check(failures[0] + failures[1] + failures[2] == 0,
                      QStringLiteral("%1 transactions: %2 of %3 failed")
                          .arg(QString::fromLatin1(label))
                          .arg(failures[0] + failures[1] + failures[2])
                          .arg(rounds * kinds * THREADS));
    qav::bench::CheckStored(QStringLiteral("%1 transactions").arg(QString::fromLatin1(label)),
                            qint64(rounds) * kinds * THREADS * TRANSACTION_ROWS - missing,
                            qint64(rounds) * kinds * THREADS * TRANSACTION_ROWS);
    pool.clear();
}

// The MariaDB server of the test command, when its variables are set.
bool OpenMariaDb(std::unique_ptr<XDataSource>& source)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString host = env.value(QStringLiteral("QAV_TEST_MYSQL_HOST"));
    const int port = env.value(QStringLiteral("QAV_TEST_MYSQL_PORT")).toInt();
    const QString user = env.value(QStringLiteral("QAV_TEST_MYSQL_USER"));
    const QString password = env.value(QStringLiteral("QAV_TEST_MYSQL_PASSWORD"));
    const QString database = env.value(QStringLiteral("QAV_TEST_MYSQL_DATABASE"));
    if (host.isEmpty() || port <= 0 || database.isEmpty())
        return false;
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("bench_admin"));
        admin.setHostName(host);
        admin.setPort(port);
        admin.setUserName(user);
        admin.setPassword(password);
        admin.setDatabaseName(database);
        QSqlQuery create(admin);
        if (!admin.open() || !create.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS ") + database
                                          + QStringLiteral("_bench CHARACTER SET utf8mb4 COLLATE utf8mb4_bin"))) {
            std::printf("MariaDB: %s\n", qPrintable(admin.lastError().text()));
            return false;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_admin"));
    source = std::make_unique<XDataSource>(XDST_MYSQL, host, user, password, database + QStringLiteral("_bench"), port);
    source->CreateSqlDatabaseByThread(QString());
    QSqlQuery(source->GetSqlDatabase()).exec(QStringLiteral("DROP TABLE IF EXISTS tb_bench_row"));
    XInfo info;
    if (!source->GetIsOpen() || !XSchemaBuilder::CreateSchema(source->GetSqlDatabase(), XDST_MYSQL, info, {"XBenchRowEntity"})) {
        std::printf("MariaDB schema: %s\n", qPrintable(info.GetInfo()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Without TZ, glibc re-reads the time zone file on every local-time conversion, which costs
    // more than filling the entity; the same zone is named once here, as the application start-up
    // should do too.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QCoreApplication app(argc, argv);
    // Statement texts are logged at debug level; the program measures the statements, not a terminal.
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QTemporaryDir dir;
    XDataSource source(XDST_SQLITE, QString(), QString(), QString(), QString(), 0);
    source.CreateSqlDatabaseByThread(dir.filePath("bench.db"));
    XObjectRepository::X_DATA_SOURCE = &source;
    XInfo info;
    if (!XSchemaBuilder::CreateSchema(source.GetSqlDatabase(), XDST_SQLITE, info, {"XBenchRowEntity"})) {
        std::printf("schema: %s\n", qPrintable(info.GetInfo()));
        return 1;
    }
    QSqlQuery(source.GetSqlDatabase()).exec("CREATE INDEX idx_bench_createtime ON tb_bench_row (createtime)");
    Fill(source.GetSqlDatabase());

    {
        XBaseRepository<XBenchRowEntity> repository;
        // One page in the middle of the table, newest first (the default order).
        XQueryObject page;
        const int middle = ROWS * 2 / 5;
        page.GetQueryProjections().SetLimit(true).SetLimitBegin(middle).SetLimitCount(20);
        QString pageSql;
        {
            XQueryObject probe = page;
            QList<XBenchRowEntity*> rows = repository.Find(probe);
            XBeanTool::ClearEntityList(rows);
        }
        pageSql = QStringLiteral("SELECT entity.id AS entity_id,entity.createtime AS entity_createtime,entity.name AS "
                                 "entity_name,entity.code AS entity_code,entity.amount AS entity_amount,entity.price AS "
                                 "entity_price,entity.customer_id AS entity_customer_id,entity.submit_time AS "
                                 "entity_submit_time FROM tb_bench_row AS entity ORDER BY entity.createtime DESC "
                                 "LIMIT %1,20 ")
                      .arg(middle);
        const QPair<double, double> pageMs = BestMs(
            qav::bench::Sized(300, 3), [&] { ReadRaw(source.GetSqlDatabase(), pageSql); },
            [&] {
                QList<XBenchRowEntity*> rows = repository.Find(page);
                XBeanTool::ClearEntityList(rows);
            });
        const double rawPage = pageMs.first;
        const double repoPage = pageMs.second;
        std::printf("page of 20 rows:   repository %8.3f ms, raw %8.3f ms, ratio %.2f (target <= 1.5)\n", repoPage,
                    rawPage, repoPage / rawPage);

        XQueryObject all;
        const QString allSql = pageSql.left(pageSql.indexOf(QStringLiteral("LIMIT")));
        int rawRows = 0;
        int filled = 0;
        const QPair<double, double> allMs = BestMs(
            qav::bench::Sized(7, 1), [&] { rawRows = ReadRaw(source.GetSqlDatabase(), allSql); },
            [&] {
                QList<XBenchRowEntity*> rows = repository.Find(all);
                filled = rows.size();
                XBeanTool::ClearEntityList(rows);
            });
        const double rawAll = allMs.first;
        const double repoAll = allMs.second;
        std::printf("fill %d entities: repository %8.1f ms, raw read of %d rows %8.1f ms, ratio %.2f (target <= 3)\n",
                    filled, repoAll, rawRows, rawAll, repoAll / rawAll);
        // The reads time the rows the fill stored: all of them, read whole both ways.
        qav::bench::CheckStored(QStringLiteral("the table filled and read through the repository"), filled, ROWS);
        qav::bench::CheckStored(QStringLiteral("the table filled and read raw"), rawRows, ROWS);
    }
    QSqlQuery(source.GetSqlDatabase()).exec(QStringLiteral("DELETE FROM tb_bench_row"));
    BenchTransactions(source, "SQLite");
    XObjectRepository::X_DATA_SOURCE = nullptr;
    source.RemoveSqlDatabaseByThread();

    std::unique_ptr<XDataSource> mariaDb;
    if (!OpenMariaDb(mariaDb)) {
        // A server named but not reached is a failure; no server named, no figure for it.
        if (!qEnvironmentVariableIsEmpty("QAV_TEST_MYSQL_HOST"))
            return 1;
        std::printf("MariaDB: not measured (QAV_TEST_MYSQL_* name no server)\n");
        return qav::bench::Outcome();
    }
    XObjectRepository::X_DATA_SOURCE = mariaDb.get();
    BenchTransactions(*mariaDb, "MariaDB");
    XObjectRepository::X_DATA_SOURCE = nullptr;
    mariaDb->RemoveSqlDatabaseByThread();
    return qav::bench::Outcome();
}

#include "bench_persistence.moc"
