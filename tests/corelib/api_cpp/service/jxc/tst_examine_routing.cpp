// Approval routing on a real database: who is asked next about a cost application, write-off,
// order, receipt or issue for each state of its approval records, that the approvers' inboxes
// list a document for exactly that user, that a failed read never reads as "no approver needed",
// that a resubmitted receipt is reviewed again, the approved money of a month, and the task flows.
// Runs on SQLite, on the MariaDB test server and against the stand-in cloud service.
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_examine_routing.h"
#include "api_cpp/service/jxc/x_examine_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_test_cloud_server.h"
#include "x_test_database.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::basics;
using namespace qav::entity::jxc;
using namespace qav::service::jxc;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XProjectEntity;

namespace {

// Handed to the test database by both ways of opening it in initTestCase(). The entities the tests
// store belong to these classes, so a test that stores a new kind of record needs its class added
// here.
const QStringList CLASSES{"XUsersEntity",          "XRoleEntity",         "XRolePrivilegesEntity",
                          "XUsersPrivilegesEntity", "XUsersRoleEntity",   "XPrivilegesParamEntity",
                          "XProjectEntity",         "XEngineeringEntity", "XApplyCostEntity",
                          "XApplyCostItemEntity",   "XExamineEntity",     "XInStorageEntity",
                          "XOutStorageEntity",      "XJxcOrderEntity",    "XTaskFlowEntity"};

const QString E1 = QStringLiteral("E1");
// Base of the creation and submission times set here, so order and time windows do not depend on
// the clock. taskFlows() repeats the same moment as a literal in an UPDATE statement; change both
// together.
const QDateTime T0(QDate(2026, 3, 1), QTime(9, 0, 0));

// Saves one record and logs the class and reason on failure. It returns a bool instead of using
// QVERIFY, because QVERIFY leaves just the function it stands in; callers wrap the result so that
// the test itself stops.
bool Store(XBaseEntity& record)
{
    XInfo info;
    const bool ok = record.Save(info);
    if (!ok)
        qWarning() << record.metaObject()->className() << info.GetInfo();
    return ok;
}

// One approval limit: the entity it is for, its sort number and the monthly and per-document limits.
struct Limit
{
    // Empty stands for no particular entity: MakeLimit() stores NULL_STRING for it, which is how
    // the tests set up a grant at the global level.
    QString entityId;
    int sort = 0;
    // A negative limit means none, and the default of -1 lets a test name just the entity and the
    // sort number. In the priority order a missing limit goes ahead of any set one.
    double monty = -1;
    double every = -1;
};

QString IdOf(const std::unique_ptr<XUsersEntity>& user) { return user ? user->GetId() : QStringLiteral("nobody"); }

// Ids in list order, so a result can be compared with an expected sequence. The entities stay with
// the caller, who still has to delete them.
template <typename T>
QStringList Ids(const QList<T*>& list)
{
    QStringList ids;
    for (T* entity : list)
        ids << entity->GetId();
    return ids;
}

// One instance runs the whole suite against one data source. init() empties the data before each
// test, so tests share no rows and may drop tables. The private helpers write users, grants and
// decisions directly as entities; the tests then ask the services who comes next and compare by
// user name.
class TestExamineRouting : public QObject
{
    Q_OBJECT
public:
    TestExamineRouting(XDataSourceType type, bool remote) : type_(type), remote_(remote) {}

private:
    // A user of E1 (or another enterprise) created `minutes` after T0, named for the test's messages.
    QString User(const QString& name, int minutes, const QString& enterpriseId = E1)
    {
        // The creation time matters as well as the name: where no limit decides between holders,
        // their order follows it. An id comes back only after a successful save, otherwise an
        // empty string.
        XUsersEntity user(enterpriseId, name, QString(), QString(), name);
        user.SetCreatetime(T0.addSecs(60 * minutes));
        if (!Store(user))
            return QString();
        names_.insert(user.GetId(), name);
        return user.GetId();
    }
    // A direct grant of `type` with its limits, stored together.
    bool Grant(const QString& usersId, XPT_TYPE type, const QList<Limit>& limits, const QString& enterpriseId = E1)
    {
        // The grant has its id before it is saved, so the limits can refer to it and one save
        // writes them together. An empty list gives a holder without parameters, which some routes
        // ask last and others not at all.
        XUsersPrivilegesEntity grant(enterpriseId, usersId, type);
        for (const Limit& limit : limits)
            grant.AppendPrivilegesParam(MakeLimit(grant.GetId(), NULL_STRING, limit));
        return Store(grant);
    }
    // The same through a role of the user's own.
    bool RoleGrant(const QString& usersId, XPT_TYPE type, const QList<Limit>& limits)
    {
        // Three rows link the user to the privilege: the role, the role's grant and the
        // membership. The limits hang on the role's grant, and the && chain stops at the first row
        // that fails to save.
        XRoleEntity role(E1, QStringLiteral("role ") + QString::number(type));
        XRolePrivilegesEntity grant(role.GetId(), type);
        XUsersRoleEntity link(usersId, role.GetId());
        for (const Limit& limit : limits)
            grant.AppendPrivilegesParam(MakeLimit(NULL_STRING, grant.GetId(), limit));
        return Store(role) && Store(grant) && Store(link);
    }
    // One of the two grant ids is set and the other is NULL_STRING, depending on whether the limit
    // belongs to a direct grant or to a role's. The caller passes the new object straight on to
    // AppendPrivilegesParam.
    static XPrivilegesParamEntity* MakeLimit(const QString& usersGrant, const QString& roleGrant, const Limit& limit)
    {
        auto* param = new XPrivilegesParamEntity(usersGrant, roleGrant,
                                                 limit.entityId.isEmpty() ? NULL_STRING : limit.entityId, limit.sort);
        param->SetSizeMonty(limit.monty).SetSizeEvery(limit.every);
        return param;
    }
    // A decision of `usersId` on a document, made `seconds` after T0.
    bool Record(XEE_SourceType type, const QString& sourceId, const QString& usersId, XEE_ExamineStatus status,
                int seconds, bool ownAuthority = false)
    {
        XExamineEntity record(E1, usersId, type, sourceId, nullptr);
        record.SetExamineStatus(status).SetIsUseAuth(ownAuthority);
        // The creation time decides whether the record still counts: routing compares it with the
        // document's submission time. A record at T0 + 7 s is ignored once the document is
        // submitted again at T0 + 100 s.
        record.SetCreatetime(T0.addSecs(seconds));
        return Store(record);
    }
    // An id without a known name is returned as it is, so an unexpected user still shows up in the
    // failure message.
    QString Name(const QString& id) const { return names_.value(id, id); }
    // A null user reads as "nobody". The tests keep this apart from "failed", which their lambdas
    // return when the service reports an error.
    QString Name(const std::unique_ptr<XUsersEntity>& user) const
    {
        return user ? Name(user->GetId()) : QStringLiteral("nobody");
    }

