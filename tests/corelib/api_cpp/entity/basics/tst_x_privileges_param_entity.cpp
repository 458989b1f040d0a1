// Approval limits: the limit check's message parts, the ranking of approvers, and the parameters
// owned by a grant.
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include <QPointer>
#include <QtTest>
#include <memory>

using qav::core::XInfo;
using namespace qav::entity::basics;

namespace {

class TestXPrivilegesParamEntity : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        const XPrivilegesParamEntity param;
        // An unset reference holds the null marker NULL_STRING, so code that looks for a missing
        // id has to compare with that marker.
        QCOMPARE(param.GetUsersPrivilegesId(), qav::core::NULL_STRING);
        QCOMPARE(param.GetRolePrivilegesId(), qav::core::NULL_STRING);
        QCOMPARE(param.GetEntityId(), qav::core::NULL_STRING);
        QCOMPARE(param.GetSort(), 0);
        QCOMPARE(param.GetTableName(), QStringLiteral("tb_privileges_param"));
        // Skips the first three mapped properties and compares the rest in order.
        QCOMPARE(param.GetMappingProperties().mid(3),
                 (QVector<QString>{"users_privileges_id", "role_privileges_id", "entity_id", "sort", "size_every",
                                   "size_monty"}));
    }

    // The columns are the limit per approval, the limit per month, the amount to approve and the
    // amount already used in the month. The parts are joined to the complete message.
    void isInAuth_data()
    {
        QTest::addColumn<double>("every");
        QTest::addColumn<double>("monthly");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("month");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<bool>("passes");
        // The monthly check works on the sum: 1000 already used and 500 now make 1500, which is
        // below 5000.
        QTest::newRow("within both") << 1000.0 << 5000.0 << 500.0 << 1000.0
                                     << QStringList{"本次金额(500)", "在每次范围内(1000)",
                                                    ",并且累计金额(1500)在每月范围内(5000)"}
                                     << true;
        // Both limits are inclusive: an amount of 1000 passes a limit of 1000.
        QTest::newRow("equal passes") << 1000.0 << 5000.0 << 1000.0 << 0.0
                                      << QStringList{"本次金额(1000)", "在每次范围内(1000)",
                                                     ",并且累计金额(1000)在每月范围内(5000)"}
                                      << true;
        // Once the limit per approval is exceeded the message ends; the monthly limit is neither
        // checked nor mentioned.
        QTest::newRow("per approval exceeded") << 1000.0 << 5000.0 << 1000.5 << 0.0
                                               << QStringList{"本次金额(1000.5)", "超出每次范围(1000)"} << false;
        // A limit of -1 means unlimited. The refusal comes from the month alone: 4000 + 1500 =
        // 5500 is above 5000.
        QTest::newRow("monthly exceeded") << -1.0 << 5000.0 << 4000.0 << 1500.0
                                          << QStringList{"本次金额(4000)", "在每次范围内(不限制)",
                                                         ",但累计金额(5500)超出每月范围(5000)"}
                                          << false;
        // Without a monthly limit the message names no sum, although 9 was already used.
        QTest::newRow("unlimited") << -1.0 << -1.0 << 9.0 << 9.0
                                   << QStringList{"本次金额(9)", "在每次范围内(不限制)", ",并且在每月范围内(不限制)"}
                                   << true;
        // Zero is a real limit and not another way to say unlimited, so even 0.01 is refused.
        QTest::newRow("default refuses") << 0.0 << 0.0 << 0.01 << 0.0
                                         << QStringList{"本次金额(0.01)", "超出每次范围(0)"} << false;
        // Amounts are money texts: no exponent, no cent lost above 10,000.
        QTest::newRow("large amount") << -1.0 << -1.0 << 2345678.0 << 0.0
                                      << QStringList{"本次金额(2345678)", "在每次范围内(不限制)",
                                                     ",并且在每月范围内(不限制)"}
                                      << true;
        // 12345.67 + 37654.83 = 50000.50, written as 50000.5: trailing zeros are dropped but the
        // cents are kept.
        QTest::newRow("cents above ten thousand") << 20000.0 << 60000.0 << 12345.67 << 37654.83
                                                  << QStringList{"本次金额(12345.67)", "在每次范围内(20000)",
                                                                 ",并且累计金额(50000.5)在每月范围内(60000)"}
                                                  << true;
        // The sum 1000.01 exceeds the limit by one cent, and that is enough to refuse.
        QTest::newRow("monthly sum in cents") << -1.0 << 1000.0 << 100.01 << 900.0
                                              << QStringList{"本次金额(100.01)", "在每次范围内(不限制)",
                                                             ",但累计金额(1000.01)超出每月范围(1000)"}
                                              << false;
    }
    void isInAuth()
    {
        QFETCH(double, every);
        QFETCH(double, monthly);
        QFETCH(double, amount);
        QFETCH(double, month);
        QFETCH(QStringList, parts);
        QFETCH(bool, passes);
        XPrivilegesParamEntity param;
        param.SetSizeEvery(every).SetSizeMonty(monthly);
        XInfo info;
        info.SetIsFunResult(!passes); // the check sets the outcome itself
        param.IsInAuth(amount, month, info);
        QCOMPARE(info.GetIsFunResult(), passes);
        QCOMPARE(info.GetInfo(), parts.join(QString()));
        // A pass leaves the message type alone; a refusal is a warning.
        QCOMPARE(info.GetType(), passes ? XInfo().GetType() : 3);
    }

    // The order is decided by the sort number, then by the monthly limit and then by the limit per
    // approval. A later field counts only when the earlier ones are equal, and the smaller value
    // ranks first.
    void isPriorityGT_data()
    {
        QTest::addColumn<int>("sort1");
        QTest::addColumn<double>("monthly1");
        QTest::addColumn<double>("every1");
        QTest::addColumn<int>("sort2");
        QTest::addColumn<double>("monthly2");
        QTest::addColumn<double>("every2");
        QTest::addColumn<bool>("firstRanksFirst");
        QTest::newRow("smaller sort") << 1 << 9.0 << 9.0 << 2 << 1.0 << 1.0 << true;
        QTest::newRow("larger sort") << 3 << 1.0 << 1.0 << 2 << 9.0 << 9.0 << false;
        // 3000 against 5000 decides, although the limits per approval, 9 against 1, point the
        // other way.
        QTest::newRow("smaller monthly") << 1 << 3000.0 << 9.0 << 1 << 5000.0 << 1.0 << true;
        QTest::newRow("larger monthly") << 1 << 5000.0 << 1.0 << 1 << 3000.0 << 9.0 << false;
        // The value -1 for unlimited ranks like any smaller number, so it comes before 3000.
        QTest::newRow("no monthly limit first") << 1 << -1.0 << 9.0 << 1 << 3000.0 << 1.0 << true;
        QTest::newRow("monthly equal within tolerance") << 1 << 3000.0 << 5.0 << 1 << 3000.0 + 1e-10 << 7.0 << true;
        // With equal monthly limits the limit per approval decides: 7 is larger than 5, so the
        // second ranks first.
        QTest::newRow("smaller per approval") << 1 << 3000.0 << 7.0 << 1 << 3000.0 << 5.0 << false;
        // Zero gets no tolerance. It counts as smaller than 1e-300, so the monthly limit decides
        // and 9 against 1 is not reached.
        QTest::newRow("zero only equals zero") << 1 << 0.0 << 9.0 << 1 << 1e-300 << 1.0 << true;
    }
    void isPriorityGT()
    {
        QFETCH(int, sort1);
        QFETCH(double, monthly1);
        QFETCH(double, every1);
        QFETCH(int, sort2);
        QFETCH(double, monthly2);
        QFETCH(double, every2);
        QFETCH(bool, firstRanksFirst);
        // The same user stands on both sides, so only the parameters can decide the result.
        XUsersEntity user;
        XPrivilegesParamEntity first;
        first.SetSort(sort1).SetSizeMonty(monthly1).SetSizeEvery(every1);
        XPrivilegesParamEntity second;
        second.SetSort(sort2).SetSizeMonty(monthly2).SetSizeEvery(every2);
        QCOMPARE(XPrivilegesParamEntity::IsPriorityGT(&user, &first, &user, &second), firstRanksFirst);
        // The swapped call has to give the opposite answer, as a strict order requires for two
        // entries that differ.
        QCOMPARE(XPrivilegesParamEntity::IsPriorityGT(&user, &second, &user, &first), !firstRanksFirst);
    }

    void isPriorityGTWithoutParameters()
    {
        XUsersEntity early(QStringLiteral("u1"), QStringLiteral("A"));
        early.SetCreatetime(QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
        XUsersEntity late(QStringLiteral("u2"), QStringLiteral("B"));
        // One millisecond is enough to separate the two users.
        late.SetCreatetime(early.GetCreatetime().addMSecs(1));
        XPrivilegesParamEntity param;
        // An approver with parameters ranks before one without, even when the user was created
        // later.
        QVERIFY(XPrivilegesParamEntity::IsPriorityGT(&late, &param, &early, nullptr));
        QVERIFY(!XPrivilegesParamEntity::IsPriorityGT(&early, nullptr, &late, &param));
        // With no parameters on either side, the user created earlier ranks first.
        QVERIFY(XPrivilegesParamEntity::IsPriorityGT(&early, nullptr, &late, nullptr));
        QVERIFY(!XPrivilegesParamEntity::IsPriorityGT(&late, nullptr, &early, nullptr));
        // Same everything: the smaller id first.
        XPrivilegesParamEntity a;
        a.SetId(QStringLiteral("a"));
        XPrivilegesParamEntity b;
        b.SetId(QStringLiteral("b"));
        // The id of the parameters is compared before the creation time of the users: "a" wins
        // although its user is the later one.
        QVERIFY(XPrivilegesParamEntity::IsPriorityGT(&late, &a, &early, &b));
        QVERIFY(!XPrivilegesParamEntity::IsPriorityGT(&early, &b, &late, &a));
        // A missing user ranks last instead of being read.
        QVERIFY(XPrivilegesParamEntity::IsPriorityGT(&early, nullptr, nullptr, nullptr));
        QVERIFY(!XPrivilegesParamEntity::IsPriorityGT(nullptr, nullptr, &early, nullptr));
        // Two missing users are equal, so neither ranks first. A comparison used for sorting must
        // never put an element before its equal.
        QVERIFY(!XPrivilegesParamEntity::IsPriorityGT(nullptr, nullptr, nullptr, nullptr));
    }

    // A grant owns its parameters: copies clone them for the copy, setters replace and delete.
    void grantOwnsItsParameters()
    {
        // The grant takes over the parameters created with new below, so the test does not delete
        // them itself.
        XUsersPrivilegesEntity grant(QStringLiteral("e1"), QStringLiteral("u1"), 810);
        auto* first = new XPrivilegesParamEntity(grant.GetId(), qav::core::NULL_STRING, QStringLiteral("p1"), 1);
        first->SetSizeEvery(100).SetSizeMonty(1000);
        // Attached only so that the check on the clone below can show that it is left behind.
        first->SetEntity(new XUsersEntity);
        auto* second = new XPrivilegesParamEntity(grant.GetId(), qav::core::NULL_STRING, QStringLiteral("p2"), 2);
        // The null entry is skipped, and each parameter taken over gets a pointer back to the
        // grant.
        grant.AppendPrivilegesParamList({first, nullptr, second});
        QCOMPARE(grant.GetPrivilegesParamList(), (QList<XPrivilegesParamEntity*>{first, second}));
        QCOMPARE(first->GetPrivilegesEntity(), &grant);

        // A QPointer turns null when its object is deleted, so the test can detect the deletion
        // without touching freed memory.
        QPointer<XPrivilegesParamEntity> watchFirst = first;
        {
            // The copy lives only in this block. When it ends it deletes its own clones, and the
            // checks after the block show that the original parameters remain with their grant.
            std::unique_ptr<XUsersPrivilegesEntity> copy(grant.Clone());
            QCOMPARE(copy->GetPrivilegesParamList().size(), 2);
            XPrivilegesParamEntity* cloned = copy->GetPrivilegesParamList().first();
            QVERIFY(cloned != first);
            QCOMPARE(cloned->GetPrivilegesEntity(), copy.get());
            QCOMPARE(cloned->GetEntityId(), QStringLiteral("p1"));
            QCOMPARE(cloned->GetSizeMonty(), 1000.0);
            QVERIFY(!cloned->GetEntity()); // the loaded project is not copied
        }
        QVERIFY(watchFirst);
        QCOMPARE(first->GetPrivilegesEntity(), &grant);

        auto* third = new XPrivilegesParamEntity;
        // The second parameter is in both the old and the new list and has to survive. The first
        // is missing from the new list and is deleted, and the third is taken over.
        grant.SetPrivilegesParamList({second, third});
        QVERIFY(!watchFirst);
        QCOMPARE(grant.GetPrivilegesParamList(), (QList<XPrivilegesParamEntity*>{second, third}));
        QCOMPARE(third->GetPrivilegesEntity(), &grant);
    }
};

} // namespace

// Makes the file-local test class runnable from elsewhere and returns its number of failures.
int RunXPrivilegesParamEntityTests(int argc, char** argv)
{
    TestXPrivilegesParamEntity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_privileges_param_entity.moc"
