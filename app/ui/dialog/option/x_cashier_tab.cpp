// The cashier tab of the option dialog's view page.
#include "ui/dialog/option/x_cashier_tab.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_combo_box_widget.h"
#include "ui/view/jxc/x_cashier_printer_factory.h"
#include "x_application.h"
#include <QGridLayout>
#include <QSpacerItem>

namespace qav::ui::dialog {

using qav::core::XLanguage;
using qav::ui::custom::XComboBox;
using qav::ui::custom::XComboBoxWidget;
using qav::ui::view::XCashierPrinterFactory;

namespace {

// The state shown after a printer row's choice: ready for an available printer; for none chosen,
// the system's default printer that the till then uses, or that the till prints nothing.
QString PrinterState(const QString& name)
{
    // A name that is chosen but not available is reported as unknown rather than replaced by the
    // default printer, which is looked up only for an empty name.
    if (!name.isEmpty())
        return XCashierPrinterFactory::IsAvailable(name) ? QStringLiteral("(就绪)") : QStringLiteral("(未知)");
    const QString fallback = XCashierPrinterFactory::DefaultPrinterName();
    return fallback.isEmpty() ? XLanguage::Tr(30508) : XLanguage::Tr(30507).arg(fallback);
}

// Rows in order: receipt printer, label printer, then the three templates.
const int kSettings[] = {263, 266, 262, 264, 265};
// Indexed by row, so the order must match the first two rows. CBoxChanged starts from these plain
// titles each time, which keeps an earlier state text from piling up in the title.
const char* const kPrinterTitles[] = {"小票打印设备", "标签打印设备"};

} // namespace

// Creates the grid, then five rows whose position in rows is also their grid row and their index
// in kSettings. The setting passed here is used for reading and the one in kSettings for writing,
// so the two must agree: row 3 reads 264 here, and CBoxChanged writes kSettings[3], again 264.
XCashierTab::XCashierTab(QWidget* parent) : XOptionBaseTab(QStringLiteral("收银视图"), parent)
{
    auto* layout = new QGridLayout(this);
    rows << AddPrinterRow(0, QString::fromUtf8(kPrinterTitles[0]), 263);
    rows << AddPrinterRow(1, QString::fromUtf8(kPrinterTitles[1]), 266);
    rows << AddTemplateRow(2, QStringLiteral("小票打印模板"), 11, 262);
    rows << AddTemplateRow(3, QStringLiteral("展示货架补货单打印模板"), 12, 264);
    rows << AddTemplateRow(4, QStringLiteral("标签打印模板"), 13, 265);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    // Row 5 lies below the five choice rows and takes the spare height, which keeps them at the
    // top.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);
}

XCashierTab::~XCashierTab() = default;

XComboBoxWidget* XCashierTab::AddPrinterRow(int row, const QString& title, int setting)
{
    auto* widget = new XComboBoxWidget(title, this);
    XComboBox* box = widget->GetComboBox();
    // The first item carries an empty string, which is what gets stored when no printer is chosen.
    box->addItem(XLanguage::Tr(173), QString());
    for (const QString& name : XCashierPrinterFactory::PrinterNames())
        box->addItem(name, name);
    // A stored printer no longer installed shows the first item and stays stored until a choice.
    box->SetCurrentIndexByUserData(uiConfigService->GetStrVal(setting));
    // Connected after the stored choice is shown, so filling the box cannot reach CBoxChanged and
    // overwrite the setting.
    connect(box, &XComboBox::SendActivated, this, &XCashierTab::CBoxChanged);
    // Relies on the constructor having installed the grid before the first row is added; the cast
    // is unchecked.
    static_cast<QGridLayout*>(layout())->addWidget(widget, row, 0);
    return widget;
}

XComboBoxWidget* XCashierTab::AddTemplateRow(int row, const QString& title, int type, int setting)
{
    auto* widget = new XComboBoxWidget(title, this);
    XComboBox* box = widget->GetComboBox();
    box->addItem(XLanguage::Tr(818), QString());
    if (X_APPLICATION.enterprise) {
        // The type is read as a Qt property by name. A template without that property gives 0,
        // which matches none of the types 11, 12 and 13 used here.
        for (auto* entity : X_APPLICATION.enterprise->GetPrintTemplateList())
            if (entity && entity->property("type").toInt() == type)
                box->addItem(entity->GetName(), entity->GetId());
    }
    box->SetCurrentIndexByUserData(uiConfigService->GetStrVal(setting));
    connect(box, &XComboBox::SendActivated, this, &XCashierTab::CBoxChanged);
    static_cast<QGridLayout*>(layout())->addWidget(widget, row, 0);
    return widget;
}

// Serves all five boxes and finds the row by comparing each box with the sender, so it does
// nothing when called other than through a signal of one of them.
void XCashierTab::CBoxChanged(int index)
{
    Q_UNUSED(index)
    QObject* source = sender();
    for (int row = 0; row < rows.size(); ++row) {
        XComboBox* box = rows[row]->GetComboBox();
        if (box != source)
            continue;
        // The item's data is stored, not its index, because an index would point elsewhere once
        // the list of printers or templates changes.
        const QString value = box->currentData().toString();
        // Only rows 0 and 1 are printers; kPrinterTitles has no entry for the template rows.
        if (row < 2)
            rows[row]->SetTtitle(QString::fromUtf8(kPrinterTitles[row]) + PrinterState(value));
        uiConfigService->SetVal(kSettings[row], value);
        return;
    }
}

} // namespace qav::ui::dialog
