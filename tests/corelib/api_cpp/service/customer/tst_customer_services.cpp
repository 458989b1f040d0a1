// The enterprise, project, engineering and customer services on a real database (SQLite, then the
// MariaDB test server): key-map loads with one statement per relation and their attach order,
// chains opened from a descendant, look-ups by name, the copy of a job, a job's material lines and
// areas, and what a failed statement leaves behind.
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_propose_param_value_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/doorwindow/x_door_window_param_value_service.h"
#include "api_cpp/service/doorwindow/x_door_window_propose_param_value_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_collection_service.h"
#include "api_cpp/service/jxc/x_jxc_classify_service.h"
#include "api_cpp/service/material/x_material_plan_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_test_database.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::customer;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::produce::XBatchEntity;
using qav::entity::produce::XProcessDrawEntity;
using qav::service::customer::XCustomerService;
using qav::service::customer::XEngineeringService;
using qav::service::customer::XEnterpriseService;
using qav::service::customer::XProjectService;
using qav::test::XStatementCounter;

namespace {

// Picks the database that one run of the whole class works on: initTestCase turns it into the
// constant it hands to Open, and main builds one test object per value.
enum class Store { Sqlite, MySql };

// Unqualified entity class names that initTestCase passes to Open together with the database kind.
// The list reaches well past the four services under test, because the tests also save materials,
// costs, collections, classifications, plan lines and parameter values through those entities' own
// services.
const QStringList CLASSES{"XProjectEntity",       "XEngineeringEntity",      "XDoorWindowEntity",
                          "XBatchEntity",         "XProcessDrawEntity",      "XCustomerEntity",
                          "XMaterialEntity",      "XApplyCostEntity",        "XDoorWindowParamValueEntity",
                          "XDoorWindowProposeParamValueEntity", "XCollectionEntity", "XJxcClassifyEntity",
                          "XMaterialPlanEntity", "XProjectMaterialEntity", "XProjectParamEntity",
                          // a job's material lines evaluate the door/windows' window types
                          "XWindowTypeEntity", "XWindowTypeParamEntity", "XSemiFinishedEntity", "XPolylineEntity",
                          "XPolylinePointEntity", "XPolylineSepEntity", "XTagLineEntity", "XTagAngleEntity",
                          "XTagRadiusEntity", "XLineMaterialEntity", "XSlabMaterialEntity", "XPartsMaterialEntity",
                          "XGlueMaterialEntity", "XCurveEntity", "XSubWindowTypeEntity", "XSeriesEntity",
                          "XStraightLineEntity", "XArcEntity", "XRectangularEntity", "XFlatOpeningFanEntity",
                          "XSemiFinishedTypeEntity", "XRepeatMaterialSelectEntity", "XAloneMaterialSelectEntity"};

// Turns key names into the map that the QueryParam calls take. An empty list serves as the empty
// map, which customersKeys expects to load nothing. Keys that carry a value, such as "acYear" with
// a year, do not fit here; enterpriseYearKeys builds its map by hand for that reason.
QMap<QString, QVariant> Keys(const QStringList& names)
{
    return XBeanTool::InitLoadMap(names);
}

// "project:job[door/windows]...{batch(drawings)}..." of a loaded tree, in list order.
QString Describe(const XProjectEntity* project)
{
    // A chain that could not be built becomes the word null, so the data rows of
    // chainFromDescendant state it like any other expected text and a caller need not test the
    // pointer first.
    if (!project)
        return QStringLiteral("null");
    // Project P with job J holding W1 and W2 and batch B holding D2 gives "P:J[W1,W2]{B(D2)}". The
    // brackets are written for empty lists too, so a job without door/windows reads "K[]" and
    // differs from a job that is not there. Lists are never sorted here, so comparing the text
    // checks their order as well.
    QString text = project->GetName() + QLatin1Char(':');
    for (const XEngineeringEntity* job : project->GetEngineeringList()) {
        QStringList codes;
        for (const XDoorWindowEntity* doorWindow : job->GetDoorWindowList())
            codes << doorWindow->GetCode();
        text += job->GetName() + QLatin1Char('[') + codes.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    for (const XBatchEntity* batch : project->GetBatchList()) {
        QStringList drawings;
        for (const XProcessDrawEntity* drawing : batch->GetProcessDrawList())
            drawings << drawing->GetName();
        text += QLatin1Char('{') + batch->GetName() + QLatin1Char('(') + drawings.join(QLatin1Char(',')) + QStringLiteral(")}");
    }
    return text;
}

// Works for any entity type with a GetName. List order and repeated names are kept, so comparing
// the result with a QStringList checks order and number as well as content.
template <typename T>
QStringList NamesOf(const QList<T*>& list)
{
    QStringList names;
    for (const T* row : list)
        names << row->GetName();
    return names;
}

} // namespace

// Qt Test calls init before each test function and again before each data row, so every case
// starts from the same stored rows. The tests lean on that: they drop tables, delete projects and
// add an index without undoing it. The services come from GetService and are shared by both runs
// of the class, whereas the members here belong to one run.
class TestCustomerServices : public QObject
{
    Q_OBJECT
public:
    explicit TestCustomerServices(Store store) : store_(store) {}

private:
    Store store_;
    // One database for the whole run: opened in initTestCase, reset by init before each case and
    // closed in cleanupTestCase.
    qav::test::XTestDatabase db_;
    // Stored rows by the test's names.
    QMap<QString, QString> ids_;
    // Creation time of the last row saved through Keep. init sets it back to 08:00:00 on a fixed
    // day, so customer C is stamped 08:00:01 and D 08:00:02 in each case, whatever ran before.
    QDateTime clock_;

    // Each saved row is one second newer than the one before, so "oldest first" is well defined.
    template <typename Service, typename Entity>
    void Keep(const QString& key, Service& service, Entity& entity)
    {
        // The clock moves before it is read, so two rows kept in one case never share a creation
        // time. It also overwrites any time the caller has set, which is why enterpriseYearKeys
        // saves its dated rows without Keep.
        clock_ = clock_.addSecs(1);
        entity.SetCreatetime(clock_);
        XInfo info;
        QVERIFY2(service.Save(&entity, false, info), qPrintable(info.GetInfo()));
        // Filed under the test's own key, which need not be the row's name: the job named J in
        // project Q is kept as "QJ" so that it does not replace the J of project P. QVERIFY2
        // leaves this function when the save fails, so a key is recorded only for a row whose save
        // succeeded.
        ids_.insert(key, entity.GetId());
    }

