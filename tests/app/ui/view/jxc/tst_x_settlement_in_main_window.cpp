// Settling as a new user meets it: the main window on a fresh SQLite data root (personal edition,
// purchase-sale-inventory module on) with one written-off application, the ribbon's "结算", merging
// its line into a payment, sealing and saving, the lines view from "明细", and the application shown
// settled in "费用申请"; the real window's screenshots are kept and their colours checked.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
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
#include "ui/view/jxc/x_apply_cost_view.h"
#include "ui/view/jxc/x_settlement_item_view.h"
#include "ui/view/jxc/x_settlement_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_window_driver.h"
#include "x_main_sequence.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include "x_modal_answers.h"
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;
using namespace qav::test;

// Two resources serve the whole run: the data root and one main window built on it. Qt Test calls
// initTestCase before the test slot and cleanupTestCase after it, so the slot can rely on a
// started application and an exposed window. Its steps build on each other: each works on the rows
// and tabs left by the step before.
class TstSettlementInMainWindow : public QObject
{
    Q_OBJECT

    XAppTestRoot root_;
    // Declared after root_, so even without cleanupTestCase it is destroyed first, while the data
    // root object still exists.
    std::unique_ptr<qav::ui::XMainWindow> window_;

    qav::ui::view::XBaseView* Current() const { return qav::test::CurrentView(*window_); }
    bool ClickRibbon(int type) { return qav::test::ClickRibbon(*window_, type); }
    QPushButton* DockButton(const QString& caption) const { return qav::test::DockButton(*window_, caption); }
    // The window as the screen shows it, saved under `name`.
    QImage Shot(const QString& name)
    {
        // The grab may read the pixels on the screen, so a window lying on top would end up in the
        // picture. The wait runs the event loop, which lets pending repaints finish first.
        window_->raise();
        window_->activateWindow();
        QTest::qWait(200);
        const QImage shot = window_->screen()->grabWindow(window_->winId()).toImage();
        // A failed save only warns; the image is still returned, so the colour checks go on.
        if (!shot.save(ScreenshotPath(name)))
            qWarning() << "screenshot not saved" << name;
        return shot;
    }
    // Whether `colour` appears inside the widget of a cell on the screenshot.
    bool Shows(const QImage& shot, qav::ui::custom::XTableUnit* unit, const QColor& colour) const
    {
        // A missing cell, a cell without a widget and a hidden widget all give false, so the
        // caller's QVERIFY fails instead of a null being dereferenced.
        auto* widget = unit ? qobject_cast<QWidget*>(unit->GetWidget()) : nullptr;
        if (!widget || !widget->isVisible())
            return false;
        // Window coordinates index the screenshot directly, which presumes one image pixel per
        // logical pixel.
        const QRect onScreen(widget->mapTo(window_.get(), QPoint(0, 0)), widget->size());
        // QRect::right() is left + width - 1, hence the inclusive bounds: left 40 and width 100
        // scan columns 40 to 139. The match is exact, so blended edge pixels do not count, but one
        // solid pixel is enough.
        for (int x = onScreen.left(); x <= onScreen.right(); ++x)
            for (int y = onScreen.top(); y <= onScreen.bottom(); ++y)
                if (shot.pixelColor(x, y) == colour)
                    return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        // Set before the window exists, because its captions are later compared with Chinese
        // literals as well as with XLanguage::Tr.
        XLanguage::LANGUAGE_TYPE = 0;
        qav::XMainSequence::Prepare({QStringLiteral("QavApp"), QStringLiteral("--data-root"), root_.GetPath()});
        X_APPLICATION.SetIsFirst(true);
        QVERIFY(XAppTestRoot::Start());
        // The OR adds one bit and keeps the others, so 0x03 would become 0x13. It comes before the
        // window is built.
        X_APPLICATION.moduleFlags |= 0x10;
        QCOMPARE(X_APPLICATION.GetClientType(), 1);
        // The test slot dereferences both without checking again.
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
        // The window goes before Shutdown, so its destructor runs while the application is still
        // up.
        window_.reset();
        X_APPLICATION.Shutdown();
    }

    void mergeSealAndSettle()
    {
        // A written-off application of the user, its one line paid from petty cash in full.
        const QString enterpriseId = X_APPLICATION.enterprise->GetId();
        qav::entity::jxc::XApplyCostEntity application(enterpriseId, X_APPLICATION.users->GetId(),
                                                       QStringLiteral("五金采购"), QStringLiteral("备料"), QString());
        // The starting status; after the payment is sealed and saved, the same row is expected to
        // hold 434.
        application.SetProcessStatus(178);
        application.SetWoUsersId(X_APPLICATION.users->GetId());
        auto* line = new qav::entity::jxc::XApplyCostItemEntity(enterpriseId, application.GetId());
        // Money and written-off money are equal, 2000 each, and the lines view is later expected
        // to show 0 for this line.
        line->SetAmound(1).SetMoneyInt64(2000).SetWriteOffMoneyInt64(2000);
        // Charged to a stored petty-cash record of the user: a line never names one that is not.
        qav::entity::jxc::XPettyCashEntity record(enterpriseId, X_APPLICATION.users->GetId(), QString());
        XInfo recordStored;
        QVERIFY2(record.Save(recordStored), qPrintable(recordStored.GetInfo()));
        line->SetIsPettyCash(true).SetPettyCashId(record.GetId());
        line->SetNumber(QStringLiteral("1"));
        application.AppendItem(line);
        const QString lineId = line->GetId();
        XInfo stored;
        QVERIFY2(application.Save(stored), qPrintable(stored.GetInfo()));

        QVERIFY(ClickRibbon(815));
        // The view may open only after further events, so this polls. On failure the macro prints
        // the last 300 characters of the command dock and leaves the slot, so the cast below is
        // not null.
        QTRY_VERIFY2(qobject_cast<qav::ui::view::XSettlementView*>(Current()),
                     qPrintable(window_->GetCommandDockwidget()->GetMsgText().right(300)));
        auto* settlement = qobject_cast<qav::ui::view::XSettlementView*>(Current());
        auto* tabs = window_->GetViewDockwidget()->GetTabWidget();
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("结算"));
        QVERIFY(settlement->GetItemTable()->isVisible());
        // Compares the whole list, so an extra row fails as well as a missing one.
        QCOMPARE(TableRowIds(settlement->GetItemTable()->GetTableWidget()), QStringList{lineId});

