// The enterprise users view in real windows: the personal edition on SQLite and MariaDB (columns,
// buttons, what privilege 702 unlocks, edits, the department picker, saving) and the enterprise
// edition against the stand-in cloud service (applicants, rejections, removals, failed calls).
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_role_service.h"
#include "api_cpp/service/basics/x_users_role_service.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/jxc/x_jxc_classify_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include "core/x_network.h"
#include "service/network/x_base_network_service.h"
#include "ui/dialog/jxc/x_select_department_dialog.h"
#include "ui/view/basics/x_users_view.h"
#include "x_modal_answers.h"
#include "x_test_cloud_server.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::basics::XUsersEntity;
using qav::ui::custom::XModalHook;
using qav::ui::custom::XTableUnit;
using qav::ui::view::XBaseView;
using qav::ui::view::XUsersView;

namespace {

const QString ENTERPRISE = QStringLiteral("e1");
const QString APPLY = QStringLiteral("/client_c/applyToEnterprise/");

// Takes ownership of the entity: it is deleted after the save in both cases, and only its id
// survives. An empty id means the save failed.
template <typename Service, typename Entity>
QString Store(Service& service, Entity* entity)
{
    XInfo info;
    const bool ok = service.Save(entity, false, info);
    const QString id = ok ? entity->GetId() : QString();
    delete entity;
    return id;
}

// Builds a user whose login name comes from the last four digits of the phone: 13800000002 gives
// login0002. Phones in one test should therefore differ in those digits. An empty enterprise makes
// a user who belongs to none, which is how the applicants are set up.
QString StoreUser(const QString& name, const QString& phone, const QString& userNo = QString(),
                  const QString& enterprise = ENTERPRISE)
{
    // The password is the fixed word "digest", so tests can tell whether the view loaded it and
    // whether a save left it alone.
    auto* user = new XUsersEntity(enterprise, QStringLiteral("login") + phone.right(4), QStringLiteral("digest"), phone, name);
    user->SetUserNo(userNo);
    return Store(qav::service::basics::XUsersService::GetService(), user);
}

using qav::test::ScreenshotPath;

// The users view as the dispatcher and the view dock host it.
struct HostedUsers {
    // Created without a parent and deleted by the destructor. The connected lambdas capture this
    // struct, so it must stay where it was built and not be copied.
    XUsersView* view;
    QStringList messages;
    QList<QPair<int, QString>> commands;
    int countRefreshes = 0;
    // Read each time the view asks about privileges, so a test can withdraw the privilege midway.
    // Cells already built keep their state until the rows are built again.
    bool privileged = true;
    // The signals are connected before InitUiAndData, so questions and messages sent while the
    // rows are loading already reach the handlers. Client type 1 is the personal edition in these
    // tests and 2 the enterprise edition.
    HostedUsers(int clientType, const QString& adminId)
        : view(new XUsersView(clientType, adminId, nullptr))
    {
        view->SetEnterpriseId(ENTERPRISE);
        QObject::connect(view, &XBaseView::SendGetIsPrivileges, view,
                         [this](const QList<qav::core::XPT_TYPE>& list, bool& result) {
                             // Only a question about exactly privilege 702 gets a yes; any other
                             // list, or a longer one containing 702, gets a no. The answer goes
                             // back through the reference, so the handler has to run during the
                             // emit.
                             result = privileged && list == QList<qav::core::XPT_TYPE>{702};
                         });
        QObject::connect(view, &XBaseView::SendCommandMsg, view, [this](XInfo& info) { messages << info.GetInfo(); });
        QObject::connect(view, &XBaseView::SendCommand, view,
                         [this](qint32 origin, qint32 type, const QMap<QString, QVariant>& params) {
                             // Only commands with origin 6 are recorded, as pairs of command type
                             // and entity id. A command without curEntityId is recorded with an
                             // empty id.
                             if (origin == 6)
                                 commands.append({type, params.value(QStringLiteral("curEntityId")).toString()});
                         });
        QObject::connect(view, &XUsersView::RefreshApplyToEnterpriseCount, view, [this]() { ++countRefreshes; });
        view->resize(1200, 500);
        XInfo info;
        // The result is kept for the test to check, because QVERIFY reports failure by returning
        // from the function it stands in.
        initOk = view->InitUiAndData(info);
        view->show();
        QTest::qWaitForWindowExposed(view);
    }
    ~HostedUsers() { delete view; }
    // The default is applied before the constructor body runs, so the value assigned there is the
    // one that stays.
    bool initOk = false;

