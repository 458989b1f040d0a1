// Times the cost-application inbox of one approver over 1,000 submitted applications (in 50
// projects of 2 engineering jobs each), 10,000 approval records and 20 holders of the approval
// privileges with their parameters, on SQLite, and counts its statements: the time should stay
// under a second and the statements constant. Prints only; never fails on a figure.
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "x_bench_quick.h"
#include "x_test_database.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace qav::core;
using namespace qav::entity;

namespace {

const QString E1 = QStringLiteral("E1");
const int APPLICATIONS = qav::bench::Sized(1000, 50);

bool Store(XBaseEntity& record)
{
    XInfo info;
    return record.Save(info);
}

bool Seed(QStringList& holders)
{
    XTransactionGuard guard;
    bool ok = true;
    QList<QString> projects, jobs;
    for (int p = 0; p < 50; ++p) {
        customer::XProjectEntity project(E1, QStringLiteral("P%1").arg(p));
        ok = Store(project) && ok;
        projects << project.GetId();
        for (int e = 0; e < 2; ++e) {
            customer::XEngineeringEntity job(E1, project.GetId(), QStringLiteral("J%1-%2").arg(p).arg(e));
            ok = Store(job) && ok;
            jobs << job.GetId();
        }
    }
    // 20 holders: each 809, every second one 810 for ten projects, every fourth 811 for ten jobs.
    for (int u = 0; u < 20; ++u) {
        basics::XUsersEntity user(E1, QStringLiteral("u%1").arg(u), QString(), QString(), QStringLiteral("U%1").arg(u));
        ok = Store(user) && ok;
        holders << user.GetId();
        auto grant = [&](XPT_TYPE type, const QList<QString>& entities) {
            basics::XUsersPrivilegesEntity privileges(E1, user.GetId(), type);
            for (const QString& entity : entities) {
                auto* param = new basics::XPrivilegesParamEntity(privileges.GetId(), NULL_STRING, entity, u % 3);
                param->SetSizeMonty(1000 * (u % 5)).SetSizeEvery(100 * (u % 7));
                privileges.AppendPrivilegesParam(param);
            }
            ok = Store(privileges) && ok;
        };
        grant(809, {NULL_STRING});
        if (u % 2 == 0)
            grant(810, projects.mid((u * 5) % 50, 10));
        if (u % 4 == 0)
            grant(811, jobs.mid((u * 5) % 100, 10));
    }
    for (int a = 0; a < APPLICATIONS; ++a) {
        jxc::XApplyCostEntity application(E1, holders.at(a % 20));
        application.SetEngineeringId(jobs.at(a % 100)).SetProjectId(projects.at((a % 100) / 2));
        application.SetProcessStatus(XACIE_Submit);
        ok = Store(application) && ok;
        for (int r = 0; r < 10; ++r) {
            jxc::XExamineEntity record(E1, holders.at((a + r) % 20), XEE_ApplyCost, application.GetId(), nullptr);
            record.SetExamineStatus(r % 5);
            ok = Store(record) && ok;
        }
    }
    return guard.Commit() && ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(XDST_SQLITE, QStringLiteral("bench_inbox"),
                 {"XUsersEntity", "XRoleEntity", "XRolePrivilegesEntity", "XUsersPrivilegesEntity", "XUsersRoleEntity",
                  "XPrivilegesParamEntity", "XProjectEntity", "XEngineeringEntity", "XApplyCostEntity", "XExamineEntity"},
                 &why)) {
        std::printf("database not opened: %s\n", qPrintable(why));
        return 1;
    }
    QStringList holders;
    if (!Seed(holders)) {
        std::printf("seeding failed\n");
        return 1;
    }
    auto& service = qav::service::jxc::XApplyCostService::GetService();
    for (int round = 0; round < qav::bench::Sized(3, 1); ++round) {
        int listed = 0;
        qav::test::XStatementCounter counter;
        QElapsedTimer timer;
        timer.start();
        for (const QString& holder : holders) {
            XInfo info;
            QList<jxc::XApplyCostEntity*> inbox =
                service.GetAllEntityBySubmitAndUsers(E1, holder, {}, {809, 810, 811}, info);
            if (!info.GetIsFunResult()) {
                std::printf("inbox not read: %s\n", qPrintable(info.GetInfo()));
                return 1;
            }
            listed += inbox.size();
            qDeleteAll(inbox);
        }
        std::printf("inbox of each of 20 holders over %d applications / %d records: %.1f ms per inbox, "
                    "%.1f statements per inbox, %d listed in all\n",
                    APPLICATIONS, APPLICATIONS * 10, double(timer.nsecsElapsed()) / 1e6 / holders.size(), double(counter.GetCount()) / holders.size(),
                    listed);
    }
    return 0;
}
