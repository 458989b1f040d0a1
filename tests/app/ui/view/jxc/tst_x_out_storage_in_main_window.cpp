// Goods issues as a new user meets them: the main window on a fresh SQLite data root (personal
// edition), a passed receipt of 10 pieces seeded, two lines handed over by command 825, the badge
// "2" on the ribbon's "出库", the issue made of them, its lines view from "明细" with the stock of
// the batch, the amounts edited and saved, the issue submitted and passed at once, and the lines
// view opened again showing 3 issued and 7 left. The real window's screenshots are kept.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/view/jxc/x_out_storage_item_view.h"
#include "ui/view/jxc/x_out_storage_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_sequence.h"
#include "x_fresh_root_main_window_test.h"
#include "x_test_support.h"
#include "x_test_table.h"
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

// Drives one long scenario through the real window and checks it both on screen and in the
// database. The setup slot starts the application, opens the window and seeds the batch, whose id
// in batch_ is what the scenario draws on. The scenario then acts through commands, ribbon clicks
// and table signals, and its steps depend on order: the stock figures, badges and row counts
// follow from what earlier steps saved. The cleanup slot takes the window and application down.
class TstOutStorageInMainWindow : public XFreshRootMainWindowTest
{
    Q_OBJECT

    QString batch_;

    // Emits the table's own signal for the row's "明细" button, then returns whatever view is
    // current after a short wait. The cast gives null if that is not a lines view, so callers
    // verify the result before using it.
    qav::ui::view::XOutStorageItemView* OpenLines(qav::ui::view::XOutStorageView* issues, const QString& id)
    {
        WaitPastCommandBuffer();
        emit issues->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {id});
        QTest::qWait(50);
        return qobject_cast<qav::ui::view::XOutStorageItemView*>(Current());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(StartOnFreshRoot());
        auto* enterprise = X_APPLICATION.enterprise;
        QVERIFY(OpenWindow());
        // The material is added once the window has read the enterprise's lists.
        const QString hinges = AddGoods(QStringLiteral("合页"));
        // A passed receipt of 10 hinges, the batch the issue draws on.
        qav::entity::jxc::XInStorageEntity receipt(enterprise->GetId(), X_APPLICATION.users->GetId());
        // 3 is the passed state, the same value the submitted issue must reach below.
        receipt.SetProcessStatus(3);
        auto* batch = new qav::entity::jxc::XInStorageItemEntity(receipt.GetId());
        batch->SetType(2);
        batch->SetMaterialId(hinges);
        batch->SetAmound(10);
        receipt.AppendItem(batch);
        XInfo info;
        QVERIFY2(receipt.Save(info), qPrintable(info.GetInfo()));
        // The receipt is a local that ends with this slot, so the id is kept rather than the
        // pointer.
        batch_ = batch->GetId();
    }
    void cleanupTestCase()
    {
        // The window is destroyed first, while the application it was opened on is still running.
        window_.reset();
        X_APPLICATION.Shutdown();
    }

    void handOverIssueSubmitAndSeeTheStock()
    {
        // The amounts are 1 and 2, so the batch later shows 3 issued. The lines carry no issue id
        // yet. The cast to QObject* fixes the type stored in the QVariant, which otherwise would
        // be the entity's own pointer type.
        for (int i = 0; i < 2; ++i) {
            auto* line = new qav::entity::jxc::XOutStorageItemEntity(qav::core::NULL_STRING, batch_, i + 1);
            QCOMPARE(Run(825, {{QStringLiteral("pEntity"), QVariant::fromValue(static_cast<QObject*>(line))}}), QString());
        }
        QCOMPARE(window_->GetMainMenuTab()->GetLabelMap().value(813), QStringLiteral("2"));
        // Opening the view turns the two waiting lines into one issue and empties the badge.
        QVERIFY(ClickRibbon(813));
        auto* issues = qobject_cast<qav::ui::view::XOutStorageView*>(Current());
        QVERIFY(issues);
        auto* tabs = window_->GetViewDockwidget()->GetTabWidget();
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("出库"));
        QCOMPARE(window_->GetMainMenuTab()->GetLabelMap().value(813), QString());
        QCOMPARE(issues->GetDocuments().size(), 1);
        const QString id = issues->GetDocuments().first()->GetId();
        // Counted in the table itself, so the lines are known to be stored under the new issue and
        // not just shown.
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_out_storage_item"), "out_storage_id = '" + id + "'"), 2);
        auto* grid = issues->GetTable()->GetTableWidget();
        // Two lines, not the total amount, which would be 3.
        QCOMPARE(TableText(grid, id, 4), QStringLiteral("2"));

        // "明细": the batch's 10 pieces, nothing issued while the issue is still edited.
        auto* lines = OpenLines(issues, id);
        // On failure the tail of the command dock's messages is printed.
        QVERIFY2(lines, qPrintable(window_->GetCommandDockwidget()->GetMsgText().right(300)));
        auto* lineGrid = lines->GetTable()->GetTableWidget();
        QCOMPARE(lineGrid->GetRowList().size(), 2);
        for (const auto* line : lines->GetEntity()->GetItemList()) {
            QCOMPARE(TableText(lineGrid, line->GetId(), 1), QStringLiteral("合页"));
            // Received, issued and left. The lines already hold 1 and 2, yet the issued figure
            // stays 0 until the issue is passed.
            QCOMPARE(TableText(lineGrid, line->GetId(), 2), QStringLiteral("10/0/10(个)"));
        }
        // Kept as a string because this view is closed before the remark is looked up again.
        const QString first = lines->GetEntity()->GetItemList().first()->GetId();
        // Changes the remark alone; the amounts stay 1 and 2, on which the later 10/3/7 rests.
        emit lines->GetTable()->SendChange(first, QStringLiteral("remark"), QVariant(QStringLiteral("安装用")));
        QPushButton* save = DockButton(XLanguage::Tr(41));
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(!lines->GetIsChanged());
        QVERIFY(CloseCurrent());
        // Polls while events are processed, so the tab change may come a little later. The cast
        // gives both sides the same type, as QCOMPARE needs.
        QTRY_COMPARE(Current(), static_cast<qav::ui::view::XBaseView*>(issues));

        // "提交", answered yes: passed at once in the personal edition.
        {
            // Installed before the signal, since a modal box would hold up the emit until
            // answered. The block ends the hook's scope straight after.
            XModalHook::Scope hook(qav::test::ClickBoxButton(XLanguage::Tr(15)));
            emit issues->GetTable()->OperationBtnClicked(XLanguage::Tr(655), {id});
        }
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_out_storage"), "id = '" + id + "' AND process_status = 3"), 1);
        auto* row = grid->GetRowByEntityId(id);
        QVERIFY(row);
        // A passed issue no longer offers "提交" on its row.
        QVERIFY(row->GetIgnoreBtnNameList().contains(XLanguage::Tr(655)));
        const QImage shot = Shot(QStringLiteral("out_storage_in_main_window.png"));
        auto* block = qobject_cast<QWidget*>(row->GetUnitList().at(3)->GetWidget());
        QVERIFY(block && block->isVisible());
        // The block's place in window coordinates, used to look it up in the screenshot.
        const QRect onScreen(block->mapTo(window_.get(), QPoint(0, 0)), block->size());
        bool green = false;
        // QRect's right() and bottom() are the last pixels inside, hence <=: a block at x 40, 60
        // wide, is scanned from 40 to 99. One exact match is enough and ends both loops.
        for (int x = onScreen.left(); x <= onScreen.right() && !green; ++x)
            for (int y = onScreen.top(); y <= onScreen.bottom() && !green; ++y)
                green = shot.pixelColor(x, y) == QColor(QStringLiteral("#00C957"));
        QVERIFY2(green, qPrintable(QStringLiteral("no #00C957 in %1,%2 %3x%4")
                                       .arg(onScreen.x()).arg(onScreen.y()).arg(onScreen.width()).arg(onScreen.height())));

        // Opened again, read-only: 1 + 2 issued from the batch, 7 left.
        lines = OpenLines(issues, id);
        QVERIFY(lines);
        QVERIFY(!lines->GetIsEditable());
        // Fetched anew, as the earlier grid belonged to the closed view.
        lineGrid = lines->GetTable()->GetTableWidget();
        // The figures belong to the batch, so both lines read the same: 10 - (1 + 2) = 7.
        for (const auto* line : lines->GetEntity()->GetItemList())
            QCOMPARE(TableText(lineGrid, line->GetId(), 2), QStringLiteral("10/3/7(个)"));
        QCOMPARE(TableText(lineGrid, first, 5), QStringLiteral("安装用"));
        Shot(QStringLiteral("out_storage_lines_in_main_window.png"));
        QVERIFY(CloseCurrent());

        // With the issues view open, a further hand-over becomes a second issue in that view.
        auto* line = new qav::entity::jxc::XOutStorageItemEntity(qav::core::NULL_STRING, batch_, 4);
        QCOMPARE(Run(825, {{QStringLiteral("pEntity"), QVariant::fromValue(static_cast<QObject*>(line))}}), QString());
        QCOMPARE(window_->GetMainMenuTab()->GetLabelMap().value(813), QStringLiteral("1"));
        QVERIFY(ClickRibbon(813));
        // The view already open is used again, and the passed issue is left as it was: the new
        // line gets its own.
        QCOMPARE(Current(), static_cast<qav::ui::view::XBaseView*>(issues));
        QCOMPARE(issues->GetDocuments().size(), 2);
        QCOMPARE(window_->GetMainMenuTab()->GetLabelMap().value(813), QString());
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_out_storage_item"), QStringLiteral("amound = 4")), 1);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Declared after the QApplication, so it is destroyed before it; widgets need a living
    // application object.
    TstOutStorageInMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_out_storage_in_main_window.moc"
