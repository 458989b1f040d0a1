// Tests of the environment page: its tabs by module flags, the basic tab's settings, the plug-in
// folder and the enterprise name, the language choice and the batch optimisation defaults.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_bool_edit_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "resources/x_app_resources.h"
#include "ui/dialog/option/x_option_basic_tab.h"
#include "ui/dialog/option/x_option_batch_optimize_tab.h"
#include "ui/dialog/option/x_option_dialog.h"
#include "ui/dialog/option/x_option_environment_view.h"
#include "ui/dialog/option/x_option_language_tab.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_line_edit_entry.h"
#include "x_test_database.h"
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolTip>
#include <QtTest>
#include <memory>

using namespace qav::ui::dialog;
using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::service::ui::XUiConfigService;
using qav::test::XAppTestRoot;
using qav::ui::custom::XLineEdit;
using qav::ui::custom::XModalHook;

// Memory and database are checked apart: the tests read the settings service and X_APPLICATION for
// the current values, and use their own SQL queries for what was really stored.
class TstXOptionEnvironmentTabs : public QObject
{
    Q_OBJECT

private:
    // Holds the application root of one test or data row; made in init and released in cleanup,
    // after the test's local dialogs are gone.
    std::unique_ptr<XAppTestRoot> root;

    // Index 0 is the basic tab, 1 the language tab and 2 the batch tab, which exists only with the
    // flag 0x2. An index out of range gives null, and the callers use static_cast, so the index
    // must fit the flags.
    static XOptionBaseTab* Tab(XOptionDialog& dialog, int index)
    {
        return dialog.GetEnvironmentView()->GetTabs().value(index);
    }
    // Asks the database and not the entity in memory, so a name changed in memory but not saved is
    // noticed.
    static QString StoredEnterpriseName()
    {
        QSqlQuery query(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
        // A table name cannot be bound as a parameter, so it is joined into the text; the id is
        // bound.
        query.prepare(QStringLiteral("SELECT name FROM ") + X_APPLICATION.enterprise->GetTableName()
                      + QStringLiteral(" WHERE id = ?"));
        query.addBindValue(X_APPLICATION.enterprise->GetId());
        // A failed query and a missing row give the same marker, which cannot be confused with an
        // empty name.
        if (!query.exec() || !query.next())
            return QStringLiteral("<none>");
        return query.value(0).toString();
    }
    // The values of a setting's rows in the database, in no particular order.
    static QStringList StoredSetting(int type)
    {
        QSqlQuery query(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
        QStringList values;
        // Filters by type alone, so a setting stored twice comes back as two values. Comparing
        // with a list of one therefore also proves that no second row was added.
        if (!query.exec(QStringLiteral("SELECT value FROM tb_ui_config WHERE type = %1").arg(type)))
            return {QStringLiteral("<failed>")};
        while (query.next())
            values << query.value(0).toString();
        // The query has no ORDER BY, so sorting makes the result fit for comparison.
        values.sort();
        return values;
    }
    // Types into an edit and commits it with Enter, as a user does.
    static void Type(XLineEdit* edit, const QString& text)
    {
        // Key focus needs an active window, and the commit depends on the field losing that focus,
        // so the window is activated first.
        edit->window()->activateWindow();
        QTest::qWaitForWindowActive(edit->window());
        edit->setFocus();
        // Selecting all and pressing Backspace empties the field first. With an empty text nothing
        // is typed afterwards, so the call commits an empty field.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        // Leaving the field commits it (Enter would press the dialog's OK button).
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // Cancel keeps the enterprise's name, OK stores it, and an update the database refuses keeps the
    // old name in memory and shows the database's message in the command dock. `refusal` creates
    // the refusing trigger "refuse_name" in the current database's dialect.
    void CheckEnterpriseName(const QString& refusal)
    {
        // The name field exists only for the creator of the enterprise, so without this the edits
        // below would be null. A failed check returns from this helper only; the calling test goes
        // on with its own closing steps.
        QVERIFY(X_APPLICATION.GetIsEnterpriseCreateUsers());
        const QString before = X_APPLICATION.enterprise->GetName();
        // Memory and database must agree at the start, or the later comparisons with the old name
        // would prove nothing.
        QCOMPARE(StoredEnterpriseName(), before);
        {
            // Each step builds its own dialog, so each one starts from the name in force at that
            // moment.
            XOptionDialog dialog(nullptr);
            dialog.show();
            auto* basic = static_cast<XOptionBasicTab*>(Tab(dialog, 0));
            QVERIFY(basic->GetEnterpriseNameEdit());
            Type(basic->GetEnterpriseNameEdit(), QStringLiteral("Acme Windows"));
            // The field has already been committed by Tab, so this shows that leaving the field
            // alone does not change the name; only OK does.
            dialog.RejectClicked();
            QCOMPARE(X_APPLICATION.enterprise->GetName(), before);
            QCOMPARE(StoredEnterpriseName(), before);
        }
        {
            XOptionDialog dialog(nullptr);
            dialog.show();
            auto* basic = static_cast<XOptionBasicTab*>(Tab(dialog, 0));
            Type(basic->GetEnterpriseNameEdit(), QStringLiteral("Acme Windows"));
            dialog.AcceptClicked();
            QCOMPARE(X_APPLICATION.enterprise->GetName(), QStringLiteral("Acme Windows"));
            QCOMPARE(StoredEnterpriseName(), QStringLiteral("Acme Windows"));
        }
        {
            QSqlQuery sql(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
            // The trigger is created only now, because it would also have refused the update of
            // the step before.
            QVERIFY2(sql.exec(refusal), qPrintable(sql.lastError().text()));
            XOptionDialog dialog(nullptr);
            QStringList dock;
            // Collects what the dialog sends to the command dock; the text is copied out while the
            // info is still valid.
            connect(&dialog, &XOptionDialog::SendCommandInfo, this, [&](XInfo& info) { dock << info.GetInfo(); });
            dialog.show();
            auto* basic = static_cast<XOptionBasicTab*>(Tab(dialog, 0));
            Type(basic->GetEnterpriseNameEdit(), QStringLiteral("Third Name"));
            dialog.AcceptClicked();
            // Dropped before the comparisons, since a failing one returns at once and would leave
            // the trigger in the database.
            QVERIFY(sql.exec(QStringLiteral("DROP TRIGGER refuse_name")));
            // The name in memory has to be the last stored one, "Acme Windows", and not the
            // refused "Third Name".
            QCOMPARE(X_APPLICATION.enterprise->GetName(), QStringLiteral("Acme Windows"));
            QCOMPARE(StoredEnterpriseName(), QStringLiteral("Acme Windows"));
            QCOMPARE(dock.size(), 1);
            // Looks for the trigger's words inside the message, as the driver may put its own text
            // around them.
            QVERIFY2(dock.first().contains(QStringLiteral("name refused")), qPrintable(dock.first()));
        }
    }

private slots:
    void initTestCase() { qav::InitAppResources(); }

    void init()
    {
        root = std::make_unique<XAppTestRoot>();
        X_APPLICATION.SetIsFirst(true);
        QVERIFY(XAppTestRoot::Start());
        X_APPLICATION.SetIsFirst(false);
        X_APPLICATION.isNewDatabase = false; // the test seeds its own data: no base-data import
        // Lets the basic tab build the row of the enterprise name; nameRowOnlyForCreator turns it
        // off again.
        X_APPLICATION.isCreateUsersSwitch = true;
    }

    void cleanup()
    {
        // Both globals outlive the root, so they are put back here, where a test that failed early
        // comes through as well.
        X_APPLICATION.moduleFlags = 1;
        X_APPLICATION.isCreateUsersSwitch = false;
        root.reset();
    }

    void tabsByModule_data()
    {
        QTest::addColumn<int>("modules");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("sheet") << 0x4 << QStringList{"基本配置", "默认语言"};
        // Only 0x2 adds the third tab, which is why the batch tests set this flag before they ask
        // for index 2.
        QTest::newRow("bars") << 0x2 << QStringList{"基本配置", "默认语言", "默认优化配置"};
        QTest::newRow("design") << 0x1 << QStringList{"基本配置", "默认语言"};
    }

    void tabsByModule()
    {
        QFETCH(int, modules);
        QFETCH(QStringList, tabs);
        // Set before the dialog is built, as its tabs are read straight after construction.
        X_APPLICATION.moduleFlags = modules;
        XOptionDialog dialog(nullptr);
        QTabWidget* widget = dialog.GetEnvironmentView()->GetTabWidget();
        QStringList titles;
        for (int i = 0; i < widget->count(); ++i)
            titles << widget->tabText(i);
        QCOMPARE(titles, tabs);
    }

    void basicSettingsAtOnce()
    {
        auto& config = XUiConfigService::GetService();
        XOptionDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* basic = static_cast<XOptionBasicTab*>(Tab(dialog, 0));
        // The tab has to be the current one, because a field on a hidden tab cannot take the key
        // focus.
        dialog.GetEnvironmentView()->GetTabWidget()->setCurrentWidget(basic);
        // The positions are used as indexes: numbers[1] belongs to setting 64.
        const auto numbers = basic->findChildren<qav::ui::custom::XNumberEditWidget*>();
        QCOMPARE(numbers.size(), 5);
        // The subtotal area decimals: 4 by default, 3 after one step down.
        QCOMPARE(numbers[1]->GetIntValue(), 4);
        numbers[1]->GetSpinBox()->setFocus();
        QTest::keyClick(numbers[1]->GetSpinBox(), Qt::Key_Down);
        QCOMPARE(config.GetIntVal(64), 3);
        // The default layout switch stores the flag and asks for the restart on OK.
        QStringList questions;
        // Reads the text through the property system, so no message box type is needed here. The
        // text is recorded without clicking a button.
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            if (request.object)
                questions << request.object->property("text").toString();
            return QVariant();
        });
        const auto switches = basic->findChildren<qav::ui::custom::XBoolEditWidget*>();
        QCOMPARE(switches.size(), 2);
        // The first click turns setting 0 on and the second turns it off. Although the value ends
        // where it began, the request for a restart stays, and two changes still lead to a single
        // question.
        switches[1]->findChild<QCheckBox*>()->click();
        QVERIFY(config.GetBoolVal(0));
        QCOMPARE(config.GetStrVal(0), QStringLiteral("1"));
        switches[1]->findChild<QCheckBox*>()->click();
        QCOMPARE(config.GetStrVal(0), QStringLiteral("0"));
        dialog.AcceptClicked();
        QCOMPARE(questions, QStringList{"最新配置参数需要重启后生效，是否重启软件？"});
    }

    void cancelledFolderDialogKeepsFolder()
    {
        // Set before the dialog is built, so that the field can load it.
        X_APPLICATION.pluginFolder = QStringLiteral("/plugins/kept");
        XOptionDialog dialog(nullptr);
        auto* basic = static_cast<XOptionBasicTab*>(Tab(dialog, 0));
        QString answer;
        // Replaces the folder chooser. The answer is captured by reference: while it is empty the
        // chooser counts as cancelled, and the second call below returns the path assigned in
        // between.
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            return request.kind == XModalHook::Kind::Directory ? QVariant(answer) : QVariant();
        });
        basic->OnPluginPathBtnClicked();
        // A cancelled choice must leave both the field and the global folder as they were, and not
        // overwrite them with the empty answer.
        QCOMPARE(basic->GetPluginPathEdit()->text(), QStringLiteral("/plugins/kept"));
        QCOMPARE(X_APPLICATION.pluginFolder, QStringLiteral("/plugins/kept"));
        answer = QStringLiteral("/plugins/chosen");
        basic->OnPluginPathBtnClicked();
        QCOMPARE(basic->GetPluginPathEdit()->text(), QStringLiteral("/plugins/chosen"));
        QCOMPARE(X_APPLICATION.pluginFolder, QStringLiteral("/plugins/chosen"));
        // cleanup does not reset the folder, so the test clears it itself.
        X_APPLICATION.pluginFolder.clear();
    }

