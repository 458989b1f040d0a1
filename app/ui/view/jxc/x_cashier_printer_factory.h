// Where the cashier till's two printers come from.
#pragma once
#include <QString>
#include <functional>

class QPrinter;

namespace qav::ui::view {

// Makes the till's receipt and label printers. In production a printer is named by its setting
// (263 receipt, 266 label) or is the system's default printer; a test installs a maker through
// Scope (PDF files, say) so that nothing reaches a real printer.
class XCashierPrinterFactory
{
public:
    enum class Role { Receipt, Label };
    using Maker = std::function<QPrinter*(Role)>;

    // Installs a maker for its lifetime and restores the previous one afterwards.
    class Scope
    {
    public:
        explicit Scope(Maker maker);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Maker previous_;
    };

    // A new printer for the role, owned by the caller.
    static QPrinter* Create(Role role);

private:
    static Maker& Current();
};

} // namespace qav::ui::view
