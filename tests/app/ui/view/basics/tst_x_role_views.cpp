// The role table and the two check lists of user-role links, on SQLite and MariaDB, in real windows:
// role names, the save-at-once add and its refusal, the unsaved-row guard, five boxes a row, box
// changes that leave one link, links to roles outside the enterprise and the reload of the users view.
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_role_service.h"
#include "api_cpp/service/basics/x_users_role_service.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_check_box.h"
#include "ui/view/basics/x_role_users_view.h"
#include "ui/view/basics/x_role_view.h"
#include "ui/view/basics/x_users_role_view.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QAction>
#include <QDir>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::basics::XRoleEntity;
using qav::entity::basics::XUsersEntity;
using qav::entity::basics::XUsersRoleEntity;
using qav::ui::custom::XCheckBox;
using qav::ui::view::XBaseView;
using qav::ui::view::XRoleUsersView;
using qav::ui::view::XRoleView;
using qav::ui::view::XUsersRoleView;

namespace {

// Enterprise given to the views in Hosted and the default for stored roles. Tests that need an
// outsider pass "e2" instead.
const QString ENTERPRISE = QStringLiteral("e1");

// Takes ownership of the entity, which is freed whether or not the save works. An empty string
// comes back when Save refuses it, so an empty id in a test points to a fixture that was not
// written.
template <typename Service, typename Entity>
QString Store(Service& service, Entity* entity)
{
    XInfo info;
    const bool ok = service.Save(entity, false, info);
    // The id has to be copied out here, because the entity is deleted before the return.
    const QString id = ok ? entity->GetId() : QString();
    delete entity;
    return id;
}

QString StoreRole(const QString& name, const QString& enterprise = ENTERPRISE)
{
    return Store(qav::service::basics::XRoleService::GetService(), new XRoleEntity(enterprise, name));
}

QString StoreUser(const QString& name, const QString& phone)
{
    // The login name is built as "login_" plus the phone, for example login_13800000005.
    // roleUsersNameAndLinkUsers looks for that prefix to tell whether login data reached the view,
    // so the two must change together.
    return Store(qav::service::basics::XUsersService::GetService(),
                 new XUsersEntity(ENTERPRISE, QStringLiteral("login_") + phone, QString(), phone, name));
}

QString StoreLink(const QString& usersId, const QString& roleId)
{
    return Store(qav::service::basics::XUsersRoleService::GetService(), new XUsersRoleEntity(usersId, roleId));
}

using qav::test::ScreenshotPath;

// A view as the view dock hosts it: the enterprise, the privilege answer, the messages and commands.
template <typename View>
struct Hosted {
    // Owned by this struct and deleted in its destructor. The lambdas below capture the struct's
    // address, so a Hosted must stay where it was built and must not be copied.
    View* view;
    QStringList messages;
    QList<QPair<int, QMap<QString, QVariant>>> commands;
    QList<QString> refreshAsked;
    // Read at the moment the view asks, not when it is built, so a test can switch it between two
    // calls on the same view.
    bool privileged = true;
    template <typename... Args>
    explicit Hosted(Args&&... args) : view(new View(std::forward<Args>(args)...))
    {
        // The enterprise and the connections come before InitUiAndData, so loading already has an
        // enterprise and whatever the view sends during loading is answered or recorded.
        view->SetEnterpriseId(ENTERPRISE);
        // The answer goes back through the reference argument, which works because sender and
        // receiver share a thread and the slot runs inside the emit. The requested privilege types
        // are ignored, so one flag answers for whichever is asked.
        QObject::connect(view, &XBaseView::SendGetIsPrivileges, view,
                         [this](const QList<qav::core::XPT_TYPE>&, bool& result) { result = privileged; });
        QObject::connect(view, &XBaseView::SendCommandMsg, view, [this](XInfo& info) { messages << info.GetInfo(); });
        // Keeps the command type and its parameters in sending order, and drops the first
        // argument.
        QObject::connect(view, &XBaseView::SendCommand, view,
                         [this](qint32, qint32 type, const QMap<QString, QVariant>& params) {
                             commands.append({type, params});
                         });
        QObject::connect(view, &XBaseView::SendRefreshParentView, view,
                         [this](const QString& name, const QString&, const QMap<QString, QVariant>&) {
                             refreshAsked << name;
                         });
        view->resize(900, 500);
        XInfo info;
        initOk = view->InitUiAndData(info);
        view->show();
        // Simulated clicks and grabbed pictures need a window that is really on screen, so the
        // constructor waits for it.
        QTest::qWaitForWindowExposed(view);
    }
    // The body runs before the members are destroyed, so signals the view sends while it is being
    // deleted can still be appended to the lists.
    ~Hosted() { delete view; }
    // The default is set before the constructor body runs, so the result of InitUiAndData assigned
    // there is kept.
    bool initOk = false;
};

// Names in the table's row order, found by matching row ids to the view's roles. A row without a
// role, or a role without a row, adds nothing, so comparing this list checks that table and role
// list agree.
QStringList RoleNames(XRoleView* view)
{
    QStringList names;
    for (const auto* row : view->GetTable()->GetTableWidget()->GetRowList())
        for (const XRoleEntity* role : view->GetRoles())
            if (role->GetId() == row->GetEntityId())
                names << role->GetName();
    return names;
}

// Null for an empty cell and also for a cell whose widget is not a check box, so a test can use it
// to prove that a cell is free.
XCheckBox* BoxAt(QGridLayout* grid, int row, int column)
{
    QLayoutItem* item = grid->itemAtPosition(row, column);
    return item ? qobject_cast<XCheckBox*>(item->widget()) : nullptr;
}

// Compares the whole text and returns the first match in the layout's item order. Two boxes with
// equal text could not be told apart here.
XCheckBox* BoxByText(QGridLayout* grid, const QString& text)
{
    for (int i = 0; i < grid->count(); ++i)
        if (auto* box = qobject_cast<XCheckBox*>(grid->itemAt(i)->widget()))
            if (box->text() == text)
                return box;
    return nullptr;
}

// Presses an operation of a row as a user does: its own button, or its entry in the row's
// operation menu when the table merges the buttons. False when the row offers no such operation.
bool PressOperation(qav::ui::custom::XEnhanceTableWidget* table, const QString& id, const QString& text)
{
    // An id with no row, or a row with no operation holder, ends as false just like a missing
    // operation.
    auto* row = table->GetTableWidget()->GetRowByEntityId(id);
    QWidget* holder = row ? row->GetOperationBtnParentWidget() : nullptr;
    if (!holder)
        return false;
    // True means that the operation was found and pressed, not that the view carried it out.
    // Callers look at messages and commands for the outcome.
    for (QPushButton* button : holder->findChildren<QPushButton*>())
        if (button->text() == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    for (QAction* action : holder->findChildren<QAction*>())
        if (action->text() == text) {
            action->trigger();
            return true;
        }
    return false;
}

} // namespace

// Runs the same tests on the database type given to the constructor, so main makes one object per
// database. The connection stays open for the whole run, and the tables are reset between tests.
class TestRoleViews : public QObject
{
    Q_OBJECT
public:
    explicit TestRoleViews(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        // Set before a view is built, so that the views and the expected texts in the tests use
        // the same language.
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("role_views"),
                          {"XRoleEntity", "XUsersRoleEntity", "XUsersEntity", "XRolePrivilegesEntity",
                           "XUsersPrivilegesEntity", "XPrivilegesParamEntity"},
                          &why),
                 qPrintable(why));
    }
    // Qt Test calls this before each test function and before each data row. Several tests count
    // whole tables without a WHERE clause and depend on this reset.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void newRoleNames_data();
    void newRoleNames();
    void addSavesAtOnceOrNotAtAll();
    void unsavedRowsOpenNothing();
    void deletedRolesGoAtSave();
    void elevenRolesFillRowsOfFive();
    void boxChangesLeaveOneLink();
    void linksOutsideTheEnterpriseGo();
    void roleUsersNameAndLinkUsers();

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// Each row gives the names already in the list and the name the next role should get. The column
// names and types must match the QFETCH lines in newRoleNames.
void TestRoleViews::newRoleNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QStringList{} << "role1";
    QTest::newRow("two") << QStringList{"role1", "role2"} << "role3";
    // Three names are still listed, so the search starts at 3 + 1 = 4 and role4 is free.
    QTest::newRow("one of three deleted") << QStringList{"role1", "role2", "role3"} << "role4";
    // Two names start the search at 3, but role3 is taken, so it moves on to role4.
    QTest::newRow("reloaded after a deletion") << QStringList{"role1", "role3"} << "role4";
    // Names without the role prefix still count towards the size: 2 + 1 = 3.
    QTest::newRow("other names") << QStringList{"sales", "stock"} << "role3";
    // One name starts the search at 2, which is taken, so the answer is role3.
    QTest::newRow("the next number taken") << QStringList{"role2"} << "role3";
}

