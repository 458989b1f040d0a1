// Customers, enterprises, projects, engineering jobs and material plans on a real database:
// round trips with hostile text, honest save outcomes, and plan generation that replaces the
// stored plan all or nothing. Built once for SQLite and once for MariaDB.
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/repository/x_hand_query.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_item_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_service.h"
#include "api_cpp/service/jxc/x_warehouse_location_service.h"
#include "api_cpp/service/material/x_material_plan_service.h"
#include "api_cpp/service/produce/x_currency_cost_service.h"
#include "api_cpp/service/produce/x_project_cost_service.h"
#include "api_cpp/service/produce/x_project_unit_price_service.h"
#include "x_test_database.h"
#include <QMetaProperty>
#include <QSignalSpy>
#include "x_test_seed.h"
#include <QtTest>
#include <functional>
#include <memory>

using namespace qav::core;
using namespace qav::entity::customer;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::material::XMaterialTypeEntity;

namespace {

// Handed to db_.Open in initTestCase, the same list for both database engines.
const QStringList CLASSES{"XCustomerEntity", "XEnterpriseEntity", "XProjectEntity", "XEngineeringEntity",
                          "XMaterialPlanEntity", "XReturnsExchangesEntity", "XReturnsExchangesItemEntity",
                          "XApplyCostItemEntity", "XMaterialEntity",
                          "XWarehouseLocationEntity", "XProjectCostEntity", "XProjectUnitPriceEntity",
                          "XCurrencyCostEntity", "XInStorageItemEntity", "XOptimizeEntity"};

// Mixes both kinds of quote, single and double backslashes, a statement break, three comment
// openers, LIKE wildcards and non-ASCII letters. A value that is escaped wrongly on the way in, or
// decoded wrongly on the way out, no longer equals itself in CompareColumns.
const QString HOSTILE = QStringLiteral("O'Brien \"q\" \\ back\\\\slash; DROP TABLE tb_customer; -- c /* m */ # h %_ 客户");
// Doubles as the id of the owner records stored in returnsAndLocations, so a reference that Fill
// writes there points at an existing row.
const QString HOSTILE_ID = QStringLiteral("i'd\\\";-- /*#");

// Every column but the identity ones gets hostile text (short hostile ids for references) or a
// number that differs from the default.
void Fill(XBaseEntity& entity)
{
    // The columns come from the entity's own mapping and are set through Qt's property system, so
    // a newly mapped column is covered without touching this function. A column whose type has no
    // case below fails the test instead of being skipped.
    const QMetaObject* meta = entity.metaObject();
    for (const QString& column : entity.GetMappingProperties()) {
        // The id stays as the constructor made it, because RoundTrip reads the record back by it.
        if (column == QLatin1String("id") || column == QLatin1String("createtime"))
            continue;
        // For a column without a matching property indexOfProperty gives -1, the resulting
        // property is invalid, its type matches no case and the default branch reports the column.
        const QMetaProperty property = meta->property(meta->indexOfProperty(column.toLatin1().constData()));
        QVariant value;
        switch (int(property.userType())) {
        case QMetaType::QString:
            // The column name is appended so that two text columns hold different values: if a
            // statement swapped them, the comparison would notice. A column ending in _id gets the
            // bare id text, which has to match a stored owner exactly.
            value = column.endsWith(QLatin1String("_id")) ? HOSTILE_ID : HOSTILE + column;
            break;
        case QMetaType::Int:
            value = -37;
            break;
        case QMetaType::Double:
            // The fraction .5625 is 9/16, which a binary double holds exactly, so the later
            // comparison with == needs no tolerance.
            value = 1234.5625;
            break;
        case QMetaType::Bool:
            value = false;
            break;
        case QMetaType::QDateTime:
            // A leap day with a time that has no milliseconds.
            value = QDateTime(QDate(2024, 2, 29), QTime(23, 58, 7));
            break;
        default:
            QFAIL(qPrintable(QStringLiteral("no test value for ") + column));
        }
        // write returns false when the property has no setter or refuses the value, so a mapped
        // column that cannot be set is reported here by name.
        QVERIFY2(property.write(&entity, value), qPrintable(column));
    }
}

void CompareColumns(const XBaseEntity& loaded, const XBaseEntity& saved)
{
    // The saved side supplies the column list; a property missing on the loaded side reads as an
    // invalid QVariant and fails the comparison.
    for (const QString& column : saved.GetMappingProperties()) {
        const QVariant expected = saved.property(column.toLatin1().constData());
        const QVariant actual = loaded.property(column.toLatin1().constData());
        // Times are compared as text in the entity's own format, so parts that the format leaves
        // out do not count as a difference.
        if (expected.userType() == QMetaType::QDateTime)
            QCOMPARE(actual.toDateTime().toString(XBaseEntity::DATETIME_FORMAT),
                     expected.toDateTime().toString(XBaseEntity::DATETIME_FORMAT));
        else
            QVERIFY2(actual == expected, qPrintable(saved.GetTableName() + QLatin1Char(' ') + column + QLatin1Char('=')
                                                    + actual.toString() + QStringLiteral(" expected ")
                                                    + expected.toString()));
    }
}

// Saves a filled record with its own Save, reads it back, changes the name and does it again.
template <typename T, typename S>
void RoundTrip(S& service)
{
    // T needs a default constructor, Save, SetName and GetId, and S a Get that takes an id and
    // returns a pointer the caller owns.
    T record;
    Fill(record);
    // The records it belongs to are stored: a row is written only under them.
    QVERIFY(qav::test::StoreOwnersOf(record));
    XInfo info;
    QVERIFY2(record.Save(info), qPrintable(record.GetTableName() + QLatin1Char(' ') + info.GetInfo()));
    std::unique_ptr<T> loaded(service.Get(record.GetId()));
    QVERIFY2(loaded, qPrintable(record.GetTableName()));
    CompareColumns(*loaded, record);
    // The second save starts from the object that came out of the database, not from the one built
    // here, and must land on the same row, since the reread uses the original id. The comparison
    // is then against the loaded object, which carries the changed name.
    loaded->SetName(HOSTILE + QStringLiteral(" again"));
    XInfo update;
    QVERIFY2(loaded->Save(update), qPrintable(update.GetInfo()));
    std::unique_ptr<T> reloaded(service.Get(record.GetId()));
    QVERIFY(reloaded);
    CompareColumns(*reloaded, *loaded);
}

// What a window type yields when collected: material id, type id, length, width, left, right,
// symmetric, bar-optimised.
struct Piece
{
    // The tests fill this by position, so the order of the fields matters. {"BAR", w->line, 6000,
    // 0, 0, 1, false, true} means length 6000, width 0, left 0, right 1, not symmetric,
    // bar-optimised; a shorter list such as {"L", w->line, 1200, 0, 0, 2} leaves both flags false.
    QString id;
    QString type;
    double length = 0;
    double width = 0;
    int left = 0;
    int right = 0;
    bool symmetric = false;
    bool optimize = false;
};

// Returns a new object that belongs to whoever takes the list it is put in. The bar-optimise flag
// is not set on the material itself but on the project material attached to it.
XMaterialEntity* Make(const Piece& piece)
{
    auto* material = new XMaterialEntity();
    material->SetId(piece.id);
    material->SetTypeId(piece.type);
    material->SetLength(piece.length);
    material->SetWidth(piece.width);
    material->SetLeftAmound(piece.left);
    material->SetRightAmound(piece.right);
    material->SetIsSymmetric(piece.symmetric);
    auto* projectMaterial = new qav::entity::produce::XProjectMaterialEntity();
    projectMaterial->SetIsOptimizeLine(piece.optimize);
    material->SetProjectMaterialEntity(projectMaterial);
    return material;
}

// A source that evaluates every window type but those in `failing`, and collects the pieces
// listed for each window type.
XMaterialPlanSource Source(const QMap<XWindowTypeEntity*, QList<Piece>>& pieces, const QList<XWindowTypeEntity*>& failing,
                           int* evaluations = nullptr)
{
    // Both callbacks capture the map and the list by value, so the source stays usable after the
    // caller's containers change or go away. The counter is captured as a pointer and has to
    // outlive the source.
    XMaterialPlanSource source;
    source.evaluate = [failing, evaluations](XWindowTypeEntity* windowType, XInfo& info) {
        if (evaluations)
            ++*evaluations;
        const bool ok = !failing.contains(windowType);
        // A callback returns nothing: success or failure travels through the info object, so each
        // path has to set the result.
        info.SetIsFunResult(ok);
        if (!ok)
            info.Append(QStringLiteral("公式错误"));
    };
    source.collect = [pieces](XWindowTypeEntity* windowType, QList<XMaterialEntity*>& list, XInfo& info) {
        // A window type missing from the map yields an empty list, which counts as a successful
        // collection of nothing.
        for (const Piece& piece : pieces.value(windowType))
            list.append(Make(piece));
        info.SetIsFunResult(true);
    };
    return source;
}

} // namespace

