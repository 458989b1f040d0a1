// Submitting documents into approval on a real database: for every kind, edition, examiner and
// handler case the stored status, handler, task flows, notice and message; a refused task-flow
// insert or document update stores nothing and puts the document back as it was; a resubmitted
// application goes to the first examiner again. SQLite, MariaDB and the stand-in cloud service.
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_message_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_users_message_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "ui/view/jxc/x_approval_workflow.h"
#include "x_test_cloud_server.h"
#include "x_test_database.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::basics;
using namespace qav::entity::jxc;
using qav::ui::view::XApprovalWorkflow;

namespace {

// Handed to both Open and OpenRemote, so all three runs in main work with the same entity set. It
// has to name each entity that a case or the workflow stores, including child rows such as
// application lines and grant parameters.
const QStringList CLASSES{"XUsersEntity",          "XRoleEntity",        "XRolePrivilegesEntity", "XUsersPrivilegesEntity",
                          "XUsersRoleEntity",      "XPrivilegesParamEntity", "XProjectEntity",     "XEngineeringEntity",
                          "XApplyCostEntity",      "XApplyCostItemEntity", "XExamineEntity",      "XInStorageEntity",
                          "XOutStorageEntity",     "XJxcOrderEntity",    "XTaskFlowEntity",       "XUsersMessageEntity"};
const QString E1 = QStringLiteral("E1");

// Saves through the entity's own Save and reduces the result to a bool. Callers only see that bool
// in a QVERIFY, so the database's message is logged here; otherwise a failed setup would give no
// cause.
bool Store(XBaseEntity& record)
{
    XInfo info;
    const bool ok = record.Save(info);
    if (!ok)
        qWarning() << record.metaObject()->className() << info.GetInfo();
    return ok;
}

// One stored flow, as "type:user:params".
QStringList Flows()
{
    QStringList flows;
    const QList<XTaskFlowEntity*> all = qav::service::jxc::XTaskFlowService::GetService().GetAll();
    // The two strings go into one arg call so that they are substituted in a single pass; a
    // percent sign inside an id could not be taken for a placeholder. GetAll hands out raw
    // pointers, which are deleted below once the texts are built.
    for (XTaskFlowEntity* flow : all)
        flows << QStringLiteral("%1:%2:%3").arg(flow->GetTaskType()).arg(flow->GetUsersId(), flow->GetParams());
    qDeleteAll(all);
    // Sorted as text so that the comparisons do not depend on the order in which the rows are
    // read. Expected lists must be written in the same order, for example "6:..." before "8:...".
    flows.sort();
    return flows;
}

class TestApprovalWorkflow : public QObject
{
    Q_OBJECT
public:
    // With remote set, type is not used: initTestCase then calls OpenRemote, which takes no type.
    TestApprovalWorkflow(XDataSourceType type, bool remote) : type_(type), remote_(remote) {}

private:
    // Stores a user and returns its id, or an empty string when saving fails. Creation times are a
    // fixed start plus the given minutes, so 0, 1, 2 and 3 give users a known, distinct order of
    // creation that does not depend on the clock.
    QString User(const QString& name, const QString& phone, int minutes)
    {
        XUsersEntity user(E1, name, QString(), phone, name);
        user.SetCreatetime(QDateTime(QDate(2026, 3, 1), QTime(9, 0)).addSecs(60 * minutes));
        return Store(user) ? user.GetId() : QString();
    }
    // A grant of `type`, with one approval parameter when `withParam`.
    bool Grant(const QString& usersId, XPT_TYPE type, bool withParam, int sort = 0)
    {
        // The parameter carries the grant's id, and its sort value places the examiner among
        // others with the same privilege: in the resubmission case 1 comes before 2. Grant and
        // parameter are stored by the one Store call.
        XUsersPrivilegesEntity grant(E1, usersId, type);
        if (withParam)
            grant.AppendPrivilegesParam(new XPrivilegesParamEntity(grant.GetId(), NULL_STRING, NULL_STRING, sort));
        return Store(grant);
    }
    // A new application of the applicant with one line.
    std::unique_ptr<XApplyCostEntity> Application()
    {
        // The application belongs to applicant_, so init must have run first. A failed save gives
        // nullptr, which callers check before submitting.
        auto application = std::make_unique<XApplyCostEntity>(E1, applicant_, QStringLiteral("申请"), QString(), QString());
        auto* line = new XApplyCostItemEntity(E1, application->GetId());
        line->SetAmound(2).SetMoneyInt64(150);
        application->AppendItem(line);
        // The explicit move is needed because the conditional expression is not a plain return of
        // a local, and a unique_ptr cannot be copied into its result.
        return Store(*application) ? std::move(application) : nullptr;
    }
    // Makes the next insert into the task flows (or the next update of applications) fail.
    bool Refuse(const QString& table, const QString& event)
    {
        // The two databases need different trigger syntax, but both variants raise the same text,
        // "refused here", which the failure case looks for in the returned message. The trigger
        // name is also shared, so only one refusal can be in place at a time.
        if (db_.GetIsMySql())
            return db_.Exec(QStringLiteral("CREATE TRIGGER refuse_it BEFORE %1 ON %2 FOR EACH ROW "
                                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused here'")
                                .arg(event, table));
        // ABORT undoes just the failing statement and leaves an open transaction open. Earlier
        // writes of the same submission therefore vanish only if the submitting code rolls them
        // back, which is what the failure case checks.
        return db_.Exec(QStringLiteral("CREATE TRIGGER refuse_it BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused here'); END")
                            .arg(event, table));
    }
    // A borrowed pointer; current_ stays the owner. Each workflow is a local of its test function,
    // so it is gone before the next init replaces the user.
    XUsersEntity* Current() { return current_.get(); }

    XDataSourceType type_;
    bool remote_;
    qav::test::XTestDatabase db_;
    QString applicant_;
    // Passed to each workflow as its last argument. When an application passes without review,
    // this user receives the notice and the type 8 flow.
    QString creator_;
    std::unique_ptr<XUsersEntity> current_;

private slots:
    void initTestCase()
    {
        // The expected messages are compared as Chinese text, so the language is fixed before the
        // first case runs.
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        if (remote_)
            QVERIFY2(db_.OpenRemote(QStringLiteral("workflow_remote"), CLASSES, &why), qPrintable(why));
        else
            QVERIFY2(db_.Open(type_, QStringLiteral("workflow"), CLASSES, &why), qPrintable(why));
    }
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // documents, grants or flows of an earlier one.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // A failing check returns from the test function at once and can skip the drop at its end.
        // Without this line the leftover trigger would refuse writes in later cases and block
        // creating the next one.
        db_.Exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_it"));
        applicant_ = User(QStringLiteral("申请人"), QStringLiteral("111"), 0);
        creator_ = User(QStringLiteral("老板"), QStringLiteral("999"), 1);
        current_ = std::make_unique<XUsersEntity>(E1, QStringLiteral("申请人"), QString(), QStringLiteral("111"),
                                                  QStringLiteral("申请人"));
        // The in-memory user was built separately from the stored row. Taking over the stored id
        // makes the person who submits the same one who owns the documents.
        current_->SetId(applicant_);
    }
    void cleanupTestCase() { db_.Close(); }

