// Tests of the user centre: what a signed-in and a signed-out user see, the enterprise and privilege
// tabs from a seeded database, saving the account over the stand-in cloud service (checks, what is
// sent, failures), the verification-code count-down and the service-centre switches.
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "resources/x_app_resources.h"
#include "ui/dialog/x_user_center_dialog.h"
#include "x_application.h"
#include "x_dialog_test_cloud.h"
#include "x_test_database.h"
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::entity::basics::XPrivilegesParamEntity;
using qav::entity::basics::XUsersEntity;
using qav::entity::basics::XUsersPrivilegesEntity;
using qav::entity::customer::XEnterpriseEntity;
using qav::test::XCloudMode;
using qav::test::XDialogTestCloud;
using qav::ui::custom::XModalHook;
using qav::ui::dialog::XUserCenterDialog;

// Drives the user centre dialog as a person would, by filling its fields and clicking its buttons,
// then checks the widgets, the in-memory user and the requests that reached the test cloud. Before
// each test row the fixture empties the database and publishes a new user and enterprise through
// X_APPLICATION, so these must be set up before a dialog is built. Tests that send something start
// an XDialogTestCloud first and declare it before the dialog, so that the dialog is destroyed
// while the client still exists. Clicks return only when the request has ended, which is why
// results are compared without waiting.
Q_DECLARE_METATYPE(XCloudMode)

namespace {
// The tests both set the server's behaviour and count requests by these exact paths, so a changed
// path in the service must be changed here too.
const QString UPDATE_PATH = QStringLiteral("/client_c/user/updateNameAndLoginNameAndPhone");
const QString CODE_PATH = QStringLiteral("/client_c/login/sendVeriCode");

// The texts of a form layout's rows as "caption=value".
QStringList FormRows(QWidget* tab)
{
    QStringList rows;
    // With any other kind of layout the cast gives null, the loop is skipped and the empty list
    // fails the comparison instead of crashing.
    auto* form = qobject_cast<QFormLayout*>(tab->layout());
    for (int row = 0; form && row < form->rowCount(); ++row) {
        auto* caption = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        auto* value = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::FieldRole)->widget());
        // A side that is no label reads as an empty text, and so does an empty label: an
        // administrator without a name gives "管理员=".
        rows << (caption ? caption->text() : QString()) + QLatin1Char('=') + (value ? value->text() : QString());
    }
    return rows;
}

// The cells of the privilege grid as "row,column:text", a bold label marked with "*", a cell of
// several labels joined by "|", in row and column order.
QStringList GridCells(QGridLayout* grid)
{
    // The map sorts by row and then by column, so the result does not depend on the order in which
    // the dialog added its items.
    QMap<QPair<int, int>, QString> cells;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // The spans are fetched because the call needs them, but they are not part of the result;
        // a caption spanning several columns is listed once, at its first cell.
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        QLayoutItem* item = grid->itemAt(i);
        QStringList texts;
        if (auto* label = qobject_cast<QLabel*>(item->widget())) {
            // Only weight 75 earns the star, so a group caption that loses its bold font turns
            // "0,0:*工程管理" into "0,0:工程管理" and fails.
            texts << (label->font().weight() == 75 ? QStringLiteral("*") : QString()) + label->text();
        } else if (QLayout* layout = item->layout()) {
            // Spacers and other items without a label are passed over, so only the texts are
            // joined, as in "项目费用审核|...|...".
            for (int j = 0; j < layout->count(); ++j)
                if (auto* inner = qobject_cast<QLabel*>(layout->itemAt(j)->widget()))
                    texts << inner->text();
        }
        // An item that is neither a label nor a layout still gets an entry with an empty text, so
        // a stray widget shows up in the comparison. Two items in one cell would leave only the
        // later one.
        cells.insert({row, column}, texts.join(QLatin1Char('|')));
    }
    QStringList list;
    // The text is appended after both arg() calls, so a percent sign in it can not be taken for a
    // place marker.
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        list << QStringLiteral("%1,%2:").arg(it.key().first).arg(it.key().second) + it.value();
    return list;
}
} // namespace

