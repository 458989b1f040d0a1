// Examiners' decisions on a real database: a table of steps through submission, passes, requests
// for modification, rejections and resubmissions, with the stored status, examine records and task
// flows after each step; own approval authority against the month's sum; a document decided
// elsewhere is refused; a refused write or a failed read stores nothing and leaves the record
// pending with its flow open. SQLite, MariaDB and the stand-in cloud service.
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_examine_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/jxc/x_approval_workflow.h"
#include "x_test_database.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::basics;
using namespace qav::entity::jxc;
using qav::ui::view::XApprovalWorkflow;
using Result = XApprovalWorkflow::DecideResult;

namespace {

// Entity class names handed to the test database when it opens; the local and the remote run use
// the same list, so a class that a test comes to store belongs here too.
const QStringList CLASSES{"XUsersEntity",           "XRoleEntity",        "XRolePrivilegesEntity", "XUsersPrivilegesEntity",
                          "XUsersRoleEntity",       "XPrivilegesParamEntity", "XProjectEntity",     "XEngineeringEntity",
                          "XApplyCostEntity",       "XApplyCostItemEntity", "XExamineEntity",      "XInStorageEntity",
                          "XOutStorageEntity",      "XJxcOrderEntity",    "XTaskFlowEntity",       "XUsersMessageEntity"};
// First argument of each entity and workflow built here, so that the lookup of examiners, which
// takes the same value, can find the users and grants the tests store.
const QString E1 = QStringLiteral("E1");

// The log line carries the reason for a failed save; callers see only false, an empty id or a null
// pointer, which would leave a failed check unexplained.
bool Store(XBaseEntity& record)
{
    XInfo info;
    const bool ok = record.Save(info);
    if (!ok)
        qWarning() << record.metaObject()->className() << info.GetInfo();
    return ok;
}

// One suite for all three databases. Tests submit with one workflow object and decide with
// another, then compare what is stored through Status(), Records() and Flows(), which read the
// database and not the entities used for the decision.
class TestApprovalDecide : public QObject
{
    Q_OBJECT
public:
    // The type matters only for a local database; with remote set, initTestCase() opens the remote
    // one and does not look at the type.
    TestApprovalDecide(XDataSourceType type, bool remote) : type_(type), remote_(remote) {}

private:
    // Stores a user and returns its id, or an empty string if the save fails. The minutes serve
    // twice: 11 gives a creation time of 09:11 and the text "11" that later shows in a message as
    // "B(11)". Give each user of a test a different number.
    QString User(const QString& name, int minutes)
    {
        XUsersEntity user(E1, name, QString(), QString::number(minutes), name);
        user.SetCreatetime(QDateTime(QDate(2026, 3, 1), QTime(9, 0)).addSecs(60 * minutes));
        if (!Store(user))
            return QString();
        // Ids differ from run to run, so the expected lists name users by these short names.
        names_[user.GetId()] = name;
        return user.GetId();
    }
    // Stores one privilege with a single parameter row holding the rank and both own-authority
    // limits. Examiners of a kind are asked by ascending sort, so 1 comes before 2. Limits are in
    // whole units, not hundredths, and -1 means unlimited.
    bool Grant(const QString& usersId, XPT_TYPE type, int sort, double every = 0, double monthly = 0)
    {
        XUsersPrivilegesEntity grant(E1, usersId, type);
        auto* param = new XPrivilegesParamEntity(grant.GetId(), NULL_STRING, NULL_STRING, sort);
        param->SetSizeEvery(every).SetSizeMonty(monthly);
        grant.AppendPrivilegesParam(param);
        return Store(grant);
    }
    // A user entity with its grants and parameters, as the signed-in examiner.
    std::unique_ptr<XUsersEntity> Examiner(const QString& id)
    {
        // Stays null when the lookup returns no user with this id.
        std::unique_ptr<XUsersEntity> found;
        const QList<XUsersEntity*> users = qav::service::basics::XUsersService::GetService().GetAllUsersByPrivilegesType(
            E1, {809, 810, 811, 823, 826});
        // The returned users belong to this function: the first match is kept and the rest
        // deleted, including a second entry for the same id.
        for (XUsersEntity* user : users) {
            if (user->GetId() == id && !found)
                found.reset(user);
            else
                delete user;
        }
        return found;
    }
    // Stores an application with a single line, or returns null if the save fails. The amount is
    // in hundredths, so 12000 is the 120 that the messages show.
    std::unique_ptr<XApplyCostEntity> Application(qint64 hundredths)
    {
        auto application = std::make_unique<XApplyCostEntity>(E1, applicant_, QStringLiteral("申请"), QString(), QString());
        auto* line = new XApplyCostItemEntity(E1, application->GetId());
        line->SetAmound(1).SetMoneyInt64(hundredths);
        application->AppendItem(line);
        return Store(*application) ? std::move(application) : nullptr;
    }
    // The stored flows as "type:user:open|done", sorted.
    QStringList Flows()
    {
        QStringList flows;
        const QList<XTaskFlowEntity*> all = qav::service::jxc::XTaskFlowService::GetService().GetAll();
        // A user unknown to names_ appears with the raw id, so an unexpected flow still shows whom
        // it belongs to.
        for (XTaskFlowEntity* flow : all)
            flows << QStringLiteral("%1:%2:%3")
                         .arg(flow->GetTaskType())
                         .arg(names_.value(flow->GetUsersId(), flow->GetUsersId()),
                              flow->GetIsComplete() ? QStringLiteral("done") : QStringLiteral("open"));
        qDeleteAll(all);
        // Sorting makes the result independent of the order in which the database returns rows. As
        // text, "0:A:done" comes before "0:A:open", and expected lists must be written in that
        // order.
        flows.sort();
        return flows;
    }
    // The stored examine records as "user:status", sorted.
    QStringList Records()
    {
        QStringList records;
        const QList<XExamineEntity*> all = qav::service::jxc::XExamineService::GetService().GetAll();
        // The number after the name is the record's examine status; in these tests 4 is a pass, 3
        // a rejection, 1 a request for modification and 2 an outdated pass.
        for (XExamineEntity* record : all)
            records << QStringLiteral("%1:%2").arg(names_.value(record->GetUsersId())).arg(record->GetExamineStatus());
        qDeleteAll(all);
        records.sort();
        return records;
    }
    // Reads the column with plain SQL, so a status changed only in memory cannot satisfy a check.
    int Status(const QString& table, const QString& id)
    {
        return db_.Scalar(QStringLiteral("SELECT process_status FROM %1 WHERE id = '%2'").arg(table, id)).toInt();
    }
    // The examiner decides on `document` as the inbox would: a fresh pending record holding a
    // stored copy of the document, and the examiner's open flows as read from the database.
    Result Decide(const QString& examinerId, int sourceType, const QString& documentId, int decision,
                  QList<XInfo>* shown = nullptr, bool useOwnAuthority = false, bool* asked = nullptr)
    {
        XBaseEntity* document = nullptr;
        // Receipts have their own service; applications and write-offs both load a cost
        // application, because a write-off is a later stage of the same document.
        if (sourceType == XEE_InStorage)
            document = qav::service::jxc::XInStorageService::GetService().Get(documentId);
        else
            document = Loaded(documentId);
        XExamineEntity record(E1, examinerId, sourceType, documentId, document);
        std::unique_ptr<XUsersEntity> examiner = Examiner(examinerId);
        // The filter is the user alone. After a resubmission the list therefore holds A's finished
        // flow beside the new open one, and the workflow has to pick the right one.
        QList<XTaskFlowEntity*> flows = qav::service::jxc::XTaskFlowService::GetService().GetAll(
            QStringLiteral("users_id"), QVariant(examinerId));
        XApprovalWorkflow workflow(E1, examiner.get(), 2, creator_);
        QList<XInfo> messages;
        // The callback stands in for the question put to the examiner. It notes that it was
        // called, which lets ownAuthority() tell "asked and declined" from "not asked".
        const Result result = workflow.Decide(&record, decision, flows, [&]() {
            if (asked)
                *asked = true;
            return useOwnAuthority;
        }, messages);
        // The record is local to this call, so its flag is kept here for the caller to check.
        lastUseAuth_ = record.GetIsUseAuth();
        qDeleteAll(flows);
        if (shown)
            *shown = messages;
        return result;
    }
    // A stored application with its lines, as the inbox loads it.
    static XApplyCostEntity* Loaded(const QString& id)
    {
        // The caller owns the result. An unknown id gives null, and the lines are then not
        // queried.
        XApplyCostEntity* application = qav::service::jxc::XApplyCostService::GetService().Get(id);
        if (application)
            qav::service::jxc::XApplyCostService::GetService().QueryParam({application},
                                                                         XBeanTool::InitLoadMap({QStringLiteral("aci")}));
        return application;
    }
    // Makes the database itself refuse a write: event is INSERT or UPDATE, and the text "refused
    // here" has to come back in the message shown. The trigger name is fixed so that it can be
    // dropped without knowing the table, which also means one refusal at a time.
    bool Refuse(const QString& table, const QString& event)
    {
        // The two databases raise an error from a trigger differently: SIGNAL with FOR EACH ROW
        // here, RAISE(ABORT) in SQLite below.
        if (db_.GetIsMySql())
            return db_.Exec(QStringLiteral("CREATE TRIGGER refuse_it BEFORE %1 ON %2 FOR EACH ROW "
                                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused here'")
                                .arg(event, table));
        return db_.Exec(
            QStringLiteral("CREATE TRIGGER refuse_it BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused here'); END")
                .arg(event, table));
    }

    XDataSourceType type_;
    bool remote_;
    qav::test::XTestDatabase db_;
    QString applicant_;
    // Passed to each workflow as its last argument, and never an examiner in these tests.
    QString creator_;
    // The user written to wo_users_id, who receives the type 6 flow once an application is
    // approved.
    QString handler_;
    // Signed-in user for submissions; the examiners get a workflow of their own.
    std::unique_ptr<XUsersEntity> current_;
    QMap<QString, QString> names_;
    // The own-authority flag of the record used in the latest Decide() call.
    bool lastUseAuth_ = false;

private slots:
    void initTestCase()
    {
        // The expected messages are compared as Chinese text, so the language is fixed before any
        // workflow runs.
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        if (remote_)
            QVERIFY2(db_.OpenRemote(QStringLiteral("decide_remote"), CLASSES, &why), qPrintable(why));
        else
            QVERIFY2(db_.Open(type_, QStringLiteral("decide"), CLASSES, &why), qPrintable(why));
    }
    // Qt Test calls this before each test function and each data row, so no row sees documents,
    // flows or grants of the one before.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // A trigger left by an earlier row would refuse writes of the next test; IF EXISTS covers
        // the usual case that there is none.
        db_.Exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_it"));
        names_.clear();
        // These users take minutes 0 to 2 and examiners start at 10, which keeps the numbers
        // apart.
        applicant_ = User(QStringLiteral("applicant"), 0);
        creator_ = User(QStringLiteral("boss"), 1);
        handler_ = User(QStringLiteral("buyer"), 2);
        // Built in memory and given the id of the stored applicant, so that submitter and
        // applicant of a document are the same user.
        current_ = std::make_unique<XUsersEntity>(E1, QStringLiteral("applicant"), QString(), QStringLiteral("0"),
                                                  QStringLiteral("applicant"));
        current_->SetId(applicant_);
    }
    void cleanupTestCase() { db_.Close(); }

