// Users, roles, grants, approval parameters, messages and the user-interface records on a real
// database: round trips of every record type, the grant-and-parameters transaction, honest save
// outcomes, secret columns and the log services. Built once for SQLite and once for MariaDB.
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_message_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_cpp/entity/ui/x_lately_entity.h"
#include "api_cpp/repository/customer/x_customer_repository.h"
#include "api_cpp/repository/customer/x_engineering_repository.h"
#include "api_cpp/repository/customer/x_enterprise_repository.h"
#include "api_cpp/repository/customer/x_project_repository.h"
#include "api_cpp/service/basics/x_role_privileges_service.h"
#include "api_cpp/service/basics/x_role_service.h"
#include "api_cpp/service/basics/x_users_privileges_service.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/ui/x_str_command_users_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_jxc_classify_service.h"
#include "api_cpp/service/jxc/x_petty_cash_service.h"
#include "api_cpp/entity/ui/x_str_command_users_entity.h"
#include "api_cpp/entity/ui/x_system_log_entity.h"
#include "api_cpp/entity/ui/x_ui_config_entity.h"
#include "api_cpp/entity/ui/x_users_log_entity.h"
#include "api_cpp/network/x_md5.h"
#include "api_cpp/repository/basics/x_privileges_param_repository.h"
#include "api_cpp/repository/basics/x_role_privileges_repository.h"
#include "api_cpp/repository/basics/x_role_repository.h"
#include "api_cpp/repository/basics/x_users_message_repository.h"
#include "api_cpp/repository/basics/x_users_privileges_repository.h"
#include "api_cpp/repository/basics/x_users_repository.h"
#include "api_cpp/repository/basics/x_users_role_repository.h"
#include "api_cpp/repository/ui/x_lately_repository.h"
#include "api_cpp/repository/ui/x_str_command_users_repository.h"
#include "api_cpp/repository/ui/x_system_log_repository.h"
#include "api_cpp/repository/ui/x_ui_config_repository.h"
#include "api_cpp/repository/ui/x_users_log_repository.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_hand_query.h"
#include "api_cpp/service/basics/x_privileges_param_service.h"
#include "api_cpp/service/basics/x_users_message_service.h"
#include "api_cpp/service/basics/x_users_role_service.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_h/tool/x_bean_tool.h"
#include "api_cpp/service/ui/x_lately_service.h"
#include "api_cpp/service/ui/x_system_log_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "x_test_database.h"
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

using namespace qav::core;
using namespace qav::entity::basics;
using namespace qav::entity::ui;
using qav::test::XStatementCounter;

namespace {

// These names go to db_.Open in initTestCase. The tests that drop a table pass the same names to
// CreateSchema to bring it back, so an entity stored by a test below belongs in this list.
const QStringList CLASSES{"XUsersEntity",     "XRoleEntity",         "XRolePrivilegesEntity",
                          "XUsersPrivilegesEntity", "XUsersRoleEntity", "XPrivilegesParamEntity",
                          "XUsersMessageEntity", "XLatelyEntity",    "XStrCommandUsersEntity",
                          "XSystemLogEntity", "XUsersLogEntity",     "XUiConfigEntity",
                          "XJxcClassifyEntity", "XPettyCashEntity", "XApplyCostEntity",
                          "XProjectEntity", "XEngineeringEntity"};

// Quotes, backslashes, the statement separator, comment markers, LIKE wildcards and CJK text.
const QString HOSTILE = QStringLiteral("O'Brien \"q\" \\ back\\\\slash; DROP TABLE tb_users; -- c /* m */ # h %_ 用户");

// Fill puts this into the reference columns, and roundTripsEveryRecord gives the same id to the
// role and the two grants it stores first, so the filled references point at rows that exist. It
// is kept short because it has to fit an id column, unlike HOSTILE.
const QString HOSTILE_ID = QStringLiteral("i'd\\\";-- /*#");

// Every column but the identity ones gets a value of its type: hostile text, or the null marker
// in the second pass for the reference columns, and numbers that differ from the defaults.
void Fill(XBaseEntity& entity, bool nullMarkers)
{
    // The mapped column names double as Qt property names, so one loop can fill any entity type
    // through its meta-object. A column added to an entity is picked up here without changing the
    // test.
    const QMetaObject* meta = entity.metaObject();
    for (const QString& column : entity.GetMappingProperties()) {
        // The record keeps the id and creation time it was built with. RoundTrip later looks the
        // row up by that id.
        if (column == QLatin1String("id") || column == QLatin1String("createtime"))
            continue;
        // A mapped name without a matching property gives index -1 and an invalid property, whose
        // type matches none of the cases below and ends in the default branch.
        const QMetaProperty property = meta->property(meta->indexOfProperty(column.toLatin1().constData()));
        QVariant value;
        // Text columns get HOSTILE with the column's own name appended, so two text columns
        // swapped on the way to or from the database would not compare equal.
        switch (int(property.userType())) {
        case QMetaType::QString:
            // References ("..._id") hold ids: the null marker, or a short hostile id that fits.
            if (column.endsWith(QLatin1String("_id")))
                value = nullMarkers ? NULL_STRING : HOSTILE_ID;
            else
                value = HOSTILE + column;
            break;
        case QMetaType::Int:
            // A negative number shows that the sign survives storage. The column privileges_type
            // gets 704 instead of that negative filler.
            value = column == QLatin1String("privileges_type") ? 704 : -37;
            break;
        case QMetaType::Double:
            // The fraction .5625 is 9/16, which a binary double holds exactly, so CompareColumns
            // can test for plain equality without a tolerance.
            value = 1234.5625;
            break;
        case QMetaType::Bool:
            value = true;
            break;
        case QMetaType::LongLong:
            // The value is above the 32-bit range: cut down to 32 bits it would come back as
            // 705032704 and fail the comparison.
            value = qint64(5000000000LL);
            break;
        default:
            // A column of a type not handled above fails the test by name, so it cannot go through
            // the round trip unfilled and unnoticed.
            QFAIL(qPrintable(QStringLiteral("no test value for ") + column));
        }
        // QMetaProperty::write returns false for a property that is read-only or cannot take the
        // value. Without this check the column would keep its default and the comparison would
        // prove little.
        QVERIFY2(property.write(&entity, value), qPrintable(column));
    }
}

// The column list comes from the saved record and both sides are read through their Qt properties.
// Columns that Fill leaves alone are compared as well, so the id and the creation time have to
// survive too.
void CompareColumns(const XBaseEntity& loaded, const XBaseEntity& saved)
{
    for (const QString& column : saved.GetMappingProperties()) {
        const QVariant expected = saved.property(column.toLatin1().constData());
        const QVariant actual = loaded.property(column.toLatin1().constData());
        // Date-times are compared as text in the entity's own format, so a part of the time that
        // the format does not carry cannot make the records differ.
        if (expected.userType() == QMetaType::QDateTime)
            QCOMPARE(actual.toDateTime().toString(XBaseEntity::DATETIME_FORMAT),
                     expected.toDateTime().toString(XBaseEntity::DATETIME_FORMAT));
        else
            QVERIFY2(actual == expected, qPrintable(saved.GetTableName() + QLatin1Char(' ') + column + QLatin1Char('=')
                                                    + actual.toString() + QStringLiteral(" expected ")
                                                    + expected.toString()));
    }
}

// Returns the one record with this id, which the caller then owns. No match and several matches
// both give null, and in the second case the surplus records are freed here. The outcome in the
// local info is not passed on, so callers see a null pointer and nothing else.
template <typename T>
T* FindById(qav::core::XBaseRepository<T>& repository, const QString& id)
{
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("id"), XQPO_EQUAL, id, true));
    XInfo info;
    QList<T*> found = repository.Find(query, info);
    if (found.size() != 1) {
        qDeleteAll(found);
        return nullptr;
    }
    return found.first();
}