    // The customer argument is a key of ids_, not an id, so the customer has to be stored before
    // its projects.
    void StoreProject(const QString& key, const QString& enterprise, const QString& name, const QString& customer)
    {
        XProjectEntity project(enterprise, name);
        // A key that is not in ids_ falls back to NULL_STRING. Project Q is stored that way, with
        // an empty key, to get a project without a customer.
        project.SetCustomerId(ids_.value(customer, NULL_STRING));
        Keep(key, XProjectService::GetService(), project);
    }
    // The key doubles as the customer's name, so what NamesOf reads back can be compared with the
    // keys directly. StoreMaterial does the same.
    void StoreCustomer(const QString& key, const QString& enterprise)
    {
        XCustomerEntity customer(enterprise, key);
        Keep(key, XCustomerService::GetService(), customer);
    }
    void StoreMaterial(const QString& key, const QString& enterprise)
    {
        qav::entity::material::XMaterialEntity material(enterprise, NULL_STRING);
        material.SetName(key);
        Keep(key, qav::service::material::XMaterialService::GetService(), material);
    }
    // Parameter values (two on W1) and a proposed value (on W2) for the copy tests.
    void StoreValues()
    {
        // W1 stands in the list twice for its two parameter values, and the code decides the kind
        // of value. The result is two rows in the parameter value table and one in the proposed
        // value table; copying job J doubles these to four and two. The door/windows must already
        // be in ids_.
        for (const QString& code : {QStringLiteral("W1"), QStringLiteral("W1"), QStringLiteral("W2")}) {
            XInfo info;
            if (code == QLatin1String("W1")) {
                qav::entity::doorwindow::XDoorWindowParamValueEntity value;
                value.SetDoorWindowId(ids_.value(code));
                QVERIFY(qav::service::doorwindow::XDoorWindowParamValueService::GetService().Save(&value, false, info));
            } else {
                // The fixed parameter id "wtp1" matters to copyRefusedMidwayLeavesNothing: a
                // copied value repeats it, and that test puts a unique index on this column.
                qav::entity::doorwindow::XDoorWindowProposeParamValueEntity value(ids_.value(code), QStringLiteral("wtp1"),
                                                                                  2.5);
                QVERIFY(qav::service::doorwindow::XDoorWindowProposeParamValueService::GetService().Save(&value, false,
                                                                                                        info));
            }
        }
    }
    // Counts the whole table, whichever enterprise or project the rows belong to. After init the
    // job table holds three rows, J, K and QJ, so one successful copy makes four. The table name
    // is joined into the statement as it stands.
    int Rows(const QString& table) { return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
    // The key files the id and the name goes into the row; they differ for the job of project Q.
    // The project argument is a key too, and has to be stored first because its id is read from
    // ids_ here.
    void StoreJob(const QString& key, const QString& project, const QString& name, int sort)
    {
        XEngineeringEntity job(QStringLiteral("E1"), ids_.value(project), name);
        job.SetSort(sort);
        Keep(key, XEngineeringService::GetService(), job);
    }
    // The code is at once the stored code and the key in ids_. No window type is set, and
    // materialsStopAtDoorWindowWithoutWindowType depends on that.
    void StoreDoorWindow(const QString& code, const QString& job, int sort)
    {
        XDoorWindowEntity doorWindow;
        doorWindow.SetCode(code);
        doorWindow.SetEngineeringId(ids_.value(job));
        doorWindow.SetSort(sort);
        Keep(code, qav::service::doorwindow::XDoorWindowService::GetService(), doorWindow);
    }

private slots:
    void initTestCase()
    {
        QString why;
        // When Open fails, the text it puts in why becomes the failure message, and Qt Test then
        // runs none of the test functions for this store.
        QVERIFY2(db_.Open(store_ == Store::MySql ? XDST_MYSQL : XDST_SQLITE, QStringLiteral("customer_services"),
                          CLASSES, &why),
                 qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    // E1: customers C, D; materials M1, M2; projects P and R of customer C; P has jobs J (sort 2,
    // door/windows W2 sort 2 and the newer W1 sort 1) and K (sort 1, none) and batch B with
    // drawings D1 of W1 and D2 of W2. E2: customer X, material M3, project Q (no customer) with job J.
    void init()
    {
        QString why;
        // Has to come before any store below: the previous case may have dropped the customer
        // table, changed rows or added a unique index, and the saves that follow need usable
        // tables again. A failure ends init here, and Qt Test then skips the test function itself.
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        ids_.clear();
        clock_ = QDateTime(QDate(2024, 3, 1), QTime(8, 0));
        // Customers come before projects because StoreProject looks up their ids. The order of the
        // saves also fixes the ages that the "oldest first" checks read: C before D, P before R,
        // M1 before M2.
        for (const char* key : {"C", "D"})
            StoreCustomer(QString::fromLatin1(key), QStringLiteral("E1"));
        StoreCustomer(QStringLiteral("X"), QStringLiteral("E2"));
        StoreProject(QStringLiteral("P"), QStringLiteral("E1"), QStringLiteral("P"), QStringLiteral("C"));
        StoreProject(QStringLiteral("Q"), QStringLiteral("E2"), QStringLiteral("Q"), QString());
        StoreProject(QStringLiteral("R"), QStringLiteral("E1"), QStringLiteral("R"), QStringLiteral("C"));
        for (const char* key : {"M1", "M2"})
            StoreMaterial(QString::fromLatin1(key), QStringLiteral("E1"));
        StoreMaterial(QStringLiteral("M3"), QStringLiteral("E2"));
        // J is older than K but has the higher sort. Ascending sort therefore gives K, J, as
        // projectsLoadJobsAndCustomer expects with "P:K[]J[]", while an order by age would give J,
        // K.
        StoreJob(QStringLiteral("J"), QStringLiteral("P"), QStringLiteral("J"), 2);
        StoreJob(QStringLiteral("K"), QStringLiteral("P"), QStringLiteral("K"), 1);
        StoreJob(QStringLiteral("QJ"), QStringLiteral("Q"), QStringLiteral("J"), 1);
        // W2 is the older row, so that only the `sort` order gives W1, W2.
        StoreDoorWindow(QStringLiteral("W2"), QStringLiteral("J"), 2);
        StoreDoorWindow(QStringLiteral("W1"), QStringLiteral("J"), 1);
        XBatchEntity batch(QStringLiteral("E1"), ids_.value("P"), QStringLiteral("B"));
        Keep(QStringLiteral("B"), qav::service::produce::XBatchService::GetService(), batch);
        // Each drawing hangs on batch B and on a door/window, so it can be reached both ways:
        // through the batch in the "pd_b_p" chain, and through the door/window when a job loads
        // "epd".
        for (const QString& name : {QStringLiteral("D1"), QStringLiteral("D2")}) {
            XProcessDrawEntity drawing(QStringLiteral("E1"), ids_.value("B"),
                                       ids_.value(name == QLatin1String("D1") ? "W1" : "W2"), name);
            Keep(name, qav::service::produce::XProcessDrawService::GetService(), drawing);
        }
    }

    // ------------------------------------------------------------ engineering: look-up by names

    void lookUpByNames_data()
    {
        // The found column is a key of ids_, with an empty text for no job. The flag column is the
        // expected isResult, and texts holds language numbers whose words, joined in that order,
        // must make up the entire message.
        QTest::addColumn<QString>("enterprise");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QList<int>>("texts");
        QTest::newRow("found") << "E1" << "P" << "J" << "J" << true << QList<int>{};
        // Q exists, but in E2. Asked for from E1 it counts as a missing project, with the same
        // text as a name that is stored nowhere.
        QTest::newRow("project of another enterprise only") << "E1" << "Q" << "J" << "" << false << QList<int>{10073};
        QTest::newRow("no such project") << "E2" << "P" << "J" << "" << false << QList<int>{10073};
        // A missing job in a known project leaves isResult true with an empty list, while a
        // missing project makes it false. The flag alone therefore does not tell whether a job was
        // found; the list does.
        QTest::newRow("no such job") << "E1" << "P" << "X" << "" << true << QList<int>{10064, 10074};
    }
    void lookUpByNames()
    {
        QFETCH(QString, enterprise);
        QFETCH(QString, project);
        QFETCH(QString, job);
        QFETCH(QString, found);
        QFETCH(bool, flag);
        QFETCH(QList<int>, texts);
        XEngineeringService& service = XEngineeringService::GetService();
        // The pointer overload hands the entity to the caller, hence the unique_ptr.
        std::unique_ptr<XEngineeringEntity> entity(service.GetEntityByProjectEngineeringName(enterprise, project, job));
        // For the rows without a match both sides are empty: a null entity gives QString(), and
        // the empty key is not in ids_, so value returns a default QString.
        QCOMPARE(entity ? entity->GetId() : QString(), ids_.value(found));

        XResult<XEngineeringEntity> result;
        // Starts from the opposite of what is expected, so the comparison below proves that the
        // service writes the flag itself, in the true cases as well as the false ones.
        result.isResult = !flag;
        service.GetEntityByProjectEngineeringName(enterprise, project, job, result);
        QCOMPARE(result.isResult, flag);
        QCOMPARE(result.list.size(), found.isEmpty() ? 0 : 1);
        if (!found.isEmpty())
            QCOMPARE(result.list.first()->GetId(), ids_.value(found));
        QString text;
        // Without any numbers the expected text stays empty, so the "found" row also checks that a
        // successful look-up says nothing.
        for (int id : texts)
            text += XLanguage::Tr(id);
        QCOMPARE(result.info.GetInfo(), text);
    }

    // ------------------------------------------------------------ engineering: key "edw"

    // Door/windows replace what the job held, in ascending `sort`, in one statement for all jobs.
    void doorWindowsReplaceTheJobsList()
    {
        QList<XEngineeringEntity*> jobs{XEngineeringService::GetService().Get(ids_.value("J")),
                                        XEngineeringService::GetService().Get(ids_.value("K"))};
        // An unsaved door/window that the load has to drop. If the stored rows were appended to it
        // instead, three codes would come out below rather than W1 and W2.
        jobs.first()->AppendDoorWindow(new XDoorWindowEntity());
        // State 1 stands for changed; 0 is new, 2 loaded and 3 to be deleted, the four that
        // loadKeepsUnsavedCustomers sets side by side.
        jobs.first()->SetEntityState(1);
        // Created after the two Get calls on purpose: it counts from here on, so the single
        // statement expected below is the load's own. The other tests place their counters in the
        // same way.
        XStatementCounter counter;
        XEngineeringService::GetService().QueryParam(jobs, Keys({"edw"}));
        QCOMPARE(counter.GetCount(), 1);
        QStringList codes;
        for (XDoorWindowEntity* doorWindow : jobs.first()->GetDoorWindowList()) {
            codes << doorWindow->GetCode();
            // The link upwards must lead to the very job object that holds the list, not to
            // another copy of the same row.
            QCOMPARE(doorWindow->GetParentEngineering(), jobs.first());
        }
        QCOMPARE(codes, (QStringList{"W1", "W2"}));
        QVERIFY(jobs.last()->GetDoorWindowList().isEmpty());
        // The load leaves the job's own state alone: it was changed, it stays so.
        QCOMPARE(int(jobs.first()->GetEntityState()), 1);
        QCOMPARE(int(jobs.last()->GetEntityState()), 2);
        qDeleteAll(jobs);
    }

    // ------------------------------------------------------------ project: chains from a descendant

    void chainFromDescendant_data()
    {
        // The type names the steps of the climb: "dw_e_p" goes from a door/window over its job to
        // the project, "pd_b_p" from a drawing over its batch. The start column is a key of ids_,
        // keys are the load keys applied on the way, and expected is a text from Describe.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("e_p") << "e_p" << "J" << QStringList{} << "P:J[]";
        // With "e" among the keys only J shows up, although P has job K as well. The project keeps
        // the one job the climb came through, and the key does not bring in the siblings.
        QTest::newRow("e_p, job loads its door/windows, project not its jobs")
            << "e_p" << "J" << QStringList{"e", "edw"} << "P:J[W1,W2]";
        QTest::newRow("dw_e_p") << "dw_e_p" << "W2" << QStringList{} << "P:J[W2]";
        QTest::newRow("dw_e_p keeps exactly the door/window")
            << "dw_e_p" << "W2" << QStringList{"e", "edw"} << "P:J[W2]";
        // The batch has two drawings stored, yet none is shown, because neither the start nor a
        // key asked for them.
        QTest::newRow("b_p") << "b_p" << "B" << QStringList{} << "P:{B()}";
        QTest::newRow("pd_b_p") << "pd_b_p" << "D2" << QStringList{} << "P:{B(D2)}";
        QTest::newRow("pd_b_p keeps exactly the drawing and batch")
            << "pd_b_p" << "D2" << QStringList{"b", "pd"} << "P:{B(D2)}";
        // The climb went through a job, so the project's batches are not settled by the chain and
        // "b" loads them as usual. The drawings stay out, since "pd" is not asked for.
        QTest::newRow("e_p with a batch key loads the project's batches")
            << "e_p" << "K" << QStringList{"b"} << "P:K[]{B()}";
        QTest::newRow("unknown chain") << "x_p" << "J" << QStringList{} << "null";
        QTest::newRow("missing first record") << "e_p" << "none" << QStringList{"e"} << "null";
        // The id is real but belongs to a job, while this chain looks for a drawing first. It ends
        // like an id that does not exist.
        QTest::newRow("wrong kind of first record") << "pd_b_p" << "J" << QStringList{} << "null";
    }
    void chainFromDescendant()
    {
        QFETCH(QString, type);
        QFETCH(QString, start);
        QFETCH(QStringList, keys);
        QFETCH(QString, expected);
        // The second argument applies to keys that were not stored: "none" turns into a fresh
        // random UUID, well formed but belonging to no row.
        const QString id = ids_.value(start, QUuid::createUuid().toString(QUuid::WithoutBraces));
        std::unique_ptr<XProjectEntity> project(XProjectService::GetService().QueryParamAndParent(id, type, Keys(keys)));
        QCOMPARE(Describe(project.get()), expected);
        // The rows that expect null end here, after the comparison; the checks below need a
        // project.
        if (!project)
            return;
        // A chain is built from the bottom up, so both directions are checked: each object in a
        // list must point back to the object that holds the list.
        for (XEngineeringEntity* job : project->GetEngineeringList()) {
            QCOMPARE(job->GetParentProject(), project.get());
            for (XDoorWindowEntity* doorWindow : job->GetDoorWindowList())
                QCOMPARE(doorWindow->GetParentEngineering(), job);
        }
        for (XBatchEntity* batch : project->GetBatchList())
            QCOMPARE(batch->GetParentProject(), project.get());
    }

    // A chain whose parent row is gone gives null and leaks nothing (the sanitizer checks).
    void chainWithMissingParent()
    {
        // Only the project row goes. The door/window, the drawing, the job and the batch are still
        // found, so each chain fails at its last step, with objects already loaded.
        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_project WHERE name='P'")));
        for (const QString& type : {QStringLiteral("dw_e_p"), QStringLiteral("pd_b_p")}) {
            const QString start = type == QLatin1String("dw_e_p") ? ids_.value("W1") : ids_.value("D1");
            QCOMPARE(Describe(XProjectService::GetService().QueryParamAndParent(start, type, Keys({"e"}))),
                     QStringLiteral("null"));
        }
    }

    // ------------------------------------------------------------ enterprise

    // Two enterprises and a repeated one: each gets only its rows, oldest first; the repeat gets
    // empty lists; one statement per present key for all of them; progress 10 ... 100; each keeps
    // its state (new here).
    // The same when the keys load in groups side by side on threads of their own.
    void enterpriseLoadsItsOwnRows_data()
    {
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("one map") << false;
        QTest::newRow("groups side by side") << true;
    }
    void enterpriseLoadsItsOwnRows()
    {
        QFETCH(bool, sideBySide);
        XEnterpriseEntity first, second, repeat;
        first.SetId(QStringLiteral("E1"));
        second.SetId(QStringLiteral("E2"));
        repeat.SetId(QStringLiteral("E1"));
        // The repeated E1 receives no rows of its own, yet it must still lose this customer. The
        // isEmpty check below therefore shows that its list was replaced and not just passed over.
        repeat.AppendCustomer(new XCustomerEntity(QStringLiteral("E1"), QStringLiteral("old")));
        XEnterpriseService& service = XEnterpriseService::GetService();
        QSignalSpy progress(&service, &XEnterpriseService::SendInitProgress);
        XStatementCounter counter;
        // Both branches ask for the same three keys, here split into "c" with "p" and "m" alone,
        // so the expected lists are the same either way.
        if (sideBySide)
            service.QueryParamSideBySide({&first, &second, &repeat}, {Keys({"c", "p"}), Keys({"m"})});
        else
            service.QueryParam({&first, &second, &repeat}, Keys({"c", "m", "p"}));
        // customers, materials, projects and the projects' customers ("c" reaches them too); side by
        // side the three relations over the enterprises first ask for their rows' ids (as few rows
        // as these are then read in one statement)
        const QStringList idReads = counter.GetStatements().filter(QStringLiteral("SELECT entity.`id` FROM"));
        QCOMPARE(idReads.size(), sideBySide ? 3 : 0);
        // That makes 4 statements with one map and 4 + 3 = 7 side by side. The projects' customers
        // account for the fourth and ask for no ids first.
        QCOMPARE(counter.GetCount(), 4 + idReads.size());
        QCOMPARE(NamesOf(first.GetCustomerList()), (QStringList{"C", "D"}));
        QCOMPARE(NamesOf(first.GetMaterialList()), (QStringList{"M1", "M2"}));
        QCOMPARE(NamesOf(first.GetProjectList()), (QStringList{"P", "R"}));
        QCOMPARE(NamesOf(second.GetCustomerList()), QStringList{"X"});
        QCOMPARE(NamesOf(second.GetMaterialList()), QStringList{"M3"});
        QCOMPARE(NamesOf(second.GetProjectList()), QStringList{"Q"});
        QVERIFY(repeat.GetCustomerList().isEmpty());
        QVERIFY(repeat.GetProjectList().isEmpty());
        // The projects' own customer copies, one each.
        const XCustomerEntity* c1 = first.GetProjectList().at(0)->GetCustomerEntity();
        const XCustomerEntity* c2 = first.GetProjectList().at(1)->GetCustomerEntity();
        // P and R both name customer C but hold two separate objects, and neither is the one in
        // E1's own customer list: three objects for one stored row.
        QVERIFY(c1 && c2 && c1 != c2 && c1 != first.GetCustomerList().first());
        QCOMPARE(c1->GetId(), ids_.value("C"));
        QList<int> values;
        for (const QList<QVariant>& call : progress) {
            // Argument 2 is the percentage. Argument 0 must be the same in each signal of one
            // load, and argument 1 is the text shown with it.
            values << call.at(2).toInt();
            QCOMPARE(call.at(0), progress.first().at(0));
            QCOMPARE(call.at(1).toString(), QStringLiteral("加载企业数据"));
        }
        // Ten steps for three keys: the steps do not depend on how many keys were asked for, and
        // they arrive in rising order with the side-by-side load too.
        QCOMPARE(values, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
        for (XEnterpriseEntity* enterprise : {&first, &second, &repeat})
            QCOMPARE(int(enterprise->GetEntityState()), 0);
    }

    // Unknown keys: every progress step, the state kept, no statement, nothing replaced. An empty
    // map or list: nothing at all.
    void enterpriseWithoutKnownKeys()
    {
        XEnterpriseEntity enterprise;
        enterprise.SetId(QStringLiteral("E1"));
        enterprise.AppendCustomer(new XCustomerEntity(QStringLiteral("E1"), QStringLiteral("held")));
        enterprise.SetEntityState(1);
        XEnterpriseService& service = XEnterpriseService::GetService();
        QSignalSpy progress(&service, &XEnterpriseService::SendInitProgress);
        XStatementCounter counter;
        // The two empty calls come first, while the spy still stands at zero, so the ten signals
        // counted further down belong to the call with the unknown keys alone.
        service.QueryParam({&enterprise}, QMap<QString, QVariant>());
        service.QueryParam({}, Keys({"c"}));
        QCOMPARE(progress.count(), 0);
        QCOMPARE(int(enterprise.GetEntityState()), 1);
        // "acYear" limits a load but does not start one. Without "ac" next to it, it counts as
        // unknown here, just like "zz".
        service.QueryParam({&enterprise}, Keys({"zz", "acYear"}));
        QCOMPARE(counter.GetCount(), 0);
        QCOMPARE(progress.count(), 10);
        QCOMPARE(progress.last().at(2).toInt(), 100);
        QCOMPARE(NamesOf(enterprise.GetCustomerList()), QStringList{"held"});
        QCOMPARE(int(enterprise.GetEntityState()), 1);
    }

    void enterpriseYearKeys_data()
    {
        // Maps are written out because the year travels as a value. "ac" loads the cost rows and
        // "acYear" sets a lower bound without an upper one, so 2022 brings the rows of 2022 and
        // 2023. Each expected name is the year of its row.
        QTest::addColumn<QVariantMap>("keys");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no year: all") << QVariantMap{{"ac", ""}} << QStringList{"1969", "1970", "2022", "2023"};
        // The row stamped 2023-01-01 00:00:00 is in and the one a second earlier, 2022-12-31
        // 23:59:59, is out. The bound is inclusive.
        QTest::newRow("2023 from its first second")
            << QVariantMap{{"ac", ""}, {"acYear", 2023}} << QStringList{"2023"};
        QTest::newRow("text 2022") << QVariantMap{{"ac", ""}, {"acYear", "2022"}} << QStringList{"2022", "2023"};
        // With the bound at the start of 1970 the row of one second past that midnight stays and
        // the 1969 row drops out, although 1969 is later than the 1900 asked for.
        QTest::newRow("1900 as 1970") << QVariantMap{{"ac", ""}, {"acYear", 1900}}
                                      << QStringList{"1970", "2022", "2023"};
        QTest::newRow("not a number as 1970") << QVariantMap{{"ac", ""}, {"acYear", "abc"}}
                                              << QStringList{"1970", "2022", "2023"};
        // "isYear" has no effect on the "ac" rows, so the result is the same as without any year.
        QTest::newRow("another document's year") << QVariantMap{{"ac", ""}, {"isYear", 2023}}
                                                  << QStringList{"1969", "1970", "2022", "2023"};
    }
    void enterpriseYearKeys()
    {
        QFETCH(QVariantMap, keys);
        QFETCH(QStringList, expected);
        // Saved from newest to oldest, the reverse of the expected lists, so the order in the
        // result has to come from the creation times and not from the order of insertion.
        const QList<QPair<QString, QDateTime>> rows{
            {"2023", QDateTime(QDate(2023, 1, 1), QTime(0, 0))},
            {"2022", QDateTime(QDate(2022, 12, 31), QTime(23, 59, 59))},
            {"1970", QDateTime(QDate(1970, 1, 1), QTime(0, 0, 1))},
            {"1969", QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59))}};
        for (const auto& row : rows) {
            qav::entity::jxc::XApplyCostEntity cost(QStringLiteral("E1"), NULL_STRING);
            cost.SetName(row.first);
            cost.SetCreatetime(row.second);
            XInfo info;
            QVERIFY2(qav::service::jxc::XApplyCostService::GetService().Save(&cost, false, info), qPrintable(info.GetInfo()));
        }
        XEnterpriseEntity enterprise;
        enterprise.SetId(QStringLiteral("E1"));
        XEnterpriseService::GetService().QueryParam({&enterprise}, keys);
        QCOMPARE(NamesOf(enterprise.GetApplyCostList()), expected);
    }

    // A failed statement keeps the enterprise's list for that key and is reported once; an empty
    // result does replace the list; the progress still ends at 100; the state is kept.
    void enterpriseFailedKeyKeepsItsList()
    {
        XEnterpriseEntity enterprise;
        enterprise.SetId(QStringLiteral("E1"));
        // Kept as a pointer so that the check below compares the object itself: the list must
        // still hold this very customer, not an equal one read anew.
        auto* held = new XCustomerEntity(QStringLiteral("E1"), QStringLiteral("held"));
        enterprise.AppendCustomer(held);
        enterprise.AppendMaterial(new qav::entity::material::XMaterialEntity());
        // Two ways of having no rows, kept apart: the dropped table makes the "c" statement fail,
        // while the emptied table lets "m" succeed with nothing.
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_customer")));
        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_material")));
        // The error signal is expected from the customer service, which reads the table, even
        // though the call goes to the enterprise service.
        QSignalSpy errors(&XCustomerService::GetService(), &XCustomerService::SendErrorInfo);
        QSignalSpy progress(&XEnterpriseService::GetService(), &XEnterpriseService::SendInitProgress);
        XEnterpriseService::GetService().QueryParam({&enterprise}, Keys({"c", "m"}));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(enterprise.GetCustomerList(), QList<XCustomerEntity*>{held});
        QVERIFY(enterprise.GetMaterialList().isEmpty());
        QCOMPARE(int(enterprise.GetEntityState()), 0); // new, as it came
        QCOMPARE(progress.last().at(2).toInt(), 100);
    }

    // ------------------------------------------------------------ project

    // Two projects of one customer: each its own customer copy and its own jobs in ascending `sort`,
    // the jobs loaded without "ep"; one statement per key.
    void projectsLoadJobsAndCustomer()
    {
        std::unique_ptr<XProjectEntity> p(XProjectService::GetService().Get(ids_.value("P")));
        std::unique_ptr<XProjectEntity> r(XProjectService::GetService().Get(ids_.value("R")));
        // R has no stored jobs, so the text "R:" below shows that this unsaved one was removed by
        // an empty result.
        r->AppendEngineering(new XEngineeringEntity());
        XStatementCounter counter;
        // "ep" is a job's key for loading its project. It is passed along on purpose: the
        // project's load has to leave it out for its jobs, so that P does not load jobs that load
        // P again. The two statements below are those of "e" and "c".
        XProjectService::GetService().QueryParam({p.get(), r.get()}, Keys({"e", "c", "ep"}));
        QCOMPARE(counter.GetCount(), 2);
        QCOMPARE(Describe(p.get()), QStringLiteral("P:K[]J[]"));
        QCOMPARE(Describe(r.get()), QStringLiteral("R:"));
        for (XEngineeringEntity* job : p->GetEngineeringList())
            QVERIFY(!job->GetProjectEntity());
        QVERIFY(p->GetCustomerEntity() && r->GetCustomerEntity());
        QVERIFY(p->GetCustomerEntity() != r->GetCustomerEntity());
        QCOMPARE(r->GetCustomerEntity()->GetId(), ids_.value("C"));
        QCOMPARE(int(p->GetEntityState()), 2);
    }

    void projectWithCustomer_data()
    {
        // Both columns are keys of ids_. An empty customer means that the project is expected
        // without one, and an empty project that no entity comes back.
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("customer");
        QTest::newRow("with its customer") << "P" << "C";
        QTest::newRow("without customer") << "Q" << "";
        QTest::newRow("customer gone") << "R" << "";
        QTest::newRow("no such project") << "" << "";
    }
    void projectWithCustomer()
    {
        QFETCH(QString, project);
        QFETCH(QString, customer);
        // Runs for each data row, but touches R alone. Its customer id then points to no row, and
        // the project must still load, just without a customer.
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_project SET customer_id='gone' WHERE name='R'")));
        // The empty project key is not in ids_, so the service is asked with NULL_STRING, and both
        // sides of the comparison below are empty.
        std::unique_ptr<XProjectEntity> entity(XProjectService::GetService().GetEntity(ids_.value(project, NULL_STRING)));
        QCOMPARE(entity ? entity->GetId() : QString(), ids_.value(project));
        if (entity)
            QCOMPARE(entity->GetCustomerEntity() ? entity->GetCustomerEntity()->GetId() : QString(), ids_.value(customer));
    }

    void projectCountsByCustomer()
    {
        // The map goes in with an entry of its own, which both calls have to clear.
        QMap<QString, int> counts{{"stale", 1}};
        XProjectService::GetService().GetNumByCustomer({ids_.value("C"), ids_.value("D")}, counts);
        // P and R make two for C. D has no projects and is absent from the map rather than listed
        // with 0, so a caller must read a missing customer as none.
        QCOMPARE(counts, (QMap<QString, int>{{ids_.value("C"), 2}}));
        XProjectService::GetService().GetNumByCustomer({}, counts);
        QVERIFY(counts.isEmpty());
    }

    // The door/window unit area is not stored: the sum reports the database's refusal instead of
    // a success with 0.
    void areaReportsTheStatementsOutcome()
    {
        // A value no sum could give. It must still be there after the failed call, which shows
        // that the output is left alone when the statement fails.
        double area = -1;
        XInfo info;
        QVERIFY(!XProjectService::GetService().GetArea(ids_.value("P"), area, info));
        QVERIFY2(info.GetInfo().contains(QStringLiteral("unit_area")), qPrintable(info.GetInfo()));
        QCOMPARE(area, -1.0);
        // A fresh XInfo, so that the project's message cannot satisfy the check on the job's
        // message.
        XInfo jobInfo;
        QVERIFY(!XEngineeringService::GetService().GetArea(ids_.value("J"), area, jobInfo));
        QVERIFY2(jobInfo.GetInfo().contains(QStringLiteral("unit_area")), qPrintable(jobInfo.GetInfo()));
    }

    // ------------------------------------------------------------ engineering

    // Two jobs of one project each get their own copy of it, loaded without "e"; plan lines go to
    // their job.
    void jobsLoadProjectAndPlan()
    {
        for (double length : {1.0, 2.0}) {
            qav::entity::material::XMaterialPlanEntity line;
            line.SetLength(length);
            line.SetEngineeringId(ids_.value("J"));
            XInfo info;
            QVERIFY(qav::service::material::XMaterialPlanService::GetService().Save(&line, false, info));
        }
        QList<XEngineeringEntity*> jobs{XEngineeringService::GetService().Get(ids_.value("J")),
                                        XEngineeringService::GetService().Get(ids_.value("K"))};
        XStatementCounter counter;
        // "e" is a project's key for its jobs and must not be followed from here: the project's
        // job list stays empty, and the count stays at two statements, one for "ep" and one for
        // "emp".
        XEngineeringService::GetService().QueryParam(jobs, Keys({"ep", "e", "emp"}));
        QCOMPARE(counter.GetCount(), 2);
        XProjectEntity* first = jobs.at(0)->GetProjectEntity();
        XProjectEntity* second = jobs.at(1)->GetProjectEntity();
        // J and K belong to the same project P, so equal pointers would mean that the two jobs
        // share one object.
        QVERIFY(first && second && first != second);
        QCOMPARE(first->GetId(), ids_.value("P"));
        QVERIFY(first->GetEngineeringList().isEmpty());
        // Plan lines have no creation time, so no order is defined among them.
        QList<double> lengths;
        for (const auto* line : jobs.at(0)->GetMpList())
            lengths << line->GetLength();
        std::sort(lengths.begin(), lengths.end());
        QCOMPARE(lengths, (QList<double>{1.0, 2.0}));
        QVERIFY(jobs.at(1)->GetMpList().isEmpty());
        qDeleteAll(jobs);
    }

    // Drawings reach their job through their door/window, which the drawing service attaches under
    // "dw" (asked for even when the map lacks it); what a job held is replaced, oldest first.
    void jobsLoadProcessDrawings()
    {
        QList<XEngineeringEntity*> jobs{XEngineeringService::GetService().Get(ids_.value("J")),
                                        XEngineeringService::GetService().Get(ids_.value("K"))};
        // K has no door/windows and so no drawings can reach it. The drawing it holds has to go
        // all the same.
        jobs.at(1)->AppendProcessDraw(new XProcessDrawEntity());
        XEngineeringService::GetService().QueryParam(jobs, Keys({"epd"}));
        QStringList names;
        for (const XProcessDrawEntity* drawing : jobs.at(0)->GetProcessDrawList())
            names << drawing->GetName();
        QCOMPARE(names, (QStringList{"D1", "D2"}));
        QVERIFY(jobs.at(1)->GetProcessDrawList().isEmpty());
        qDeleteAll(jobs);
    }

    void copyJob_data()
    {
        // The language number decides the word added to the copy's name, which is also how copyJob
        // finds the new row.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("Chinese") << 0 << "J拷贝";
        QTest::newRow("English") << 1 << "JCopy";
    }
    // The copy: a new job row with the source's columns, each door/window and value duplicated once
    // and pointing at the new rows; the source rows unchanged.
    void copyJob()
    {
        QFETCH(int, language);
        QFETCH(QString, name);
        StoreValues();
        const auto saved = XLanguage::LANGUAGE_TYPE.load();
        XLanguage::LANGUAGE_TYPE = language;
        const bool ok = XEngineeringService::GetService().Copy(ids_.value("J"));
        // The language is a setting shared by the whole process. It is put back before the result
        // is checked, because a failing QVERIFY returns at once and would leave the language
        // changed for later cases.
        XLanguage::LANGUAGE_TYPE = saved;
        QVERIFY(ok);
        const QString copy = db_.Scalar(QStringLiteral("SELECT id FROM tb_engineering WHERE name='%1'").arg(name)).toString();
        // 36 is the length of a UUID without braces, 32 hex digits and 4 hyphens. An empty result,
        // when no job has the copied name, fails here too.
        QCOMPARE(copy.size(), 36);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT project_id FROM tb_engineering WHERE id='%1'").arg(copy)).toString(),
                 ids_.value("P"));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT sort FROM tb_engineering WHERE id='%1'").arg(copy)).toInt(), 2);
        // Three jobs plus the copy make four; the two door/windows of J, doubled, make four as
        // well.
        QCOMPARE(Rows("tb_engineering"), 4);
        QCOMPARE(Rows("tb_door_window"), 4);
        // Counts values through the door/window they point to: table, job id and code go into %1,
        // %2 and %3. A copied value that still pointed at the source door/window would be counted
        // for J and not for the copy.
        const QString valuesOfNew = QStringLiteral(
            "SELECT COUNT(*) FROM %1 v JOIN tb_door_window d ON v.door_window_id=d.id WHERE d.engineering_id='%2' AND d.code='%3'");
        QCOMPARE(db_.Scalar(valuesOfNew.arg("tb_door_window_param_value", copy, "W1")).toInt(), 2);
        QCOMPARE(db_.Scalar(valuesOfNew.arg("tb_door_window_propose_param_value", copy, "W2")).toInt(), 1);
        // The source job keeps its two and one. Together with the totals of four and two below,
        // this rules out values that were moved, copied twice or left without a door/window.
        QCOMPARE(db_.Scalar(valuesOfNew.arg("tb_door_window_param_value", ids_.value("J"), "W1")).toInt(), 2);
        QCOMPARE(db_.Scalar(valuesOfNew.arg("tb_door_window_propose_param_value", ids_.value("J"), "W2")).toInt(), 1);
        QCOMPARE(Rows("tb_door_window_param_value"), 4);
        QCOMPARE(Rows("tb_door_window_propose_param_value"), 2);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT name FROM tb_engineering WHERE id='%1'").arg(ids_.value("J"))).toString(),
                 QStringLiteral("J"));
    }

