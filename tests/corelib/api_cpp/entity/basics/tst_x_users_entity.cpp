// Users, roles and grants in memory: ownership and copies, the privilege decision, the helpers
// for views, and the secret columns.
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_cpp/network/x_md5.h"
#include <QPointer>
#include <QtTest>
#include <memory>

using qav::core::NULL_STRING;
using qav::core::XBaseEntity;
using qav::core::XCommandType;
using qav::core::XInfo;
using qav::core::XPT_TYPE;
using namespace qav::entity::basics;
using namespace qav::entity::jxc;

namespace {

// A role with grants of the given types, linked to nothing yet.
XRoleEntity* MakeRole(const QString& name, const QList<XPT_TYPE>& types)
{
    // The role must exist before its grants, because each grant is built with the role's id.
    auto* role = new XRoleEntity(QStringLiteral("e1"), name);
    QList<XRolePrivilegesEntity*> grants;
    for (XPT_TYPE type : types)
        grants.append(new XRolePrivilegesEntity(role->GetId(), type));
    role->SetRPList(grants);
    return role;
}

// A user of enterprise "e1" with direct grants and one role link per role.
std::unique_ptr<XUsersEntity> MakeUser(const QList<XPT_TYPE>& direct, const QList<QList<XPT_TYPE>>& roles = {})
{
    // The third argument takes the password digest, as secretColumnsStayInside passes it. An empty
    // one is enough here, since callers compare it at most between a user and its copy.
    auto user = std::make_unique<XUsersEntity>(QStringLiteral("e1"), QStringLiteral("li"), QString(),
                                               QStringLiteral("13812345678"), QStringLiteral("Li"));
    QList<XUsersPrivilegesEntity*> grants;
    for (XPT_TYPE type : direct)
        grants.append(new XUsersPrivilegesEntity(QStringLiteral("e1"), user->GetId(), type));
    user->SetUPList(grants);
    // An empty inner list still yields a link with a role that has no grants. The decision test
    // relies on this: it passes one role for each row, even when the row grants nothing through
    // it.
    for (int i = 0; i < roles.size(); ++i) {
        // The link starts with an empty role id and gets the role as an object afterwards, so a
        // test can reach the role and its grants through the link without loading anything.
        auto* link = new XUsersRoleEntity(user->GetId(), QString());
        link->SetRoleEntity(MakeRole(QStringLiteral("R%1").arg(i), roles.at(i)));
        user->AppendUsersRole(link);
    }
    return user;
}

// Keeps the order of the list, so a QCOMPARE on the result checks the order of the grants and the
// absence of duplicates as well as the types.
QList<int> Types(const QList<XPrivilegesEntity*>& grants)
{
    QList<int> types;
    for (XPrivilegesEntity* grant : grants)
        types.append(grant->GetPrivilegesType());
    return types;
}

QStringList* g_messages = nullptr;
void CollectMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (g_messages)
        g_messages->append(text);
}

// Collects the log lines written while it lives.
struct XLogCapture
{
    QStringList lines;
    QtMessageHandler previous;
    XLogCapture() { g_messages = &lines; previous = qInstallMessageHandler(CollectMessage); }
    ~XLogCapture() { qInstallMessageHandler(previous); g_messages = nullptr; }
};