// The smallest number from the list's size + 1 up that no role is named with.
void TestRoleViews::newRoleNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, expected);
    QList<XRoleEntity*> roles;
    for (const QString& name : names)
        roles << new XRoleEntity(ENTERPRISE, name);
    // The answer is kept and the roles freed before comparing, because a failing QCOMPARE returns
    // from the function at once and would skip the cleanup.
    QString answer = XRoleView::NewRoleName(roles);
    qDeleteAll(roles);
    QCOMPARE(answer, expected);
}

// Add stores the role at once (with the other unsaved edits); without privilege 704 it is dropped.
void TestRoleViews::addSavesAtOnceOrNotAtAll()
{
    const QString kept = StoreRole(QStringLiteral("sales"));
    // A role of another enterprise, which must show up neither in the view nor in the counts for
    // e1.
    StoreRole(QStringLiteral("other"), QStringLiteral("e2"));
    Hosted<XRoleView> hosted(nullptr);
    QVERIFY(hosted.initOk);
    QCOMPARE(hosted.view->GetTitle(), XLanguage::Tr(281));
    QCOMPARE(RoleNames(hosted.view), QStringList{"sales"});

    // The refused add must leave no trace in either place: the view's list stays at one role and
    // the table at one row for e1.
    hosted.privileged = false;
    hosted.view->Add();
    QCOMPARE(hosted.messages.last(), XLanguage::Tr(507));
    QCOMPARE(hosted.view->GetRoles().size(), 1);
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_role WHERE enterprise_id = 'e1'").toInt(), 1);

    hosted.privileged = true;
    // An edit that is not saved yet. The next Add has to write it together with the new role,
    // which is why the stored name is checked below.
    hosted.view->PropertyChange(kept, QStringLiteral("name"), QStringLiteral("buyers"));
    hosted.view->Add();
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_role WHERE enterprise_id = 'e1'").toInt(), 2);
    // One role was listed, so the new one takes number 1 + 1 = 2.
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_role WHERE name = 'role2'").toInt(), 1);
    QCOMPARE(db_.Scalar("SELECT name FROM tb_role WHERE id = '" + kept + "'").toString(), QStringLiteral("buyers"));
    QVERIFY(!hosted.view->GetIsChanged());
    QCOMPARE(RoleNames(hosted.view), (QStringList{"buyers", "role2"}));

    // A real click on the table's add button, in a fresh view of an empty enterprise.
    QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_role")));
    // A second view is needed because the first one still holds the roles it loaded before the
    // rows were deleted.
    Hosted<XRoleView> empty(nullptr);
    QPushButton* add = nullptr;
    for (QPushButton* button : empty.view->GetTable()->findChildren<QPushButton*>())
        if (button->text() == XLanguage::Tr(76))
            add = button;
    QVERIFY(add);
    QTest::mouseClick(add, Qt::LeftButton);
    // With an empty list the numbering starts at 0 + 1. The table was emptied, so the query needs
    // no WHERE clause.
    QCOMPARE(db_.Scalar("SELECT name FROM tb_role").toString(), QStringLiteral("role1"));
    // Names longer than 50 characters cannot be typed.
    auto* editor = qobject_cast<QLineEdit*>(empty.view->GetTable()->GetTableWidget()->GetUnitByIdAndProperty(
        empty.view->GetRoles().first()->GetId(), QStringLiteral("name"))->GetWidget());
    QVERIFY(editor);
    QCOMPARE(editor->maxLength(), 50);
    const QString shot = ScreenshotPath(QStringLiteral("role_view.png"));
    // Checks that the picture can be written; its content is not compared.
    QVERIFY(empty.view->grab().save(shot));
}

