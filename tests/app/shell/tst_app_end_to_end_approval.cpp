// A cost application from submission to purchase as new users meet it: the enterprise edition
// against the stand-in cloud service, whose SQLite file holds the enterprise, its users, their
// privileges (the examiner's with a parameter) and the applicant's application. Each user signs
// in through the login dialog on a fresh data root of his own, with a fresh application object and
// main window: the applicant submits, the examiner meets the badge "1" on "审核" and passes, the
// handler meets the badge on "待办" and prints. The examiner's real window is kept as pictures
// before and after the decision.
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/network/x_md5.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_language.h"
#include "core/x_network.h"
#include "api_cpp/repository/x_schema_builder.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "core/x_command_analyzing.h"
#include "ui/dialog/x_login_dialog.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/view/jxc/x_apply_cost_view.h"
#include "ui/view/jxc/x_examine_view.h"
#include "ui/view/jxc/x_purchase_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_window_driver.h"
#include "x_main_sequence.h"
#include "x_test_cloud_server.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;
using qav::ui::view::XExamineView;
using namespace qav::test;

namespace {

const QString LOGIN = QStringLiteral("/client_c/login/loginByNetwork");
const QString PASSWORD = QStringLiteral("abc123");

// Valid from the first test slot on, because QTEST_MAIN builds a QApplication before it runs the
// class. Seed needs the reference for X_APPLICATION.Init.
QApplication& App()
{
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

QString Shots(const QString& name)
{
    // QImage::save does not create directories, so the folder is made first; mkpath also succeeds
    // when it is already there.
    QDir().mkpath(QStringLiteral(QAV_SCREENSHOT_DIR));
    return QStringLiteral(QAV_SCREENSHOT_DIR "/") + name;
}

// Counts only exact matches, so the blended pixels at antialiased edges are left out. The
// rectangle is clipped to the image first; if nothing overlaps, the empty rectangle has right() =
// left() - 1 and the loops do not run, which gives 0.
int CountColour(const QImage& shot, const QRect& within, const QColor& colour)
{
    int count = 0;
    const QRect inside = within.intersected(shot.rect());
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            count += shot.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

// Pixels of the badge's red inside `rect`.
int CountRed(const QImage& image, const QRect& rect)
{
    int count = 0;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A tolerance rather than one exact colour: (245, 30, 40) counts, (200, 0, 0) does not
            // since the red bound is strict, and an edge pixel half blended with white, about
            // (250, 145, 150), fails on green and blue.
            count += qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60 ? 1 : 0;
        }
    return count;
}

// Answers every message box with "是".
QVariant AnswerYes(const XModalHook::Request& request)
{
    // The button is found by its translated text, so this depends on the language set in
    // initTestCase. A request for another kind of object is left untouched, and the answer is
    // carried by the click, not by the invalid QVariant returned.
    if (auto* box = qobject_cast<QMessageBox*>(request.object))
        for (QAbstractButton* button : box->buttons())
            if (button->text() == XLanguage::Tr(15))
                button->click();
    return QVariant();
}

} // namespace

class TstAppEndToEndApproval : public QObject
{
    Q_OBJECT

    QTemporaryDir serverDir_;
    // Declared after serverDir_, hence destroyed before it: the server object is gone by the time
    // the directory with its database file is removed.
    XTestCloudServer server_;
    // The identifiers from here to application_ are filled in by Seed and only read afterwards, to
    // name the expected user or document in logins and SQL conditions.
    QString enterprise_;
    QString applicant_;
    QString examiner_;
    QString handler_;
    QString application_;

    // One user's session: a data root, the application object started through the login dialog
    // (the stand-in signs in `usersId`) and the main window.
    struct Session
    {
        // Declared first so that it outlives the window and the application's shutdown: the
        // destructor body runs before any member is destroyed, and the members then go in reverse
        // order.
        XAppTestRoot root;
        std::unique_ptr<qav::ui::XMainWindow> window;
        ~Session()
        {
            // Without this explicit reset the window would be destroyed after the destructor body,
            // that is, after Shutdown. Since this sits in a destructor, a QVERIFY that returns
            // early from the test still ends the session in the right order.
            window.reset();
            X_APPLICATION.Shutdown();
        }
    };

