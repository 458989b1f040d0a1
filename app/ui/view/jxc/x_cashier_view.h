// The full-screen cashier.
#pragma once
#include <QString>
#include <QWidget>

namespace qav::ui::view {

// Sells at the counter, driven by the keyboard. This form answers no key yet; the cashier itself is
// built by the purchase-sale-inventory work.
class XCashierView : public QWidget
{
    Q_OBJECT
public:
    explicit XCashierView(QWidget* parent);
    ~XCashierView() override;

    // Handles one key; true when it was consumed.
    bool OnKeyPress(int key, const QString& text);
};

} // namespace qav::ui::view
