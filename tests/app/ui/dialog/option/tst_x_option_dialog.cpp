// Tests of the option dialog: its pages and tabs by module flags, the page set-up tabs writing
// settings at once, the error protocol of OK, and the restart question.
#include "api_cpp/other/x_info.h"
#include "api_cpp/plugin/x_plugin.h"
#include "api_cpp/ui/dialog/x_option_base_view.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_bool_edit_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include "resources/x_app_resources.h"
#include "ui/dialog/option/x_option_dialog.h"
#include "ui/dialog/option/x_option_environment_view.h"
#include "ui/dialog/option/x_option_page_setup_tab.h"
#include "ui/dialog/option/x_option_printing_view.h"
#include "ui/dialog/option/x_option_view_view.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>
#include <memory>

using namespace qav::ui::dialog;
using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::service::ui::XUiConfigService;
using qav::test::XAppTestRoot;
using qav::ui::custom::XModalHook;

namespace {

// A plug-in page: it may ask for a restart and report messages like any page.
class XPluginPage : public XOptionBaseView
{
public:
    explicit XPluginPage(const QString& title) : XOptionBaseView(nullptr) { SetTitle(title); }
    // Takes the info by non-const reference, so a caller needs a named XInfo rather than a
    // temporary.
    void Report(XInfo& info) { emit SendInfo(info); }
};

// A plug-in that gives new pages on every call, as the dialog destroys them with itself.
class XPagePlugin : public qav::plugin::XPlugin
{
public:
    // The order of this list matters: pluginPagesLast expects the two titles in the same order
    // after the built-in pages. The plug-in keeps no pointer to the pages it hands out.
    QList<XOptionBaseView*> GetOptionViewList() override
    {
        return {new XPluginPage(QStringLiteral("插件页一")), new XPluginPage(QStringLiteral("插件页二"))};
    }
};

} // namespace

// The tests share the global X_APPLICATION and the settings service, so init builds a new
// application root for each test or data row, and cleanup undoes the module flags a test has set.
class TstXOptionDialog : public QObject
{
    Q_OBJECT

private:
    // Lives from init to cleanup. The dialogs are locals of the test functions, so they are gone
    // before the root is reset.
    std::unique_ptr<XAppTestRoot> root;

    static QStringList TabTitles(XOptionBaseView* view)
    {
        QStringList titles;
        // A null view gives an empty list instead of a crash, so a missing page fails the
        // comparison with readable titles.
        for (int i = 0; view && i < view->GetTabWidget()->count(); ++i)
            titles << view->GetTabWidget()->tabText(i);
        return titles;
    }
    // Returns the texts in row order, so a comparison checks the order of the pages as well as
    // their presence.
    static QStringList PageTitles(XOptionDialog& dialog)
    {
        QStringList titles;
        for (int i = 0; i < dialog.GetPageList()->count(); ++i)
            titles << dialog.GetPageList()->item(i)->text();
        return titles;
    }
    // Finds the tab by its type and not by its index, so it does not depend on which module flags
    // shift the positions. Returns null when the dialog has no such tab; the caller must check.
    static XOptionPageSetupTab* SheetLabelTab(XOptionDialog& dialog)
    {
        for (XOptionBaseTab* tab : dialog.GetPrintingView()->GetTabs())
            if (auto* labels = dynamic_cast<XOptionSheetLabelPageSetupTab*>(tab))
                return labels;
        return nullptr;
    }
    // Builds an info for the error protocol. The type is the key of the error: good = false opens
    // an entry under it, and a later info with the same type and good = true closes that entry.
    static XInfo Error(const QString& text, int type, bool good)
    {
        XInfo info(text);
        info.AppendParam(QStringLiteral("errorType"), type);
        info.SetIsFunResult(good);
        return info;
    }

private slots:
    void initTestCase() { qav::InitAppResources(); }