// Qt Test runs each private slot as a test of its own; a slot whose name ends in _data supplies
// rows, and its partner runs once per row. The class needs Q_OBJECT for that, and because it is
// declared in a .cpp, the .moc include at the end has to stay.
class TestXUsersEntity : public QObject
{
    Q_OBJECT
private slots:
    void builtInAccountForm()
    {
        const XUsersEntity user;
        QCOMPARE(user.GetName(), QStringLiteral("users"));
        QCOMPARE(user.GetLoginName(), QStringLiteral("users"));
        QCOMPARE(user.GetLoginPassword(), qav::core::XMd5::Md5(QStringLiteral("704913")));
        QCOMPARE(user.GetPhone(), QStringLiteral("31597264"));
        QCOMPARE(user.GetEnterpriseId(), NULL_STRING);
        QCOMPARE(user.GetDepartmentId(), NULL_STRING);
        QCOMPARE(user.GetEntityName(), 285);
        QCOMPARE(user.GetEditPrivilegesTypeList(), QList<XPT_TYPE>{702});
        QCOMPARE(user.GetEntityState(), 0);
        QCOMPARE(user.GetTableName(), QStringLiteral("tb_users"));

        // The default password is a setting: new records take its digest, never the text.
        XUsersEntity::SetDefaultPassword(QStringLiteral("s3cret"));
        QCOMPARE(XUsersEntity().GetLoginPassword(), qav::core::XMd5::Md5(QStringLiteral("s3cret")));
        // The setting is static and would reach the users built by later tests, so the initial
        // value goes back. The comparison below also shows that a record built before the change
        // keeps the digest it was built with.
        XUsersEntity::SetDefaultPassword(QStringLiteral("704913"));
        QCOMPARE(XUsersEntity().GetLoginPassword(), user.GetLoginPassword());
    }

    // Secret columns never leave the record through what templates, views and logs read.
    void secretColumnsStayInside()
    {
        XUsersEntity user(QStringLiteral("e1"), QStringLiteral("li"), qav::core::XMd5::Md5(QStringLiteral("pw")),
                          QStringLiteral("13812345678"), QStringLiteral("Li"));
        user.SetServerKey(QStringLiteral("key-123"));
        // QVector comparison is ordered, so the columns have to be listed in this sequence.
        QCOMPARE(user.GetSecretProperties(), (QVector<QString>{"login_password", "server_key"}));
        for (const QString& column : {QStringLiteral("login_password"), QStringLiteral("server_key")}) {
            XInfo info;
            user.GetProperty(column, info);
            // A secret column still counts as answered. Only its value is replaced by the mask, so
            // a caller can tell it from an unknown name.
            QVERIFY(info.GetIsFunResult());
            QCOMPARE(info.GetParam(QStringLiteral("value")).toString(), XBaseEntity::SECRET_TEXT);
            QCOMPARE(user.GetPropertyDisplayText(column), XBaseEntity::SECRET_TEXT);
        }
        // The counter-check: an ordinary column comes back unmasked, so the mask depends on the
        // column and is not applied to the whole record.
        XInfo phone;
        user.GetProperty(QStringLiteral("phone"), phone);
        QCOMPARE(phone.GetParam(QStringLiteral("value")).toString(), QStringLiteral("13812345678"));

        XInfo text;
        user.ToString(text);
        QVERIFY(text.GetInfo().endsWith(QStringLiteral("[手机号=13812345678]")));
        QVERIFY(!text.GetInfo().contains(user.GetLoginPassword()));
        QVERIFY(!text.GetInfo().contains(QStringLiteral("key-123")));
        // The property sheet leaves the two secret columns out altogether instead of showing them
        // masked.
        QVector<qav::core::XEntityProperty> rows;
        user.GetEntityProperty(rows);
        for (const auto& row : rows)
            QVERIFY(row.propertyName != QLatin1String("login_password") && row.propertyName != QLatin1String("server_key"));

        // Writing by name compares with the stored value, not with the mask.
        XInfo set;
        // The written text is the mask itself. Compared with the masked reading, old and new would
        // look equal and the write would be skipped, leaving key-123 in place; the next line shows
        // that the write went through.
        QVERIFY(user.SetPropertyVal(QStringLiteral("server_key"), XBaseEntity::SECRET_TEXT, set));
        QCOMPARE(user.GetServerKey(), XBaseEntity::SECRET_TEXT);
    }

