// Where the cashier till's two printers come from.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;

namespace qav::ui::view {

// Makes the till's receipt and label printers and tells the option dialog which printers there are.
// A printer is named by its setting (263 receipt, 266 label), read at each print, or is the system's
// default printer when none is chosen; a name that is empty or not among the available printers is
// no printer at all, so nothing ever goes to a queue nobody chose. A test puts a stand-in printer
// list in place through Scope so that nothing reaches a real printer.
class XCashierPrinterFactory
{
public:
    enum class Role { Receipt, Label };

    // The printers the system offers and how one of them is reached.
    struct Source
    {
        std::function<QStringList()> names;                 // available printers, in the system's order
        std::function<QString()> defaultName;               // the system's default printer; empty: none
        std::function<QPrinter*(const QString& name)> open; // a printer for an available name, caller owns
    };

    // Installs a source for its lifetime and restores the previous one afterwards.
    class Scope
    {
    public:
        explicit Scope(Source source);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Source previous_;
    };

    // The available printers, in the system's order.
    static QStringList PrinterNames();
    // The system's default printer when it is available; empty when the system has none.
    static QString DefaultPrinterName();
    // Whether `name` is one of the available printers (an empty name never is).
    static bool IsAvailable(const QString& name);
    // The printer the role prints on now: the stored choice, or the system's default when none is
    // chosen; empty when that is no available printer.
    static QString PrinterName(Role role);
    // A new printer on `name`, an available printer as PrinterName gives it, owned by the caller;
    // nullptr when it does not open as that printer.
    static QPrinter* Open(const QString& name);

private:
    // The system's default printer as the system names it, listed or not.
    static QString SystemDefaultName();
    static Source& Current();
};

} // namespace qav::ui::view
