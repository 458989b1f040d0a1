// The replenishment and storage analysis views on SQLite (run under an X display) over 2,000
// materials, 50,000 batches (bought through cost lines, 4 to a receipt, over two years), 50,000
// issue lines and 200,000 order lines (10 to an order, each on a batch), then at twice every count:
// the open time of each view and the factor between the two sizes; in the analysis view the first
// monthly draw against switching back to it after the weekly one (ratios computed, time, share; the
// median of five switches),
// and the near-expiry tab's first showing. Each view's records are also loaded alone, so that the
// view's own work shows, and its growth is set beside that of the records: the records as each open
// loads them (the view times its load), and beside them as loaded alone. Opens and loads are medians
// of five, each load alone just before an open. Prints the figures; never fails on them.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_date_or_datetime_edit_widget.h"
#include "ui/view/jxc/x_storage_analysis_view.h"
#include "ui/view/jxc/x_stock_records_loader.h"
#include "ui/view/jxc/x_storage_replenish_view.h"
#include "x_application.h"
#include "x_bench_copy_rows.h"
#include "x_bench_quick.h"
#include "x_bench_records.h"
#include "x_test_database.h"
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <memory>
#include <vector>

using namespace qav::entity;
using qav::core::XInfo;

using qav::bench::Ids;
using qav::bench::Ms;
using qav::bench::Put;
using qav::bench::Stamp;

