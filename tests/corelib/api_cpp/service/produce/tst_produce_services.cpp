// The production and project cost services on a real database (SQLite, MariaDB): sheet jobs stored
// in one transaction, bar jobs loaded and connected once, plans with their jobs, batch materials and
// look-ups by name, process drawings, and project prices resolved against enterprise defaults.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_oddments_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/entity/produce/x_process_draw_param_value_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/produce/x_project_param_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/material/x_material_plan_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/material/x_section_polyline_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_currency_param_service.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_cpp/service/produce/x_optimize_slab_service.h"
#include "api_cpp/service/produce/x_process_draw_img_service.h"
#include "api_cpp/service/produce/x_process_draw_param_value_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/service/produce/x_project_material_service.h"
#include "api_cpp/service/produce/x_project_param_service.h"
#include "api_cpp/service/produce/x_project_unit_price_service.h"
#include "api_cpp/service/produce/x_semi_finished_service.h"
#include "api_cpp/tool/optimize/x_slab_optimize.h"
#include "x_test_database.h"
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::produce;
using namespace qav::service::produce;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::doorwindow::XSeriesEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::material::XSectionPolylineEntity;
using qav::test::XStatementCounter;

namespace {

// Exercises the services through their singletons on a database opened for the entity classes
// named here, and checks the outcome on the entities, in XInfo or XResult, and with direct SQL
// counts. Tests build their rows from the top down, because rows are linked by id: project, then
// batch or engineering job, then plan, instance or drawing. QueryParam then fills entities in
// place, and the short keys in its load map choose what is loaded. cleanup resets the database
// after each test, so a test may drop tables or count whole ones. The free functions before the
// suite supply stored rows, fixed times and prepared objects, and main runs the suite once per
// data source.
const QStringList CLASSES{"XOptimizeSlabEntity",  "XOptimizeSlabDemandEntity", "XOptimizeSlabOddmentsEntity",
                          "XOptimizeEntity",      "XMaterialPlanEntity",       "XBatchEntity",
                          "XProjectEntity",       "XEngineeringEntity",        "XProcessDrawEntity",
                          "XDoorWindowEntity",    "XCurrencyParamEntity",      "XProjectParamEntity",
                          "XProjectUnitPriceEntity", "XSeriesEntity",          "XWindowTypeEntity",
                          "XProjectMaterialEntity", "XMaterialEntity",         "XMaterialParamValueEntity",
                          "XSectionPolylineEntity", "XSectionPolylinePointEntity", "XProcessDrawImgEntity",
                          "XProcessDrawParamValueEntity"};

// Saves through the service named by the caller, as in Store<XBatchService>(batch), where the
// entity type is deduced. A refused save is recorded as a test failure with the service's own
// message. The macro returns from this helper only, so the calling test continues with its next
// line. The entity stays the caller's.
template <typename Service, typename Entity>
void Store(Entity& entity)
{
    XInfo info;
    QVERIFY2(Service::GetService().Save(&entity, false, info), qPrintable(info.GetInfo()));
}

// A stored project's id: the parameters, prices and materials of a project are written only under it.
QString StoredProject()
{
    qav::entity::customer::XProjectEntity project(QStringLiteral("e1"), QStringLiteral("项目"));
    XInfo info;
    // The failure is logged and not checked with QVERIFY2, because that macro expands to a return
    // without a value, which a function returning a QString cannot contain. The id is returned
    // either way.
    if (!project.Save(info))
        qWarning() << "could not store the project" << info.GetInfo();
    return project.GetId();
}

// Gives creation times as offsets from one fixed morning, so the order of rows does not depend on
// the clock or on how fast they are stored: At(0) is 08:00 and At(60) is 08:01.
QDateTime At(int seconds)
{
    return QDateTime(QDate(2024, 1, 1), QTime(8, 0)).addSecs(seconds);
}

// Counts rows by plain SQL and not through a service, so the check does not depend on the loading
// code under test. The condition is pasted in as it stands, so callers put quotes around text
// values themselves; without a condition the whole table is counted.
int Count(qav::test::XTestDatabase& db, const QString& table, const QString& where = QString())
{
    return db.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
        .toInt();
}

// Builds the optimiser that both save tests use. The caller owns the result and wraps it in a
// unique_ptr. saveOptimize compares the stored job with these very numbers, so a change here needs
// the same change there.
qav::core::optimize::XSlabOptimize* Optimiser()
{
    auto* optimize = new qav::core::optimize::XSlabOptimize;
    optimize->SetName(QStringLiteral("glass run"));
    optimize->SetSourceMaterialSize(QSize(2440, 1220));
    optimize->SetKerfWidth(4);
    // The two flags differ on purpose of the later check: if saving or loading swapped them,
    // saveOptimize would see it.
    optimize->SetIsOdd(true);
    optimize->SetIsRotate(false);
    // Two demand rows and one oddments row: these are the counts that saveOptimize expects under
    // each job.
    optimize->AppendDemand(600, 400, 3);
    optimize->AppendDemand(500, 300, 2);
    optimize->AppendOddments(900, 800, 1);
    return optimize;
}

// A door/window instance of the enterprise with a window type of these formulas.
XDoorWindowEntity* Instance(XEnterpriseEntity& enterprise, XProjectEntity& project, const QString& name,
                            const QStringList& formulas)
{
    auto* instance = new XDoorWindowEntity;
    instance->SetEnterpriseEntity(&enterprise);
    instance->SetProjectEntity(&project);
    auto* model = new XWindowTypeEntity(QStringLiteral("e1"), name, name);
    // An empty list adds no formula at all, which is how a caller gets an instance whose model has
    // nothing to fail on.
    for (const QString& formula : formulas)
        model->AppendFormula(formula, false);
    // The model is not deleted here: from this point it is reached through the instance, and the
    // caller in turn hands the instance to a drawing.
    instance->SetWindowTypeEntity(model);
    return instance;
}

class TestProduceServices : public QObject
{
    Q_OBJECT
public:
    explicit TestProduceServices(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        // The language is a static setting shared by all services. It is fixed before any of them
        // runs, because later checks compare whole messages, some with XLanguage::Tr and some with
        // literal text.
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        // If opening fails, QtTest skips the test functions of this suite, and the reason in "why"
        // is what the log shows.
        QVERIFY2(db_.Open(type_, QStringLiteral("produce_services"), CLASSES, &why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }
    // QtTest calls this after each test function, also after one that stopped at a failed check.
    // The tests can therefore leave their rows behind, and saveOptimizeRollsBack can drop a table
    // that saveOptimize needs.
    void cleanup()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    // Two saves of one optimiser: two jobs, each with its own rows and its own id; read back whole.
    void saveOptimize()
    {
        std::unique_ptr<qav::core::optimize::XSlabOptimize> optimize(Optimiser());
        QString first;
        QString second;
        // The third argument receives the id of the new job, the only handle the test has on it,
        // since the optimiser itself is not a stored entity.
        QVERIFY(XOptimizeSlabService::GetService().SaveOptimize(optimize.get(), QStringLiteral("e1"), &first));
        QVERIFY(XOptimizeSlabService::GetService().SaveOptimize(optimize.get(), QStringLiteral("e1"), &second));
        QVERIFY(first != second);
        QCOMPARE(Count(db_, "tb_optimize_slab", "name = 'glass run'"), 2);
        // The second job is read back and the rows of the first are counted further down, so both
        // saves are checked.
        std::unique_ptr<XOptimizeSlabEntity> job(XOptimizeSlabService::GetService().GetEntity(second));
        QVERIFY(job);
        QCOMPARE(job->GetEnterpriseId(), QStringLiteral("e1"));
        // Packing the two columns into a QSize checks width and height in one comparison and
        // catches an exchange of the two.
        QCOMPARE(QSize(job->GetSourceMaterialWidth(), job->GetSourceMaterialHeight()), QSize(2440, 1220));
        QCOMPARE(job->GetKerfWidth(), 4);
        QVERIFY(job->GetIsOdd());
        QVERIFY(!job->GetIsRotate());
        QStringList demands;
        // Each row becomes one text, for example width 600, height 400 and amount 3 give
        // "600x400*3", so that all three columns are compared together.
        for (const XOptimizeSlabDemandEntity* row : job->GetDemandList())
            demands << QStringLiteral("%1x%2*%3").arg(row->GetWidth()).arg(row->GetHeight()).arg(row->GetAmound());
        // The sort makes the check independent of the order in which the rows are loaded;
        // "500x300*2" comes first because the texts compare character by character.
        demands.sort();
        QCOMPARE(demands, (QStringList{"500x300*2", "600x400*3"}));
        QCOMPARE(job->GetOddmentsList().size(), 1);
        // The count is limited to the first job. The whole table holds 4 demand rows after two
        // saves, so 2 here shows that the second save neither added rows to the first job nor took
        // any from it.
        QCOMPARE(Count(db_, "tb_optimize_slab_demand", "optimize_slab_id = '" + first + "'"), 2);
        QCOMPARE(Count(db_, "tb_optimize_slab_oddments", "optimize_slab_id = '" + first + "'"), 1);

        // The counter is created just before the call it measures, so the statements of the saves
        // and counts above are not included.
        XStatementCounter counter;
        QVERIFY(!XOptimizeSlabService::GetService().GetEntity(XBaseEntity::GetNewId()));
        QCOMPARE(counter.GetCount(), 1); // no row query for a missing job
        // A null optimiser is refused with false, and the id argument may be left out.
        QVERIFY(!XOptimizeSlabService::GetService().SaveOptimize(nullptr, QStringLiteral("e1")));
    }

    // A failing row insert leaves neither the job nor its other rows.
    void saveOptimizeRollsBack()
    {
        // The optimiser has one oddments row, so the save must reach for the dropped table and
        // fail there. The job and demand tables still exist and can be counted afterwards.
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_optimize_slab_oddments")));
        std::unique_ptr<qav::core::optimize::XSlabOptimize> optimize(Optimiser());
        // The preset text shows that the id is written only on success; a caller never receives
        // the id of a job that was rolled back.
        QString id = QStringLiteral("untouched");
        XInfo info;
        QVERIFY(!XOptimizeSlabService::GetService().SaveOptimize(optimize.get(), QStringLiteral("e1"), &id, info));
        QCOMPARE(id, QStringLiteral("untouched"));
        QVERIFY(!info.GetIsFunResult());
        // Zero in both tables is the proof of the single transaction: whatever was inserted before
        // the failing row has been taken back.
        QCOMPARE(Count(db_, "tb_optimize_slab"), 0);
        QCOMPARE(Count(db_, "tb_optimize_slab_demand"), 0);
    }

    // Loading a job again does not connect it again: one change is answered once.
    void optimizeConnectedOnce()
    {
        XOptimizeEntity job;
        // Three loads with an empty map: nothing extra is asked for, yet each passes through the
        // code that connects the job's signals.
        for (int i = 0; i < 3; ++i)
            XOptimizeService::GetService().QueryParam({&job}, {});
        QCOMPARE(job.GetEntityState(), 0); // a new job stays new
        // The flag is cleared by hand, so that finding it set at the end can only come from the
        // change of the kerf width.
        job.SetIsOptimize(false);
        // The spy starts after the loads and the setter above, so it records nothing but the
        // answer to the next change.
        QSignalSpy optimized(&job, &XOptimizeEntity::SendOptimize);
        // Adding to the current value makes this a real change whatever width the new job started
        // with.
        job.SetKerfWidth(job.GetKerfWidth() + 3);
        // With a connection made on each of the three loads, this single change would be answered
        // more than once.
        QCOMPARE(optimized.count(), 1);
        QVERIFY(job.GetIsOptimize());
    }

    // "mpo": the newer job of a plan; a plan without jobs loses the one it held; a plan listed
    // twice keeps its job and a second plan object of the same id gets a copy (each job object
    // has one owner: ASan reports a job owned twice or left to nobody).
    void planJobs()
    {
        XMaterialPlanEntity withJobs;
        XMaterialPlanEntity without;
        // The plan is given a job that no table knows. Finding it gone afterwards shows that the
        // load clears old results as well as setting new ones.
        without.SetOptimizeEntity(new XOptimizeEntity);
        for (int i = 0; i < 2; ++i) {
            XOptimizeEntity job;
            job.SetName(QStringLiteral("job%1").arg(i));
            // The plan itself is never stored. It has its id from construction, and that id is all
            // the load needs to find the jobs.
            job.SetMaterialPlanId(withJobs.GetId());
            // job0 is created at 08:00 and job1 at 08:01, so job1 is the one the plan must
            // receive.
            job.SetCreatetime(At(i * 60));
            Store<XOptimizeService>(job);
        }
        qav::service::material::XMaterialPlanService::GetService().QueryParam(
            {&withJobs, &without, &withJobs}, XBeanTool::InitLoadMap({QStringLiteral("mpo")}));
        QVERIFY(withJobs.GetOptimizeEntity());
        QCOMPARE(withJobs.GetOptimizeEntity()->GetName(), QStringLiteral("job1"));
        // The loaded job has state 2, while the unsaved plans around it stay at 0: the state
        // belongs to each entity separately and a plan's does not follow from its job's.
        QCOMPARE(withJobs.GetOptimizeEntity()->GetEntityState(), 2);
        QVERIFY(!without.GetOptimizeEntity());
        QCOMPARE(without.GetEntityState(), 0); // the plans keep their state: new here

        // The copy keeps the id, so one query result now has to serve two plan objects.
        XMaterialPlanEntity twin(withJobs);
        qav::service::material::XMaterialPlanService::GetService().QueryParam(
            {&withJobs, &twin}, XBeanTool::InitLoadMap({QStringLiteral("mpo")}));
        QVERIFY(twin.GetOptimizeEntity() && withJobs.GetOptimizeEntity());
        // Different objects with the same id are required here. If both plans held one job object,
        // both would own it and it would be deleted twice.
        QVERIFY(twin.GetOptimizeEntity() != withJobs.GetOptimizeEntity());
        QCOMPARE(twin.GetOptimizeEntity()->GetId(), withJobs.GetOptimizeEntity()->GetId());
    }

    // A batch without drawings succeeds at once with progress 20 then 100.
    void batchMaterialsEmpty()
    {
        XBatchEntity batch;
        // The service is a singleton that other tests use as well, so the spy is made inside the
        // test and sees only the signals sent from here on.
        QSignalSpy progress(&XBatchService::GetService(), &XBatchService::SendInitProgress);
        QList<XMaterialEntity*> materials;
        XInfo info;
        XBatchService::GetService().GetMaterialByBatch(&batch, materials, info);
        QVERIFY(info.GetIsFunResult());
        QVERIFY(materials.isEmpty());
        QCOMPARE(progress.count(), 2);
        // The third signal argument carries the percentage.
        QCOMPARE(progress.at(0).at(2).toInt(), 20);
        QCOMPARE(progress.at(1).at(2).toInt(), 100);
        // The first argument must be equal in both signals, which is what ties them to the same
        // call.
        QCOMPARE(progress.at(0).at(0), progress.at(1).at(0));
    }

    // A failure in the second drawing empties the list (also of what the caller put there); a
    // broken formula points at the window-type editor; a drawing without its model is named.
    void batchMaterialsFailures()
    {
        // Enterprise and project are declared before the batch because locals are destroyed in
        // reverse order. The instances received their addresses, so both must still exist while
        // the batch and its drawings go away.
        XEnterpriseEntity enterprise;
        XProjectEntity project;
        XBatchEntity batch;
        auto* good = new XProcessDrawEntity;
        good->SetNumber(QStringLiteral("N1"));
        // This drawing has a model without formulas and passes, so the failure comes from the
        // second drawing, after work on the first has been done.
        good->SetDoorWindowEntity(Instance(enterprise, project, QStringLiteral("ok"), {}));
        auto* bad = new XProcessDrawEntity;
        bad->SetNumber(QStringLiteral("N2"));
        // The formula ends in an operator with nothing to apply it to, so it cannot be calculated.
        bad->SetDoorWindowEntity(Instance(enterprise, project, QStringLiteral("broken"), {QStringLiteral("var_a=1+*")}));
        batch.AppendProcessDraw(good);
        batch.AppendProcessDraw(bad);
        QSignalSpy progress(&XBatchService::GetService(), &XBatchService::SendInitProgress);
        // The list starts with an entry of the caller's own. An empty list afterwards therefore
        // means that it was cleared, not that it was never filled.
        QList<XMaterialEntity*> materials{new XMaterialEntity};
        XInfo info;
        XBatchService::GetService().GetMaterialByBatch(&batch, materials, info);
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(materials.isEmpty());
        QCOMPARE(info.GetCommandType(), 306);
        // The id is that of the window type, not of the drawing or the instance, since the formula
        // is corrected in the window type. The pointer "bad" is still usable because the batch
        // keeps its drawings after the failure.
        QCOMPARE(info.GetParam(QStringLiteral("curEntityId")).toString(), bad->GetDoorWindowEntity()->GetWindowTypeEntity()->GetId());
        // Only the beginning of the message is compared; what follows it depends on the formula
        // error.
        QVERIFY2(info.GetInfo().startsWith(QStringLiteral("查询生产批次物品，模型公式计算失败：")), qPrintable(info.GetInfo()));
        QCOMPARE(progress.count(), 1); // 20, no 100

        XBatchEntity unloaded;
        // This drawing has a number but no door/window instance, so there is no model to
        // calculate. The number in the message is what lets the user find it.
        auto* bare = new XProcessDrawEntity;
        bare->SetNumber(QStringLiteral("N9"));
        unloaded.AppendProcessDraw(bare);
        // The first call left the list empty, so it is filled again to repeat the check for this
        // other kind of failure.
        materials << new XMaterialEntity;
        // A fresh XInfo keeps the failure recorded by the first call from deciding the checks
        // below.
        XInfo missing;
        XBatchService::GetService().GetMaterialByBatch(&unloaded, materials, missing);
        QVERIFY(!missing.GetIsFunResult());
        QVERIFY(materials.isEmpty());
        QVERIFY2(missing.GetInfo().contains(QStringLiteral("N9")), qPrintable(missing.GetInfo()));
    }

    // Batches and bar jobs by the names a user types.
    void lookupsByName()
    {
        // The look-ups below follow the names downwards: enterprise, project, batch, and for a bar
        // job its own name as well. Each level therefore needs a stored row.
        XProjectEntity project(QStringLiteral("e1"), QStringLiteral("Proj"));
        Store<qav::service::customer::XProjectService>(project);
        XBatchEntity batch(QStringLiteral("e1"), project.GetId(), QStringLiteral("B1"));
        Store<XBatchService>(batch);
        XOptimizeEntity job;
        job.SetName(QStringLiteral("bars"));
        // The job carries only the batch id; the project name in the look-up is matched through
        // the batch.
        job.SetBatchId(batch.GetId());
        Store<XOptimizeService>(job);

        // The look-up returns an object that the caller owns, hence the unique_ptr.
        std::unique_ptr<XBatchEntity> found(XBatchService::GetService().GetEntityByProjectBatchName("e1", "Proj", "B1"));
        QVERIFY(found);
        QCOMPARE(found->GetId(), batch.GetId());
        // The project and batch names match, but the enterprise does not, so nothing may be found.
        QVERIFY(!XBatchService::GetService().GetEntityByProjectBatchName("e2", "Proj", "B1"));
        XResult<XBatchEntity> none;
        XBatchService::GetService().GetEntityByProjectBatchName("e1", "Proj", "B2", none);
        // In the form with XResult, "no such batch" is a successful query with an empty list.
        // Callers have to test the list too, not just isResult.
        QVERIFY(none.isResult);
        QVERIFY(none.list.isEmpty());

        XResult<XOptimizeEntity> bars;
        XOptimizeService::GetService().GetEntityByName("e1", "Proj", "B1", "bars", bars);
        QVERIFY(bars.isResult);
        QCOMPARE(bars.list.size(), 1);
        XResult<XOptimizeEntity> noBatch;
        XOptimizeService::GetService().GetEntityByName("e1", "Proj", "B9", "bars", noBatch);
        // For bar jobs a missing batch counts as a failure with its own message, unlike the empty
        // but successful result of the batch look-up above.
        QVERIFY(!noBatch.isResult);
        QCOMPARE(noBatch.info.GetInfo(), XLanguage::Tr(10233));
    }

    // Batches of one project each get their own copy of it ("bp") and their plans ("mp"); a plan
    // gets copies of its engineering job ("mpe") and batch ("mpb").
    void batchAndPlanKeys()
    {
        XProjectEntity project(QStringLiteral("e1"), QStringLiteral("Proj"));
        Store<qav::service::customer::XProjectService>(project);
        XEngineeringEntity job(QStringLiteral("e1"), project.GetId(), QStringLiteral("J"));
        Store<qav::service::customer::XEngineeringService>(job);
        XBatchEntity first(QStringLiteral("e1"), project.GetId(), QStringLiteral("B1"));
        XBatchEntity second(QStringLiteral("e1"), project.GetId(), QStringLiteral("B2"));
        Store<XBatchService>(first);
        Store<XBatchService>(second);
        XMaterialPlanEntity plan;
        // The plan belongs to the first batch only, so the second one shows what a batch without
        // plans receives.
        plan.SetBatchId(first.GetId());
        plan.SetEngineeringId(job.GetId());
        Store<qav::service::material::XMaterialPlanService>(plan);

        // Both batches go through one call with both keys, so the rows found have to be
        // distributed to the right batch by id.
        XBatchService::GetService().QueryParam({&first, &second}, XBeanTool::InitLoadMap({QStringLiteral("bp"), QStringLiteral("mp")}));
        QVERIFY(first.GetProjectEntity() && second.GetProjectEntity());
        // The batches share one project row but not one object, so each can release its copy
        // without affecting the other.
        QVERIFY(first.GetProjectEntity() != second.GetProjectEntity());
        QCOMPARE(second.GetProjectEntity()->GetId(), project.GetId());
        QCOMPARE(first.GetMaterialPlanList().size(), 1);
        QCOMPARE(first.GetMaterialPlanList().first()->GetId(), plan.GetId());
        QVERIFY(second.GetMaterialPlanList().isEmpty());
        QCOMPARE(second.GetEntityState(), 2);

        // The same links are now followed upwards, from the plan to its engineering job and its
        // batch, by the ids stored in the plan.
        qav::service::material::XMaterialPlanService::GetService().QueryParam(
            {&plan}, XBeanTool::InitLoadMap({QStringLiteral("mpe"), QStringLiteral("mpb")}));
        QVERIFY(plan.GetEngineeringEntity() && plan.GetBatchEntity());
        QCOMPARE(plan.GetEngineeringEntity()->GetId(), job.GetId());
        QCOMPARE(plan.GetBatchEntity()->GetId(), first.GetId());
        QCOMPARE(plan.GetEntityState(), 2);
    }

    // Process drawings: the drawing by number, its project through instance and job, and loading.
    void processDrawings()
    {
        XProjectEntity project(QStringLiteral("e1"), QStringLiteral("Proj"));
        Store<qav::service::customer::XProjectService>(project);
        XEngineeringEntity job(QStringLiteral("e1"), project.GetId(), QStringLiteral("J"));
        Store<qav::service::customer::XEngineeringService>(job);
        XDoorWindowEntity instance;
        // The instance names only its engineering job. The project is found by going from drawing
        // to instance, from there to the job and from the job to the project.
        instance.SetEngineeringId(job.GetId());
        Store<qav::service::doorwindow::XDoorWindowService>(instance);
        XBatchEntity batch(QStringLiteral("e1"), project.GetId(), QStringLiteral("B1"));
        Store<XBatchService>(batch);
        QList<XProcessDrawEntity*> drawings;
        for (int i = 0; i < 2; ++i) {
            auto* drawing = new XProcessDrawEntity;
            drawing->SetBatchId(batch.GetId());
            drawing->SetDoorWindowId(instance.GetId());
            drawing->SetNumber(QStringLiteral("N%1").arg(i));
            // The sort values run against the order of storing: N0 gets 1 and N1 gets 0. A batch
            // that loads by "sort" must therefore list N1 first, which is checked near the end.
            drawing->SetSort(1 - i);
            Store<XProcessDrawService>(*drawing);
            drawings << drawing;
        }
        XInfo info;
        // The drawing is found by its number within the batch, and the caller owns the returned
        // object, which is separate from the one in the list.
        std::unique_ptr<XProcessDrawEntity> byName(XProcessDrawService::GetService().GetEntityByName("e1", "Proj", "B1", "N1", info));
        QVERIFY(byName);
        QCOMPARE(byName->GetId(), drawings[1]->GetId());
        XInfo missing;
        QVERIFY(!XProcessDrawService::GetService().GetEntityByName("e1", "Proj", "B1", "N7", missing));
        // The message is compared in full, so it must stay in step with the service's text.
        QCOMPARE(missing.GetInfo(), QStringLiteral("未查询到加工图纸信息"));

        XResult<XProjectEntity> owner;
        // Only the drawing's id is passed in; the service reads every link of the chain from the
        // database.
        XProcessDrawService::GetService().GetProject(drawings[0]->GetId(), owner);
        QVERIFY(owner.isResult);
        QCOMPARE(owner.list.size(), 1);
        QCOMPARE(owner.list.first()->GetId(), project.GetId());

        // An empty map queries nothing and still marks the drawings loaded.
        XStatementCounter counter;
        XProcessDrawService::GetService().QueryParam(drawings, {});
        // The count is taken right after the call, before anything else in the test touches the
        // database.
        QCOMPARE(counter.GetCount(), 0);
        QCOMPARE(drawings[1]->GetEntityState(), 2);

        // Pictures in ascending "sort" and parameter values, each to its own drawing.
        for (int sort : {2, 0, 1}) {
            XProcessDrawImgEntity image;
            image.SetProcessDrawId(drawings[0]->GetId());
            // The pictures are stored with sort 2, 0, 1, which is neither ascending nor
            // descending, so the order 0, 1, 2 below cannot come from the order of storing.
            image.SetSort(sort);
            Store<XProcessDrawImgService>(image);
        }
        for (int i = 0; i < 2; ++i) {
            // The values 10 and 11 go to the second drawing while the pictures went to the first.
            // Each drawing must end up with one empty list, which would show rows given to the
            // wrong drawing.
            XProcessDrawParamValueEntity value(drawings[1]->GetId(), XBaseEntity::GetNewId(), 10 + i);
            Store<XProcessDrawParamValueService>(value);
        }
        XProcessDrawService::GetService().QueryParam(drawings, XBeanTool::InitLoadMap({QStringLiteral("pdi"), QStringLiteral("pdp")}));
        QList<int> sorts;
        for (const XProcessDrawImgEntity* image : drawings[0]->GetProcessDrawImgList())
            sorts << image->GetSort();
        QCOMPARE(sorts, (QList<int>{0, 1, 2}));
        QVERIFY(drawings[1]->GetProcessDrawImgList().isEmpty());
        QList<double> values;
        for (const XProcessDrawParamValueEntity* value : drawings[1]->GetParamValueList())
            values << value->GetValue();
        // The test makes no demand on the order of parameter values, so they are sorted before the
        // comparison, unlike the pictures.
        std::sort(values.begin(), values.end());
        QCOMPARE(values, (QList<double>{10, 11}));
        QVERIFY(drawings[0]->GetParamValueList().isEmpty());

        // Two drawings of one instance each get their own copy; with "pdb" the nested batch does
        // not load the drawings again.
        XProcessDrawService::GetService().QueryParam(
            drawings, XBeanTool::InitLoadMap({QStringLiteral("pdb"), QStringLiteral("pd"), QStringLiteral("dw")}));
        QVERIFY(drawings[0]->GetDoorWindowEntity() && drawings[1]->GetDoorWindowEntity());
        // Both drawings refer to the same stored instance, yet each must hold an object of its
        // own.
        QVERIFY(drawings[0]->GetDoorWindowEntity() != drawings[1]->GetDoorWindowEntity());
        QVERIFY(drawings[0]->GetBatchEntity());
        // "pd" is also the key with which the batch service loads its drawings, as the next step
        // shows. The map contains it here, so the empty list proves that it is not passed on to
        // the nested batch, which would otherwise lead back to the drawings.
        QVERIFY(drawings[0]->GetBatchEntity()->GetProcessDrawList().isEmpty());
        QCOMPARE(drawings[0]->GetEntityState(), 2);

        // A batch loads its drawings in ascending "sort".
        XBatchService::GetService().QueryParam({&batch}, XBeanTool::InitLoadMap({QStringLiteral("pd")}));
        QCOMPARE(batch.GetProcessDrawList().size(), 2);
        QCOMPARE(batch.GetProcessDrawList().first()->GetNumber(), QStringLiteral("N1"));

        // Removing the instance breaks the chain from drawing to project in the middle. The
        // drawing still exists, but its project can no longer be determined, and this is reported
        // as a failure with a message.
        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_door_window")));
        XResult<XProjectEntity> orphan;
        XProcessDrawService::GetService().GetProject(drawings[0]->GetId(), orphan);
        QVERIFY(!orphan.isResult);
        QCOMPARE(orphan.info.GetInfo(), XLanguage::Tr(10169));
        // The list holds plain pointers from the loop at the top and does not delete them itself.
        qDeleteAll(drawings);
    }

    // "wt": each semi-finished product gets its own copy of its window type; products keep their
    // state (new here) with or without the key.
    void semiFinishedModels()
    {
        XWindowTypeEntity model(QStringLiteral("e1"), NULL_STRING, QStringLiteral("W"), QStringLiteral("C"));
        Store<qav::service::doorwindow::XWindowTypeService>(model);
        XSemiFinishedEntity first;
        // Both products name the same window type, so one stored row has to be turned into two
        // objects.
        first.SetWindowTypeId(model.GetId());
        XSemiFinishedEntity second;
        second.SetWindowTypeId(model.GetId());
        XSemiFinishedEntity orphan;
        // A new id that no stored window type has: the product must come back without a model, and
        // the load of the others must not suffer.
        orphan.SetWindowTypeId(XBaseEntity::GetNewId());
        XSemiFinishedService::GetService().QueryParam({&first, &second, &orphan}, XBeanTool::InitLoadMap({QStringLiteral("wt")}));
        QVERIFY(first.GetWindowTypeEntity() && second.GetWindowTypeEntity());
        QVERIFY(first.GetWindowTypeEntity() != second.GetWindowTypeEntity());
        QCOMPARE(second.GetWindowTypeEntity()->GetName(), QStringLiteral("W"));
        QVERIFY(!orphan.GetWindowTypeEntity());
        // This product is loaded with an empty map, the case that marks process drawings as
        // loaded; here the state has to stay 0.
        XSemiFinishedEntity unloaded;
        XSemiFinishedService::GetService().QueryParam({&unloaded}, {});
        QCOMPARE(unloaded.GetEntityState(), 0);
        QCOMPARE(orphan.GetEntityState(), 0);
    }

    // General parameters: project values override defaults; a repeated name stops with a warning.
    void generalParameters()
    {
        const QString projectId = StoredProject();
        // The enterprise defaults are H = 10 and W = 20; creation times a minute apart keep H
        // before W.
        XCurrencyParamEntity h(QStringLiteral("e1"), QStringLiteral("H"), QString(), QStringLiteral("height"), 10);
        h.SetCreatetime(At(0));
        XCurrencyParamEntity w(QStringLiteral("e1"), QStringLiteral("W"), QString(), QStringLiteral("width"), 20);
        w.SetCreatetime(At(60));
        Store<XCurrencyParamService>(h);
        Store<XCurrencyParamService>(w);
        // The project's value refers to the parameter by id, not by name. It exists for W only, so
        // H has to fall back on its default.
        XProjectParamEntity own(w.GetId(), projectId, 25);
        Store<XProjectParamService>(own);
        QMap<QString, double> values;
        XInfo info;
        QVERIFY(XProjectParamService::GetService().GetParam("e1", projectId, values, info));
        // H = 10 is the enterprise default and W = 25 the project's value in place of 20.
        QCOMPARE(values, (QMap<QString, double>{{"H", 10}, {"W", 25}}));

        // The map already holds a W before the call. GetParam treats that as a conflict and
        // returns false, so callers should pass a map without names that the enterprise's
        // parameters use.
        QMap<QString, double> clash{{"W", 1}};
        XInfo warning;
        QVERIFY(!XProjectParamService::GetService().GetParam("e1", projectId, clash, warning));
        // The type tells a warning from other messages, and the text names the parameter in
        // conflict by its name W and its description "width".
        QCOMPARE(warning.GetType(), 3);
        QCOMPARE(warning.GetInfo(), XLanguage::Tr(10160) + XLanguage::Tr(10020) + ":" + XLanguage::Tr(54) + "=W,"
                                        + XLanguage::Tr(46) + "=width");

        QMap<QString, double> defaults{{"X", 1}};
        XCurrencyParamService::GetService().GetParamByDef(QStringLiteral("e1"), defaults);
        // No project takes part here, so W has its default of 20, and the entry X that was in the
        // map before is kept.
        QCOMPARE(defaults, (QMap<QString, double>{{"H", 10}, {"W", 20}, {"X", 1}}));
        XCurrencyParamEntity later(QStringLiteral("e1"), QStringLiteral("H"), QString(), QString(), 99);
        // This form works on the given parameters without an enterprise id. It replaces entries
        // that exist and the last one of a name wins: H goes from 10 over 10 to 99, where GetParam
        // would have stopped.
        XCurrencyParamService::GetService().GetParamByDef(defaults, {&h, &later});
        QCOMPARE(defaults.value("H"), 99.0);
    }

    // Series prices: a project row replaces the series' own price; other series keep their default.
    void seriesPrices()
    {
        const QString projectId = StoredProject();
        // The series' own prices, 100 and 200, are what a project pays as long as it has no price
        // of its own.
        XSeriesEntity a(QStringLiteral("e1"), NULL_STRING, QStringLiteral("A"));
        a.SetUnitPrice(100);
        XSeriesEntity b(QStringLiteral("e1"), NULL_STRING, QStringLiteral("B"));
        b.SetUnitPrice(200);
        Store<qav::service::doorwindow::XSeriesService>(a);
        Store<qav::service::doorwindow::XSeriesService>(b);
        // Unit-price rows carry no creation time: one row per series, and one for a series of
        // another enterprise, which is ignored.
        for (const QString& seriesId : {a.GetId(), XBaseEntity::GetNewId()}) {
            XProjectUnitPriceEntity row;
            row.SetProjectId(projectId);
            // The loop stores one row for series A and one for an id that no series has, both at
            // 120. Only the first may show in the result.
            row.SetSeriesId(seriesId);
            row.SetUnitPrice(120);
            Store<XProjectUnitPriceService>(row);
        }
        const QMap<QString, double> prices = XProjectUnitPriceService::GetService().GetSeriesUnitPrice("e1", projectId);
        // A takes 120 from the project row in place of its own 100, and B keeps 200. The row with
        // the unknown id adds no third entry.
        QCOMPARE(prices, (QMap<QString, double>{{a.GetId(), 120}, {b.GetId(), 200}}));
        // The result is built from the enterprise's series, so an enterprise without any gets an
        // empty map although the project has price rows.
        QVERIFY(XProjectUnitPriceService::GetService().GetSeriesUnitPrice("e9", projectId).isEmpty());
    }

    // "use": H counts twice in "H+H1" and the window type is listed once; a list of two
    // enterprises is counted against the first's series.
    void parameterUse()
    {
        XSeriesEntity series(QStringLiteral("e1"), NULL_STRING, QStringLiteral("S"));
        Store<qav::service::doorwindow::XSeriesService>(series);
        XSeriesEntity foreign(QStringLiteral("e2"), NULL_STRING, QStringLiteral("F"));
        Store<qav::service::doorwindow::XSeriesService>(foreign);
        const QList<std::pair<QString, QString>> models{{"W1", "x=H+H1"}, {"W2", "y=2"}, {"W3", "z=H"}};
        int sort = 0;
        for (const auto& [name, formula] : models) {
            XWindowTypeEntity model(QStringLiteral("e1"), series.GetId(), name, name);
            model.SetFormula(formula);
            // The ascending sort fixes the order of the window types, on which the text of the use
            // position depends: W1 is listed before W3.
            model.SetSort(sort++);
            Store<qav::service::doorwindow::XWindowTypeService>(model);
        }
        XWindowTypeEntity other(QStringLiteral("e2"), foreign.GetId(), QStringLiteral("O"), QStringLiteral("O"));
        // The formula contains G twice, so a count for the second enterprise's series would not be
        // zero.
        other.SetFormula(QStringLiteral("G+G"));
        Store<qav::service::doorwindow::XWindowTypeService>(other);
        XCurrencyParamEntity h(QStringLiteral("e1"), QStringLiteral("H"), QString(), QString(), 1);
        XCurrencyParamEntity g(QStringLiteral("e2"), QStringLiteral("G"), QString(), QString(), 1);
        // The order of the list matters: the enterprise of the first parameter, h, decides which
        // series are searched for both.
        XCurrencyParamService::GetService().QueryParam({&h, &g}, XBeanTool::InitLoadMap({QStringLiteral("use")}));
        // The name is found inside longer names too: "x=H+H1" gives 2, "y=2" gives 0 and "z=H"
        // gives 1, which makes 3.
        QCOMPARE(h.GetUseCount(), 3);
        QCOMPARE(h.GetUsePosition(), QStringLiteral("S->W1,S->W3"));
        QCOMPARE(g.GetUseCount(), 0);
        QCOMPARE(g.GetUsePosition(), QString());
        XCurrencyParamService::GetService().QueryParam({&h}, XBeanTool::InitLoadMap({QStringLiteral("other")}));
        // A load without the "use" key sets the count back, here from 3 to 0, so a count is valid
        // only after a load that asked for it.
        QCOMPARE(h.GetUseCount(), 0);
    }

    // A project's configurations: a material used twice gives its outlines to the first.
    void projectMaterials()
    {
        const QString projectId = StoredProject();
        // The material type is not stored. It is handed to the load below in the list of known
        // types, and materials are matched to it by its id.
        XMaterialTypeEntity type(QStringLiteral("e1"), QStringLiteral("T"), QStringLiteral("T"), QString(),
                                 qav::entity::material::XMT_LINE, QColor());
        XMaterialEntity material(QStringLiteral("e1"), type.GetId());
        Store<qav::service::material::XMaterialService>(material);
        // The type id of this material belongs to none of the types passed in, so it takes the
        // path for an unknown type.
        XMaterialEntity stray(QStringLiteral("e1"), XBaseEntity::GetNewId());
        Store<qav::service::material::XMaterialService>(stray);
        for (const QString& owner : {material.GetId(), material.GetId(), stray.GetId()}) {
            // Two outlines are stored for the first material and one for the stray one.
            XSectionPolylineEntity outline(QStringLiteral("e1"), NULL_STRING, owner, QStringLiteral("#ff000000"));
            Store<qav::service::material::XSectionPolylineService>(outline);
        }
        QList<QVariant> configurations;
        for (const QString& materialId : {material.GetId(), material.GetId(), stray.GetId()}) {
            XProjectMaterialEntity configuration;
            configuration.SetProjectId(projectId);
            configuration.SetMaterialId(materialId);
            configuration.SetIsEnable(true);
            // The size of the list grows with each pass, so the configurations are created at
            // 08:00, 08:01 and 08:02.
            configuration.SetCreatetime(At(configurations.size() * 60));
            Store<XProjectMaterialService>(configuration);
            configurations << configuration.GetId();
        }
        QList<XProjectMaterialEntity*> loaded = XProjectMaterialService::GetService().GetAllEntityByProject(projectId, {&type});
        QCOMPARE(loaded.size(), 3);
        QList<int> outlines;
        // A configuration without a material would show as -1, which keeps it apart from one whose
        // material merely has no outlines.
        for (XProjectMaterialEntity* configuration : loaded)
            outlines << (configuration->GetMaterialEntity() ? configuration->GetMaterialEntity()->GetSectionPolylineList().size() : -1);
        std::sort(outlines.begin(), outlines.end());
        // The first use of the shared material holds both outlines and its second use none. The
        // stray one also gives 0 and not -1, so its material is loaded, only without the outline
        // that is stored for it.
        QCOMPARE(outlines, (QList<int>{0, 0, 2})); // the stray material's type is unknown: none
        // The caller owns the configurations that GetAllEntityByProject returns.
        qDeleteAll(loaded);

        XResult<XMaterialEntity> used;
        XProjectMaterialService::GetService().GetMaterial(configurations, used);
        QVERIFY(used.isResult);
        // Three configuration ids lead to two materials, because the shared one is returned once.
        QCOMPARE(used.list.size(), 2);
        XResult<XMaterialEntity> nothing;
        // The result is set to true beforehand, so that false afterwards must have been written by
        // the call.
        nothing.isResult = true;
        XProjectMaterialService::GetService().GetMaterial(XBaseEntity::GetNewId(), nothing);
        QVERIFY(!nothing.isResult);
    }

    // A series without project materials takes one starter material per type, priced and cut as
    // the material's parameters say; a series with records, and a second call, add nothing.
    void starterMaterials()
    {
        using qav::entity::material::XMaterialParamEntity;
        using qav::entity::material::XMaterialParamValueEntity;
        const QString projectId = StoredProject();
        XMaterialTypeEntity profile(QStringLiteral("e1"), QStringLiteral("PKK"), QStringLiteral("框"), QString(),
                                    qav::entity::material::XMT_LINE, QColor(Qt::white));
        XMaterialTypeEntity glass(QStringLiteral("e1"), QStringLiteral("BL"), QStringLiteral("玻璃"), QString(),
                                  qav::entity::material::XMT_SLAB, QColor(Qt::blue));
        // Price and stock length are recognised by the parameter names that XProjectMaterialEntity
        // defines. The defaults of the type, 0 and 6000, differ from the frame's own values below,
        // so the test can tell which were used.
        auto* price = new XMaterialParamEntity(profile.GetId(), XProjectMaterialEntity::PRICE_PARAM,
                                               qav::entity::material::XMPPT_FIXED, qav::entity::material::XMPVT_NUMBER,
                                               QStringLiteral("0"), QString(), 2);
        auto* stock = new XMaterialParamEntity(profile.GetId(), XProjectMaterialEntity::STOCK_LENGTH_PARAM,
                                               qav::entity::material::XMPPT_FIXED, qav::entity::material::XMPVT_NUMBER,
                                               QStringLiteral("6000"), QString(), 1);
        // The type takes the parameters over; the pointers are kept only to read their ids for the
        // values below.
        profile.AppendMaterialParam(price).AppendMaterialParam(stock);
        // The glass type has a price but no stock length parameter, which tests what length a
        // record gets when the parameters give none.
        auto* glassPrice = new XMaterialParamEntity(glass.GetId(), XProjectMaterialEntity::PRICE_PARAM,
                                                    qav::entity::material::XMPPT_FIXED, qav::entity::material::XMPVT_NUMBER,
                                                    QStringLiteral("0"), QString(), 1);
        glass.AppendMaterialParam(glassPrice);
        XMaterialEntity frame(QStringLiteral("e1"), profile.GetId());
        // Values are tied to a parameter by its id: the frame costs 96 and is cut from lengths of
        // 5800.
        frame.AppendMaterialParamValue(new XMaterialParamValueEntity(frame.GetId(), price->GetId(), QStringLiteral("96")));
        frame.AppendMaterialParamValue(new XMaterialParamValueEntity(frame.GetId(), stock->GetId(), QStringLiteral("5800")));
        // A second material of the profile type. Only one per type is taken, so it must be passed
        // over, having come after "frame" in the list.
        XMaterialEntity secondFrame(QStringLiteral("e1"), profile.GetId());
        XMaterialEntity pane(QStringLiteral("e1"), glass.GetId());
        pane.AppendMaterialParamValue(new XMaterialParamValueEntity(pane.GetId(), glassPrice->GetId(), QStringLiteral("95.5")));
        XMaterialEntity unknown(QStringLiteral("e1"), XBaseEntity::GetNewId());
        // The material of unknown type stands first, so skipping it must not end the work on those
        // behind it. Of the four, "frame" is taken for the profile and "pane" for the glass.
        const QList<XMaterialEntity*> starters{&unknown, &frame, &secondFrame, &pane};
        const QString series = XBaseEntity::GetNewId();
        auto& service = XProjectMaterialService::GetService();
        XInfo info;
        QVERIFY2(service.AppendStarterMaterials(projectId, series, starters, {&profile, &glass}, info), qPrintable(info.GetInfo()));
        QCOMPARE(info.GetParam(QStringLiteral("addedCount")).toInt(), 2);
        // (read back through the service: the text of each stored record, cheapest first)
        const auto stored = [&](const QString& seriesId) {
            // The result is read afresh on each call, so the same lambda can compare the state
            // before and after a repeated call.
            XResult<XProjectMaterialEntity> held;
            service.GetAll(QStringLiteral("project_id"), QVariant(projectId), QStringLiteral("series_id"), QVariant(seriesId),
                           held, QStringLiteral("unit_price"), false);
            QStringList list;
            for (const XProjectMaterialEntity* record : held.list)
                list << QStringLiteral("%1:%2:%3:%4:%5")
                            .arg(record->GetMaterialId())
                            .arg(record->GetUnitPrice())
                            .arg(record->GetDefOptimizeLength())
                            .arg(int(record->GetIsDef()))
                            .arg(int(record->GetIsEnable()));
            return list;
        };
        // Each text reads material, price, length, default flag, enabled flag. The pane at 95.5
        // comes before the frame at 96 because of the order by price, and it has 6000 although its
        // type defines no stock length.
        const QStringList expected{pane.GetId() + QStringLiteral(":95.5:6000:1:1"), frame.GetId() + QStringLiteral(":96:5800:1:1")};
        QCOMPARE(stored(series), expected);
        QVERIFY2(service.AppendStarterMaterials(projectId, series, starters, {&profile, &glass}, info), qPrintable(info.GetInfo()));
        // The same XInfo is used again, so the count has to be written as 0 and must not keep the
        // 2 of the first call.
        QCOMPARE(info.GetParam(QStringLiteral("addedCount")).toInt(), 0);
        QCOMPARE(stored(series), expected);

        // A series the user has configured keeps its one record.
        const QString configured = XBaseEntity::GetNewId();
        // The record uses the material that the starter selection passes over, so it cannot be
        // mistaken for one that was added.
        XProjectMaterialEntity own(projectId, configured, secondFrame.GetId(), true, true);
        Store<XProjectMaterialService>(own);
        QVERIFY2(service.AppendStarterMaterials(projectId, configured, starters, {&profile, &glass}, info), qPrintable(info.GetInfo()));
        QCOMPARE(info.GetParam(QStringLiteral("addedCount")).toInt(), 0);
        // Had the starters been added as well, the series would now hold three records.
        QCOMPARE(stored(configured).size(), 1);
    }

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    {
        // The suites run one after the other in separate blocks, so the first one's database
        // object is destroyed before the second suite is created.
        TestProduceServices sqlite(XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestProduceServices mysql(XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    // The sum of failed tests from both runs becomes the exit code, so a failure on either
    // database is reported to the test runner.
    return failed;
}

#include "tst_produce_services.moc"
