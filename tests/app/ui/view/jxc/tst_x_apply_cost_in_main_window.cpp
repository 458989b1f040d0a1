// Cost applications as a new user meets them: the main window on a fresh SQLite data root
// (personal edition, purchase-sale-inventory module on), two lines handed over by command 823,
// the ribbon's "费用申请", merging, the lines view with a dropped material, its closing refresh of
// the applications, and the submission approved at once; the real window's screenshot is kept.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/view/jxc/x_apply_cost_item_view.h"
#include "ui/view/jxc/x_apply_cost_view.h"
#include "ui/view/jxc/x_accounting_cost_view.h"
#include "api_cpp/entity/financial/x_accounting_cost_entity.h"
#include "api_cpp/ui/widget/x_action.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_window_driver.h"
#include "x_main_sequence.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include "x_modal_answers.h"
#include <QApplication>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;
using namespace qav::test;

// Both test slots drive the one window built in initTestCase and run in declaration order, so
// tabs, database rows and application state carry over from the first to the second. Input goes in
// through ribbon clicks, commands and the tables' own signals; results are read back from the
// widgets and from row counts in the database. The first slot therefore closes its tab when done,
// and the row counts of the second rest on the data root having been fresh at the start.
class TstApplyCostInMainWindow : public QObject
{
    Q_OBJECT

    XAppTestRoot root_;
    // Created only after the application has started, and released in cleanupTestCase before the
    // application shuts down.
    std::unique_ptr<qav::ui::XMainWindow> window_;
    // Id of the material added in initTestCase; the drop in handOverMergeEditAndSubmit names the
    // material by it.
    QString material_;

    qav::ui::view::XBaseView* Current() const { return qav::test::CurrentView(*window_); }
    // An empty result is what the callers compare with for a command that went through.
    QString Run(int type, const QVariantMap& params = {}) { return qav::test::RunCommand(*window_, type, params); }
    bool ClickRibbon(int type) { return qav::test::ClickRibbon(*window_, type); }
    QPushButton* DockButton(const QString& caption) const { return qav::test::DockButton(*window_, caption); }

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        // The arguments carry the temporary root's path and have to be in place before Start,
        // which opens the data below it.
        qav::XMainSequence::Prepare({QStringLiteral("QavApp"), QStringLiteral("--data-root"), root_.GetPath()});
        // Marks the run as a first start, which leads to the base data import inside the window's
        // Init.
        X_APPLICATION.SetIsFirst(true);
        QVERIFY(XAppTestRoot::Start());
        // The bit is OR-ed in, so the flags set by Start stay; it comes before the window is
        // built.
        X_APPLICATION.moduleFlags |= 0x10;
        QCOMPARE(X_APPLICATION.GetClientType(), 1);
        auto* enterprise = X_APPLICATION.enterprise;
        QVERIFY(enterprise);
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        // The first start's base data import reloads the enterprise's materials and types in Init:
        // the test's own goods join after it.
        auto* type = new qav::entity::material::XMaterialTypeEntity(enterprise->GetId(), QStringLiteral("型材"),
                                                                    QStringLiteral("型材"), QString(),
                                                                    qav::entity::material::XMT_LINE, Qt::gray);
        // The type joins the enterprise before the material, whose constructor refers to it by id.
        enterprise->AppendMaterialType(type);
        auto* material = new qav::entity::material::XMaterialEntity(enterprise->GetId(), type->GetId());
        material->SetName(QStringLiteral("框料"));
        enterprise->AppendMaterial(material);
        material_ = material->GetId();
        window_->resize(1600, 1000);
        window_->move(0, 0);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanupTestCase()
    {
        // The window goes first, so its views are destroyed while the application they use is
        // still up.
        window_.reset();
        X_APPLICATION.Shutdown();
    }