    void applyCostTable_data()
    {
        QTest::addColumn<int>("clientType");
        QTest::addColumn<bool>("examiner");
        QTest::addColumn<bool>("holder");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("handler"); // "examiner", "holder", "applicant" or "-" (none)
        QTest::addColumn<QString>("message");
        // A present examiner wins over a present holder: the application waits in status 2 and
        // gets no handler yet.
        QTest::newRow("enterprise, examiner") << 2 << true << true << 2 << "-" << "本次操作将由审核员(222)审核，请等待处理";
        QTest::newRow("enterprise, no examiner, holder") << 2 << false << true << 18 << "holder" << "没有配置审核人员本次操作将自动通过";
        QTest::newRow("enterprise, nobody") << 2 << false << false << 18 << "applicant" << "没有配置审核人员本次操作将自动通过";
        // Client type 1 ignores both grants: although examiner and holder exist, the application
        // passes at once and the applicant becomes handler, exactly as in the row with nobody.
        QTest::newRow("personal, examiner, holder") << 1 << true << true << 18 << "applicant" << "没有配置审核人员本次操作将自动通过";
        QTest::newRow("personal, nobody") << 1 << false << false << 18 << "applicant" << "没有配置审核人员本次操作将自动通过";
    }
    void applyCostTable()
    {
        QFETCH(int, clientType);
        QFETCH(bool, examiner);
        QFETCH(bool, holder);
        QFETCH(int, status);
        QFETCH(QString, handler);
        QFETCH(QString, message);
        // Examiner and holder exist as users in each row; only their grants vary. That shows the
        // routing depends on the grants 809 and 814 and not on who happens to be in the user
        // table.
        const QString examinerId = User(QStringLiteral("审核员"), QStringLiteral("222"), 2);
        if (examiner)
            QVERIFY(Grant(examinerId, 809, true));
        const QString holderId = User(QStringLiteral("采购"), QStringLiteral("333"), 3);
        if (holder)
            QVERIFY(Grant(holderId, 814, false));
        std::unique_ptr<XApplyCostEntity> application = Application();
        QVERIFY(application);

        XApprovalWorkflow workflow(E1, Current(), clientType, creator_);
        XInfo info;
        // One second of slack allows for a submit time stored without milliseconds. Submitted at
        // 10:00:05.700 and stored as 10:00:05, it would still be later than the 10:00:04.700 kept
        // here.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY2(workflow.SubmitApplyCost(application.get(), info), qPrintable(info.GetInfo()));
        QCOMPARE(info.GetInfo(), message);

        // Read back through the service, so the checks cover what reached the database and not
        // just the object the workflow changed.
        std::unique_ptr<XApplyCostEntity> stored(qav::service::jxc::XApplyCostService::GetService().Get(application->GetId()));
        QVERIFY(stored);
        QCOMPARE(stored->GetProcessStatus(), status);
        QVERIFY(stored->GetSubmitTime() >= before);
        const QString id = application->GetId();
        // Under review there is exactly one flow, type 0 for the examiner. Comparing the whole
        // list also proves that no handler or notice flow was written too early.
        if (status == 2) {
            QCOMPARE(stored->GetWoUsersId(), NULL_STRING);
            QCOMPARE(Flows(), QStringList{QStringLiteral("0:%1:%2").arg(examinerId, id)});
            return;
        }
        // Any value other than "holder" means the applicant here. The "-" row cannot reach this
        // line, since its status 2 has already returned.
        const QString handlerId = handler == QStringLiteral("holder") ? holderId : applicant_;
        QCOMPARE(stored->GetWoUsersId(), handlerId);
        std::unique_ptr<XUsersMessageEntity> notice(qav::service::basics::XUsersMessageService::GetService().Get());
        QVERIFY(notice);
        QCOMPARE(notice->GetAcceptUsersId(), creator_);
        QCOMPARE(notice->GetName(), QStringLiteral("待办事项"));
        // The wording comes from the workflow's own function, so this comparison checks which
        // handler the notice names, as name and phone, and not the sentence around it.
        QCOMPARE(notice->GetContent(), XApprovalWorkflow::NoticeContent(handler == QStringLiteral("holder")
                                                                             ? QStringLiteral("采购(333)")
                                                                             : QStringLiteral("申请人(111)")));
        // The two flows carry different params: type 6 gives the handler the application's id,
        // type 8 gives the creator the id of the notice.
        QCOMPARE(Flows(), (QStringList{QStringLiteral("6:%1:%2").arg(handlerId, id),
                                       QStringLiteral("8:%1:%2").arg(creator_, notice->GetId())}));
    }