// A renamed, unsaved role answers 10310 on both buttons; a stored one opens its users and privileges.
void TestRoleViews::unsavedRowsOpenNothing()
{
    const QString id = StoreRole(QStringLiteral("sales"));
    Hosted<XRoleView> hosted(nullptr);
    // Changes the name in the view without saving, which is the state both buttons must refuse.
    hosted.view->PropertyChange(id, QStringLiteral("name"), QStringLiteral("buyers"));
    // Both presses return true because the operations are on the row. The refusal shows in the two
    // messages and the empty command list.
    QVERIFY(PressOperation(hosted.view->GetTable(), id, XLanguage::Tr(285)));
    QVERIFY(PressOperation(hosted.view->GetTable(), id, XLanguage::Tr(279)));
    QCOMPARE(hosted.messages, (QStringList{XLanguage::Tr(10310), XLanguage::Tr(10310)}));
    QVERIFY(hosted.commands.isEmpty());
    hosted.view->Save();
    QVERIFY(PressOperation(hosted.view->GetTable(), id, XLanguage::Tr(285)));
    QVERIFY(PressOperation(hosted.view->GetTable(), id, XLanguage::Tr(279)));
    // The refused presses added no command, so positions 0 and 1 belong to the two presses after
    // Save, in that order.
    QCOMPARE(hosted.commands.size(), 2);
    QCOMPARE(hosted.commands.at(0).first, 703);
    QCOMPARE(hosted.commands.at(1).first, 704);
    // The command carries the role's id under curEntityId, the key the receiver of the command has
    // to read.
    QCOMPARE(hosted.commands.at(0).second, (QMap<QString, QVariant>{{QStringLiteral("curEntityId"), id}}));
}

