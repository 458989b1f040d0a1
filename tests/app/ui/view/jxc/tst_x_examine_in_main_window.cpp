// The approval inbox as an examiner meets it in the real main window (enterprise edition, on a
// fresh SQLite data root): a cost application waits for him, the ribbon's "审核" of "进销存"
// shows the badge "1", the inbox lists the application, and his pass approves it: the
// "费用申请审核记录" tab without its to-be-reviewed table and the record's block "通过" painted
// in #308014. Screenshots of the real window before and after the decision are kept.
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/view/jxc/x_examine_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_window_driver.h"
#include "x_main_sequence.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include "x_modal_answers.h"
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;
using qav::ui::view::XExamineView;
using namespace qav::test;

// One test slot runs on the state that initTestCase builds: the application started on root_, then
// a shown main window. The slot stores a grant, an application and its review flow, and lets the
// window react through its own timer slot, a ribbon click and a table signal. After each step it
// compares what the window shows with what was stored, so the steps build on one another and
// cannot be reordered.
class TstExamineInMainWindow : public QObject
{
    Q_OBJECT

    XAppTestRoot root_;
    // Held by pointer so that the window can be created after the application has started and
    // destroyed before it shuts down. As it is declared after root_, it is also destroyed before
    // the data root.
    std::unique_ptr<qav::ui::XMainWindow> window_;