    // The other kinds: status on review and on pass, the review task of the examiner.
    void otherKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("privilege");
        QTest::addColumn<bool>("param");
        QTest::addColumn<int>("clientType");
        QTest::addColumn<bool>("examiner");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("task");
        // Two clients, with and without an examiner, for four kinds make 16 rows.
        for (int client : {1, 2}) {
            for (bool examiner : {true, false}) {
                // Only client 2 with an examiner leads to review. For client 1 with an examiner, a
                // write-off is still expected to end in 178 with task -1, which stands for no flow
                // at all.
                const bool review = client == 2 && examiner;
                const QString name = QStringLiteral(", client %1, %2").arg(client).arg(examiner ? "examiner" : "none");
                QTest::newRow(qPrintable("write-off" + name)) << "writeOff" << 826 << false << client << examiner
                                                              << (review ? 50 : 178) << (review ? 3 : -1);
                QTest::newRow(qPrintable("receipt" + name)) << "in" << 823 << true << client << examiner
                                                            << (review ? 1 : 3) << (review ? 1 : -1);
                QTest::newRow(qPrintable("issue" + name)) << "out" << 824 << false << client << examiner
                                                          << (review ? 1 : 3) << (review ? 2 : -1);
                QTest::newRow(qPrintable("order" + name)) << "order" << 828 << true << client << examiner
                                                          << (review ? 1 : 3) << (review ? 4 : -1);
            }
        }
    }
    void otherKinds()
    {
        QFETCH(QString, kind);
        QFETCH(int, privilege);
        QFETCH(bool, param);
        QFETCH(int, clientType);
        QFETCH(bool, examiner);
        QFETCH(int, status);
        QFETCH(int, task);
        const QString examinerId = User(QStringLiteral("审核员"), QStringLiteral("222"), 2);
        if (examiner)
            QVERIFY(Grant(examinerId, privilege, param));
        XApprovalWorkflow workflow(E1, Current(), clientType, creator_);
        XInfo info;
        // Keeps the submitted document alive behind the base type, because the shared checks below
        // need nothing but its id.
        std::unique_ptr<XBaseEntity> document;
        bool ok = false;
        if (kind == QStringLiteral("writeOff")) {
            std::unique_ptr<XApplyCostEntity> application = Application();
            QVERIFY(application);
            // A write-off is submitted on an existing application, so this one is first brought to
            // status 16 and saved. The other kinds are submitted in the state their constructors
            // give them.
            application->SetProcessStatusToEnum(16);
            QVERIFY(Store(*application));
            ok = workflow.SubmitWriteOff(application.get(), info);
            // These two fields exist only on the application, so they must be checked before it is
            // moved into the base pointer and the local becomes null.
            QCOMPARE(application->GetWoUsersId(), applicant_);
            QVERIFY(application->GetWoSubmitTime() > NULL_DATETIME);
            document = std::move(application);
        } else if (kind == QStringLiteral("in")) {
            auto receipt = std::make_unique<XInStorageEntity>(E1, applicant_);
            QVERIFY(Store(*receipt));
            ok = workflow.SubmitInStorage(receipt.get(), info);
            document = std::move(receipt);
        } else if (kind == QStringLiteral("out")) {
            auto issue = std::make_unique<XOutStorageEntity>(E1, applicant_);
            QVERIFY(Store(*issue));
            ok = workflow.SubmitOutStorage(issue.get(), info);
            document = std::move(issue);
        } else {
            auto order = std::make_unique<XJxcOrderEntity>(E1, NULL_STRING, applicant_, QStringLiteral("单"), QString());
            QVERIFY(Store(*order));
            ok = workflow.SubmitOrder(order.get(), info);
            document = std::move(order);
        }
        QVERIFY2(ok, qPrintable(info.GetInfo()));
        const QString table = kind == QStringLiteral("writeOff") ? QStringLiteral("tb_apply_cost")
            : kind == QStringLiteral("in")                       ? QStringLiteral("tb_in_storage")
            : kind == QStringLiteral("out")                      ? QStringLiteral("tb_out_storage")
                                                                 : QStringLiteral("tb_jxc_order");
        // Plain SQL reads the stored status the same way for all four kinds, since each of their
        // tables has a process_status column.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT process_status FROM %1 WHERE id = '%2'").arg(table, document->GetId())).toInt(),
                 status);
        if (task < 0) {
            // Unlike an application that passes directly, these kinds leave no flow behind,
            // neither for a handler nor for the creator.
            QCOMPARE(Flows(), QStringList());
            QCOMPARE(info.GetInfo(), QStringLiteral("没有配置审核人员本次操作将自动通过"));
        } else {
            QCOMPARE(Flows(), QStringList{QStringLiteral("%1:%2:%3").arg(task).arg(examinerId, document->GetId())});
            QCOMPARE(info.GetInfo(), QStringLiteral("本次操作将由审核员(222)审核，请等待处理"));
        }
    }

    // A refused task-flow insert, a refused update of the application, a failed read of the
    // examiners or of the 814 holders (never the applicant as handler instead): nothing stored, the application in memory as before, the database's message given back.
    void failureStoresNothing_data()
    {
        QTest::addColumn<bool>("examiner");
        QTest::addColumn<bool>("holder");
        QTest::addColumn<QString>("event");
        // With an examiner the submission takes the review path, and it is the examiner's flow row
        // that gets refused.
        QTest::newRow("review flow refused") << true << false << "INSERT ON tb_task_flow";
        // With neither examiner nor holder the application would pass directly, so the refused
        // write is the update of its own row.
        QTest::newRow("approval update refused") << false << false << "UPDATE ON tb_apply_cost";
        QTest::newRow("examiner read fails") << true << false << "READ tb_users_privileges";
        // Without examiners the routing reads no grant parameters; loading the 814 holder does.
        QTest::newRow("814 holder read fails") << false << true << "READ tb_privileges_param";
    }
    void failureStoresNothing()
    {
        QFETCH(bool, examiner);
        QFETCH(bool, holder);
        QFETCH(QString, event);
        const QString examinerId = User(QStringLiteral("审核员"), QStringLiteral("222"), 2);
        if (examiner)
            QVERIFY(Grant(examinerId, 809, true));
        const QString holderId = User(QStringLiteral("采购"), QStringLiteral("333"), 3);
        if (holder)
            QVERIFY(Grant(holderId, 814, false));
        std::unique_ptr<XApplyCostEntity> application = Application();
        QVERIFY(application);
        // A failed read never passes the application: the grants' table is renamed away for it.
        const bool read = event.startsWith(QStringLiteral("READ "));
        // The last word is the table in both forms: "READ tb_users_privileges" gives
        // tb_users_privileges, and "INSERT ON tb_task_flow" gives tb_task_flow.
        const QString table = event.section(QLatin1Char(' '), -1);
        // The table comes back even when a check below stops the case early.
        struct Away {
            qav::test::XTestDatabase& db;
            QString table;
            bool away = false;
            void Back()
            {
                // The flag is cleared only when the rename succeeded. After a successful explicit
                // call the destructor does nothing, and after a failed one it tries again.
                if (away)
                    away = !db.Exec(QStringLiteral("ALTER TABLE %1_away RENAME TO %1").arg(table));
            }
            ~Away() { Back(); }
        } hidden{db_, table};
        if (read) {
            // An interrupted earlier run may have left the renamed table behind, and the rename
            // below would fail on the taken name.
            db_.Exec(QStringLiteral("DROP TABLE IF EXISTS %1_away").arg(table));
            // Users, grants and the application are already stored at this point, so only the
            // submission meets the missing table. The flag takes the result, so nothing is renamed
            // back if the table never went away.
            hidden.away = db_.Exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1_away").arg(table));
            QVERIFY(hidden.away);
        } else {
            // "INSERT ON tb_task_flow" splits into "INSERT" and "tb_task_flow". Refuse takes the
            // table first, hence index 1 before 0.
            const QStringList parts = event.split(QStringLiteral(" ON "));
            QVERIFY(Refuse(parts.at(1), parts.at(0)));
        }
        XApprovalWorkflow workflow(E1, Current(), 2, creator_);
        XInfo info;
        QVERIFY(!workflow.SubmitApplyCost(application.get(), info));
        if (read) {
            // Restored before the checks, because the second submission below needs the table
            // again. The destructor alone would act only at the end of the function.
            hidden.Back();
            QVERIFY(!hidden.away);
        } else {
            db_.Exec(QStringLiteral("DROP TRIGGER refuse_it"));
        }
        // The database's own message: it names the missing table, or the trigger's text.
        QVERIFY2(info.GetInfo().contains(read ? table : QStringLiteral("refused here")), qPrintable(info.GetInfo()));
        QCOMPARE(info.GetType(), 1);
        // The same object is submitted again below, so a status, time or handler left over from
        // the failed attempt would make it start from a state the database does not hold.
        QCOMPARE(application->GetProcessStatus(), 1);
        QCOMPARE(application->GetSubmitTime(), NULL_DATETIME);
        QCOMPARE(application->GetWoUsersId(), NULL_STRING);
        QCOMPARE(Flows(), QStringList());
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_users_message")).toInt(), 0);
        std::unique_ptr<XApplyCostEntity> stored(qav::service::jxc::XApplyCostService::GetService().Get(application->GetId()));
        QCOMPARE(stored->GetProcessStatus(), 1);
        // Submitted again once the database takes it.
        XInfo again;
        // A fresh info keeps the first attempt's message out of this result. Success here also
        // shows that the failed attempt left nothing that blocks a new one.
        QVERIFY2(workflow.SubmitApplyCost(application.get(), again), qPrintable(again.GetInfo()));
        QCOMPARE(application->GetProcessStatus(), examiner ? 2 : 18);
        // The holder who could not be read before is now the handler, so the earlier failure did
        // not leave the applicant in that place.
        if (holder)
            QCOMPARE(application->GetWoUsersId(), holderId);
    }

    // A to-be-modified application that two examiners had passed goes to the first one again.
    void resubmissionAsksTheFirstExaminer()
    {
        const QString first = User(QStringLiteral("一审"), QStringLiteral("1"), 2);
        const QString second = User(QStringLiteral("二审"), QStringLiteral("2"), 3);
        QVERIFY(Grant(first, 809, true, 1));
        QVERIFY(Grant(second, 809, true, 2));
        std::unique_ptr<XApplyCostEntity> application = Application();
        QVERIFY(application);
        application->SetProcessStatusToEnum(4);
        // The times form a sequence: submitted 60 seconds ago, passed by both examiners 30 seconds
        // ago, submitted again now. The passes are newer than the old submit time, so they would
        // still count if the new submission did not start a fresh round.
        application->SetSubmitTime(QDateTime::currentDateTime().addSecs(-60));
        QVERIFY(Store(*application));
        for (const QString& examiner : {first, second}) {
            XExamineEntity record(E1, examiner, XEE_ApplyCost, application->GetId(), nullptr);
            record.SetExamineStatus(XEE_Pass);
            record.SetCreatetime(QDateTime::currentDateTime().addSecs(-30));
            QVERIFY(Store(record));
        }
        XApprovalWorkflow workflow(E1, Current(), 2, creator_);
        XInfo info;
        QVERIFY2(workflow.SubmitApplyCost(application.get(), info), qPrintable(info.GetInfo()));
        QCOMPARE(application->GetProcessStatus(), 2);
        // One flow for the first examiner only. Had the old passes counted, the flow would be
        // missing or would go to someone else.
        QCOMPARE(Flows(), QStringList{QStringLiteral("0:%1:%2").arg(first, application->GetId())});
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Created once, before any test object, and shared by the three runs below.
    QCoreApplication app(argc, argv);
    int failed = 0;
    {
        // Each test object lives in its own block, so its database wrapper and users are destroyed
        // before the next run starts.
        TestApprovalWorkflow sqlite(XDST_SQLITE, false);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestApprovalWorkflow mysql(XDST_MYSQL, false);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    {
        // The type is only a filler here, because the remote flag decides how the database is
        // opened.
        TestApprovalWorkflow remote(XDST_SQLITE, true);
        failed += QTest::qExec(&remote, argc, argv);
    }
    // qExec returns 0 when all tests of a run passed. Adding the results lets all three runs
    // finish even after a failure and still gives a nonzero exit code.
    return failed;
}
#include "tst_x_approval_workflow.moc"