// Inserts a filled record, reads it back, changes one text column, saves again and reads it back.
template <typename T>
void RoundTrip(qav::core::XBaseRepository<T>& repository, const std::function<bool(T&, XInfo&)>& save)
{
    // The first pass stores hostile ids in the reference columns, the second the null marker. Each
    // pass builds a new record, so the row of the first pass is still in the table during the
    // second.
    for (bool nullMarkers : {false, true}) {
        T record;
        Fill(record, nullMarkers);
        XInfo info;
        QVERIFY2(save(record, info), qPrintable(record.GetTableName() + QLatin1Char(' ') + info.GetInfo()));
        // The tests below use these state numbers: 0 for a record not stored yet, 1 for an edited
        // one, 2 for one that matches its row, 3 for one marked for removal and 4 for one removed.
        // A successful save has to leave the record at 2.
        QCOMPARE(record.GetEntityState(), 2);
        // The row is read into a second object, so the comparison sees what the database returned
        // and not the values still held by the saved record.
        std::unique_ptr<T> loaded(FindById(repository, record.GetId()));
        QVERIFY2(loaded, qPrintable(record.GetTableName()));
        CompareColumns(*loaded, record);

        loaded->SetName(HOSTILE + QStringLiteral(" again"));
        XInfo update;
        // This save goes through the update path, because the loaded record already has its row.
        // The hostile text therefore passes through both an INSERT and an UPDATE.
        QVERIFY2(save(*loaded, update), qPrintable(update.GetInfo()));
        std::unique_ptr<T> reloaded(FindById(repository, record.GetId()));
        QVERIFY(reloaded);
        // All mapped columns are compared again, not just the changed one, so an update that
        // damaged a neighbouring column would show up here.
        CompareColumns(*reloaded, *loaded);
    }
}

// The record's own Save where it has one, else the generic save of its service.
template <typename T>
std::function<bool(T&, XInfo&)> OwnSave()
{
    // Calls Save on the concrete type T, so a type with its own way of saving, such as a grant
    // that writes its parameters too, is tested through that way.
    return [](T& record, XInfo& info) { return record.Save(info); };
}
template <typename T, typename S>
std::function<bool(T&, XInfo&)> ServiceSave(S& service)
{
    // The service is captured by reference and has to outlive the returned function. The callers
    // pass the objects returned by GetService, which exist beyond a single test.
    return [&service](T& record, XInfo& info) { return service.Save(&record, false, info); };
}

} // namespace

// The test functions share one database, which init() resets before each of them, so none may rely
// on rows left by another. Several drop a table to force a failing read or write. Some restore it
// with CreateSchema to go on, others end with it missing and leave it to the reset:
// userRolesOfTheEnterprise, for one, finishes without tb_role.
class TestUsersPersistence : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;

    // Counts the rows of a table, or those matching a condition. The condition is pasted into the
    // statement as raw SQL, so values that are not plain literals are built with Is().
    int Count(const QString& table, const QString& where = QString())
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table
                          + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
            .toInt();
    }
    // The value is quoted with XHandQuery::Quote, while the column name goes in as it is and
    // therefore has to be a literal from the test.
    static QString Is(const QString& column, const QString& value)
    {
        return column + QLatin1Char('=') + XHandQuery::Quote(value);
    }
    // A stored grant of 809 with two parameters; the caller owns it.
    std::unique_ptr<XUsersPrivilegesEntity> StoredGrant()
    {
        // The grant has its id from construction on, before anything is stored, which is why the
        // parameters can be given grant->GetId() right away.
        auto grant = std::make_unique<XUsersPrivilegesEntity>(QStringLiteral("e1"), QStringLiteral("u1"), 809);
        for (int sort : {1, 2}) {
            // The arguments are the user grant's id, the role grant's id, the id of the entity the
            // parameter names, and the sort number. A parameter belongs to one kind of grant, so
            // the other id gets the null marker. The tests do not delete appended parameters
            // themselves; they are left to the grant.
            auto* param = new XPrivilegesParamEntity(grant->GetId(), NULL_STRING, NULL_STRING, sort);
            param->SetSizeEvery(1000).SetSizeMonty(5000);
            grant->AppendPrivilegesParam(param);
        }
        XInfo info;
        // QVERIFY expands to a plain return and cannot be used in a function that returns a value.
        // A failed save is therefore logged here, and the caller finds out by checking that the
        // grant's state is 2.
        if (!grant->Save(info))
            qWarning() << info.GetInfo();
        return grant;
    }