    qav::ui::custom::XTableWidget* Grid() const { return view->GetTable()->GetTableWidget(); }
    // Columns in the personal edition: 0 operations, 1 name, 2 staff number, 3 department, 4
    // roles, 5 login name, 6 phone. The enterprise edition has six columns, and the tests read
    // only 0 to 3 there.
    XTableUnit* Cell(const QString& id, int column) const { return qav::test::TableCell(Grid(), id, column); }
    QString Text(const QString& id, int column) const { return qav::test::TableText(Grid(), id, column); }
    QStringList RowIds() const { return qav::test::TableRowIds(Grid()); }
    // Collects the number shown by each row in the order of the row list, so a test can see
    // whether numbering has gaps.
    QStringList Numbers() const
    {
        QStringList numbers;
        for (const auto* row : Grid()->GetRowList())
            numbers << row->GetNum();
        return numbers;
    }
    // The real push button with `text` in the row's operation or department cell.
    QPushButton* Button(const QString& id, int column, const QString& text) const
    {
        XTableUnit* unit = Cell(id, column);
        if (!unit || !unit->GetWidget())
            return nullptr;
        // Up to the cell's own widget on the grid, then its buttons.
        QWidget* holder = qobject_cast<QWidget*>(unit->GetWidget());
        // The cell's widget may be nested in a container that also holds the buttons. The climb
        // stops at the direct child of the viewport, or at null if the widget isn't below the
        // viewport.
        while (holder && holder->parentWidget() != Grid()->viewport())
            holder = holder->parentWidget();
        if (!holder)
            return nullptr;
        // The whole caption has to match: the details button's caption begins with the full
        // caption of the privileges or user button next to it, so a search by part of the text
        // could return the wrong one.
        for (QPushButton* button : holder->findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }
};

// The stand-in cloud service, linked for the enterprise edition.
struct LinkedCloud {
    // Members are destroyed in reverse order: the network goes first, then the server, and the
    // directory it was started with last.
    QTemporaryDir dir;
    qav::test::XTestCloudServer server;
    std::unique_ptr<qav::core::XNetwork> network;
    // Starts the server and then points the global root address and the shared network object at
    // it. False means the server didn't start or the test link failed. Tests call it before
    // creating the view.
    bool Start()
    {
        if (!server.Start(dir.path()))
            return false;
        // The address is known only once the server runs, and it is set before the network object
        // is created and initialised.
        qav::core::ROOT_URL = server.GetRootUrl();
        network = std::make_unique<qav::core::XNetwork>(nullptr);
        network->AppendDefUrlParam(QStringLiteral("clientType"), QStringLiteral("2"));
        network->Init();
        qav::service::network::XBaseNetworkService::X_NETWORK = network.get();
        // Requests made while linking are dropped, so later counts cover only what the test itself
        // causes.
        server.ClearRequests();
        return network->GetIsTestLink();
    }
    // Sets the reply for one list operation: a successful result with the given ids. An empty list
    // is a valid answer meaning nobody applied or was rejected.
    void Ids(const QString& operation, const QStringList& ids)
    {
        server.SetReply(APPLY + operation,
                        QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("list"), QJsonArray::fromStringList(ids)}});
    }
    // The globals are reset in the destructor body, which runs before the members are destroyed,
    // so the shared pointer never outlives its network object.
    ~LinkedCloud()
    {
        qav::service::network::XBaseNetworkService::X_NETWORK = nullptr;
        qav::core::ROOT_URL.clear();
    }
};

} // namespace

