// Write-off and petty cash as a new user meets them: the main window on a seeded SQLite data root
// (personal edition), the ribbon's "核销", the lines view's default money saved and closed, the
// write-off submitted and passed at once; the ribbon's "备用金", the user's account with two free
// lines merged into one record and sealed. The real window's screenshots are kept.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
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
#include "ui/view/jxc/x_petty_cash_item_view.h"
#include "ui/view/jxc/x_petty_cash_view.h"
#include "ui/view/jxc/x_write_off_item_view.h"
#include "ui/view/jxc/x_write_off_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_window_driver.h"
#include "x_main_sequence.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;
using namespace qav::test;

// Runs a single long scenario against the application's own start-up sequence on a temporary data
// root. Seed stores an application with its lines, the ribbon opens a list view, and the list's
// operation signal opens the view of its lines. Each stage is checked in the grid, and changes are
// also counted in the database tables. The petty cash half needs the write-off half finished
// first, because it counts the lines still free for the user. Message boxes are answered by
// AnswerYes, hooked in only around the operations that ask.
class TstWriteOffInMainWindow : public QObject
{
    Q_OBJECT

    XAppTestRoot root_;
    std::unique_ptr<qav::ui::XMainWindow> window_;

    qav::ui::view::XBaseView* Current() const { return qav::test::CurrentView(*window_); }
    bool ClickRibbon(int type) { return qav::test::ClickRibbon(*window_, type); }
    // Takes the first visible button with exactly this caption. A button on a tab in the
    // background counts as hidden, so the view has to be current.
    QPushButton* ButtonIn(QWidget* parent, const QString& caption) const
    {
        for (QPushButton* button : parent->findChildren<QPushButton*>())
            if (button->text() == caption && button->isVisible())
                return button;
        return nullptr;
    }
    // Static, so it can be handed to a hook scope as a plain function. It clicks the message box
    // button captioned Tr(15) and answers every request with an invalid QVariant.
    static QVariant AnswerYes(const XModalHook::Request& request)
    {
        if (auto* box = qobject_cast<QMessageBox*>(request.object))
            for (QAbstractButton* button : box->buttons())
                if (button->text() == XLanguage::Tr(15))
                    button->click();
        return QVariant();
    }
    // An approved application handled by the signed-in user, with lines without material.
    QString Seed(const QList<QPair<int, qint64>>& lines)
    {
        // Needs the enterprise and the user that start-up created; initTestCase checks both
        // pointers. Each pair holds an amount and a unit price in hundredths, so {3, 1250} is
        // three pieces at 12.50.
        const QString enterpriseId = X_APPLICATION.enterprise->GetId();
        qav::entity::jxc::XApplyCostEntity application(enterpriseId, X_APPLICATION.users->GetId(), QStringLiteral("五金采购"),
                                                       QStringLiteral("门窗五金"), QString());
        application.SetNumber(QStringLiteral("FY2026121"));
        application.SetProcessStatus(18);
        // Names the signed-in user as the handler, which is what places the application in that
        // user's write-off list and petty cash account.
        application.SetWoUsersId(X_APPLICATION.users->GetId());
        for (int i = 0; i < lines.size(); ++i) {
            // The application has its id before it is saved, so the lines can refer to it here and
            // be stored along with it.
            auto* line = new qav::entity::jxc::XApplyCostItemEntity(enterpriseId, application.GetId());
            line->SetAmound(lines.at(i).first).SetMoneyInt64(lines.at(i).second).SetNumber(QString::number(i + 1));
            line->SetMaterialId(qav::core::NULL_STRING);
            line->SetUnitId(qav::core::NULL_STRING);
            line->SetCustomerId(qav::core::NULL_STRING);
            line->SetRemark(QStringLiteral("合页%1").arg(i + 1));
            application.AppendItem(line);
        }
        XInfo info;
        // A failed save gives an empty id, which the test checks before going on.
        return application.Save(info) ? application.GetId() : QString();
    }
    QImage Shot(const QString& name)
    {
        // Brings the window to the front and lets it repaint, so that the picture shows its
        // current state.
        window_->raise();
        window_->activateWindow();
        QTest::qWait(200);
        // Grabs this window alone, so image coordinates start at the window's own corner. The
        // colour search in the test depends on that.
        const QImage shot = window_->screen()->grabWindow(window_->winId()).toImage();
        shot.save(ScreenshotPath(name));
        return shot;
    }

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        // Prepare gets a made-up command line, program name first, that points the data root at
        // the temporary folder; it has to run before Start.
        qav::XMainSequence::Prepare({QStringLiteral("QavApp"), QStringLiteral("--data-root"), root_.GetPath()});
        X_APPLICATION.SetIsFirst(true);
        QVERIFY(XAppTestRoot::Start());
        // Adds one bit after Start and keeps the flags that start-up has set.
        X_APPLICATION.moduleFlags |= 0x10;
        // Submitting is expected to pass at once later on, which depends on the edition, so a
        // different client type stops the run here.
        QCOMPARE(X_APPLICATION.GetClientType(), 1);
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
        // The window is destroyed before Shutdown, while the application state it uses is still
        // there.
        window_.reset();
        X_APPLICATION.Shutdown();
    }

    void writeOffThenPettyCash()
    {
        // The lines come to 3 × 1250 = 3750 and 2 × 100 = 200, together 3950 hundredths, which the
        // list shows as 39.5.
        const QString id = Seed({{3, 1250}, {2, 100}});
        QVERIFY(!id.isEmpty());
        QVERIFY(ClickRibbon(814));
        // The click may return before the view is open, so the current view is polled.
        QTRY_VERIFY(qobject_cast<qav::ui::view::XWriteOffView*>(Current()));
        auto* writeOffs = qobject_cast<qav::ui::view::XWriteOffView*>(Current());
        auto* tabs = window_->GetViewDockwidget()->GetTabWidget();
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("核销"));
        auto* grid = writeOffs->GetTable()->GetTableWidget();
        QCOMPARE(TableText(grid, id, 3), QStringLiteral("39.5"));
        // Column 4 is the money written off so far: 0 now, and the full 39.5 once the lines are
        // saved.
        QCOMPARE(TableText(grid, id, 4), QStringLiteral("0"));

        // "明细": the lines view; its default money button, the dock's save, closed.
        WaitPastCommandBuffer();
        // Emits the table's own signal with the row's id in place of a click on the button inside
        // the row.
        emit writeOffs->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {id});
        // If the view does not open in time, the failure message carries the last 300 characters
        // of the command dock, where the reason may be found.
        QTRY_VERIFY2(qobject_cast<qav::ui::view::XWriteOffItemView*>(Current()),
                     qPrintable(window_->GetCommandDockwidget()->GetMsgText().right(300)));
        auto* lines = qobject_cast<qav::ui::view::XWriteOffItemView*>(Current());
        QPushButton* fill = ButtonIn(lines, qav::ui::view::XWriteOffItemView::DefaultMoneyCaption());
        QVERIFY(fill);
        QTest::mouseClick(fill, Qt::LeftButton);
        // The button proposes amount times price, 3 × 1250 for the first line. So far this is held
        // by the view; the database is checked after the save.
        QCOMPARE(lines->GetLines().first()->GetWriteOffMoneyInt64(), qint64(3750));
        QPushButton* save = ButtonIn(window_->GetViewDockwidget(), XLanguage::Tr(41));
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        // Checked without polling: the save has to be complete when the click returns.
        QVERIFY(!lines->GetIsChanged());
        // One row is expected because the second line's default is 200, not 3750.
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_apply_cost_item"), "write_off_money_int64 = 3750"), 1);
        QVERIFY(window_->GetViewDockwidget()->TabClose(tabs->currentIndex()));
        // Carries out pending deleteLater calls at once, so the closed lines view is gone before
        // the list is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // QCOMPARE needs both sides to have the same type, hence the cast to the base class.
        QTRY_COMPARE(Current(), static_cast<qav::ui::view::XBaseView*>(writeOffs));
        QCOMPARE(TableText(grid, id, 4), QStringLiteral("39.5"));

        // "提交", answered yes: passed at once in the personal edition.
        {
            // The scope ends with the block, so a later, unexpected message box would not be
            // answered by it.
            XModalHook::Scope hook(AnswerYes);
            emit writeOffs->GetTable()->OperationBtnClicked(XLanguage::Tr(655), {id});
        }
        // The status went from the seeded 18 to 178 in the table itself, without a separate
        // approval step.
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_apply_cost"), "id = '" + id + "' AND process_status = 178"), 1);
        // The title is looked up in the row's status cell and the colour is searched for in the
        // screenshot, so both come from the record and neither is written into the test.
        const QString status = writeOffs->GetApplications().first()->GetProcessStatusTitleAndColor().first;
        const QColor colour = writeOffs->GetApplications().first()->GetProcessStatusTitleAndColor().second;
        auto* row = grid->GetRowByEntityId(id);
        QVERIFY(row && row->GetUnitList().at(7)->GetBlockTitleColorMap().contains(status));
        // The status column lies past the visible width: scrolled into view as a user would.
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        const QImage shot = Shot(QStringLiteral("write_off_in_main_window.png"));
        auto* block = qobject_cast<QWidget*>(row->GetUnitList().at(7)->GetWidget());
        QVERIFY(block && block->isVisible());
        // Maps the cell into window coordinates, the same ones the screenshot uses; this holds at
        // a device pixel ratio of 1.
        const QRect onScreen(block->mapTo(window_.get(), QPoint(0, 0)), block->size());
        // One pixel of exactly the status colour is enough, and both loops stop there. Text and
        // smoothed edges have other colours, so comparing the whole block would fail.
        bool found = false;
        for (int x = onScreen.left(); x <= onScreen.right() && !found; ++x)
            for (int y = onScreen.top(); y <= onScreen.bottom() && !found; ++y)
                found = shot.pixelColor(x, y) == colour;
        QVERIFY2(found, qPrintable(colour.name()));

        // "备用金": the user's row; "明细" opens the account with the free lines of a new application.
        QVERIFY(!Seed({{1, 2000}, {2, 500}}).isEmpty());
        QVERIFY(ClickRibbon(811));
        QTRY_VERIFY(qobject_cast<qav::ui::view::XPettyCashView*>(Current()));
        auto* pettyCash = qobject_cast<qav::ui::view::XPettyCashView*>(Current());
        const QString me = X_APPLICATION.users->GetId();
        // Rows in this list are keyed by user id, not by a record's id.
        QVERIFY(pettyCash->GetTable()->GetTableWidget()->GetRowByEntityId(me));
        WaitPastCommandBuffer();
        emit pettyCash->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {me});
        QTRY_VERIFY2(qobject_cast<qav::ui::view::XPettyCashItemView*>(Current()),
                     qPrintable(window_->GetCommandDockwidget()->GetMsgText().right(300)));
        auto* account = qobject_cast<qav::ui::view::XPettyCashItemView*>(Current());
        // Four lines exist by now, but the two already written off are no longer free; only those
        // of the second application count.
        QCOMPARE(account->GetFreeLines().size(), 2);
        QList<QVariant> free;
        for (const auto* line : account->GetFreeLines())
            free << line->GetId();
        // Looking the button up shows that it is offered. The merge itself is sent as a signal
        // with both ids, so no rows have to be selected first.
        QPushButton* merge = ButtonIn(account->GetFreeTable(), XLanguage::Tr({1159, 1199, 1149}));
        QVERIFY(merge);
        emit account->GetFreeTable()->SendExtendBtn(merge->text(), free);
        QCOMPARE(account->GetRecords().size(), 1);
        const QString record = account->GetRecords().first()->GetId();
        // Both lines must carry the new record's id in the database, not just in the view.
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_apply_cost_item"), "petty_cash_id = '" + record + "'"), 2);
        // With both lines merged nothing is left to pick, and the free table hides itself.
        QVERIFY(account->GetFreeTable()->isHidden());
        auto* records = account->GetRecordTable()->GetTableWidget();
        // 1 × 2000 + 2 × 500 = 3000 hundredths, shown as 30.
        QCOMPARE(TableText(records, record, 1), QStringLiteral("30"));
        {
            XModalHook::Scope hook(AnswerYes);
            emit account->GetRecordTable()->OperationBtnClicked(XLanguage::Tr(655), {record});
        }
        // Any real submit time passes this bound, while NULL or empty text does not, so the count
        // shows that the record was sealed without depending on the clock.
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_petty_cash"),
                                     "id = '" + record + "' AND submit_time > '2000-01-01'"),
                 1);
        QVERIFY(!TableText(records, record, 4).isEmpty());
        Shot(QStringLiteral("petty_cash_in_main_window.png"));
    }
};

int main(int argc, char** argv)
{
    // Created before the test object and destroyed after it, as the widgets the test owns need a
    // living QApplication.
    QApplication app(argc, argv);
    TstWriteOffInMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_write_off_in_main_window.moc"