    // Works in two stages: the settings are stored and the application object reset, then the
    // start-up runs with a hook that fills in the login dialog. The checks after it cover both
    // ends, who the program thinks is signed in and what the server was sent, before the main
    // window is built.
    bool SignIn(Session& session, const QString& loginName, const QString& usersId, QString* why)
    {
        qav::XMainSequence::Prepare({QStringLiteral("QavApp"), QStringLiteral("--data-root"), session.root.GetPath(),
                                     QStringLiteral("--cloud-url"), server_.GetRootUrl()});
        // What the login settings store for the enterprise edition with the purchase module.
        X_APPLICATION.isShowLogin = true;
        X_APPLICATION.isAgreePolicy = true;
        X_APPLICATION.SetClientType(2);
        X_APPLICATION.moduleFlags = 0x37 | 0x10;
        // Saved before the reset, so that the settings are on record when the start-up below
        // begins and do not exist merely as values set on the object.
        X_APPLICATION.SaveConfig();
        X_APPLICATION.Reset();
        // The reply is fixed in advance and names usersId whatever is typed into the dialog. That
        // is why a successful login alone proves little and the received request is compared
        // further down. Each session replaces the reply with its own, for example with the key
        // "key-li" for the applicant.
        server_.SetReply(LOGIN, QJsonObject{{QStringLiteral("result"), true},
                                            {QStringLiteral("msg"), QStringLiteral("登录成功")},
                                            {QStringLiteral("usersId"), usersId},
                                            {QStringLiteral("serverKey"), QStringLiteral("key-") + loginName}});
        // Both variables live outside the hook's block, because the lambda fills them by reference
        // and the failure texts read them after the hook is gone.
        int logins = 0;
        QString message;
        {
            // The enclosing block limits the hook to the start-up, so dialogs opened later by the
            // main window do not reach it.
            XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
                auto* dialog = qobject_cast<qav::ui::dialog::XLoginDialog*>(request.object);
                // Anything other than the login dialog is answered with 0, the value of
                // QDialog::Rejected, and is not counted as a login.
                if (!dialog)
                    return QVariant(0);
                ++logins;
                dialog->show();
                const QList<QPair<QString, QString>> fields{{QStringLiteral("loginNameEdit"), loginName},
                                                           {QStringLiteral("passwordEdit"), PASSWORD}};
                for (const auto& field : fields) {
                    auto* edit = dialog->findChild<QLineEdit*>(field.first);
                    if (!edit)
                        return QVariant(0);
                    // keyClicks inserts into what the field already holds, so a prefilled name or
                    // password would otherwise mix with the typed one.
                    edit->clear();
                    QTest::keyClicks(edit, field.second);
                }
                // The button is looked up by its translated caption, and the loop stops at the
                // first match so that the login is sent once.
                for (QPushButton* button : dialog->findChildren<QPushButton*>())
                    if (button->text() == XLanguage::Tr(519)) {
                        QTest::mouseClick(button, Qt::LeftButton);
                        break;
                    }
                // Read here while the dialog still exists; it ends up in the failure text if the
                // start-up does not get through.
                message = dialog->GetMessage();
                return QVariant(dialog->result());
            });
            if (!XAppTestRoot::Start()) {
                *why = QStringLiteral("start-up failed after %1 login(s): %2, enterprise %3")
                           .arg(logins)
                           .arg(message, X_APPLICATION.users ? X_APPLICATION.users->GetEnterpriseId() : QStringLiteral("no user"));
                return false;
            }
        }
        // Exactly one login is demanded: 0 would mean that the program started without asking, 2
        // or more that the first attempt was not accepted.
        if (logins != 1 || !X_APPLICATION.users || X_APPLICATION.users->GetId() != usersId) {
            *why = QStringLiteral("%1 login(s), signed in as %2").arg(logins).arg(X_APPLICATION.users ? X_APPLICATION.users->GetId() : QString());
            return false;
        }
        // The stand-in received the typed name and the password's digest.
        const QList<XCloudRequest> posts = server_.GetRequests(LOGIN);
        // The server is shared by the sessions, so the last request is the one just sent. With no
        // request the list stays empty, which can never equal the two expected entries, so the
        // check fails cleanly instead of calling last() on an empty list.
        const QStringList sent = posts.isEmpty() ? QStringList()
                                                 : QStringList{posts.last().Field(QStringLiteral("loginName")),
                                                               posts.last().Field(QStringLiteral("loginPassword"))};
        if (sent != QStringList{loginName, qav::core::XMd5::Md5(PASSWORD)}) {
            *why = QStringLiteral("sent as ") + sent.join(QLatin1Char(' '));
            return false;
        }
        session.window = std::make_unique<qav::ui::XMainWindow>(nullptr);
        if (!session.window->Init()) {
            *why = QStringLiteral("main window refused to start");
            return false;
        }
        // A fixed size and position give the pictures of the sessions the same frame, and the
        // badge checks a predictable layout.
        session.window->resize(1600, 1000);
        session.window->move(0, 0);
        session.window->show();
        // Shot reads pixels from the screen, so the window has to be exposed before a picture of
        // it means anything.
        return QTest::qWaitForWindowExposed(session.window.get());
    }

    // Presses a ribbon button as a user would. It returns false when the ribbon has no such group
    // or button, so the caller's QVERIFY reports this instead of the test following a null
    // pointer.
    static bool ClickRibbon(qav::ui::XMainWindow* window, int type)
    {
        auto* ribbon = window->GetMainMenuTab();
        qav::ui::menutab::XMenutabWidget* group = ribbon->GetGroupOf(type);
        if (!group || !group->GetButton(type))
            return false;
        // The page holding the group has to be the current one, since a button on a hidden page
        // cannot be clicked with the mouse. isAncestorOf finds the group at any depth inside the
        // page.
        for (int i = 0; i < ribbon->count(); ++i)
            if (ribbon->widget(i)->isAncestorOf(group))
                ribbon->setCurrentIndex(i);
        // The same wait precedes each simulated command in this test, here and before the
        // OperationBtnClicked signals; keep it directly ahead of the click.
        WaitPastCommandBuffer();
        QTest::mouseClick(group->GetButton(type), Qt::LeftButton);
        return true;
    }
    // Turns the page without pressing the button, so that the badge can be photographed before a
    // click opens the view behind it.
    static void ShowRibbonOf(qav::ui::XMainWindow* window, int type)
    {
        auto* ribbon = window->GetMainMenuTab();
        for (int i = 0; i < ribbon->count(); ++i)
            if (ribbon->widget(i)->isAncestorOf(ribbon->GetGroupOf(type)))
                ribbon->setCurrentIndex(i);
    }
    // Returns the grabbed image for pixel counts and also saves it. The checks use only the
    // returned image; the saved file is a record for people.
    static QImage Shot(qav::ui::XMainWindow* window, const QString& name)
    {
        // grabWindow copies what the screen shows, so a window lying on top would be in the
        // picture. Hence the raise, then a pause for repainting, then the removal of widgets that
        // wait for deleteLater.
        window->raise();
        window->activateWindow();
        QTest::qWait(200);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
        shot.save(Shots(name));
        return shot;
    }
    static qav::ui::view::XBaseView* Current(qav::ui::XMainWindow* window)
    {
        return window->GetViewDockwidget()->GetCurrentView();
    }
    int Rows(const QString& table, const QString& where)
    {
        const QList<QVariantList> rows = server_.Query(QStringLiteral("SELECT COUNT(*) FROM ") + table
                                                       + QStringLiteral(" WHERE ") + where);
        return rows.isEmpty() || rows.first().isEmpty() ? -1 : rows.first().first().toInt();
    }

    bool Seed(QString* why)
    {
        {
            // The inner block matters: removeDatabase may only be called when no QSqlDatabase
            // object for the connection is left, otherwise Qt warns that it is still in use.
            QSqlDatabase cloud = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stand_in_schema"));
            cloud.setDatabaseName(server_.GetDatabasePath());
            XInfo info;
            const bool made = cloud.open() && qav::core::XSchemaBuilder::CreateSchema(cloud, qav::core::XDST_SQLITE, info);
            cloud.close();
            if (!made) {
                *why = QStringLiteral("schema: ") + info.GetInfo();
                return false;
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("stand_in_schema"));
        // The rows go in through the program's own repositories over the stand-in, as the
        // enterprise edition stores them.
        XAppTestRoot root;
        qav::XMainSequence::Prepare({QStringLiteral("QavApp"), QStringLiteral("--data-root"), root.GetPath(),
                                     QStringLiteral("--cloud-url"), server_.GetRootUrl()});
        if (!X_APPLICATION.Init(&App()) || !X_APPLICATION.network || !X_APPLICATION.network->GetIsTestLink()) {
            *why = QStringLiteral("no link to the stand-in");
            return false;
        }
        X_APPLICATION.SetClientType(2);
        XInfo info;
        const QString digest = qav::core::XMd5::Md5(PASSWORD);
        // User and enterprise refer to each other. An entity has its identifier before it is
        // saved, so the enterprise can take the boss's id, and the boss is then given the
        // enterprise's id before either is stored.
        qav::entity::basics::XUsersEntity boss(qav::core::NULL_STRING, QStringLiteral("boss"), digest,
                                               QStringLiteral("13900000001"), QStringLiteral("老板"));
        qav::entity::customer::XEnterpriseEntity enterprise(boss.GetId(), QStringLiteral("门窗厂"));
        enterprise_ = enterprise.GetId();
        boss.SetEnterpriseId(enterprise_);
        bool ok = boss.Save(info) && qav::service::customer::XEnterpriseService::GetService().Save(&enterprise, false, info);
        // Returns the identifier even when the save failed; the outcome is kept in ok. Once ok is
        // false the remaining saves are skipped by the short circuit, so info still describes the
        // first failure.
        const auto user = [&](const QString& login, const QString& phone, const QString& name) {
            qav::entity::basics::XUsersEntity person(enterprise_, login, digest, phone, name);
            ok = ok && person.Save(info);
            return person.GetId();
        };
        applicant_ = user(QStringLiteral("li"), QStringLiteral("13900000002"), QStringLiteral("李工"));
        examiner_ = user(QStringLiteral("wang"), QStringLiteral("13900000003"), QStringLiteral("王经理"));
        handler_ = user(QStringLiteral("zhao"), QStringLiteral("13900000004"), QStringLiteral("赵采购"));
        // The applicant edits cost applications, the examiner examines them (without limits), the
        // handler buys.
        const auto grant = [&](const QString& usersId, int type, bool unlimited) {
            qav::entity::basics::XUsersPrivilegesEntity granted(enterprise_, usersId, type);
            if (unlimited) {
                auto* param = new qav::entity::basics::XPrivilegesParamEntity(granted.GetId(), qav::core::NULL_STRING,
                                                                              qav::core::NULL_STRING, 1);
                param->SetSizeEvery(-1).SetSizeMonty(-1);
                // The parameter carries the privilege's id and is attached before Save. Only one
                // grant below asks for it, which is why initTestCase expects exactly one row in
                // tb_privileges_param.
                granted.AppendPrivilegesParam(param);
            }
            ok = ok && granted.Save(info);
        };
        grant(applicant_, 802, false);
        grant(examiner_, 809, true);
        grant(examiner_, 812, false);
        grant(handler_, 814, false);
        qav::entity::jxc::XApplyCostEntity application(enterprise_, applicant_, QStringLiteral("五金采购"),
                                                       QStringLiteral("工地用料"), QString());
        auto* line = new qav::entity::jxc::XApplyCostItemEntity(enterprise_, application.GetId());
        line->SetAmound(2).SetMoneyInt64(6000);
        application.AppendItem(line);
        // Names the user who has to act after the approval: once the examiner passes, the test
        // expects a row in tb_task_flow for handler_ with this application's id.
        application.SetWoUsersId(handler_);
        ok = ok && application.Save(info);
        application_ = application.GetId();
        // Done whether or not the saves worked, so that the first session finds the application
        // object shut down.
        X_APPLICATION.Shutdown();
        if (!ok)
            *why = info.GetInfo();
        return ok;
    }

private slots:
    void initTestCase()
    {
        // Set before anything else, because buttons are found and captions compared by their
        // Chinese text.
        XLanguage::LANGUAGE_TYPE = 0;
        QVERIFY(serverDir_.isValid());
        QString why;
        QVERIFY2(server_.Start(serverDir_.path(), false, &why), qPrintable(why));
        QVERIFY2(Seed(&why), qPrintable(why));
        // The four are the boss, who never signs in, and the applicant, examiner and handler.
        QCOMPARE(Rows(QStringLiteral("tb_users"), QStringLiteral("enterprise_id = '%1'").arg(enterprise_)), 4);
        QCOMPARE(Rows(QStringLiteral("tb_privileges_param"), QStringLiteral("1 = 1")), 1);
    }
    void cleanupTestCase()
    {
        // Cleared before the server stops, so that the address of a server no longer running does
        // not stay behind in the process.
        qav::core::ROOT_URL.clear();
        server_.Stop();
    }

    // Each block holds one Session and must close before the next opens, because all of them use
    // the single X_APPLICATION object. The document can be followed in the database:
    // process_status 2 after submission, 18 after the pass, and purchase_print_count 1 at the end.
    void submitPassAndPrint()
    {
        const QString document = QStringLiteral("id = '%1'").arg(application_);
        QString why;
        // The applicant submits from 进销存 → 费用申请: it waits for the examiner.
        {
            Session session;
            QVERIFY2(SignIn(session, QStringLiteral("li"), applicant_, &why), qPrintable(why));
            auto* window = session.window.get();
            QVERIFY(ClickRibbon(window, 800));
            auto* applications = qobject_cast<qav::ui::view::XApplyCostView*>(Current(window));
            QVERIFY(applications);
            QVERIFY(applications->GetTable()->GetTableWidget()->GetRowByEntityId(application_));
            {
                XModalHook::Scope hook(AnswerYes);
                WaitPastCommandBuffer();
                // Emitting the table's signal stands in for a click on the button in the row: the
                // caption selects the action, the list names the rows. The confirmation box has to
                // appear while the hook is in scope.
                emit applications->GetTable()->OperationBtnClicked(XLanguage::Tr(655), {application_});
            }
            QCOMPARE(Rows(QStringLiteral("tb_apply_cost"), document + QStringLiteral(" AND process_status = 2")), 1);
            // The second effect of submitting: a task addressed to the examiner, with the
            // application's id in params. His badge is checked in the next session.
            QCOMPARE(Rows(QStringLiteral("tb_task_flow"),
                          QStringLiteral("task_type = 0 AND users_id = '%1' AND params = '%2'").arg(examiner_, application_)),
                     1);
            Shot(window, QStringLiteral("approval_end_to_end_submitted.png"));
        }

        // The examiner: "审核" with the badge "1", the inbox, the pass.
        {
            Session session;
            QVERIFY2(SignIn(session, QStringLiteral("wang"), examiner_, &why), qPrintable(why));
            auto* window = session.window.get();
            // Calls the slot at once instead of waiting for its timer. Within one thread
            // invokeMethod calls directly, so the labels can be read on return; it gives false if
            // no method of that name can be invoked.
            QVERIFY(QMetaObject::invokeMethod(window->GetCommandAnalyzing(), "OnUsersSessionInfoTimer"));
            auto* ribbon = window->GetMainMenuTab();
            QCOMPARE(ribbon->GetLabelMap().value(803), QStringLiteral("1"));
            ShowRibbonOf(window, 803);
            QCOMPARE(ribbon->tabText(ribbon->currentIndex()), QStringLiteral("进销存"));
            QAbstractButton* button = ribbon->GetGroupOf(803)->GetButton(803);
            QCOMPARE(button->text(), QStringLiteral("审核"));
            QImage shot = Shot(window, QStringLiteral("approval_end_to_end_badge.png"));
            // The badge: a red disc over the button's upper part.
            const QRect onButton(button->mapTo(window, QPoint(0, 0)), button->size());
            // From the button's middle to a little past its right edge, and from just above the
            // top to about half height. For a button of 60 by 70 at (100, 40) this is x 129 to 166
            // and y 36 to 74, so a badge that overhangs the corner is still covered.
            const QRect badge(onButton.center().x(), onButton.top() - 4, onButton.width() / 2 + 8, onButton.height() / 2 + 4);
            QVERIFY2(CountRed(shot, badge) > 40, qPrintable(QString::number(CountRed(shot, badge))));

            QVERIFY(ClickRibbon(window, 803));
            auto* inbox = qobject_cast<XExamineView*>(Current(window));
            QVERIFY(inbox);
            QCOMPARE(inbox->GetTabWidget()->tabText(inbox->GetTabWidget()->currentIndex()), QStringLiteral("费用申请审核记录"));
            QCOMPARE(inbox->GetPendingList(XExamineView::ApplyCost).size(), 1);
            auto* pending = inbox->GetPendingTable(XExamineView::ApplyCost);
            QVERIFY(pending->isVisible());
            // The examiner's table is keyed by the id of the examination record, not by that of
            // the application, so the operation below and the later lookup in the reviewed table
            // use recordId.
            const QString recordId = inbox->GetPendingList(XExamineView::ApplyCost).first()->GetId();
            QCOMPARE(TableText(pending->GetTableWidget(), recordId, 1), QStringLiteral("五金采购"));
            {
                XModalHook::Scope hook(AnswerYes);
                WaitPastCommandBuffer();
                emit pending->OperationBtnClicked(XLanguage::Tr(955), {recordId});
            }
            // With its only record decided, the pending table is expected to disappear rather than
            // stay empty.
            QVERIFY(!pending->isVisible());
            QCOMPARE(Rows(QStringLiteral("tb_apply_cost"), document + QStringLiteral(" AND process_status = 18")), 1);
            QCOMPARE(Rows(QStringLiteral("tb_task_flow"),
                          QStringLiteral("task_type = 6 AND users_id = '%1' AND params = '%2'").arg(handler_, application_)),
                     1);

            // The decided record, its state column scrolled into view: the block "通过" in #308014.
            auto* reviewed = inbox->GetReviewedTable(XExamineView::ApplyCost);
            auto* row = reviewed->GetTableWidget()->GetRowByEntityId(recordId);
            QVERIFY(row);
            int state = -1;
            int shownColumns = 0;
            for (int i = 0; i < reviewed->GetColumnList().size(); ++i) {
                // Keeps the index of the column with this name, or -1 if there is none, while the
                // next line counts the columns that are not moved to the extension window.
                state = reviewed->GetColumnList().at(i).GetName() == QStringLiteral("状态") ? i : state;
                shownColumns += reviewed->GetColumnList().at(i).GetIsExtendWin() ? 0 : 1;
            }
            QVERIFY(state >= 0);
            QCOMPARE(row->GetUnitList().at(state)->GetBlockTitleColorMap().value(QStringLiteral("通过")),
                     QStringLiteral("#308014"));
            auto* grid = reviewed->GetTableWidget();
            // The grid can have leading columns that the column list does not know; their number
            // is columnCount() - shownColumns. With 9 grid columns, 7 shown and state 3, the
            // target is column 2 + 3 = 5. This holds as long as no extension column stands before
            // the state column. Row 0 is enough, as there is one record.
            grid->scrollTo(grid->model()->index(0, grid->columnCount() - shownColumns + state));
            QTest::qWait(200);
            auto* block = qobject_cast<QWidget*>(row->GetUnitList().at(state)->GetWidget());
            QVERIFY2(block && block->isVisible(), block ? "hidden" : "no widget");
            shot = Shot(window, QStringLiteral("approval_end_to_end_decided.png"));
            const QRect cell(block->mapTo(window, QPoint(0, 0)), block->size());
            // Counts the exact fill colour within the block's own rectangle, so the check shows
            // that the colour was really painted, beyond the map entry compared above.
            const int green = CountColour(shot, cell, QColor(QStringLiteral("#308014")));
            QVERIFY2(green > 20, qPrintable(QString::number(green)));
            QCOMPARE(TableText(grid, recordId, 0), QStringLiteral("王经理(13900000003)"));
        }

        // The handler: "待办" with the badge, the application waiting, printed once.
        {
            Session session;
            QVERIFY2(SignIn(session, QStringLiteral("zhao"), handler_, &why), qPrintable(why));
            auto* window = session.window.get();
            QVERIFY(QMetaObject::invokeMethod(window->GetCommandAnalyzing(), "OnUsersSessionInfoTimer"));
            QCOMPARE(window->GetMainMenuTab()->GetLabelMap().value(805), QStringLiteral("1"));
            ShowRibbonOf(window, 805);
            QAbstractButton* todo = window->GetMainMenuTab()->GetGroupOf(805)->GetButton(805);
            QCOMPARE(todo->text(), QStringLiteral("待办"));
            const QImage ribbonShot = Shot(window, QStringLiteral("approval_end_to_end_todo_badge.png"));
            const QRect onTodo(todo->mapTo(window, QPoint(0, 0)), todo->size());
            const QRect todoBadge(onTodo.center().x(), onTodo.top() - 4, onTodo.width() / 2 + 8, onTodo.height() / 2 + 4);
            QVERIFY2(CountRed(ribbonShot, todoBadge) > 40, qPrintable(QString::number(CountRed(ribbonShot, todoBadge))));
            QVERIFY(ClickRibbon(window, 805));
            auto* view = qobject_cast<qav::ui::view::XPurchaseView*>(Current(window));
            QVERIFY(view);
            QCOMPARE(view->GetWaitApplications().size(), 1);
            QCOMPARE(TableRowIds(view->GetWaitTable()->GetTableWidget()), QStringList{application_});
            Shot(window, QStringLiteral("approval_end_to_end_purchase.png"));
            // The directory goes away at the end of this block, so the PDF has to be read before
            // then.
            QTemporaryDir out;
            const QString pdf = out.filePath(QStringLiteral("todo.pdf"));
            const int previews = qav::test::PrintPreviewsTo(pdf, [&] {
                WaitPastCommandBuffer();
                emit view->GetWaitTable()->OperationBtnClicked(XLanguage::Tr(81), {application_});
            });
            QCOMPARE(previews, 1);
            QProcess text;
            // The "-" makes pdftotext write to standard output. The tool must be on the PATH: if
            // it cannot be started, waitForFinished returns false and the test fails here.
            text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            QVERIFY(text.waitForFinished(30000));
            // The PDF's text names some ideographs by their radicals' code points: compared in NFKC.
            const QString printed = QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
            QVERIFY2(printed.contains(QStringLiteral("五金采购")), qPrintable(printed));
            // The submission time to the minute, as the forms show times.
            const QString submitted = QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d");
            // The line breaks on both sides demand that the time stands alone on its line and ends
            // with the minutes: "07:08" fits, "07:08:09" does not.
            QVERIFY2(printed.contains(QRegularExpression(QStringLiteral("\\n") + submitted + QStringLiteral("\\n"))),
                     qPrintable(printed));
            // Rules out the raw ISO form, in which a T joins day and hour, anywhere in the
            // printout.
            QVERIFY2(!printed.contains(QRegularExpression(QStringLiteral("\\d\\dT\\d\\d:"))), qPrintable(printed));
            QCOMPARE(Rows(QStringLiteral("tb_apply_cost"), document + QStringLiteral(" AND purchase_print_count = 1")), 1);
        }
    }
};

// The class is declared in a .cpp file, so its generated moc code has to be included after it, on
// the next line.
QTEST_MAIN(TstAppEndToEndApproval)
#include "tst_app_end_to_end_approval.moc"