    // A job named at its form's 50 characters copies to 48 of them and "拷贝", with the word of the cut.
    void copyOfAJobNamedAtItsBoundStaysWithinIt()
    {
        const QString name(50, QLatin1Char('J'));
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_engineering SET name='%1' WHERE id='%2'").arg(name, ids_.value("J"))));
        XInfo info;
        QVERIFY(XEngineeringService::GetService().Copy(ids_.value("J"), info));
        // Cutting the name is no failure: Copy returns true and the message carries the notice,
        // with the bound of 50 filled into its text.
        QVERIFY2(info.GetInfo().contains(XLanguage::Tr(30008).arg(50)), qPrintable(info.GetInfo()));
        const QString copy = name.left(48) + XLanguage::Tr(391);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_engineering WHERE name='%1'").arg(copy)).toInt(), 1);
        // The source keeps its full name of 50 characters, and the copy is not stored under that
        // same name.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_engineering WHERE name='%1'").arg(name)).toInt(), 1);
    }

    void copyJobWithoutDoorWindowsOrMissing()
    {
        // Nothing to duplicate below the job is a success: the jobs go from three to four and the
        // door/windows stay at two.
        QVERIFY(XEngineeringService::GetService().Copy(ids_.value("K")));
        QCOMPARE(Rows("tb_engineering"), 4);
        QCOMPARE(Rows("tb_door_window"), 2);
        XInfo info;
        QVERIFY(!XEngineeringService::GetService().Copy(QStringLiteral("no such job"), info));
        QCOMPARE(info.GetInfo(), XLanguage::Tr(10074));
        // Still the four from the successful copy above, so the failed call has added no row.
        QCOMPARE(Rows("tb_engineering"), 4);
    }