    // Steps through the life of one cost application: "submit", "<examiner> pass|modify|reject".
    void applicationSteps_data()
    {
        // Entry i of statuses, records and flows describes the database after step i, so all three
        // lists must be as long as steps.
        QTest::addColumn<int>("examiners");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QList<QStringList>>("records");
        QTest::addColumn<QList<QStringList>>("flows");
        // The status stays 2 while an examiner is still to come and becomes 18 with the last pass,
        // which also opens the buyer's flow.
        QTest::newRow("two passes approve")
            << 2 << QStringList{"submit", "A pass", "B pass"} << QList<int>{2, 2, 18}
            << QList<QStringList>{{}, {"A:4"}, {"A:4", "B:4"}}
            << QList<QStringList>{{"0:A:open"}, {"0:A:done", "0:B:open"}, {"0:A:done", "0:B:done", "6:buyer:open"}};
        // C's request turns the stored passes of A and B from 4 to 2 and sets the status to 6. The
        // second submission adds a new open flow for A and keeps the finished ones; A's new pass
        // is then a second record, A:4 beside A:2, and B is asked again.
        QTest::newRow("modify outdates earlier passes, resubmission asks the first again")
            << 3 << QStringList{"submit", "A pass", "B pass", "C modify", "submit", "A pass"}
            << QList<int>{2, 2, 2, 6, 2, 2}
            << QList<QStringList>{{}, {"A:4"}, {"A:4", "B:4"}, {"A:2", "B:2", "C:1"}, {"A:2", "B:2", "C:1"},
                                  {"A:2", "A:4", "B:2", "C:1"}}
            << QList<QStringList>{{"0:A:open"},
                                  {"0:A:done", "0:B:open"},
                                  {"0:A:done", "0:B:done", "0:C:open"},
                                  {"0:A:done", "0:B:done", "0:C:done"},
                                  {"0:A:done", "0:A:open", "0:B:done", "0:C:done"},
                                  {"0:A:done", "0:A:done", "0:B:done", "0:B:open", "0:C:done"}};
        // A's rejection ends the round although B ranks next: B gets no flow.
        QTest::newRow("rejection is final")
            << 2 << QStringList{"submit", "A reject"} << QList<int>{2, 10} << QList<QStringList>{{}, {"A:3"}}
            << QList<QStringList>{{"0:A:open"}, {"0:A:done"}};
    }
    void applicationSteps()
    {
        QFETCH(int, examiners);
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, statuses);
        QFETCH(QList<QStringList>, records);
        QFETCH(QList<QStringList>, flows);
        QMap<QString, QString> ids;
        for (int i = 0; i < examiners; ++i) {
            // Examiners are named A, B, C and ranked 1, 2, 3, which is the order the steps rely
            // on.
            const QString name(QChar('A' + i));
            ids[name] = User(name, 10 + i);
            // The limits stay at 0 and Decide() answers no by default, so a pass here goes on to
            // the next examiner and never ends the round by own authority.
            QVERIFY(Grant(ids[name], 809, i + 1));
        }
        QVERIFY(Grant(handler_, 814, 0));
        std::unique_ptr<XApplyCostEntity> application = Application(30000);
        QVERIFY(application);
        const QString id = application->GetId();
        XApprovalWorkflow submitter(E1, current_.get(), 2, creator_);
        for (int i = 0; i < steps.size(); ++i) {
            const QString step = steps.at(i);
            if (step == QStringLiteral("submit")) {
                // Read anew for each submission: Decide() works on its own copy, so after "C
                // modify" an entity kept from the start would still carry the old status.
                std::unique_ptr<XApplyCostEntity> stored(qav::service::jxc::XApplyCostService::GetService().Get(id));
                XInfo info;
                QVERIFY2(submitter.SubmitApplyCost(stored.get(), info), qPrintable(info.GetInfo()));
                // The handler is chosen in the inbox; stored at once, as the handler choice does.
                qav::service::jxc::XApplyCostService::GetService().Update(QStringLiteral("wo_users_id"), handler_, id,
                                                                          false);
                // Decisions of the same second as the submission must count as later ones.
                QTest::qWait(1100);
            } else {
                // "A pass" splits into the examiner A and the action pass.
                const QString who = step.section(QLatin1Char(' '), 0, 0);
                const QString what = step.section(QLatin1Char(' '), 1);
                // Any word other than pass or reject counts as a request for modification, so a
                // misspelt step would not be reported here.
                const int decision = what == QStringLiteral("pass") ? 4 : what == QStringLiteral("reject") ? 3 : 1;
                QList<XInfo> shown;
                const Result result = Decide(ids[who], XEE_ApplyCost, id, decision, &shown);
                QVERIFY2(result == Result::Decided, qPrintable(step));
            }
            // Checked after each step and not only at the end, so a failure points to the step
            // that caused it.
            QCOMPARE(Status(QStringLiteral("tb_apply_cost"), id), statuses.at(i));
            QCOMPARE(Records(), records.at(i));
            QCOMPARE(Flows(), flows.at(i));
        }
    }

