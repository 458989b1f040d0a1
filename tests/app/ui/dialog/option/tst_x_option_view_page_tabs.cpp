// Tests of the section editing and cashier tabs: printers from a stand-in printer list and what the
// till will print on, templates of the exact type only, unknown stored values left alone, and the
// dash length.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_combo_box_widget.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include "resources/x_app_resources.h"
#include "ui/dialog/option/x_cashier_tab.h"
#include "ui/dialog/option/x_option_material_section_tab.h"
#include "ui/view/jxc/x_cashier_printer_factory.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include <QDoubleSpinBox>
#include <QLabel>
#include <QtTest>
#include <memory>

using namespace qav::ui::dialog;
using qav::X_APPLICATION;
using qav::entity::print::XPrintTemplateEntity;
using qav::service::ui::XUiConfigService;
using qav::test::XAppTestRoot;
using qav::ui::custom::XComboBox;
using qav::ui::view::XCashierPrinterFactory;

// Checks that what a user picks in these tabs reaches the configuration service at once, and that
// merely opening a tab changes nothing stored. Before every test, init builds a new data root,
// starts the application on it and installs a printer source whose functions read the fields
// below. Tests set those fields and the stored values first, then build a tab, pick rows through
// Pick and compare the titles with the settings.
class TstXOptionViewPageTabs : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<XAppTestRoot> root;
    // The stand-in system: its printers and its default printer; no printer is ever opened here.
    QStringList printerNames;
    // Empty means that the system has no default. It is read at each call of the source, so a test
    // may change it at any time.
    QString defaultPrinter;
    std::unique_ptr<XCashierPrinterFactory::Scope> printerSource;

    static QStringList Items(XComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
    // Acts as a user's choice. The row is set first so that receivers find the new index, and
    // SendActivated is emitted by hand because a change of index from code is not a user's
    // activation.
    static void Pick(XComboBox* box, int row)
    {
        box->setCurrentIndex(row);
        emit box->SendActivated(row);
    }

private slots:
    void initTestCase() { qav::InitAppResources(); }

    void init()
    {
        root = std::make_unique<XAppTestRoot>();
        // Set only around Start, so that the login counts as the first one, and taken back before
        // the test body runs.
        X_APPLICATION.SetIsFirst(true);
        QVERIFY(XAppTestRoot::Start());
        X_APPLICATION.SetIsFirst(false);
        X_APPLICATION.isNewDatabase = false; // the test seeds its own data: no base-data import
        printerNames = QStringList{"P1", "P2"};
        defaultPrinter.clear();
        // The functions capture this object, not copies of the lists, so a change to printerNames
        // shows at the next query even in a tab already built.
        printerSource = std::make_unique<XCashierPrinterFactory::Scope>(
            XCashierPrinterFactory::Source{[this] { return printerNames; }, [this] { return defaultPrinter; },
                                           [](const QString&) { return nullptr; }});
    }

    void cleanup()
    {
        // Undone in the reverse order of init: the printer source goes first, then the data root.
        printerSource.reset();
        root.reset();
    }

    // Row 0 stores its printer under 263 and row 1 under 266. Index 0 is the entry for no choice,
    // so index 2 is P2.
    void printers()
    {
        auto& config = XUiConfigService::GetService();
        XCashierTab tab(nullptr);
        QCOMPARE(tab.GetTitle(), QStringLiteral("收银视图"));
        XComboBox* receipt = tab.GetRow(0)->GetComboBox();
        QCOMPARE(Items(receipt), (QStringList{"请选择", "P1", "P2"}));
        Pick(receipt, 2);
        QCOMPARE(config.GetStrVal(263), QStringLiteral("P2"));
        QCOMPARE(tab.GetRow(0)->GetTitleLabel()->text(), QStringLiteral("小票打印设备(就绪)"));
        // A printer removed from the system since the tab was built is not ready; it is stored all
        // the same.
        printerNames.removeOne(QStringLiteral("P1"));
        // The box still lists P1 at index 1 because its items were filled when the tab was built,
        // while readiness is judged by the source at the time of the pick.
        Pick(receipt, 1);
        QCOMPARE(config.GetStrVal(263), QStringLiteral("P1"));
        QCOMPARE(tab.GetRow(0)->GetTitleLabel()->text(), QStringLiteral("小票打印设备(未知)"));
        printerNames = QStringList{"P1", "P2"};
        Pick(tab.GetRow(1)->GetComboBox(), 2);
        QCOMPARE(config.GetStrVal(266), QStringLiteral("P2"));
        QCOMPARE(tab.GetRow(1)->GetTitleLabel()->text(), QStringLiteral("标签打印设备(就绪)"));
        // Opened again, the stored printer is current.
        XCashierTab again(nullptr);
        // P1 was the last pick in row 0, and the new tab reads it from the configuration, not from
        // the first tab.
        QCOMPARE(again.GetRow(0)->GetComboBox()->currentText(), QStringLiteral("P1"));
    }

    void noPrinters()
    {
        auto& config = XUiConfigService::GetService();
        config.SetVal(263, QStringLiteral("Gone"));
        printerNames.clear();
        XCashierTab tab(nullptr);
        XComboBox* receipt = tab.GetRow(0)->GetComboBox();
        QCOMPARE(Items(receipt), QStringList{"请选择"});
        // The vanished printer stays stored until the user picks.
        QCOMPARE(config.GetStrVal(263), QStringLiteral("Gone"));
        // Choosing the only entry left is an explicit choice of none, which replaces "Gone" with
        // an empty string.
        Pick(receipt, 0);
        QCOMPARE(config.GetStrVal(263), QString());
    }

    // 请选择 is never "ready": the row says which printer the till then uses, the system's default,
    // or that it prints nothing when the system has no default among its printers.
    void noneChosen_data()
    {
        QTest::addColumn<QString>("systemDefault");
        QTest::addColumn<QString>("receiptTitle");
        QTest::addColumn<QString>("labelTitle");
        QTest::newRow("a default") << "P2" << "小票打印设备(使用系统默认打印机：P2)"
                                   << "标签打印设备(使用系统默认打印机：P2)";
        QTest::newRow("no default") << "" << "小票打印设备(无系统默认打印机，不打印)"
                                    << "标签打印设备(无系统默认打印机，不打印)";
        // "Gone" is not among P1 and P2, so it gives the same titles as having no default at all.
        QTest::newRow("default not a printer") << "Gone" << "小票打印设备(无系统默认打印机，不打印)"
                                               << "标签打印设备(无系统默认打印机，不打印)";
    }

    void noneChosen()
    {
        QFETCH(QString, systemDefault);
        QFETCH(QString, receiptTitle);
        QFETCH(QString, labelTitle);
        auto& config = XUiConfigService::GetService();
        // Both settings start out filled, so the empty strings compared at the end must come from
        // the picks.
        config.SetVal(263, QStringLiteral("P1"));
        config.SetVal(266, QStringLiteral("P1"));
        defaultPrinter = systemDefault;
        XCashierTab tab(nullptr);
        Pick(tab.GetRow(0)->GetComboBox(), 0);
        Pick(tab.GetRow(1)->GetComboBox(), 0);
        QCOMPARE(tab.GetRow(0)->GetTitleLabel()->text(), receiptTitle);
        QCOMPARE(tab.GetRow(1)->GetTitleLabel()->text(), labelTitle);
        QCOMPARE(config.GetStrVal(263), QString());
        QCOMPARE(config.GetStrVal(266), QString());
    }

    void templatesOfTheirTypeOnly()
    {
        auto& config = XUiConfigService::GetService();
        // A reference to the enterprise's own list: entries appended here are what the tab sees,
        // and they have to be taken out again at the end.
        QList<XPrintTemplateEntity*>& templates = X_APPLICATION.enterprise->GetPrintTemplateList();
        const int before = templates.size();
        const QList<QPair<QString, int>> made{{"Receipt A", 11}, {"Shelf B", 12}, {"Receipt C", 11}, {"Label D", 13}};
        for (const auto& entry : made) {
            auto* entity = new XPrintTemplateEntity(X_APPLICATION.enterprise->GetId(), entry.first);
            entity->SetType(entry.second);
            // The id joins the first and last letters of the name, so "Receipt C" becomes "id-RC",
            // the value expected after the pick below.
            entity->SetId(QStringLiteral("id-") + entry.first.left(1) + entry.first.right(1));
            templates.append(entity);
        }
        config.SetVal(262, QStringLiteral("no-such-id"));
        {
            // Lives in a block of its own so that the tab is destroyed before the templates it
            // lists are deleted.
            XCashierTab tab(nullptr);
            XComboBox* receipts = tab.GetRow(2)->GetComboBox();
            // Type 11 fills row 2, type 12 row 3 and type 13 row 4, each behind the default entry.
            // Receipt C is therefore at index 2.
            QCOMPARE(Items(receipts), (QStringList{"默认", "Receipt A", "Receipt C"}));
            QCOMPARE(Items(tab.GetRow(3)->GetComboBox()), (QStringList{"默认", "Shelf B"}));
            QCOMPARE(Items(tab.GetRow(4)->GetComboBox()), (QStringList{"默认", "Label D"}));
            // The unknown id shows the first item and is not rewritten.
            QCOMPARE(receipts->currentIndex(), 0);
            QCOMPARE(config.GetStrVal(262), QStringLiteral("no-such-id"));
            Pick(receipts, 2);
            QCOMPARE(config.GetStrVal(262), QStringLiteral("id-RC"));
            Pick(tab.GetRow(4)->GetComboBox(), 0);
            QCOMPARE(config.GetStrVal(265), QString());
        }
        // Removes from the end back to the earlier size, which leaves templates that were there
        // before untouched.
        while (templates.size() > before)
            delete templates.takeLast();
    }

    void dashLength()
    {
        auto& config = XUiConfigService::GetService();
        XOptionMaterialSectionTab tab(nullptr);
        QCOMPARE(tab.GetTitle(), QStringLiteral("截面编辑视图"));
        QDoubleSpinBox* box = tab.GetDashLengthEdit()->GetSpinBox();
        QCOMPARE(box->value(), 2.0);
        QCOMPARE(box->decimals(), 1);
        QCOMPARE(box->minimum(), 1.0);
        QCOMPARE(box->maximum(), 999999.0);
        box->setValue(2.5);
        QCOMPARE(config.GetDoubleVal(600), 2.5);
        // 0.2 lies below the minimum, so the spin box clamps it to 1.0, and the clamped value is
        // the one stored.
        box->setValue(0.2);
        QCOMPARE(config.GetDoubleVal(600), 1.0);
    }
};

QTEST_MAIN(TstXOptionViewPageTabs)
#include "tst_x_option_view_page_tabs.moc"