    // Two role links, a department and three direct grants: six new objects, independent of the source.
    void copyOwnsItsOwnTree()
    {
        // The three direct grants come first, then two roles with one grant each: 803 in the
        // first, 704 in the second. The checks below reach them by these positions.
        auto source = MakeUser({701, 702, 809}, {{803}, {704}});
        source->SetDepartmentEntity(new XJxcClassifyEntity(QStringLiteral("e1"), QStringLiteral("Sales"), QString()));
        // Hangs a parameter below the first direct grant, one level deeper than the grants
        // themselves, to see whether the clone follows the tree that far.
        source->GetUPList().first()->AppendPrivilegesParam(new XPrivilegesParamEntity);
        // The petty cash records and applications are attached only to show that Clone leaves them
        // behind; the copy's two lists must be empty.
        source->SetPettyCashList({new XPettyCashEntity});
        source->SetApplyCostList({new XApplyCostEntity});
        source->SetIsRememberMe(true);

        // Clone hands over a raw pointer that the caller has to delete, hence the unique_ptr. The
        // copy keeps the id of the source, so it stands for the same record and not for a new one.
        std::unique_ptr<XUsersEntity> copy(source->Clone());
        QCOMPARE(copy->GetId(), source->GetId());
        QCOMPARE(copy->GetLoginPassword(), source->GetLoginPassword());
        QVERIFY(copy->GetIsRememberMe());
        QList<QObject*> sourceObjects;
        QList<QObject*> copyObjects;
        // Both lists are filled in the same sequence. Two links with their roles, three grants and
        // one department make eight objects on each side.
        for (int i = 0; i < 2; ++i) {
            sourceObjects << source->GetUsersRoleList().at(i) << source->GetUsersRoleList().at(i)->GetRoleEntity();
            copyObjects << copy->GetUsersRoleList().at(i) << copy->GetUsersRoleList().at(i)->GetRoleEntity();
        }
        for (int i = 0; i < 3; ++i) {
            sourceObjects << source->GetUPList().at(i);
            copyObjects << copy->GetUPList().at(i);
        }
        sourceObjects << source->GetDepartmentEntity();
        copyObjects << copy->GetDepartmentEntity();
        QCOMPARE(copyObjects.size(), sourceObjects.size());
        for (int i = 0; i < copyObjects.size(); ++i) {
            // The null check has to come first: a missing object is not in the source list either,
            // so the next check alone would let it pass.
            QVERIFY(copyObjects.at(i));
            QVERIFY(!sourceObjects.contains(copyObjects.at(i)));
        }
        QCOMPARE(copy->GetDepartmentEntity()->GetId(), source->GetDepartmentId());
        QCOMPARE(copy->GetUsersRoleList().at(0)->GetRoleEntity()->GetRPList().first()->GetPrivilegesType(), 803);
        // The copied parameter must point up to the copied grant. If it still pointed to the
        // source's grant, it would dangle once the source is gone.
        XPrivilegesParamEntity* copiedParam = copy->GetUPList().first()->GetPrivilegesParamList().first();
        QCOMPARE(copiedParam->GetPrivilegesEntity(), copy->GetUPList().first());
        QVERIFY(copy->GetPettyCashList().isEmpty());
        QVERIFY(copy->GetApplyCostList().isEmpty());

        // QPointer becomes null when its object is deleted, so this list shows whether destroying
        // the copy takes anything of the source with it.
        QList<QPointer<QObject>> watched;
        for (QObject* object : sourceObjects)
            watched.append(object);
        copy.reset();
        for (const QPointer<QObject>& object : watched)
            QVERIFY(object);
        QCOMPARE(source->GetUPList().first()->GetPrivilegesParamList().size(), 1);
        // 803 is held only through the first role, so this walks link, role and grant of the
        // source once more after the copy's death.
        QVERIFY(source->GetIsPrivilegesByPrivileges(803));
    }