    void enterpriseName()
    {
        // The SQLite form of the trigger: RAISE(ABORT, ...) undoes the update and hands its text
        // to the caller as the error message.
        CheckEnterpriseName(QStringLiteral("CREATE TRIGGER refuse_name BEFORE UPDATE ON ")
                            + X_APPLICATION.enterprise->GetTableName()
                            + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'name refused'); END"));
    }

    // The same on the MariaDB test server: the program's own SQLite database is shut and its
    // creator and enterprise are stored there instead, with the settings read from there.
    void enterpriseNameOnMariaDb()
    {
        // Must come before the other database is opened, so that the program's own data is closed
        // while its source is still in place.
        X_APPLICATION.Shutdown();
        qav::test::XTestDatabase mariaDb;
        QString why;
        QVERIFY2(mariaDb.Open(qav::core::XDST_MYSQL, QStringLiteral("option_enterprise"),
                              {"XEnterpriseEntity", "XUsersEntity", "XUiConfigEntity", "XUsersLogEntity",
                               "XSystemLogEntity", "XPrintTemplateEntity"},
                              &why),
                 qPrintable(why));
        // The user comes first because the enterprise is built with the user's id. Both stay owned
        // by this function, while X_APPLICATION gets plain pointers below.
        auto users = std::make_unique<qav::entity::basics::XUsersEntity>(qav::core::XBaseEntity::GetNewId(),
                                                                         QStringLiteral("admin"));
        auto enterprise = std::make_unique<qav::entity::customer::XEnterpriseEntity>(users->GetId(),
                                                                                    QStringLiteral("North Works"));
        XInfo info;
        QVERIFY2(qav::service::customer::XEnterpriseService::GetService().Save(enterprise.get(), false, info),
                 qPrintable(info.GetInfo()));
        X_APPLICATION.users = users.get();
        X_APPLICATION.enterprise = enterprise.get();
        // The settings are read for these two ids, so the enterprise is saved and both pointers
        // are set beforehand.
        XUiConfigService::GetService().InitData(enterprise->GetId(), users->GetId());
        // The MySQL form of the same refusal: SQLSTATE 45000 is the general state for errors
        // raised by the user, and MESSAGE_TEXT carries the words the helper looks for.
        CheckEnterpriseName(QStringLiteral("CREATE TRIGGER refuse_name BEFORE UPDATE ON ")
                            + enterprise->GetTableName()
                            + QStringLiteral(" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'name refused'"));
        // The settings are written and dropped while the test database is still open; it closes
        // when this function returns.
        XUiConfigService::GetService().SaveAndClearData();
        // Cleared before the two owners are destroyed, or X_APPLICATION would keep pointers to
        // deleted objects into cleanup.
        X_APPLICATION.users = nullptr;
        X_APPLICATION.enterprise = nullptr;
    }