    // The other kinds: a write-off pass without a further examiner writes it off; a rejected
    // receipt goes back to its submitter, who submits it again and the routing starts anew.
    void otherKinds()
    {
        const QString w = User(QStringLiteral("W"), 10);
        QVERIFY(Grant(w, 826, 1));
        const QString r = User(QStringLiteral("R"), 11);
        QVERIFY(Grant(r, 823, 1));
        XApprovalWorkflow submitter(E1, current_.get(), 2, creator_);

        std::unique_ptr<XApplyCostEntity> application = Application(500);
        QVERIFY(application);
        // Puts the application straight to 16 instead of taking it through an approval first; the
        // submission then moves it to 50.
        application->SetProcessStatusToEnum(16);
        QVERIFY(Store(*application));
        XInfo info;
        QVERIFY2(submitter.SubmitWriteOff(application.get(), info), qPrintable(info.GetInfo()));
        QCOMPARE(Status(QStringLiteral("tb_apply_cost"), application->GetId()), 50);
        QTest::qWait(1100);
        QVERIFY(Decide(w, XEE_WriteOff, application->GetId(), 4) == Result::Decided);
        // W is the sole write-off examiner, so one pass finishes it at 178 and no further flow is
        // opened.
        QCOMPARE(Status(QStringLiteral("tb_apply_cost"), application->GetId()), 178);
        QCOMPARE(Records(), QStringList{"W:4"});
        QCOMPARE(Flows(), QStringList{"3:W:done"});
        // A write-off offers no rejection: nothing changes.
        QVERIFY(Decide(w, XEE_WriteOff, application->GetId(), 3) == Result::Skipped);

        // Receipts number their statuses differently from applications: here 1 is submitted, 2
        // rejected and 3 passed.
        auto receipt = std::make_unique<XInStorageEntity>(E1, applicant_);
        QVERIFY(Store(*receipt));
        QVERIFY2(submitter.SubmitInStorage(receipt.get(), info), qPrintable(info.GetInfo()));
        QTest::qWait(1100);
        QVERIFY(Decide(r, XEE_InStorage, receipt->GetId(), 3) == Result::Decided);
        QCOMPARE(Status(QStringLiteral("tb_in_storage"), receipt->GetId()), 2);
        QCOMPARE(Records(), (QStringList{"R:3", "W:4"}));
        QCOMPARE(Flows(), (QStringList{"1:R:done", "3:W:done"}));
        QTest::qWait(1100);
        // The receipt in memory dates from before the rejection, so the stored one is submitted
        // instead.
        std::unique_ptr<XInStorageEntity> again(qav::service::jxc::XInStorageService::GetService().Get(receipt->GetId()));
        XInfo resubmit;
        QVERIFY2(submitter.SubmitInStorage(again.get(), resubmit), qPrintable(resubmit.GetInfo()));
        QCOMPARE(Status(QStringLiteral("tb_in_storage"), receipt->GetId()), 1);
        // The finished flow of the first round stays, and the new round adds its own open one.
        QCOMPARE(Flows(), (QStringList{"1:R:done", "1:R:open", "3:W:done"}));
        QTest::qWait(1100);
        QVERIFY(Decide(r, XEE_InStorage, receipt->GetId(), 4) == Result::Decided);
        QCOMPARE(Status(QStringLiteral("tb_in_storage"), receipt->GetId()), 3);
        QCOMPARE(Flows(), (QStringList{"1:R:done", "1:R:done", "3:W:done"}));
    }

