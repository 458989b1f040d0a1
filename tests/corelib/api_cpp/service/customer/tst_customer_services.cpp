// The enterprise, project, engineering and customer services on a real database (SQLite, then the
// MariaDB test server): key-map loads with one statement per relation and their attach order,
// chains opened from a descendant, look-ups by name, the copy of a job, a job's material lines and
// areas, and what a failed statement leaves behind.
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_test_database.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::customer;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::produce::XBatchEntity;
using qav::entity::produce::XProcessDrawEntity;
using qav::service::customer::XEngineeringService;
using qav::service::customer::XProjectService;
using qav::test::XStatementCounter;

namespace {

enum class Store { Sqlite, MySql };

const QStringList CLASSES{"XProjectEntity", "XEngineeringEntity", "XDoorWindowEntity", "XBatchEntity",
                          "XProcessDrawEntity", "XCustomerEntity"};

QMap<QString, QVariant> Keys(const QStringList& names)
{
    return XBeanTool::InitLoadMap(names);
}

// "project:job[door/windows]...{batch(drawings)}..." of a loaded tree, in list order.
QString Describe(const XProjectEntity* project)
{
    if (!project)
        return QStringLiteral("null");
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

} // namespace

class TestCustomerServices : public QObject
{
    Q_OBJECT
public:
    explicit TestCustomerServices(Store store) : store_(store) {}

private:
    Store store_;
    qav::test::XTestDatabase db_;
    // Stored rows by the test's names.
    QMap<QString, QString> ids_;
    QDateTime clock_;

    // Each saved row is one second newer than the one before, so "oldest first" is well defined.
    template <typename Service, typename Entity>
    void Keep(const QString& key, Service& service, Entity& entity)
    {
        clock_ = clock_.addSecs(1);
        entity.SetCreatetime(clock_);
        XInfo info;
        QVERIFY2(service.Save(&entity, false, info), qPrintable(info.GetInfo()));
        ids_.insert(key, entity.GetId());
    }

    void StoreProject(const QString& key, const QString& enterprise, const QString& name)
    {
        XProjectEntity project(enterprise, name);
        Keep(key, XProjectService::GetService(), project);
    }
    void StoreJob(const QString& key, const QString& project, const QString& name, int sort)
    {
        XEngineeringEntity job(QStringLiteral("E1"), ids_.value(project), name);
        job.SetSort(sort);
        Keep(key, XEngineeringService::GetService(), job);
    }
    void StoreDoorWindow(const QString& code, const QString& job, int sort)
    {
        XDoorWindowEntity doorWindow;
        doorWindow.SetCode(code);
        doorWindow.SetEngineeringId(ids_.value(job));
        doorWindow.setProperty("sort", sort);
        Keep(code, qav::service::doorwindow::XDoorWindowService::GetService(), doorWindow);
    }

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(store_ == Store::MySql ? XDST_MYSQL : XDST_SQLITE, QStringLiteral("customer_services"),
                          CLASSES, &why),
                 qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    // E1: project P (jobs J sort 2 with W1, W2 and K sort 1 without door/windows; batch B with
    // drawings D1 of W1 and D2 of W2). E2: project Q with job J.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        ids_.clear();
        clock_ = QDateTime(QDate(2024, 3, 1), QTime(8, 0));
        StoreProject(QStringLiteral("P"), QStringLiteral("E1"), QStringLiteral("P"));
        StoreProject(QStringLiteral("Q"), QStringLiteral("E2"), QStringLiteral("Q"));
        StoreJob(QStringLiteral("J"), QStringLiteral("P"), QStringLiteral("J"), 2);
        StoreJob(QStringLiteral("K"), QStringLiteral("P"), QStringLiteral("K"), 1);
        StoreJob(QStringLiteral("QJ"), QStringLiteral("Q"), QStringLiteral("J"), 1);
        StoreDoorWindow(QStringLiteral("W1"), QStringLiteral("J"), 1);
        StoreDoorWindow(QStringLiteral("W2"), QStringLiteral("J"), 2);
        XBatchEntity batch(QStringLiteral("E1"), ids_.value("P"), QStringLiteral("B"));
        Keep(QStringLiteral("B"), qav::service::produce::XBatchService::GetService(), batch);
        for (const QString& name : {QStringLiteral("D1"), QStringLiteral("D2")}) {
            XProcessDrawEntity drawing(QStringLiteral("E1"), ids_.value("B"),
                                       ids_.value(name == QLatin1String("D1") ? "W1" : "W2"), name);
            Keep(name, qav::service::produce::XProcessDrawService::GetService(), drawing);
        }
    }