    XDataSourceType type_;
    // Chooses OpenRemote() in initTestCase(), where type_ is then not used.
    bool remote_;
    qav::test::XTestDatabase db_;
    // User id to test name. Cleared with each reset, since the users it names are gone by then.
    QMap<QString, QString> names_;

private slots:
    // Opens the database once for all tests of this instance; a failure here stops the run with
    // the reason from the database helper.
    void initTestCase()
    {
        QString why;
        if (remote_)
            QVERIFY2(db_.OpenRemote(QStringLiteral("approval_remote"), CLASSES, &why), qPrintable(why));
        else
            QVERIFY2(db_.Open(type_, QStringLiteral("approval"), CLASSES, &why), qPrintable(why));
    }

    void init()
    {
        if (db_.GetServer())
            db_.GetServer()->SetMode(qav::test::XCloudMode::Normal);
        QString why;
        // Also brings back tables that the previous test dropped; several tests end with a table
        // missing and rely on this.
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        names_.clear();
    }

    void cleanupTestCase() { db_.Close(); }

    // The priority order is a stable insertion sort: limits within the tolerance tie and keep the
    // holders' order, a negative limit (none) goes first, and a pair without a parameter goes last.
    void priorityOrderIsStable()
    {
        // Both conditions are needed, because the remote instance is created with XDST_SQLITE too.
        if (type_ != XDST_SQLITE || remote_)
            QSKIP("pure ordering: checked once");
        // The candidates hold plain pointers, so these vectors must outlive them. Each object sits
        // behind a unique_ptr and keeps its address when the vector grows.
        std::vector<std::unique_ptr<XUsersEntity>> users;
        std::vector<std::unique_ptr<XPrivilegesParamEntity>> params;
        QList<XExamineCandidate> candidates;
        // name, sort, monty, every; sort < 0 means no parameter
        const QList<std::tuple<QString, int, double, double>> rows{
            {"a", 1, 100.0, 5.0},           {"b", 1, 100.0 * (1 + 1e-14), 5.0}, {"none", -1, 0, 0},
            {"c", 1, 100.0, -1.0},          {"d", 0, 900.0, 900.0},             {"e", 1, -1.0, 9.0}};
        for (const auto& [name, sort, monty, every] : rows) {
            users.push_back(std::make_unique<XUsersEntity>(name, name));
            XPrivilegesParamEntity* param = nullptr;
            if (sort >= 0) {
                params.push_back(std::make_unique<XPrivilegesParamEntity>(NULL_STRING, NULL_STRING, NULL_STRING, sort));
                params.back()->SetId(QStringLiteral("p")); // equal ids: the id cannot break the tie
                params.back()->SetSizeMonty(monty).SetSizeEvery(every);
                param = params.back().get();
            }
            candidates.append({users.back().get(), param});
        }
        // The rows separate the keys. "d" wins on sort 0 although its limits of 900 are the
        // largest, so the sort number is compared first. "e" has the larger per-document limit, 9
        // against 5, yet goes ahead because its monthly limit is -1, so the monthly limit is
        // compared before the per-document one.
        XExamineRouting::SortByPriority(candidates);
        QStringList order;
        for (const XExamineCandidate& candidate : candidates)
            order << candidate.user->GetName();
        // d: smallest sort; e: no monthly limit; c: no per-document limit; a and b tie (kept in order).
        QCOMPARE(order, QStringList({"d", "e", "c", "a", "b", "none"}));
    }

