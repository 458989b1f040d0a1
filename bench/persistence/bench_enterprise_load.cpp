// Times the start-up load of one enterprise through XEnterpriseService::QueryParam on SQLite: 2,000
// materials, 500 customers, 2,000 projects, 5,000 jobs, 20,000 door/windows and 20,000 documents
// (4,000 of each document kind), then every count doubled, with the statements counted. The
// statements must not change and the time should at most about double (ratio 2.3 or less): an
// attach that scanned every row per parent would grow with the product instead. Prints only.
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
#include "x_test_database.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

using namespace qav::core;

namespace {

const QString ENTERPRISE = QStringLiteral("ent");

struct Counts
{
    int materials, customers, projects, jobs, doorWindows, documents;
};

// Inserts `n` rows of `table` created one second apart; `extra` gives the further column values
// of row i ("column", "value" pairs already rendered as SQL literals).
void Insert(qav::test::XTestDatabase& db, const QString& table, int n,
            const std::function<QStringList(int)>& extra = std::function<QStringList(int)>())
{
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0));
    for (int i = 0; i < n; ++i) {
        QStringList columns{"id", "createtime", "name"};
        QStringList values{XBeanTool::VariantToSqlString(QStringLiteral("%1-%2").arg(table).arg(i)),
                           XBeanTool::VariantToSqlString(start.addSecs(i)), XBeanTool::VariantToSqlString(QString::number(i))};
        const QStringList more = extra ? extra(i) : QStringList();
        for (int k = 0; k + 1 < more.size(); k += 2) {
            columns << more.at(k);
            values << more.at(k + 1);
        }
        db.Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(','), values.join(',')));
    }
}

QString Id(const QString& table, int i)
{
    return XBeanTool::VariantToSqlString(QStringLiteral("%1-%2").arg(table).arg(i));
}

void Fill(qav::test::XTestDatabase& db, const Counts& counts)
{
    using namespace qav::service;
    const QString ent = XBeanTool::VariantToSqlString(ENTERPRISE);
    const QString customer = customer::XCustomerService::GetService().GetTableName();
    const QString project = customer::XProjectService::GetService().GetTableName();
    const QString job = customer::XEngineeringService::GetService().GetTableName();
    const bool dwSort = qav::entity::doorwindow::XDoorWindowEntity::staticMetaObject.indexOfProperty("sort") >= 0;
    db.Exec(QStringLiteral("BEGIN"));
    Insert(db, material::XMaterialService::GetService().GetTableName(), counts.materials,
           [&](int) { return QStringList{"enterprise_id", ent}; });
    Insert(db, customer, counts.customers, [&](int) { return QStringList{"enterprise_id", ent}; });
    Insert(db, project, counts.projects, [&](int i) {
        return QStringList{"enterprise_id", ent, "customer_id", Id(customer, i % counts.customers)};
    });
    Insert(db, job, counts.jobs, [&](int i) {
        return QStringList{"enterprise_id", ent, "project_id", Id(project, i % counts.projects), "sort",
                           QString::number(i / counts.projects)};
    });
    Insert(db, doorwindow::XDoorWindowService::GetService().GetTableName(), counts.doorWindows, [&](int i) {
        QStringList values{"engineering_id", Id(job, i % counts.jobs)};
        if (dwSort)
            values << "sort" << QString::number(i / counts.jobs);
        return values;
    });
    const QStringList documents{jxc::XApplyCostService::GetService().GetTableName(),
                                jxc::XInStorageService::GetService().GetTableName(),
                                jxc::XOutStorageService::GetService().GetTableName(),
                                jxc::XJxcOrderService::GetService().GetTableName(),
                                jxc::XReturnsExchangesService::GetService().GetTableName()};
    for (const QString& table : documents)
        Insert(db, table, counts.documents / documents.size(), [&](int) { return QStringList{"enterprise_id", ent}; });
    db.Exec(QStringLiteral("COMMIT"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList classes{"XMaterialEntity",  "XCustomerEntity",  "XProjectEntity",    "XEngineeringEntity",
                              "XDoorWindowEntity", "XApplyCostEntity", "XInStorageEntity", "XOutStorageEntity",
                              "XJxcOrderEntity",  "XReturnsExchangesEntity"};
    const QMap<QString, QVariant> keys = XBeanTool::InitLoadMap(
        {"s", "dwb", "mt", "m", "mb", "cp", "prt", "sft", "cc", "c", "p", "e", "edw", "ac", "is", "os", "jxcO",
         "jxcRe", "pt"});
    const Counts base{2000, 500, 2000, 5000, 20000, 20000};
    std::printf("%-8s %-10s %-10s %-12s %-10s\n", "scale", "rows", "best ms", "statements", "projects");
    double first = 0;
    int firstStatements = 0;
    for (int scale : {1, 2}) {
        qav::test::XTestDatabase db;
        QString why;
        if (!db.Open(XDST_SQLITE, QStringLiteral("bench_enterprise_%1").arg(scale), classes, &why)) {
            std::printf("no database: %s\n", qPrintable(why));
            return 0;
        }
        const Counts counts{base.materials * scale, base.customers * scale, base.projects * scale,
                            base.jobs * scale,      base.doorWindows * scale, base.documents * scale};
        Fill(db, counts);
        double best = 1e300;
        int statements = 0;
        int projects = 0;
        for (int round = 0; round < 3; ++round) {
            qav::entity::customer::XEnterpriseEntity enterprise;
            enterprise.SetId(ENTERPRISE);
            qav::test::XStatementCounter counter;
            QElapsedTimer timer;
            timer.start();
            qav::service::customer::XEnterpriseService::GetService().QueryParam({&enterprise}, keys);
            best = qMin(best, timer.nsecsElapsed() / 1e6);
            statements = counter.GetCount();
            projects = enterprise.GetProjectList().size();
        }
        const int rows = counts.materials + counts.customers + counts.projects + counts.jobs + counts.doorWindows
            + counts.documents;
        std::printf("%-8d %-10d %-10.1f %-12d %-10d\n", scale, rows, best, statements, projects);
        if (scale == 1) {
            first = best;
            firstStatements = statements;
        } else {
            std::printf("time ratio %.2f (target at most 2.3), statements %s\n", best / qMax(first, 1e-9),
                        statements == firstStatements ? "unchanged" : "CHANGED");
        }
        db.Close();
    }
    return 0;
}