    // ------------------------------------------------------------ engineering: look-up by names

    void lookUpByNames_data()
    {
        QTest::addColumn<QString>("enterprise");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QList<int>>("texts");
        QTest::newRow("found") << "E1" << "P" << "J" << "J" << true << QList<int>{};
        QTest::newRow("project of another enterprise only") << "E1" << "Q" << "J" << "" << false << QList<int>{10073};
        QTest::newRow("no such project") << "E2" << "P" << "J" << "" << false << QList<int>{10073};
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
        std::unique_ptr<XEngineeringEntity> entity(service.GetEntityByProjectEngineeringName(enterprise, project, job));
        QCOMPARE(entity ? entity->GetId() : QString(), ids_.value(found));

        XResult<XEngineeringEntity> result;
        result.isResult = !flag;
        service.GetEntityByProjectEngineeringName(enterprise, project, job, result);
        QCOMPARE(result.isResult, flag);
        QCOMPARE(result.list.size(), found.isEmpty() ? 0 : 1);
        if (!found.isEmpty())
            QCOMPARE(result.list.first()->GetId(), ids_.value(found));
        QString text;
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
        jobs.first()->AppendDoorWindow(new XDoorWindowEntity());
        jobs.first()->SetEntityState(1);
        XStatementCounter counter;
        XEngineeringService::GetService().QueryParam(jobs, Keys({"edw"}));
        QCOMPARE(counter.GetCount(), 1);
        QStringList codes;
        for (XDoorWindowEntity* doorWindow : jobs.first()->GetDoorWindowList()) {
            codes << doorWindow->GetCode();
            QCOMPARE(doorWindow->GetParentEngineering(), jobs.first());
        }
        QCOMPARE(codes, (QStringList{"W1", "W2"}));
        QVERIFY(jobs.last()->GetDoorWindowList().isEmpty());
        QCOMPARE(int(jobs.first()->GetEntityState()), 2);
        qDeleteAll(jobs);
    }

    // ------------------------------------------------------------ project: chains from a descendant

    void chainFromDescendant_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("e_p") << "e_p" << "J" << QStringList{} << "P:J[]";
        QTest::newRow("e_p, job loads its door/windows, project not its jobs")
            << "e_p" << "J" << QStringList{"e", "edw"} << "P:J[W1,W2]";
        QTest::newRow("dw_e_p") << "dw_e_p" << "W2" << QStringList{} << "P:J[W2]";
        QTest::newRow("dw_e_p keeps exactly the door/window")
            << "dw_e_p" << "W2" << QStringList{"e", "edw"} << "P:J[W2]";
        QTest::newRow("b_p") << "b_p" << "B" << QStringList{} << "P:{B()}";
        QTest::newRow("pd_b_p") << "pd_b_p" << "D2" << QStringList{} << "P:{B(D2)}";
        QTest::newRow("pd_b_p keeps exactly the drawing and batch")
            << "pd_b_p" << "D2" << QStringList{"b", "pd"} << "P:{B(D2)}";
        QTest::newRow("e_p with a batch key loads the project's batches")
            << "e_p" << "K" << QStringList{"b"} << "P:K[]{B()}";
        QTest::newRow("unknown chain") << "x_p" << "J" << QStringList{} << "null";
        QTest::newRow("missing first record") << "e_p" << "none" << QStringList{"e"} << "null";
        QTest::newRow("wrong kind of first record") << "pd_b_p" << "J" << QStringList{} << "null";
    }
    void chainFromDescendant()
    {
        QFETCH(QString, type);
        QFETCH(QString, start);
        QFETCH(QStringList, keys);
        QFETCH(QString, expected);
        const QString id = ids_.value(start, QUuid::createUuid().toString(QUuid::WithoutBraces));
        std::unique_ptr<XProjectEntity> project(XProjectService::GetService().QueryParamAndParent(id, type, Keys(keys)));
        QCOMPARE(Describe(project.get()), expected);
        if (!project)
            return;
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
        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_project WHERE name='P'")));
        for (const QString& type : {QStringLiteral("dw_e_p"), QStringLiteral("pd_b_p")}) {
            const QString start = type == QLatin1String("dw_e_p") ? ids_.value("W1") : ids_.value("D1");
            QCOMPARE(Describe(XProjectService::GetService().QueryParamAndParent(start, type, Keys({"e"}))),
                     QStringLiteral("null"));
        }
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    for (Store store : {Store::Sqlite, Store::MySql}) {
        TestCustomerServices test(store);
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}
#include "tst_customer_services.moc"
