// Where the cashier till's two printers come from.
#include "ui/view/jxc/x_cashier_printer_factory.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include <QPrinter>
#include <QPrinterInfo>

namespace qav::ui::view {

XCashierPrinterFactory::Scope::Scope(Maker maker) : previous_(Current())
{
    Current() = std::move(maker);
}

XCashierPrinterFactory::Scope::~Scope()
{
    Current() = std::move(previous_);
}

XCashierPrinterFactory::Maker& XCashierPrinterFactory::Current()
{
    static Maker maker;
    return maker;
}

QPrinter* XCashierPrinterFactory::Create(Role role)
{
    if (Current())
        return Current()(role);
    auto* printer = new QPrinter(QPrinter::ScreenResolution);
    QString name = qav::service::ui::XUiConfigService::GetService().GetStrVal(role == Role::Receipt ? 263 : 266);
    if (name.isEmpty())
        name = QPrinterInfo::defaultPrinterName();
    printer->setPrinterName(name);
    printer->setOutputFormat(QPrinter::NativeFormat);
    return printer;
}

} // namespace qav::ui::view
