// Tests of deleting a project with what is stored under it, on SQLite and on MariaDB.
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
#include "x_test_database.h"
#include "x_test_seed.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <type_traits>

using qav::core::XInfo;
using qav::core::XProjectDeletion;
using namespace qav::service;

namespace {

using qav::test::Add;

using qav::test::WriteFile;

} // namespace

// Builds a small tree of projects, jobs, instances and batches in a test database, deletes parts
// of it through XProjectDeletion, and compares row counts and picture files before and after.
// AddProject fills the tables and appends each picture path to files_, and State turns the counts
// into a list that can be compared as a whole. Qt Test calls initTestCase once and init before
// each test, so the tests share the open database and data root but not their file lists. Together
// they cover full removal, statement count, rollback on failure and removal of a single job or
// batch.
class TstXProjectDeletion : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    // QTemporaryDir deletes its directory when this object is destroyed, so pictures written under
    // it do not outlive the run.
    QTemporaryDir root_;
    // Picture paths appended by AddProject since the last clear, instance pictures of a project
    // before its batch pictures. LowerLevelsGoAlone relies on that order when it takes the first
    // and last entries.
    QStringList files_;

    // Every table that a project's deletion empties.
    static QStringList ChildTables()
    {
        // The project's own table is part of the list. Its length also sets the statement limit in
        // StatementsDoNotGrowWithTheRows: 19 tables allow 57 statements.
        return {customer::XProjectService::GetService().GetTableName(),
                customer::XEngineeringService::GetService().GetTableName(),
                doorwindow::XDoorWindowService::GetService().GetTableName(),
                doorwindow::XDoorWindowParamValueService::GetService().GetTableName(),
                doorwindow::XDoorWindowProposeParamValueService::GetService().GetTableName(),
                doorwindow::XDoorWindowImgService::GetService().GetTableName(),
                doorwindow::XRepeatMaterialSelectService::GetService().GetTableName(),
                doorwindow::XAloneMaterialSelectService::GetService().GetTableName(),
                produce::XWindowTypeDrawService::GetService().GetTableName(),
                material::XMaterialPlanService::GetService().GetTableName(),
                produce::XBatchService::GetService().GetTableName(),
                produce::XProcessDrawService::GetService().GetTableName(),
                produce::XProcessDrawImgService::GetService().GetTableName(),
                produce::XProcessDrawParamValueService::GetService().GetTableName(),
                produce::XOptimizeService::GetService().GetTableName(),
                produce::XProjectMaterialService::GetService().GetTableName(),
                produce::XProjectParamService::GetService().GetTableName(),
                produce::XProjectCostService::GetService().GetTableName(),
                produce::XProjectUnitPriceService::GetService().GetTableName()};
    }
    // The table name is concatenated because SQL cannot bind an identifier as a parameter; callers
    // pass only names obtained from the services.
    int Rows(const QString& table) const { return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
    // table=rows of every table, for comparing whole states.
    QStringList State() const
    {
        // The order is fixed by ChildTables, so two states match position by position, and a
        // mismatch shows the table name along with its count.
        QStringList state;
        for (const QString& table : ChildTables())
            state << table + QLatin1Char('=') + QString::number(Rows(table));
        return state;
    }

    // A project with `jobs` jobs of `instances` instances (values, a proposed value, a picture
    // file, material choices), window-type drawings and a plan row with its cutting job, and
    // `batches` batches of one drawing (picture file, values), a plan row with its cutting job and
    // an optimisation record of the batch, plus the project's
    // materials, parameters, costs and unit prices.
    QString AddProject(const QString& name, int jobs, int instances, int batches)
    {
        // Add returns the new row's id, which the rows below store as their parent key. Parents
        // therefore have to be added before their children.
        const QString project = Add(customer::XProjectService::GetService(),
                                    {{"enterprise_id", "e1"}, {"name", name}});
        for (int j = 0; j < jobs; ++j) {
            const QString job = Add(customer::XEngineeringService::GetService(),
                                    {{"project_id", project}, {"name", QStringLiteral("J%1").arg(j)}});
            for (int i = 0; i < instances; ++i) {
                const QString dw = Add(doorwindow::XDoorWindowService::GetService(),
                                       {{"engineering_id", job}, {"code", QStringLiteral("C%1").arg(i)}});
                // Two values per instance, so that deleting by door_window_id has to take several
                // rows for one parent.
                Add(doorwindow::XDoorWindowParamValueService::GetService(), {{"door_window_id", dw}});
                Add(doorwindow::XDoorWindowParamValueService::GetService(), {{"door_window_id", dw}});
                Add(doorwindow::XDoorWindowProposeParamValueService::GetService(), {{"door_window_id", dw}});
                Add(doorwindow::XRepeatMaterialSelectService::GetService(), {{"door_window_id", dw}});
                Add(doorwindow::XAloneMaterialSelectService::GetService(), {{"door_window_id", dw}});
                qav::entity::doorwindow::XDoorWindowImgEntity picture;
                // The entity is given nothing but the id of the row just added, and GetPath works
                // from that; asking for the path before SetId would not give this row's file.
                picture.SetId(Add(doorwindow::XDoorWindowImgService::GetService(), {{"door_window_id", dw}}));
                files_ << picture.GetPath();
            }
            Add(produce::XWindowTypeDrawService::GetService(), {{"engineering_id", job}});
            // Plan rows of jobs and of batches share one table and differ in the key they fill:
            // engineering_id here, batch_id in the batch loop. A deletion has to follow both.
            const QString line = Add(material::XMaterialPlanService::GetService(), {{"engineering_id", job}});
            Add(produce::XOptimizeService::GetService(), {{"material_plan_id", line}});
        }
        // Batches hang directly off the project, not off a job, which is why removing a job must
        // leave them alone.
        for (int b = 0; b < batches; ++b) {
            const QString batch = Add(produce::XBatchService::GetService(),
                                      {{"project_id", project}, {"name", QStringLiteral("B%1").arg(b)}});
            const QString draw = Add(produce::XProcessDrawService::GetService(), {{"batch_id", batch}});
            Add(produce::XProcessDrawParamValueService::GetService(), {{"process_draw_id", draw}});
            qav::entity::produce::XProcessDrawImgEntity picture;
            picture.SetId(Add(produce::XProcessDrawImgService::GetService(), {{"process_draw_id", draw}}));
            files_ << picture.GetPath();
            // An optimisation row can be reached in two ways, through the plan row or directly
            // through batch_id. Each batch gets one of each kind, so following a single key would
            // leave a row behind.
            const QString line = Add(material::XMaterialPlanService::GetService(), {{"batch_id", batch}});
            Add(produce::XOptimizeService::GetService(), {{"material_plan_id", line}});
            Add(produce::XOptimizeService::GetService(), {{"batch_id", batch}});
        }
        Add(produce::XProjectMaterialService::GetService(), {{"project_id", project}});
        Add(produce::XProjectParamService::GetService(), {{"project_id", project}});
        Add(produce::XProjectCostService::GetService(), {{"project_id", project}});
        Add(produce::XProjectUnitPriceService::GetService(), {{"project_id", project}});
        // Writes every path in files_, including those of an earlier call. A test that wants to
        // tell two projects' files apart has to copy and clear the list between the calls.
        for (const QString& file : qAsConst(files_))
            WriteFile(file);
        return project;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        // Set before any test adds a project, so that the data root is already the temporary
        // directory when picture paths are asked for.
        qav::core::XDataRoot::SetPath(root_.path());
        QString why;
#ifdef QAV_TEST_MYSQL
        // The engine is chosen at compile time, so one build of this test runs against one engine
        // only.
        const qav::core::XDataSourceType type = qav::core::XDST_MYSQL;
#else
        const qav::core::XDataSourceType type = qav::core::XDST_SQLITE;
#endif
        QVERIFY2(db_.Open(type, QStringLiteral("projectdeletion"),
                          {"XProjectEntity", "XEngineeringEntity", "XDoorWindowEntity", "XDoorWindowParamValueEntity",
                           "XDoorWindowProposeParamValueEntity", "XDoorWindowImgEntity", "XRepeatMaterialSelectEntity",
                           "XAloneMaterialSelectEntity", "XWindowTypeDrawEntity", "XMaterialPlanEntity", "XBatchEntity",
                           "XProcessDrawEntity", "XProcessDrawImgEntity", "XProcessDrawParamValueEntity",
                           "XOptimizeEntity", "XProjectMaterialEntity", "XProjectParamEntity", "XProjectCostEntity",
                           "XProjectUnitPriceEntity", "XCollectionEntity"},
                          &why),
                 qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // Without this, paths from the previous test would be written again and would shift the
        // first entry and the size that tests check.
        files_.clear();
    }

    void RemoveProjectTakesEverythingUnderIt()
    {
        // A second project must stay whole.
        AddProject(QStringLiteral("other"), 1, 1, 1);
        // Kept aside before the clear, so the two projects' pictures can be checked separately at
        // the end.
        const QStringList otherFiles = files_;
        const QStringList before = State();
        files_.clear();
        const QString project = AddProject(QStringLiteral("P1"), 2, 2, 2);
        // 2 jobs with 2 instances each give 4 pictures, and 2 batches with one drawing each give 2
        // more.
        QCOMPARE(files_.size(), 6);
        // Confirms the files are there beforehand; otherwise their absence after the deletion
        // would prove nothing.
        for (const QString& file : qAsConst(files_))
            QVERIFY2(QFile::exists(file), qPrintable(file));
        QList<int> steps;
        XInfo info;
        QVERIFY2(XProjectDeletion::RemoveProject(project, info, [&steps](int percent) { steps << percent; }),
                 qPrintable(info.GetInfo()));
        // The state was taken with only the other project stored, so equality means that P1's rows
        // are gone and that no table lost more than those.
        QCOMPARE(State(), before);
        for (const QString& file : qAsConst(files_))
            QVERIFY2(!QFile::exists(file), qPrintable(file));
        for (const QString& file : otherFiles)
            QVERIFY(QFile::exists(file));
        // Only the two ends of the progress are fixed; the number of reports between them and
        // their values are left open.
        QCOMPARE(steps.first(), 0);
        QCOMPARE(steps.last(), 100);
    }

    void StatementsDoNotGrowWithTheRows()
    {
        const QString small = AddProject(QStringLiteral("small"), 1, 1, 1);
        // 3 jobs of 4 instances make 12 instances against 1 in the small project, so a query
        // issued per row would show up clearly in the count.
        const QString large = AddProject(QStringLiteral("large"), 3, 4, 3);
        auto count = [](const QString& id) {
            // The counter exists only for this one call, which keeps the statements that built the
            // projects out of the result. A failed removal yields -1.
            qav::test::XStatementCounter counter;
            XInfo info;
            return XProjectDeletion::RemoveProject(id, info) ? counter.GetCount() : -1;
        };
        const int forSmall = count(small);
        // Rules out the -1 of a failure; two failed removals would otherwise compare as equal
        // below.
        QVERIFY(forSmall > 0);
        QCOMPARE(count(large), forSmall);
        // At most three statements per table: the ids read and the delete.
        QVERIFY(forSmall <= 3 * ChildTables().size());
    }

    void FailedDeleteLeavesEverything()
    {
        const QString project = AddProject(QStringLiteral("P1"), 1, 2, 1);
        const QStringList before = State();
        // The refusal sits on the project table alone, so deletes in the other tables can still
        // succeed and have to be undone when this one fails.
        const QString table = customer::XProjectService::GetService().GetTableName();
        // The two engines need different trigger syntax but raise the same text, so one check of
        // the message serves both. Either error cancels just the failing statement; undoing
        // earlier ones is left to the transaction around them.
        if (db_.GetIsMySql())
            QVERIFY(db_.Exec(QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON %1 FOR EACH ROW "
                                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'deletion refused'")
                                 .arg(table)));
        else
            QVERIFY(db_.Exec(QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON %1 "
                                            "BEGIN SELECT RAISE(ABORT, 'deletion refused'); END")
                                 .arg(table)));
        XInfo info;
        QVERIFY(!XProjectDeletion::RemoveProject(project, info));
        QVERIFY2(info.GetInfo().contains(QStringLiteral("deletion refused")), qPrintable(info.GetInfo()));
        // Dropped before the remaining checks, because a failing check returns from the test at
        // once and would leave the trigger in place.
        QVERIFY(db_.Exec(QStringLiteral("DROP TRIGGER refuse_delete")));
        QCOMPARE(State(), before);
        // The pictures must survive too: a file cannot be rolled back, so none may be removed
        // before the database work has succeeded.
        for (const QString& file : qAsConst(files_))
            QVERIFY2(QFile::exists(file), qPrintable(file));
    }

    void LowerLevelsGoAlone()
    {
        const QString project = AddProject(QStringLiteral("P1"), 1, 1, 1);
        // No WHERE clause is needed, since the project was built with exactly one job; the same
        // holds for the batch below.
        const QString job = db_.Scalar(QStringLiteral("SELECT id FROM %1")
                                           .arg(customer::XEngineeringService::GetService().GetTableName()))
                                .toString();
        const QString batch = db_.Scalar(QStringLiteral("SELECT id FROM %1")
                                             .arg(produce::XBatchService::GetService().GetTableName()))
                                  .toString();
        XInfo info;
        // Three optimisation rows exist at this point: one through the job's plan row, one through
        // the batch's plan row and one on the batch itself.
        QVERIFY(XProjectDeletion::RemoveEngineering(job, info));
        QCOMPARE(Rows(doorwindow::XDoorWindowService::GetService().GetTableName()), 0);
        QCOMPARE(Rows(doorwindow::XDoorWindowParamValueService::GetService().GetTableName()), 0);
        // The first path is the instance picture, as AddProject handles jobs before batches; the
        // last one, checked further down, belongs to the batch's drawing.
        QVERIFY(!QFile::exists(files_.first()));
        QCOMPARE(Rows(produce::XProcessDrawService::GetService().GetTableName()), 1);
        // The job's plan row went with its cutting job; the batch's plan job and record stay.
        QCOMPARE(Rows(produce::XOptimizeService::GetService().GetTableName()), 2);
        QVERIFY(XProjectDeletion::RemoveBatch(batch, info));
        QCOMPARE(Rows(produce::XProcessDrawService::GetService().GetTableName()), 0);
        QCOMPARE(Rows(produce::XOptimizeService::GetService().GetTableName()), 0);
        // Both plan rows are gone by now, one with each removal.
        QCOMPARE(Rows(material::XMaterialPlanService::GetService().GetTableName()), 0);
        QVERIFY(!QFile::exists(files_.last()));
        // Removing everything below the project does not remove the project's own row.
        QCOMPARE(Rows(customer::XProjectService::GetService().GetTableName()), 1);
        Q_UNUSED(project);
    }
};

// The generated main runs the private slots in the order they are declared. The include that
// follows is needed because a Q_OBJECT class defined in a source file has its moc output compiled
// along with it.
QTEST_MAIN(TstXProjectDeletion)
#include "tst_x_project_deletion.moc"