// A deleted role leaves the table at once and the database at Save, with its links.
void TestRoleViews::deletedRolesGoAtSave()
{
    const QString a = StoreRole(QStringLiteral("a"));
    const QString b = StoreRole(QStringLiteral("b"));
    const QString user = StoreUser(QStringLiteral("Li"), QStringLiteral("13800000001"));
    // Gives the deleted role a link, so that the count of zero links after Save proves something.
    StoreLink(user, a);
    Hosted<XRoleView> hosted(nullptr);
    hosted.view->Del({a});
    QCOMPARE(RoleNames(hosted.view), QStringList{"b"});
    QVERIFY(hosted.view->GetIsChanged());
    // Both rows are still stored: Del changed the view and marked it as changed, but wrote
    // nothing.
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_role").toInt(), 2);
    hosted.view->Save();
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_role").toInt(), 1);
    QCOMPARE(db_.Scalar("SELECT id FROM tb_role").toString(), b);
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_users_role").toInt(), 0);
    // Adding after deleting one of three names the fourth.
    StoreRole(QStringLiteral("role3"));
    // Opened after role3 was stored, so that its list contains that role. The first view loaded
    // too early to know it.
    Hosted<XRoleView> again(nullptr);
    again.view->Del({b});
    again.view->Add();
    // Exactly one role3 shows that the added role did not take a name already in use, although b
    // had just been deleted from the list.
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_role WHERE name = 'role3'").toInt(), 1);
    QVERIFY(RoleNames(again.view).contains(QStringLiteral("role3")));
}

// Eleven roles: rows of five, five and one, in the roles' order; boxes of the user's roles checked.
void TestRoleViews::elevenRolesFillRowsOfFive()
{
    const QString user = StoreUser(QStringLiteral("Wang"), QStringLiteral("13800000002"));
    QStringList ids;
    for (int i = 0; i < 11; ++i)
        ids << StoreRole(QStringLiteral("r%1").arg(i));
    StoreLink(user, ids.at(3));
    auto* entity = qav::service::basics::XUsersService::GetService().Get(user);
    Hosted<XUsersRoleView> hosted(entity, nullptr);
    QVERIFY(hosted.initOk);
    QCOMPARE(hosted.view->GetTitle(), XLanguage::Tr(506) + QStringLiteral("[Wang]"));
    QGridLayout* grid = hosted.view->GetGrid();
    QCOMPARE(grid->count(), 11);
    // 11 boxes at five a row need three rows: columns 0 to 4 twice, then column 0 alone. The cell
    // at row 2, column 1 must therefore be empty.
    QCOMPARE(grid->rowCount(), 3);
    QVERIFY(BoxAt(grid, 0, 4) && BoxAt(grid, 1, 4) && BoxAt(grid, 2, 0));
    QVERIFY(!BoxAt(grid, 2, 1));
    // Walks over the whole grid instead of looking up r3 alone, so a box checked by mistake for
    // another role fails the test too.
    int checked = 0;
    for (int i = 0; i < grid->count(); ++i) {
        auto* box = qobject_cast<XCheckBox*>(grid->itemAt(i)->widget());
        if (box->isChecked()) {
            ++checked;
            // The box carries its role's id as data under roleId, apart from the text it shows.
            QCOMPARE(box->GetData(QStringLiteral("roleId")).toString(), ids.at(3));
            QCOMPARE(box->text(), QStringLiteral("r3"));
        }
    }
    QCOMPARE(checked, 1);
    // Setting the boxes while loading must not count as an edit by the user.
    QVERIFY(!hosted.view->GetIsChanged());
    const QString shot = ScreenshotPath(QStringLiteral("users_role_view.png"));
    QVERIFY(hosted.view->grab().save(shot));
}