    // Checks who deletes what: appending or setting an object passes ownership to the entity,
    // replacing it or destroying the owner deletes it, and a refused object stays with the caller.
    void ownershipSetters()
    {
        auto user = MakeUser({});
        auto* link = new XUsersRoleEntity(user->GetId(), QStringLiteral("r1"));
        QVERIFY(user->AppendUsersRole(link));
        XUsersRoleEntity twin(user->GetId(), QStringLiteral("r1"));
        // Links are compared by id, not by address: the twin is another object, and taking over
        // the first link's id is enough to have it refused.
        twin.SetId(link->GetId());
        QVERIFY(!user->AppendUsersRole(&twin)); // same id: not taken, so the stack object is not owned
        QVERIFY(!user->AppendUsersRole(nullptr));
        QCOMPARE(user->GetUsersRoleList().size(), 1);

        QPointer<XJxcClassifyEntity> department = new XJxcClassifyEntity;
        user->SetDepartmentEntity(department);
        QCOMPARE(user->GetDepartmentId(), department->GetId());
        // Passing null deletes the department held before and puts the id back to NULL_STRING, so
        // object and id stay in step.
        user->SetDepartmentEntity(nullptr);
        QVERIFY(!department);
        QCOMPARE(user->GetDepartmentId(), NULL_STRING);

        QPointer<XRoleEntity> role = new XRoleEntity(QStringLiteral("e1"), QStringLiteral("A"));
        {
            // A link built without a user has NULL_STRING as users id but takes the role id from
            // the role. It owns that role, which is why the QPointer is null after the closing
            // brace.
            XUsersRoleEntity orphan(nullptr, role);
            QCOMPARE(orphan.GetUsersId(), NULL_STRING);
            QCOMPARE(orphan.GetRoleId(), role->GetId());
            QCOMPARE(orphan.GetEditPrivilegesTypeList(), (QList<XPT_TYPE>{704, 702}));
        }
        QVERIFY(!role);

        // Built from a role id alone, the grant has no role object. ToString then leaves the role
        // pair out instead of printing an empty one.
        XRolePrivilegesEntity grant(QStringLiteral("r9"), 704);
        QCOMPARE(grant.GetRoleId(), QStringLiteral("r9"));
        QVERIFY(!grant.GetUsersOrRole());
        QCOMPARE(grant.GetEntityName(), 1052);
        QCOMPARE(grant.GetTableName(), QStringLiteral("tb_role_privileges"));
        XInfo text;
        grant.ToString(text);
        QVERIFY2(text.GetInfo().endsWith(QStringLiteral("[权限=704]")), qPrintable(text.GetInfo()));
        QVERIFY(!text.GetInfo().contains(QStringLiteral("[角色=")));
        // Setting the role object overwrites the id r9 given to the constructor with the id of the
        // new role.
        grant.SetRoleEntity(new XRoleEntity(QStringLiteral("e1"), QStringLiteral("Boss")));
        QCOMPARE(grant.GetRoleId(), grant.GetRoleEntity()->GetId());
        // The clone does not take the role along, unlike the clone of a user's grant further down,
        // which brings its own copy of the user.
        std::unique_ptr<XRolePrivilegesEntity> withRole(grant.Clone());
        QVERIFY(!withRole->GetRoleEntity());
        QVERIFY(!withRole->GetUsersOrRole());

        XUsersPrivilegesEntity userGrant(QStringLiteral("e1"), QStringLiteral("u1"), 702);
        // The two-argument constructor takes id and name. The grant was built for u1, and setting
        // the object moves it to u2.
        userGrant.SetUsersEntity(new XUsersEntity(QStringLiteral("u2"), QStringLiteral("Wang")));
        QCOMPARE(userGrant.GetUsersId(), QStringLiteral("u2"));
        std::unique_ptr<XUsersPrivilegesEntity> userCopy(userGrant.Clone());
        QVERIFY(userCopy->GetUsersEntity());
        QVERIFY(userCopy->GetUsersEntity() != userGrant.GetUsersEntity());
        QCOMPARE(userCopy->GetUsersEntity()->GetName(), QStringLiteral("Wang"));
        XInfo userText;
        userGrant.ToString(userText);
        QVERIFY(userText.GetInfo().endsWith(QStringLiteral("[用户=Wang][权限=702]")));
    }

