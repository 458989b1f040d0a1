// Times one 20-row page and a 100,000-row fill through the repository against raw QSqlQuery reads.
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_schema_builder.h"
#include "api_h/repository/x_base_repository.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QPair>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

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

const int ROWS = 100000;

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

} // namespace

int main(int argc, char** argv)
{
    // Without TZ, glibc re-reads the time zone file on every local-time conversion, which costs
    // more than filling the entity; the same zone is named once here, as the application start-up
    // should do too.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QCoreApplication app(argc, argv);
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
        page.GetQueryProjections().SetLimit(true).SetLimitBegin(40000).SetLimitCount(20);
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
                                 "LIMIT 40000,20 ");
        const QPair<double, double> pageMs = BestMs(
            300, [&] { ReadRaw(source.GetSqlDatabase(), pageSql); },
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
            7, [&] { rawRows = ReadRaw(source.GetSqlDatabase(), allSql); },
            [&] {
                QList<XBenchRowEntity*> rows = repository.Find(all);
                filled = rows.size();
                XBeanTool::ClearEntityList(rows);
            });
        const double rawAll = allMs.first;
        const double repoAll = allMs.second;
        std::printf("fill %d entities: repository %8.1f ms, raw read of %d rows %8.1f ms, ratio %.2f (target <= 3)\n",
                    filled, repoAll, rawRows, rawAll, repoAll / rawAll);
    }
    XObjectRepository::X_DATA_SOURCE = nullptr;
    source.RemoveSqlDatabaseByThread();
    return 0;
}

#include "bench_persistence.moc"