class TstXUserCenterDialog : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    QTemporaryDir root_;
    // The fixture owns both entities; X_APPLICATION only gets raw pointers to them, which are
    // valid from init() to cleanup().
    std::unique_ptr<XUsersEntity> user_;
    std::unique_ptr<XEnterpriseEntity> enterprise_;

    // A failed QVERIFY2 returns from this helper only. The calling test is marked as failed but
    // runs on, so later failures may just follow from this one.
    template <typename Service, typename Entity>
    static void Save(Service& service, Entity& entity)
    {
        qav::core::XInfo info;
        QVERIFY2(service.Save(&entity, false, info), qPrintable(info.GetInfo()));
    }
    // Uses the ids of the current user and enterprise, so it works only after init(). Call it
    // before building the dialog, because the privilege grid is read straight after construction.
    void Grant(qav::core::XPT_TYPE type, const QList<XPrivilegesParamEntity*>& params = {})
    {
        auto* grant = new XUsersPrivilegesEntity(enterprise_->GetId(), user_->GetId(), type);
        grant->AppendPrivilegesParamList(params);
        user_->GetUPList().append(grant);
    }
    // Shows the dialog and waits until it is on screen.
    static void Show(XUserCenterDialog& dialog)
    {
        // Visibility checks need this call, since isVisible() is false for every child of a window
        // that was not shown. As in Save, a failure here does not end the calling test.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    // Leaves out the phone, which the dialog does not let a person edit. Empty strings are
    // meaningful: an empty code with an empty password means that only the names are to change.
    static void Fill(XUserCenterDialog& dialog, const QString& name, const QString& loginName, const QString& code,
                     const QString& password)
    {
        dialog.GetNameEdit()->setText(name);
        dialog.GetLoginNameEdit()->setText(loginName);
        dialog.GetVeriCodeEdit()->setText(code);
        dialog.GetNewPasswordEdit()->setText(password);
    }

private slots:
    void initTestCase()
    {
        // Resources, language and data root are process-wide, so they are set once, before the
        // first dialog. The expected texts in the tests are the Chinese ones that go with language
        // type 0.
        qav::InitAppResources();
        qav::core::XLanguage::LANGUAGE_TYPE = 0;
        qav::core::XDataRoot::SetPath(root_.path());
        QString why;
#ifdef QAV_TEST_MYSQL
        const qav::core::XDataSourceType type = qav::core::XDST_MYSQL;
#else
        // The same tests run on either database; the choice is made when building, by defining
        // QAV_TEST_MYSQL or not.
        const qav::core::XDataSourceType type = qav::core::XDST_SQLITE;
#endif
        // The listed entities include those the tests save: users, enterprises and projects. A
        // test that stores another kind of entity needs it added here.
        QVERIFY2(db_.Open(type, QStringLiteral("usercentre"),
                          {"XEnterpriseEntity", "XUsersEntity", "XProjectEntity", "XEngineeringEntity"}, &why),
                 qPrintable(why));
    }
    // Runs before the test object, and with it the temporary directory, is destroyed, so the data
    // root does not go on naming a deleted path.
    void cleanupTestCase() { qav::core::XDataRoot::SetPath(QString()); }

    // Qt Test calls this before each data row, not just before each test function, so a row may
    // change the user, the enterprise or the flags freely.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // User and enterprise refer to each other. The user is made first with an empty enterprise
        // id, the enterprise takes the user's id as its creator, and SetEnterpriseId then closes
        // the circle.
        user_ = std::make_unique<XUsersEntity>(QString(), QStringLiteral("liming"), QString(),
                                               QStringLiteral("13812345678"), QStringLiteral("李明"));
        user_->SetIsLoginServer(true);
        enterprise_ = std::make_unique<XEnterpriseEntity>(user_->GetId(), QStringLiteral("华东门窗"));
        // A fixed time, because enterpriseTab compares it as the text "2024-03-05 08:09:10".
        enterprise_->SetCreatetime(QDateTime(QDate(2024, 3, 5), QTime(8, 9, 10)));
        enterprise_->SetEmployeesCount(12);
        user_->SetEnterpriseId(enterprise_->GetId());
        X_APPLICATION.users = user_.get();
        X_APPLICATION.enterprise = enterprise_.get();
        // The starting point false, true, true differs from both outcomes of an accepted switch,
        // so serverSwitches can tell a declined question from an accepted one.
        X_APPLICATION.isShowLogin = false;
        X_APPLICATION.isRememberMe = true;
        X_APPLICATION.isOfflineLogin = true;
    }
    void cleanup()
    {
        // The shared pointers are cleared before the entities are freed, so nothing can follow
        // them to deleted objects. The dialog, a local of the test, is already gone by then.
        X_APPLICATION.users = nullptr;
        X_APPLICATION.enterprise = nullptr;
        user_.reset();
        enterprise_.reset();
    }

    // Signed in to the service centre: the account and "退出服务中心"; signed out: only the hint
    // and "登录服务中心".
    void serverStateShowsOrHidesTheAccount_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("signed in") << true;
        QTest::newRow("signed out") << false;
    }
    void serverStateShowsOrHidesTheAccount()
    {
        QFETCH(bool, signedIn);
        // Set before the dialog is built, so that it opens in the state under test.
        user_->SetIsLoginServer(signedIn);
        XUserCenterDialog dialog(nullptr);
        Show(dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("我的"));
        QStringList tabs;
        for (int i = 0; i < dialog.GetTabWidget()->count(); ++i)
            tabs << dialog.GetTabWidget()->tabText(i);
        QCOMPARE(tabs, (QStringList{"信息", "企业信息", "权限"}));
        QCOMPARE(dialog.GetAccountWidgets().size(), 12);
        // isVisible() also depends on the parents, so this holds only while the information tab is
        // the current one.
        for (QWidget* widget : dialog.GetAccountWidgets())
            QCOMPARE(widget->isVisible(), signedIn);
        // The hint is not one of the account widgets that get hidden: it stays in both states and
        // only its text differs.
        QVERIFY(dialog.GetHintLabel()->isVisible());
        QCOMPARE(dialog.GetHintLabel()->text(),
                 signedIn ? QStringLiteral("不修改密码，验证码、新密码请留空！") : QStringLiteral("请登录服务中心"));
        QCOMPARE(dialog.GetLoginServerButton()->isVisible(), !signedIn);
        QCOMPARE(dialog.GetExitServerButton()->isVisible(), signedIn);
        // The account as the user record holds it; the phone cannot be edited, the secrets are hidden.
        QCOMPARE(dialog.GetNameEdit()->text(), QStringLiteral("李明"));
        QCOMPARE(dialog.GetLoginNameEdit()->text(), QStringLiteral("liming"));
        QCOMPARE(dialog.GetPhoneEdit()->text(), QStringLiteral("13812345678"));
        QVERIFY(!dialog.GetPhoneEdit()->isEnabled());
        QCOMPARE(dialog.GetVeriCodeEdit()->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog.GetNewPasswordEdit()->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog.GetNameEdit()->maxLength(), 50);
        QCOMPARE(dialog.GetPhoneEdit()->maxLength(), 15);
        QCOMPARE(dialog.GetVeriCodeEdit()->maxLength(), 32);
        // The role label is found by its position, so a widget inserted before it in the account
        // list moves this index.
        auto* role = qobject_cast<QLabel*>(dialog.GetAccountWidgets().at(2));
        QCOMPARE(role->text(), QStringLiteral("角色:无"));
        if (signedIn) {
            // Saving a picture does not create directories, so the path is made first. The picture
            // of the privilege tab goes to the same directory.
            QDir().mkpath(QStringLiteral(QAV_SCREENSHOT_DIR));
            QVERIFY(dialog.grab().save(QStringLiteral(QAV_SCREENSHOT_DIR "/user_center_dialog.png")));
        }
    }

    // The enterprise tab: the created enterprise from memory or from the database, the empty name
    // of the current one, the administrator by id.
    void enterpriseTab_data()
    {
        QTest::addColumn<bool>("ownsCurrent");
        QTest::addColumn<bool>("createdStored");
        QTest::addColumn<bool>("adminStored");
        QTest::addColumn<QStringList>("rows");
        const QString time = QStringLiteral("创建时间=2024-03-05 08:09:10");
        // Nothing is stored for the user here, so the name in the first row can only come from the
        // enterprise in memory.
        QTest::newRow("own enterprise") << true << false << false
                                        << QStringList{"我创建的实例企业=华东门窗", "我所在的实例企业=华东门窗", time,
                                                       "管理员=李明", "员工数量=12"};
        // The current enterprise has an empty name and shows "管理员太懒了", while the created one and
        // the administrator are looked up in the database.
        QTest::newRow("created elsewhere") << false << true << true
                                           << QStringList{"我创建的实例企业=李明的企业", "我所在的实例企业=管理员太懒了",
                                                          time, "管理员=王管理", "员工数量=12"};
        // The enterprise does carry an administrator id here, but no such user is stored, so the
        // value stays empty.
        QTest::newRow("nothing created") << false << false << false
                                         << QStringList{"我创建的实例企业=未创建", "我所在的实例企业=管理员太懒了", time,
                                                        "管理员=", "员工数量=12"};
    }
    void enterpriseTab()
    {
        QFETCH(bool, ownsCurrent);
        QFETCH(bool, createdStored);
        QFETCH(bool, adminStored);
        QFETCH(QStringList, rows);
        // Built in every row, even when it is not stored, because its id also marks the foreign
        // enterprise as someone else's.
        XUsersEntity admin(enterprise_->GetId(), QStringLiteral("wang"), QString(), QStringLiteral("139"),
                           QStringLiteral("王管理"));
        // The creator has to change along with the administrator; otherwise the current enterprise
        // would still count as the user's own.
        if (!ownsCurrent) {
            enterprise_->SetName(QString());
            enterprise_->SetCreateUsersId(admin.GetId());
            enterprise_->SetUsersId(admin.GetId());
        }
        if (adminStored)
            Save(qav::service::basics::XUsersService::GetService(), admin);
        // Another user's enterprise is never taken for the user's own.
        XEnterpriseEntity foreign(admin.GetId(), QStringLiteral("别人的企业"));
        Save(qav::service::customer::XEnterpriseService::GetService(), foreign);
        if (createdStored) {
            // This object is gone before the dialog is built, so its name can reach the tab only
            // through the database.
            XEnterpriseEntity created(user_->GetId(), QStringLiteral("李明的企业"));
            Save(qav::service::customer::XEnterpriseService::GetService(), created);
        }
        // The dialog is never shown here: the tab must be complete once the constructor returns.
        XUserCenterDialog dialog(nullptr);
        QCOMPARE(FormRows(dialog.GetEnterpriseTab()), rows);
    }

    // The privilege tab: groups in order with a bold caption, at most five cells a row, approval
    // limits under their privilege with the referenced project's name.
    void privilegesTab_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("none") << QList<int>{} << QStringList{"0,0:没有权限"};
        // Type 0 outweighs the real privilege 101 beside it: the grid holds nothing but "没有权限".
        QTest::newRow("no-permission entry") << QList<int>{0, 101} << QStringList{"0,0:没有权限"};
        // Given out of order, the seven come out sorted by type. Cells start two rows below the
        // caption and wrap after five: the sixth, index 5, lands in row 2 + 5 / 5 = 3, column 0,
        // and the seventh in column 1.
        QTest::newRow("seven of one group")
            << QList<int>{107, 101, 106, 102, 105, 103, 104}
            << QStringList{"0,0:*工程管理",          "2,0:编辑工程",  "2,1:查看工程", "2,2:查看打印实例表",
                           "2,3:查看打印模型图",     "2,4:生成查看打印工程物品计划", "3,0:编辑实例",
                           "3,1:查看实例"};
        // Each further group starts in the row after the last cells of the one before: cells in
        // row 2, next caption in row 3, its cells in row 5, next caption in row 6, its cells in
        // row 8.
        QTest::newRow("groups and limits")
            << QList<int>{810, 2, 101, 1}
            << QStringList{"0,0:*项目管理", "2,0:编辑项目", "2,1:查看项目", "3,0:*工程管理", "5,0:编辑工程",
                           "6,0:*进销存审核",
                           "8,0:项目费用审核|\t一号项目:每次1000.5,每月-1,排序3|\t已删除:每次0,每月200,排序1"};
    }
    void privilegesTab()
    {
        QFETCH(QList<int>, types);
        QFETCH(QStringList, cells);
        qav::entity::customer::XProjectEntity project(enterprise_->GetId(), QStringLiteral("一号项目"));
        // Only type 810 refers to the project, but it has to be stored before the dialog looks up
        // its name.
        Save(qav::service::customer::XProjectService::GetService(), project);
        for (int type : types) {
            QList<XPrivilegesParamEntity*> params;
            if (type == 810) {
                // The sort numbers 3 and 1 are against the order of the list, and the expected
                // cell keeps the list order: the number is shown, not used for sorting.
                auto* first = new XPrivilegesParamEntity(QString(), QString(), project.GetId(), 3);
                first->SetSizeEvery(1000.5);
                first->SetSizeMonty(-1);
                // A new id belongs to no stored project, which gives the caption "已删除". The limit
                // per use is left unset and is expected as 0.
                auto* missing = new XPrivilegesParamEntity(QString(), QString(), XEnterpriseEntity::GetNewId(), 1);
                missing->SetSizeMonty(200);
                params = {first, missing};
            }
            Grant(type, params);
        }
        XUserCenterDialog dialog(nullptr);
        QCOMPARE(GridCells(dialog.GetPrivilegesGrid()), cells);
        // Comparing with a QByteArray compares the characters; two plain char pointers would be
        // compared by address.
        if (QTest::currentDataTag() == QByteArray("groups and limits")) {
            dialog.resize(760, 420);
            // Index 2 is the privilege tab, in the order checked by
            // serverStateShowsOrHidesTheAccount.
            dialog.GetTabWidget()->setCurrentIndex(2);
            Show(dialog);
            QVERIFY(dialog.grab().save(QStringLiteral(QAV_SCREENSHOT_DIR "/user_center_privileges.png")));
        }
    }

    // "确定": the checks before anything is sent, and what is sent.
    void save_data()
    {
        QTest::addColumn<QStringList>("fields"); // name, login name, code, new password
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QStringList>("sent"); // name, loginName, veriCode, newPsw; empty: nothing sent
        // In each refused row just one rule is broken, so the hint shows which check stopped the
        // save.
        QTest::newRow("empty user name") << QStringList{"", "li", "1234", "abc"} << QStringLiteral("请输入用户名")
                                         << QStringList{};
        QTest::newRow("empty login name") << QStringList{"李四", "", "1234", "abc"}
                                          << QStringLiteral("请输入用户登录名") << QStringList{};
        QTest::newRow("password without code") << QStringList{"李四", "lisi", "", "abc"}
                                               << QStringLiteral("请输入验证码") << QStringList{};
        // An empty code and an empty password do not stop the save; both go out as empty fields.
        QTest::newRow("names only") << QStringList{"李四", "lisi", "", ""} << QString()
                                    << QStringList{"李四", "lisi", "", ""};
        // The code is sent as typed, but the password "abc" must leave the dialog only as its
        // hexadecimal digest.
        QTest::newRow("new password as digest")
            << QStringList{"李四", "lisi", "1234", "abc"} << QString()
            << QStringList{"李四", "lisi", "1234", "900150983cd24fb0d6963f7d28e17f72"};
    }
    void save()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, hint);
        QFETCH(QStringList, sent);
        XDialogTestCloud cloud;
        QVERIFY(cloud.Start());
        XUserCenterDialog dialog(nullptr);
        Show(dialog);
        Fill(dialog, fields[0], fields[1], fields[2], fields[3]);
        QTest::mouseClick(dialog.GetYesButton(), Qt::LeftButton);
        const auto requests = cloud.server.GetRequests(UPDATE_PATH);
        if (sent.isEmpty()) {
            QCOMPARE(dialog.GetHintLabel()->text(), hint);
            // Asked without a path, so a request to any address would fail here. The link test
            // does not count, as Start() clears the list after it.
            QVERIFY(cloud.server.GetRequests().isEmpty());
            QVERIFY(dialog.isVisible());
            QCOMPARE(user_->GetName(), QStringLiteral("李明"));
            return;
        }
        // Checked before first() is called, which needs a list that is not empty.
        QCOMPARE(requests.size(), 1);
        const auto& request = requests.first();
        // Fields are read by name, so their order in the request does not matter.
        QCOMPARE((QStringList{request.Field("name"), request.Field("loginName"), request.Field("veriCode"),
                              request.Field("newPsw")}),
                 sent);
        // The phone is never sent.
        QCOMPARE(request.FieldCount(QStringLiteral("phone")), 0);
        QVERIFY(!dialog.isVisible());
        // 1 is the accepted result of a QDialog; closing the window by other means would leave 0.
        QCOMPARE(dialog.result(), 1);
        // After the service agrees, the user in memory takes the new names too, without a new
        // sign-in.
        QCOMPARE(user_->GetName(), fields[0]);
        QCOMPARE(user_->GetLoginName(), fields[1]);
        QCOMPARE(user_->GetPhone(), QStringLiteral("13812345678"));
    }

    // A save the service refuses or never answers: its message (or nothing) in the hint, the
    // dialog open with what was typed, the user unchanged and "确定" usable again.
    void saveFailures_data()
    {
        QTest::addColumn<XCloudMode>("mode");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("hint");
        // Only a refusal brings a text from the service itself. In the other rows the hint ends up
        // empty, so the one shown at opening must have been cleared.
        QTest::newRow("refused") << XCloudMode::ResultFalse << true << QStringLiteral("stand-in refused the request");
        QTest::newRow("http 500") << XCloudMode::Fail << true << QString();
        QTest::newRow("malformed") << XCloudMode::Malformed << true << QString();
        QTest::newRow("not json") << XCloudMode::NotJson << true << QString();
        QTest::newRow("no answer") << XCloudMode::NoAnswer << true << QString();
        QTest::newRow("no line") << XCloudMode::Normal << false << QString();
    }
    void saveFailures()
    {
        QFETCH(XCloudMode, mode);
        QFETCH(bool, linked);
        QFETCH(QString, hint);
        XDialogTestCloud cloud;
        QVERIFY(cloud.Start());
        // The mode is set for this path alone and after Start(), whose link test has to succeed
        // first.
        cloud.server.SetPathMode(UPDATE_PATH, mode);
        // Takes away the published pointer only; the cloud object still owns the client and frees
        // it at the end of the test.
        if (!linked)
            qav::service::network::XBaseNetworkService::X_NETWORK = nullptr;
        XUserCenterDialog dialog(nullptr);
        Show(dialog);
        Fill(dialog, QStringLiteral("李四"), QStringLiteral("lisi"), QStringLiteral("1234"), QStringLiteral("abc"));
        QTest::mouseClick(dialog.GetYesButton(), Qt::LeftButton);
        QCOMPARE(dialog.GetHintLabel()->text(), hint);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.GetYesButton()->isEnabled());
        QCOMPARE(dialog.GetNameEdit()->text(), QStringLiteral("李四"));
        QCOMPARE(dialog.GetNewPasswordEdit()->text(), QStringLiteral("abc"));
        QCOMPARE(user_->GetName(), QStringLiteral("李明"));
        QCOMPARE(user_->GetLoginName(), QStringLiteral("liming"));
        // Exactly one request even after a failure, so a save is not repeated by itself; without a
        // client none leaves.
        QCOMPARE(cloud.server.GetRequests(UPDATE_PATH).size(), linked ? 1 : 0);
    }

    // A code goes to the phone of the user record; the button counts down from 60 seconds and
    // comes back on the sixtieth tick.
    void sendCodeCountsDown()
    {
        XDialogTestCloud cloud;
        QVERIFY(cloud.Start());
        XUserCenterDialog dialog(nullptr);
        Show(dialog);
        // A disabled field can still be set by code. The number differs from the user's, so the
        // request shows which of the two was used.
        dialog.GetPhoneEdit()->setText(QStringLiteral("10000000000"));
        QPushButton* button = dialog.GetSendCodeButton();
        QTest::mouseClick(button, Qt::LeftButton);
        const auto requests = cloud.server.GetRequests(CODE_PATH);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().Field(QStringLiteral("phone")), QStringLiteral("13812345678"));
        QCOMPARE(dialog.GetHintLabel()->text(), QStringLiteral("验证码已发送"));
        // The button is locked as soon as the code is sent, but its caption changes only with the
        // first tick.
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("发送验证码"));
        // The first tick of the real timer, a second later.
        QTRY_COMPARE_WITH_TIMEOUT(button->text(), QStringLiteral("60秒"), 2500);
        QStringList captions{button->text()};
        // The other 59 ticks are called by hand instead of waiting a minute. No events are
        // processed in this loop, so the real timer can not add ticks of its own.
        for (int tick = 2; tick <= 60; ++tick) {
            dialog.Timeout();
            captions << button->text();
            if (tick < 60)
                QVERIFY(!button->isEnabled());
        }
        // Entry i holds the caption after tick i + 1, which is 60 - i seconds: entry 1 is "59秒"
        // and entry 58 is "2秒". Tick 60 brings back the normal caption, so "1秒" never shows.
        QCOMPARE(captions.at(1), QStringLiteral("59秒"));
        QCOMPARE(captions.at(58), QStringLiteral("2秒"));
        QCOMPARE(captions.last(), QStringLiteral("发送验证码"));
        QVERIFY(button->isEnabled());
        // Idle again: a further code can be asked for.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(cloud.server.GetRequests(CODE_PATH).size(), 2);
    }

    void sendCodeFailures_data()
    {
        QTest::addColumn<XCloudMode>("mode");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("hint");
        // What the network layer reported, when the service's own message never came.
        QTest::newRow("refused") << XCloudMode::ResultFalse << true << QStringLiteral("stand-in refused the request");
        // Only the start of the message is given for the network errors, since details may follow
        // the colon.
        QTest::newRow("http 500") << XCloudMode::Fail << true << QStringLiteral("网络请求出现错误：");
        QTest::newRow("malformed") << XCloudMode::Malformed << true << QStringLiteral("解析json出现错误：");
        QTest::newRow("no answer") << XCloudMode::NoAnswer << true << QStringLiteral("网络超时");
        QTest::newRow("no line") << XCloudMode::Normal << false << QString();
    }
    void sendCodeFailures()
    {
        QFETCH(XCloudMode, mode);
        QFETCH(bool, linked);
        QFETCH(QString, hint);
        XDialogTestCloud cloud;
        QVERIFY(cloud.Start());
        cloud.server.SetPathMode(CODE_PATH, mode);
        if (!linked)
            qav::service::network::XBaseNetworkService::X_NETWORK = nullptr;
        XUserCenterDialog dialog(nullptr);
        Show(dialog);
        QTest::mouseClick(dialog.GetSendCodeButton(), Qt::LeftButton);
        QVERIFY(dialog.GetSendCodeButton()->isEnabled());
        QCOMPARE(dialog.GetSendCodeButton()->text(), QStringLiteral("发送验证码"));
        const QString shown = dialog.GetHintLabel()->text();
        // Every text starts with an empty string, so an empty expectation needs its own test for
        // an empty hint.
        QVERIFY2(hint.isEmpty() ? shown.isEmpty() : shown.startsWith(hint), qPrintable(shown));
        // Longer than the one-second tick: a count-down started in spite of the failure would have
        // changed the caption to "60秒" by now.
        QTest::qWait(1200);
        QCOMPARE(dialog.GetSendCodeButton()->text(), QStringLiteral("发送验证码"));
        QCOMPARE(cloud.server.GetRequests(CODE_PATH).size(), linked ? 1 : 0);
    }

    // Clicks while a request waits for its answer send nothing more.
    void clicksWhileWaitingSendNothing()
    {
        XDialogTestCloud cloud;
        QVERIFY(cloud.Start());
        cloud.server.SetPathMode(CODE_PATH, XCloudMode::Slow, 1200);
        cloud.server.SetPathMode(UPDATE_PATH, XCloudMode::Slow, 1200);
        XUserCenterDialog dialog(nullptr);
        Show(dialog);
        // The order matters: a successful save closes the dialog, so the button for the code has
        // to come first.
        for (QPushButton* button : {dialog.GetSendCodeButton(), dialog.GetYesButton()}) {
            int clicks = 0;
            QTimer again;
            connect(&again, &QTimer::timeout, this, [&] {
                ++clicks;
                QTest::mouseClick(button, Qt::LeftButton);
            });
            // At 250 ms, about four further clicks fit into the delay of 1200 ms. They run inside
            // the outer click, whose handler processes events while it waits.
            again.start(250);
            QTest::mouseClick(button, Qt::LeftButton);
            again.stop();
            // Proves that the extra clicks really happened; without them the request counts below
            // would say nothing. Three instead of four leaves room for a slow machine.
            QVERIFY2(clicks >= 3, qPrintable(QString::number(clicks)));
        }
        QCOMPARE(cloud.server.GetRequests(CODE_PATH).size(), 1);
        QCOMPARE(cloud.server.GetRequests(UPDATE_PATH).size(), 1);
    }

    // The switches ask first; only "确定" changes the flags, asks for the restart and closes.
    void serverSwitches_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("agree");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QList<bool>>("flags"); // show-login, remember, skip afterwards
        const QString toServer = QStringLiteral("是否重启系统?重启后开始登录服务中心!");
        const QString toPersonal = QStringLiteral("是否重启系统?重启后启动个人版!");
        // Agreeing to sign in keeps "remember" on and turns only the skipping off, while the way
        // to the personal edition clears all three flags.
        QTest::newRow("to service centre") << false << true << toServer << QList<bool>{true, true, false};
        QTest::newRow("to service centre declined") << false << false << toServer << QList<bool>{false, true, true};
        QTest::newRow("to personal edition") << true << true << toPersonal << QList<bool>{false, false, false};
        QTest::newRow("to personal edition declined") << true << false << toPersonal << QList<bool>{false, true, true};
    }
    void serverSwitches()
    {
        QFETCH(bool, signedIn);
        QFETCH(bool, agree);
        QFETCH(QString, question);
        QFETCH(QList<bool>, flags);
        user_->SetIsLoginServer(signedIn);
        XUserCenterDialog dialog(nullptr);
        Show(dialog);
        QStringList asked;
        // Answers the modal question in place of a person, for as long as the hook is in scope. It
        // must exist before the click, which would otherwise wait for an answer.
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            auto* box = qobject_cast<QMessageBox*>(request.object);
            if (!box)
                return 1;
            asked << box->windowTitle() + QLatin1Char('|') + box->text();
            QStringList buttons;
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            asked << buttons.join(QLatin1Char(','));
            // The answer is the position of the button in "确定,取消": 0 agrees and 1 declines.
            return agree ? 0 : 1;
        });
        QTest::mouseClick(signedIn ? dialog.GetExitServerButton() : dialog.GetLoginServerButton(), Qt::LeftButton);
        // Two entries stand for one message box, so a second question would make the list longer
        // and fail.
        QCOMPARE(asked, (QStringList{QStringLiteral("提示|") + question, QStringLiteral("确定,取消")}));
        QCOMPARE((QList<bool>{X_APPLICATION.isShowLogin, X_APPLICATION.isRememberMe, X_APPLICATION.isOfflineLogin}),
                 flags);
        QCOMPARE(dialog.GetIsRestart(), agree);
        // The dialog stays open after a refusal, so the person can go on working in it.
        QCOMPARE(dialog.isVisible(), !agree);
        if (agree)
            QCOMPARE(dialog.result(), 1);
    }

    // "取消" closes with 0 and changes nothing.
    void cancelChangesNothing()
    {
        XDialogTestCloud cloud;
        QVERIFY(cloud.Start());
        XUserCenterDialog dialog(nullptr);
        Show(dialog);
        // The names differ from the user's, so a save made by mistake would show both in the user
        // and in the requests.
        Fill(dialog, QStringLiteral("李四"), QStringLiteral("lisi"), QString(), QString());
        QTest::mouseClick(dialog.GetNoButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(user_->GetName(), QStringLiteral("李明"));
        QVERIFY(!dialog.GetIsRestart());
        QVERIFY(cloud.server.GetRequests().isEmpty());
    }
};

// Provides the application object that widgets need and runs the slots. The moc include after it
// is required because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TstXUserCenterDialog)
#include "tst_x_user_center_dialog.moc"
