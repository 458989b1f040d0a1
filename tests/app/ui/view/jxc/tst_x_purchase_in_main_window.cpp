// Purchase to-dos as a handler meets them: the main window on a fresh SQLite data root, approved
// cost applications with open to-dos, the badge of "待办", the view taking the to-dos over
// (a to-do of a deleted application removed), a failed read that takes nothing over, prints with
// the default layout and with the template chosen in the box read back from the PDF with
// pdftotext (the lines numbered), the vouchers and the lines; the screenshot is kept.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "api_cpp/entity/jxc/x_jxc_print_layout.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "ui/view/jxc/x_apply_cost_item_view.h"
#include "ui/view/jxc/x_purchase_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_window_driver.h"
#include "x_main_sequence.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QApplication>
#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;
using qav::ui::view::XPurchaseView;
using namespace qav::test;

class TstPurchaseInMainWindow : public QObject
{
    Q_OBJECT

    XAppTestRoot root_;
    std::unique_ptr<qav::ui::XMainWindow> window_;

    qav::ui::view::XBaseView* Current() const { return qav::test::CurrentView(*window_); }
    qav::core::XCommandAnalyzing* Dispatcher() const { return window_->GetCommandAnalyzing(); }
    bool ClickRibbon(int type) { return qav::test::ClickRibbon(*window_, type); }
    // The dispatcher's periodic look at the user's open to-dos, run now.
    void CheckTaskFlows() { QVERIFY(QMetaObject::invokeMethod(Dispatcher(), "OnUsersSessionInfoTimer")); }
    static bool Exec(const QString& sql)
    {
        QSqlQuery query(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
        return query.exec(sql);
    }
    static QString Where(const QString& id) { return QStringLiteral("id = '") + id + QStringLiteral("'"); }
    static QString OpenFlowOf(const QString& params)
    {
        return QStringLiteral("task_type = 6 AND params = '") + params + QStringLiteral("' AND (completetime IS NULL OR completetime < '1971-01-01')");
    }
    // An application approved for `handler` (flag 16 set), printed `prints` times before, with one
    // line of 3 × 12.50.
    static QString Approved(const QString& name, const QString& handler, int prints)
    {
        auto* enterprise = X_APPLICATION.enterprise;
        qav::entity::jxc::XApplyCostEntity application(enterprise->GetId(), X_APPLICATION.users->GetId(), name,
                                                      QStringLiteral("补货"), QString());
        application.SetNumber(QStringLiteral("FY-") + name);
        application.SetProcessStatus(18);
        application.SetWoUsersId(handler);
        application.SetPurchasePrintCount(prints);
        auto* line = new qav::entity::jxc::XApplyCostItemEntity(enterprise->GetId(), application.GetId());
        line->SetAmound(3);
        line->SetMoneyInt64(1250);
        application.AppendItem(line);
        XInfo info;
        return application.Save(info) ? application.GetId() : QString();
    }

    // Presses "打印" on the row of `id`; the preview is printed into a PDF whose text is returned.
    QString PrintToText(qav::ui::custom::XEnhanceTableWidget* table, const QString& id)
    {
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("todo.pdf"));
        const int previews = PrintPreviewsTo(pdf, [table, &id] {
            WaitPastCommandBuffer();
            emit table->OperationBtnClicked(XLanguage::Tr(81), {id});
        });
        if (previews != 1)
            return QStringLiteral("<%1 previews>").arg(previews);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        text.waitForFinished(30000);
        return QString::fromUtf8(text.readAllStandardOutput());
    }

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        qav::XMainSequence::Prepare({QStringLiteral("QavApp"), QStringLiteral("--data-root"), root_.GetPath()});
        X_APPLICATION.SetIsFirst(true);
        QVERIFY(XAppTestRoot::Start());
        X_APPLICATION.moduleFlags |= 0x10;
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        window_->resize(1600, 1000);
        window_->move(0, 0);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanupTestCase()
    {
        window_.reset();
        X_APPLICATION.Shutdown();
    }

