// The role and user privilege views with their parameter dialog, on SQLite and MariaDB, in real
// windows: the group grid, bulk operations that never grant "no permission", box changes that leave
// one grant, saves that stop at the first refusal, task flows handed to the new approver, and a
// parameter dialog whose edits reach the grant only when it is accepted.
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_privileges_param_service.h"
#include "api_cpp/service/basics/x_role_privileges_service.h"
#include "api_cpp/service/basics/x_role_service.h"
#include "api_cpp/service/basics/x_users_privileges_service.h"
#include "api_cpp/service/basics/x_users_role_service.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_check_box.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/jxc/x_privileges_param_dialog.h"
#include "ui/view/basics/x_role_privileges_view.h"
#include "ui/view/basics/x_role_view.h"
#include "ui/view/basics/x_users_privileges_view.h"
#include "x_gone_owner_writes.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>
#include <functional>
#include <memory>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::basics::XPrivilegesEntity;
using qav::entity::basics::XPrivilegesParamEntity;
using qav::ui::custom::XCheckBox;
using qav::ui::custom::XModalHook;
using qav::ui::dialog::XPrivilegesParamDialog;
using qav::ui::view::XBaseView;
using qav::ui::view::XPrivilegesEditView;
using qav::ui::view::XRolePrivilegesView;
using qav::ui::view::XUsersPrivilegesView;

namespace {

// Roles, users and grants are stored under this enterprise, and Hosted opens the views for it;
// "e2" is used where something must be left alone.
const QString ENTERPRISE = QStringLiteral("e1");

// Frees `entity` whether or not the save worked and returns its id, or an empty text after a
// refusal. Callers therefore pass a new object and never touch it again.
template <typename Service, typename Entity>
QString Keep(Service& service, Entity* entity)
{
    XInfo info;
    const bool ok = service.Save(entity, false, info);
    const QString id = ok ? entity->GetId() : QString();
    delete entity;
    return id;
}

QString KeepRole(const QString& name)
{
    return Keep(qav::service::basics::XRoleService::GetService(), new qav::entity::basics::XRoleEntity(ENTERPRISE, name));
}

QString KeepUser(const QString& name, const QString& phone)
{
    return Keep(qav::service::basics::XUsersService::GetService(),
                new qav::entity::basics::XUsersEntity(ENTERPRISE, "login_" + phone, QString(), phone, name));
}

// Stores the grant directly through the service. Called before RoleView(), it makes the view open
// with a grant that is already stored, unlike one made by checking a box.
QString KeepRoleGrant(const QString& role, int type)
{
    return Keep(qav::service::basics::XRolePrivilegesService::GetService(),
                new qav::entity::basics::XRolePrivilegesEntity(role, type));
}

// Ties the parameter to a role's grant through `rolePrivilegesId`. `sort` matters beyond the order
// of rows, because the dialog numbers added rows on from it.
QString KeepParam(const QString& rolePrivilegesId, int sort, double every)
{
    auto* param = new XPrivilegesParamEntity(qav::core::NULL_STRING, rolePrivilegesId, qav::core::NULL_STRING, sort);
    param->SetSizeEvery(every);
    return Keep(qav::service::basics::XPrivilegesParamService::GetService(), param);
}

// A privilege view as the view dock hosts it: enterprise, privilege answer and the messages it sends.
struct Hosted {
    XPrivilegesEditView* view;
    QStringList messages;
    // The answer to each privilege question. The slot reads it anew at every signal, so a test can
    // withdraw the privilege while the view is open.
    bool privileged = true;
    // Kept as a value and not checked here, because failedReadOpensNothing expects it to be false.
    bool initOk = false;
    explicit Hosted(XPrivilegesEditView* created) : view(created)
    {
        view->SetEnterpriseId(ENTERPRISE);
        // Both connections are made before InitUiAndData, so questions and messages during the
        // opening are not lost. The slots run directly within the signal, which lets them fill in
        // `result` for the view waiting on it.
        QObject::connect(view, &XBaseView::SendGetIsPrivileges, view,
                         [this](const QList<qav::core::XPT_TYPE>&, bool& result) { result = privileged; });
        QObject::connect(view, &XBaseView::SendCommandMsg, view, [this](XInfo& info) { messages << info.GetInfo(); });
        view->resize(1100, 800);
        XInfo info;
        initOk = view->InitUiAndData(info);
        view->show();
        // The wait stands on the left of && so that it runs even when InitUiAndData has failed.
        initOk = QTest::qWaitForWindowExposed(view) && initOk;
    }
    ~Hosted() { delete view; }
    // The slots hold the address of this object and the destructor deletes the view, so a copy
    // would leave slots on the wrong object and delete the view twice. RoleView and UserView hand
    // out a unique_ptr for the same reason.
    Hosted(const Hosted&) = delete;
    Hosted& operator=(const Hosted&) = delete;
};

// The role is read from the database at this moment, so it must be stored before the call, as must
// the grants the view is to find when it opens.
std::unique_ptr<Hosted> RoleView(const QString& role)
{
    return std::make_unique<Hosted>(new XRolePrivilegesView(qav::service::basics::XRoleService::GetService().Get(role), nullptr));
}

std::unique_ptr<Hosted> UserView(const QString& user)
{
    return std::make_unique<Hosted>(new XUsersPrivilegesView(qav::service::basics::XUsersService::GetService().Get(user), nullptr));
}

// Presses the parameters button of `type`; `act` works the dialog while it runs modally.
void PressParams(Hosted& hosted, int type, const std::function<void(XPrivilegesParamDialog*)>& act)
{
    // The hook is in force until this function returns. It receives the modal request, lets `act`
    // work the dialog and returns 0; requests for other objects get 0 without `act` being called.
    // If no dialog opens, `act` never runs, which is how tests tell that a press was refused.
    XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
        auto* dialog = qobject_cast<XPrivilegesParamDialog*>(request.object);
        if (dialog)
            act(dialog);
        return QVariant(0);
    });
    QPushButton* button = hosted.view->GetParamButton(type);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The cells of the dialog's rows: row number and the cell values, in table order.