    // The cost-application walk and the approvers' inbox, step by step over the record states.
    void costApplicationRoutingAndInbox()
    {
        // The outsider and u809none are created first, at minute 0, so being the oldest user must
        // not be enough to be asked.
        const QString u811 = User("u811", 1), u810a = User("u810a", 2), u810b = User("u810b", 3),
                      u810c = User("u810c", 4), u809 = User("u809", 5), u809none = User("u809none", 0),
                      outsider = User("outsider", 0, QStringLiteral("E2"));
        XProjectEntity project(E1, QStringLiteral("P"));
        XProjectEntity otherProject(E1, QStringLiteral("Q"));
        XEngineeringEntity job(E1, project.GetId(), QStringLiteral("J"));
        QVERIFY(Store(project) && Store(otherProject) && Store(job));
        const QString P = project.GetId(), J = job.GetId();
        // Two limits under one grant: the one for the other project has the lower sort number but
        // does not match the job. The inbox later has to show 10, the monthly limit of the job's
        // entry, and not the -1 of the first.
        QVERIFY(Grant(u811, 811, {{otherProject.GetId(), 0}, {J, 5, 10, 10}}));
        QVERIFY(Grant(u811, 809, {{QString(), -1, 1, 1}}));       // also first at the global level
        QVERIFY(Grant(u810a, 810, {{P, 2, 100, 10}}));
        QVERIFY(Grant(u810b, 810, {{P, 2, 50, 10}}));            // smaller monthly limit first
        // The three 810 holders share sort 2, so the limits decide: u810c (50, none), u810b (50,
        // 10), u810a (100, 10). Mixing a role grant with direct ones shows that both kinds are
        // ranked in one list.
        QVERIFY(RoleGrant(u810c, 810, {{P, 2, 50, -1}}));       // and no per-document limit before 10
        QVERIFY(Grant(u809, 809, {{QString(), 0, 700, 70}}));
        QVERIFY(Grant(u809none, 809, {}));                       // no parameters: never a candidate
        // Sort -5 would put this user first at the global level if holders of other enterprises
        // were considered.
        QVERIFY(Grant(outsider, 809, {{QString(), -5}}, QStringLiteral("E2")));

        XApplyCostEntity application(E1, u809none);
        // The application names the other project while its job belongs to P. The steps below
        // expect the 810 holders of P after the job level, so the project is taken from the job
        // and not from the application's own project id.
        application.SetProjectId(otherProject.GetId()).SetEngineeringId(J).SetProcessStatus(XACIE_Submit);
        // Shares the project level with the first application but has no records of its own, so it
        // waits with u810c during the steps below.
        XApplyCostEntity withoutJob(E1, u809none);
        withoutJob.SetProjectId(P).SetProcessStatus(XACIE_Submit);
        XApplyCostEntity draft(E1, u809none); // never submitted: in nobody's inbox
        draft.SetProjectId(P).SetProcessStatus(XACIE_New);
        QVERIFY(Store(application) && Store(withoutJob) && Store(draft));

        auto& service = XApplyCostService::GetService();
        const QString A = application.GetId();
        // Each step adds records; then the walk asks `expected`, whose inbox alone lists A.
        struct Step
        {
            // Records add up from step to step; nothing is removed. An earlier open record
            // therefore stays beside the later decision of the same user.
            QList<std::tuple<QString, XEE_ExamineStatus>> add;
            QString expected;
            // Expected GetIsLastExamine() of the listed copy: true when nobody would be asked
            // after this holder.
            bool last;
        };
        // Modify and Outmoded leave the holder in line, while Pass and Reject both move the walk
        // on. u810b and u810a pass in one step, which finishes the project level and leads to
        // u809. There u811 has sort -1 and would come before u809 with 0, but the decision made at
        // the job level counts here too.
        const QList<Step> steps{
            {{}, u811, false},
            {{{u811, XEE_Modify}}, u811, false},            // an open record asks the holder again
            {{{u811, XEE_Pass}}, u810c, false},             // decided: passed over at both levels
            {{{u810c, XEE_Reject}}, u810b, false},
            {{{u810b, XEE_Outmoded}}, u810b, false},
            {{{u810b, XEE_Pass}, {u810a, XEE_Pass}}, u809, true},
            {{{u809, XEE_Pass}}, QString(), false}};     // u811's 809 entry is skipped as well
        // Runs on across the steps, so the records get the distinct times T0 + 1 s to T0 + 7 s,
        // well before the new submission at T0 + 100 s used further down.
        int second = 0;
        for (const Step& step : steps) {
            for (const auto& [user, status] : step.add)
                QVERIFY(Record(XEE_ApplyCost, A, user, status, ++second));
            XInfo info;
            // The caller owns the returned user. A null pointer alone does not tell "nobody left"
            // from a failed read, so the info is checked before the name.
            std::unique_ptr<XUsersEntity> next(service.GetNextExamineUsers(NULL_STRING, &application, info));
            QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
            QCOMPARE(Name(next), step.expected.isEmpty() ? QStringLiteral("nobody") : Name(step.expected));
            // Going through all the holders, not just the expected one, catches an application
            // that appears in two inboxes at once.
            for (const QString& holder : {u811, u810a, u810b, u810c, u809, u809none}) {
                XInfo inboxInfo;
                QList<XApplyCostEntity*> inbox =
                    service.GetAllEntityBySubmitAndUsers(E1, holder, {}, {809, 810, 811}, inboxInfo);
                QVERIFY2(inboxInfo.GetIsFunResult(), qPrintable(inboxInfo.GetInfo()));
                // Looks for this application alone, because u810c's inbox also holds the one
                // without a job.
                const bool listed = Ids(inbox).contains(A);
                QVERIFY2(listed == (holder == step.expected),
                         qPrintable(Name(holder) + " inbox, asked: " + Name(next)));
                if (listed) {
                    XApplyCostEntity* copy = inbox.at(Ids(inbox).indexOf(A));
                    QCOMPARE(copy->GetIsLastExamine(), step.last);
                    // The monthly limit comes from the entry that put the holder in line: u811
                    // shows 10 from the job, not the 1 of the global grant. u810a has no entry
                    // because no step expects that user to be asked.
                    const QMap<QString, double> monty{{u811, 10}, {u810c, 50}, {u810b, 50}, {u809, 700}};
                    QCOMPARE(copy->GetSizeMonty(), monty.value(holder));
                }
                QVERIFY(!Ids(inbox).contains(draft.GetId()));
                qDeleteAll(inbox);
            }
        }

        // Sent back and submitted again: decisions before the new submission no longer count, so
        // the first approver reviews the new version instead of it passing unseen.
        application.SetSubmitTime(T0.addSecs(100));
        // The routing call receives the entity, but the inbox call gets only ids and has to find
        // the application in the database. The new time must therefore be both set in memory and
        // written to the row.
        service.Update({QStringLiteral("submit_time")}, &application, false);
        std::unique_ptr<XUsersEntity> resubmitted(service.GetNextExamineUsers(NULL_STRING, &application));
        QCOMPARE(Name(resubmitted), Name(u811));
        QList<XApplyCostEntity*> u811Inbox = service.GetAllEntityBySubmitAndUsers(E1, u811, {}, {809, 810, 811});
        QVERIFY(Ids(u811Inbox).contains(A));
        qDeleteAll(u811Inbox);

        // The excluded (deciding) user is never asked.
        std::unique_ptr<XUsersEntity> skip(service.GetNextExamineUsers(u810c, &withoutJob));
        QCOMPARE(Name(skip), Name(u810b));
        std::unique_ptr<XUsersEntity> first(service.GetNextExamineUsers(NULL_STRING, &withoutJob));
        QCOMPARE(Name(first), Name(u810c)); // no job: the project level comes first

        // An application already shown is not listed again.
        QList<XApplyCostEntity*> inbox = service.GetAllEntityBySubmitAndUsers(E1, u810c, {}, {809, 810, 811});
        // The first application is missing from this list because its new submission put it back
        // with u811.
        QCOMPARE(Ids(inbox), QStringList{withoutJob.GetId()});
        // The first list is passed in as already shown, so it may be deleted only after this call.
        QList<XApplyCostEntity*> again = service.GetAllEntityBySubmitAndUsers(E1, u810c, inbox, {809, 810, 811});
        QVERIFY(again.isEmpty());
        qDeleteAll(inbox);

        // A null document asks nobody and says so.
        XInfo nullInfo;
        // The overload with an info is needed here, since the null result looks the same as
        // "nobody to ask".
        QVERIFY(!service.GetNextExamineUsers(NULL_STRING, nullptr, nullInfo));
        QVERIFY(!nullInfo.GetIsFunResult());
    }