// One database serves the whole class: it is opened once and reset before each test function and
// each data row. Tests here drop tables, and later ones use those tables again, so they depend on
// the reset bringing them back.
class TestCustomerPersistence : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;

    // An enterprise with the four material kinds, a project and a job holding `count` instances.
    struct World
    {
        // The enterprise is held by value, while the project, the job and the window types are
        // plain pointers to objects hung beneath it. World does not delete them itself, and they
        // must not be used after it is gone.
        XEnterpriseEntity enterprise;
        XProjectEntity* project = nullptr;
        XEngineeringEntity* job = nullptr;
        QList<XWindowTypeEntity*> windowTypes;
        QString line, sheet, count, liquid;
    };
    std::unique_ptr<World> MakeWorld(int instances)
    {
        auto world = std::make_unique<World>();
        // The position in this array is the kind number given to SetType: 0 is line, 1 sheet, 2
        // count and 3 liquid. The expected amounts rest on this order, since the kind decides
        // whether length, area or pieces are summed.
        QString* ids[] = {&world->line, &world->sheet, &world->count, &world->liquid};
        for (int kind = 0; kind < 4; ++kind) {
            auto* type = new XMaterialTypeEntity();
            type->SetType(kind);
            *ids[kind] = type->GetId();
            world->enterprise.AppendMaterialType(type);
        }
        // The ids passed to the constructors link the records in the database, and the Append
        // calls link them in memory. Generation needs the second kind too: without loaded parents
        // it refuses, as generationNeedsItsParents shows.
        world->project = new XProjectEntity(world->enterprise.GetId(), QStringLiteral("Tower"));
        world->enterprise.AppendProject(world->project);
        world->job = new XEngineeringEntity(world->enterprise.GetId(), world->project->GetId(), QStringLiteral("B1"));
        world->project->AppendEngineering(world->job);
        // The project and its job are stored: plan lines are written only under a stored job.
        qav::test::StoreAsNew<qav::core::XBaseEntity>({world->project, world->job});
        // The instances are added after the store call and exist in memory only. Their names C1,
        // C2 and so on, together with the job name B1, form the place that error texts mention,
        // such as B1-C1.
        for (int i = 0; i < instances; ++i) {
            auto* doorWindow = new XDoorWindowEntity();
            doorWindow->SetName(QStringLiteral("C%1").arg(i + 1));
            auto* windowType = new XWindowTypeEntity();
            doorWindow->SetWindowTypeEntity(windowType);
            world->windowTypes.append(windowType);
            world->job->AppendDoorWindow(doorWindow);
        }
        return world;
    }

    // Counts what the database holds, independent of the list the job keeps in memory, so a test
    // can check the two separately.
    int PlanRows(const QString& jobId)
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_plan WHERE engineering_id=")
                          + XHandQuery::Quote(jobId))
            .toInt();
    }

    // A stored plan of two lines held by the job.
    void StoreOldPlan(XEngineeringEntity* job)
    {
        // Both material ids start with "old", which lets a test look for leftovers with LIKE
        // 'old%'. The same objects are saved and then handed to the job, so database and memory
        // agree before generation starts.
        QList<XMaterialPlanEntity*> lines{
            new XMaterialPlanEntity(0, job->GetId(), QStringLiteral("old1"), 0, 0, 1, 0, false, QString()),
            new XMaterialPlanEntity(0, job->GetId(), QStringLiteral("old2"), 0, 0, 2, 0, false, QString())};
        XInfo info;
        QVERIFY(qav::service::material::XMaterialPlanService::GetService().SaveList(lines, false, info));
        job->SetMpList(lines);
        QCOMPARE(PlanRows(job->GetId()), 2);
    }

    // Keeps the order of the lines, so comparing with an expected list also checks their sequence.
    static QStringList MaterialIds(const QList<XMaterialPlanEntity*>& lines)
    {
        QStringList ids;
        for (const XMaterialPlanEntity* line : lines)
            ids << line->GetMaterialId();
        return ids;
    }