    // Own authority: the examiner's limits against this amount and the month's own-authority sum
    // as stored at decision time; within them the question decides.
    void ownAuthority_data()
    {
        // Limits are in whole units, while earlier and amount are in hundredths: a limit of 1000.0
        // corresponds to 100000.
        QTest::addColumn<double>("every");
        QTest::addColumn<double>("monthly");
        QTest::addColumn<qint64>("earlier"); // hundredths passed on own authority this month
        QTest::addColumn<qint64>("amount");
        // The answer counts only if the question is asked; rows over a limit answer true and still
        // expect the application to go on to B.
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("unlimited, used") << -1.0 << -1.0 << qint64(0) << qint64(12000) << true << true << 18
                                         << "本次金额(120)在每次范围内(不限制),并且在每月范围内(不限制)";
        QTest::newRow("unlimited, declined") << -1.0 << -1.0 << qint64(0) << qint64(12000) << false << true << 2
                                             << "本次金额(120)在每次范围内(不限制),并且在每月范围内(不限制)";
        // 900 passed earlier plus 100.01 makes 1000.01, one hundredth over the limit, so the
        // question is not asked.
        QTest::newRow("month exceeded") << -1.0 << 1000.0 << qint64(90000) << qint64(10001) << true << false << 2
                                        << "本次金额(100.01)在每次范围内(不限制),但累计金额(1000.01)超出每月范围(1000)";
        // 900 plus 100 is exactly 1000: the limit itself still counts as within range.
        QTest::newRow("month just met") << -1.0 << 1000.0 << qint64(90000) << qint64(10000) << true << true << 18
                                        << "本次金额(100)在每次范围内(不限制),并且累计金额(1000)在每月范围内(1000)";
        // 120 is over the 50 allowed each time, which is enough to rule out own authority although
        // the month is unlimited.
        QTest::newRow("per time exceeded") << 50.0 << -1.0 << qint64(0) << qint64(12000) << true << false << 2
                                           << "本次金额(120)超出每次范围(50)";
    }
    void ownAuthority()
    {
        QFETCH(double, every);
        QFETCH(double, monthly);
        QFETCH(qint64, earlier);
        QFETCH(qint64, amount);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(int, status);
        QFETCH(QString, text);
        const QString a = User(QStringLiteral("A"), 10);
        const QString b = User(QStringLiteral("B"), 11);
        QVERIFY(Grant(a, 809, 1, every, monthly));
        // B ranks after A, so there is someone to route to whenever A does not use own authority.
        QVERIFY(Grant(b, 809, 2));
        QVERIFY(Grant(handler_, 814, 0));
        // The month's sum is seeded with a separate application and a stored pass of A marked as
        // own authority; the record holds no amount, the application does.
        if (earlier > 0) {
            std::unique_ptr<XApplyCostEntity> before = Application(earlier);
            QVERIFY(before);
            XExamineEntity record(E1, a, XEE_ApplyCost, before->GetId(), nullptr);
            record.SetExamineStatus(XEE_Pass).SetIsUseAuth(true);
            QVERIFY(Store(record));
        }
        std::unique_ptr<XApplyCostEntity> application = Application(amount);
        QVERIFY(application);
        XApprovalWorkflow submitter(E1, current_.get(), 2, creator_);
        XInfo info;
        QVERIFY2(submitter.SubmitApplyCost(application.get(), info), qPrintable(info.GetInfo()));
        qav::service::jxc::XApplyCostService::GetService().Update(QStringLiteral("wo_users_id"), handler_,
                                                                  application->GetId(), false);
        QTest::qWait(1100);
        QList<XInfo> shown;
        bool wasAsked = false;
        // Decided is expected in each row, since a pass that only moves the application on to B is
        // a decision too.
        QVERIFY(Decide(a, XEE_ApplyCost, application->GetId(), 4, &shown, answer, &wasAsked) == Result::Decided);
        QCOMPARE(wasAsked, asked);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.first().GetInfo(), text);
        // Within the limits the text has the type of a default XInfo; over a limit it is a notice
        // of type 3.
        QCOMPARE(shown.first().GetType(), asked ? XInfo().GetType() : 3);
        QCOMPARE(Status(QStringLiteral("tb_apply_cost"), application->GetId()), status);
        // Status 18 after A alone is possible only by own authority, because B would otherwise
        // still have to pass.
        const bool own = status == 18;
        QCOMPARE(lastUseAuth_, own);
        // Restricted to this application, because the seeded record of A carries the same flag and
        // would be counted as well.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_examine WHERE users_id = '%1' AND is_use_auth = 1 "
                                           "AND source_id = '%2'")
                                .arg(a, application->GetId()))
                     .toInt(),
                 own ? 1 : 0);
        // With own authority B is skipped and the buyer's flow opens at once; otherwise B's flow
        // opens and the last message names B.
        if (own) {
            QCOMPARE(Flows(), (QStringList{"0:A:done", "6:buyer:open"}));
        } else {
            QCOMPARE(Flows(), (QStringList{"0:A:done", "0:B:open"}));
            QCOMPARE(shown.last().GetInfo(), QStringLiteral("本次操作将由B(11)审核，请等待处理"));
        }
    }

    // A pass without a handler is refused with a warning; a document decided meanwhile (by
    // another examiner or another running copy) is refused and reported gone; both store nothing.
    void refusedDecisions()
    {
        const QString a = User(QStringLiteral("A"), 10);
        QVERIFY(Grant(a, 809, 1));
        std::unique_ptr<XApplyCostEntity> application = Application(100);
        QVERIFY(application);
        XApprovalWorkflow submitter(E1, current_.get(), 2, creator_);
        XInfo info;
        // No handler is stored after this submission, unlike in the other tests, so the pass below
        // has to be refused.
        QVERIFY(submitter.SubmitApplyCost(application.get(), info));
        QList<XInfo> shown;
        QVERIFY(Decide(a, XEE_ApplyCost, application->GetId(), 4, &shown) == Result::Skipped);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().GetInfo(), QStringLiteral("请选择经办人"));
        QCOMPARE(Records(), QStringList());
        QCOMPARE(Flows(), QStringList{"0:A:open"});

        // Changes the status behind the workflow's back, leaving A's flow open as if A had not yet
        // heard of the decision.
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_apply_cost SET process_status = 18 WHERE id = '%1'").arg(application->GetId())));
        QVERIFY(Decide(a, XEE_ApplyCost, application->GetId(), 3, &shown) == Result::Gone);
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().GetInfo().contains(QStringLiteral("不能再审核")));
        QCOMPARE(Records(), QStringList());
        QCOMPARE(Flows(), QStringList{"0:A:open"});
        QCOMPARE(Status(QStringLiteral("tb_apply_cost"), application->GetId()), 18);
    }

    // A refused examine insert or a failed read: nothing stored, the record and document in
    // memory as before, the flow open in memory and in the database, the message given.
    void failureStoresNothing_data()
    {
        // "INSERT ON table" or "UPDATE ON table" becomes a trigger; "READ table" takes the table
        // away for the time of the decision.
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("decision");
        QTest::newRow("record insert refused, pass") << "INSERT ON tb_examine" << 4;
        QTest::newRow("record insert refused, modify") << "INSERT ON tb_examine" << 1;
        QTest::newRow("status update refused") << "UPDATE ON tb_apply_cost" << 3;
        QTest::newRow("flow insert refused") << "INSERT ON tb_task_flow" << 4;
        QTest::newRow("routing read fails") << "READ tb_users_privileges" << 4;
        QTest::newRow("status read fails") << "READ tb_apply_cost" << 4;
    }
    void failureStoresNothing()
    {
        QFETCH(QString, event);
        QFETCH(int, decision);
        const QString a = User(QStringLiteral("A"), 10);
        const QString b = User(QStringLiteral("B"), 11);
        QVERIFY(Grant(a, 809, 1));
        // With B next in rank, A's pass has to read the routing and insert a new flow, which the
        // flow and routing rows depend on.
        QVERIFY(Grant(b, 809, 2));
        std::unique_ptr<XApplyCostEntity> application = Application(100);
        QVERIFY(application);
        XApprovalWorkflow submitter(E1, current_.get(), 2, creator_);
        XInfo info;
        QVERIFY(submitter.SubmitApplyCost(application.get(), info));
        // Without a handler a pass could be turned down before it reaches the write or read that
        // is meant to fail.
        qav::service::jxc::XApplyCostService::GetService().Update(QStringLiteral("wo_users_id"), handler_,
                                                                  application->GetId(), false);
        QTest::qWait(1100);

        // Examiner, document and flows are loaded before the database is broken, so the failure
        // falls inside the decision. Decide() of this class would load them afterwards and drop
        // the record, which is needed again for the second attempt.
        std::unique_ptr<XUsersEntity> examiner = Examiner(a);
        QVERIFY(examiner);
        XExamineEntity record(E1, a, XEE_ApplyCost, application->GetId(), Loaded(application->GetId()));
        const QDateTime created = record.GetCreatetime();
        QList<XTaskFlowEntity*> flows =
            qav::service::jxc::XTaskFlowService::GetService().GetAll(QStringLiteral("users_id"), QVariant(a));
        QCOMPARE(flows.size(), 1);
        const bool read = event.startsWith(QStringLiteral("READ "));
        // The last word is the table in both forms of event.
        const QString table = event.section(QLatin1Char(' '), -1);
        if (read) {
            // Renaming makes queries on the table fail on each of the databases, where a trigger
            // can only refuse writes.
            QVERIFY(db_.Exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1_away").arg(table)));
        } else {
            const QStringList parts = event.split(QStringLiteral(" ON "));
            QVERIFY(Refuse(parts.at(1), parts.at(0)));
        }
        XApprovalWorkflow workflow(E1, examiner.get(), 2, creator_);
        QList<XInfo> shown;
        const Result result = workflow.Decide(&record, decision, flows, []() { return false; }, shown);
        // Repaired before the result is checked: a failed check leaves the function at once, and
        // the table would stay renamed.
        if (read)
            QVERIFY(db_.Exec(QStringLiteral("ALTER TABLE %1_away RENAME TO %1").arg(table)));
        else
            db_.Exec(QStringLiteral("DROP TRIGGER refuse_it"));
        QVERIFY(result == Result::Failed);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.last().GetType(), 1);
        // Only the trigger has a known text; the message for a missing table depends on the
        // database.
        if (!read)
            QVERIFY2(shown.last().GetInfo().contains(QStringLiteral("refused here")), qPrintable(shown.last().GetInfo()));
        QCOMPARE(record.GetExamineStatus(), 0);
        QCOMPARE(record.GetIsUseAuth(), false);
        QCOMPARE(record.GetCreatetime(), created);
        // The document in memory must be back at 2 as well, or it would disagree with the stored
        // status at the next attempt.
        QCOMPARE(qobject_cast<XApplyCostEntity*>(record.GetSourceEntity())->GetProcessStatus(), 2);
        QVERIFY(!flows.first()->GetIsComplete());
        QCOMPARE(Status(QStringLiteral("tb_apply_cost"), application->GetId()), 2);
        QCOMPARE(Records(), QStringList());
        QCOMPARE(Flows(), QStringList{"0:A:open"});
        // Decided once the database takes it again.
        QVERIFY(workflow.Decide(&record, decision, flows, []() { return false; }, shown) == Result::Decided);
        // The second attempt used the same workflow, record and flows, so it also shows that the
        // failure left them usable.
        QVERIFY(flows.first()->GetIsComplete());
        qDeleteAll(flows);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The waits and the remote run need an application object, which has to exist before the first
    // suite starts.
    QCoreApplication app(argc, argv);
    int failed = 0;
    {
        // Each suite lives in its own block, so its database object is gone before the next one
        // opens.
        TestApprovalDecide sqlite(XDST_SQLITE, false);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestApprovalDecide mysql(XDST_MYSQL, false);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    {
        // The type given here is not used for the remote database.
        TestApprovalDecide remote(XDST_SQLITE, true);
        failed += QTest::qExec(&remote, argc, argv);
    }
    // The sum of failures over the three runs, so the exit code is 0 only if all of them pass.
    return failed;
}
#include "tst_x_approval_decide.moc"