class TestUsersView : public QObject
{
    Q_OBJECT
public:
    explicit TestUsersView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        // Set once before any text is looked up, so expected and shown captions come from the same
        // language.
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("users_view"),
                          {"XUsersEntity", "XRoleEntity", "XUsersRoleEntity", "XRolePrivilegesEntity",
                           "XUsersPrivilegesEntity", "XPrivilegesParamEntity", "XJxcClassifyEntity"},
                          &why),
                 qPrintable(why));
    }
    // Runs before each test function and before each data row of the refresh test. The tests reuse
    // the same names and phones, so they depend on starting from a reset database.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void personalEditionRows();
    void privilegeUnlocksEditing();
    void editsAndDepartmentAreSaved();
    // Qt Test pairs this with the function of the same name without the suffix and runs that
    // function once for each row.
    void refreshAsksAboutUnsavedEdits_data();
    void refreshAsksAboutUnsavedEdits();
    void enterpriseEditionJoinRequests();
    void failedCloudCallsKeepTheChoice();
    void rejectionRecordsNeedThePrivilege();

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// Personal edition: every member with the three buttons, no tags, the login-name column, roles and
// departments; ordered by staff number; the buttons open the user's roles, privileges and details.
void TestUsersView::personalEditionRows()
{
    const QString admin = StoreUser(QStringLiteral("Boss"), QStringLiteral("13800000001"), QStringLiteral("A01"));
    const QString li = StoreUser(QStringLiteral("Li"), QStringLiteral("13800000002"), QStringLiteral("A02"));
    // The stranger's staff number A00 sorts before A01, so a missing enterprise filter would put
    // this row first in the list checked below.
    StoreUser(QStringLiteral("Stranger"), QStringLiteral("13800000003"), QStringLiteral("A00"), QStringLiteral("e2"));
    auto& roles = qav::service::basics::XRoleService::GetService();
    const QString sales = Store(roles, new qav::entity::basics::XRoleEntity(ENTERPRISE, QStringLiteral("sales")));
    const QString stock = Store(roles, new qav::entity::basics::XRoleEntity(ENTERPRISE, QStringLiteral("stock")));
    auto& links = qav::service::basics::XUsersRoleService::GetService();
    Store(links, new qav::entity::basics::XUsersRoleEntity(li, sales));
    Store(links, new qav::entity::basics::XUsersRoleEntity(li, stock));
    auto* department = new qav::entity::jxc::XJxcClassifyEntity(ENTERPRISE, QStringLiteral("Dev"), QString(), 2);
    const QString dev = Store(qav::service::jxc::XJxcClassifyService::GetService(), department);
    // The department is written straight into the table because the user entity was already saved
    // and deleted. It has to happen before the view loads its rows.
    QVERIFY(db_.Exec("UPDATE tb_users SET department_id = '" + dev + "' WHERE id = '" + li + "'"));

    HostedUsers hosted(1, admin);
    QVERIFY(hosted.initOk);
    QCOMPARE(hosted.view->GetTitle(), XLanguage::Tr(280));
    QStringList captions;
    for (const auto& column : hosted.Grid()->GetColumnList())
        captions << column.GetName();
    QCOMPARE(captions, (QStringList{XLanguage::Tr(78), XLanguage::Tr(282), XLanguage::Tr(884) + XLanguage::Tr(827),
                                    XLanguage::Tr(1364) + XLanguage::Tr(1361), XLanguage::Tr(284), XLanguage::Tr(147),
                                    XLanguage::Tr(283)}));
    QCOMPARE(hosted.RowIds(), (QStringList{admin, li}));
    const QString buttons = XLanguage::Tr(279) + "," + XLanguage::Tr(284) + "," + XLanguage::Tr(279) + XLanguage::Tr(671);
    QCOMPARE(hosted.Text(admin, 0), buttons);
    QCOMPARE(hosted.Cell(admin, 0)->GetStyle(), qav::ui::custom::XTUS_Button);
    QCOMPARE(hosted.Text(admin, 1), QStringLiteral("Boss"));
    QCOMPARE(hosted.Text(li, 3), QStringLiteral("[Dev]"));
    QCOMPARE(hosted.Text(admin, 3), QString());
    // The order in which the roles are joined isn't part of the check, so the names are sorted
    // before comparing.
    QStringList roleNames = hosted.Text(li, 4).split(',');
    roleNames.sort();
    QCOMPARE(roleNames, (QStringList{"sales", "stock"}));
    QCOMPARE(hosted.Text(li, 5), QStringLiteral("login0002"));
    QCOMPARE(hosted.Text(li, 6), QStringLiteral("13800000002"));
    // The users held by the view must not carry the stored password; finding "digest" here would
    // mean the column had been loaded.
    for (const XUsersEntity* user : hosted.view->GetUsers())
        QVERIFY(user->GetLoginPassword() != QStringLiteral("digest"));

    // The roles are opened with a real click, the other two through Operation. The three commands
    // are 705 for roles, 706 and 707 for the other two captions.
    QPushButton* roleButton = hosted.Button(li, 0, XLanguage::Tr(284));
    QVERIFY(roleButton);
    QTest::mouseClick(roleButton, Qt::LeftButton);
    hosted.view->Operation(XLanguage::Tr(279), {li});
    hosted.view->Operation(XLanguage::Tr(279) + XLanguage::Tr(671), {li});
    // An empty selection must do nothing, so this call adds no fourth command to the list compared
    // next.
    hosted.view->Operation(XLanguage::Tr(284), {});
    QCOMPARE(hosted.commands, (QList<QPair<int, QString>>{{705, li}, {706, li}, {707, li}}));
    // Save never asks the cloud service here and refreshes the ribbon count even without changes.
    hosted.view->Save();
    QCOMPARE(hosted.countRefreshes, 1);
    const QString shot = ScreenshotPath(QStringLiteral("users_view_personal.png"));
    QVERIFY(hosted.view->grab().save(shot));
}