    // The decision table: which command types and privileges a user has, by grants and roles.
    void decision_data()
    {
        QTest::addColumn<QList<int>>("direct");
        QTest::addColumn<QList<int>>("role");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("no grants, listed command") << QList<int>{} << QList<int>{} << 701 << false;
        QTest::newRow("no grants, listed elsewhere") << QList<int>{} << QList<int>{} << 803 << false;
        // A command that the map does not list is open to everyone, even to a user without grants.
        QTest::newRow("no grants, unlisted command") << QList<int>{} << QList<int>{} << 211 << true;
        QTest::newRow("role 803 opens 800") << QList<int>{} << QList<int>{803} << 800 << true;
        // One grant can open several commands, but 803 does not stretch to 814, which the map ties
        // to 802.
        QTest::newRow("role 803, 814 needs 802") << QList<int>{} << QList<int>{803} << 814 << false;
        QTest::newRow("role 809 opens 803") << QList<int>{} << QList<int>{809} << 803 << true;
        QTest::newRow("direct 812 opens 803") << QList<int>{812} << QList<int>{} << 803 << true;
        // Type 0 is the veto. It outweighs the 701 that the role grants, so the listed command is
        // refused.
        QTest::newRow("veto refuses listed") << QList<int>{0} << QList<int>{701} << 701 << false;
        // The veto bears on listed commands only; command 0 is not in the map and stays open.
        QTest::newRow("veto allows unlisted") << QList<int>{0} << QList<int>{701} << 0 << true;
        // The same veto, this time held by the role against a direct grant: it works from either
        // side.
        QTest::newRow("veto through a role") << QList<int>{701} << QList<int>{0} << 701 << false;
    }
    void decision()
    {
        QFETCH(QList<int>, direct);
        QFETCH(QList<int>, role);
        QFETCH(int, command);
        QFETCH(bool, allowed);
        auto user = MakeUser(direct, {role});
        QCOMPARE(user->GetIsPrivilegesByCommandType(command, XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP),
                 allowed);
        QVERIFY(user->GetIsPrivilegesByCommandType(command, {})); // an empty map lists nothing
    }

    void vetoAndItsRemoval()
    {
        auto user = MakeUser({0}, {{701}});
        QVERIFY(user->GetPrivilegesByUndefined());
        QVERIFY(!user->GetIsPrivilegesByPrivileges(701));
        // Under the veto the question about type 0 itself is answered with no as well, so the
        // presence of the veto has to be asked through GetPrivilegesByUndefined.
        QVERIFY(!user->GetIsPrivilegesByPrivileges(0));
        // With true the list holds what counts right now, which is nothing under a veto. With
        // false it holds the stored grants, direct ones before those of the roles.
        QVERIFY(user->GetPrivilegesList(true).isEmpty());
        QCOMPARE(Types(user->GetPrivilegesList(false)), (QList<int>{0, 701}));

        // Only the direct grant of type 0 goes. The 701 of the role was held back, not lost, and
        // counts again in the lines below.
        user->RemovePrivileges(0);
        QCOMPARE(user->GetUPList().first()->GetEntityState(), 4); // a new grant is dropped at once
        QVERIFY(!user->GetPrivilegesByUndefined());
        QVERIFY(user->GetIsPrivilegesByPrivileges(701));
        QVERIFY(user->GetIsPrivilegesByCommandType(701, XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP));
        QCOMPARE(Types(user->GetPrivilegesList(true)), QList<int>{701});

        // A loaded grant becomes "to delete" and stops counting before any save.
        user->GetUsersRoleList().first()->GetRoleEntity()->GetRPList().first()->SetEntityState(2);
        // RemovePrivileges also reaches grants that come through a role. State 2 turns into 3
        // here, while the new grant above went to 4.
        user->RemovePrivileges(701);
        QCOMPARE(user->GetUsersRoleList().first()->GetRoleEntity()->GetRPList().first()->GetEntityState(), 3);
        QVERIFY(!user->GetIsPrivilegesByPrivileges(701));
    }

