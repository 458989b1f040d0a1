// Where the cashier till's two printers come from.
#include "ui/view/jxc/x_cashier_printer_factory.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace qav::ui::view {

namespace {
// A printer on the system queue `name`, never on another: QPrinter falls back to the default or the
// first listed queue when the name it is given does not open, so such a printer is refused.
QPrinter* OpenSystemPrinter(const QString& name)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::ScreenResolution);
    if (printer->outputFormat() != QPrinter::NativeFormat || printer->printerName() != name)
        return nullptr;
    return printer.release();
}
} // namespace

XCashierPrinterFactory::Scope::Scope(Source source) : previous_(Current())
{
    Current() = std::move(source);
}

XCashierPrinterFactory::Scope::~Scope()
{
    Current() = std::move(previous_);
}

XCashierPrinterFactory::Source& XCashierPrinterFactory::Current()
{
    static Source source;
    return source;
}

QStringList XCashierPrinterFactory::PrinterNames()
{
    return Current().names ? Current().names() : QPrinterInfo::availablePrinterNames();
}

QString XCashierPrinterFactory::SystemDefaultName()
{
    return Current().defaultName ? Current().defaultName() : QPrinterInfo::defaultPrinterName();
}

QString XCashierPrinterFactory::DefaultPrinterName()
{
    const QString name = SystemDefaultName();
    return IsAvailable(name) ? name : QString();
}

bool XCashierPrinterFactory::IsAvailable(const QString& name)
{
    return !name.isEmpty() && PrinterNames().contains(name);
}

QString XCashierPrinterFactory::PrinterName(Role role)
{
    QString name = qav::service::ui::XUiConfigService::GetService().GetStrVal(role == Role::Receipt ? 263 : 266);
    if (name.isEmpty())
        name = SystemDefaultName();
    return IsAvailable(name) ? name : QString();
}

QPrinter* XCashierPrinterFactory::Open(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    return Current().open ? Current().open(name) : OpenSystemPrinter(name);
}

} // namespace qav::ui::view