// Without privilege 702 the staff number is read-only and the department has no select button;
// typed texts are bounded by the columns' limits.
void TestUsersView::privilegeUnlocksEditing()
{
    const QString li = StoreUser(QStringLiteral("Li"), QStringLiteral("13800000002"));
    {
        // The inner scope destroys the privileged view before the second one is created, so the
        // two don't exist side by side.
        HostedUsers hosted(1, QString());
        QVERIFY(hosted.Cell(li, 2)->GetIsEdit());
        QCOMPARE(hosted.Cell(li, 3)->GetStyle(), qav::ui::custom::XTUS_SelectBtn);
        // Each pair is a column and its longest text: 50 characters for the staff number, 20 for
        // the login name and 15 for the phone.
        const QList<QPair<int, int>> limits{{2, 50}, {5, 20}, {6, 15}};
        for (const auto& limit : limits) {
            auto* editor = qobject_cast<QLineEdit*>(hosted.Cell(li, limit.first)->GetWidget());
            QVERIFY2(editor, qPrintable(QString::number(limit.first)));
            QCOMPARE(editor->maxLength(), limit.second);
        }
    }
    HostedUsers hosted(1, QString());
    hosted.privileged = false;
    // The cells were built while the privilege was still granted; paging builds them again with
    // the new answer.
    hosted.view->Paging();
    QVERIFY(!hosted.Cell(li, 2)->GetIsEdit());
    QCOMPARE(hosted.Cell(li, 3)->GetStyle(), qav::ui::custom::XTUS_Normal);
    // The login name stays editable without the privilege, so the restriction covers single
    // columns and not the whole row.
    QVERIFY(hosted.Cell(li, 5)->GetIsEdit());
    // The change is passed in directly, past the read-only cell, to show that saving checks the
    // privilege itself and doesn't rely on the locked editor.
    hosted.view->PropertyChange(li, QStringLiteral("user_no"), QStringLiteral("B7"));
    QVERIFY(!hosted.view->BeginSave());
    QCOMPARE(hosted.messages.last(), XLanguage::Tr(507));
    // A null column and an empty one both read as an empty string here, so the check holds as long
    // as B7 was not stored.
    QCOMPARE(db_.Scalar("SELECT user_no FROM tb_users WHERE id = '" + li + "'").toString(), QString());
}

