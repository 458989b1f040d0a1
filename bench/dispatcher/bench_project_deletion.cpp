// Deletes a project of 20 jobs x 100 instances (10 values and one picture each) and 10 batches x
// 100 drawings on SQLite: the statements per child table and the time against the same rows
// deleted by plain "DELETE ... WHERE ... IN" statements. Prints the figures; never fails on them,
// but fails (exit 1) when a deletion it timed left a row of the project.
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_alone_material_select_service.h"
#include "api_cpp/service/doorwindow/x_door_window_img_service.h"
#include "api_cpp/service/doorwindow/x_door_window_param_value_service.h"
#include "api_cpp/service/doorwindow/x_door_window_propose_param_value_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/doorwindow/x_repeat_material_select_service.h"
#include "api_cpp/service/jxc/x_collection_service.h"
#include "api_cpp/service/material/x_material_plan_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_cpp/service/produce/x_process_draw_img_service.h"
#include "api_cpp/service/produce/x_process_draw_param_value_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/service/produce/x_project_cost_service.h"
#include "api_cpp/service/produce/x_project_material_service.h"
#include "api_cpp/service/produce/x_project_param_service.h"
#include "api_cpp/service/produce/x_project_unit_price_service.h"
#include "api_cpp/service/produce/x_window_type_draw_service.h"
#include "core/x_project_deletion.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "x_bench_check.h"
#include "x_bench_quick.h"
#include "x_test_database.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <type_traits>

using qav::core::XInfo;
using namespace qav::service;