private slots:
    void initTestCase()
    {
        QString why;
#if defined(QAV_TEST_MYSQL)
        QVERIFY2(db_.Open(XDST_MYSQL, QStringLiteral("customer"), CLASSES, &why), qPrintable(why));
#else
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("customer"), CLASSES, &why), qPrintable(why));
#endif
    }

    // Qt Test calls this before each test function and before each row of a data-driven one.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    void cleanupTestCase() { db_.Close(); }

    void roundTripsOfTheFourRecords()
    {
        RoundTrip<XCustomerEntity>(qav::service::customer::XCustomerService::GetService());
        RoundTrip<XProjectEntity>(qav::service::customer::XProjectService::GetService());
        RoundTrip<XEngineeringEntity>(qav::service::customer::XEngineeringService::GetService());
        // The enterprise is checked apart from the template: it is saved once through its service,
        // with the hostile text as its name, and read back by id.
        XEnterpriseEntity enterprise(QStringLiteral("u1"), HOSTILE);
        enterprise.SetEmployeesCount(12);
        XInfo info;
        QVERIFY(qav::service::customer::XEnterpriseService::GetService().Save(&enterprise, false, info));
        std::unique_ptr<XEnterpriseEntity> loaded(
            qav::service::customer::XEnterpriseService::GetService().Get(enterprise.GetId()));
        QVERIFY(loaded);
        CompareColumns(*loaded, enterprise);
    }

    // A returns document and its lines go in one transaction; a failing line leaves no document.
    void returnsAndLocations()
    {
        // The document the filled line names and the batch the filled location names: each is
        // stored only under its owner.
        qav::entity::jxc::XReturnsExchangesEntity owner(QStringLiteral("e"), QStringLiteral("u"), QString());
        // Fill writes HOSTILE_ID into the reference columns, so the document must carry exactly
        // this id before the line's round trip can store anything. The batch below serves the
        // location in the same way.
        owner.SetId(HOSTILE_ID);
        XInfo stored;
        QVERIFY2(owner.Save(stored), qPrintable(stored.GetInfo()));
        qav::entity::jxc::XInStorageItemEntity batch;
        batch.SetId(HOSTILE_ID);
        QVERIFY2(batch.Save(stored), qPrintable(stored.GetInfo()));
        RoundTrip<qav::entity::jxc::XReturnsExchangesItemEntity>(
            qav::service::jxc::XReturnsExchangesItemService::GetService());
        RoundTrip<qav::entity::jxc::XWarehouseLocationEntity>(qav::service::jxc::XWarehouseLocationService::GetService());
        RoundTrip<qav::entity::jxc::XReturnsExchangesEntity>(qav::service::jxc::XReturnsExchangesService::GetService());
        RoundTrip<qav::entity::produce::XProjectCostEntity>(qav::service::produce::XProjectCostService::GetService());
        RoundTrip<qav::entity::produce::XProjectUnitPriceEntity>(qav::service::produce::XProjectUnitPriceService::GetService());
        RoundTrip<qav::entity::produce::XCurrencyCostEntity>(qav::service::produce::XCurrencyCostService::GetService());

        qav::entity::jxc::XReturnsExchangesEntity document(QStringLiteral("e"), QStringLiteral("u"), QString());
        document.AppendItem(new qav::entity::jxc::XReturnsExchangesItemEntity(document.GetId(), QStringLiteral("in1")));
        // A null entry in the list must be passed over: the save still succeeds and exactly one
        // line row is written.
        document.AppendItem(nullptr);
        XInfo info;
        QVERIFY2(document.Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_returns_exchanges_item WHERE returns_exchanges_id=")
                            + XHandQuery::Quote(document.GetId())).toInt(), 1);

        // With the line table gone the document row could still be written, but its line cannot.
        // Save has to report failure, and the count of 0 below shows that the document row was
        // taken back as well.
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_returns_exchanges_item")));
        qav::entity::jxc::XReturnsExchangesEntity broken(QStringLiteral("e"), QStringLiteral("u"), QString());
        broken.AppendItem(new qav::entity::jxc::XReturnsExchangesItemEntity(broken.GetId(), QStringLiteral("in2")));
        XInfo failed;
        QVERIFY(!broken.Save(failed));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_returns_exchanges WHERE id=")
                            + XHandQuery::Quote(broken.GetId())).toInt(), 0);

        // Amounts in the base unit: a known unit multiplies, the null marker or a stranger does not.
        qav::entity::material::XMaterialExtendUnitEntity box;
        // One box holds 6 base units, so 2 boxes give 12 and 3 give 18. The first check runs
        // before a unit id is set, and the amount stays 2.
        box.SetConversionRate(6);
        qav::entity::jxc::XWarehouseLocationEntity location;
        location.SetAmound(2);
        QCOMPARE(location.GetAmoundByUnit({&box}), 2.0);
        location.SetUnitId(box.GetId());
        QCOMPARE(location.GetAmoundByUnit({&box}), 12.0);
        qav::entity::jxc::XReturnsExchangesItemEntity line;
        line.SetAmound(3).SetUnitId(box.GetId());
        QCOMPARE(line.GetAmoundByUnit({&box}), 18.0);
        QCOMPARE(line.GetAmoundByUnit({}), 0.0); // its unit not loaded: counts nothing
    }

    // With its table gone, each record's Save says so instead of claiming success.
    void saveReportsTheDatabaseOutcome()
    {
        XCustomerEntity customer;
        XProjectEntity project;
        XEngineeringEntity job;
        const QList<QPair<QString, XBaseEntity*>> records{
            {"tb_customer", &customer}, {"tb_project", &project}, {"tb_engineering", &job}};
        for (const auto& record : records) {
            // Each table is dropped just before its own record is saved, and the table name is the
            // message if that Save claims success.
            QVERIFY(db_.Exec(QStringLiteral("DROP TABLE ") + record.first));
            XInfo info;
            QVERIFY2(!record.second->Save(info), qPrintable(record.first));
        }
    }

    // Lines of one id sum (1200 × 2 + 800 × 3 → 4.8 m); a sheet 1000 × 500 × 4 → 2.0 m²; a
    // symmetric count left 1 right 2 → 3 with its split; bar-optimised lines go to the caller.
    void generationBuildsAndStoresThePlan()
    {
        auto w = MakeWorld(2);
        StoreOldPlan(w->job);
        QMap<XWindowTypeEntity*, QList<Piece>> pieces;
        // BAR has the same line type as L, but its bar-optimise flag keeps it out of the plan: it
        // comes back in the materialList parameter instead.
        pieces[w->windowTypes[0]] = {{"L", w->line, 1200, 0, 0, 2}, {"S", w->sheet, 1000, 500, 0, 4},
                                     {"BAR", w->line, 6000, 0, 0, 1, false, true}};
        // L appears in both window types and must end up as one line. X names a type the
        // enterprise does not have and must produce no line, without making the generation fail.
        pieces[w->windowTypes[1]] = {{"K", w->count, 0, 0, 1, 2, true}, {"L", w->line, 800, 0, 0, 3},
                                     {"Q", w->liquid, 0, 0, 0, 5}, {"X", QStringLiteral("unknown type"), 1, 1, 1, 1}};
        // A spy records only what is emitted after its creation, so it has to exist before the
        // generation starts.
        QSignalSpy progress(w->job, &XBaseEntity::SendInitProgress);
        XInfo info;
        w->job->GenerateMaterialPlan(info, Source(pieces, {}));
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        // Lines stand in the order in which their ids are first met; the second L is added to the
        // existing line and does not move it.
        QCOMPARE(MaterialIds(w->job->GetMpList()), (QStringList{"L", "S", "K", "Q"}));
        const auto& plan = w->job->GetMpList();
        QCOMPARE(plan[0]->GetAmound(), 4.8);
        QVERIFY(!plan[0]->GetIsOptimizeLine());
        // Lengths are in millimetres and the sheet amount in square metres: 1.0 × 0.5 × 4 = 2.0.
        QCOMPARE(plan[1]->GetAmound(), 2.0);
        QCOMPARE(plan[2]->GetAmound(), 3.0);
        // The amount of a symmetric piece is the sum of left and right, 1 + 2 = 3; the remark
        // keeps the split, here one left-opening and two right-opening.
        QCOMPARE(plan[2]->GetRemark(), QStringLiteral("左开1右开2"));
        QCOMPARE(plan[3]->GetAmound(), 5.0);
        // Four new rows and no old ones: the two stored lines are replaced, not added to.
        QCOMPARE(PlanRows(w->job->GetId()), 4);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT remark FROM tb_material_plan WHERE material_id='K'")).toString(),
                 QStringLiteral("左开1右开2"));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_plan WHERE material_id LIKE 'old%'")).toInt(), 0);
        const auto bars = info.GetParam(QStringLiteral("materialList")).value<QList<XMaterialEntity*>>();
        QCOMPARE(bars.size(), 1);
        QCOMPARE(bars.first()->GetId(), QStringLiteral("BAR"));
        // The materials in the parameter belong to the caller, who deletes them.
        qDeleteAll(bars);
        QList<int> steps;
        for (const auto& signal : progress)
            steps << signal.at(2).toInt();
        // The third signal argument is the progress value. The whole sequence is pinned, so an
        // added, dropped or reordered report fails here.
        QCOMPARE(steps, (QList<int>{10, 40, 50, 60, 70, 80}));
    }

    void generationWithoutInstances()
    {
        auto w = MakeWorld(0);
        StoreOldPlan(w->job);
        XInfo info;
        // A job without instances is a success, not an error: the two stored lines are replaced by
        // an empty plan, and materialList is still present, though empty, so a caller can read it
        // without a special case.
        w->job->GenerateMaterialPlan(info, Source({}, {}));
        QVERIFY(info.GetIsFunResult());
        QVERIFY(w->job->GetMpList().isEmpty());
        QCOMPARE(PlanRows(w->job->GetId()), 0);
        QVERIFY(info.GetParamsMap().contains(QStringLiteral("materialList")));
        QVERIFY(info.GetParam(QStringLiteral("materialList")).value<QList<XMaterialEntity*>>().isEmpty());
    }

    // A failing evaluation, collection or save leaves the old plan in the database and in memory.
    void failedGenerationKeepsTheOldPlan_data()
    {
        // The number selects the step that fails: 0 the evaluation, 1 the collection, 2 the
        // database insert.
        QTest::addColumn<int>("failure");
        QTest::newRow("second window type fails") << 0;
        QTest::newRow("collection fails") << 1;
        QTest::newRow("insert fails") << 2;
    }
    void failedGenerationKeepsTheOldPlan()
    {
        QFETCH(int, failure);
        auto w = MakeWorld(2);
        StoreOldPlan(w->job);
        // A copy of the pointers, not of the lines. The comparison below therefore demands the
        // very same objects in the same order, and reading their ids afterwards needs them to be
        // still alive.
        const QList<XMaterialPlanEntity*> old = w->job->GetMpList();
        QMap<XWindowTypeEntity*, QList<Piece>> pieces;
        // The first window type is good in all three cases and already yields a plan line and a
        // bar, so the failure comes when there is partial work to discard.
        pieces[w->windowTypes[0]] = {{"L", w->line, 1200, 0, 0, 2}, {"BAR", w->line, 6000, 0, 0, 1, false, true}};
        pieces[w->windowTypes[1]] = {{"bad", w->count, 0, 0, 0, 1}};
        XMaterialPlanSource source = Source(pieces, failure == 0 ? QList<XWindowTypeEntity*>{w->windowTypes[1]}
                                                                 : QList<XWindowTypeEntity*>{});
        if (failure == 1) {
            // The original callback is copied first because source.collect is overwritten. The
            // wrapper runs it before reporting failure, so the list already holds a material when
            // the error arrives.
            const auto collect = source.collect;
            source.collect = [collect, second = w->windowTypes[1]](XWindowTypeEntity* t, QList<XMaterialEntity*>& l, XInfo& i) {
                collect(t, l, i);
                if (t == second) {
                    i.SetIsFunResult(false);
                    i.Append(QStringLiteral("物品缺失"));
                }
            };
        }
        if (failure == 2) {
            // The trigger refuses just the material 'bad', so the line for L can be inserted while
            // the other one fails. Both the removal of the old rows and any new row must then be
            // undone. The two engines need different syntax to raise an error from a trigger.
            const QString trigger = db_.GetIsMySql()
                ? QStringLiteral("CREATE TRIGGER no_bad BEFORE INSERT ON tb_material_plan FOR EACH ROW BEGIN "
                                 "IF NEW.material_id = 'bad' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'; "
                                 "END IF; END")
                : QStringLiteral("CREATE TRIGGER no_bad BEFORE INSERT ON tb_material_plan WHEN NEW.material_id = 'bad' "
                                 "BEGIN SELECT RAISE(ABORT, 'no'); END");
            QString why;
            QVERIFY2(db_.Exec(trigger, &why), qPrintable(why));
        }
        XInfo info;
        w->job->GenerateMaterialPlan(info, source);
        // Dropped before the checks, since a failing check leaves the test at once and the trigger
        // would stay behind.
        if (failure == 2)
            QVERIFY(db_.Exec(QStringLiteral("DROP TRIGGER no_bad")));
        QVERIFY(!info.GetIsFunResult());
        // Memory is checked as well as the table: the job may swap its list only after the new
        // plan has been stored.
        QCOMPARE(w->job->GetMpList(), old);
        QCOMPARE(MaterialIds(w->job->GetMpList()), (QStringList{"old1", "old2"}));
        QCOMPARE(PlanRows(w->job->GetId()), 2);
        // After a failure the caller gets no bars to cut, even though one had been collected.
        QVERIFY(!info.GetParamsMap().contains(QStringLiteral("materialList")));
        if (failure == 0) {
            QCOMPARE(info.GetCommandType(), 306);
            // The caller can tell from curEntityId which window type failed to evaluate; the
            // evaluator's own text follows the general message.
            QCOMPARE(info.GetParam(QStringLiteral("curEntityId")).toString(), w->windowTypes[1]->GetId());
            QVERIFY(info.GetInfo().startsWith(QStringLiteral("查询工程物品出现异常，模型公式计算失败：")));
            QVERIFY(info.GetInfo().contains(QStringLiteral("公式错误")));
        } else if (failure == 1) {
            QCOMPARE(info.GetType(), 3);
            QVERIFY(info.GetInfo().startsWith(QStringLiteral("生成工程物品计划出现异常，获取模型物品失败：")));
        }
    }

    void generationNeedsItsParents()
    {
        // This job has neither a project nor an enterprise above it, so generation must stop with
        // a message rather than follow a null parent.
        XEngineeringEntity job;
        XInfo info;
        // Created before the call so that it catches the log lines; the message must be logged
        // exactly once.
        qav::test::XStatementCounter log;
        job.GenerateMaterialPlan(info, Source({}, {}));
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetInfo(), QStringLiteral("需要加载父对象，项目实体，企业实体"));
        QCOMPARE(log.GetLogLines().filter(QStringLiteral("需要加载父对象")).size(), 1);
    }

    // The computed form stores nothing, drops unconfigured materials and names the failing place.
    void materialPlanWithoutStoring()
    {
        auto w = MakeWorld(2);
        QMap<XWindowTypeEntity*, QList<Piece>> pieces;
        // The first piece carries the null marker as its id and must vanish from the result. K
        // then gives 2 + 1 = 3 across both window types; the 9 must not show up anywhere.
        pieces[w->windowTypes[0]] = {{NULL_STRING, w->count, 0, 0, 0, 9}, {"K", w->count, 0, 0, 0, 2},
                                     {"BAR", w->line, 6000, 0, 0, 1, false, true}};
        pieces[w->windowTypes[1]] = {{"K", w->count, 0, 0, 0, 1}};
        QList<XMaterialPlanEntity*> plans;
        QList<XMaterialEntity*> bars;
        XInfo info;
        // Works on lists passed in by the caller: plan lines go to plans and bar-optimised
        // materials to bars, and the material types are given explicitly. The caller owns what is
        // put in both.
        w->job->GetMaterialPlan(plans, w->enterprise.GetMaterialTypeList(), bars, info, Source(pieces, {}));
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(MaterialIds(plans), QStringList{"K"});
        QCOMPARE(plans.first()->GetAmound(), 3.0);
        QCOMPARE(bars.size(), 1);
        QCOMPARE(PlanRows(w->job->GetId()), 0);
        qDeleteAll(plans);
        qDeleteAll(bars);

        // qDeleteAll frees the objects but leaves the pointers in the lists. Clearing them is
        // needed before the lists are reused and then checked for being empty.
        plans.clear();
        bars.clear();
        XMaterialPlanSource failing = Source(pieces, {});
        // Fails at the first window type without yielding a piece, so the place named in the
        // message is the first instance, C1, of job B1.
        failing.collect = [](XWindowTypeEntity*, QList<XMaterialEntity*>&, XInfo& i) {
            i.SetIsFunResult(false);
            i.Append(QStringLiteral("原因"));
        };
        XInfo failed;
        w->job->GetMaterialPlan(plans, w->enterprise.GetMaterialTypeList(), bars, failed, failing);
        QVERIFY(!failed.GetIsFunResult());
        QVERIFY(plans.isEmpty() && bars.isEmpty());
        QVERIFY(failed.GetInfo().startsWith(QStringLiteral("获取工程物品时出现异常")));
        QVERIFY(failed.GetInfo().contains(QStringLiteral("位置：B1-C1")));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCustomerPersistence)
#include "tst_customer_persistence.moc"