// A typed staff number and a department chosen in the picker (with its parents in the cell) are
// stored by Save; a cancelled picker changes nothing.
void TestUsersView::editsAndDepartmentAreSaved()
{
    const QString li = StoreUser(QStringLiteral("Li"), QStringLiteral("13800000002"));
    auto& classify = qav::service::jxc::XJxcClassifyService::GetService();
    auto* root = new qav::entity::jxc::XJxcClassifyEntity(ENTERPRISE, QStringLiteral("Head"), QString(), 2);
    // Read before Store, which deletes the entity. The child needs this id as its parent.
    const QString rootId = root->GetId();
    Store(classify, root);
    auto* child = new qav::entity::jxc::XJxcClassifyEntity(ENTERPRISE, QStringLiteral("Dev"), QString(), 2);
    child->SetParentId(rootId);
    const QString devId = Store(classify, child);

    HostedUsers hosted(1, QString());
    auto* editor = qobject_cast<QLineEdit*>(hosted.Cell(li, 2)->GetWidget());
    QVERIFY(editor);
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("N9"));
    // Return finishes the edit; the view is then expected to report unsaved changes.
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(hosted.view->GetIsChanged());

    QPushButton* select = hosted.Button(li, 3, QStringLiteral("..."));
    QVERIFY(select);
    // The hook captures this by reference, so one hook serves both rounds: first the picker is
    // cancelled, then confirmed.
    bool cancel = true;
    QString shownTitle;
    // Installed before the click because the picker is modal and the click wouldn't return until
    // it is closed. The hook answers from inside the dialog, and lets any other modal object pass
    // with an empty QVariant.
    XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
        auto* dialog = qobject_cast<qav::ui::dialog::XSelectDepartmentDialog*>(request.object);
        if (!dialog)
            return QVariant();
        shownTitle = dialog->windowTitle();
        // The department is selected in both rounds, so the cancelled one shows that a selection
        // alone changes nothing until it is confirmed.
        for (auto* item : dialog->GetTree()->GetItemList())
            if (item->GetId() == devId)
                dialog->TreeItemClicked(item, 0);
        QTest::mouseClick(cancel ? dialog->GetNoBtn() : dialog->GetYesBtn(), Qt::LeftButton);
        return QVariant();
    });
    QTest::mouseClick(select, Qt::LeftButton);
    QCOMPARE(shownTitle, XLanguage::Tr(23) + XLanguage::Tr(1361));
    QVERIFY(hosted.view->GetUsers().first()->GetDepartmentId() != devId);
    cancel = false;
    // The button is looked up again, not reused, so the test doesn't depend on the cell surviving
    // the first round.
    QTest::mouseClick(hosted.Button(li, 3, QStringLiteral("...")), Qt::LeftButton);
    QCOMPARE(hosted.view->GetUsers().first()->GetDepartmentId(), devId);
    auto* label = qobject_cast<QLabel*>(hosted.Cell(li, 3)->GetWidget());
    QVERIFY(label);
    // The label may hold the arrow as plain text or escaped for rich text; both count as the path
    // from parent to child.
    QVERIFY2(label->text().contains(QStringLiteral("[Head]-&gt;[Dev]")) || label->text().contains(QStringLiteral("[Head]->[Dev]")),
             qPrintable(label->text()));
    QVERIFY(hosted.view->BeginSave());
    QCOMPARE(db_.Scalar("SELECT user_no FROM tb_users WHERE id = '" + li + "'").toString(), QStringLiteral("N9"));
    QCOMPARE(db_.Scalar("SELECT department_id FROM tb_users WHERE id = '" + li + "'").toString(), devId);
    // The view works without the stored password, so saving a user must leave that column
    // untouched and not write back the view's own value.
    QCOMPARE(db_.Scalar("SELECT login_password FROM tb_users WHERE id = '" + li + "'").toString(), QStringLiteral("digest"));
    // Right after picking, the cell shows the path [Head]->[Dev]; once the rows are read again it
    // shows only the user's own department, [Dev].
    hosted.view->SubViewAskRefresh({});
    QCOMPARE(hosted.Text(li, 3), QStringLiteral("[Dev]"));
    QCOMPARE(hosted.Text(li, 2), QStringLiteral("N9"));
}

// A refresh asked for by another view, over a typed staff number not saved: the question about
// unsaved changes comes first; 取消 keeps the edit, 继续 reads the stored rows, 保存 stores it first.
void TestUsersView::refreshAsksAboutUnsavedEdits_data()
{
    // answer is the caption of the button to click, shown the staff number the view holds
    // afterwards, and stored the one in the database.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");
    QTest::newRow("cancel keeps the edit") << XLanguage::Tr(16) << QStringLiteral("N9") << QString();
    // Both values are empty because the user was saved without a staff number: the typed N9 is
    // dropped and the stored blank comes back.
    QTest::newRow("continue reads what is stored") << XLanguage::Tr(947) << QString() << QString();
    QTest::newRow("save stores it first") << XLanguage::Tr(41) << QStringLiteral("N9") << QStringLiteral("N9");
}

void TestUsersView::refreshAsksAboutUnsavedEdits()
{
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    const QString li = StoreUser(QStringLiteral("Li"), QStringLiteral("13800000002"));
    HostedUsers hosted(1, QString());
    auto* editor = qobject_cast<QLineEdit*>(hosted.Cell(li, 2)->GetWidget());
    QVERIFY(editor);
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("N9"));
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(hosted.view->GetIsChanged());
    QStringList asked;
    // Clicks the button with the given caption and collects the text of each question asked. It is
    // installed after the edit and before the refresh, which raises the question.
    XModalHook::Scope hook(qav::test::ClickBoxButton(answer, &asked));
    hosted.view->SubViewAskRefresh({});
    // Comparing the whole list also proves that the question came exactly once.
    QCOMPARE(asked, QStringList{XLanguage::Tr(10310)});
    QCOMPARE(hosted.Text(li, 2), shown);
    // The cell and the entity behind it must agree; otherwise a later save could store something
    // other than what is shown.
    QCOMPARE(hosted.view->GetUsers().first()->GetUserNo(), shown);
    QCOMPARE(db_.Scalar("SELECT user_no FROM tb_users WHERE id = '" + li + "'").toString(), stored);
}