    void nameRowOnlyForCreator()
    {
        // Turned off before the dialog is built, as the row is made or left out at construction.
        X_APPLICATION.isCreateUsersSwitch = false;
        XOptionDialog dialog(nullptr);
        auto* basic = static_cast<XOptionBasicTab*>(Tab(dialog, 0));
        QVERIFY(!basic->GetEnterpriseNameEdit());
        // Saving without the name field must cope with the null edit; the test passes when this
        // call returns.
        basic->Save();
    }

    void languageStoredAtOnce()
    {
        auto& config = XUiConfigService::GetService();
        XOptionDialog dialog(nullptr);
        QSignalSpy restart(dialog.GetEnvironmentView(), &XOptionBaseView::Restart);
        auto* language = static_cast<XOptionLanguageTab*>(Tab(dialog, 1));
        language->GetLanguageBox()->setCurrentIndex(1);
        // Setting the index from code is not a user's choice, so the signal that reports one is
        // emitted by hand with the same index.
        emit language->GetLanguageBox()->SendActivated(1);
        // One choice has three effects at once, before OK: the stored setting, the global language
        // and one request for a restart.
        QCOMPARE(config.GetIntVal(17), 1);
        QCOMPARE(X_APPLICATION.languageType, 1);
        QCOMPARE(restart.count(), 1);
        dialog.RejectClicked();
        // The client file holds the choice: loading it again gives English.
        X_APPLICATION.languageType = 0;
        // The global was set back to 0 just before, so a 1 afterwards can only come from the
        // loaded file.
        X_APPLICATION.LoadConfig();
        QCOMPARE(X_APPLICATION.languageType, 1);
        // cleanup does not touch the language, so it is put back here for the tests that follow.
        X_APPLICATION.languageType = 0;
    }

