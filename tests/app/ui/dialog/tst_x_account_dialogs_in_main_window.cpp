// The account and help dialogs as the dispatcher of the running main window opens them: the about
// box, the question form whose outcome becomes the command's message, and the user centre with its
// recent entry and the restart it asks for.
#include "api_cpp/entity/ui/x_lately_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/service/ui/x_lately_service.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_text_edit.h"
#include "core/x_command_analyzing.h"
#include "resources/x_app_resources.h"
#include "ui/dialog/x_submit_questions_dialog.h"
#include "ui/dialog/x_user_center_dialog.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_process_starter.h"
#include "x_test_support.h"
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XCommandAnalyzing;
using qav::core::XInfo;
using qav::test::XAppTestRoot;
using qav::ui::XMainWindow;
using qav::ui::custom::XModalHook;

class TstXAccountDialogsInMainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<XAppTestRoot> root_;
    std::unique_ptr<XMainWindow> window_;

    QString Run(qav::core::XCommandOrigin origin, qav::core::XCommandType type)
    {
        qav::test::WaitPastCommandBuffer();
        XInfo info;
        window_->GetCommandAnalyzing()->Begin(origin, type, {}, info);
        return info.GetInfo();
    }
    static int Recent(qav::core::XCommandType type)
    {
        int n = 0;
        for (const auto* entry : qav::service::ui::XLatelyService::GetService().GetItemList())
            n += entry->GetCommandType() == type ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase() { qav::InitAppResources(); }

    void init()
    {
        root_ = std::make_unique<XAppTestRoot>();
        X_APPLICATION.SetIsFirst(true);
        QVERIFY(XAppTestRoot::Start());
        X_APPLICATION.SetIsFirst(false);
        X_APPLICATION.isNewDatabase = false; // the test seeds its own data: no base-data import
        window_ = std::make_unique<XMainWindow>(nullptr);
        window_->Init();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup()
    {
        window_.reset();
        root_.reset();
    }

    void aboutAndQuestions()
    {
        QStringList opened;
        QString question = QStringLiteral("窗扇打不开");
        bool submit = true;
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            opened << QString::fromLatin1(request.object->metaObject()->className());
            if (auto* form = qobject_cast<qav::ui::dialog::XSubmitQuestionsDialog*>(request.object)) {
                form->GetContentEdit()->setPlainText(question);
                if (submit)
                    form->Yes(false);
            }
            return 0;
        });
        const int recent = qav::service::ui::XLatelyService::GetService().GetItemList().size();
        QCOMPARE(Run(1, 10002), QString());
        // Without a cloud service the form's outcome is the missing line, shown as the command's message.
        QCOMPARE(Run(1, 10004), QStringLiteral("网络未连接"));
        submit = false;
        QCOMPARE(Run(1, 10004), QString());
        QCOMPARE(opened, (QStringList{"qav::ui::dialog::XAboutDialog", "qav::ui::dialog::XSubmitQuestionsDialog",
                                      "qav::ui::dialog::XSubmitQuestionsDialog"}));
        QCOMPARE(qav::service::ui::XLatelyService::GetService().GetItemList().size(), recent);
        QVERIFY(!window_->GetIsRestart());
    }

    // Closed without a switch: a recent entry (none from the recent list itself) and no restart.
    void userCentreRecordsItsRecentEntry()
    {
        QStringList opened;
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            opened << QString::fromLatin1(request.object->metaObject()->className());
            return 0;
        });
        QCOMPARE(Run(1, 10022), QString());
        QCOMPARE(opened, QStringList{"qav::ui::dialog::XUserCenterDialog"});
        QCOMPARE(Recent(10022), 1);
        const auto* entry = qav::service::ui::XLatelyService::GetService().GetItemList().last();
        QCOMPARE(entry->GetName(), QStringLiteral("用户中心"));
        QCOMPARE(entry->GetParamId(), XCommandAnalyzing::NULL_ID);
        QCOMPARE(Run(5, 10022), QString());
        QCOMPARE(Recent(10022), 1);
        QVERIFY(!window_->GetIsRestart());
        QVERIFY(window_->isVisible());
    }

    // "登录服务中心" agreed to: the next start shows the login dialog, and the window restarts.
    void userCentreSwitchRestarts()
    {
        QStringList started;
        qav::XProcessStarter::Scope starter([&](const QString& program, const QStringList&) {
            started << program;
            return true;
        });
        X_APPLICATION.isShowLogin = false;
        X_APPLICATION.isOfflineLogin = true;
        bool offered = false;
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            if (auto* centre = qobject_cast<qav::ui::dialog::XUserCenterDialog*>(request.object)) {
                // A local user is offered the switch to the service centre.
                offered = centre->GetLoginServerButton()->isVisible();
                centre->GetLoginServerButton()->click();
            }
            return 0; // the restart question: "确定"
        });
        Run(1, 10022);
        QVERIFY(offered);
        QVERIFY(X_APPLICATION.isShowLogin);
        QVERIFY(!X_APPLICATION.isOfflineLogin);
        QVERIFY(window_->GetIsRestart());
        QVERIFY(!window_->isVisible());
        // The new copy is started by the start-up sequence once the client state is written.
        QVERIFY(started.isEmpty());
    }
};

QTEST_MAIN(TstXAccountDialogsInMainWindow)
#include "tst_x_account_dialogs_in_main_window.moc"
