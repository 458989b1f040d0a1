// The option dialog beside the running main window: a setting changed and accepted is read at once,
// reaches the database when the window closes, and a restart agreed to closes the window without
// starting the new copy itself (the start-up sequence starts it once everything is written).
#include "api_cpp/entity/ui/x_ui_config_entity.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_bool_edit_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include "resources/x_app_resources.h"
#include "ui/dialog/option/x_option_basic_tab.h"
#include "ui/dialog/option/x_option_dialog.h"
#include "ui/dialog/option/x_option_environment_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_process_starter.h"
#include "x_modal_answers.h"
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

using namespace qav::ui::dialog;
using qav::X_APPLICATION;
using qav::service::ui::XUiConfigService;
using qav::test::XAppTestRoot;
using qav::ui::XMainWindow;
using qav::ui::custom::XModalHook;

class TstXOptionInMainWindow : public QObject
{
    Q_OBJECT

private:
    static QString StoredValue(int type)
    {
        QSqlQuery query(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
        query.prepare(QStringLiteral("SELECT value FROM ") + qav::entity::ui::XUiConfigEntity().GetTableName()
                      + QStringLiteral(" WHERE type = ? AND users_id = ?"));
        query.addBindValue(type);
        query.addBindValue(XUiConfigService::GetService().GetUsersId());
        if (!query.exec() || !query.next())
            return QStringLiteral("<none>");
        return query.value(0).toString();
    }

private slots:
    void initTestCase() { qav::InitAppResources(); }

    void acceptedSettingsAndRestartOrder()
    {
        XAppTestRoot root;
        X_APPLICATION.SetIsFirst(true);
        QVERIFY(XAppTestRoot::Start());
        X_APPLICATION.SetIsFirst(false);
        X_APPLICATION.isNewDatabase = false; // the test seeds its own data: no base-data import
        auto& config = XUiConfigService::GetService();
        QStringList started;
        qav::XProcessStarter::Scope starter([&](const QString& program, const QStringList&) {
            started << program;
            return true;
        });
        auto window = std::make_unique<XMainWindow>(nullptr);
        window->Init();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(StoredValue(64), QStringLiteral("<none>"));

        XOptionDialog dialog(nullptr);
        connect(&dialog, &XOptionDialog::SendRestart, window.get(), &XMainWindow::Restart);
        XModalHook::Scope hook(qav::test::ClickBoxButton(QStringLiteral("确定")));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* basic = static_cast<XOptionBasicTab*>(dialog.GetEnvironmentView()->GetTabs().first());
        auto* subtotal = basic->findChildren<qav::ui::custom::XNumberEditWidget*>().at(1);
        subtotal->GetSpinBox()->setValue(3);
        // The default layout switch asks for the restart.
        basic->findChildren<qav::ui::custom::XBoolEditWidget*>().at(1)->findChild<QCheckBox*>()->click();
        dialog.AcceptClicked();
        QCOMPARE(config.GetIntVal(64), 3);
        // The restart closed the window but started nothing: that is the start-up sequence's work,
        // after the settings and the client state are written.
        QVERIFY(window->GetIsRestart());
        QVERIFY(!window->isVisible());
        QVERIFY(started.isEmpty());
        window.reset();
        QCOMPARE(StoredValue(64), QStringLiteral("3"));
        QVERIFY(started.isEmpty());
    }
};

QTEST_MAIN(TstXOptionInMainWindow)
#include "tst_x_option_in_main_window.moc"