    void batchDefaultsOnlyAcceptable()
    {
        // Without 0x2 the dialog has no batch tab, and index 2 would give null.
        X_APPLICATION.moduleFlags = 0x2;
        auto& config = XUiConfigService::GetService();
        XOptionDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* batch = static_cast<XOptionBatchOptimizeTab*>(Tab(dialog, 2));
        dialog.GetEnvironmentView()->GetTabWidget()->setCurrentWidget(batch);
        XLineEdit* stock = batch->GetEdits().first();
        QCOMPARE(stock->text(), QStringLiteral("6000"));
        // An empty field and then 0, which is below the minimum of 1, must both leave 6000 in the
        // settings; 6500 is stored on leaving the field, without OK.
        Type(stock, QString());
        QCOMPARE(config.GetIntVal(300), 6000);
        Type(stock, QStringLiteral("0"));
        QCOMPARE(config.GetIntVal(300), 6000);
        Type(stock, QStringLiteral("6500"));
        QCOMPARE(config.GetIntVal(300), 6500);
    }

    // Every way into a batch default passes the field's check: at the bounds it is stored, beyond
    // them or as text it is refused with the range, the field shows its value again, and OK stores
    // nothing of it.
    void batchDefaultsByEveryWay_data()
    {
        QTest::addColumn<int>("field"); // index in the tab: stock length, kerf, offcut, angle
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal"); // the word said, empty when stored
        // The start of a range refusal. For the kerf the whole text is the field's caption, word
        // 785, "->" and "0~100"; a text that is no number gets word 10155 instead of the range.
        const QString range = qav::core::XLanguage::Tr(785) + QStringLiteral("->");
        const QString kerf = QStringLiteral("锯缝宽度：");
        const QString angle = QStringLiteral("下料需求默认角度：");
        const QString stock = QStringLiteral("源料长度：");
        // Ten rows for each way of entering text, so a new way is covered without adding rows
        // here.
        for (const QString& way : qav::test::LineEditEntryWays()) {
            // The way is captured by reference, which is fine because the lambda lives only within
            // one pass of the loop.
            const auto row = [&way](const char* name) -> QTestData& { return qav::test::NewWayRow(way, name); };
            // The bounds belong to the range: 0 and 100 are stored for the kerf, while 200 is
            // refused.
            row("kerf at bottom") << 1 << way << "0" << "";
            row("kerf at top") << 1 << way << "100" << "";
            row("kerf beyond") << 1 << way << "200" << kerf + range + "0~100";
            row("kerf text") << 1 << way << "abc" << kerf + qav::core::XLanguage::Tr(10155);
            row("angle at bottom") << 3 << way << "1" << "";
            row("angle at top") << 3 << way << "179" << "";
            row("angle beyond") << 3 << way << "500" << angle + range + "1~179";
            // The largest length, 99999999, is still well within an int, so the toInt() in the
            // test reads it correctly.
            row("stock at top") << 0 << way << "99999999" << "";
            row("stock below") << 0 << way << "0" << stock + range + "1~99999999";
            row("stock text") << 0 << way << "abc" << stock + qav::core::XLanguage::Tr(10155);
        }
    }
    void batchDefaultsByEveryWay()
    {
        QFETCH(int, field);
        QFETCH(QString, way);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        // Turns the field's index into its setting: 0 is 300, 1 is 301, 2 is 302 and 3 is 357. The
        // order must match GetEdits().
        static const int SETTINGS[] = {300, 301, 302, 357};
        const int setting = SETTINGS[field];
        X_APPLICATION.moduleFlags = 0x2;
        auto& config = XUiConfigService::GetService();
        const int shown = config.GetIntVal(setting);
        // StoredSetting reads the table directly, so the settings have to be flushed first or the
        // row could be missing or old.
        QVERIFY(config.Flush());
        const QStringList before = StoredSetting(setting);
        // Exactly one row must exist, holding the value in memory; for the stock length that is
        // the list with "6000" alone.
        QCOMPARE(before, QStringList{QString::number(shown)});
        XOptionDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* batch = static_cast<XOptionBatchOptimizeTab*>(Tab(dialog, 2));
        dialog.GetEnvironmentView()->GetTabWidget()->setCurrentWidget(batch);
        XLineEdit* edit = batch->GetEdits().at(field);
        // The tool tip is shared by the whole program, so one left from an earlier row could pass
        // for this row's refusal.
        QToolTip::hideText();
        QVERIFY(qav::test::EnterText(edit, way, text));
        if (refusal.isEmpty()) {
            QCOMPARE(config.GetIntVal(setting), text.toInt());
        } else {
            // The tip may appear only after some events have run, so the comparison is repeated
            // until it fits or times out.
            QTRY_COMPARE(QToolTip::text(), refusal);
            QCOMPARE(edit->text(), QString::number(shown));
            QCOMPARE(config.GetIntVal(setting), shown);
        }
        dialog.AcceptClicked();
        QVERIFY(config.Flush());
        // An accepted value replaces the single row: kerf 100 gives the list with "100" alone. A
        // refused one leaves the rows as they were before the dialog, even after OK.
        QCOMPARE(StoredSetting(setting), refusal.isEmpty() ? QStringList{text} : before);
        QToolTip::hideText();
    }

