// Times the start-up load of one enterprise through XEnterpriseService::QueryParam on SQLite: 2,000
// materials, 500 customers, 2,000 projects, 5,000 jobs, 20,000 door/windows and 20,000 documents
// (4,000 of each document kind), then every count doubled, with the statements counted. The
// statements must not change and the time (thread CPU time, best of five) should at most about
// double (ratio 2.3 or less): an attach that scanned every row per parent would grow with the
// product instead. Prints only.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_bench_quick.h"
#include "x_test_database.h"
#include <QCoreApplication>
#include <cstdio>
#include <ctime>
#include <functional>

using namespace qav::core;

namespace {

struct Counts
{
    int materials, customers, projects, jobs, doorWindows, documents;
};

// CPU time of the calling thread in milliseconds: the machine may be busy with other work, which
// stretches wall time unevenly between the runs.
double ThreadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The stored rows of one enterprise: ids "<enterprise>-<table>-<n>", created one second apart.
class Filler
{
public:
    Filler(qav::test::XTestDatabase& db, const QString& enterprise) : db_(db), enterprise_(enterprise) {}

    QString Id(const QString& table, int i) const
    {
        return XBeanTool::VariantToSqlString(QStringLiteral("%1-%2-%3").arg(enterprise_, table).arg(i));
    }

    // `n` rows of `table`; `extra(i)` gives further "column", "value literal" pairs of row i.
    bool Insert(const QString& table, int n, const std::function<QStringList(int)>& extra)
    {
        const QDateTime start(QDate(2024, 1, 1), QTime(0, 0));
        for (int i = 0; i < n; ++i) {
            QStringList columns{"id", "createtime", "name", "enterprise_id"};
            QStringList values{Id(table, i), XBeanTool::VariantToSqlString(start.addSecs(i)),
                               XBeanTool::VariantToSqlString(QString::number(i)),
                               XBeanTool::VariantToSqlString(enterprise_)};
            const QStringList more = extra ? extra(i) : QStringList();
            for (int k = 0; k + 1 < more.size(); k += 2) {
                columns << more.at(k);
                values << more.at(k + 1);
            }
            if (!db_.Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(','), values.join(','))))
                return false;
        }
        return true;
    }

    bool Fill(const Counts& counts)
    {
        using namespace qav::service;
        const QString customer = customer::XCustomerService::GetService().GetTableName();
        const QString project = customer::XProjectService::GetService().GetTableName();
        const QString job = customer::XEngineeringService::GetService().GetTableName();

        const std::function<QStringList(int)> none;
        bool ok = db_.Exec(QStringLiteral("BEGIN"));
        ok = ok && Insert(material::XMaterialService::GetService().GetTableName(), counts.materials, none);
        ok = ok && Insert(customer, counts.customers, none);
        ok = ok && Insert(project, counts.projects, [&](int i) {
                 return QStringList{"customer_id", Id(customer, i % counts.customers)};
             });
        ok = ok && Insert(job, counts.jobs, [&](int i) {
                 return QStringList{"project_id", Id(project, i % counts.projects), "sort", QString::number(i / counts.projects)};
             });
        ok = ok && Insert(doorwindow::XDoorWindowService::GetService().GetTableName(), counts.doorWindows, [&](int i) {
                 return QStringList{"engineering_id", Id(job, i % counts.jobs), "sort", QString::number(i / counts.jobs)};
             });
        const QStringList documents{jxc::XApplyCostService::GetService().GetTableName(),
                                    jxc::XInStorageService::GetService().GetTableName(),
                                    jxc::XOutStorageService::GetService().GetTableName(),
                                    jxc::XJxcOrderService::GetService().GetTableName(),
                                    jxc::XReturnsExchangesService::GetService().GetTableName()};
        for (const QString& table : documents)
            ok = ok && Insert(table, counts.documents / documents.size(), none);
        return ok && db_.Exec(QStringLiteral("COMMIT"));
    }

private:
    qav::test::XTestDatabase& db_;
    QString enterprise_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList classes{"XMaterialEntity",        "XCustomerEntity",         "XProjectEntity",
                              "XEngineeringEntity",     "XDoorWindowEntity",       "XApplyCostEntity",
                              "XInStorageEntity",       "XOutStorageEntity",       "XJxcOrderEntity",
                              "XReturnsExchangesEntity", "XSeriesEntity",          "XDoorWindowBrandEntity",
                              "XMaterialTypeEntity",    "XMaterialBrandEntity",    "XCurrencyParamEntity",
                              "XPolylineRegionTypeEntity", "XSemiFinishedTypeEntity", "XCurrencyCostEntity",
                              "XPrintTemplateEntity"};
    const QMap<QString, QVariant> keys = XBeanTool::InitLoadMap(
        {"s", "dwb", "mt", "m", "mb", "cp", "prt", "sft", "cc", "c", "p", "e", "edw", "ac", "is", "os", "jxcO",
         "jxcRe", "pt"});
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(XDST_SQLITE, QStringLiteral("bench_enterprise"), classes, &why)) {
        std::printf("no database: %s\n", qPrintable(why));
        return 1;
    }
    // Both enterprises live in one database, so that both loads meet the same table sizes, and
    // their rounds alternate, so that both meet the same machine load.
    const Counts base = qav::bench::Sized(Counts{2000, 500, 2000, 5000, 20000, 20000}, Counts{20, 5, 20, 50, 200, 200});
    const Counts twice = qav::bench::Sized(Counts{4000, 1000, 4000, 10000, 40000, 40000}, Counts{40, 10, 40, 100, 400, 400});
    if (!Filler(db, QStringLiteral("ent1")).Fill(base) || !Filler(db, QStringLiteral("ent2")).Fill(twice)) {
        std::printf("seeding failed\n");
        return 1;
    }
    double best[2] = {1e300, 1e300};
    int statements[2] = {0, 0};
    int projects[2] = {0, 0};
    for (int round = 0; round < qav::bench::Sized(5, 1); ++round) {
        for (int scale = 0; scale < 2; ++scale) {
            qav::entity::customer::XEnterpriseEntity enterprise;
            enterprise.SetId(scale == 0 ? QStringLiteral("ent1") : QStringLiteral("ent2"));
            qav::test::XStatementCounter counter;
            const double start = ThreadMs();
            qav::service::customer::XEnterpriseService::GetService().QueryParam({&enterprise}, keys);
            best[scale] = qMin(best[scale], ThreadMs() - start);
            statements[scale] = counter.GetCount();
            projects[scale] = enterprise.GetProjectList().size();
        }
    }
    std::printf("%-8s %-10s %-12s %-12s %-10s\n", "scale", "rows", "best cpu ms", "statements", "projects");
    for (int scale = 0; scale < 2; ++scale) {
        const Counts& counts = scale == 0 ? base : twice;
        const int rows = counts.materials + counts.customers + counts.projects + counts.jobs + counts.doorWindows
            + counts.documents;
        std::printf("%-8d %-10d %-12.1f %-12d %-10d\n", scale + 1, rows, best[scale], statements[scale], projects[scale]);
    }
    std::printf("time ratio %.2f (target at most 2.3), statements %s\n", best[1] / qMax(best[0], 1e-9),
                statements[0] == statements[1] ? "unchanged" : "CHANGED");
    db.Close();
    return 0;
}