// Enterprise edition: tags and buttons per join state, the hidden rejected applicants, approval,
// rejection and removal sent by Save, and the ribbon count after every Save.
void TestUsersView::enterpriseEditionJoinRequests()
{
    const QString admin = StoreUser(QStringLiteral("Boss"), QStringLiteral("13800000001"), QStringLiteral("A01"));
    const QString member = StoreUser(QStringLiteral("Li"), QStringLiteral("13800000002"), QStringLiteral("A02"));
    // Applicants are stored without an enterprise. Nothing in their own row marks them as
    // applicants; that comes from the id lists of the cloud service.
    const QString applicant = StoreUser(QStringLiteral("New"), QStringLiteral("13800000004"), QString(), QString());
    const QString second = StoreUser(QStringLiteral("Other"), QStringLiteral("13800000005"), QString(), QString());
    const QString rejected = StoreUser(QStringLiteral("Gone"), QStringLiteral("13800000006"), QString(), QString());
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    // The replies are set before the view is created, because it already needs both lists when it
    // loads its rows.
    cloud.Ids(QStringLiteral("getApplyIdList"), {applicant, second});
    cloud.Ids(QStringLiteral("getRejectIdList"), {rejected});
    cloud.server.SetReply(APPLY + QStringLiteral("adoptOrRejectApply"), QJsonObject{{QStringLiteral("result"), true}});

    HostedUsers hosted(2, admin);
    QCOMPARE(hosted.Grid()->GetColumnList().size(), 6);
    // Members come first in staff number order, then the applicants. The rejected one is left out,
    // so four of the five stored users are shown.
    QCOMPARE(hosted.RowIds(), (QStringList{admin, member, applicant, second}));
    QCOMPARE(hosted.Numbers(), (QStringList{"1", "2", "3", "4"}));
    const QString three = XLanguage::Tr(279) + "," + XLanguage::Tr(284) + "," + XLanguage::Tr(279) + XLanguage::Tr(671);
    // The administrator has no removal button, while the ordinary member has the same three
    // buttons followed by removal.
    QCOMPARE(hosted.Text(admin, 0), three);
    QCOMPARE(hosted.Text(admin, 1), "Boss[" + XLanguage::Tr(142) + "]");
    QCOMPARE(hosted.Text(member, 0), three + "," + XLanguage::Tr(981));
    QCOMPARE(hosted.Text(member, 1), QStringLiteral("Li"));
    QCOMPARE(hosted.Text(applicant, 0), XLanguage::Tr(955) + "," + XLanguage::Tr(956));
    QCOMPARE(hosted.Text(applicant, 1), "New[" + XLanguage::Tr(954) + "]");
    // The privilege is granted here, so it is the applicant's state that locks the staff number
    // and hides the department button.
    QVERIFY(!hosted.Cell(applicant, 2)->GetIsEdit());
    QCOMPARE(hosted.Cell(applicant, 3)->GetStyle(), qav::ui::custom::XTUS_Normal);
    // Applicants come with the members' columns only: no password digest of a stranger.
    for (const XUsersEntity* user : hosted.view->GetUsers())
        QVERIFY(user->GetLoginPassword() != QStringLiteral("digest"));

    // Rejected applicants show behind the extend function and keep their place in the numbering.
    hosted.view->ExtendBtn(XLanguage::Tr(958), {});
    QCOMPARE(hosted.RowIds().last(), rejected);
    QCOMPARE(hosted.Numbers().last(), QStringLiteral("5"));
    QCOMPARE(hosted.Text(rejected, 0), XLanguage::Tr(1433));
    QCOMPARE(hosted.Text(rejected, 1), "Gone[" + XLanguage::Tr(959) + "]");
    // The same call works as a switch: the first shows the rejected applicants, the second hides
    // them again.
    hosted.view->ExtendBtn(XLanguage::Tr(958), {});
    QVERIFY(!hosted.RowIds().contains(rejected));

    // Approve one, reject the other, remove the member (cancelled once, then confirmed).
    QTest::mouseClick(hosted.Button(applicant, 0, XLanguage::Tr(955)), Qt::LeftButton);
    // The asterisk marks a choice that is not sent yet. The row loses its buttons at the same
    // time, so the choice can't be made twice.
    QCOMPARE(hosted.Text(applicant, 1), "New[" + XLanguage::Tr(884) + "*]");
    QCOMPARE(hosted.Text(applicant, 0), QString());
    hosted.view->Operation(XLanguage::Tr(956), {second});
    QCOMPARE(hosted.Text(second, 1), "Other[" + XLanguage::Tr(959) + "*]");
    // The hook returns this number as the result of the question box: 1 leaves the member as is, 0
    // confirms the removal.
    int answer = 1;
    QString question;
    XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
        if (auto* box = qobject_cast<QMessageBox*>(request.object))
            question = box->text();
        return answer;
    });
    hosted.view->Operation(XLanguage::Tr(981), {member});
    QCOMPARE(question, XLanguage::Tr(10250));
    // After the declined question the name carries no tag, so nothing was marked for the next
    // save.
    QCOMPARE(hosted.Text(member, 1), QStringLiteral("Li"));
    answer = 0;
    QTest::mouseClick(hosted.Button(member, 0, XLanguage::Tr(981)), Qt::LeftButton);
    QCOMPARE(hosted.Text(member, 1), "Li[" + XLanguage::Tr(959) + "*]");
    QVERIFY(hosted.view->GetIsChanged());

    // Dropping the requests made while loading lets the indexes below start at the first one sent
    // by the save.
    cloud.server.ClearRequests();
    QVERIFY(hosted.view->BeginSave());
    const auto requests = cloud.server.GetRequests(APPLY + QStringLiteral("adoptOrRejectApply"));
    // One request goes out per marked row, in row order: the member, then the two applicants. A
    // removal is sent as a refusal, with isAdopt false, just like a rejection.
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests.at(0).Field(QStringLiteral("applyUsersId")), member);
    QCOMPARE(requests.at(0).Field(QStringLiteral("isAdopt")), QStringLiteral("false"));
    QCOMPARE(requests.at(1).Field(QStringLiteral("applyUsersId")), applicant);
    QCOMPARE(requests.at(1).Field(QStringLiteral("isAdopt")), QStringLiteral("true"));
    QCOMPARE(requests.at(2).Field(QStringLiteral("applyUsersId")), second);
    // The removal must also reach the local table; a null enterprise or any value other than this
    // one is accepted.
    QVERIFY(db_.Scalar("SELECT enterprise_id FROM tb_users WHERE id = '" + member + "'").isNull()
            || db_.Scalar("SELECT enterprise_id FROM tb_users WHERE id = '" + member + "'").toString() != ENTERPRISE);
    QCOMPARE(hosted.countRefreshes, 1);
    // Approved: a member now; rejected and removed: hidden rejected applicants.
    QCOMPARE(hosted.Text(applicant, 0), three + "," + XLanguage::Tr(981));
    QVERIFY(!hosted.RowIds().contains(second));
    QVERIFY(!hosted.RowIds().contains(member));
    hosted.view->Save();
    QCOMPARE(hosted.countRefreshes, 2);
    // A save without pending choices still refreshes the ribbon count but sends nothing, so the
    // number of requests stays at three.
    QCOMPARE(cloud.server.GetRequests(APPLY + QStringLiteral("adoptOrRejectApply")).size(), 3);
    hosted.view->ExtendBtn(XLanguage::Tr(958), {});
    const QString shot = ScreenshotPath(QStringLiteral("users_view_enterprise.png"));
    QVERIFY(hosted.view->grab().save(shot));
}