private slots:
    void initTestCase()
    {
        QString why;
#if defined(QAV_TEST_MYSQL)
        // The build picks the database through QAV_TEST_MYSQL. If opening fails, Qt Test runs none
        // of the test functions, and the text in why tells the reason.
        QVERIFY2(db_.Open(XDST_MYSQL, QStringLiteral("users"), CLASSES, &why), qPrintable(why));
#else
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("users"), CLASSES, &why), qPrintable(why));
#endif
    }

    void init()
    {
        QString why;
        // Qt Test calls init() before each test function and before each data row, so the rows of
        // saveReportsTheDatabaseOutcome also start from a reset database. When this check fails,
        // that test function is skipped.
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    void cleanupTestCase() { db_.Close(); }

    void roundTripsEveryRecord()
    {
        using namespace qav::repository::basics;
        using namespace qav::repository::ui;
        // The role, the role's grant and the user's grant that the filled records name: a grant,
        // a user's role and a grant's parameter are stored only under them.
        XRoleEntity role(QStringLiteral("e1"), QStringLiteral("owner"));
        // One id can serve the role and both grants because they live in three different tables.
        // It has to be HOSTILE_ID, the value Fill writes into the reference columns in its first
        // pass.
        role.SetId(HOSTILE_ID);
        XRolePrivilegesEntity roleGrant(HOSTILE_ID, 701);
        roleGrant.SetId(HOSTILE_ID);
        XUsersPrivilegesEntity usersGrant(QStringLiteral("e1"), HOSTILE_ID, 702);
        usersGrant.SetId(HOSTILE_ID);
        XInfo owners;
        // The role is stored before its grant, since a grant is accepted only under an existing
        // role. The && stops at the first failure, so the info is not touched by a later save.
        QVERIFY2(role.Save(owners) && roleGrant.Save(owners) && usersGrant.Save(owners), qPrintable(owners.GetInfo()));
        // The types saved with OwnSave go through the record's own Save, the others through their
        // service. Both ways have to give the same round trip.
        RoundTrip<XUsersEntity>(XUsersRepository::GetRepository(), OwnSave<XUsersEntity>());
        RoundTrip<XRoleEntity>(XRoleRepository::GetRepository(), OwnSave<XRoleEntity>());
        RoundTrip<XRolePrivilegesEntity>(XRolePrivilegesRepository::GetRepository(), OwnSave<XRolePrivilegesEntity>());
        RoundTrip<XUsersPrivilegesEntity>(XUsersPrivilegesRepository::GetRepository(),
                                          OwnSave<XUsersPrivilegesEntity>());
        RoundTrip<XUsersRoleEntity>(XUsersRoleRepository::GetRepository(), OwnSave<XUsersRoleEntity>());
        RoundTrip<XPrivilegesParamEntity>(
            XPrivilegesParamRepository::GetRepository(),
            ServiceSave<XPrivilegesParamEntity>(qav::service::basics::XPrivilegesParamService::GetService()));
        RoundTrip<XUsersMessageEntity>(
            XUsersMessageRepository::GetRepository(),
            ServiceSave<XUsersMessageEntity>(qav::service::basics::XUsersMessageService::GetService()));
        RoundTrip<XLatelyEntity>(XLatelyRepository::GetRepository(),
                                 ServiceSave<XLatelyEntity>(qav::service::ui::XLatelyService::GetService()));
        RoundTrip<XStrCommandUsersEntity>(XStrCommandUsersRepository::GetRepository(),
                                          OwnSave<XStrCommandUsersEntity>());
        RoundTrip<XSystemLogEntity>(XSystemLogRepository::GetRepository(),
                                    ServiceSave<XSystemLogEntity>(qav::service::ui::XSystemLogService::GetService()));
        RoundTrip<XUsersLogEntity>(XUsersLogRepository::GetRepository(),
                                   ServiceSave<XUsersLogEntity>(qav::service::ui::XUsersLogService::GetService()));
        // This type is saved through the repository's list form. The list holds a pointer to the
        // caller's record and does not own it, so the state change made by the save is visible to
        // RoundTrip.
        RoundTrip<XUiConfigEntity>(XUiConfigRepository::GetRepository(), [](XUiConfigEntity& record, XInfo& info) {
            QList<XUiConfigEntity*> one{&record};
            return XUiConfigRepository::GetRepository().SaveList(one, info);
        });
        // Null markers are stored as SQL NULL, not as their text.
        QCOMPARE(Count("tb_users", "enterprise_id IS NULL"), 1);
        // RoundTrip left two users behind, one with HOSTILE_ID and one with the null marker as
        // enterprise. So one row is NULL, and no row may hold the marker as text.
        QCOMPARE(Count("tb_users", "enterprise_id=" + XHandQuery::Quote(NULL_STRING)), 0);
    }

    // The signed-in user as the application loads it: role links with their roles, the roles'
    // grants and parameters, the direct grants and theirs, one query per relation, then decided on.
    void loadsTheUserForTheDecision()
    {
        // Logs the reason and returns the outcome, so that the QVERIFY stays in the test function,
        // where its return really ends the test.
        auto save = [](XBaseEntity& record) {
            XInfo info;
            const bool ok = record.Save(info);
            if (!ok)
                qWarning() << info.GetInfo();
            return ok;
        };
        // Li belongs to e1 and holds four things: a role of e1 with grant 809, a role of e2 with
        // grant 701, a direct grant 702 in e1 and a direct grant 803 in e2. Loaded for e1, 809 and
        // 702 may count and 701 and 803 may not.
        XUsersEntity user(QStringLiteral("e1"), QStringLiteral("li"), XMd5::Md5("pw"), QStringLiteral("13812345678"),
                          QStringLiteral("Li"));
        XRoleEntity approvers(QStringLiteral("e1"), QStringLiteral("Approvers"));
        XRoleEntity foreign(QStringLiteral("e2"), QStringLiteral("Foreign"));
        XRolePrivilegesEntity approve(approvers.GetId(), 809);
        // Sort 3 here and sort 1 on the direct grant's parameter tell the two apart when the
        // limits are read back below.
        approve.AppendPrivilegesParam(new XPrivilegesParamEntity(NULL_STRING, approve.GetId(), NULL_STRING, 3));
        XRolePrivilegesEntity foreignGrant(foreign.GetId(), 701);
        XUsersRoleEntity link(user.GetId(), approvers.GetId());
        XUsersRoleEntity foreignLink(user.GetId(), foreign.GetId());
        XUsersPrivilegesEntity direct(QStringLiteral("e1"), user.GetId(), 702);
        direct.AppendPrivilegesParam(new XPrivilegesParamEntity(direct.GetId(), NULL_STRING, NULL_STRING, 1));
        XUsersPrivilegesEntity otherEnterprise(QStringLiteral("e2"), user.GetId(), 803);
        // The user and the roles come before the grants and links that name them. The parameters
        // are not in the list because they are stored along with their grants.
        for (XBaseEntity* record : QList<XBaseEntity*>{&user, &approvers, &foreign, &approve, &foreignGrant, &link,
                                                       &foreignLink, &direct, &otherEnterprise})
            QVERIFY(save(*record));

        auto& service = qav::service::basics::XUsersService::GetService();
        std::unique_ptr<XUsersEntity> loaded(service.Get(user.GetId()));
        QVERIFY(loaded);
        QVERIFY(!loaded->GetIsPrivilegesByPrivileges(702)); // nothing attached yet
        QMap<QString, QVariant> keys = XBeanTool::InitLoadMap({"ur", "urr", "urrrp", "urrrppp", "up", "uppp", "uru"});
        // This key narrows the load to one enterprise. It is what keeps the role of e2 and the
        // direct grant of e2 out of the decision.
        keys.insert(QStringLiteral("enterpriseId"), QStringLiteral("e1"));
        // The counter is created after service.Get, so the statement that read the user itself is
        // not part of the number checked below.
        XStatementCounter counter;
        XInfo loadInfo;
        QVERIFY2(service.QueryParam({loaded.get()}, keys, loadInfo), qPrintable(loadInfo.GetInfo()));
        // Six statements stand for six relations: the role links, their roles, the roles' grants,
        // the parameters of those, the direct grants and the parameters of those. The seventh key,
        // "uru", adds none when the load starts from a user.
        QCOMPARE(counter.GetCount(), 6);

        QCOMPARE(loaded->GetEntityState(), 2);
        // Both links are loaded, the one to the foreign role as well. The enterprise takes effect
        // one step later, when the roles behind the links are read.
        QCOMPARE(loaded->GetUsersRoleList().size(), 2);
        QCOMPARE(loaded->GetRoleName(), QStringLiteral("Approvers")); // the other enterprise's role is not loaded
        for (XUsersRoleEntity* each : loaded->GetUsersRoleList()) {
            QVERIFY(!each->GetUsersEntity()); // "uru" is not handed down from the users
            QCOMPARE(each->GetEntityState(), 2);
        }
        // The number 803 is asked for in two ways. As a command type it is allowed, because the
        // map leads to one of the loaded grants, 809 or 702. As a privilege type it is refused
        // further down, because the only 803 grant belongs to e2.
        QVERIFY(loaded->GetIsPrivilegesByCommandType(803, XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP));
        QVERIFY(loaded->GetIsPrivilegesByPrivileges(702));
        QVERIFY(!loaded->GetIsPrivilegesByPrivileges(701));
        QVERIFY(!loaded->GetIsPrivilegesByPrivileges(803));
        const QList<XPrivilegesParamEntity*> limits = loaded->GetPrivilegesParamByType(809);
        QCOMPARE(limits.size(), 1);
        // Sort 3 identifies the parameter stored with the role's grant, so the limits of a
        // privilege held through a role reach the user.
        QCOMPARE(limits.first()->GetSort(), 3);
        QCOMPARE(limits.first()->GetPrivilegesEntity()->GetPrivilegesType(), 809);
        // Pointers are compared here: the parameter has to refer back to the very grant object in
        // the user's list, not to a copy of it.
        QCOMPARE(loaded->GetPrivilegesParamByType(702).first()->GetPrivilegesEntity(), loaded->GetUPList().first());

        // The links' users come without their secrets when asked for directly.
        QList<XUsersRoleEntity*> links = qav::service::basics::XUsersRoleService::GetService().GetAll(
            QStringLiteral("users_id"), QVariant(user.GetId()));
        // The same keys are used, but this load starts from the links, so "uru" now takes effect
        // and attaches a user to each link.
        qav::service::basics::XUsersRoleService::GetService().QueryParam(links, keys);
        QCOMPARE(links.size(), 2);
        for (XUsersRoleEntity* each : links) {
            QVERIFY(each->GetUsersEntity());
            QCOMPARE(each->GetUsersEntity()->GetName(), QStringLiteral("Li"));
            // The stored digest must not come along with the attached user. The name, checked just
            // above, shows that the user was really read.
            QVERIFY(each->GetUsersEntity()->GetLoginPassword() != user.GetLoginPassword());
        }
        qDeleteAll(links);

        // A grant table that cannot be read is a failed load, not a user without grants.
        QVERIFY(db_.Exec("DROP TABLE tb_role_privileges"));
        std::unique_ptr<XUsersEntity> again(service.Get(user.GetId()));
        XInfo failed;
        // The user itself can still be read, so the failure comes from a relation further down. It
        // has to show in the return value and in the info, because an incomplete set of grants
        // would otherwise look like a user who may do less.
        QVERIFY(!service.QueryParam({again.get()}, keys, failed));
        QVERIFY(!failed.GetIsFunResult());
        QCOMPARE(failed.GetType(), 1);
        QVERIFY(!failed.GetInfo().isEmpty());
        QString why;
        // The table comes back empty: the grant stored earlier is lost for the rest of this test.
        QVERIFY2(db_.CreateSchema({"XRolePrivilegesEntity"}, &why), qPrintable(why));

        // With "ur" a user without links ends with none, whatever it held.
        XUsersEntity lonely(QStringLiteral("e1"), QStringLiteral("wang"), QString(), QString(), QStringLiteral("Wang"));
        // This link exists in memory only and is never saved. The load replaces the list with what
        // the database holds, which is nothing.
        lonely.AppendUsersRole(new XUsersRoleEntity(lonely.GetId(), approvers.GetId()));
        service.QueryParam({&lonely}, keys);
        QVERIFY(lonely.GetUsersRoleList().isEmpty());
    }

    // Finding the approvers of a privilege type: each holder once, read without secrets, with
    // the privilege tree attached; a failed read is reported, never taken for "nobody".
    void userRolesOfTheEnterprise()
    {
        // This test covers GetAllByEnterpriseAndUsers: a link is returned only when its user and
        // its role both belong to the enterprise asked for. The second enterprise id contains a
        // quote and a comment marker, so a statement that pasted it in unquoted would fail or
        // match the wrong rows.
        XUsersEntity user(QStringLiteral("e1"), QStringLiteral("li"), XMd5::Md5("pw"), QString(), QStringLiteral("Li"));
        XUsersEntity stranger(QStringLiteral("e'2;--"), QStringLiteral("wang"), XMd5::Md5("pw"), QString(),
                              QStringLiteral("Wang"));
        XRoleEntity own(QStringLiteral("e1"), QStringLiteral("Own"));
        XRoleEntity foreign(QStringLiteral("e'2;--"), QStringLiteral("Foreign"));
        XUsersRoleEntity ownLink(user.GetId(), own.GetId());
        XUsersRoleEntity foreignLink(user.GetId(), foreign.GetId());
        XUsersRoleEntity strangerLink(stranger.GetId(), own.GetId());
        for (XBaseEntity* record : QList<XBaseEntity*>{&user, &stranger, &own, &foreign, &ownLink, &foreignLink,
                                                       &strangerLink}) {
            XInfo info;
            QVERIFY2(record->Save(info), qPrintable(info.GetInfo()));
        }
        auto& service = qav::service::basics::XUsersRoleService::GetService();
        // The expected result is a list of link ids, so a link returned twice would fail the
        // comparison just like a missing one.
        struct Case { QString enterprise; QString user; QList<QString> links; };
        const QList<Case> cases{
            {QStringLiteral("e1"), user.GetId(), {ownLink.GetId()}},               // the foreign role's link is left out
            {QStringLiteral("e'2;--"), user.GetId(), {}},                          // the user is not the enterprise's
            {QStringLiteral("e1"), stranger.GetId(), {}},                          // nor is this user
            {QStringLiteral("e'2;--"), stranger.GetId(), {}},                      // the role is not
        };
        for (const Case& c : cases) {
            XInfo info;
            QList<XUsersRoleEntity*> links = service.GetAllByEnterpriseAndUsers(c.enterprise, c.user, info);
            // The ids are copied and the links freed before the checks, because a failing check
            // returns from the test at once and would leak them.
            QList<QString> ids;
            for (XUsersRoleEntity* link : links)
                ids.append(link->GetId());
            qDeleteAll(links);
            // An empty result here is a real answer, so the info has to report success. The part
            // after the loop shows the other kind, an empty list with a failure behind it.
            QVERIFY(info.GetIsFunResult());
            QCOMPARE(ids, c.links);
        }
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_role")));
        XInfo info;
        QVERIFY(service.GetAllByEnterpriseAndUsers(QStringLiteral("e1"), user.GetId(), info).isEmpty());
        QVERIFY(!info.GetIsFunResult());
    }

    // Li holds 809 three times, directly and through two roles of e1. Wang has no more than a role
    // of e2 with 810, and Zhao holds 809 in e2. Asking e1 for 809 and 810 must therefore give Li
    // alone, and once. The second half of the test drops tables to separate a failed read from an
    // empty answer.
    void approversByPrivilegeType()
    {
        auto save = [](XBaseEntity& record) {
            XInfo info;
            const bool ok = record.Save(info);
            if (!ok)
                qWarning() << info.GetInfo();
            return ok;
        };
        XUsersEntity li(QStringLiteral("e1"), QStringLiteral("li"), XMd5::Md5("pw"), QStringLiteral("1"), QStringLiteral("Li"));
        // The key and the digest are set to real values, so that finding defaults in the loaded
        // approver proves they were left out of the read.
        li.SetServerKey(QStringLiteral("key-li"));
        XUsersEntity wang(QStringLiteral("e1"), QStringLiteral("wang"), XMd5::Md5("pw2"), QStringLiteral("2"),
                          QStringLiteral("Wang"));
        XUsersEntity outsider(QStringLiteral("e2"), QStringLiteral("zhao"), QString(), QString(), QStringLiteral("Zhao"));
        XRoleEntity first(QStringLiteral("e1"), QStringLiteral("First"));
        XRoleEntity second(QStringLiteral("e1"), QStringLiteral("Second"));
        XRoleEntity foreign(QStringLiteral("e2"), QStringLiteral("Foreign"));
        XRolePrivilegesEntity firstGrant(first.GetId(), 809);
        XRolePrivilegesEntity secondGrant(second.GetId(), 809);
        XRolePrivilegesEntity foreignGrant(foreign.GetId(), 810);
        XUsersPrivilegesEntity direct(QStringLiteral("e1"), li.GetId(), 809);
        XUsersPrivilegesEntity outsiderGrant(QStringLiteral("e2"), outsider.GetId(), 809);
        XUsersRoleEntity liFirst(li.GetId(), first.GetId());
        XUsersRoleEntity liSecond(li.GetId(), second.GetId());
        XUsersRoleEntity wangForeign(wang.GetId(), foreign.GetId());
        for (XBaseEntity* record : QList<XBaseEntity*>{&li, &wang, &outsider, &first, &second, &foreign, &firstGrant,
                                                       &secondGrant, &foreignGrant, &direct, &outsiderGrant, &liFirst,
                                                       &liSecond, &wangForeign})
            QVERIFY(save(*record));

        auto& service = qav::service::basics::XUsersService::GetService();
        XInfo info;
        XStatementCounter counter;
        // Without a privilege type there is nothing to look for: the answer is empty, counts as a
        // success and costs no statement.
        QVERIFY(service.GetAllUsersByPrivilegesType(QStringLiteral("e1"), {}, info).isEmpty());
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(counter.GetCount(), 0);

        QList<XUsersEntity*> found = service.GetAllUsersByPrivilegesType(QStringLiteral("e1"), {809, 810}, info);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        QCOMPARE(found.size(), 1); // Wang's role belongs to another enterprise, Zhao to another enterprise
        XUsersEntity* approver = found.first();
        QCOMPARE(approver->GetId(), li.GetId());
        // The three columns are compared with those of a freshly built user, so the test does not
        // depend on what the defaults are.
        QCOMPARE(approver->GetLoginName(), XUsersEntity().GetLoginName());
        QCOMPARE(approver->GetLoginPassword(), XUsersEntity().GetLoginPassword());
        QCOMPARE(approver->GetServerKey(), XUsersEntity().GetServerKey());
        // The privilege tree is complete although Li matched on several paths: one direct grant
        // and two role links, and behind each link a role with its single grant.
        QCOMPARE(approver->GetUPList().size(), 1);
        QCOMPARE(approver->GetUsersRoleList().size(), 2);
        for (XUsersRoleEntity* link : approver->GetUsersRoleList()) {
            QVERIFY(link->GetRoleEntity());
            QCOMPARE(link->GetRoleEntity()->GetRPList().size(), 1);
        }
        // The approver pointer refers into this list, so the list is freed only after the last
        // check on it.
        qDeleteAll(found);
        QMap<QString, QList<int>> directTypes;
        QMap<QString, QMap<QString, QList<int>>> roleTypes;
        // The first map goes from user id to the types held directly, the second from user id to
        // role id to the types held through that role. The empty user list does not narrow the
        // result: Li is reported without being named.
        service.GetPrivilegesDetailsByEnterpriseAndUsers(QStringLiteral("e1"), {}, directTypes, roleTypes);
        QCOMPARE(directTypes.value(li.GetId()), QList<int>{809});
        QCOMPARE(roleTypes.value(li.GetId()).value(first.GetId()), QList<int>{809});
        QCOMPARE(roleTypes.value(li.GetId()).value(second.GetId()), QList<int>{809});
        // QMap::value gives an empty map for a missing key, so this check holds whether Wang is
        // absent or present without the foreign role.
        QVERIFY(!roleTypes.value(wang.GetId()).contains(foreign.GetId()));
        QVERIFY(!directTypes.contains(outsider.GetId()));

        // A plain load whose role links cannot be read keeps the user's previous links.
        std::unique_ptr<XUsersEntity> loaded(service.Get(li.GetId()));
        service.QueryParam({loaded.get()}, XBeanTool::InitLoadMap({"ur", "up"}));
        QCOMPARE(loaded->GetUsersRoleList().size(), 2);
        QVERIFY(db_.Exec("DROP TABLE tb_users_role"));
        // This is the counterpart of the user without links in loadsTheUserForTheDecision: a read
        // that succeeds and finds nothing empties the list, while a read that fails must leave it
        // as it was.
        service.QueryParam({loaded.get()}, XBeanTool::InitLoadMap({"ur"}));
        QCOMPARE(loaded->GetUsersRoleList().size(), 2);

        // The routing form reports the failure instead of "nobody holds it".
        XInfo failed;
        QVERIFY(service.GetAllUsersByPrivilegesType(QStringLiteral("e1"), {809}, failed).isEmpty());
        QVERIFY(!failed.GetIsFunResult());
        QVERIFY(!failed.GetInfo().isEmpty());
        QString why;
        QVERIFY2(db_.CreateSchema({"XUsersRoleEntity"}, &why), qPrintable(why));
        QVERIFY(db_.Exec("DROP TABLE tb_role_privileges"));
        XInfo deeper;
        // The link table is back, though empty, so the failure now comes from reading the role
        // grants. It has to be reported just like the failure of the link table itself.
        QVERIFY(service.GetAllUsersByPrivilegesType(QStringLiteral("e1"), {809}, deeper).isEmpty());
        QVERIFY(!deeper.GetIsFunResult());
        QVERIFY2(db_.CreateSchema({"XRolePrivilegesEntity"}, &why), qPrintable(why));
    }

    // The workshop's side of a user: department, petty cash and cost applications, by keys.
    void loadsDepartmentPettyCashAndApplications()
    {
        using namespace qav::entity::jxc;
        using namespace qav::service::jxc;
        XInfo info;
        XJxcClassifyEntity sales(QStringLiteral("e1"), QStringLiteral("Sales"), QString());
        XJxcClassifyEntity foreignDept(QStringLiteral("e2"), QStringLiteral("Foreign"), QString());
        QVERIFY(XJxcClassifyService::GetService().Save(&sales, false, info));
        QVERIFY(XJxcClassifyService::GetService().Save(&foreignDept, false, info));
        XUsersEntity li(QStringLiteral("e1"), QStringLiteral("li"), QString(), QString(), QStringLiteral("Li"));
        li.SetDepartmentId(sales.GetId());
        XUsersEntity wang(QStringLiteral("e1"), QStringLiteral("wang"), QString(), QString(), QStringLiteral("Wang"));
        wang.SetDepartmentId(foreignDept.GetId());
        QVERIFY(li.Save(info) && wang.Save(info));
        // Li's id is listed twice on purpose: Li ends up with two petty cash records and Wang with
        // one, which shows that the records are dealt out to the right user when both are loaded
        // together.
        for (const QString& user : {li.GetId(), li.GetId(), wang.GetId()}) {
            XPettyCashEntity cash(QStringLiteral("e1"), user, QStringLiteral("cash"));
            QVERIFY(XPettyCashService::GetService().Save(&cash, false, info));
        }
        // Li files one application and Wang files two, both of which name Li in WoUsersId. The
        // statuses are 128 | 2 = 130 and 2, so those two differ in the 128 bit alone.
        XApplyCostEntity own(QStringLiteral("e1"), li.GetId());
        XApplyCostEntity checked(QStringLiteral("e1"), wang.GetId());
        checked.SetWoUsersId(li.GetId()).SetProcessStatus(128 | 2);
        XApplyCostEntity pending(QStringLiteral("e1"), wang.GetId());
        pending.SetWoUsersId(li.GetId()).SetProcessStatus(2);
        for (XApplyCostEntity* application : {&own, &checked, &pending})
            QVERIFY(XApplyCostService::GetService().Save(application, false, info));

        auto& service = qav::service::basics::XUsersService::GetService();
        std::unique_ptr<XUsersEntity> a(service.Get(li.GetId()));
        std::unique_ptr<XUsersEntity> b(service.Get(wang.GetId()));
        QMap<QString, QVariant> keys = XBeanTool::InitLoadMap({"department", "pettyCash", "applyCost"});
        keys.insert(QStringLiteral("enterpriseId"), QStringLiteral("e1"));
        // Both users are loaded in one call. By default the applications follow the user who filed
        // them, which gives one for Li and two for Wang.
        service.QueryParam({a.get(), b.get()}, keys);
        QVERIFY(a->GetDepartmentEntity());
        QCOMPARE(a->GetDepartmentEntity()->GetName(), QStringLiteral("Sales"));
        QVERIFY(!b->GetDepartmentEntity()); // the other enterprise's department is not read
        QCOMPARE(a->GetPettyCashList().size(), 2);
        QCOMPARE(b->GetPettyCashList().size(), 1);
        QCOMPARE(a->GetApplyCostList().size(), 1);
        QCOMPARE(a->GetApplyCostList().first()->GetId(), own.GetId());
        QCOMPARE(b->GetApplyCostList().size(), 2);

        keys.insert(QStringLiteral("wo_users"), QString());
        // With "wo_users" in the keys the applications are picked by WoUsersId instead. Li's own
        // application is replaced by the one with status 130, and the one with status 2 is left
        // out for want of the 128 bit.
        service.QueryParam({a.get()}, keys);
        QCOMPARE(a->GetApplyCostList().size(), 1);
        QCOMPARE(a->GetApplyCostList().first()->GetId(), checked.GetId());

        // Entries handed over through "pcList" are used instead of a read.
        XStatementCounter counter;
        // The list travels inside a QVariant under "pcList". Afterwards the given record is the
        // user's only entry, in place of the two loaded before, and the test does not delete it.
        QList<XPettyCashEntity*> given{new XPettyCashEntity(QStringLiteral("e1"), li.GetId(), QStringLiteral("given"))};
        service.QueryParam({a.get()}, QMap<QString, QVariant>{{"pettyCash", QString()},
                                                              {"enterpriseId", QStringLiteral("e1")},
                                                              {"pcList", QVariant::fromValue(given)}});
        QCOMPARE(counter.GetCount(), 0);
        QCOMPARE(a->GetPettyCashList().size(), 1);
        QCOMPARE(a->GetPettyCashList().first()->GetRemark(), QStringLiteral("given"));

        // A petty-cash table that cannot be read leaves the records the user has.
        QVERIFY(db_.Exec("DROP TABLE tb_petty_cash"));
        // The keys still ask for the department and the applications as well. The failed petty
        // cash read keeps the given record, and the department is still there, so one failing
        // relation does not clear another.
        service.QueryParam({a.get()}, keys);
        QCOMPARE(a->GetPettyCashList().size(), 1);
        QVERIFY(a->GetDepartmentEntity());
    }

    // Every service of users, organisation and interface is one instance that relays its
    // repository's failures.
    void servicesAreSingletonsRelayingFailures()
    {
        namespace qr = qav::repository;
        namespace qs = qav::service;
        // Each pair joins a service with the repository whose errors it has to pass on. Both are
        // held as QObject pointers so that one loop can handle the different types.
        const QList<QPair<QObject*, QObject*>> pairs{
            {&qs::basics::XUsersService::GetService(), &qr::basics::XUsersRepository::GetRepository()},
            {&qs::basics::XUsersMessageService::GetService(), &qr::basics::XUsersMessageRepository::GetRepository()},
            {&qs::basics::XRoleService::GetService(), &qr::basics::XRoleRepository::GetRepository()},
            {&qs::basics::XRolePrivilegesService::GetService(), &qr::basics::XRolePrivilegesRepository::GetRepository()},
            {&qs::basics::XPrivilegesParamService::GetService(), &qr::basics::XPrivilegesParamRepository::GetRepository()},
            {&qs::basics::XUsersPrivilegesService::GetService(), &qr::basics::XUsersPrivilegesRepository::GetRepository()},
            {&qs::basics::XUsersRoleService::GetService(), &qr::basics::XUsersRoleRepository::GetRepository()},
            {&qs::ui::XStrCommandUsersService::GetService(), &qr::ui::XStrCommandUsersRepository::GetRepository()},
            {&qs::ui::XSystemLogService::GetService(), &qr::ui::XSystemLogRepository::GetRepository()},
            {&qs::ui::XUsersLogService::GetService(), &qr::ui::XUsersLogRepository::GetRepository()},
            {&qs::ui::XUiConfigService::GetService(), &qr::ui::XUiConfigRepository::GetRepository()},
            {&qs::ui::XLatelyService::GetService(), &qr::ui::XLatelyRepository::GetRepository()},
            {&qs::customer::XEnterpriseService::GetService(), &qr::customer::XEnterpriseRepository::GetRepository()},
            {&qs::customer::XProjectService::GetService(), &qr::customer::XProjectRepository::GetRepository()},
            {&qs::customer::XEngineeringService::GetService(), &qr::customer::XEngineeringRepository::GetRepository()},
            {&qs::customer::XCustomerService::GetService(), &qr::customer::XCustomerRepository::GetRepository()}};
        QSet<QObject*> services;
        for (const auto& pair : pairs)
            services.insert(pair.first);
        // A set drops duplicates, so 16 distinct addresses for 16 pairs mean that no two services
        // share an instance. A pair added above needs this number raised with it.
        QCOMPARE(services.size(), 16);
        // A second call of GetService has to return the address recorded in the first pair, so it
        // may not build another instance.
        QCOMPARE(static_cast<QObject*>(&qs::basics::XUsersService::GetService()), pairs.first().first);
        for (const auto& pair : pairs) {
            // The signal is named as text because the pointers are plain QObjects. It is raised on
            // the repository through the meta-object and watched on the service. One signal with
            // the same text must arrive: none means the relay is missing, and two would mean it is
            // connected twice.
            QSignalSpy relayed(pair.first, SIGNAL(SendErrorInfo(QString)));
            QVERIFY(QMetaObject::invokeMethod(pair.second, "SendErrorInfo", Q_ARG(QString, QStringLiteral("lost"))));
            QCOMPARE(relayed.size(), 1);
            QCOMPARE(relayed.first().first().toString(), QStringLiteral("lost"));
        }
        XUsersMessageEntity message(QStringLiteral("m"), QString(), NULL_STRING, NULL_STRING, 0);
        // State 1 marks an edited record. Loading relations must not move it to another state, or
        // the next save could miss the pending edit.
        message.SetEntityState(1);
        qs::basics::XUsersMessageService::GetService().QueryParam({&message}, XBeanTool::InitLoadMap({"ur", "up", "u"}));
        QCOMPARE(message.GetEntityState(), 1);
    }

    // "ppe": parameters of project and engineering cost reviews get copies of what they name.
    void parametersLoadTheirProjectOrEngineering()
    {
        using namespace qav::entity::customer;
        XInfo info;
        XProjectEntity project;
        project.SetName(QStringLiteral("Tower"));
        XEngineeringEntity engineering;
        engineering.SetName(QStringLiteral("Facade"));
        QVERIFY(qav::service::customer::XProjectService::GetService().Save(&project, false, info));
        QVERIFY(qav::service::customer::XEngineeringService::GetService().Save(&engineering, false, info));

        // The grant's type decides what a parameter's entity id means: 810 points at a project,
        // 811 at an engineering job, and 809 at neither of them.
        XUsersPrivilegesEntity projectReview(QStringLiteral("e1"), QStringLiteral("u1"), 810);
        XUsersPrivilegesEntity engineeringReview(QStringLiteral("e1"), QStringLiteral("u1"), 811);
        XUsersPrivilegesEntity other(QStringLiteral("e1"), QStringLiteral("u1"), 809);
        auto* first = new XPrivilegesParamEntity(projectReview.GetId(), NULL_STRING, project.GetId(), 1);
        auto* second = new XPrivilegesParamEntity(projectReview.GetId(), NULL_STRING, project.GetId(), 2);
        // The id "gone" belongs to no stored project, so this parameter takes part in the read and
        // still ends without an entity.
        auto* missing = new XPrivilegesParamEntity(projectReview.GetId(), NULL_STRING, QStringLiteral("gone"), 3);
        auto* job = new XPrivilegesParamEntity(engineeringReview.GetId(), NULL_STRING, engineering.GetId(), 1);
        auto* unrelated = new XPrivilegesParamEntity(other.GetId(), NULL_STRING, project.GetId(), 1);
        projectReview.AppendPrivilegesParam(first);
        projectReview.AppendPrivilegesParam(second);
        projectReview.AppendPrivilegesParam(missing);
        engineeringReview.AppendPrivilegesParam(job);
        other.AppendPrivilegesParam(unrelated);
        // A parameter without a grant has no type to go by. Its entity must stay unset although
        // the project id it carries exists.
        XPrivilegesParamEntity loose(NULL_STRING, NULL_STRING, project.GetId(), 1);

        auto& service = qav::service::basics::XPrivilegesParamService::GetService();
        XStatementCounter counter;
        service.QueryParam({first, second, missing, job, unrelated, &loose}, XBeanTool::InitLoadMap({"ppe"}));
        // Four of the six parameters qualify, yet there is one statement for the projects and one
        // for the engineering jobs, so the ids are collected per kind and not read one by one.
        QCOMPARE(counter.GetCount(), 2);
        QVERIFY(first->GetEntity() && second->GetEntity());
        // Two parameters naming the same project get separate objects, so neither depends on how
        // long the other's copy lives.
        QVERIFY(first->GetEntity() != second->GetEntity());
        QCOMPARE(first->GetEntity()->GetName(), QStringLiteral("Tower"));
        QCOMPARE(first->GetEntity()->GetId(), project.GetId());
        QVERIFY(qobject_cast<XProjectEntity*>(first->GetEntity()));
        QVERIFY(!missing->GetEntity());
        QVERIFY(qobject_cast<XEngineeringEntity*>(job->GetEntity()));
        QCOMPARE(job->GetEntity()->GetName(), QStringLiteral("Facade"));
        QVERIFY(!unrelated->GetEntity());
        QVERIFY(!loose.GetEntity());
        // A load without "ppe" leaves the entity attached earlier in place.
        service.QueryParam({first}, XBeanTool::InitLoadMap({"uppp"}));
        QCOMPARE(first->GetEntity()->GetName(), QStringLiteral("Tower"));
    }

    // A system message that could not be stored has no id to refer to.
    void systemMessageReportsItsInsert()
    {
        auto& messages = qav::service::basics::XUsersMessageService::GetService();
        const QString id = messages.CreateSystem(QStringLiteral("u1"), QStringLiteral("待办事项"), QStringLiteral("text"));
        QVERIFY(!id.isEmpty());
        QCOMPARE(Count("tb_users_message", Is("id", id) + " AND send_users_id IS NULL AND message_type=0"), 1);
        QVERIFY(db_.Exec("DROP TABLE tb_users_message"));
        // This overload has no info argument, so the empty id is the caller's one sign of failure.
        // The overload checked next reports it through the info as well.
        QCOMPARE(messages.CreateSystem(QStringLiteral("u1"), QStringLiteral("t"), QStringLiteral("text")), QString());
        XInfo info;
        QCOMPARE(messages.CreateSystem(QStringLiteral("u1"), QStringLiteral("t"), QStringLiteral("text"), info), QString());
        QVERIFY(!info.GetIsFunResult());
    }

    // Removing a role or a user takes what points at it along, all or nothing.
    void removalLeavesNoOrphans()
    {
        auto save = [](XBaseEntity& record) {
            XInfo info;
            const bool ok = record.Save(info);
            if (!ok)
                qWarning() << info.GetInfo();
            return ok;
        };
        XUsersEntity user(QStringLiteral("u1"), QStringLiteral("Li"));
        XUsersEntity other(QStringLiteral("u2"), QStringLiteral("Wang"));
        XRoleEntity role(QStringLiteral("e1"), QStringLiteral("Approvers"));
        // The grants are also attached to the role and the user in memory. That lets the test
        // check below that a removal moves the attached objects to state 4 and does not just
        // delete their rows.
        auto* roleGrant = new XRolePrivilegesEntity(role.GetId(), 809);
        roleGrant->AppendPrivilegesParam(new XPrivilegesParamEntity(NULL_STRING, roleGrant->GetId(), NULL_STRING, 1));
        role.SetRPList({roleGrant});
        XUsersRoleEntity link(user.GetId(), role.GetId());
        XUsersRoleEntity otherLink(other.GetId(), role.GetId());
        auto* direct = new XUsersPrivilegesEntity(QStringLiteral("e1"), user.GetId(), 702);
        direct->AppendPrivilegesParam(new XPrivilegesParamEntity(direct->GetId(), NULL_STRING, NULL_STRING, 1));
        user.SetUPList({direct});
        for (XBaseEntity* record : QList<XBaseEntity*>{&user, &other, &role, roleGrant, &link, &otherLink, direct})
            QVERIFY(save(*record));
        QCOMPARE(Count("tb_privileges_param"), 2);

        // A failing step keeps everything stored and the user still marked for removal.
        QVERIFY(db_.Exec("DROP TABLE tb_users_role"));
        // With the link table gone, one step of the removal has to fail. The counts that follow
        // show that the user, the grant and the parameters are all still stored, so the deletions
        // done by then were undone.
        user.SetEntityDel();
        XInfo failed;
        QVERIFY(!user.Save(failed));
        // State 3 has to survive the failure. Near the end of this test a plain save of the same
        // user carries out the removal without marking it again.
        QCOMPARE(user.GetEntityState(), 3);
        QCOMPARE(Count("tb_users", Is("id", user.GetId())), 1);
        QCOMPARE(Count("tb_users_privileges"), 1);
        QCOMPARE(Count("tb_privileges_param"), 2);
        QString why;
        QVERIFY2(db_.CreateSchema({"XUsersRoleEntity"}, &why), qPrintable(why));
        // The links went with the dropped table: store them again.
        link.SetEntityState(0);
        otherLink.SetEntityState(0);
        // At state 0 the links count as new, so this save inserts them. At their earlier state 2
        // they would pass for rows already stored.
        QVERIFY(save(link));
        QVERIFY(save(otherLink));

        role.SetEntityDel();
        QVERIFY(save(role));
        QCOMPARE(role.GetEntityState(), 4);
        QCOMPARE(roleGrant->GetEntityState(), 4);
        // The role takes its grant, the grant's parameter and the links of both users with it,
        // while the users themselves stay.
        QCOMPARE(Count("tb_role"), 0);
        QCOMPARE(Count("tb_role_privileges"), 0);
        QCOMPARE(Count("tb_users_role"), 0);
        QCOMPARE(Count("tb_privileges_param"), 1); // the user's own grant keeps its parameter

        // The user is still marked from the failed attempt above, so this save is the removal. Of
        // the two users, the other one remains.
        QVERIFY(save(user));
        QCOMPARE(user.GetEntityState(), 4);
        QCOMPARE(direct->GetEntityState(), 4);
        QCOMPARE(Count("tb_users"), 1);
        QCOMPARE(Count("tb_users", Is("id", other.GetId())), 1);
        QCOMPARE(Count("tb_users_privileges"), 0);
        QCOMPARE(Count("tb_privileges_param"), 0);
    }

    // A loaded message marked read writes "is_read" alone: a content changed meanwhile survives.
    void markingReadWritesOnlyIsRead()
    {
        auto& service = qav::service::basics::XUsersMessageService::GetService();
        const QString id = service.CreateSystem(QStringLiteral("u7"), QStringLiteral("待办事项"), HOSTILE);
        QCOMPARE(Count("tb_users_message", Is("id", id) + " AND send_users_id IS NULL AND message_type=0"), 1);
        std::unique_ptr<XUsersMessageEntity> message(service.Get(id));
        QVERIFY(message);
        QCOMPARE(message->GetContent(), HOSTILE);
        QCOMPARE(message->GetSendUsersId(), NULL_STRING);
        // This changes the row behind the loaded object's back, so the object now holds an
        // outdated content.
        QVERIFY(db_.Exec("UPDATE tb_users_message SET content='edited elsewhere' WHERE " + Is("id", id)));

        message->SetIsRead(true);
        // The counter starts after the manual UPDATE, whose text contains the word content and
        // would spoil the check below.
        XStatementCounter counter;
        XInfo info;
        QVERIFY2(service.Save(message.get(), false, info), qPrintable(info.GetInfo()));
        const QString statements = counter.GetStatements().join('\n');
        QVERIFY2(statements.contains("is_read") && !statements.contains("content"), qPrintable(statements));
        // Both changes are in the row. Had the save written all columns, the outdated HOSTILE text
        // would have replaced the other edit.
        QCOMPARE(Count("tb_users_message", Is("id", id) + " AND is_read=1 AND content='edited elsewhere'"), 1);
    }

    // The grant row and its parameters are written together, and removed together.
    void grantAndParametersTogether()
    {
        std::unique_ptr<XUsersPrivilegesEntity> grant = StoredGrant();
        // StoredGrant only logs a failed save, so this check is what stops the test in that case.
        QCOMPARE(grant->GetEntityState(), 2);
        QCOMPARE(Count("tb_users_privileges", Is("id", grant->GetId())), 1);
        QCOMPARE(Count("tb_privileges_param", Is("users_privileges_id", grant->GetId())), 2);
        for (XPrivilegesParamEntity* param : grant->GetPrivilegesParamList())
            QCOMPARE(param->GetEntityState(), 2);

        // The role has to exist first, because a role's grant is stored only under a stored role.
        XRoleEntity role(QStringLiteral("e1"), QStringLiteral("r1"));
        role.SetId(QStringLiteral("r1"));
        XInfo roleStored;
        QVERIFY2(role.Save(roleStored), qPrintable(roleStored.GetInfo()));
        XRolePrivilegesEntity roleGrant(QStringLiteral("r1"), 810);
        roleGrant.AppendPrivilegesParam(new XPrivilegesParamEntity(NULL_STRING, roleGrant.GetId(), "p1", 0));
        XInfo roleInfo;
        QVERIFY2(roleGrant.Save(roleInfo), qPrintable(roleInfo.GetInfo()));
        QCOMPARE(Count("tb_privileges_param", Is("role_privileges_id", roleGrant.GetId()) + " AND entity_id='p1'"), 1);

        // A parameter row stored by someone else and not loaded here goes with the grant too.
        XPrivilegesParamEntity stray(grant->GetId(), NULL_STRING, NULL_STRING, 9);
        XInfo strayInfo;
        QVERIFY(qav::service::basics::XPrivilegesParamService::GetService().Save(&stray, false, strayInfo));
        // Three parameter rows now name this grant, while the object knows two of them. The
        // removal therefore has to delete by the grant's id in the table and not by the list in
        // memory.
        grant->SetEntityDel();
        XInfo info;
        QVERIFY2(grant->Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(grant->GetEntityState(), 4);
        for (XPrivilegesParamEntity* param : grant->GetPrivilegesParamList())
            QCOMPARE(param->GetEntityState(), 4);
        QCOMPARE(Count("tb_users_privileges", Is("id", grant->GetId())), 0);
        QCOMPARE(Count("tb_privileges_param", Is("users_privileges_id", grant->GetId())), 0);
        // The parameter of the role's grant stays, which shows that the deletion was limited to
        // the one grant.
        QCOMPARE(Count("tb_privileges_param", Is("role_privileges_id", roleGrant.GetId())), 1);

        // A grant that was never stored and is dropped writes nothing, its parameters neither.
        XUsersPrivilegesEntity dropped(QStringLiteral("e1"), QStringLiteral("u1"), 810);
        dropped.AppendPrivilegesParam(new XPrivilegesParamEntity);
        dropped.SetEntityDel();
        XStatementCounter counter;
        XInfo droppedInfo;
        QVERIFY(dropped.Save(droppedInfo));
        // No row was ever written, so there is nothing to delete. The save still succeeds, and
        // grant and parameter are dropped in memory alone.
        QCOMPARE(counter.GetStatements(), QStringList());
        QCOMPARE(dropped.GetPrivilegesParamList().first()->GetEntityState(), 4);
    }

    // A parameter that cannot be written leaves no grant row behind, and the states are put back.
    void failingParameterLeavesNoGrant()
    {
        // The grant's own table is intact, so its row could be written. The failure comes from the
        // parameter, and the grant row has to be undone with it.
        QVERIFY(db_.Exec("DROP TABLE tb_privileges_param"));
        XUsersPrivilegesEntity grant(QStringLiteral("e1"), QStringLiteral("u1"), 809);
        grant.AppendPrivilegesParam(new XPrivilegesParamEntity(grant.GetId(), NULL_STRING, NULL_STRING, 1));
        XInfo info;
        QVERIFY(!grant.Save(info));
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(!info.GetInfo().isEmpty());
        // The state must return to 0. If it stayed at 2, the retry below would take the grant for
        // a stored one and not insert its row.
        QCOMPARE(grant.GetEntityState(), 0);
        QCOMPARE(Count("tb_users_privileges"), 0);

        // Once the table is back the same grant saves whole.
        QString why;
        QVERIFY2(db_.CreateSchema({"XPrivilegesParamEntity"}, &why), qPrintable(why));
        XInfo again;
        QVERIFY2(grant.Save(again), qPrintable(again.GetInfo()));
        QCOMPARE(Count("tb_users_privileges"), 1);
        QCOMPARE(Count("tb_privileges_param", Is("users_privileges_id", grant.GetId())), 1);
    }

    // Records report what the database did, not true whatever happened.
    void saveReportsTheDatabaseOutcome_data()
    {
        // Each row names a table and the entity class stored in it. The two have to match, because
        // the test drops the table by its name and recreates it from the class.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("className");
        QTest::newRow("user") << "tb_users" << "XUsersEntity";
        QTest::newRow("role") << "tb_role" << "XRoleEntity";
        QTest::newRow("role grant") << "tb_role_privileges" << "XRolePrivilegesEntity";
        QTest::newRow("user-role link") << "tb_users_role" << "XUsersRoleEntity";
        QTest::newRow("custom command") << "tb_str_command_users" << "XStrCommandUsersEntity";
    }
    void saveReportsTheDatabaseOutcome()
    {
        QFETCH(QString, table);
        QFETCH(QString, className);
        // The registry builds a default record from the class name, so one test body can cover all
        // the types listed above. The record is saved as built, without being filled.
        std::unique_ptr<XBaseEntity> record = qav::core::XEntityRegistry::Create(className);
        QVERIFY(record);
        QVERIFY(db_.Exec("DROP TABLE " + table));
        XInfo failed;
        QVERIFY(!record->Save(failed));
        // After the failed save the record still counts as new, which is what lets the same object
        // be inserted once the table is back.
        QCOMPARE(record->GetEntityState(), 0);
        QString why;
        QVERIFY2(db_.CreateSchema({className}, &why), qPrintable(why));
        XInfo stored;
        QVERIFY2(record->Save(stored), qPrintable(stored.GetInfo()));
        QCOMPARE(Count(table, Is("id", record->GetId())), 1);
    }

    // The digest and the key are stored, but neither is logged; a column update writes the value.
    void secretColumnsAreStoredNotLogged()
    {
        const QString digest = XMd5::Md5(QStringLiteral("p@ss"));
        XUsersEntity user(QStringLiteral("e1"), QStringLiteral("li"), digest, QStringLiteral("138"), QStringLiteral("Li"));
        user.SetServerKey(QStringLiteral("cloud-key-42"));
        // The counter is in place before the first save, so its messages cover both the INSERT and
        // the column update that follows.
        XStatementCounter counter;
        XInfo info;
        QVERIFY2(user.Save(info), qPrintable(info.GetInfo()));
        auto& service = qav::service::basics::XUsersService::GetService();
        const QString changed = XMd5::Md5(QStringLiteral("new"));
        user.SetLoginPassword(changed);
        // Only the named column is updated. The server key read back below has to be the one from
        // the first save.
        service.Update({QStringLiteral("login_password")}, &user, false);
        std::unique_ptr<XUsersEntity> loaded(service.Get(user.GetId()));
        QVERIFY(loaded);
        QCOMPARE(loaded->GetLoginPassword(), changed);
        QCOMPARE(loaded->GetServerKey(), QStringLiteral("cloud-key-42"));
        const QString logged = counter.GetMessages().join('\n');
        // The log must contain something, otherwise the next check would pass merely because
        // nothing was recorded.
        QVERIFY(!logged.isEmpty());
        QVERIFY(!logged.contains(digest) && !logged.contains(changed) && !logged.contains("cloud-key-42"));
    }

    void logServicesWriteAtTheirLevel()
    {
        auto& system = qav::service::ui::XSystemLogService::GetService();
        auto& users = qav::service::ui::XUsersLogService::GetService();
        // Both services are set to the warning level, so the Info calls below must leave no row.
        // One error and one warning about an entity remain, stored with level 3 and level 2. A
        // warning with a null entity writes nothing.
        system.SetInit(QStringLiteral("e1"), XLL_Warning);
        users.SetInit(QStringLiteral("e1"), QStringLiteral("u1"), QStringLiteral("Li"), XLL_Warning);
        system.Info(QStringLiteral("no"));
        system.Error(HOSTILE);
        XUsersMessageEntity entity(QStringLiteral("m"), QString(), NULL_STRING, NULL_STRING, 0);
        users.Info(QStringLiteral("no"));
        users.Info(QStringLiteral("no"), &entity);
        users.Info(QList<XBaseEntity*>{&entity});
        users.Warn(QStringLiteral("w:"), &entity);
        users.Warn(QStringLiteral("none:"), nullptr);
        QCOMPARE(Count("tb_system_log"), 1);
        QCOMPARE(Count("tb_system_log", "level=3 AND enterprise_id='e1'"), 1);
        QCOMPARE(Count("tb_users_log"), 1);
        QCOMPARE(Count("tb_users_log", "level=2 AND users_id='u1' AND name='Li'"), 1);

        // The change summary: new, edited and deleted entities, split into records of 1900.
        users.SetInit(QStringLiteral("e1"), QStringLiteral("u1"), QStringLiteral("Li"), XLL_Info);
        QVERIFY(db_.Exec("DELETE FROM tb_users_log"));
        XUsersMessageEntity first(QStringLiteral("a"), QString(), NULL_STRING, NULL_STRING, 0);
        XUsersMessageEntity second(QStringLiteral("b"), QString(), NULL_STRING, NULL_STRING, 0);
        XUsersMessageEntity edited(QStringLiteral("c"), QString(), NULL_STRING, NULL_STRING, 0);
        edited.SetEntityState(1);
        XUsersMessageEntity loaded(QStringLiteral("d"), QString(), NULL_STRING, NULL_STRING, 0);
        loaded.SetEntityState(2);
        // The entities are grouped by state, not by their place in the list: the two new ones come
        // first under one heading, then the edited one. The loaded one, at state 2, has no change
        // to report and is left out.
        users.Info(QList<XBaseEntity*>{&first, &loaded, &second, &edited});
        // Builds the expected text of one entity from its own ToString, so the test does not
        // repeat that format and checks only the grouping and the brackets.
        auto describe = [](XBaseEntity& e) {
            XInfo info;
            e.ToString(info);
            return QLatin1Char('[') + info.GetInfo() + QLatin1Char(']');
        };
        QCOMPARE(db_.Scalar("SELECT content FROM tb_users_log").toString(),
                 "新建" + describe(first) + describe(second) + "编辑" + describe(edited));
        QVERIFY(db_.Exec("DELETE FROM tb_users_log"));
        // The text alone has 3996 characters, which makes the summary longer than two records of
        // 1900.
        XUsersMessageEntity big(QString(4000 - 4, QLatin1Char('x')), QString(), NULL_STRING, NULL_STRING, 0);
        // The 2 stands for the heading of a new entity, which is two characters long.
        const int length = 2 + describe(big).size();
        users.Info(&big);
        QList<XUsersLogEntity*> records = users.GetAll();
        QList<int> sizes;
        for (XUsersLogEntity* record : records)
            sizes.append(record->GetContent().size());
        qDeleteAll(records);
        // The test does not rely on the order in which the records are read. Sorted by size, the
        // shorter remainder comes first.
        std::sort(sizes.begin(), sizes.end());
        // This range guarantees three records. A length of 4100, for example, splits into 1900,
        // 1900 and 300, while 3800 would fill exactly two.
        QVERIFY(length > 3800 && length < 5700);
        QCOMPARE(sizes, (QList<int>{length - 3800, 1900, 1900}));
        // The log services are single instances that outlive this test, so the enterprise, user
        // and level set here are cleared again to keep them from affecting later tests.
        users.SetInit(QString(), QString(), QString(), XLL_Debug);
        system.SetInit(QString(), XLL_Debug);
    }
};

// The tests need an event loop but no windows, so the main function creates a QCoreApplication.
// The moc output is included below because the class with Q_OBJECT is defined in a source file and
// not in a header.
QTEST_GUILESS_MAIN(TestUsersPersistence)
#include "tst_users_persistence.moc"