    // An insert refused after the job, the door/windows and the parameter values were written (the
    // proposed value repeats a parameter a unique index forbids): false, reported, no row of the copy left.
    void copyRefusedMidwayLeavesNothing()
    {
        StoreValues();
        // The index can be created because the table holds a single proposed value at this point.
        // The copy then inserts a second row with "wtp1" and is refused.
        QVERIFY(db_.Exec(
            QStringLiteral("CREATE UNIQUE INDEX ux_pv ON tb_door_window_propose_param_value (window_type_param_id)")));
        // Watches the service whose insert is refused. One signal is expected there, while the
        // caller learns of the failure through the return value and info.
        QSignalSpy errors(&qav::service::doorwindow::XDoorWindowProposeParamValueService::GetService(),
                          &XObjectService::SendErrorInfo);
        XInfo info;
        QVERIFY(!XEngineeringService::GetService().Copy(ids_.value("J"), info));
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(!info.GetInfo().isEmpty());
        QCOMPARE(errors.count(), 1);
        // These four counts are the ones from before the call: three jobs, two door/windows, two
        // parameter values and one proposed value. The rows written ahead of the refused insert
        // must be gone as well.
        QCOMPARE(Rows("tb_engineering"), 3);
        QCOMPARE(Rows("tb_door_window"), 2);
        QCOMPARE(Rows("tb_door_window_param_value"), 2);
        QCOMPARE(Rows("tb_door_window_propose_param_value"), 1);
    }