    // Write-offs take every 826 holder (without parameters last, earliest created first); orders
    // the 828 holders with a parameter by sort number; decided holders are passed over.
    void writeOffAndOrderRouting()
    {
        // wA is the newest user but holds the only parameter, so it must come first; wB and wC
        // have none and follow by creation time, minute 1 before minute 2.
        const QString wA = User("wA", 9), wB = User("wB", 1), wC = User("wC", 2);
        // Stored in the reverse of the expected order, so the order of the grants cannot produce
        // the right answer by chance.
        QVERIFY(Grant(wC, 826, {}) && Grant(wB, 826, {}) && Grant(wA, 826, {{QString(), 3}}));
        const QString oA = User("oA", 3), oB = User("oB", 4), oC = User("oC", 5);
        // oB gets the privilege through a role and still precedes oA, because sort 1 comes before
        // 2 whichever way it was granted.
        QVERIFY(Grant(oA, 828, {{QString(), 2}}) && RoleGrant(oB, 828, {{QString(), 1}}) && Grant(oC, 828, {}));
        XApplyCostEntity application(E1, wA);
        XJxcOrderEntity order;
        order.SetEnterpriseId(E1);
        QVERIFY(Store(application) && Store(order));
        auto& costs = XApplyCostService::GetService();
        auto& orders = XJxcOrderService::GetService();
        // Gives "failed" when the service reports an error, so a broken read cannot pass for
        // "nobody" in the comparisons below.
        auto writeOff = [&](const QString& excluded) {
            XInfo info;
            std::unique_ptr<XUsersEntity> user(costs.GetNextWriteOffExamineUsers(excluded, &application, info));
            return info.GetIsFunResult() ? Name(user) : QStringLiteral("failed");
        };
        auto orderApprover = [&](const QString& excluded) {
            XInfo info;
            std::unique_ptr<XUsersEntity> user(orders.GetNextExamineUsers(excluded, &order, info));
            return info.GetIsFunResult() ? Name(user) : QStringLiteral("failed");
        };
        QCOMPARE(writeOff(NULL_STRING), QStringLiteral("wA"));
        QCOMPARE(writeOff(wA), QStringLiteral("wB"));
        QVERIFY(Record(XEE_ApplyCost, application.GetId(), wA, XEE_Pass, 1)); // another kind: no effect
        QCOMPARE(writeOff(NULL_STRING), QStringLiteral("wA"));
        // The rejection settles wA's part, while wB's open record on the next line keeps wB in
        // line. The next answer is therefore wB, not wC.
        QVERIFY(Record(XEE_WriteOff, application.GetId(), wA, XEE_Reject, 2));
        QVERIFY(Record(XEE_WriteOff, application.GetId(), wB, XEE_Modify, 3));
        QCOMPARE(writeOff(NULL_STRING), QStringLiteral("wB"));
        QCOMPARE(writeOff(wB), QStringLiteral("wC"));

        QCOMPARE(orderApprover(NULL_STRING), QStringLiteral("oB"));
        QVERIFY(Record(XEE_JxcOrder, order.GetId(), oB, XEE_Modify, 4));
        QCOMPARE(orderApprover(NULL_STRING), QStringLiteral("oB"));
        QVERIFY(Record(XEE_JxcOrder, order.GetId(), oB, XEE_Pass, 5));
        QCOMPARE(orderApprover(NULL_STRING), QStringLiteral("oA"));
        // oB has decided, oA is excluded by the argument and oC is no candidate, so the list is
        // used up without an error.
        QCOMPARE(orderApprover(oA), QStringLiteral("nobody")); // oC carries no parameter

        // Resubmitted: earlier decisions no longer count.
        order.SetSubmitTime(T0.addSecs(100));
        application.SetWoSubmitTime(T0.addSecs(100));
        QCOMPARE(orderApprover(NULL_STRING), QStringLiteral("oB"));
        QCOMPARE(writeOff(NULL_STRING), QStringLiteral("wA"));
    }