    // The accounting cost categories have their button in the purchase group of the purchase-sale-
    // inventory tab: it opens the category tree, a second click brings the same view forward, and a
    // category added there is stored by the view's save.
    void accountingCostTreeFromTheRibbon()
    {
        auto* ribbon = window_->GetMainMenuTab();
        // The first operand guards the comparison: two missing groups would both be null and
        // compare equal.
        QVERIFY(ribbon->GetGroupOf(801) && ribbon->GetGroupOf(801) == ribbon->GetGroupOf(800));
        QVERIFY(ClickRibbon(801));
        // Polls while events are processed, since the view may not be current the moment the click
        // returns.
        QTRY_VERIFY(qobject_cast<qav::ui::view::XAccountingCostView*>(Current()));
        auto* view = qobject_cast<qav::ui::view::XAccountingCostView*>(Current());
        auto* tabs = window_->GetViewDockwidget()->GetTabWidget();
        QCOMPARE(tabs->tabText(tabs->currentIndex()), XLanguage::Tr(1064));
        // The tab count is kept before the second click; the same count together with the same
        // view pointer shows that no second view was opened.
        const int open = tabs->count();
        QVERIFY(ClickRibbon(801));
        QCOMPARE(tabs->count(), open);
        QCOMPARE(Current(), view);
        // The view gets an action with the menu entry's caption directly, so no popup has to be
        // opened. The action has no parent, which leaves its lifetime to this scope.
        qav::ui::custom::XAction add(XLanguage::Tr(2) + XLanguage::Tr(1102), nullptr);
        view->TrigerMenu(&add);
        QCOMPARE(view->GetRoots().size(), 1);
        QVERIFY(view->GetIsChanged());
        view->Save();
        // Nothing renamed the category, so the stored row is looked up by the default caption, the
        // same text as the tab title.
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_accounting_cost"),
                                     QStringLiteral("name='%1'").arg(XLanguage::Tr(1064))),
                 1);
        // Gives the window time to paint, because grabWindow copies what is on the screen instead
        // of rendering the widgets anew.
        QTest::qWait(200);
        QVERIFY(window_->screen()->grabWindow(window_->winId()).save(ScreenshotPath(QStringLiteral("accounting_cost_from_ribbon.png"))));
        // Closing the tab here leaves the next slot a window without this view.
        QVERIFY(window_->GetViewDockwidget()->TabClose(tabs->currentIndex()));
    }

    void handOverMergeEditAndSubmit()
    {
        // Two lines handed over: the badge of "费用申请" counts them.
        for (int i = 0; i < 2; ++i) {
            // The second argument is the id of the owning application; with NULL_STRING the line
            // belongs to none yet, which is why it shows up among the waiting lines.
            auto* line = new qav::entity::jxc::XApplyCostItemEntity(X_APPLICATION.enterprise->GetId(),
                                                                     qav::core::NULL_STRING);
            line->SetRemark(QStringLiteral("待%1").arg(i));
            QCOMPARE(Run(823, {{QStringLiteral("pEntity"), QVariant::fromValue(static_cast<QObject*>(line))}}), QString());
        }
        // The badges are keyed by the command number of their button, the same 800 that is clicked
        // next.
        QCOMPARE(window_->GetMainMenuTab()->GetLabelMap().value(800), QStringLiteral("2"));
        QVERIFY(ClickRibbon(800));
        auto* applications = qobject_cast<qav::ui::view::XApplyCostView*>(Current());
        QVERIFY(applications);
        auto* tabs = window_->GetViewDockwidget()->GetTabWidget();
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("费用申请"));
        QCOMPARE(applications->GetWaitItemList().size(), 2);
        QVERIFY(applications->GetWaitTable()->isVisible());
        auto* waitGrid = applications->GetWaitTable()->GetTableWidget();
        for (const auto* line : applications->GetWaitItemList())
            QCOMPARE(TableText(waitGrid, line->GetId(), 3), QStringLiteral("0"));

        // Ticked and merged with the table's own button.
        QList<QVariant> ids;
        // The ids are copied first, because the merge empties the list they come from.
        for (const auto* line : applications->GetWaitItemList())
            ids << line->GetId();
        // The button is looked up only to prove that the table offers it; the merge itself is
        // started by emitting the table's signal with its caption and the ids, so no row has to be
        // ticked.
        QPushButton* merge = nullptr;
        for (QPushButton* button : applications->GetWaitTable()->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("合并创建费用申请"))
                merge = button;
        QVERIFY(merge);
        emit applications->GetWaitTable()->SendExtendBtn(merge->text(), ids);
        QCOMPARE(applications->GetWaitItemList().size(), 0);
        QVERIFY(applications->GetWaitTable()->isHidden());
        QCOMPARE(applications->GetApplications().size(), 1);
        // Kept as a copy of the id, since the rows are looked up by it again after the saves and
        // the submission.
        const QString id = applications->GetApplications().first()->GetId();
        auto* grid = applications->GetTable()->GetTableWidget();
        // Column 4 counts the application's lines: 2 after the merge, 3 once the dropped material
        // has been saved.
        QCOMPARE(TableText(grid, id, 4), QStringLiteral("2"));

        // "明细" opens the lines; a dropped material, amount 3 and subtotal 100; saved and closed.
        WaitPastCommandBuffer();
        emit applications->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {id});
        // On failure the last 300 characters of the command dock's messages are printed, which can
        // tell why the view did not open.
        QTRY_VERIFY2(qobject_cast<qav::ui::view::XApplyCostItemView*>(Current()),
                     qPrintable(window_->GetCommandDockwidget()->GetMsgText().right(300)));
        auto* lines = qobject_cast<qav::ui::view::XApplyCostItemView*>(Current());
        QMimeData mime;
        mime.setText(QStringLiteral("{\"materialId\": \"%1\"}").arg(material_));
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // QWidget::event is protected while QObject::event is public, hence the cast; the call is
        // virtual and still reaches the view's own handler. The event only points to mime, which
        // must stay alive until the call is over.
        static_cast<QObject*>(lines)->event(&drop); // Qt delivers drops only to its drag target
        // A drop appends its line, so it is the last one and gets number 3 after the two merged
        // lines.
        auto* dropped = lines->GetApplication()->GetItemList().last();
        QCOMPARE(dropped->GetMaterialId(), material_);
        QCOMPARE(dropped->GetNumber(), QStringLiteral("3"));
        // The amount has to come before the subtotal, because the unit price is derived from both.
        // The key is spelled as the entity's own property.
        emit lines->GetTable()->SendChange(dropped->GetId(), QStringLiteral("amound"), QVariant(3));
        emit lines->GetTable()->SendChange(dropped->GetId(), QStringLiteral("subtotal"), QVariant(100.0));
        // The price is kept in whole hundredths: 100.00 divided by 3 gives 33.33, stored as 3333.
        QCOMPARE(dropped->GetMoneyInt64(), qint64(3333));
        QPushButton* save = DockButton(XLanguage::Tr(41));
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        // With nothing left unsaved, the tab closes below without a question to answer.
        QVERIFY(!lines->GetIsChanged());
        QVERIFY(window_->GetViewDockwidget()->TabClose(tabs->currentIndex()));
        // A deleteLater is carried out only by the event loop; this forces it, so the closed lines
        // view is gone before the applications are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(Current(), static_cast<qav::ui::view::XBaseView*>(applications));
        // The total is rebuilt from the rounded unit price: 3 times 33.33 is 99.99, not the 100
        // that was entered. The two merged lines add nothing.
        QCOMPARE(TableText(grid, id, 6), QStringLiteral("99.99"));
        QCOMPARE(TableText(grid, id, 4), QStringLiteral("3"));

        // "提交", answered yes: approved at once in the personal edition.
        {
            // The answer must be installed before the signal, since the question is modal and
            // would block inside the emit. The scope's end removes it again.
            XModalHook::Scope hook(qav::test::ClickBoxButton(XLanguage::Tr(15)));
            emit applications->GetTable()->OperationBtnClicked(XLanguage::Tr(655), {id});
        }
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_apply_cost"), "id = '" + id + "' AND process_status = 18"), 1);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_task_flow"), "task_type = 6 AND params = '" + id + "'"), 1);
        // This count and the next have no filter on the application's id, so they hold only while
        // this is the single submission in the database.
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_task_flow"), QStringLiteral("task_type = 8")), 1);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_users_message")), 1);
        auto* row = grid->GetRowByEntityId(id);
        QVERIFY(row);
        QVERIFY(row->GetUnitList().at(0)->GetBlockTitleColorMap().contains(QStringLiteral("申请审核通过")));

        // The real window: the "进销存" tab, the "费用申请" tab current, no waiting table, the blue block.
        auto* ribbon = window_->GetMainMenuTab();
        QString ribbonTab;
        // The tab is found by asking which page contains the button's group, so the check does not
        // depend on the order of the ribbon's tabs.
        for (int i = 0; i < ribbon->count(); ++i)
            if (ribbon->widget(i)->isAncestorOf(ribbon->GetGroupOf(800)))
                ribbonTab = ribbon->tabText(i);
        QCOMPARE(ribbonTab, QStringLiteral("进销存"));
        window_->raise();
        window_->activateWindow();
        QTest::qWait(200);
        const QString path = ScreenshotPath(QStringLiteral("apply_cost_in_main_window.png"));
        const QImage shot = window_->screen()->grabWindow(window_->winId()).toImage();
        QVERIFY(shot.save(path));
        auto* block = qobject_cast<QWidget*>(row->GetUnitList().at(0)->GetWidget());
        QVERIFY(block && block->isVisible());
        // The block's rectangle is moved into window coordinates because the screenshot begins at
        // the window's corner. They are used as pixel positions, which presumes a device pixel
        // ratio of 1.
        const QRect onScreen(block->mapTo(window_.get(), QPoint(0, 0)), block->size());
        // One pixel of exactly this colour is enough; the search stops at the first, as text and
        // edges inside the block have other colours.
        bool blue = false;
        for (int x = onScreen.left(); x <= onScreen.right() && !blue; ++x)
            for (int y = onScreen.top(); y <= onScreen.bottom() && !blue; ++y)
                blue = shot.pixelColor(x, y) == QColor(QStringLiteral("#1976D2"));
        QVERIFY2(blue, qPrintable(QStringLiteral("no #1976D2 in %1,%2 %3x%4")
                                      .arg(onScreen.x()).arg(onScreen.y()).arg(onScreen.width()).arg(onScreen.height())));

        // A lines view closed after its applications view: nothing to refresh, nothing breaks.
        WaitPastCommandBuffer();
        emit applications->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {id});
        QTRY_VERIFY(qobject_cast<qav::ui::view::XApplyCostItemView*>(Current()));
        auto* again = qobject_cast<qav::ui::view::XApplyCostItemView*>(Current());
        // Marks the lines view as changed, so closing it has to ask first, even with its
        // applications view already gone.
        again->Changed();
        // Both tab positions are taken before anything is closed.
        const int lineTab = tabs->currentIndex();
        int applicationsTab = -1;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QStringLiteral("费用申请"))
                applicationsTab = i;
        QVERIFY(applicationsTab >= 0);
        QVERIFY(window_->GetViewDockwidget()->TabClose(applicationsTab));
        {
            XModalHook::Scope hook(qav::test::ClickBoxButton(XLanguage::Tr(782)));
            // Closing a tab moves those behind it one place forward: with the applications at 1
            // and the lines at 2, the lines are now at 1. A tab in front of the closed one keeps
            // its place.
            QVERIFY(window_->GetViewDockwidget()->TabClose(lineTab > applicationsTab ? lineTab - 1 : lineTab));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // After the pending deletions no applications view may be left, which also shows that
        // closing the lines did not open a new one.
        for (auto* view : window_->GetViewDockwidget()->GetViewList())
            QVERIFY(!qobject_cast<qav::ui::view::XApplyCostView*>(view));
    }
};

// The exit code is the number of failed tests, so zero means success.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TstApplyCostInMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_apply_cost_in_main_window.moc"