namespace {

const QString ENTERPRISE = QStringLiteral("e1");
const int PER_RECEIPT = 4;
const int PER_ORDER = 10;

// The enterprise in memory with `materials` materials, and its stock and orders in the database.
bool Seed(const qav::test::XTestDatabase& db, customer::XEnterpriseEntity& enterprise, int materials, int batches,
          int issues, int orderLines)
{
    QSqlDatabase sql = db.GetDataSource()->GetSqlDatabase();
    for (const QString& table : {"tb_in_storage", "tb_in_storage_item", "tb_apply_cost", "tb_apply_cost_item",
                                 "tb_out_storage", "tb_out_storage_item", "tb_jxc_order", "tb_jxc_order_item",
                                 "tb_material", "tb_material_type"})
        db.Exec(QStringLiteral("DELETE FROM ") + table);
    qDeleteAll(enterprise.GetMaterialList());
    enterprise.GetMaterialList().clear();
    qDeleteAll(enterprise.GetMaterialTypeList());
    enterprise.GetMaterialTypeList().clear();
    auto* type = new material::XMaterialTypeEntity();
    type->SetEnterpriseId(ENTERPRISE);
    type->SetName(QStringLiteral("五金"));
    type->SetBaseUnit(QStringLiteral("个"));
    enterprise.GetMaterialTypeList().append(type);
    QList<QString> materialIds;
    for (int m = 0; m < materials; ++m) {
        auto* material = new material::XMaterialEntity(ENTERPRISE, type->GetId());
        material->SetName(QStringLiteral("物品%1").arg(m));
        material->SetLowerLimit(100);
        material->SetUpperLimit(10);
        enterprise.GetMaterialList().append(material);
        materialIds << material->GetId();
    }
    if (!qav::bench::StoreMaterials(enterprise))
        return false;
    const QDateTime start(QDate(2025, 1, 1), QTime(8, 0));
    const qint64 span = 2LL * 365 * 24 * 3600;
    const QString application = Put(new jxc::XApplyCostEntity(),
                                    {{"enterprise_id", ENTERPRISE}, {"process_status", 3}, {"submit_time", start}});
    const QString costTemplate = Put(new jxc::XApplyCostItemEntity(),
                                     {{"enterprise_id", ENTERPRISE}, {"apply_cost_id", application},
                                      {"material_id", materialIds.first()}, {"amound", 20},
                                      {"write_off_money_int64", 2000}, {"money_int64", 2000}});
    const QString receiptTemplate = Put(new jxc::XInStorageEntity(),
                                        {{"enterprise_id", ENTERPRISE}, {"process_status", 3}, {"submit_time", start}});
    const QString batchTemplate =
        Put(new jxc::XInStorageItemEntity(), {{"in_storage_id", receiptTemplate}, {"material_id", materialIds.first()},
                                             {"apply_cost_item_id", costTemplate}, {"type", 0}, {"amound", 20.0},
                                             {"shelf_life_days", 400}, {"production_date", start}});
    const QString issueDocTemplate = Put(new jxc::XOutStorageEntity(),
                                         {{"enterprise_id", ENTERPRISE}, {"process_status", 3}, {"submit_time", start}});
    const QString issueTemplate = Put(new jxc::XOutStorageItemEntity(),
                                      {{"out_storage_id", issueDocTemplate}, {"in_storage_item_id", batchTemplate},
                                       {"amound", 1.0}});
    const QString orderTemplate = Put(new jxc::XJxcOrderEntity(),
                                      {{"enterprise_id", ENTERPRISE}, {"process_status", 3}, {"submit_time", start}});
    const QString orderLineTemplate =
        Put(new jxc::XJxcOrderItemEntity(), {{"enterprise_id", ENTERPRISE}, {"jxc_order_id", orderTemplate},
                                            {"material_id", materialIds.first()}, {"in_storage_item_id", batchTemplate},
                                            {"amound", 1.0}, {"money_int64", 1500}});
    if (costTemplate.isEmpty() || batchTemplate.isEmpty() || issueTemplate.isEmpty() || orderLineTemplate.isEmpty())
        return false;
    // The templates are the first of their kind; the copies make up the counts.
    const QList<QString> receipts = Ids(batches / PER_RECEIPT - 1);
    const QList<QString> costs = Ids(batches - 1);
    const QList<QString> lines = Ids(batches - 1);
    const QList<QString> issueDocs = Ids(issues / PER_RECEIPT - 1);
    const QList<QString> orders = Ids(orderLines / PER_ORDER - 1);
    auto receiptOf = [&](int line) { return line / PER_RECEIPT == 0 ? receiptTemplate : receipts.at(line / PER_RECEIPT - 1); };
    auto batchAt = [&](int k) { return k == 0 ? batchTemplate : lines.at(k - 1); };
    using qav::bench::CopyRows;
    return CopyRows(sql, QStringLiteral("tb_in_storage"), receiptTemplate, receipts.size(), [&](int i) {
               return QVariantMap{{"id", receipts.at(i)},
                                  {"submit_time", Stamp(start.addSecs(span * (i + 1) / (batches / PER_RECEIPT)))}};
           })
           && CopyRows(sql, QStringLiteral("tb_apply_cost_item"), costTemplate, costs.size(), [&](int i) {
                  return QVariantMap{{"id", costs.at(i)}, {"material_id", materialIds.at((i + 1) % materials)}};
              })
           && CopyRows(sql, QStringLiteral("tb_in_storage_item"), batchTemplate, lines.size(), [&](int i) {
                  return QVariantMap{{"id", lines.at(i)},
                                     {"in_storage_id", receiptOf(i + 1)},
                                     {"material_id", materialIds.at((i + 1) % materials)},
                                     {"apply_cost_item_id", costs.at(i)},
                                     {"production_date", Stamp(start.addSecs(span * (i + 1) / batches))}};
              })
           && CopyRows(sql, QStringLiteral("tb_out_storage"), issueDocTemplate, issueDocs.size(), [&](int i) {
                  return QVariantMap{{"id", issueDocs.at(i)},
                                     {"submit_time", Stamp(start.addSecs(span * (i + 1) / (issues / PER_RECEIPT) + 1800))}};
              })
           && CopyRows(sql, QStringLiteral("tb_out_storage_item"), issueTemplate, issues - 1, [&](int i) {
                  const int k = i + 1;
                  return QVariantMap{{"out_storage_id", k / PER_RECEIPT == 0 ? issueDocTemplate : issueDocs.at(k / PER_RECEIPT - 1)},
                                     {"in_storage_item_id", batchAt((k * 7) % batches)},
                                     {"amound", double(1 + k % 4)}};
              })
           && CopyRows(sql, QStringLiteral("tb_jxc_order"), orderTemplate, orders.size(), [&](int i) {
                  return QVariantMap{{"id", orders.at(i)},
                                     {"submit_time", Stamp(start.addSecs(span * (i + 1) / (orderLines / PER_ORDER)))}};
              })
           && CopyRows(sql, QStringLiteral("tb_jxc_order_item"), orderLineTemplate, orderLines - 1, [&](int i) {
                  const int k = i + 1;
                  const int batch = (k * 13) % batches;
                  return QVariantMap{{"jxc_order_id", k / PER_ORDER == 0 ? orderTemplate : orders.at(k / PER_ORDER - 1)},
                                     {"in_storage_item_id", batchAt(batch)},
                                     {"material_id", materialIds.at(batch % materials)}};
              });
}

// With QAV_BENCH_SQL set, the statements a view ran, one a line (the start of each).
void PrintStatements(const qav::test::XStatementCounter& statements, int count)
{
    if (qEnvironmentVariableIsEmpty("QAV_BENCH_SQL"))
        return;
    // The log line's time, then the statement from its table on.
    for (const QString& statement : statements.GetStatements().mid(0, count)) {
        const int from = statement.indexOf(QStringLiteral(" FROM "));
        std::printf("    %s %s\n", qPrintable(statement.mid(statement.indexOf(QLatin1Char(' ')) + 1, 22)),
                    qPrintable(statement.mid(from < 0 ? 0 : from, 160)));
    }
}

// The process's CPU time (all threads, user and system) in milliseconds: on a shared host the wall
// time of a parallel load varies with the time the host gives to other guests, the work does not.
double CpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

struct XSizeRun
{
    bool seeded = false;
    double replenish = 0, analysis = 0;
    double replenishLoad = 0, analysisLoad = 0;
    // The records as each open loaded them, and each open less them (medians over the opens).
    double analysisOwnLoad = 0, analysisOwn = 0;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

struct XOpens
{
    double ms = 0, cpu = 0, load = 0;
    double ownLoad = 0, own = 0; // the open's own load of its records; the open less it
    int statements = 0;
};

const int OPENS = qav::bench::Sized(5, 1);

// Opens a view of the kind OPENS times, each time anew as a user opens it again, each open just
// after a load of the view's records alone (`loadAlone`, which gives its time), so that both meet
// the host in the same state; gives the median open and the median load (one open on a shared host
// may wait for other guests), with the statements and CPU time of the last open; and the median of
// the load each open made of its records (as the view times it) and of each open less its load, a
// difference taken within one open, so that both parts meet the host in the same state. The last
// view stays in `opened`.
template <typename View, typename Load> XOpens OpenRepeatedly(std::unique_ptr<View>& opened, Load loadAlone)
{
    XOpens opens;
    std::vector<double> times, loads, ownLoads, owns;
    for (int k = 0; k < OPENS; ++k) {
        opened.reset();
        loads.push_back(loadAlone());
        opened = std::make_unique<View>(nullptr);
        XInfo info;
        qav::test::XStatementCounter statements;
        const double cpuBefore = CpuMs();
        QElapsedTimer timer;
        timer.start();
        opened->InitUiAndData(info);
        opened->resize(1200, 800);
        opened->show();
        QApplication::processEvents();
        times.push_back(Ms(timer));
        ownLoads.push_back(opened->GetRecordsLoadMs());
        owns.push_back(times.back() - ownLoads.back());
        opens.cpu = CpuMs() - cpuBefore;
        opens.statements = statements.GetCount();
        if (k == 0)
            PrintStatements(statements, opens.statements);
    }
    opens.ms = Median(times);
    opens.load = Median(loads);
    opens.ownLoad = Median(ownLoads);
    opens.own = Median(owns);
    return opens;
}

XSizeRun Run(const qav::test::XTestDatabase& db, customer::XEnterpriseEntity& enterprise, int factor)
{
    XSizeRun run;
    using qav::bench::Sized;
    const int materials = Sized(2000, 20) * factor, batches = Sized(50000, 200) * factor,
              issues = Sized(50000, 200) * factor, orderLines = Sized(200000, 400) * factor;
    QElapsedTimer timer;
    timer.start();
    if (!Seed(db, enterprise, materials, batches, issues, orderLines)) {
        std::printf("seeding failed\n");
        return run;
    }
    run.seeded = true;
    std::printf("seeded %d materials, %d batches, %d issue lines, %d order lines in %.0f ms\n", materials, batches,
                issues, orderLines, Ms(timer));
    // The records each view loads, loaded alone into a second enterprise object of the same id
    // (fresh lists, freed untimed).
    auto loadAlone = [&](bool costApplications) {
        auto scratch = std::make_unique<customer::XEnterpriseEntity>(QStringLiteral("u1"), QStringLiteral("企业"));
        scratch->SetId(ENTERPRISE);
        QElapsedTimer clock;
        clock.start();
        qav::ui::view::XStockRecordsLoader loader;
        loader.Load(scratch.get(), costApplications);
        return Ms(clock);
    };
    {
        std::unique_ptr<qav::ui::view::XStorageReplenishView> opened;
        const XOpens opens = OpenRepeatedly(opened, [&] { return loadAlone(false); });
        run.replenish = opens.ms;
        run.replenishLoad = opens.load;
        std::printf("  replenishment view open: %.1f ms (median of %d), %d statements, cpu %.0f ms (goal < 1500 ms)\n",
                    run.replenish, OPENS, opens.statements, opens.cpu);
    }
    {
        std::unique_ptr<qav::ui::view::XStorageAnalysisView> opened;
        const XOpens opens = OpenRepeatedly(opened, [&] { return loadAlone(true); });
        run.analysisLoad = opens.load;
        run.analysisOwnLoad = opens.ownLoad;
        run.analysisOwn = opens.own;
        const int count = opens.statements;
        const double cpu = opens.cpu;
        auto& view = *opened;
        run.analysis = opens.ms;
        std::printf("  storage analysis view open: %.1f ms (median of %d), %d statements, %d ratios computed, cpu %.0f ms "
                    "(goal < 1500 ms)\n",
                    run.analysis, OPENS, count, view.GetComputedCount(), cpu);
        {
            QElapsedTimer clock;
            clock.start();
            view.GetTabs()->setCurrentIndex(1);
            QApplication::processEvents();
            std::printf("  analysis, near-expiry tab first shown: %.1f ms, %d rows\n", Ms(clock),
                        view.GetNearExpiryTable()->GetTableWidget()->rowCount());
            view.GetTabs()->setCurrentIndex(0);
            QApplication::processEvents();
        }
        // 24 months of the two years, drawn first, then weeks, then the months again, five times over
        // (the drawn weeks in between); the median of those five.
        view.GetStartEdit()->SetCurrentDate(QDate(2025, 1, 1));
        view.GetEndEdit()->SetCurrentDate(QDate(2026, 12, 1));
        auto draw = [&](int cycle, int* computed) {
            const int before = view.GetComputedCount();
            QElapsedTimer clock;
            clock.start();
            view.GetCycleBox()->SetCurrentIndex(cycle);
            view.UpdateInventoryTurnoverRatio();
            QApplication::processEvents();
            *computed += view.GetComputedCount() - before;
            return Ms(clock);
        };
        int firstComputed = 0, weekComputed = 0, backComputed = 0, againComputed = 0;
        const double first = draw(1, &firstComputed);
        const double weeks = draw(2, &weekComputed);
        std::vector<double> backs;
        for (int k = 0; k < 5; ++k) {
            backs.push_back(draw(1, &backComputed));
            draw(2, &againComputed);
        }
        const double back = Median(backs);
        std::printf("  analysis, first monthly draw: %.1f ms, %d ratios; weekly draw: %.1f ms, %d ratios\n", first,
                    firstComputed, weeks, weekComputed);
        std::printf("  analysis, back to the drawn months (median of 5): %.2f ms, %d ratios computed, %.1f%% of the "
                    "first draw (goal: 0 ratios, < 5%%)\n",
                    back, backComputed + againComputed, first > 0 ? 100.0 * back / first : 0.0);
    }
    std::printf("  records alone (median of %d, each just before an open): replenishment %.1f ms (open less it: %.1f ms), "
                "storage analysis %.1f ms (open less it: %.1f ms); the difference is the view's own work and freeing the "
                "lists its load replaces\n",
                OPENS, run.replenishLoad, run.replenish - run.replenishLoad, run.analysisLoad, run.analysis - run.analysisLoad);
    std::printf("  storage analysis, records as the open loads them: %.1f ms, the open less them: %.1f ms (medians "
                "over the opens)\n",
                run.analysisOwnLoad, run.analysisOwn);
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_storage_views"),
                 {"XInStorageEntity", "XInStorageItemEntity", "XOutStorageEntity", "XOutStorageItemEntity",
                  "XReturnsExchangesEntity", "XReturnsExchangesItemEntity", "XStorageEntity", "XShelfEntity",
                  "XWarehouseLocationEntity", "XCustomerEntity", "XUsersEntity", "XApplyCostEntity",
                  "XApplyCostItemEntity", "XProcessDrawEntity", "XBatchEntity", "XProjectEntity", "XSemiFinishedEntity",
                  "XJxcOrderEntity", "XJxcOrderItemEntity", "XMaterialEntity", "XMaterialTypeEntity",
                  "XMaterialExtendUnitEntity", "XUiConfigEntity"},
                 &why)) {
        std::printf("database: %s\n", qPrintable(why));
        return 1;
    }
    auto enterprise = std::make_unique<customer::XEnterpriseEntity>(QStringLiteral("u1"), QStringLiteral("企业"));
    enterprise->SetId(ENTERPRISE);
    qav::X_APPLICATION.enterprise = enterprise.get();
    const XSizeRun once = Run(db, *enterprise, 1);
    // QAV_BENCH_ONCE: the first size only (for profiling).
    const bool both = qEnvironmentVariableIsEmpty("QAV_BENCH_ONCE");
    const XSizeRun twice = both && once.seeded ? Run(db, *enterprise, 2) : XSizeRun();
    if (!once.seeded || (both && !twice.seeded)) {
        qav::X_APPLICATION.enterprise = nullptr;
        return 1;
    }
    if (once.replenish > 0 && once.analysis > 0 && twice.replenish > 0) {
        std::printf("doubled counts: replenishment %.2f x, storage analysis %.2f x (goal <= 2.3 x)\n",
                    twice.replenish / once.replenish, twice.analysis / once.analysis);
        // Own work and records both taken within each open; beside them the same against the
        // records loaded alone.
        std::printf("storage analysis, growth of the view's own work %.2f x, of its records %.2f x (goal: own work "
                    "grows no more than the records)\n",
                    twice.analysisOwn / once.analysisOwn, twice.analysisOwnLoad / once.analysisOwnLoad);
        std::printf("  against the records loaded alone: own work %.2f x, records %.2f x\n",
                    (twice.analysis - twice.analysisLoad) / (once.analysis - once.analysisLoad),
                    twice.analysisLoad / once.analysisLoad);
    }
    qav::X_APPLICATION.enterprise = nullptr;
    return 0;
}