        // Merged with the table's own button.
        QPushButton* merge = nullptr;
        for (QPushButton* button : settlement->GetItemTable()->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("合并创建付款记录"))
                merge = button;
        QVERIFY(merge);
        // Emitting the signal passes the line id directly, so no row has to be selected. The
        // checks below do not wait, so the handler must finish within the emit.
        emit settlement->GetItemTable()->SendExtendBtn(merge->text(), {lineId});
        QVERIFY(settlement->GetItemTable()->isHidden());
        QCOMPARE(settlement->GetPayments().size(), 1);
        const QString paymentId = settlement->GetPayments().first()->GetId();
        // The line must already carry the payment id in the database here, before the dock's save
        // button is pressed.
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_apply_cost_item"),
                                     "id = '" + lineId + "' AND payment_id = '" + paymentId + "'"),
                 1);

        // Sealed ("确定"), then saved with the dock's button: the application becomes settled.
        {
            // The hook must be in place before the emit, since a modal box would block inside it.
            // Leaving the braces ends the hook.
            XModalHook::Scope hook(qav::test::ClickBoxButton(XLanguage::Tr(15)));
            emit settlement->GetTable()->OperationBtnClicked(XLanguage::Tr(1305), {paymentId});
        }
        QPushButton* save = DockButton(XLanguage::Tr(41));
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(!settlement->GetIsChanged());
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_apply_cost"),
                                     "id = '" + application.GetId() + "' AND process_status = 434"),
                 1);
        auto* grid = settlement->GetTable()->GetTableWidget();
        // Two checks are needed: an empty cell would also differ from Tr(348).
        QVERIFY(TableText(grid, paymentId, 6) != XLanguage::Tr(348));
        QVERIFY(!TableText(grid, paymentId, 6).isEmpty());
        auto* block = TableCell(grid, paymentId, 5);
        QVERIFY(block);
        QCOMPARE(block->GetBlockTitleColorMap().keys(), QStringList{QStringLiteral("0")});
        const QImage payments = Shot(QStringLiteral("settlement_in_main_window.png"));
        QVERIFY(Shows(payments, block, QColor(QStringLiteral("#00ff00"))));

        // "明细": the lines view opens as a tab with the line's settlement money; closed again.
        WaitPastCommandBuffer();
        emit settlement->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {paymentId});
        QTRY_VERIFY2(qobject_cast<qav::ui::view::XSettlementItemView*>(Current()),
                     qPrintable(window_->GetCommandDockwidget()->GetMsgText().right(300)));
        auto* lines = qobject_cast<qav::ui::view::XSettlementItemView*>(Current());
        QCOMPARE(TableText(lines->GetTable()->GetTableWidget(), lineId, 7), QStringLiteral("0"));
        // The lines view is the current tab, so the current index closes it and not the
        // settlement.
        QVERIFY(window_->GetViewDockwidget()->TabClose(tabs->currentIndex()));
        // Objects marked with deleteLater normally wait for the event loop; this deletes them now,
        // before the current view is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The cast gives both sides the same type, as the comparison requires. It is by pointer:
        // the very same settlement view must come back, not a new one.
        QTRY_COMPARE(Current(), static_cast<qav::ui::view::XBaseView*>(settlement));

        // "费用申请" shows the application settled, in the block's green.
        QVERIFY(ClickRibbon(800));
        QTRY_VERIFY(qobject_cast<qav::ui::view::XApplyCostView*>(Current()));
        auto* applications = qobject_cast<qav::ui::view::XApplyCostView*>(Current());
        auto* row = applications->GetTable()->GetTableWidget()->GetRowByEntityId(application.GetId());
        QVERIFY(row);
        auto* status = row->GetUnitList().at(0);
        // Other titles may stand beside this one; on failure the titles found are printed.
        QVERIFY2(status->GetBlockTitleColorMap().contains(QStringLiteral("结算完成")),
                 qPrintable(status->GetBlockTitleColorMap().keys().join(',')));
        const QImage listed = Shot(QStringLiteral("settlement_apply_cost_settled.png"));
        QVERIFY(Shows(listed, status, QColor(QStringLiteral("#388E3C"))));
    }
};

int main(int argc, char** argv)
{
    // Widgets need a QApplication, and being declared before the test object it also outlives it.
    QApplication app(argc, argv);
    TstSettlementInMainWindow test;
    // The result is the number of failed checks, so 0 reports success to the caller.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_settlement_in_main_window.moc"