namespace {

// Set by Add and not cleared again: after one refused row, that Seed and each later one give an
// empty id, and main exits with 1.
bool refused = false; // a row of the seed was refused

// The entity type is deduced from what the service's Get returns; inside decltype the call is not
// evaluated, so no query runs. The keys of values must be declared property names, because
// setProperty stores an unknown name as a dynamic property without an error. The id is returned
// even when the save was refused, so callers go on and Seed looks at the flag at the end.
template <typename Service> QString Add(Service& service, const QVariantMap& values)
{
    using Entity = std::remove_pointer_t<decltype(service.Get(QString()))>;
    Entity entity;
    // The id is made here, before the save, so that the caller can put it into the foreign-key
    // column of the child rows.
    entity.SetId(qav::core::XBaseEntity::GetNewId());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        entity.setProperty(it.key().toLatin1().constData(), it.value());
    XInfo info;
    if (!service.Save(&entity, false, info)) {
        std::fprintf(stderr, "seeding failed: %s\n", qPrintable(info.GetInfo()));
        refused = true;
    }
    return entity.GetId();
}

// Leaves a file of three bytes at the path. The content is no real image: the deletion only needs
// a file to remove, not one it could decode.
void Touch(const QString& path)
{
    // Opening a file for writing does not create its folders, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("png");
}

// Stores one project with its whole tree and returns its id, or an empty string when a row or the
// commit failed. At the full counts that is 2000 x 12 rows for the instances, 20 x 3 for the jobs,
// 1000 x 3 for the drawings, 10 x 3 for the batches and the project itself: 27,091 rows. Each call
// makes new ids, so main can seed again after each deletion.
QString Seed()
{
    // All rows go into one transaction; without it SQLite would commit each insert on its own,
    // which makes seeding far slower.
    qav::core::XTransactionGuard guard;
    const QString project = Add(customer::XProjectService::GetService(), {{"enterprise_id", "e1"}, {"name", "big"}});
    for (int j = 0; j < qav::bench::Sized(20, 2); ++j) {
        const QString job = Add(customer::XEngineeringService::GetService(), {{"project_id", project}});
        for (int i = 0; i < qav::bench::Sized(100, 5); ++i) {
            const QString dw = Add(doorwindow::XDoorWindowService::GetService(), {{"engineering_id", job}});
            for (int v = 0; v < 10; ++v)
                Add(doorwindow::XDoorWindowParamValueService::GetService(), {{"door_window_id", dw}});
            // A local entity that is not saved: it gets the id of the stored picture row only so
            // that GetPath names the file belonging to that row.
            qav::entity::doorwindow::XDoorWindowImgEntity picture;
            picture.SetId(Add(doorwindow::XDoorWindowImgService::GetService(), {{"door_window_id", dw}}));
            Touch(picture.GetPath());
        }
        Add(produce::XWindowTypeDrawService::GetService(), {{"engineering_id", job}});
        // Plans are seeded under the jobs and also under the batches, so the deletion has to find
        // them through two different columns.
        Add(material::XMaterialPlanService::GetService(), {{"engineering_id", job}});
    }
    for (int b = 0; b < qav::bench::Sized(10, 2); ++b) {
        const QString batch = Add(produce::XBatchService::GetService(), {{"project_id", project}});
        for (int d = 0; d < qav::bench::Sized(100, 5); ++d) {
            const QString draw = Add(produce::XProcessDrawService::GetService(), {{"batch_id", batch}});
            Add(produce::XProcessDrawParamValueService::GetService(), {{"process_draw_id", draw}});
            qav::entity::produce::XProcessDrawImgEntity picture;
            picture.SetId(Add(produce::XProcessDrawImgService::GetService(), {{"process_draw_id", draw}}));
            Touch(picture.GetPath());
        }
        Add(produce::XOptimizeService::GetService(), {{"batch_id", batch}});
        Add(material::XMaterialPlanService::GetService(), {{"batch_id", batch}});
    }
    // The short circuit keeps Commit from being called once a row was refused; a failed commit
    // gives the same empty result.
    return !refused && guard.Commit() ? project : QString();
}

// The same rows deleted by hand-written statements with sub-queries.
qint64 Reference(qav::test::XTestDatabase& db, const QString& project)
{
    // Table names come from the services, so the statements hit the tables that Seed filled. The
    // reference parameter fits because GetService returns an lvalue.
    auto t = [](auto& service) { return service.GetTableName(); };
    // The sub-queries are built as text and nested: the instances are found through the jobs, the
    // drawings through the batches. The arg call with several strings fills %1 and %2 in one pass,
    // so inserted text is not searched for markers again.
    const QString jobs = QStringLiteral("SELECT id FROM %1 WHERE project_id='%2'")
                             .arg(t(customer::XEngineeringService::GetService()), project);
    const QString batches = QStringLiteral("SELECT id FROM %1 WHERE project_id='%2'")
                                .arg(t(produce::XBatchService::GetService()), project);
    const QString dws = QStringLiteral("SELECT id FROM %1 WHERE engineering_id IN (%2)")
                            .arg(t(doorwindow::XDoorWindowService::GetService()), jobs);
    const QString draws = QStringLiteral("SELECT id FROM %1 WHERE batch_id IN (%2)")
                              .arg(t(produce::XProcessDrawService::GetService()), batches);
    // The order matters: the sub-queries read the parent rows when each statement runs, so
    // children must go before parents. With the jobs deleted first, the instance sub-query would
    // find nothing and the instances, values and pictures would stay. The plans name both parents
    // and therefore go before jobs and batches. There are 19 statements, one per table, with the
    // project last.
    const QStringList sql{
        QStringLiteral("DELETE FROM %1 WHERE door_window_id IN (%2)").arg(t(doorwindow::XDoorWindowParamValueService::GetService()), dws),
        QStringLiteral("DELETE FROM %1 WHERE door_window_id IN (%2)").arg(t(doorwindow::XDoorWindowProposeParamValueService::GetService()), dws),
        QStringLiteral("DELETE FROM %1 WHERE door_window_id IN (%2)").arg(t(doorwindow::XDoorWindowImgService::GetService()), dws),
        QStringLiteral("DELETE FROM %1 WHERE door_window_id IN (%2)").arg(t(doorwindow::XRepeatMaterialSelectService::GetService()), dws),
        QStringLiteral("DELETE FROM %1 WHERE door_window_id IN (%2)").arg(t(doorwindow::XAloneMaterialSelectService::GetService()), dws),
        QStringLiteral("DELETE FROM %1 WHERE engineering_id IN (%2)").arg(t(doorwindow::XDoorWindowService::GetService()), jobs),
        QStringLiteral("DELETE FROM %1 WHERE engineering_id IN (%2)").arg(t(produce::XWindowTypeDrawService::GetService()), jobs),
        QStringLiteral("DELETE FROM %1 WHERE engineering_id IN (%2) OR batch_id IN (%3)").arg(t(material::XMaterialPlanService::GetService()), jobs, batches),
        QStringLiteral("DELETE FROM %1 WHERE process_draw_id IN (%2)").arg(t(produce::XProcessDrawImgService::GetService()), draws),
        QStringLiteral("DELETE FROM %1 WHERE process_draw_id IN (%2)").arg(t(produce::XProcessDrawParamValueService::GetService()), draws),
        QStringLiteral("DELETE FROM %1 WHERE batch_id IN (%2)").arg(t(produce::XProcessDrawService::GetService()), batches),
        QStringLiteral("DELETE FROM %1 WHERE batch_id IN (%2)").arg(t(produce::XOptimizeService::GetService()), batches),
        QStringLiteral("DELETE FROM %1 WHERE project_id='%2'").arg(t(customer::XEngineeringService::GetService()), project),
        QStringLiteral("DELETE FROM %1 WHERE project_id='%2'").arg(t(produce::XBatchService::GetService()), project),
        QStringLiteral("DELETE FROM %1 WHERE project_id='%2'").arg(t(produce::XProjectMaterialService::GetService()), project),
        QStringLiteral("DELETE FROM %1 WHERE project_id='%2'").arg(t(produce::XProjectParamService::GetService()), project),
        QStringLiteral("DELETE FROM %1 WHERE project_id='%2'").arg(t(produce::XProjectCostService::GetService()), project),
        QStringLiteral("DELETE FROM %1 WHERE project_id='%2'").arg(t(produce::XProjectUnitPriceService::GetService()), project),
        QStringLiteral("DELETE FROM %1 WHERE id='%2'").arg(t(customer::XProjectService::GetService()), project)};
    // Started after the statements are composed, so string building is not in the time; BEGIN and
    // COMMIT are. The picture files are not touched here, while the routine's time includes
    // removing them.
    QElapsedTimer clock;
    clock.start();
    db.Exec(QStringLiteral("BEGIN"));
    // The result of a statement is not looked at here; one that failed shows up as left-over rows
    // when main counts the tables.
    for (const QString& statement : sql)
        db.Exec(statement);
    db.Exec(QStringLiteral("COMMIT"));
    return clock.nsecsElapsed();
}

} // namespace