    void effectiveGrantsAndParameters()
    {
        auto user = MakeUser({702, 809}, {{702, 703}, {703, 810}});
        QList<XPrivilegesEntity*> list = user->GetPrivilegesList(true);
        // Duplicates fall out by first appearance: direct 702 and 809, then 703 from the first
        // role, then 810. The first role's 702 and the second role's 703 add nothing.
        QCOMPARE(Types(list), (QList<int>{702, 809, 703, 810}));
        QCOMPARE(list.first(), user->GetUPList().first()); // the direct grant wins
        // An empty list of wanted types is answered with no. Otherwise one match is enough: 1 is
        // not held, but 810 is.
        QVERIFY(!user->GetIsPrivilegesOneByPrivileges({}));
        QVERIFY(user->GetIsPrivilegesOneByPrivileges({1, 810}));

        auto* limit = new XPrivilegesParamEntity;
        XUsersPrivilegesEntity* grant809 = user->GetUPList().at(1);
        grant809->AppendPrivilegesParam(limit);
        grant809->AppendPrivilegesParam(nullptr);
        auto* projectLimit = new XPrivilegesParamEntity;
        // Index 1 of the second role is its 810 grant, so this parameter is found only by a search
        // that goes through the roles.
        user->GetUsersRoleList().at(1)->GetRoleEntity()->GetRPList().at(1)->AppendPrivilegesParam(projectLimit);
        QCOMPARE(limit->GetPrivilegesEntity(), grant809);

        grant809->SetEntityState(2);
        grant809->SetEntityDel();
        QVERIFY(!user->GetIsPrivilegesByPrivileges(809));
        // The grant marked for deletion no longer gives the privilege, yet its parameter is still
        // returned. The null appended above left no entry.
        QCOMPARE(user->GetPrivilegesParamByType(809), QList<XPrivilegesParamEntity*>{limit});
        QCOMPARE(user->GetPrivilegesParamByType(810), QList<XPrivilegesParamEntity*>{projectLimit});
        QVERIFY(user->GetPrivilegesParamByType(1).isEmpty());
        QCOMPARE(user->GetPrivilegesParamList(), (QList<XPrivilegesParamEntity*>{limit, projectLimit}));

        // GetUPList returns the user's own list by reference, so this append takes effect on the
        // user without going through SetUPList.
        user->GetUPList().append(new XUsersPrivilegesEntity(QStringLiteral("e1"), user->GetId(), 0));
        QVERIFY(user->GetPrivilegesParamByType(810).isEmpty()); // the veto hides parameters
    }

    // A link without its role contributes nothing; ids and names of the links.
    void rolesOfTheUser()
    {
        auto user = MakeUser({});
        QCOMPARE(user->GetRoleName(), QStringLiteral("无"));
        QVERIFY(user->GetRoleIdList().isEmpty());
        auto* a = new XUsersRoleEntity(user->GetId(), QString());
        a->SetRoleEntity(MakeRole(QStringLiteral("A"), {701}));
        auto* b = new XUsersRoleEntity(user->GetId(), QString());
        b->SetRoleEntity(MakeRole(QStringLiteral("B"), {}));
        // This link repeats the role id of A but holds no role object. It must add neither a
        // second id to the id list nor a name to the role names.
        auto* again = new XUsersRoleEntity(user->GetId(), a->GetRoleId());
        auto* unloaded = new XUsersRoleEntity(user->GetId(), NULL_STRING);
        user->SetUsersRoleList({a, b, again, unloaded});
        QCOMPARE(user->GetRoleName(), QStringLiteral("A,B"));
        QCOMPARE(user->GetRoleIdList(), (QList<QVariant>{a->GetRoleId(), b->GetRoleId()}));
        QVERIFY(user->GetIsPrivilegesByPrivileges(701));
        user->SetUsersRoleList({});
        QVERIFY(!user->GetIsPrivilegesByPrivileges(701));
    }