    // A job without door/windows: success, nothing added, progress 20, 60, 100. A missing job or
    // project: false with its text, nothing added.
    void materialsOfJobWithoutDoorWindows()
    {
        XEngineeringService& service = XEngineeringService::GetService();
        QSignalSpy progress(&service, &XEngineeringService::SendInitProgress);
        XEnterpriseEntity enterprise;
        QList<qav::entity::material::XMaterialEntity*> materials;
        XInfo info;
        service.GetMaterialByEngineering(&enterprise, ids_.value("K"), materials, info);
        QVERIFY(info.GetIsFunResult());
        QVERIFY(materials.isEmpty());
        QList<int> values;
        for (const QList<QVariant>& call : progress)
            values << call.at(2).toInt();
        // The full run of steps for a call that succeeds. materialsStopAtBrokenFormula sees the
        // same list end at 60.
        QCOMPARE(values, (QList<int>{20, 60, 100}));
        QCOMPARE(progress.first().at(1).toString(), QStringLiteral("查询工程物品"));

        XInfo missing;
        service.GetMaterialByEngineering(&enterprise, QStringLiteral("no such job"), materials, missing);
        QVERIFY(!missing.GetIsFunResult());
        QCOMPARE(missing.GetInfo(), XLanguage::Tr(10074));
        // Job K is still there, so this call gets past the job and fails on its project. The text
        // is therefore 10073, the missing project, and no longer 10074, the missing job.
        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_project WHERE name='P'")));
        XInfo orphan;
        service.GetMaterialByEngineering(&enterprise, ids_.value("K"), materials, orphan);
        QVERIFY(!orphan.GetIsFunResult());
        QCOMPARE(orphan.GetInfo(), XLanguage::Tr(10073));
        QVERIFY(materials.isEmpty());
    }