// Seeds three times, because each deletion uses up its data: the first project is deleted to count
// the statements, the second to time the routine, the third to time the plain statements. A seed
// or deletion that fails ends the run at once with 1, while left-over rows are noted by Check and
// reach the exit code through Outcome.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    // Set before the first seed, so the picture files land in the temporary folder, which
    // QTemporaryDir removes at the end. As root is declared before db, it is destroyed after it.
    qav::core::XDataRoot::SetPath(root.path());
    qav::test::XTestDatabase db;
    QString why;
    // This list serves both to open the database and to count left-over rows, so a table missing
    // here would also be missing from the check. It has to match the tables that Reference deletes
    // from.
    const QStringList classes{"XProjectEntity", "XEngineeringEntity", "XDoorWindowEntity", "XDoorWindowParamValueEntity",
                              "XDoorWindowProposeParamValueEntity", "XDoorWindowImgEntity", "XRepeatMaterialSelectEntity",
                              "XAloneMaterialSelectEntity", "XWindowTypeDrawEntity", "XMaterialPlanEntity", "XBatchEntity",
                              "XProcessDrawEntity", "XProcessDrawImgEntity", "XProcessDrawParamValueEntity", "XOptimizeEntity",
                              "XProjectMaterialEntity", "XProjectParamEntity", "XProjectCostEntity", "XProjectUnitPriceEntity"};
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_project_deletion"), classes, &why)) {
        std::fprintf(stderr, "database: %s\n", qPrintable(why));
        return 1;
    }
    // The statement log is not printed: its output would be timed too.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Only debug messages are dropped; warnings and errors still reach stderr.
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    // The divisor for the statements per table; it must equal the number of classes above, so
    // change both together.
    const int tables = 19;
    QString project = Seed();
    if (project.isEmpty())
        return 1;
    int statements = 0;
    {
        // The counter lives only in this block, so it is gone before the timed run. Its count is
        // read after the deletion and before the block ends.
        qav::test::XStatementCounter counter;
        XInfo info;
        if (!qav::core::XProjectDeletion::RemoveProject(project, info)) {
            std::fprintf(stderr, "deletion failed: %s\n", qPrintable(info.GetInfo()));
            return 1;
        }
        statements = counter.GetCount();
    }
    // Timed on a fresh copy without the counter; the picture files are deleted within the time.
    project = Seed();
    if (project.isEmpty())
        return 1;
    // Holds nanoseconds, like the result of Reference; both are divided by 1e6 for printing in
    // milliseconds.
    qint64 routine = 0;
    {
        QElapsedTimer clock;
        clock.start();
        XInfo info;
        if (!qav::core::XProjectDeletion::RemoveProject(project, info)) {
            std::fprintf(stderr, "deletion failed: %s\n", qPrintable(info.GetInfo()));
            return 1;
        }
        routine = clock.nsecsElapsed();
    }
    // Every seeded row belongs to the project: a deletion refused part of the way is timed short
    // (-1: the rows could not be counted).
    const long long leftByRoutine = qav::bench::CountRows(classes);
    // A count of -1 also differs from 0 and so fails the check. The run still goes on, so that the
    // figures get printed.
    qav::bench::Check(leftByRoutine == 0, QStringLiteral("the project's deletion left %1 rows").arg(leftByRoutine));
    project = Seed();
    if (project.isEmpty())
        return 1;
    const qint64 reference = Reference(db, project);
    // Rows that the routine left behind are counted again here, because Reference deletes only the
    // newest project. If both checks fail, look at the routine first.
    const long long leftByPlain = qav::bench::CountRows(classes);
    qav::bench::Check(leftByPlain == 0, QStringLiteral("the plain deletes left %1 rows").arg(leftByPlain));
    // The 12 rows are the instance, its 10 values and its picture; the 3 rows are the drawing, its
    // value and its picture. The full counts print 2000 instances and 1000 drawings.
    std::printf("project deletion, %d instances x 12 rows, %d drawings x 3 rows, SQLite\n", qav::bench::Sized(20, 2) * qav::bench::Sized(100, 5),
                qav::bench::Sized(10, 2) * qav::bench::Sized(100, 5));
    // With 19 tables, 57 statements give exactly 3.00 per table; the limit is printed, not
    // enforced.
    std::printf("  statements: %d over %d tables (%.2f per table; at most 3 wanted)\n", statements, tables,
                double(statements) / tables);
    // The reference is raised to at least 1 ns, so the division cannot be by zero.
    std::printf("  routine %.1f ms, plain deletes %.1f ms, ratio %.2f (at most 3 wanted)\n", routine / 1e6,
                reference / 1e6, double(routine) / double(qMax<qint64>(reference, 1)));
    return qav::bench::Outcome();
}