    // From seven digits on, the first three and last four stay with four stars between, however
    // many digits that hides: none of 7, one of 8, five of 12. The rows with 3 and 5 digits keep
    // the outer two and put one star for each inner digit. Two digits stay as they are.
    void phoneAndName_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("masked");
        QTest::newRow("11") << "13812345678" << "138****5678";
        QTest::newRow("7") << "1234567" << "123****4567";
        QTest::newRow("8") << "12345678" << "123****5678";
        QTest::newRow("12") << "861381234567" << "861****4567";
        QTest::newRow("5") << "12345" << "1***5";
        QTest::newRow("3") << "123" << "1*3";
        QTest::newRow("2") << "12" << "12";
        QTest::newRow("empty") << "" << "";
    }
    void phoneAndName()
    {
        QFETCH(QString, phone);
        QFETCH(QString, masked);
        XUsersEntity user(QStringLiteral("e1"), QString(), QString(), phone, QStringLiteral("Li"));
        QCOMPARE(user.GetPhoneAbbreviation(), masked);
        QCOMPARE(user.GetNameAndPhone(QStringLiteral("e1")), QStringLiteral("Li(") + phone + QLatin1Char(')'));
        // Asked for another enterprise than the user's own, the method puts a fixed text where the
        // phone would stand, so the number is not shown there.
        QCOMPARE(user.GetNameAndPhone(QStringLiteral("e2")), QStringLiteral("Li(离职)"));
    }

    void pettyCashSums()
    {
        auto user = MakeUser({});
        auto item = [](qint64 money, bool pettyCash, qint64 writeOff, const QString& payment, int amount = 1) {
            auto* line = new XApplyCostItemEntity;
            line->SetMoneyInt64(money).SetIsPettyCash(pettyCash).SetWriteOffMoneyInt64(writeOff).SetPaymentId(payment);
            line->SetAmound(amount);
            return line;
        };
        // A line of three at 1.00 charges its record 3.00, as the record's own total says.
        auto* open = new XPettyCashEntity(QStringLiteral("e1"), user->GetId(), QString());
        // Only lines flagged as petty cash count: 100 times 3 gives 300, and the 7 stays out. The
        // record's own total includes it, hence the minus 7 below.
        open->SetItemList({item(100, true, 0, NULL_STRING, 3), item(7, false, 0, NULL_STRING)});
        auto* submitted = new XPettyCashEntity(QStringLiteral("e1"), user->GetId(), QString());
        // The submit time is what moves a record from the unsubmitted sum to the submitted one.
        submitted->SetSubmitTime(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
        // 5000000000 does not fit into 32 bits, so the sum of 5000000250 comes out right only if
        // every step adds in 64 bits.
        submitted->SetItemList({item(250, true, 0, NULL_STRING), item(5000000000LL, true, 0, NULL_STRING)});
        user->SetPettyCashList({open, submitted});
        QCOMPARE(user->GetNotSubmitPettyCashMoney(), 300);
        QCOMPARE(user->GetNotSubmitPettyCashMoney(), open->GetMoneyInt64() - 7);
        QCOMPARE(user->GetSubmitPettyCashMoney(), 5000000250LL);

        auto application = [&](const QString& woUser, int status) {
            auto* cost = new XApplyCostEntity(QStringLiteral("e1"), user->GetId());
            cost->SetWoUsersId(woUser).SetProcessStatus(status);
            // Only the first line counts towards the write-off. The second has no payment and the
            // third is not petty cash.
            cost->SetItemList({item(0, true, 30, QStringLiteral("p1")), item(0, true, 4, NULL_STRING),
                               item(0, false, 500, QStringLiteral("p1"))});
            return cost;
        };
        // Two of the four applications count, 30 each. 50 lacks bit 128, which 178 and 434 both
        // contain, and the third belongs to another user.
        user->SetApplyCostList({application(user->GetId(), 178), application(user->GetId(), 50),
                                application(QStringLiteral("other"), 178), application(user->GetId(), 434)});
        QCOMPARE(user->GetUsePettyCashMoneyInt64(), 60); // 178 and 434 carry the write-off-approved bit
    }
};

} // namespace

// Passes on the result of qExec, which is not zero when tests fail, so the caller has to turn it
// into the exit code.
int RunXUsersEntityTests(int argc, char** argv)
{
    TestXUsersEntity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_users_entity.moc"