// A refused, failed or malformed answer keeps the "*" choice with the message; the next Save sends it
// again and then succeeds.
void TestUsersView::failedCloudCallsKeepTheChoice()
{
    const QString admin = StoreUser(QStringLiteral("Boss"), QStringLiteral("13800000001"));
    const QString applicant = StoreUser(QStringLiteral("New"), QStringLiteral("13800000004"), QString(), QString());
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    cloud.Ids(QStringLiteral("getApplyIdList"), {applicant});
    cloud.Ids(QStringLiteral("getRejectIdList"), {});
    HostedUsers hosted(2, admin);
    // The choice is made once, before the loop, and has to survive all three failing saves.
    hosted.view->Operation(XLanguage::Tr(956), {applicant});
    const QString path = APPLY + QStringLiteral("adoptOrRejectApply");
    // The three modes stand for a service that answers no, one whose call fails and one whose
    // answer can't be read.
    for (const auto mode : {qav::test::XCloudMode::ResultFalse, qav::test::XCloudMode::Fail,
                            qav::test::XCloudMode::Malformed}) {
        cloud.server.SetPathMode(path, mode);
        // Cleared in each round so that a message left from the previous failure can't satisfy the
        // check.
        hosted.messages.clear();
        hosted.view->Save();
        QCOMPARE(hosted.Text(applicant, 1), "New[" + XLanguage::Tr(959) + "*]");
        // A refusal passes on the service's own message, while the other two modes give the view's
        // general error text. The filter looks for part of a message, so text around it doesn't
        // matter.
        QVERIFY(!hosted.messages.filter(mode == qav::test::XCloudMode::ResultFalse
                                            ? QStringLiteral("stand-in refused the request")
                                            : XLanguage::Tr(645)).isEmpty());
    }
    cloud.server.ClearPathModes();
    cloud.server.SetReply(path, QJsonObject{{QStringLiteral("result"), true}});
    hosted.view->Save();
    QVERIFY(!hosted.RowIds().contains(applicant));
    // After success the user stays in the view's list with state 2, rejected; only the row is
    // hidden.
    QCOMPARE(hosted.view->GetUsers().last()->GetApplyToEnterpriseState(), 2);
    // Three failed saves and one successful save send one request each, so four in total. The
    // ribbon count is refreshed as often, failures included.
    QCOMPARE(cloud.server.GetRequests(path).size(), 4);
    QCOMPARE(hosted.countRefreshes, 4);
}