    void init()
    {
        root = std::make_unique<XAppTestRoot>();
        // The flag is true only while Start runs and is put back before the test body. If Start
        // fails, the QVERIFY ends init and the test function is not run.
        X_APPLICATION.SetIsFirst(true);
        QVERIFY(XAppTestRoot::Start());
        X_APPLICATION.SetIsFirst(false);
        X_APPLICATION.isNewDatabase = false; // the test seeds its own data: no base-data import
    }

    void cleanup()
    {
        // Tests assign the flags and do not restore them, and a failed QCOMPARE leaves a test
        // early, so the reset belongs here. Tests that set no flags of their own count on the
        // value 1.
        X_APPLICATION.moduleFlags = 1;
        root.reset();
    }

    void printingTabsByModule_data()
    {
        QTest::addColumn<int>("modules");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("printingTabs");
        // Fourteen titles, at positions 0 to 13 of the printing page when the flag 0x1 is set.
        // pageSetupSettings addresses tabs by these positions, so a tab inserted here moves its
        // indexes too.
        const QStringList design{"模型图", "实例表", "加工图纸", "物品计划", "板材计划", "项目物品", "生产批次", "项目结算",
                                 "项目成本分析", "实例成本分析", "半成品", "板材标签", "价格追踪", "半成品物品明细"};
        // Without 0x1 the page 视图 is missing and the printing page holds only the tabs of the
        // modules that are on.
        QTest::newRow("sheet only") << 0x4 << QStringList{"环境", "打印"} << QStringList{"板材优化"};
        QTest::newRow("bars only") << 0x2 << QStringList{"环境", "打印"} << QStringList{"优化单"};
        QTest::newRow("stock only") << 0x10 << QStringList{"环境", "打印"} << QStringList{"采购单", "应收账款分析"};
        QTest::newRow("design and stock") << (0x1 | 0x10) << QStringList{"环境", "视图", "打印"}
                                          << design + QStringList{"采购单", "应收账款分析"};
        // With all four flags the tabs follow in a fixed order: 0 to 13 design, 14 优化单, 15 板材优化,
        // 16 采购单 and 17 应收账款分析, eighteen in all.
        QTest::newRow("all") << (0x1 | 0x2 | 0x4 | 0x10) << QStringList{"环境", "视图", "打印"}
                             << design + QStringList{"优化单", "板材优化", "采购单", "应收账款分析"};
    }