    // Receipts and issues: any record since the current submission excludes its holder; a
    // resubmitted document is reviewed again from the first approver, and the inbox agrees.
    void storageRoutingAndResubmission_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("in-storage") << int(XEE_InStorage);
        QTest::newRow("out-storage") << int(XEE_OutStorage);
    }
    // Runs once for receipts and once for issues. The same steps apply to both; the expectations
    // differ where s3, who has no parameter, would be next.
    void storageRoutingAndResubmission()
    {
        QFETCH(int, kind);
        const bool in = kind == XEE_InStorage;
        const XPT_TYPE type = in ? 823 : 824;
        // The users service lists the newest first: for issues, s1 is asked first, then s2, s3.
        const QString s1 = User("s1", in ? 1 : 3), s2 = User("s2", 2), s3 = User("s3", in ? 3 : 1);
        // Receipts go by sort number (s3 carries none and is never asked); issues take every holder.
        QVERIFY(Grant(s1, type, {{QString(), 1}}) && Grant(s2, type, {{QString(), 2}}) && Grant(s3, type, {}));
        XInStorageEntity receipt;
        XOutStorageEntity issue;
        receipt.SetEnterpriseId(E1).SetProcessStatus(1).SetSubmitTime(T0);
        issue.SetEnterpriseId(E1).SetProcessStatus(1).SetSubmitTime(T0);
        // The cast gives both branches of the conditional one common type; the two entity classes
        // are otherwise unrelated operands.
        XBaseEntity& document = in ? static_cast<XBaseEntity&>(receipt) : issue;
        // The temporary XInfo lives until the end of the full expression, so the reference stays
        // valid for the whole call.
        QVERIFY(in ? XInStorageService::GetService().Save(&receipt, false, *std::make_unique<XInfo>())
                   : XOutStorageService::GetService().Save(&issue, false, *std::make_unique<XInfo>()));
        const QString id = document.GetId();

        auto asked = [&](const QString& excluded) {
            XInfo info;
            std::unique_ptr<XUsersEntity> user(in ? XInStorageService::GetService().GetNextExamineUsers(excluded, &receipt, info)
                                                  : XOutStorageService::GetService().GetNextExamineUsers(excluded, &issue, info));
            return info.GetIsFunResult() ? Name(user) : QStringLiteral("failed");
        };
        // The ids are copied out before the list is deleted. A failed read counts as not listed.
        auto inboxOf = [&](const QString& user) {
            XInfo info;
            QStringList ids;
            if (in) {
                QList<XInStorageEntity*> list = XInStorageService::GetService().GetAllBySubmitAndUsers(E1, user, {}, info);
                ids = Ids(list);
                qDeleteAll(list);
            } else {
                QList<XOutStorageEntity*> list = XOutStorageService::GetService().GetAllBySubmitAndUsers(E1, user, {}, info);
                ids = Ids(list);
                qDeleteAll(list);
            }
            return info.GetIsFunResult() ? ids.contains(id) : false;
        };
        // Compares the routing with the inboxes of all three users, so the document must be listed
        // for the asked user and for no other. A failed macro returns from the lambda alone; the
        // failure is recorded and the test goes on with the next step.
        auto check = [&](const QString& expected) {
            QCOMPARE(asked(NULL_STRING), expected);
            for (const QString& user : {s1, s2, s3})
                QVERIFY2(inboxOf(user) == (Name(user) == expected), qPrintable(Name(user) + " inbox, asked " + expected));
        };

        check(QStringLiteral("s1"));
        QVERIFY(Record(kind, id, s1, XEE_Modify, 10)); // even an open record excludes the holder
        check(QStringLiteral("s2"));
        QVERIFY(Record(kind, id, s2, XEE_Pass, 20));
        // After s2 only s3 is left: no candidate for a receipt without a parameter, but a valid
        // one for an issue. Excluding s3 as well then leaves nobody in both cases.
        check(in ? QStringLiteral("nobody") : QStringLiteral("s3"));
        QCOMPARE(asked(s3), QStringLiteral("nobody"));

        // Sent back and submitted again: the earlier decisions no longer count.
        const QDateTime again = T0.addSecs(60);
        if (in) {
            receipt.SetSubmitTime(again);
            XInStorageService::GetService().Update({QStringLiteral("submit_time")}, &receipt, false);
        } else {
            issue.SetSubmitTime(again);
            XOutStorageService::GetService().Update({QStringLiteral("submit_time")}, &issue, false);
        }
        check(QStringLiteral("s1"));
        // s2 passed the earlier submission at 20 s and is in line again, so the old decision is
        // ignored for the later approvers as well as for the first.
        QCOMPARE(asked(s1), QStringLiteral("s2"));
        QVERIFY(Record(kind, id, s1, XEE_Pass, 61));
        check(QStringLiteral("s2"));
    }