// Deleting a rejection acts at once but needs privilege 702; a refusal by the service keeps the row.
void TestUsersView::rejectionRecordsNeedThePrivilege()
{
    const QString admin = StoreUser(QStringLiteral("Boss"), QStringLiteral("13800000001"));
    const QString rejected = StoreUser(QStringLiteral("Gone"), QStringLiteral("13800000006"), QString(), QString());
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    cloud.Ids(QStringLiteral("getApplyIdList"), {});
    cloud.Ids(QStringLiteral("getRejectIdList"), {rejected});
    const QString path = APPLY + QStringLiteral("delRejectApply");
    HostedUsers hosted(2, admin);
    // The rejected row is hidden at first and has to be shown before its button can be found and
    // clicked.
    hosted.view->ExtendBtn(XLanguage::Tr(958), {});
    // The rows aren't built again here: the privilege is asked for when the operation runs, so
    // withdrawing it takes effect at once.
    hosted.privileged = false;
    hosted.view->Operation(XLanguage::Tr(1433), {rejected});
    QCOMPARE(hosted.messages.last(), XLanguage::Tr(507));
    // The check comes before the call, so without the privilege the service isn't contacted at
    // all.
    QVERIFY(cloud.server.GetRequests(path).isEmpty());
    hosted.privileged = true;
    cloud.server.SetPathMode(path, qav::test::XCloudMode::ResultFalse);
    hosted.view->Operation(XLanguage::Tr(1433), {rejected});
    QVERIFY(hosted.messages.last().contains(QStringLiteral("stand-in refused the request")));
    QVERIFY(hosted.RowIds().contains(rejected));
    cloud.server.ClearPathModes();
    cloud.server.SetReply(path, QJsonObject{{QStringLiteral("result"), true}});
    QTest::mouseClick(hosted.Button(rejected, 0, XLanguage::Tr(1433)), Qt::LeftButton);
    // The refused attempt and the successful one make two; the attempt without the privilege added
    // none.
    QCOMPARE(cloud.server.GetRequests(path).size(), 2);
    QCOMPARE(cloud.server.GetRequests(path).last().Field(QStringLiteral("applyUsersId")), rejected);
    QVERIFY(!hosted.RowIds().contains(rejected));
    // Only the administrator is left: the entry is gone from the list itself, unlike a rejection
    // made by a save, which is merely hidden.
    QCOMPARE(hosted.view->GetUsers().size(), 1);
    // The deletion took effect immediately, so it leaves nothing for a later save.
    QVERIFY(!hosted.view->GetIsChanged());
}

// Runs the whole set once per database. Each run has its own test object in its own scope, so the
// first is destroyed before the second is created.
int main(int argc, char** argv)
{
    // Turns off the OpenGL integration of the xcb platform plugin. It has to be set before
    // QApplication is created, because the plugin reads it when it loads.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestUsersView sqlite(qav::core::XDST_SQLITE);
        // qExec returns the number of failed tests, or a nonzero value on other errors. Adding the
        // results lets the second run go ahead even if the first one failed.
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestUsersView mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    // Zero means that both runs passed, which is what a test runner reads as success.
    return failed;
}

#include "tst_x_users_view.moc"