    void takeOverAndPrint()
    {
        const QString enterprise = X_APPLICATION.enterprise->GetId();
        const QString me = X_APPLICATION.users->GetId();
        const QString a = Approved(QStringLiteral("门窗配件"), me, 3);
        QVERIFY(!a.isEmpty());
        const QString x = qav::core::XBaseEntity::GetNewId(); // an application that no longer exists
        // Listed below only when handled by me and made a to-do (print count not null).
        QVERIFY(!Approved(QStringLiteral("别人的"), qav::core::XBaseEntity::GetNewId(), 0).isEmpty());
        const QString never = Approved(QStringLiteral("无计数"), me, 0);
        QVERIFY(Exec(QStringLiteral("UPDATE tb_apply_cost SET purchase_print_count = NULL WHERE ") + Where(never)));
        auto& flows = qav::service::jxc::XTaskFlowService::GetService();
        QVERIFY(flows.Create(enterprise, me, 6, a));
        QVERIFY(flows.Create(enterprise, me, 6, x));

        // A to-do template of the enterprise, offered in the chooser.
        auto* form = new qav::entity::print::XPrintTemplateEntity(enterprise, QStringLiteral("采购单A4"));
        form->SetType(2);
        qav::entity::jxc::XApplyCostEntity().GetDefPrintPropertyList(form, 0);
        qav::entity::jxc::XJxcPrintLayout(form).Text(QString(), QString(), QStringLiteral("PURCHASE-A4"),
                                                     QRectF(110, 10, 60, 12), QFont(QStringLiteral("宋体"), 10), 0.5);
        X_APPLICATION.enterprise->GetPrintTemplateList() << form;
        const QString purchaseTemplate = form->GetId();

        CheckTaskFlows();
        QCOMPARE(window_->GetMainMenuTab()->GetLabelMap().value(805), QStringLiteral("2"));
        QVERIFY(ClickRibbon(805));
        auto* view = qobject_cast<XPurchaseView*>(Current());
        QVERIFY(view);

        // A waits with its count reset in the record and in the database; both to-dos are done,
        // X's is gone from the database and from what the dispatcher hands out.
        QCOMPARE(view->GetWaitApplications().size(), 1);
        QVERIFY(view->GetWaitTable()->isVisible());
        auto* waiting = view->GetWaitTable()->GetTableWidget();
        QCOMPARE(TableRowIds(waiting), QStringList{a});
        const QStringList cells{TableText(waiting, a, 0), TableText(waiting, a, 1), TableText(waiting, a, 3),
                                TableText(waiting, a, 4), TableText(waiting, a, 13)};
        QCOMPARE(cells, (QStringList{QStringLiteral("FY-门窗配件"), QStringLiteral("门窗配件"), QStringLiteral("37.5"),
                                     QStringLiteral("1"), QStringLiteral("0")}));
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_apply_cost"), Where(a) + " AND purchase_print_count = 0"), 1);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_task_flow"), OpenFlowOf(a)), 0);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_task_flow"), "params = '" + a + "'"), 1);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_task_flow"), "params = '" + x + "'"), 0);
        QVERIFY(Dispatcher()->GetNotCompleteTaskFlowList({6}).isEmpty());
        CheckTaskFlows();
        QCOMPARE(window_->GetMainMenuTab()->GetLabelMap().value(805), QString());
        // The paged table: my approved to-dos only.
        QCOMPARE(TableRowIds(view->GetTable()->GetTableWidget()), QStringList{a});

        // The same flows handed over again add nothing.
        view->AppendTaskFlow(Dispatcher()->GetTaskFlowCache());
        QCOMPARE(view->GetWaitApplications().size(), 1);

        window_->raise();
        QTest::qWait(200);
        QVERIFY(window_->screen()->grabWindow(window_->winId()).save(ScreenshotPath(QStringLiteral("purchase_in_main_window.png"))));

        // "打印" with the default layout: counted once, out of the waiting table, the preview's PDF
        // shows the to-do list's title and the application's name.
        const QString printed = PrintToText(view->GetWaitTable(), a);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_apply_cost"), Where(a) + " AND purchase_print_count = 1"), 1);
        QVERIFY(view->GetWaitApplications().isEmpty());
        QVERIFY(view->GetWaitTable()->isHidden());
        QCOMPARE(TableText(view->GetTable()->GetTableWidget(), a, 13), QStringLiteral("1"));
        QVERIFY2(printed.contains(QStringLiteral("待办事项表")) && printed.contains(QStringLiteral("门窗配件")),
                 qPrintable(printed));
        // The line with its number in 序号 (the loaded lines have no parent link: the view prints
        // a copy, whose lines know it), its amount, price and subtotal.
        QVERIFY2(printed.contains(QRegularExpression(QStringLiteral("^\\s*1\\s+3\\s+12\\.5\\s+37\\.5\\b"),
                                                     QRegularExpression::MultilineOption)),
                 qPrintable(printed));
        // The total in currency units, not in hundredths.
        QVERIFY2(printed.count(QStringLiteral("37.5")) == 2 && !printed.contains(QStringLiteral("3750")), qPrintable(printed));

        // The enterprise's to-do template chosen in the box: kept in setting 252 and printed with.
        QComboBox* chooser = view->GetTable()->findChild<QComboBox*>();
        QVERIFY(chooser);
        QStringList choices;
        for (int i = 0; i < chooser->count(); ++i)
            choices << chooser->itemText(i);
        QVERIFY2(choices.contains(XLanguage::Tr(818)) && choices.contains(QStringLiteral("采购单A4")),
                 qPrintable(choices.join(',')));
        emit view->GetTable()->SendExtendCBox(XLanguage::Tr(1385), purchaseTemplate);
        QCOMPARE(qav::service::ui::XUiConfigService::GetService().GetStrVal(252), purchaseTemplate);
        const QString chosen = PrintToText(view->GetTable(), a);
        QVERIFY2(chosen.contains(QStringLiteral("PURCHASE-A4")) && chosen.contains(QStringLiteral("门窗配件")),
                 qPrintable(chosen));
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_apply_cost"), Where(a) + " AND purchase_print_count = 2"), 1);

        // "凭证" shows the application's attachments read-only; "明细" opens its lines.
        QList<bool> editable;
        {
            XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
                if (auto* dialog = qobject_cast<qav::ui::dialog::XJxcFileDialog*>(request.object))
                    editable << dialog->GetIsEditable();
                return 0;
            });
            emit view->GetTable()->OperationBtnClicked(XLanguage::Tr(1131), {a});
        }
        QCOMPARE(editable, QList<bool>{false});
        WaitPastCommandBuffer();
        emit view->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {a});
        auto* lines = qobject_cast<qav::ui::view::XApplyCostItemView*>(Current());
        QVERIFY(lines);
        QCOMPARE(lines->GetApplication()->GetId(), a);
        QVERIFY(window_->GetViewDockwidget()->TabClose(window_->GetViewDockwidget()->GetViewIndex(lines)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ClickRibbon(805));
        QCOMPARE(Current(), static_cast<qav::ui::view::XBaseView*>(view));

        // The applications' table refusing reads: nothing is taken over, completed or deleted;
        // the next handing over takes the to-do.
        const QString b = Approved(QStringLiteral("密封条"), me, 0);
        QVERIFY(flows.Create(enterprise, me, 6, b));
        CheckTaskFlows();
        QVERIFY(Exec(QStringLiteral("ALTER TABLE tb_apply_cost RENAME TO tb_apply_cost_gone")));
        view->AppendTaskFlow(Dispatcher()->GetNotCompleteTaskFlowList({6}));
        QVERIFY(Exec(QStringLiteral("ALTER TABLE tb_apply_cost_gone RENAME TO tb_apply_cost")));
        QVERIFY(view->GetWaitApplications().isEmpty());
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_task_flow"), OpenFlowOf(b)), 1);
        QCOMPARE(Dispatcher()->GetNotCompleteTaskFlowList({6}).size(), 1);
        QVERIFY(ClickRibbon(805));
        QCOMPARE(Current(), static_cast<qav::ui::view::XBaseView*>(view));
        QCOMPARE(view->GetWaitApplications().size(), 1);
        QCOMPARE(view->GetWaitApplications().first()->GetId(), b);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_task_flow"), OpenFlowOf(b)), 0);

        // A second to-do of an application printed before: waiting again, its count back to 0.
        QVERIFY(flows.Create(enterprise, me, 6, a));
        CheckTaskFlows();
        QVERIFY(ClickRibbon(805));
        QCOMPARE(TableRowIds(view->GetWaitTable()->GetTableWidget()), (QStringList{b, a}));
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_apply_cost"), Where(a) + " AND purchase_print_count = 0"), 1);
        QCOMPARE(TableText(view->GetTable()->GetTableWidget(), a, 13), QStringLiteral("0"));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TstPurchaseInMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_purchase_in_main_window.moc"