// Check, uncheck, check leaves one link; unchecking a link made since opening writes nothing; a
// saved deletion re-checked is written again with a new id; closing asks the users view to reload.
void TestRoleViews::boxChangesLeaveOneLink()
{
    const QString user = StoreUser(QStringLiteral("Zhao"), QStringLiteral("13800000003"));
    const QString a = StoreRole(QStringLiteral("a"));
    const QString b = StoreRole(QStringLiteral("b"));
    // The id is kept to show later that checking b again makes a new link instead of bringing this
    // one back.
    const QString stored = StoreLink(user, b);
    // Lives outside the inner block because the request arrives while the view is being closed,
    // when the list inside Hosted is about to go as well.
    QList<QString> refreshAsked;
    {
        Hosted<XUsersRoleView> hosted(qav::service::basics::XUsersService::GetService().Get(user), nullptr);
        XCheckBox* boxA = BoxByText(hosted.view->GetGrid(), QStringLiteral("a"));
        XCheckBox* boxB = BoxByText(hosted.view->GetGrid(), QStringLiteral("b"));
        QVERIFY(boxA && boxB && boxB->isChecked());
        // A click without a position lands in the middle of the widget, which in a wide grid cell
        // can lie beyond the part of the check box that reacts. Five pixels from the left edge
        // hits the box itself.
        QTest::mouseClick(boxA, Qt::LeftButton, {}, QPoint(5, boxA->height() / 2));
        QTest::mouseClick(boxA, Qt::LeftButton, {}, QPoint(5, boxA->height() / 2));
        QTest::mouseClick(boxA, Qt::LeftButton, {}, QPoint(5, boxA->height() / 2));
        QVERIFY(boxA->isChecked());
        QVERIFY(hosted.view->GetIsChanged());
        // The stored link of b plus one for a. Three clicks on a, which are on, off and on, must
        // not pile up links.
        QCOMPARE(hosted.view->GetLinks().GetLinks().size(), 2);
        // b: unchecked, checked, unchecked: the stored link goes at Save.
        boxB->setChecked(false);
        boxB->setChecked(true);
        boxB->setChecked(false);
        hosted.view->Save();
        QVERIFY(!hosted.view->GetIsChanged());
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_users_role WHERE users_id = '" + user + "'").toInt(), 1);
        QCOMPARE(db_.Scalar("SELECT role_id FROM tb_users_role").toString(), a);
        // b again after the saved deletion: a new row with a new id.
        boxB->setChecked(true);
        hosted.view->Save();
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_users_role WHERE role_id = '" + b + "'").toInt(), 1);
        QVERIFY(db_.Scalar("SELECT id FROM tb_users_role WHERE role_id = '" + b + "'").toString() != stored);
        // Connected after both saves, so that what is recorded from here on comes from closing the
        // view and not from saving.
        QObject::connect(hosted.view, &XBaseView::SendRefreshParentView, hosted.view,
                         [&refreshAsked](const QString& name, const QString&, const QMap<QString, QVariant>&) {
                             refreshAsked << name;
                         });
    }
    // The block above has ended and deleted the view. Exactly one request, naming the users view,
    // is expected.
    QCOMPARE(refreshAsked, QList<QString>{QStringLiteral("qav::ui::view::XUsersView")});
    // A link made and dropped before Save writes nothing.
    StoreRole(QStringLiteral("c"));
    // Role c was stored just now, so a freshly loaded view is needed to get a box for it.
    Hosted<XUsersRoleView> hosted(qav::service::basics::XUsersService::GetService().Get(user), nullptr);
    XCheckBox* boxC = BoxByText(hosted.view->GetGrid(), QStringLiteral("c"));
    QVERIFY(boxC && !boxC->isChecked());
    boxC->setChecked(true);
    boxC->setChecked(false);
    hosted.view->Save();
    // The two links are those of a and b from the first part; c added none.
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_users_role").toInt(), 2);
}

