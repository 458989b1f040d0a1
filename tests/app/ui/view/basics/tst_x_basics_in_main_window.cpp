// The basics views inside the real main window on a fresh SQLite data root, as a user meets them:
// a role's privileges checked and saved with the view's Save button, the save's entry at the top of
// the user log; in the character commands view a custom string typed and saved opens its view from
// the command line at once, the help text carries the string, 51 typed characters keep 50, a
// cleared string is deleted and the fixed words keep working, and the search keeps matching rows.
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/entity/ui/x_str_command_users_entity.h"
#include "api_cpp/entity/ui/x_users_log_entity.h"
#include "api_cpp/service/basics/x_role_privileges_service.h"
#include "api_cpp/service/basics/x_role_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/widget/x_check_box.h"
#include "api_cpp/service/ui/x_str_command_users_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "core/x_command_analyzing.h"
#include "resources/x_app_resources.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/view/basics/x_role_privileges_view.h"
#include "ui/view/basics/x_str_command_view.h"
#include "ui/view/basics/x_user_log_view.h"
#include "ui/view/customer/x_customer_view.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::service::ui::XStrCommandUsersService;
using qav::ui::XMainWindow;
using qav::ui::view::XStrCommandView;

// Works on one data root and one main window for all tests, which run in the order they are
// declared. They are not independent: the string "kh" saved by one test is expected and cleared by
// a later one. Tests that open the command strings view close it again, so the next `Open` starts
// from a freshly loaded table.
class TstXBasicsInMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir root_;
    // Released by hand in `cleanupTestCase`, before the application shuts down.
    std::unique_ptr<XMainWindow> window_;

    // Runs the event loop for 260 ms. Called before every command is sent, so that work left over
    // from the previous step is finished.
    static void Settle() { QTest::qWait(260); }
    XStrCommandView* Open()
    {
        // Part of `Open` so that no test can forget it between two commands.
        Settle();
        XInfo info;
        window_->GetCommandAnalyzing()->Begin(1, 605, {}, info);
        // Printed because the caller sees just a null view; the text tells why the command was
        // turned down.
        if (!info.GetInfo().isEmpty())
            qWarning() << info.GetInfo();
        // Null when another view is in front, which happens if the command was refused.
        return qobject_cast<XStrCommandView*>(window_->GetViewDockwidget()->GetCurrentView());
    }
    // Types `text` into the custom cell of command `type`, as a user does, and leaves the cell.
    static QLineEdit* TypeCustom(XStrCommandView* view, int type, const QString& text)
    {
        // The table uses the command type in decimal as the row's entity id: type 601 is the row
        // "601".
        auto* row = view->GetTable()->GetTableWidget()->GetRowByEntityId(QString::number(type));
        // The custom string sits in the unit at index 3. A missing row or a cell without a line
        // edit gives null, which the tests check.
        auto* editor = row ? qobject_cast<QLineEdit*>(row->GetUnitList().at(3)->GetWidget()) : nullptr;
        if (!editor)
            return nullptr;
        editor->setFocus();
        // The typed text has to replace the old string, not extend it; for an empty text the
        // selection is what Delete removes.
        editor->selectAll();
        // Typing an empty string would send no key at all, so clearing needs a key of its own.
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            QTest::keyClicks(editor, text);
        // Return makes the line edit report that editing is finished, as leaving the cell would.
        QTest::keyClick(editor, Qt::Key_Return);
        return editor;
    }
    void Type(const QString& line)
    {
        Settle();
        QLineEdit* edit = window_->GetCommandDockwidget()->GetCommandEdit();
        edit->setFocus();
        QTest::keyClicks(edit, line);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void Close(XStrCommandView* view)
    {
        auto* views = window_->GetViewDockwidget();
        // Searches by pointer, because the view need not be the current one: after "kh" the
        // customer view is in front. The position in the view list is used as the tab index.
        for (int i = 0; i < views->GetViewList().size(); ++i)
            if (views->GetViewList().at(i) == view)
                views->TabClose(i);
    }
    static QString CustomOf(int type)
    {
        // Reads the service's list and not the table cell, so it shows what the commands really
        // use after a save.
        for (const auto& entry : XStrCommandUsersService::GetService().GetCommandList())
            if (entry.commandType == type)
                return entry.customCommand;
        // Distinguishes a command that is not in the list from one whose custom string is empty.
        return QStringLiteral("<none>");
    }
    static QString RemarkOf(int type)
    {
        for (const auto& entry : XStrCommandUsersService::GetService().GetCommandList())
            if (entry.commandType == type)
                return entry.remark;
        return QString();
    }

private slots:
    void initTestCase()
    {
        // Set before anything is loaded, because a test compares a help text in this language word
        // for word.
        XLanguage::LANGUAGE_TYPE = 0;
        QVERIFY(root_.isValid());
        // Must come before `Init`, so that the database is created in the temporary directory and
        // not in the user's data.
        qav::core::XDataRoot::SetPath(root_.path());
        qav::InitAppResources();
        // User check and data loading follow in this order, and a failing step ends the set-up, so
        // the window is never built on half-loaded data.
        QVERIFY(qav::X_APPLICATION.Init(qobject_cast<QApplication*>(QApplication::instance())));
        QVERIFY(qav::X_APPLICATION.VeriUsers());
        QVERIFY(qav::X_APPLICATION.InitData());
        window_ = std::make_unique<XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        window_->resize(1600, 1000);
        window_->move(0, 0);
        window_->show();
        // Simulated keys and clicks need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // The signed-in user may open the view and save his strings.
        auto* users = qav::X_APPLICATION.users;
        QVERIFY(users);
        const QString enterprise = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
        // The entries are added to the signed-in user's list in memory; nothing is saved here.
        for (int type : {601, 612, 613, 704})
            users->GetUPList().append(new qav::entity::basics::XUsersPrivilegesEntity(enterprise, users->GetId(), type));
        // The map goes from a privilege to the command types it allows. It is searched backwards
        // to grant whatever privilege covers the commands 606 and 704.
        const auto& map = qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (it.value().contains(606) || it.value().contains(704))
                users->GetUPList().append(new qav::entity::basics::XUsersPrivilegesEntity(enterprise, users->GetId(), it.key()));
    }
    void cleanupTestCase()
    {
        // The window and its views go first, while the application data they work with still
        // exists.
        window_.reset();
        qav::X_APPLICATION.Shutdown();
    }

    // A role's privileges opened by the dispatcher, 101 checked and saved with the view's button: the
    // grant is stored, and the user log opens with that save's entry at the top.
    void rolePrivilegesSavedAndLogged()
    {
        const QString enterprise = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
        qav::entity::basics::XRoleEntity role(enterprise, QStringLiteral("sales"));
        XInfo info;
        // The role must be stored before its view is opened, since the command below refers to it
        // by id.
        QVERIFY(qav::service::basics::XRoleService::GetService().Save(&role, false, info));
        Settle();
        window_->GetCommandAnalyzing()->Begin(6, 704, {{QStringLiteral("curEntityId"), role.GetId()}}, info);
        auto* view = qobject_cast<qav::ui::view::XRolePrivilegesView*>(window_->GetViewDockwidget()->GetCurrentView());
        QVERIFY2(view, qPrintable(info.GetInfo()));
        qav::ui::custom::XCheckBox* box = view->GetBox(101);
        // Clicks near the left edge at half height, where the check mark is; the box may be wider
        // than its text, and the middle could miss it.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QPushButton* save = nullptr;
        // Goes through all buttons of the window, because other tabs or panels may hold one with
        // the same caption; the visible one is taken.
        for (QPushButton* button : window_->findChildren<QPushButton*>())
            if (button->text() == XLanguage::Tr(41) && button->isVisible())
                save = button;
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        // Waits for the view to lose its changed state, the sign that the save went through.
        QTRY_VERIFY(!view->GetIsChanged());
        // The role is new, so the single grant stored for its id is the one just checked. The test
        // owns the returned entity.
        std::unique_ptr<qav::entity::basics::XRolePrivilegesEntity> stored(
            qav::service::basics::XRolePrivilegesService::GetService().Get(QStringLiteral("role_id"), role.GetId()));
        QVERIFY(stored);
        QCOMPARE(stored->GetPrivilegesType(), 101);
        // Saving an image fails when its directory does not exist.
        QDir().mkpath(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots"));
        QVERIFY(window_->grab().save(QCoreApplication::applicationDirPath()
                                     + QStringLiteral("/screenshots/role_privileges_in_main_window.png")));

        Settle();
        window_->GetCommandAnalyzing()->Begin(1, 606, {}, info);
        auto* log = qobject_cast<qav::ui::view::XUserLogView*>(window_->GetViewDockwidget()->GetCurrentView());
        QVERIFY2(log, qPrintable(info.GetInfo()));
        const auto& rows = log->GetTable()->GetTableWidget()->GetRowList();
        QVERIFY(!rows.isEmpty());
        // The last argument asks for descending order, so the entry with the latest creation time
        // comes back, to be compared with the first row of the table.
        std::unique_ptr<qav::entity::ui::XUsersLogEntity> newest(
            qav::service::ui::XUsersLogService::GetService().GetByOrder(QStringLiteral("enterprise_id"), enterprise,
                                                                        QStringLiteral("createtime"), true));
        QVERIFY(newest);
        QCOMPARE(rows.first()->GetEntityId(), newest->GetId());
        QVERIFY2(newest->GetContent().startsWith(XLanguage::Tr(2)), qPrintable(newest->GetContent()));
        QCOMPARE(rows.first()->GetUnitList().at(3)->GetValue().toString(), newest->GetContent());
        QVERIFY(window_->grab().save(QCoreApplication::applicationDirPath()
                                     + QStringLiteral("/screenshots/user_log_in_main_window.png")));
    }

    // "kh" saved on the customer command (CM) opens the customer view from the command line at once;
    // "xm" on NewProject shows in its help text.
    void savedStringOpensItsViewAtOnce()
    {
        XStrCommandView* view = Open();
        QVERIFY(view);
        QCOMPARE(view->GetTitle(), XLanguage::Tr(864));
        const int rows = view->GetTable()->GetTableWidget()->GetRowList().size();
        // The view shows one row for every command the service knows, including those without a
        // custom string.
        QCOMPARE(rows, XStrCommandUsersService::GetService().GetCommandList().size());
        QVERIFY(TypeCustom(view, 601, QStringLiteral("kh")));
        QVERIFY(TypeCustom(view, 1, QStringLiteral("xm")));
        QVERIFY(view->GetIsChanged());
        // Two rows were edited, and just these two are up for saving.
        QCOMPARE(view->GetRows().size(), 2);
        QVERIFY(view->BeginSave());
        QVERIFY(!view->GetIsChanged());
        QCOMPARE(CustomOf(601), QStringLiteral("kh"));
        // The custom string joins the fixed words inside the brackets: "[NewProject|NP]" grows to
        // "[NewProject|NP|xm]".
        QCOMPARE(RemarkOf(1), QStringLiteral("创建项目命令行格式：[NewProject|NP|xm]空格[项目名称]"));
        QDir().mkpath(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots"));
        QVERIFY(window_->grab().save(QCoreApplication::applicationDirPath()
                                     + QStringLiteral("/screenshots/str_command_view.png")));
        // Typed with no restart and no reload in between, so the save itself must have updated the
        // command table.
        Type(QStringLiteral("kh"));
        QTRY_VERIFY(qobject_cast<qav::ui::view::XCustomerView*>(window_->GetViewDockwidget()->GetCurrentView()));
        Close(view);
    }

    // A custom string is at most 50 characters: typing a 51st keeps 50.
    void fiftyCharactersAtMost()
    {
        XStrCommandView* view = Open();
        QVERIFY(view);
        // Sent as single key presses, so the limit of the editor applies to the 51st character as
        // it would for a user.
        QLineEdit* editor = TypeCustom(view, 602, QString(51, QLatin1Char('x')));
        QVERIFY(editor);
        QCOMPARE(editor->text(), QString(50, QLatin1Char('x')));
        QVERIFY(view->BeginSave());
        // Checks the stored string too, so the cut is not just a matter of display.
        QCOMPARE(CustomOf(602), QString(50, QLatin1Char('x')));
        Close(view);
    }

    // Clearing a string and saving deletes its row; the command word and abbreviation still work.
    // Clearing and typing again before Save stores the new string.
    void clearedStringsGo()
    {
        XStrCommandView* view = Open();
        QVERIFY(view);
        // Relies on the earlier test that saved "kh"; run alone, this test stops here.
        QCOMPARE(CustomOf(601), QStringLiteral("kh"));
        QVERIFY(TypeCustom(view, 601, QString()));
        QVERIFY(TypeCustom(view, 1, QString()));
        // Overrides the clearing of the same row one line above. The last text typed before the
        // save counts, so the row is kept with "xm2".
        QVERIFY(TypeCustom(view, 1, QStringLiteral("xm2")));
        QVERIFY(view->BeginSave());
        QCOMPARE(CustomOf(601), QString());
        QCOMPARE(CustomOf(1), QStringLiteral("xm2"));
        auto& service = XStrCommandUsersService::GetService();
        // The value 0 means that no command has this word.
        QCOMPARE(service.GetCommandType(QStringLiteral("kh"), false), 0);
        QCOMPARE(service.GetCommandType(QStringLiteral("CM"), false), 601);
        QCOMPARE(service.GetCommandType(QStringLiteral("CustomerManager"), false), 601);
        std::unique_ptr<qav::entity::ui::XStrCommandUsersEntity> stored(
            service.Get(QStringLiteral("command_type"), QVariant(601)));
        // The row has to be gone from the table, not stored with an empty string.
        QVERIFY(!stored);
        Close(view);
    }

    // A row the database refuses stops the save with its message: the view stays modified and the
    // command table keeps its strings until a later save succeeds.
    void refusedRowStopsTheSave()
    {
        // A second, named connection to the same database file, so the application's own
        // connection is not replaced.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("str_command_probe"));
        db.setDatabaseName(QDir(root_.path()).filePath(QStringLiteral("database.db")));
        QVERIFY(db.open());
        const QString table = XStrCommandUsersService::GetService().GetTableName();
        QSqlQuery refuse(db);
        // The trigger makes the database itself reject every insert into this table, while reads
        // still work.
        QVERIFY2(refuse.exec(QStringLiteral("CREATE TRIGGER refuse_insert BEFORE INSERT ON %1 BEGIN "
                                            "SELECT RAISE(ABORT, 'refused'); END").arg(table)),
                 qPrintable(refuse.lastError().text()));
        XStrCommandView* view = Open();
        QVERIFY(view);
        // Command 3 has no stored string yet, so saving it is an insert and meets the trigger.
        QVERIFY(TypeCustom(view, 3, QStringLiteral("gc")));
        view->BeginSave();
        QVERIFY(view->GetIsChanged());
        // The string must not be in use before it is stored, or the running program and the
        // database would disagree.
        QCOMPARE(CustomOf(3), QString());
        QCOMPARE(XStrCommandUsersService::GetService().GetCommandType(QStringLiteral("gc"), false), 0);
        QVERIFY(refuse.exec(QStringLiteral("DROP TRIGGER refuse_insert")));
        // The edit is not typed again: the view still holds it from the refused attempt.
        QVERIFY(view->BeginSave());
        QCOMPARE(CustomOf(3), QStringLiteral("gc"));
        Close(view);
        // The query and the handle must let go of the connection before it is removed by name;
        // otherwise Qt warns that it is still in use.
        refuse.clear();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("str_command_probe"));
    }

    // The search keeps the rows with a cell containing its text; an empty search shows them all.
    void searchKeepsMatchingRows()
    {
        XStrCommandView* view = Open();
        QVERIFY(view);
        auto* table = view->GetTable();
        auto* edit = table->findChild<QLineEdit*>();
        QVERIFY(edit);
        QTest::keyClicks(edit, QStringLiteral("CustomerManager"));
        // Collects the ids of the rows that are not hidden. The filter hides rows and keeps them
        // in the list, so the size of the list would prove nothing.
        auto shown = [table]() {
            QStringList ids;
            auto* grid = table->GetTableWidget();
            for (auto* row : grid->GetRowList())
                if (!grid->isRowHidden(row->GetIndex()))
                    ids << row->GetEntityId();
            return ids;
        };
        // The word belongs to one command, so a single row is left.
        QCOMPARE(shown(), QStringList{QStringLiteral("601")});
        edit->clear();
        // `clear` empties the field without a key press; the extra key lets the editor react as it
        // does to a user.
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Applies the now empty search directly, so the result can be compared without waiting.
        view->Paging();
        QCOMPARE(shown().size(), table->GetTableWidget()->GetRowList().size());
        Close(view);
    }
};

int main(int argc, char** argv)
{
    // Must be set before the `QApplication` is created, since the platform plugin reads it while
    // starting. It turns off the OpenGL integration of the X11 plugin.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TstXBasicsInMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_basics_in_main_window.moc"