    // A door/window whose window type is not loaded stops the pass: false, the output list (also
    // what it held before) emptied, the door/window named.
    void materialsStopAtDoorWindowWithoutWindowType()
    {
        XEnterpriseEntity enterprise;
        QList<qav::entity::material::XMaterialEntity*> materials{new qav::entity::material::XMaterialEntity()};
        XInfo info;
        // init stores both door/windows without a window type, so the first one by sort, W1,
        // already stops the pass and is the one named in the message.
        XEngineeringService::GetService().GetMaterialByEngineering(&enterprise, ids_.value("J"), materials, info);
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(materials.isEmpty());
        QVERIFY2(info.GetInfo().startsWith(QStringLiteral("查询工程物品出现异常")), qPrintable(info.GetInfo()));
        QVERIFY2(info.GetInfo().contains(QStringLiteral("W1")), qPrintable(info.GetInfo()));
    }

    // W1 (first by sort) has a sound window type, W2's area formula is broken: the call fails at
    // W2's window type for the editor (command 306, "curEntityId") and hands out no material.
    void materialsStopAtBrokenFormula()
    {
        qav::entity::doorwindow::XWindowTypeEntity sound(QStringLiteral("E1"), QStringLiteral("sound"), QStringLiteral("S"));
        qav::entity::doorwindow::XWindowTypeEntity broken(QStringLiteral("E1"), QStringLiteral("broken"), QStringLiteral("B"));
        // The bracket is never closed and the sum has no second operand, so the formula cannot be
        // evaluated.
        broken.SetAreaFormula(QStringLiteral("(1+"));
        Keep(QStringLiteral("sound"), qav::service::doorwindow::XWindowTypeService::GetService(), sound);
        Keep(QStringLiteral("broken"), qav::service::doorwindow::XWindowTypeService::GetService(), broken);
        // The door/windows were stored by init before any window type existed, so the link is
        // added with SQL. The ids are at hand because Keep has saved both window types by now.
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_door_window SET window_type_id='%1' WHERE code='W1'").arg(sound.GetId())));
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_door_window SET window_type_id='%1' WHERE code='W2'").arg(broken.GetId())));

        XEngineeringService& service = XEngineeringService::GetService();
        QSignalSpy progress(&service, &XEngineeringService::SendInitProgress);
        XEnterpriseEntity enterprise;
        QList<qav::entity::material::XMaterialEntity*> materials{new qav::entity::material::XMaterialEntity()};
        XInfo info;
        service.GetMaterialByEngineering(&enterprise, ids_.value("J"), materials, info);
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(materials.isEmpty());
        QVERIFY2(info.GetInfo().startsWith(QStringLiteral("查询工程物品出现异常，模型公式计算失败：")), qPrintable(info.GetInfo()));
        QCOMPARE(info.GetCommandType(), 306);
        // The id is that of the window type, not of door/window W2, since it is the window type's
        // formula that has to be corrected.
        QCOMPARE(info.GetParam(QStringLiteral("curEntityId")).toString(), broken.GetId());
        QList<int> values;
        for (const QList<QVariant>& call : progress)
            values << call.at(2).toInt();
        // The step to 100 is not sent when the call fails, so a listener cannot take the end of
        // the progress as the only sign that the work is over.
        QCOMPARE(values, (QList<int>{20, 60}));

        // With the formula mended both window types evaluate and the call succeeds.
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET area_formula='' WHERE id='%1'").arg(broken.GetId())));
        XInfo again;
        // The list is used again as the failed call left it, empty. What the successful call puts
        // into it is the caller's to delete.
        service.GetMaterialByEngineering(&enterprise, ids_.value("J"), materials, again);
        QVERIFY2(again.GetIsFunResult(), qPrintable(again.GetInfo()));
        qDeleteAll(materials);
    }

