// The privilege details of a user: sources in the tooltip (the direct grant first, then each
// role), the group grid of five columns, and a role outside the enterprise refusing the view.
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_role_privileges_service.h"
#include "api_cpp/service/basics/x_role_service.h"
#include "api_cpp/service/basics/x_users_privileges_service.h"
#include "api_cpp/service/basics/x_users_role_service.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/ui/widget/x_check_box.h"
#include "ui/view/basics/x_users_privileges_details_view.h"
#include "x_test_database.h"
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QtTest>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::view::XUsersPrivilegesDetailsView;

namespace {

// Saves the entity and takes it over: it is deleted whether the save succeeds or not, so callers
// pass a fresh heap object and don't touch it again. A failed save gives an empty id.
template <typename Service, typename Entity>
QString Keep(Service& service, Entity* entity)
{
    XInfo info;
    const bool ok = service.Save(entity, false, info);
    // The id is copied out here because the entity is gone after the delete below.
    const QString id = ok ? entity->GetId() : QString();
    delete entity;
    return id;
}

} // namespace

class TestUsersPrivilegesDetailsView : public QObject
{
    Q_OBJECT
public:
    // The database type comes in from the caller, so the same tests can run against different
    // databases.
    explicit TestUsersPrivilegesDetailsView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        // The expected tooltips are literal Chinese texts, so the language setting is pinned once
        // for the whole run.
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("privilege_details"),
                          {"XRoleEntity", "XUsersRoleEntity", "XUsersEntity", "XRolePrivilegesEntity",
                           "XUsersPrivilegesEntity", "XPrivilegesParamEntity"},
                          &why),
                 qPrintable(why));
    }
    // Qt Test calls this before each test function. Both tests store a user with the same login
    // name and phone, so each one starts from a reset database.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void sourcesInTheTooltip();
    void roleOfAnotherEnterpriseRefuses();

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// Privilege 301 is granted directly and through role R1, 302 through R1 alone, and 303 not at all,
// which covers two sources, one source and none.
void TestUsersPrivilegesDetailsView::sourcesInTheTooltip()
{
    auto& users = qav::service::basics::XUsersService::GetService();
    const QString user = Keep(users, new qav::entity::basics::XUsersEntity("e1", "li", "", "13800000001", "Li"));
    const QString r1 = Keep(qav::service::basics::XRoleService::GetService(), new qav::entity::basics::XRoleEntity("e1", "R1"));
    // The link needs the ids of both ends, so the user and the role are saved first.
    Keep(qav::service::basics::XUsersRoleService::GetService(), new qav::entity::basics::XUsersRoleEntity(user, r1));
    auto& rolePrivileges = qav::service::basics::XRolePrivilegesService::GetService();
    Keep(rolePrivileges, new qav::entity::basics::XRolePrivilegesEntity(r1, 301));
    Keep(rolePrivileges, new qav::entity::basics::XRolePrivilegesEntity(r1, 302));
    Keep(qav::service::basics::XUsersPrivilegesService::GetService(),
         new qav::entity::basics::XUsersPrivilegesEntity("e1", user, 301));

    XUsersPrivilegesDetailsView view(users.Get(user), nullptr);
    view.SetEnterpriseId("e1");
    XInfo info;
    QVERIFY2(view.InitUiAndData(info), qPrintable(info.GetInfo()));
    QCOMPARE(view.GetTitle(), XLanguage::Tr(504) + XLanguage::Tr(671) + "[Li]");
    view.resize(1000, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* both = view.GetBox(301);
    // A granted box is ticked but disabled, so the details can be read but not changed by
    // clicking.
    QVERIFY(both && both->isChecked() && !both->isEnabled());
    // Each source has a line of its own, joined by a line feed; a role's line begins with the
    // role's name.
    QCOMPARE(both->toolTip(), QStringLiteral("用户权限中配置了此权限\nR1角色权限中配置了此权限"));
    QCOMPARE(view.GetBox(302)->toolTip(), QStringLiteral("R1角色权限中配置了此权限"));
    QVERIFY(!view.GetBox(303)->isChecked());
    QVERIFY(view.GetBox(303)->toolTip().isEmpty());
    // The result is used without a null check, so this relies on GetBox returning a box for type 0
    // too, one that is not ticked.
    QVERIFY(!view.GetBox(0)->isChecked());
    // Group 174 (301 to 306): five in the first row, the sixth alone in the second.
    for (int type = 301; type <= 306; ++type) {
        // The group box is found by its translated title and looked up again for each type.
        QGroupBox* box = nullptr;
        for (QGroupBox* candidate : view.findChildren<QGroupBox*>())
            if (candidate->title() == XLanguage::Tr(174))
                box = candidate;
        QVERIFY(box);
        auto* grid = qobject_cast<QGridLayout*>(box->layout());
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(view.GetBox(type)), &row, &column, &rowSpan, &columnSpan);
        // Counting from 301, the quotient by five is the row and the remainder the column: 305
        // gives 4, so row 0 and column 4; 306 gives 5, so row 1 and column 0.
        QCOMPARE(row, (type - 301) / 5);
        QCOMPARE(column, (type - 301) % 5);
    }
    // QPixmap::save doesn't create folders, so the folder has to exist first.
    QDir().mkpath(QCoreApplication::applicationDirPath() + "/screenshots");
    QVERIFY(view.grab().save(QCoreApplication::applicationDirPath() + "/screenshots/users_privileges_details_view.png"));
}

void TestUsersPrivilegesDetailsView::roleOfAnotherEnterpriseRefuses()
{
    auto& users = qav::service::basics::XUsersService::GetService();
    const QString user = Keep(users, new qav::entity::basics::XUsersEntity("e1", "li", "", "13800000001", "Li"));
    // The details name the roles linked to the user that are of the enterprise or of none; a role
    // without an enterprise is not among the enterprise's roles.
    const QString foreign = Keep(qav::service::basics::XRoleService::GetService(),
                                 new qav::entity::basics::XRoleEntity(qav::core::NULL_STRING, "R9"));
    // This link is what brings the role into the user's details; the role alone would not concern
    // this user.
    Keep(qav::service::basics::XUsersRoleService::GetService(), new qav::entity::basics::XUsersRoleEntity(user, foreign));
    Keep(qav::service::basics::XRolePrivilegesService::GetService(),
         new qav::entity::basics::XRolePrivilegesEntity(foreign, 101));
    XUsersPrivilegesDetailsView view(users.Get(user), nullptr);
    view.SetEnterpriseId("e1");
    XInfo info;
    // The refusal is a false return with the reason in info; the view is not shown.
    QVERIFY(!view.InitUiAndData(info));
    QCOMPARE(info.GetInfo(), XLanguage::Tr(10064) + XLanguage::Tr(284));
}

// Returns the result of qExec, which is 0 when every test passed, so a caller can add up several
// runs.
int RunUsersPrivilegesDetailsTests(XDataSourceType type, int argc, char** argv)
{
    TestUsersPrivilegesDetailsView test(type);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_users_privileges_details_view.moc"