QList<QVariantList> Cells(XPrivilegesParamDialog* dialog)
{
    // For privilege 810 the first value after the row number is the scope and the last is the
    // sort, which parameterEditsApplyOnlyWhenAccepted relies on. A fresh row of 809 reads {1, 0.0,
    // 0.0, 0}.
    QList<QVariantList> rows;
    for (auto* row : dialog->GetTable()->GetTableWidget()->GetRowList()) {
        QVariantList cells;
        cells << row->GetNum().toInt();
        for (const auto* unit : row->GetUnitList())
            cells << unit->GetValue();
        rows << cells;
    }
    return rows;
}

// The two ways out of the dialog: Escape drops the edits, while Confirm presses Yes and lets them
// reach the grant.
void Escape(XPrivilegesParamDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }
void Confirm(XPrivilegesParamDialog* dialog) { QTest::mouseClick(dialog->GetYesBtn(), Qt::LeftButton); }

using qav::test::ScreenshotPath;

} // namespace

// Runs once for each database type. Each test builds its own roles and users, so none depends on
// the order of tests.
class TestPrivilegesViews : public QObject
{
    Q_OBJECT
public:
    explicit TestPrivilegesViews(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("privilege_views"),
                          {"XRoleEntity", "XUsersRoleEntity", "XUsersEntity", "XRolePrivilegesEntity",
                           "XUsersPrivilegesEntity", "XPrivilegesParamEntity", "XTaskFlowEntity", "XUsersLogEntity",
                           "XProjectEntity", "XEngineeringEntity"},
                          &why),
                 qPrintable(why));
    }
    void init()
    {
        QString why;
        // Some tests drop whole tables, such as tb_role_privileges or tb_task_flow; the tests
        // after them depend on Reset bringing those back.
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void groupsLaidOutFiveToARow();
    void failedReadOpensNothing();
    void bulkOperationsLeaveNoPermissionAlone();
    void boxChangesLeaveOneGrant();
    void saveStopsAtTheFirstRefusal();
    void goodSaveHandsFlowsToTheApprover();
    void parameterButtonNeedsAStoredGrant();
    void parameterEditsApplyOnlyWhenAccepted();
    void engineeringScopeNamesItsProject();
    void refusedParameterStoresNothing();
    void regrantedSingleRowPrivilegeGetsAFreshRow();
    void privilegesOfARoleDeletedInItsList();

private:
    // Makes the database refuse inserts into `table` (of privilege type `type`, or any row).
    bool Refuse(const QString& table, int type = -1)
    {
        // Privilege type 0 exists, so "any row" is a negative number. Type 102 gives the condition
        // NEW.privileges_type = 102, which works only for tables with that column;
        // tb_privileges_param is therefore refused as a whole.
        const QString when = type < 0 ? QString() : QStringLiteral("NEW.privileges_type = %1").arg(type);
        QString sql;
        // MySQL triggers have no WHEN clause, so the condition goes into an IF in the body and the
        // error is raised with SIGNAL. SQLite takes a WHEN clause and raises with RAISE(ABORT).
        // Both act on inserts alone, so updates and deletes still pass.
        if (db_.GetIsMySql())
            sql = QStringLiteral("CREATE TRIGGER refuse_insert BEFORE INSERT ON %1 FOR EACH ROW BEGIN IF %2 THEN "
                                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END")
                      .arg(table, when.isEmpty() ? QStringLiteral("TRUE") : when);
        else
            sql = QStringLiteral("CREATE TRIGGER refuse_insert BEFORE INSERT ON %1 %2 BEGIN SELECT RAISE(ABORT, "
                                 "'refused'); END")
                      .arg(table, when.isEmpty() ? QString() : QStringLiteral("WHEN ") + when);
        QString why;
        const bool ok = db_.Exec(sql, &why);
        if (!ok)
            qWarning() << why;
        return ok;
    }
    // Every trigger made by Refuse has this one name, so a refusal must be lifted here before
    // another can be set.
    bool Allow() { return db_.Exec(QStringLiteral("DROP TRIGGER refuse_insert")); }
    // `sql` is all that follows FROM: a table name, with or without a WHERE clause.
    int Count(const QString& sql) const { return db_.Scalar("SELECT COUNT(*) FROM " + sql).toInt(); }

    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// Group 174 (301 to 306): the "all" box and 301-304 in row 0, 305-306 in row 1; parameter buttons
// only where the privilege carries parameters; a role without grants shows every box unchecked.
void TestPrivilegesViews::groupsLaidOutFiveToARow()
{
    const QString role = KeepRole(QStringLiteral("R1"));
    auto hosted = RoleView(role);
    QVERIFY(hosted->initOk);
    QCOMPARE(hosted->view->GetTitle(), XLanguage::Tr(1052) + QStringLiteral("[R1]"));
    for (auto* box : hosted->view->findChildren<XCheckBox*>(QStringLiteral("privilegesCBox")))
        QVERIFY(!box->isChecked());
    QGroupBox* group = nullptr;
    // The group box is found by its translated title, as the view offers no other handle to it
    // here; a missing title leaves `group` null and ends the test at the next check.
    for (QGroupBox* candidate : hosted->view->findChildren<QGroupBox*>())
        if (candidate->title() == XLanguage::Tr(174))
            group = candidate;
    QVERIFY(group);
    auto* grid = qobject_cast<QGridLayout*>(group->layout());
    QCOMPARE(grid->itemAtPosition(0, 0)->widget(), hosted->view->GetAllBox(301));
    for (int type = 301; type <= 306; ++type) {
        // The "all" box takes cell (0, 0), so type 301 starts at column 1. Type 304 gives 4 / 5 =
        // 0 and 4 % 5 = 4, the end of row 0; type 305 gives 1 and 0, the start of row 1.
        QWidget* cell = grid->itemAtPosition((type - 300) / 5, (type - 300) % 5)->widget();
        QVERIFY2(cell == hosted->view->GetBox(type), qPrintable(QString::number(type)));
    }
    QVERIFY(hosted->view->GetParamButton(809) && hosted->view->GetParamButton(810));
    QCOMPARE(hosted->view->GetParamButton(809)->text(), XLanguage::Tr(236));
    // A privilege without parameters has no button at all: GetParamButton gives null, not a
    // disabled button.
    QVERIFY(!hosted->view->GetParamButton(101));
}

// A grant or parameter table that cannot be read is an error, not a role without privileges.
void TestPrivilegesViews::failedReadOpensNothing()
{
    const QString role = KeepRole(QStringLiteral("R1"));
    KeepRoleGrant(role, 809);
    // The parameter table goes first, while the grants can still be read. The other way round, the
    // missing grant table alone would satisfy both checks and a failed parameter read would go
    // unnoticed.
    QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_privileges_param")));
    QVERIFY(!RoleView(role)->initOk);
    QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_role_privileges")));
    QVERIFY(!RoleView(role)->initOk);
}

// Select all grants everything but type 0; reverse selection leaves type 0 and the "all" boxes
// alone; type 0 is granted only by its own box or its group's box.
void TestPrivilegesViews::bulkOperationsLeaveNoPermissionAlone()
{
    const QString role = KeepRole(QStringLiteral("R1"));
    auto hosted = RoleView(role);
    // The number of all privilege types, type 0 included, hence the all - 1 rows expected after
    // selecting all.
    const int all = XPrivilegesEntity::PRIVILEGES_ALL_LIST.size();
    hosted->view->SelectAllClicked(false);
    QVERIFY(!hosted->view->GetBox(0)->isChecked());
    QVERIFY(hosted->view->GetBox(101)->isChecked() && hosted->view->GetAllBox(101)->isChecked());
    QVERIFY(hosted->view->BeginSave());
    QCOMPARE(Count("tb_role_privileges WHERE role_id = '" + role + "'"), all - 1);
    QCOMPARE(Count("tb_role_privileges WHERE privileges_type = 0"), 0);

    hosted->view->ReverseSelectClicked(false);
    // Box 0 was unchecked before, so a plain reversal would have checked it. Box 101 was checked
    // and is now off, while the "all" box of its group stays checked and no longer mirrors the
    // boxes below it.
    QVERIFY(!hosted->view->GetBox(0)->isChecked() && !hosted->view->GetBox(101)->isChecked());
    QVERIFY(hosted->view->GetAllBox(101)->isChecked());
    QVERIFY(hosted->view->BeginSave());
    // Every grant saved above is now unchecked, so this save deletes them all.
    QCOMPARE(Count("tb_role_privileges"), 0);

    // A check box signals only a change of state. Unchecking first makes sure that the next line
    // is a change, whatever state the bulk operations left the box in.
    hosted->view->GetAllBox(0)->setChecked(false);
    hosted->view->GetAllBox(0)->setChecked(true);
    QVERIFY(hosted->view->GetBox(0)->isChecked());
    hosted->view->NotSelectAllClicked(false);
    QVERIFY(!hosted->view->GetBox(0)->isChecked());
    hosted->view->GetBox(0)->setChecked(true);
    QVERIFY(hosted->view->BeginSave());
    // Type 0 is an ordinary stored grant once its own box is checked; the count shows that it is
    // the only one.
    QCOMPARE(db_.Scalar("SELECT privileges_type FROM tb_role_privileges").toInt(), 0);
    QCOMPARE(Count("tb_role_privileges"), 1);
}

// Check, uncheck, check leaves one new grant; a stored grant unchecked and checked again stays
// (changed, not deleted); a grant checked and unchecked before Save writes nothing; a saved
// deletion checked again is a new row with a new id.
void TestPrivilegesViews::boxChangesLeaveOneGrant()
{
    const QString user = KeepUser(QStringLiteral("Li"), QStringLiteral("13800000001"));
    // Stored before the view opens, so box 102 starts checked; its id is kept to tell later
    // whether the row survived or was replaced.
    const QString stored = Keep(qav::service::basics::XUsersPrivilegesService::GetService(),
                                new qav::entity::basics::XUsersPrivilegesEntity(ENTERPRISE, user, 102));
    auto hosted = UserView(user);
    QCOMPARE(hosted->view->GetTitle(), XLanguage::Tr(504) + QStringLiteral("[Li]"));
    XCheckBox* box101 = hosted->view->GetBox(101);
    XCheckBox* box102 = hosted->view->GetBox(102);
    XCheckBox* box103 = hosted->view->GetBox(103);
    QVERIFY(!box101->isChecked() && box102->isChecked());
    // Three clicks check, uncheck and check again, so the box ends checked. They go to the left
    // end of the box at half its height, not to its centre, which is the default.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(box101, Qt::LeftButton, {}, QPoint(5, box101->height() / 2));
    box102->setChecked(false);
    box102->setChecked(true);
    box103->setChecked(true);
    box103->setChecked(false);
    // The list is not the set of rows to be stored: it holds one entry each for 101, 102 and 103,
    // though 103 is unchecked again. Only two rows reach the database.
    QCOMPARE(hosted->view->GetPrivilegesList().size(), 3);
    QVERIFY(hosted->view->GetIsChanged());
    QVERIFY(hosted->view->BeginSave());
    QVERIFY(!hosted->view->GetIsChanged());
    QCOMPARE(Count("tb_users_privileges WHERE users_id = '" + user + "' AND enterprise_id = 'e1'"), 2);
    // The same id is still there, so the stored row was kept and not deleted and written anew.
    QCOMPARE(Count("tb_users_privileges WHERE id = '" + stored + "'"), 1);
    QCOMPARE(Count("tb_users_privileges WHERE privileges_type = 103"), 0);

    box102->setChecked(false);
    QVERIFY(hosted->view->BeginSave());
    QCOMPARE(Count("tb_users_privileges WHERE privileges_type = 102"), 0);
    box102->setChecked(true);
    QVERIFY(hosted->view->BeginSave());
    QCOMPARE(Count("tb_users_privileges WHERE privileges_type = 102"), 1);
    // Here the deletion was saved in between, so the old row is gone and checking the box again
    // can only make a new one with another id.
    QVERIFY(db_.Scalar("SELECT id FROM tb_users_privileges WHERE privileges_type = 102").toString() != stored);
    // Saving needs privilege 702.
    box103->setChecked(true);
    // The slot in Hosted reads this flag on the next question, so the save is refused without
    // opening the view again.
    hosted->privileged = false;
    QVERIFY(!hosted->view->BeginSave());
    QCOMPARE(hosted->messages.last(), XLanguage::Tr(507));
    QCOMPARE(Count("tb_users_privileges WHERE privileges_type = 103"), 0);
}

// The first refused grant stops the save with its message: grants before it stay stored, the task
// flows are not handed over and the view stays modified; the next Save completes the rest.
void TestPrivilegesViews::saveStopsAtTheFirstRefusal()
{
    const QString role = KeepRole(QStringLiteral("R1"));
    const QString user = KeepUser(QStringLiteral("Wang"), QStringLiteral("13800000002"));
    // The user holds no grant himself. Through this role he becomes an approver once the role has
    // 814, so the flow can show whether the hand-over took place.
    Keep(qav::service::basics::XUsersRoleService::GetService(), new qav::entity::basics::XUsersRoleEntity(user, role));
    // Created without a user, so the flow is waiting for an approver.
    QVERIFY(qav::service::jxc::XTaskFlowService::GetService().Create(ENTERPRISE, qav::core::NULL_STRING,
                                                                     qav::core::XTT_Purchase, QStringLiteral("doc")));
    auto hosted = RoleView(role);
    QVERIFY(Refuse(QStringLiteral("tb_role_privileges"), 102));
    // Checked in the order 101, 102, 814, which is also the order of the save: 101 is written, 102
    // is refused and 814 is never tried.
    hosted->view->GetBox(101)->setChecked(true);
    hosted->view->GetBox(102)->setChecked(true);
    hosted->view->GetBox(814)->setChecked(true);
    hosted->view->BeginSave();
    QCOMPARE(Count("tb_role_privileges WHERE privileges_type = 101"), 1);
    QCOMPARE(Count("tb_role_privileges WHERE privileges_type IN (102, 814)"), 0);
    QVERIFY(hosted->view->GetIsChanged());
    QVERIFY(!hosted->messages.isEmpty());
    // 175 is the message of a save that succeeded, as the second half of this test shows; it must
    // not follow a refusal.
    QVERIFY(!hosted->messages.contains(XLanguage::Tr(175)));
    QCOMPARE(Count("tb_task_flow WHERE users_id = '" + user + "'"), 0);

    QVERIFY(Allow());
    hosted->messages.clear();
    QVERIFY(hosted->view->BeginSave());
    QCOMPARE(hosted->messages, QStringList{XLanguage::Tr(175)});
    // Three rows and not four: 101 was stored by the first attempt and is not inserted again.
    QCOMPARE(Count("tb_role_privileges WHERE role_id = '" + role + "'"), 3);
    QVERIFY(!hosted->view->GetIsChanged());
    QCOMPARE(Count("tb_task_flow WHERE users_id = '" + user + "'"), 1);
    QVERIFY(hosted->view->grab().save(ScreenshotPath(QStringLiteral("role_privileges_view.png"))));
}

// A direct grant of 814 makes its user the approver of the unassigned purchase flows; a failing
// hand-over is an error and keeps the view modified.
void TestPrivilegesViews::goodSaveHandsFlowsToTheApprover()
{
    const QString user = KeepUser(QStringLiteral("Zhao"), QStringLiteral("13800000003"));
    auto& flows = qav::service::jxc::XTaskFlowService::GetService();
    QVERIFY(flows.Create(ENTERPRISE, qav::core::NULL_STRING, qav::core::XTT_Purchase, QStringLiteral("doc")));
    // The same kind of flow in another enterprise; the approver of "e1" must not receive it.
    QVERIFY(flows.Create(QStringLiteral("e2"), qav::core::NULL_STRING, qav::core::XTT_Purchase, QStringLiteral("other")));
    auto hosted = UserView(user);
    hosted->view->GetBox(814)->setChecked(true);
    QVERIFY(hosted->view->BeginSave());
    QCOMPARE(db_.Scalar("SELECT users_id FROM tb_task_flow WHERE params = 'doc'").toString(), user);
    QCOMPARE(Count("tb_task_flow WHERE params = 'other' AND users_id IS NULL"), 1);
    // The approval group with its parameter buttons, scrolled into sight as a user would.
    QWidget* approval = hosted->view->GetBox(814);
    // Climbs from the box through its parents to the scroll area around it. The loop also ends
    // when the parents run out, which the check after it reports.
    QWidget* scroll = approval;
    while (scroll && !qobject_cast<QScrollArea*>(scroll))
        scroll = scroll->parentWidget();
    QVERIFY(scroll);
    static_cast<QScrollArea*>(scroll)->ensureWidgetVisible(approval, 50, 300);
    // Lets the event loop run so that the scrolled area is painted before the picture is taken.
    QTest::qWait(50);
    QVERIFY(hosted->view->grab().save(ScreenshotPath(QStringLiteral("users_privileges_view.png"))));

    // With the flow table gone the grant can still be written but the hand-over cannot, so the
    // failure falls after the grants.
    QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_task_flow")));
    hosted->view->GetBox(101)->setChecked(true);
    hosted->messages.clear();
    hosted->view->BeginSave();
    // The grant written before the failed hand-over stays in the database, although the view still
    // counts as modified.
    QCOMPARE(Count("tb_users_privileges WHERE privileges_type = 101"), 1);
    QVERIFY(hosted->view->GetIsChanged());
    QCOMPARE(hosted->messages.size(), 1);
    QVERIFY(hosted->messages.first() != XLanguage::Tr(175));
}

// Parameters of an ungranted privilege: 507; of a grant not yet stored: 10310.
void TestPrivilegesViews::parameterButtonNeedsAStoredGrant()
{
    const QString role = KeepRole(QStringLiteral("R1"));
    auto hosted = RoleView(role);
    // Set only from within the dialog, so it stays false as long as neither press opens one.
    bool opened = false;
    PressParams(*hosted, 809, [&](XPrivilegesParamDialog*) { opened = true; });
    QCOMPARE(hosted->messages.last(), XLanguage::Tr(507));
    // The grant now exists in the view but not in the database, so there is no stored row yet to
    // which parameters could belong.
    hosted->view->GetBox(809)->setChecked(true);
    PressParams(*hosted, 809, [&](XPrivilegesParamDialog*) { opened = true; });
    QCOMPARE(hosted->messages.last(), XLanguage::Tr(10310));
    QVERIFY(!opened);
    QVERIFY(hosted->view->BeginSave());
    PressParams(*hosted, 809, [&](XPrivilegesParamDialog* dialog) {
        opened = true;
        QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
        // Nothing is stored for this grant, yet the dialog offers one row of zeros to fill in.
        QCOMPARE(Cells(dialog), (QList<QVariantList>{{1, 0.0, 0.0, 0}}));
        Escape(dialog);
    });
    QVERIFY(opened);
    // The offered row belonged to the dialog, so leaving with Escape adds nothing to the grant.
    QVERIFY(hosted->view->GetPrivilegesList().first()->GetPrivilegesParamList().isEmpty());
    // Accepting is enough, even without an edit: the row of zeros reaches the grant, marks the
    // view modified and is written by the next save.
    PressParams(*hosted, 809, [&](XPrivilegesParamDialog* dialog) { Confirm(dialog); });
    QVERIFY(hosted->view->GetIsChanged());
    QVERIFY(hosted->view->BeginSave());
    QCOMPARE(Count("tb_privileges_param WHERE role_privileges_id = '"
                   + hosted->view->GetPrivilegesList().first()->GetId() + "' AND sort = 0 AND size_every = 0"),
             1);
}

// 810 with two stored rows: three added rows sort 3, 4, 5; the scope list begins with "please
// select"; an edited or deleted stored row changes only when the dialog is accepted.
void TestPrivilegesViews::parameterEditsApplyOnlyWhenAccepted()
{
    const QString role = KeepRole(QStringLiteral("R1"));
    const QString grant = KeepRoleGrant(role, 810);
    const QString first = KeepParam(grant, 1, 100);
    const QString second = KeepParam(grant, 2, 200);
    const QString project = Keep(qav::service::customer::XProjectService::GetService(),
                                 new qav::entity::customer::XProjectEntity());
    // The project was saved blank; enterprise and name are written by SQL. That happens before the
    // dialog opens, so its scope list can show "P1".
    QVERIFY(db_.Exec("UPDATE tb_project SET enterprise_id = 'e1', name = 'P1' WHERE id = '" + project + "'"));
    auto hosted = RoleView(role);

    // Escape: the stored rows keep their values, nothing is added.
    PressParams(*hosted, 810, [&](XPrivilegesParamDialog* dialog) {
        // The table's signals are sent by hand, as if the user had edited a cell, deleted a row or
        // pressed add; the rows are addressed by entity id, not by position.
        emit dialog->GetTable()->SendChange(first, QStringLiteral("size_every"), QVariant(999.0));
        emit dialog->GetTable()->DelBtnClick({second});
        for (int i = 0; i < 3; ++i)
            emit dialog->GetTable()->AddBtnClick();
        QList<int> sorts;
        for (const QVariantList& cells : Cells(dialog))
            sorts << cells.last().toInt();
        // The deleted row with sort 2 still counts when the next sort is chosen, so added rows
        // start at 3. Reusing 2 would give it a second holder while the deletion is not yet saved.
        QCOMPARE(sorts, (QList<int>{1, 3, 4, 5}));
        QCOMPARE(Cells(dialog).first().first().toInt(), 1);
        QCOMPARE(Cells(dialog).at(1).first().toInt(), 3); // row numbers skip the deleted row
        auto* scope = dialog->GetTable()->GetTableWidget()->GetRowList().first()->GetUnitList().first();
        QCOMPARE(scope->GetEnumParam().first(), XLanguage::Tr(173));
        // The choices are keyed by the project's id, with the name as the text shown.
        QCOMPARE(scope->GetEnumParam().value(QVariant(project)), QStringLiteral("P1"));
        Escape(dialog);
    });
    XPrivilegesEntity* held = hosted->view->GetPrivilegesList().first();
    QCOMPARE(held->GetPrivilegesParamList().size(), 2);
    // State 2 on both rows, together with the size of 100 below, shows that neither the edit nor
    // the deletion made in the dialog has touched the grant's own entities.
    for (const XPrivilegesParamEntity* param : held->GetPrivilegesParamList())
        QCOMPARE(param->GetEntityState(), 2);
    QCOMPARE(held->GetPrivilegesParamList().first()->GetSizeEvery(), 100.0);
    QVERIFY(!hosted->view->GetIsChanged());

    // Yes: the edit, the deletion and one added row with a chosen project reach the grant.
    PressParams(*hosted, 810, [&](XPrivilegesParamDialog* dialog) {
        emit dialog->GetTable()->SendChange(first, QStringLiteral("size_every"), QVariant(999.0));
        emit dialog->GetTable()->DelBtnClick({second});
        emit dialog->GetTable()->AddBtnClick();
        // The new row's id is made by the dialog, so it can only be taken from the table, where an
        // added row comes last.
        const QString added = dialog->GetTable()->GetTableWidget()->GetRowList().last()->GetEntityId();
        emit dialog->GetTable()->SendChange(added, QStringLiteral("entity_id"), QVariant(project));
        QVERIFY(dialog->grab().save(ScreenshotPath(QStringLiteral("privileges_param_dialog.png"))));
        Confirm(dialog);
    });
    QVERIFY(hosted->view->BeginSave());
    QCOMPARE(db_.Scalar("SELECT size_every FROM tb_privileges_param WHERE id = '" + first + "'").toDouble(), 999.0);
    QCOMPARE(Count("tb_privileges_param WHERE id = '" + second + "'"), 0);
    QCOMPARE(db_.Scalar("SELECT sort FROM tb_privileges_param WHERE entity_id = '" + project + "'").toInt(), 3);
    // Two stored rows, less the deleted one, plus the added one.
    QCOMPARE(Count("tb_privileges_param"), 2);
}

// The scope of an engineering cost review names each job after its project; a job whose project
// is gone keeps its own name.
void TestPrivilegesViews::engineeringScopeNamesItsProject()
{
    const QString role = KeepRole(QStringLiteral("R1"));
    KeepRoleGrant(role, 811);
    const QString project = Keep(qav::service::customer::XProjectService::GetService(),
                                 new qav::entity::customer::XProjectEntity());
    const QString job = Keep(qav::service::customer::XEngineeringService::GetService(),
                             new qav::entity::customer::XEngineeringEntity());
    const QString orphan = Keep(qav::service::customer::XEngineeringService::GetService(),
                                new qav::entity::customer::XEngineeringEntity());
    QVERIFY(db_.Exec("UPDATE tb_project SET enterprise_id = 'e1', name = 'P1' WHERE id = '" + project + "'"));
    QVERIFY(db_.Exec("UPDATE tb_engineering SET enterprise_id = 'e1', name = 'J1', project_id = '" + project
                     + "' WHERE id = '" + job + "'"));
    // The project id "gone" matches no project, so the name of this job cannot be put together
    // with one.
    QVERIFY(db_.Exec("UPDATE tb_engineering SET enterprise_id = 'e1', name = 'J2', project_id = 'gone' WHERE id = '"
                     + orphan + "'"));
    auto hosted = RoleView(role);
    // Copied out of the dialog, because the dialog's cells are not to be used once the press has
    // returned.
    QMap<QVariant, QString> choices;
    PressParams(*hosted, 811, [&](XPrivilegesParamDialog* dialog) {
        // Unlike 809, this privilege offers no row by itself, so one must be added before there is
        // a scope cell to look at.
        QVERIFY(Cells(dialog).isEmpty());
        emit dialog->GetTable()->AddBtnClick();
        auto* scope = dialog->GetTable()->GetTableWidget()->GetRowList().first()->GetUnitList().first();
        choices = scope->GetEnumParam();
        QCOMPARE(scope->GetValue().toString(), qav::core::NULL_STRING);
        Escape(dialog);
    });
    QCOMPARE(choices.value(QVariant(QString())), XLanguage::Tr(173));
    QCOMPARE(choices.value(QVariant(job)), QStringLiteral("P1->J1"));
    QCOMPARE(choices.value(QVariant(orphan)), QStringLiteral("J2"));
    // The "please select" entry and the two jobs: the job without a project is neither dropped nor
    // listed twice.
    QCOMPARE(choices.size(), 3);
}

// A grant whose parameter cannot be written is not stored, nor its parameters: the save stops with
// the message and the view stays modified.
void TestPrivilegesViews::refusedParameterStoresNothing()
{
    const QString user = KeepUser(QStringLiteral("Sun"), QStringLiteral("13800000004"));
    Keep(qav::service::basics::XUsersPrivilegesService::GetService(),
         new qav::entity::basics::XUsersPrivilegesEntity(ENTERPRISE, user, 823));
    auto hosted = UserView(user);
    PressParams(*hosted, 823, [&](XPrivilegesParamDialog* dialog) {
        // Privilege 823 shows a single value beside the row number; the next statement changes it
        // through the field "sort".
        QCOMPARE(Cells(dialog), (QList<QVariantList>{{1, 0}}));
        emit dialog->GetTable()->SendChange(dialog->GetTable()->GetTableWidget()->GetRowList().first()->GetEntityId(),
                                            QStringLiteral("sort"), QVariant(7));
        Confirm(dialog);
    });
    hosted->view->GetBox(101)->setChecked(true); // after the refused grant in list order
    // Called without a type, so every insert into the parameter table is refused.
    QVERIFY(Refuse(QStringLiteral("tb_privileges_param")));
    hosted->view->BeginSave();
    QVERIFY(hosted->view->GetIsChanged());
    QCOMPARE(hosted->messages.size(), 1);
    QCOMPARE(Count("tb_privileges_param"), 0);
    // The save stopped at 823, so the later grant 101 was not tried, although nothing would have
    // refused it.
    QCOMPARE(Count("tb_users_privileges WHERE privileges_type = 101"), 0);
    QVERIFY(Allow());
    QVERIFY(hosted->view->BeginSave());
    // The 7 entered before the refusal is written now without opening the dialog again, so the
    // failed save did not lose the edit.
    QCOMPARE(db_.Scalar("SELECT sort FROM tb_privileges_param").toInt(), 7);
    // The grant of 823 stored at the start and the new one of 101.
    QCOMPARE(Count("tb_users_privileges WHERE users_id = '" + user + "'"), 2);
}

// 809 unchecked, saved, checked again and saved: its old parameter is held deleted, and the
// dialog offers one fresh row 0, 0, 0 for the new grant.
void TestPrivilegesViews::regrantedSingleRowPrivilegeGetsAFreshRow()
{
    const QString role = KeepRole(QStringLiteral("R1"));
    const QString grant = KeepRoleGrant(role, 809);
    KeepParam(grant, 0, 50);
    auto hosted = RoleView(role);
    hosted->view->GetBox(809)->setChecked(false);
    QVERIFY(hosted->view->BeginSave());
    // Deleting the grant takes its parameter with it.
    QCOMPARE(Count("tb_privileges_param"), 0);
    hosted->view->GetBox(809)->setChecked(true);
    QVERIFY(hosted->view->BeginSave());
    const QString regranted = db_.Scalar("SELECT id FROM tb_role_privileges").toString();
    QVERIFY(regranted != grant);
    PressParams(*hosted, 809, [&](XPrivilegesParamDialog* dialog) {
        // The row number is 2 because the deleted parameter still holds number 1. The values are
        // zeros and not the old size of 50, so nothing of the old row is carried over.
        QCOMPARE(Cells(dialog), (QList<QVariantList>{{2, 0.0, 0.0, 0}}));
        Confirm(dialog);
    });
    QVERIFY(hosted->view->BeginSave());
    // The parameter must belong to the new grant's id; tied to the old one it would point to a row
    // that no longer exists.
    QCOMPARE(db_.Scalar("SELECT role_privileges_id FROM tb_privileges_param").toString(), regranted);
    QCOMPARE(Count("tb_privileges_param"), 1);
}

// The role deleted (保存) in the role list while its privileges are open, which takes its grants: a
// parameter of a stored grant edited, a privilege checked (添加) and a stored one unchecked (删除),
// each with 保存, store nothing and say that the role is gone; no grant or parameter is left.
void TestPrivilegesViews::privilegesOfARoleDeletedInItsList()
{
    const QString role = KeepRole(QStringLiteral("R1"));
    const QString grant = KeepRoleGrant(role, 810);
    const QString param = KeepParam(grant, 1, 100);
    // A second stored grant, without parameters, for the case that unchecks one.
    KeepRoleGrant(role, 102);
    auto hosted = RoleView(role);
    QVERIFY(hosted->initOk);
    {
        // The role list lives only in this block and is gone before the privilege view tries to
        // write, so the view can learn of the deletion from the database alone.
        qav::ui::view::XRoleView roles(nullptr);
        roles.SetEnterpriseId(ENTERPRISE);
        QObject::connect(&roles, &XBaseView::SendGetIsPrivileges, &roles,
                         [](const QList<qav::core::XPT_TYPE>&, bool& result) { result = true; });
        XInfo info;
        QVERIFY(roles.InitUiAndData(info));
        // Del only marks the role in the list; the BeginSave after it carries the deletion out.
        roles.Del({QVariant(role)});
        QVERIFY(roles.BeginSave());
    }
    QCOMPARE(Count("tb_role WHERE id = '" + role + "'"), 0);
    // Each entry pairs a label with the action that changes the view. The translated entity name
    // passed in is that of the role, the owner that is gone.
    qav::test::RefuseEveryWrite(
        *hosted->view, hosted->messages, XLanguage::Tr(qav::entity::basics::XRoleEntity().GetEntityName()),
        {{QStringLiteral("a parameter edited"),
          [&]() {
              PressParams(*hosted, 810, [&](XPrivilegesParamDialog* dialog) {
                  emit dialog->GetTable()->SendChange(param, QStringLiteral("size_every"), QVariant(999.0));
                  Confirm(dialog);
              });
          }},
         {QStringLiteral("添加"), [&]() { hosted->view->GetBox(101)->setChecked(true); }},
         {QStringLiteral("删除"), [&]() { hosted->view->GetBox(102)->setChecked(false); }}});
    // Also covers the checked box 101: a new grant must not be inserted for a role that does not
    // exist.
    QCOMPARE(Count("tb_role_privileges"), 0);
    QCOMPARE(Count("tb_privileges_param"), 0);
}

// The dialog refuses what it cannot edit, with the message of each case.
class TestPrivilegesParamDialogInit : public QObject
{
    Q_OBJECT
private slots:
    void refusals_data()
    {
        // An index into the array `parents` of refusals(): 0 is a null pointer, 1 a role, 2 a
        // role's grant. The data rows can thus name objects that exist only while the test runs.
        QTest::addColumn<int>("parent");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("error");
        QTest::newRow("no parent") << 0 << 809 << XLanguage::Tr(645) << true;
        // A parent of the wrong class is refused with a message put together from three texts, and
        // it is not reported as an error, unlike the other two cases.
        QTest::newRow("not a grant") << 1 << 809 << XLanguage::Tr(508) + ":" + XLanguage::Tr(1124) + XLanguage::Tr(435) << false;
        // Here the parent is a proper grant and the type alone is the reason: 101 has no
        // parameters to edit.
        QTest::newRow("no parameters") << 2 << 101 << XLanguage::Tr(645) << true;
    }
    void refusals()
    {
        QFETCH(int, parent);
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(bool, error);
        // Role and grant are never saved; they live on the stack and outlast the dialog, which is
        // declared after them and so destroyed first.
        qav::entity::basics::XRoleEntity role(ENTERPRISE, QStringLiteral("R"));
        qav::entity::basics::XRolePrivilegesEntity grant(role.GetId(), type);
        qav::core::XBaseEntity* parents[] = {nullptr, &role, &grant};
        XPrivilegesParamDialog dialog(ENTERPRISE, nullptr);
        XInfo info;
        QVERIFY(!dialog.Init(type, parents[parent], info));
        QCOMPARE(info.GetInfo(), message);
        // Info type 1 marks an error, so the comparison gives true for the first and third data
        // rows and false for the second.
        QCOMPARE(info.GetType() == 1, error);
    }
    // A second Init while rows made by the first wait to be taken is refused.
    void secondInitWithUntakenRows()
    {
        qav::entity::basics::XRolePrivilegesEntity grant(QStringLiteral("r"), 824);
        XPrivilegesParamDialog dialog(ENTERPRISE, nullptr);
        XInfo info;
        // The grant has no parameters yet, so this Init makes one row for it and holds it until it
        // is taken.
        QVERIFY(dialog.Init(824, &grant, info));
        XInfo again;
        QVERIFY(!dialog.Init(824, &grant, again));
        QCOMPARE(again.GetInfo(), XLanguage::Tr(645));
        // Taking the rows passes them to the caller, who must delete them, as the end of this test
        // does.
        const QList<XPrivilegesParamEntity*> taken = dialog.GetPrivilegesParamList();
        QCOMPARE(taken.size(), 1);
        // The row made by Init is already tied to the grant, even though nothing was edited or
        // accepted.
        QCOMPARE(taken.first()->GetRolePrivilegesId(), grant.GetId());
        QCOMPARE(taken.first()->GetEntityId(), QString());
        qDeleteAll(taken);
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    // Set here as well as in initTestCase, because the dialog tests have no such slot and build
    // their expected texts with XLanguage::Tr.
    XLanguage::LANGUAGE_TYPE = 0;
    int failed = 0;
    {
        // Runs before the other two objects, so no database has been opened by this program yet;
        // the dialog tests must do without one.
        TestPrivilegesParamDialogInit init;
        failed += QTest::qExec(&init, argc, argv);
    }
    {
        TestPrivilegesViews sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestPrivilegesViews mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_privileges_views.moc"