    void printingTabsByModule()
    {
        QFETCH(int, modules);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, printingTabs);
        // Set before the dialog is built, because the pages and tabs are compared right after
        // construction.
        X_APPLICATION.moduleFlags = modules;
        XOptionDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("选项"));
        QCOMPARE(PageTitles(dialog), pages);
        QCOMPARE(TabTitles(dialog.GetPrintingView()), printingTabs);
        // The view page exists only with the flag 0x1; otherwise its getter returns null, so code
        // using it has to check.
        QCOMPARE(bool(dialog.GetViewView()), bool(modules & 0x1));
        // Every list item leads to its own page of the stack.
        for (int i = 0; i < dialog.GetPageList()->count(); ++i) {
            // The slot is called directly, as the dialog is not shown yet. Row i of the list must
            // match index i of the stack.
            dialog.ItemClicked(dialog.GetPageList()->item(i));
            QCOMPARE(dialog.GetPageStack()->currentIndex(), i);
            QVERIFY(!dialog.GetPageList()->item(i)->icon().isNull());
        }
        // The width is set before showing, and the splitter is read only once the window is
        // exposed, because the sizes are final only after the layout has run.
        dialog.resize(1000, 500);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<int> sizes = dialog.GetSplitter()->sizes();
        QCOMPARE(sizes.size(), 2);
        // 0.8 of the dialog's width for the page; the list gets 0.2 of it, less the dialog's margins.
        QCOMPARE(sizes[1], 800);
        // A range and not one number, since the margins depend on the style: 0.2 of 1000 is 200,
        // and whatever the margins take comes off the list.
        QVERIFY2(sizes[0] > 150 && sizes[0] <= 200, qPrintable(QString::number(sizes[0])));
    }

    // Each document's tab edits its own four margins and extras; the numbers come from the table.
    void pageSetupSettings_data()
    {
        // The index into GetTabs() with all four modules on, so 14 is the first tab after the
        // fourteen design tabs and 17 is the last one.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QList<int>>("settings");
        QTest::newRow("window type") << 0 << QList<int>{200, 201, 202, 203, 233};
        QTest::newRow("process drawing") << 2 << QList<int>{216, 217, 218, 219, 243, 250};
        QTest::newRow("settlement") << 7 << QList<int>{234, 235, 236, 237, 238};
        // The order is that of the widgets: the first seven are number fields and the last three
        // switches. 343 stands between 339 and 340, so the list is not simply ascending.
        QTest::newRow("sheet labels") << 11 << QList<int>{334, 335, 336, 337, 338, 339, 343, 340, 341, 342};
        QTest::newRow("optimisation") << 14 << QList<int>{212, 213, 214, 215, 244};
        QTest::newRow("receivables") << 17 << QList<int>{345, 346, 347, 348};
    }

    void pageSetupSettings()
    {
        QFETCH(int, tab);
        QFETCH(QList<int>, settings);
        // All four flags are needed, as the indexes of the table hold only for the full set of
        // tabs.
        X_APPLICATION.moduleFlags = 0x1 | 0x2 | 0x4 | 0x10;
        XOptionDialog dialog(nullptr);
        // value() gives null for an index out of range and dynamic_cast passes null on, so a wrong
        // index ends in the QVERIFY below and not in a crash.
        auto* setup = dynamic_cast<XOptionPageSetupTab*>(dialog.GetPrintingView()->GetTabs().value(tab));
        QVERIFY(setup);
        QCOMPARE(setup->GetSettings(), settings);
    }

    void sheetLabelsWriteAtOnce()
    {
        auto& config = XUiConfigService::GetService();
        // Stored before the dialog is built, so that the tab has to load a margin above the 20 its
        // field can show.
        config.SetVal(337, 25);
        XOptionDialog dialog(nullptr);
        XOptionPageSetupTab* tab = SheetLabelTab(dialog);
        QVERIFY(tab);
        // The indexes below rely on the children being found in the order of the tab's settings:
        // numbers[3] is 337, numbers[5] is 339 and switches[1] is 341.
        const auto numbers = tab->findChildren<qav::ui::custom::XNumberEditWidget*>();
        const auto switches = tab->findChildren<qav::ui::custom::XBoolEditWidget*>();
        QCOMPARE(numbers.size(), 7);
        QCOMPARE(switches.size(), 3);
        // Margins 5, 5, 5, then the clamped 25; rows 11, columns 5, gap 5.
        QList<int> shown;
        for (auto* number : numbers)
            shown << number->GetIntValue();
        QCOMPARE(shown, (QList<int>{5, 5, 5, 20, 11, 5, 5}));
        // The clamping is for display only: the field shows 20 while the store keeps 25 until the
        // user edits that field.
        QCOMPARE(config.GetStrVal(337), QStringLiteral("25"));
        // Columns 5 → 6 by the spin box's arrow key.
        QDoubleSpinBox* columns = numbers[5]->GetSpinBox();
        columns->setFocus();
        QTest::keyClick(columns, Qt::Key_Up);
        QCOMPARE(config.GetStrVal(339), QStringLiteral("6"));
        // Clearing the brand switch stores it off at once.
        QCheckBox* brand = switches[1]->findChild<QCheckBox*>();
        // The switch must start checked, or the click would turn it on and the test would prove
        // the opposite.
        QVERIFY(brand && brand->isChecked());
        brand->click();
        QVERIFY(!config.GetBoolVal(341));
        QCOMPARE(config.GetStrVal(341), QStringLiteral("0"));
        // Editing 339 and 341 must not write the other fields back, or the clamped 20 would
        // replace the stored 25.
        QCOMPARE(config.GetStrVal(337), QStringLiteral("25"));
        // Cancel keeps what the tabs wrote.
        dialog.RejectClicked();
        QCOMPARE(config.GetIntVal(339), 6);
    }

    // The dialog keeps one open entry per error type. The label follows the latest info, while OK
    // falls back to the oldest open entry and accepts only when none is left.
    void errorProtocol()
    {
        XOptionDialog dialog(nullptr);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        XInfo first = Error(QStringLiteral("first"), 1, false);
        XInfo second = Error(QStringLiteral("second"), 2, false);
        dialog.OnInfo(first);
        dialog.OnInfo(second);
        QCOMPARE(dialog.GetErrorLabel()->text(), QStringLiteral("second"));
        // A repeated type shows its text but keeps one entry.
        XInfo again = Error(QStringLiteral("first again"), 1, false);
        dialog.OnInfo(again);
        QCOMPARE(dialog.GetErrorLabel()->text(), QStringLiteral("first again"));
        // Types 1 and 2 are still open, so OK is refused. The label goes back to "first" and not
        // to "first again": the repeated info did not replace the text of its entry.
        dialog.AcceptClicked();
        QCOMPARE(dialog.GetErrorLabel()->text(), QStringLiteral("first"));
        QCOMPARE(accepted.count(), 0);
        // The good info closes type 1 only, so the next OK is refused because of type 2 and shows
        // "second".
        XInfo firstGood = Error(QString(), 1, true);
        dialog.OnInfo(firstGood);
        dialog.AcceptClicked();
        QCOMPARE(dialog.GetErrorLabel()->text(), QStringLiteral("second"));
        QCOMPARE(accepted.count(), 0);
        // An info without a type only shows its text.
        XInfo plain(QStringLiteral("just a note"));
        dialog.OnInfo(plain);
        QCOMPARE(dialog.GetErrorLabel()->text(), QStringLiteral("just a note"));
        XInfo secondGood = Error(QString(), 2, true);
        dialog.OnInfo(secondGood);
        dialog.AcceptClicked();
        // The spy counts over the whole test: OK was pressed three times and only the last one got
        // through. The plain note left no entry that could block it.
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(dialog.GetErrorLabel()->styleSheet(), QStringLiteral("color:red;"));
    }

    void restartQuestion_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("restarts");
        // Nobody asks for a restart here, so no box is expected and the button text stays empty.
        QTest::newRow("no tab asked") << false << QString() << 0;
        QTest::newRow("agreed") << true << QStringLiteral("确定") << 1;
        QTest::newRow("declined") << true << QStringLiteral("取消") << 0;
    }

    void restartQuestion()
    {
        QFETCH(bool, asked);
        QFETCH(QString, button);
        QFETCH(int, restarts);
        auto& config = XUiConfigService::GetService();
        XOptionDialog dialog(nullptr);
        QSignalSpy restart(&dialog, &XOptionDialog::SendRestart);
        QStringList questions;
        // Stands in for the user while AcceptClicked runs its modal box. The lambda captures
        // locals by reference, so they must be declared before the hook and outlive it.
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            auto* box = qobject_cast<QMessageBox*>(request.object);
            if (!box)
                return QVariant();
            questions << box->text();
            // The button is found by its exact visible text; a changed caption would leave the box
            // without a click.
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button)
                    b->click();
            return QVariant();
        });
        // The page only hands in its request here. The question is expected once, after OK.
        if (asked)
            emit dialog.GetPrintingView()->Restart();
        // A page set-up change before OK stays stored whatever is answered.
        config.SetVal(204, 7);
        dialog.AcceptClicked();
        QCOMPARE(questions, asked ? QStringList{"最新配置参数需要重启后生效，是否重启软件？"} : QStringList());
        QCOMPARE(restart.count(), restarts);
        // Declining the restart does not undo OK: the dialog is accepted in all three rows, and
        // only the count of SendRestart differs.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(config.GetIntVal(204), 7);
    }

    void pluginPagesLast()
    {
        XPagePlugin plugin;
        // The global list holds a pointer to a local object, so it has to be removed again before
        // this function returns.
        X_APPLICATION.pluginList.append(&plugin);
        X_APPLICATION.moduleFlags = 0x4;
        {
            // The inner block destroys the dialog and its pages while the plug-in still exists.
            XOptionDialog dialog(nullptr);
            // Removed as soon as the dialog has its pages, because a failing QCOMPARE below
            // returns at once and would leave a dangling pointer in the list.
            X_APPLICATION.pluginList.removeAll(&plugin);
            QCOMPARE(PageTitles(dialog), (QStringList{"环境", "打印", "插件页一", "插件页二"}));
            // With 0x4 the built-in pages take indexes 0 and 1, so the first plug-in page is at 2.
            // The title check above is what makes this static_cast valid.
            auto* page = static_cast<XPluginPage*>(dialog.GetPageStack()->widget(2));
            QCOMPARE(page->GetTitle(), QStringLiteral("插件页一"));
            // Its messages never block OK nor show; its restart request counts.
            XInfo error = Error(QStringLiteral("plug-in error"), 9, false);
            // If the dialog listened to this failed info of type 9, OK would be refused and the
            // accepted count below would stay 0.
            page->Report(error);
            QVERIFY(dialog.GetErrorLabel()->text().isEmpty());
            emit page->Restart();
            QSignalSpy accepted(&dialog, &QDialog::accepted);
            QStringList questions;
            XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
                if (auto* box = qobject_cast<QMessageBox*>(request.object))
                    questions << box->text();
                return QVariant();
            });
            dialog.AcceptClicked();
            QCOMPARE(accepted.count(), 1);
            QCOMPARE(questions.size(), 1);
        }
        // Does nothing when the plug-in has already been taken out above.
        X_APPLICATION.pluginList.removeAll(&plugin);
    }

    void refreshEnterpriseFlag()
    {
        XOptionDialog dialog(nullptr);
        QVERIFY(!dialog.GetIsRefreshEnterprise());
        // The signal is raised directly on the page, so only the link from the page to the
        // dialog's flag is tested, without changing a setting.
        emit dialog.GetEnvironmentView()->RefreshEnterprise();
        QVERIFY(dialog.GetIsRefreshEnterprise());
    }

    void screenshot()
    {
        X_APPLICATION.moduleFlags = 0x1 | 0x2 | 0x4 | 0x10;
        XOptionDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.GetPageList()->setCurrentRow(2);
        // Selecting a row from code does not emit itemClicked, so the slot is called as well to
        // switch the stack. Row 2 is the printing page, as 0x1 adds the view page before it.
        dialog.ItemClicked(dialog.GetPageList()->item(2));
        XInfo error = Error(QStringLiteral("示例错误"), 1, false);
        dialog.OnInfo(error);
        // Lets the event loop run, so the layout can settle after the label's text has changed and
        // before its geometry is read.
        QTest::qWait(100);
        const QImage image = dialog.grab().toImage();
        // The folder must exist before saving, because QImage::save does not create it. An
        // existing folder is fine for mkpath.
        QDir().mkpath(QStringLiteral(QAV_SCREENSHOT_DIR));
        QVERIFY(image.save(QStringLiteral(QAV_SCREENSHOT_DIR "/option_dialog.png")));
        // The red message shows in red pixels inside its label.
        const QRect label = dialog.GetErrorLabel()->geometry();
        bool red = false;
        for (int y = label.top(); y <= label.bottom() && !red; ++y)
            for (int x = label.left(); x <= label.right() && !red; ++x) {
                const QColor c = image.pixelColor(x, y);
                // Pure red (255, 0, 0) passes, white fails on its green and blue, and so does a
                // pale smoothed edge such as (255, 128, 128). One pixel is enough to end both
                // loops.
                red = c.red() > 180 && c.green() < 80 && c.blue() < 80;
            }
        QVERIFY(red);
    }
};

// Supplies main() with a QApplication. The moc include after it is needed because a class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(TstXOptionDialog)
#include "tst_x_option_dialog.moc"