    // A setting stored out of its range by an older version is kept as it is: the field shows it,
    // refuses a new value beyond the range, and OK leaves the stored row alone.
    void batchDefaultStoredBeyondItsRangeKept()
    {
        X_APPLICATION.moduleFlags = 0x2;
        auto& config = XUiConfigService::GetService();
        // SetVal does not apply the field's range of 0 to 100, so it can put 200 in place. The
        // flush below writes the row before the dialog opens.
        config.SetVal(301, 200);
        QVERIFY(config.Flush());
        XOptionDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* batch = static_cast<XOptionBatchOptimizeTab*>(Tab(dialog, 2));
        dialog.GetEnvironmentView()->GetTabWidget()->setCurrentWidget(batch);
        XLineEdit* kerf = batch->GetEdits().at(1);
        QCOMPARE(kerf->text(), QStringLiteral("200"));
        QVERIFY(qav::test::EnterText(kerf, QStringLiteral("dialog"), QStringLiteral("300")));
        // The refused 300 gives way to the former 200; the field is not pulled to the upper bound
        // of 100.
        QCOMPARE(kerf->text(), QStringLiteral("200"));
        dialog.AcceptClicked();
        QVERIFY(config.Flush());
        QCOMPARE(StoredSetting(301), QStringList{"200"});
        QToolTip::hideText();
    }
};

// Supplies main() with a QApplication, which the widgets need; the moc include below belongs to
// the Q_OBJECT class defined here.
QTEST_MAIN(TstXOptionEnvironmentTabs)
#include "tst_x_option_environment_tabs.moc"