    bool ClickRibbon(int type) { return qav::test::ClickRibbon(*window_, type); }
    QImage Shot(const QString& name)
    {
        // grabWindow reads what is on the screen, so a window lying over this one would end up in
        // the picture. The wait lets the event loop raise and paint the window first.
        window_->raise();
        window_->activateWindow();
        QTest::qWait(200);
        const QImage shot = window_->screen()->grabWindow(window_->winId()).toImage();
        shot.save(ScreenshotPath(name));
        return shot;
    }
    // Both bounds are inclusive because QRect::right() and bottom() name the last pixel inside the
    // rectangle. The comparison is exact, so blended pixels at the edges of text or rounded
    // corners do not count. The rectangle is in pixels of the image.
    static int CountColour(const QImage& shot, const QRect& within, const QColor& colour)
    {
        int count = 0;
        for (int x = within.left(); x <= within.right(); ++x)
            for (int y = within.top(); y <= within.bottom(); ++y)
                count += shot.pixelColor(x, y) == colour ? 1 : 0;
        return count;
    }

private slots:
    void initTestCase()
    {
        // The Chinese texts compared below are those of language type 0, so it is set before any
        // text is built.
        XLanguage::LANGUAGE_TYPE = 0;
        qav::XMainSequence::Prepare({QStringLiteral("QavApp"), QStringLiteral("--data-root"), root_.GetPath()});
        X_APPLICATION.SetIsFirst(true);
        QVERIFY(XAppTestRoot::Start());
        X_APPLICATION.moduleFlags |= 0x10;
        // The enterprise edition: the inbox is offered and submissions go to examiners.
        X_APPLICATION.clientType = 2;
        // The test slot dereferences both pointers without asking again. A failure here ends
        // initTestCase, and Qt Test then skips the slot but still runs cleanupTestCase, where
        // resetting an empty window_ does nothing.
        QVERIFY(X_APPLICATION.enterprise && X_APPLICATION.users);
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        window_->resize(1600, 1000);
        window_->move(0, 0);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanupTestCase()
    {
        // The window goes first, while the application it was built on is still running.
        window_.reset();
        X_APPLICATION.Shutdown();
    }

    void examinerPassesWithBadge()
    {
        const QString enterprise = X_APPLICATION.enterprise->GetId();
        // This is the application's own user object, not a copy, so the grant appended to it below
        // counts for the running session without a new sign-in.
        qav::entity::basics::XUsersEntity* me = X_APPLICATION.users;
        // The signed-in user examines cost applications (809 with a parameter without limits).
        auto* grant = new qav::entity::basics::XUsersPrivilegesEntity(enterprise, me->GetId(), 809);
        auto* param = new qav::entity::basics::XPrivilegesParamEntity(grant->GetId(), qav::core::NULL_STRING,
                                                                      qav::core::NULL_STRING, 1);
        param->SetSizeEvery(-1).SetSizeMonty(-1);
        grant->AppendPrivilegesParam(param);
        XInfo stored;
        // The grant is stored before it joins the user's list; if the save fails, the test ends
        // with the reason and the signed-in user is unchanged.
        QVERIFY2(grant->Save(stored), qPrintable(stored.GetInfo()));
        me->GetUPList().append(grant);

        // An application of a colleague waits for him, its handler chosen.
        qav::entity::basics::XUsersEntity colleague(enterprise, QStringLiteral("zhang"), QString(),
                                                    QStringLiteral("13900000002"), QStringLiteral("张工"));
        QVERIFY(colleague.Save(stored));
        qav::entity::jxc::XApplyCostEntity application(enterprise, colleague.GetId(), QStringLiteral("五金采购"),
                                                       QStringLiteral("工地用料"), QString());
        auto* line = new qav::entity::jxc::XApplyCostItemEntity(enterprise, application.GetId());
        line->SetAmound(2).SetMoneyInt64(6000);
        application.AppendItem(line);
        // Status 2 is the waiting state that the inbox turns into a pending row; the pass at the
        // end is expected to leave 18 in the same column.
        application.SetProcessStatusToEnum(2);
        application.SetSubmitTime(QDateTime::currentDateTime().addSecs(-120));
        application.SetWoUsersId(colleague.GetId());
        QVERIFY2(application.Save(stored), qPrintable(stored.GetInfo()));
        // The flow is addressed to the examiner and carries the application's id as its parameter;
        // the closing 0 is the task type of a cost application.
        qav::entity::jxc::XTaskFlowEntity flow(enterprise, me->GetId(), application.GetId(), 0);
        QVERIFY2(qav::service::jxc::XTaskFlowService::GetService().Save(&flow, false, stored), qPrintable(stored.GetInfo()));

        // The dispatcher's timer finds the open review flow: "审核" shows the badge "1".
        QVERIFY(QMetaObject::invokeMethod(window_->GetCommandAnalyzing(), "OnUsersSessionInfoTimer"));
        auto* ribbon = window_->GetMainMenuTab();
        // Caller and receiver live in one thread, so invokeMethod runs the slot directly and the
        // badge can be read at once. Had no slot of that name existed, the call would have
        // returned false and failed above.
        QCOMPARE(ribbon->GetLabelMap().value(803), QStringLiteral("1"));
        QString ribbonTab;
        // The tab is found by asking which page contains the group of button 803, not by a fixed
        // index. It is made current so that the screenshot shows the badge; without a match
        // ribbonTab stays empty and the comparison below fails.
        for (int i = 0; i < ribbon->count(); ++i)
            if (ribbon->widget(i)->isAncestorOf(ribbon->GetGroupOf(803))) {
                ribbonTab = ribbon->tabText(i);
                ribbon->setCurrentIndex(i);
            }
        QCOMPARE(ribbonTab, QStringLiteral("进销存"));
        QCOMPARE(ribbon->GetGroupOf(803)->GetButton(803)->text(), QStringLiteral("审核"));
        Shot(QStringLiteral("examine_in_main_window_badge.png"));

        QVERIFY(ClickRibbon(803));
        // The cast yields null when the dock shows a view of another class, so the next check
        // proves that the click opened the inbox.
        auto* inbox = qobject_cast<XExamineView*>(window_->GetViewDockwidget()->GetCurrentView());
        QVERIFY(inbox);
        // Nothing in this test hands the flow to the inbox; the pending record has come through
        // the main window.
        QCOMPARE(inbox->GetPendingList(XExamineView::ApplyCost).size(), 1);
        QCOMPARE(inbox->GetTabWidget()->tabText(inbox->GetTabWidget()->currentIndex()), QStringLiteral("费用申请审核记录"));
        auto* pending = inbox->GetPendingTable(XExamineView::ApplyCost);
        QVERIFY(pending->isVisible());
        // Rows are keyed by the id of the examine record, not by that of the application. The id
        // is copied because the pass takes the record out of the pending list, while the reviewed
        // table shows it under the same id.
        const QString recordId = inbox->GetPendingList(XExamineView::ApplyCost).first()->GetId();
        QCOMPARE(TableText(pending->GetTableWidget(), recordId, 1), QStringLiteral("五金采购"));
        Shot(QStringLiteral("examine_in_main_window_pending.png"));

        {
            // The hook must be in place before the signal is emitted, because the confirmation box
            // opens while the signal is being handled. The box is answered with the button
            // labelled by text 15.
            XModalHook::Scope hook(qav::test::ClickBoxButton(XLanguage::Tr(15)));
            WaitPastCommandBuffer();
            emit pending->OperationBtnClicked(XLanguage::Tr(955), {recordId});
        }
        QVERIFY(!pending->isVisible());
        auto* reviewed = inbox->GetReviewedTable(XExamineView::ApplyCost);
        auto* row = reviewed->GetTableWidget()->GetRowByEntityId(recordId);
        QVERIFY(row);
        int state = -1;
        // The column is looked up by title, since the columns in front of it depend on the user's
        // privileges. The same index then serves the row's cells, which follow the column list.
        for (int i = 0; i < reviewed->GetColumnList().size(); ++i)
            if (reviewed->GetColumnList().at(i).GetName() == QStringLiteral("状态"))
                state = i;
        QVERIFY(state >= 0);
        QCOMPARE(row->GetUnitList().at(state)->GetBlockTitleColorMap().value(QStringLiteral("通过")),
                 QStringLiteral("#308014"));
        // The state column scrolled into view, as a user would: its cell widget shows then.
        auto* grid = reviewed->GetTableWidget();
        // Extended columns live in the row's extension frame, not in the grid.
        int shownColumns = 0;
        for (const auto& column : reviewed->GetColumnList())
            shownColumns += column.GetIsExtendWin() ? 0 : 1;
        // The grid may start with columns of its own that the column list does not know. With 18
        // grid columns, 16 shown ones and state 5, the state cell sits in grid column 18 - 16 + 5
        // = 7. This holds as long as no extended column precedes the state column.
        const int gridColumn = grid->columnCount() - shownColumns + state;
        grid->scrollTo(grid->model()->index(0, gridColumn));
        QTest::qWait(200);
        auto* block = qobject_cast<QWidget*>(row->GetUnitList().at(state)->GetWidget());
        QVERIFY2(block && block->isVisible(), block ? "hidden" : "no widget");
        QCOMPARE(TableText(grid, recordId, 0), QStringLiteral("admin(%1)").arg(me->GetPhone()));
        const QImage shot = Shot(QStringLiteral("examine_in_main_window_decided.png"));
        // The grabbed picture begins at the window's top left corner, so the block's rectangle is
        // translated into window coordinates before pixels are counted.
        const QRect onScreen(block->mapTo(window_.get(), QPoint(0, 0)), block->size());
        // The colour map checked above only tells what the cell was given; counting pixels tells
        // that the colour reached the screen. At least 21 exact matches are asked for, so a few
        // stray pixels do not pass.
        const int green = CountColour(shot, onScreen, QColor(QStringLiteral("#308014")));
        QVERIFY2(green > 20, qPrintable(QStringLiteral("%1 pixels of #308014 in %2,%3 %4x%5")
                                            .arg(green)
                                            .arg(onScreen.x())
                                            .arg(onScreen.y())
                                            .arg(onScreen.width())
                                            .arg(onScreen.height())));
        QCOMPARE(XAppTestRoot::Count(application.GetTableName(),
                                     QStringLiteral("id='%1' AND process_status=18").arg(application.GetId())),
                 1);
        // The flow is completed: the next round of the timer clears the badge.
        QVERIFY(QMetaObject::invokeMethod(window_->GetCommandAnalyzing(), "OnUsersSessionInfoTimer"));
        // value() gives an empty string for a missing key as well, so the badge may be removed or
        // blanked.
        QCOMPARE(ribbon->GetLabelMap().value(803), QString());
    }
};

// The macro creates the QApplication before the test object. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstExamineInMainWindow)
#include "tst_x_examine_in_main_window.moc"