    // A read that fails gives false and no approver, for every routine and inbox; nobody holding
    // the privilege is a true "no approver".
    void failedReadIsNoApproval_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("cloudFails");
        QTest::newRow("approval records") << QStringLiteral("tb_examine") << false;
        QTest::newRow("privilege grants") << QStringLiteral("tb_users_privileges") << false;
        QTest::newRow("engineering jobs") << QStringLiteral("tb_engineering") << false;
        QTest::newRow("cloud service fails") << QString() << true;
    }
    // Checks that each routine works, breaks one source of data, and checks that the same calls
    // now report an error and name nobody. It ends with a clean database, where naming nobody is
    // the correct answer.
    void failedReadIsNoApproval()
    {
        QFETCH(QString, table);
        QFETCH(bool, cloudFails);
        if (cloudFails && !remote_)
            QSKIP("the stand-in cloud service only answers in network mode");
        const QString holder = User("holder", 1);
        XProjectEntity project(E1, QStringLiteral("P"));
        XEngineeringEntity job(E1, project.GetId(), QStringLiteral("J"));
        QVERIFY(Store(project) && Store(job));
        // One user holds what each of the five routines looks for, so the expected answer is the
        // same for all. The 811 limit is tied to the job, which makes the cost route depend on it.
        for (XPT_TYPE type : {809, 811, 826, 823, 824, 828})
            QVERIFY(Grant(holder, type, {{type == 811 ? job.GetId() : QString(), 1}}));
        XApplyCostEntity application(E1, holder);
        application.SetEngineeringId(job.GetId()).SetProcessStatus(XACIE_Submit);
        XInStorageEntity receipt;
        receipt.SetEnterpriseId(E1).SetProcessStatus(1).SetSubmitTime(T0);
        XOutStorageEntity issue;
        issue.SetEnterpriseId(E1).SetProcessStatus(1).SetSubmitTime(T0);
        XJxcOrderEntity order;
        order.SetEnterpriseId(E1);
        XInfo saved;
        QVERIFY(Store(application) && Store(order) && XInStorageService::GetService().Save(&receipt, false, saved)
                && XOutStorageService::GetService().Save(&issue, false, saved));

        using Routine = std::function<XUsersEntity*(XInfo&)>;
        const QList<QPair<QString, Routine>> routines{
            {"cost", [&](XInfo& i) { return XApplyCostService::GetService().GetNextExamineUsers(NULL_STRING, &application, i); }},
            {"write-off",
             [&](XInfo& i) { return XApplyCostService::GetService().GetNextWriteOffExamineUsers(NULL_STRING, &application, i); }},
            {"in", [&](XInfo& i) { return XInStorageService::GetService().GetNextExamineUsers(NULL_STRING, &receipt, i); }},
            {"out", [&](XInfo& i) { return XOutStorageService::GetService().GetNextExamineUsers(NULL_STRING, &issue, i); }},
            {"order", [&](XInfo& i) { return XJxcOrderService::GetService().GetNextExamineUsers(NULL_STRING, &order, i); }}};
        // Each routine must first find the holder; otherwise a null user later on could have a
        // cause other than the fault.
        for (const auto& [name, routine] : routines) {
            XInfo info;
            std::unique_ptr<XUsersEntity> user(routine(info));
            QVERIFY2(info.GetIsFunResult() && user && user->GetId() == holder, qPrintable(name + ": before the fault"));
        }

        if (cloudFails)
            db_.GetServer()->SetMode(qav::test::XCloudMode::Fail);
        else
            QVERIFY(db_.Exec(QStringLiteral("DROP TABLE ") + table));
        // Losing this table affects only the cost route. The other routines must still find their
        // approver, which shows that an error is limited to what a route really reads.
        const bool jobOnly = table == QStringLiteral("tb_engineering");
        for (const auto& [name, routine] : routines) {
            XInfo info;
            std::unique_ptr<XUsersEntity> user(routine(info));
            if (jobOnly && name != QStringLiteral("cost")) {
                QVERIFY2(info.GetIsFunResult() && user, qPrintable(name)); // reads no job
                continue;
            }
            QVERIFY2(!info.GetIsFunResult(), qPrintable(name + ": a failed read must be reported"));
            QVERIFY2(!user, qPrintable(name + ": no approver after a failed read"));
            QVERIFY(!info.GetInfo().isEmpty());
        }
        XInfo inboxInfo;
        // The cost inbox depends on approval records, grants and the job, so it must fail for each
        // of the data rows.
        QVERIFY(XApplyCostService::GetService().GetAllEntityBySubmitAndUsers(E1, holder, {}, {809, 810, 811}, inboxInfo)
                    .isEmpty());
        QVERIFY(!inboxInfo.GetIsFunResult());
        XInfo receiptsInfo;
        QList<XInStorageEntity*> receipts = XInStorageService::GetService().GetAllBySubmitAndUsers(E1, holder, {}, receiptsInfo);
        const int listed = receipts.size();
        qDeleteAll(receipts);
        // The receipt was listed for the holder all along, so one entry is expected when just the
        // job table is gone, and none with an error otherwise.
        QCOMPARE(listed, jobOnly ? 1 : 0); // receipts read no engineering job
        QCOMPARE(receiptsInfo.GetIsFunResult(), jobOnly);

        if (cloudFails)
            db_.GetServer()->SetMode(qav::test::XCloudMode::Normal);
        // Brings the dropped table back and removes the grants; the order below then exists in
        // memory alone, which is enough for routing.
        QVERIFY(db_.Reset(nullptr));
        // Nobody holds the privilege: a true "no approver needed".
        XInfo none;
        // Same null pointer as after a failed read; the info on the next line is what tells the
        // two apart.
        QVERIFY(!XJxcOrderService::GetService().GetNextExamineUsers(NULL_STRING, &order, none));
        QVERIFY(none.GetIsFunResult());
    }

    // The money an approver passed in [start, end) on their cost applications.
    void approvedSumByTimeFrame()
    {
        const QString approver = User("approver", 1), other = User("other", 2);
        // Creates an application with one item per (amount, price) pair and returns its id, or an
        // empty string if a save failed. Storing comes before "&& ok", so the remaining items are
        // still tried after a failure.
        auto application = [&](QList<QPair<int, qint64>> lines) {
            XApplyCostEntity entity(E1, approver);
            bool ok = Store(entity);
            for (const auto& [amount, price] : lines) {
                XApplyCostItemEntity item(E1, entity.GetId());
                item.SetAmound(amount).SetMoneyInt64(price);
                ok = Store(item) && ok;
            }
            return ok ? entity.GetId() : QString();
        };
        // The first application is worth 2 * 150 + 1 * 5000000000 = 5000000300, beyond the 32-bit
        // range, and the second 3 * 7 = 21. The others are worth 1000 each, so one counted by
        // mistake shows in the sum.
        const QString atStart = application({{2, 150}, {1, 5000000000LL}}), inside = application({{3, 7}}),
                      atEnd = application({{1, 1000}}), rejected = application({{1, 1000}}),
                      byOther = application({{1, 1000}});
        const QDateTime start = T0, end = T0.addDays(31);
        QVERIFY(Record(XEE_ApplyCost, atStart, approver, XEE_Pass, 0, true));
        QVERIFY(Record(XEE_ApplyCost, inside, approver, XEE_Pass, 3600));
        // Falls at the end of the window, which is not part of it; the later query that starts at
        // end is the one to count it.
        QVERIFY(Record(XEE_ApplyCost, atEnd, approver, XEE_Pass, 31 * 86400, true));
        // This and the next two records lie inside the window but differ in one point each: the
        // status, the approver and the kind of approval.
        QVERIFY(Record(XEE_ApplyCost, rejected, approver, XEE_Reject, 60));
        QVERIFY(Record(XEE_ApplyCost, byOther, other, XEE_Pass, 60));
        QVERIFY(Record(XEE_WriteOff, inside, approver, XEE_Pass, 60));
        auto& service = XExamineService::GetService();
        XInfo info;
        QCOMPARE(service.GetApprovedSumMoneyByTimeFrameInt64(E1, approver, XEE_ApplyCost, start, end, false, info),
                 qint64(300 + 5000000000LL + 21));
        QVERIFY(info.GetIsFunResult());
        // With true as the last argument, only records marked as made on the user's own authority
        // count. The second application was recorded without that mark, so its 21 drops out of the
        // sum.
        QCOMPARE(service.GetApprovedSumMoneyByTimeFrameInt64(E1, approver, XEE_ApplyCost, start, end, true),
                 qint64(300 + 5000000000LL));
        QCOMPARE(service.GetApprovedSumMoneyByTimeFrameInt64(E1, approver, XEE_WriteOff, start, end, false), qint64(0));
        QCOMPARE(service.GetApprovedSumMoneyByTimeFrameInt64(E1, approver, XEE_ApplyCost, end, end.addDays(1), false),
                 qint64(1000));
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_apply_cost_item")));
        XInfo failed;
        // A failed read also yields 0, the same as a month without approvals, so callers have to
        // look at the info.
        QCOMPARE(service.GetApprovedSumMoneyByTimeFrameInt64(E1, approver, XEE_ApplyCost, start, end, false, failed),
                 qint64(0));
        QVERIFY(!failed.GetIsFunResult());
    }

    // Reading approval records with their documents writes nothing: a record whose document is
    // gone stays in the table, flagged.
    void examineQueryParamWritesNothing()
    {
        const QString approver = User("approver", 1);
        XApplyCostEntity application(E1, approver);
        QVERIFY(Store(application));
        QVERIFY(Record(XEE_ApplyCost, application.GetId(), approver, XEE_Pass, 1));
        // No document has this id, which stands for an application that has been removed while its
        // approval record stayed.
        QVERIFY(Record(XEE_ApplyCost, QStringLiteral("gone"), approver, XEE_Pass, 2));
        QVERIFY(Record(XEE_InStorage, QStringLiteral("gone too"), approver, XEE_Pass, 3));
        auto& service = XExamineService::GetService();
        XQueryObject all;
        // Fixes the order, because the checks below address the records by position: 0 is the
        // existing application, 1 the missing one, 2 the receipt.
        all.GetQueryProjections().SetOrder(QStringLiteral("createtime"));
        QList<XExamineEntity*> records = service.GetAll(all);
        QCOMPARE(records.size(), 3);
        // Created after the records are read, so it sees the statements of QueryParam() and not
        // those of the setup.
        qav::test::XStatementCounter counter;
        XInfo info;
        QVERIFY(service.QueryParam(records, XBeanTool::InitLoadMap({"eac", "eu"}), info));
        // Without at least one captured statement the loop below would pass without checking
        // anything.
        QVERIFY(!counter.GetStatements().isEmpty());
        for (const QString& statement : counter.GetStatements()) {
            for (const char* write : {"DELETE ", "UPDATE ", "INSERT "})
                QVERIFY2(!statement.contains(QLatin1String(write), Qt::CaseInsensitive), qPrintable(statement));
        }
        QVERIFY(records.at(0)->GetSourceEntity());
        QCOMPARE(records.at(0)->GetSourceEntity()->GetId(), application.GetId());
        QVERIFY(!records.at(0)->GetIsSourceEntityDel());
        QVERIFY(!records.at(1)->GetSourceEntity());
        QVERIFY(records.at(1)->GetIsSourceEntityDel());
        QVERIFY(!records.at(2)->GetIsSourceEntityDel()); // its kind was not asked for
        // The user is loaded even for a record whose own document was not requested.
        QCOMPARE(records.at(2)->GetUsersEntity()->GetName(), QStringLiteral("approver"));
        qDeleteAll(records);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_examine")).toInt(), 3);

        // The records go with their document's own delete.
        application.SetEntityDel();
        XInfo removed;
        QVERIFY2(application.Save(removed), qPrintable(removed.GetInfo()));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_examine")).toInt(), 2);

        // A failed document read flags nothing and deletes nothing.
        records = service.GetAll(all);
        // With the table gone no application can be found, which must be treated as an error and
        // not as a deleted document. Hence no record may be flagged.
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_apply_cost")));
        XInfo failed;
        QVERIFY(!service.QueryParam(records, XBeanTool::InitLoadMap({"eac"}), failed));
        for (XExamineEntity* record : records)
            QVERIFY(!record->GetIsSourceEntityDel());
        qDeleteAll(records);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_examine")).toInt(), 2);
    }

    // Follows task flows from creation through listing, completion and assignment to a user, and
    // ends with a missing table. The statement counters show how many statements a call sends, so
    // an update per flow would be noticed.
    void taskFlows()
    {
        auto& service = XTaskFlowService::GetService();
        const QString buyer = User("buyer", 1), roleBuyer = User("roleBuyer", 0), other = User("other", 2);
        QVERIFY(Grant(buyer, 814, {}) && RoleGrant(roleBuyer, 814, {}));
        XInfo info;
        QVERIFY2(service.Create(E1, other, XTT_ApplyCostExamine, QStringLiteral("doc1"), info), qPrintable(info.GetInfo()));
        QVERIFY(service.Create(E1, other, XTT_InStorageExamine, QStringLiteral("doc2")));
        QVERIFY(service.Create(E1, NULL_STRING, XTT_Purchase, QStringLiteral("doc3")));
        QVERIFY(service.Create(E1, NULL_STRING, XTT_Purchase, QStringLiteral("doc4")));
        QVERIFY(service.Create(E1, NULL_STRING, XTT_ApplyCostExamine, QStringLiteral("doc5")));
        QVERIFY(service.Create(QStringLiteral("E2"), NULL_STRING, XTT_Purchase, QStringLiteral("doc6")));
        // doc1 and doc2 belong to this user. With true the unassigned flows doc3, doc4 and doc5 of
        // the same enterprise are added, which makes 5; doc6 belongs to E2 and stays out.
        QCOMPARE(service.GetAllNotCompleteIdByUsers(E1, other, false).size(), 2);
        QCOMPARE(service.GetAllNotCompleteIdByUsers(E1, other, true).size(), 5);

        // Mixed list: one update, one time, the completed flow untouched.
        QList<XTaskFlowEntity*> flows = service.GetAll(QStringLiteral("users_id"), other);
        QCOMPARE(flows.size(), 2);
        const QDateTime earlier = T0;
        flows.first()->SetCompleteTime(earlier);
        // Written past the service so that row and object agree on one flow that is already
        // complete. The literal is T0.
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_task_flow SET completetime = '2026-03-01 09:00:00' WHERE id = '")
                         + flows.first()->GetId() + QLatin1Char('\'')));
        {
            // The inner block limits the counter to this one call.
            qav::test::XStatementCounter counter;
            QVERIFY(service.Complete(flows));
            QCOMPARE(counter.GetCount(), 1);
        }
        // The flow completed earlier keeps its own time and does not get that of the shared
        // update.
        QCOMPARE(flows.first()->GetCompleteTime(), earlier);
        QVERIFY(flows.last()->GetIsComplete());
        QVERIFY(service.GetAllNotCompleteIdByUsers(E1, other, false).isEmpty());
        {
            qav::test::XStatementCounter counter;
            QVERIFY(service.Complete(flows)); // all complete: no statement
            QCOMPARE(counter.GetCount(), 0);
        }
        qDeleteAll(flows);

        // Unassigned purchase flows go to the first 814 holder; other types are logged and stay.
        {
            qav::test::XStatementCounter counter;
            QVERIFY(service.UpdateUsers(E1));
            // Exactly one line is expected, since doc5 is the only unassigned flow of E1 that is
            // not a purchase. The text has to match the service's log message character for
            // character.
            QVERIFY(counter.GetLogLines().filter(QStringLiteral("XTaskFlowService::UpdateUsers未知任务流类型：0")).size()
                    == 1);
        }
        std::unique_ptr<XTaskFlowEntity> doc3(service.Get(QStringLiteral("params"), QStringLiteral("doc3")));
        std::unique_ptr<XTaskFlowEntity> doc4(service.Get(QStringLiteral("params"), QStringLiteral("doc4")));
        std::unique_ptr<XTaskFlowEntity> doc5(service.Get(QStringLiteral("params"), QStringLiteral("doc5")));
        std::unique_ptr<XTaskFlowEntity> doc6(service.Get(QStringLiteral("params"), QStringLiteral("doc6")));
        // Either holder is accepted as the first one, but doc4 must then go to the same user as
        // doc3.
        QVERIFY(doc3->GetUsersId() == buyer || doc3->GetUsersId() == roleBuyer);
        QCOMPARE(doc4->GetUsersId(), doc3->GetUsersId());
        QCOMPARE(doc5->GetUsersId(), NULL_STRING);
        QCOMPARE(doc6->GetUsersId(), NULL_STRING); // another enterprise

        // A failed update leaves the entities open in memory as in the database.
        QVERIFY(service.Create(E1, other, XTT_OutStorageExamine, QStringLiteral("doc7")));
        // Loaded before the table is dropped, so that there is still an object to complete when
        // the database can no longer store it.
        std::unique_ptr<XTaskFlowEntity> doc7(service.Get(QStringLiteral("params"), QStringLiteral("doc7")));
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_task_flow")));
        XInfo failed;
        QVERIFY(!service.Complete({doc7.get()}, failed));
        QVERIFY(!doc7->GetIsComplete());
        QVERIFY(!service.Create(E1, other, XTT_ApplyCostExamine, QStringLiteral("doc8")));
        XInfo listed;
        // An empty list could also mean that no flows are open, so the info has to report the
        // failure.
        QVERIFY(service.GetAllNotCompleteIdByUsers(E1, other, true, listed).isEmpty());
        QVERIFY(!listed.GetIsFunResult());
    }
};

} // namespace

// Runs the suite three times and adds up the failed tests for the exit code. Each instance has its
// own block, so it is destroyed before the next one starts.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    {
        TestExamineRouting sqlite(XDST_SQLITE, false);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestExamineRouting mysql(XDST_MYSQL, false);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    {
        // The type is not used to open the remote database, but the ordering test looks at it
        // together with the remote flag.
        TestExamineRouting remote(XDST_SQLITE, true);
        failed += QTest::qExec(&remote, argc, argv);
    }
    return failed;
}
#include "tst_examine_routing.moc"