    // ------------------------------------------------------------ customer

    void customersKeys_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("statements");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QStringList>("projects");
        // The preset number 7 is replaced by the length of the loaded list, 2 for C and 0 for D.
        // That is why "projectNum" adds no second statement.
        QTest::newRow("projects give the count, no count query")
            << QStringList{"customerP", "projectNum", "c"} << 1 << QList<int>{2, 0} << QStringList{"P,R", ""};
        // Here D stays at 7, not 0: the count gives no entry for a customer without projects, as
        // projectCountsByCustomer shows, and nothing is written for it.
        QTest::newRow("count alone; a customer without projects keeps its count")
            << QStringList{"projectNum"} << 1 << QList<int>{2, 7} << QStringList{"", ""};
        QTest::newRow("empty map: nothing loaded") << QStringList{} << 0 << QList<int>{7, 7} << QStringList{"", ""};
    }
    void customersKeys()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, statements);
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, projects);
        QList<XCustomerEntity*> customers{XCustomerService::GetService().Get(ids_.value("C")),
                                          XCustomerService::GetService().Get(ids_.value("D"))};
        for (XCustomerEntity* customer : customers) {
            // 7 matches no real count, so a value that was written can be told from one that was
            // left alone. State 1 likewise shows whether the load touches the state.
            customer->SetProjectNum(7);
            customer->SetEntityState(1);
        }
        XStatementCounter counter;
        XCustomerService::GetService().QueryParam(customers, Keys(keys));
        QCOMPARE(counter.GetCount(), statements);
        for (int i = 0; i < customers.size(); ++i) {
            QCOMPARE(customers.at(i)->GetProjectNum(), counts.at(i));
            QCOMPARE(NamesOf(customers.at(i)->GetProjectList()).join(','), projects.at(i));
            for (const XProjectEntity* project : customers.at(i)->GetProjectList())
                QVERIFY(!project->GetCustomerEntity());
            QCOMPARE(int(customers.at(i)->GetEntityState()), 1);
        }
        qDeleteAll(customers);
    }

    // Two customers of one classification each get their own copy; collections oldest first.
    void customersClassificationAndCollections()
    {
        qav::entity::jxc::XJxcClassifyEntity classify(QStringLiteral("E1"), QStringLiteral("K1"), QString());
        Keep(QStringLiteral("K1"), qav::service::jxc::XJxcClassifyService::GetService(), classify);
        // Has no WHERE clause, so C, D and X all point to the one classification. The rows were
        // saved by init, before it existed.
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_customer SET jxcClassify_id='%1'").arg(ids_.value("K1"))));
        for (const char* name : {"pay1", "pay2"}) {
            qav::entity::jxc::XCollectionEntity collection(QStringLiteral("E1"), ids_.value("C"));
            collection.SetName(QString::fromLatin1(name));
            Keep(QString::fromLatin1(name), qav::service::jxc::XCollectionService::GetService(), collection);
        }
        QList<XCustomerEntity*> customers{XCustomerService::GetService().Get(ids_.value("C")),
                                          XCustomerService::GetService().Get(ids_.value("D"))};
        XCustomerService::GetService().QueryParam(customers, Keys({"jxcClassify", "customerC"}));
        QVERIFY(customers.at(0)->GetJxcClassifyEntity() && customers.at(1)->GetJxcClassifyEntity());
        // Two objects for the one row K1, so neither customer depends on the other's copy.
        QVERIFY(customers.at(0)->GetJxcClassifyEntity() != customers.at(1)->GetJxcClassifyEntity());
        QCOMPARE(customers.at(1)->GetJxcClassifyEntity()->GetName(), QStringLiteral("K1"));
        QCOMPARE(NamesOf(customers.at(0)->GetCollectionList()), (QStringList{"pay1", "pay2"}));
        QVERIFY(customers.at(1)->GetCollectionList().isEmpty());
        qDeleteAll(customers);
    }

    // A load of relations keeps what is not saved yet: a new customer stays new, a renamed one
    // keeps exactly its changed column (the classification id the load's setter writes is none of
    // the user's), a loaded one stays loaded with no changed column, one to delete stays so. The
    // saves then write the new row and the new name.
    void loadKeepsUnsavedCustomers_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("projects") << QStringList{"customerP"};
        QTest::newRow("project count") << QStringList{"projectNum"};
        QTest::newRow("classification and collections") << QStringList{"jxcClassify", "customerC"};
    }
    void loadKeepsUnsavedCustomers()
    {
        QFETCH(QStringList, keys);
        qav::entity::jxc::XJxcClassifyEntity classify(QStringLiteral("E1"), QStringLiteral("K1"), QString());
        Keep(QStringLiteral("K1"), qav::service::jxc::XJxcClassifyService::GetService(), classify);
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_customer SET jxcClassify_id='%1'").arg(ids_.value("K1"))));
        XCustomerService& service = XCustomerService::GetService();
        // Not stored yet, with a classification id set by hand so that the "jxcClassify" key has
        // something to load for a customer that has no row.
        auto* added = new XCustomerEntity(QStringLiteral("E1"), QStringLiteral("N"));
        added->SetJxcClassifyId(ids_.value("K1"));
        XCustomerEntity* renamed = service.Get(ids_.value("C"));
        XCustomerEntity* loaded = service.Get(ids_.value("D"));
        XCustomerEntity* gone = service.Get(ids_.value("X"));
        QVERIFY(renamed && loaded && gone);
        renamed->SetName(QStringLiteral("C2"));
        gone->SetEntityDel();
        // In the order of their states, 0 to 3, so that the list of states read after the load can
        // be compared in one go.
        const QList<XCustomerEntity*> customers{added, renamed, loaded, gone};
        service.QueryParam(customers, Keys(keys));
        QList<int> states;
        for (const XCustomerEntity* customer : customers)
            states << customer->GetEntityState();
        QCOMPARE(states, (QList<int>{0, 1, 2, 3}));
        // Were the classification id listed here too, the load would have marked as changed a
        // column that the user never touched.
        QCOMPARE(renamed->GetUpdatePropertyNameVector(), QVector<QString>{QStringLiteral("name")});
        QVERIFY(loaded->GetUpdatePropertyNameVector().isEmpty());
        if (keys.contains(QStringLiteral("customerP")))
            QCOMPARE(NamesOf(renamed->GetProjectList()), (QStringList{"P", "R"}));
        XInfo info;
        // The new row is saved first. If that fails, && skips the second save, so the message in
        // info is the one from the failed call.
        QVERIFY2(service.Save(added, false, info) && service.Save(renamed, false, info), qPrintable(info.GetInfo()));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_customer WHERE id='%1' AND name='N'").arg(added->GetId()))
                     .toInt(),
                 1);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT name FROM tb_customer WHERE id='%1'").arg(ids_.value("C"))).toString(),
                 QStringLiteral("C2"));
        // X was only marked for deletion and never saved, so its row is still in the database;
        // this frees the objects, including the ones that were just saved.
        qDeleteAll(customers);
    }
};

// Runs the whole class once per database, SQLite first. Each run has its own test object with its
// own ids and clock, and both get the same arguments, so a test named on the command line runs on
// both.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    for (Store store : {Store::Sqlite, Store::MySql}) {
        TestCustomerServices test(store);
        // The failures are added up instead of stopping at the first: a failing SQLite run does
        // not keep the MariaDB run from starting, and the exit code is zero only when both runs
        // are without failures.
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}
#include "tst_customer_services.moc"