// A link to a role of another enterprise has no box and is removed by the next Save.
void TestRoleViews::linksOutsideTheEnterpriseGo()
{
    const QString user = StoreUser(QStringLiteral("Sun"), QStringLiteral("13800000004"));
    const QString own = StoreRole(QStringLiteral("own"));
    const QString foreign = StoreRole(QStringLiteral("foreign"), QStringLiteral("e2"));
    StoreLink(user, own);
    StoreLink(user, foreign);
    Hosted<XUsersRoleView> hosted(qav::service::basics::XUsersService::GetService().Get(user), nullptr);
    // Two links are stored, but boxes come from the roles of the enterprise, so the one for own is
    // left.
    QCOMPARE(hosted.view->GetGrid()->count(), 1);
    QVERIFY(!BoxByText(hosted.view->GetGrid(), QStringLiteral("foreign")));
    // No box is touched before this Save, so the foreign link goes without an edit by the user.
    hosted.view->Save();
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_users_role").toInt(), 1);
    QCOMPARE(db_.Scalar("SELECT role_id FROM tb_users_role").toString(), own);
}

// The users of a role: namesakes told apart by phone, links written for the checked users, no
// login data read; saving needs privilege 704.
void TestRoleViews::roleUsersNameAndLinkUsers()
{
    const QString role = StoreRole(QStringLiteral("sales"));
    const QString first = StoreUser(QStringLiteral("Li"), QStringLiteral("13800000005"));
    // Same name, different phone, so the labels become Li(13800000005) and Li(13800000006), and
    // each box can be found by its text.
    const QString second = StoreUser(QStringLiteral("Li"), QStringLiteral("13800000006"));
    StoreLink(first, role);
    Hosted<XRoleUsersView> hosted(qav::service::basics::XRoleService::GetService().Get(role), nullptr);
    QVERIFY(hosted.initOk);
    QCOMPARE(hosted.view->GetTitle(), XLanguage::Tr(505) + QStringLiteral("[sales]"));
    XCheckBox* boxFirst = BoxByText(hosted.view->GetGrid(), QStringLiteral("Li(13800000005)"));
    XCheckBox* boxSecond = BoxByText(hosted.view->GetGrid(), QStringLiteral("Li(13800000006)"));
    QVERIFY(boxFirst && boxSecond);
    QVERIFY(boxFirst->isChecked() && !boxSecond->isChecked());
    // In this view the box carries the user's id under usersId, where the list of a user's roles
    // uses roleId.
    QCOMPARE(boxSecond->GetData(QStringLiteral("usersId")).toString(), second);
    // The stored login names do start with this prefix, so finding it here would mean that the
    // view had loaded them.
    for (const XUsersEntity* user : hosted.view->GetUsers())
        QVERIFY(!user->GetLoginName().startsWith(QStringLiteral("login_")));
    boxSecond->setChecked(true);
    hosted.privileged = false;
    // The refusal returns false and writes nothing, but the checked box is kept: the second
    // BeginSave writes the link without another click.
    QVERIFY(!hosted.view->BeginSave());
    QCOMPARE(hosted.messages.last(), XLanguage::Tr(507));
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_users_role").toInt(), 1);
    hosted.privileged = true;
    QVERIFY(hosted.view->BeginSave());
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_users_role WHERE role_id = '" + role + "'").toInt(), 2);
    const QString shot = ScreenshotPath(QStringLiteral("role_users_view.png"));
    QVERIFY(hosted.view->grab().save(shot));
    // Neither loading nor saving asks another view to reload. Closing is not covered, since the
    // view is deleted after this line.
    QVERIFY(hosted.refreshAsked.isEmpty());
}

// Its result is added to the failure count in the same way as that of qExec.
int RunUsersPrivilegesDetailsTests(XDataSourceType type, int argc, char** argv);

int main(int argc, char** argv)
{
    // Tells Qt's xcb platform plugin to do without OpenGL. It must be set before QApplication is
    // built, because the plugin is loaded there.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        // Each block destroys its test object before the next database starts, so the two runs do
        // not overlap.
        TestRoleViews sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
        failed += RunUsersPrivilegesDetailsTests(qav::core::XDST_SQLITE, argc, argv);
    }
    {
        TestRoleViews mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
        failed += RunUsersPrivilegesDetailsTests(qav::core::XDST_MYSQL, argc, argv);
    }
    // The sum over both databases is the exit code, so 0 means that no test failed on either.
    return failed;
}

#include "tst_x_role_views.moc"
