// The full-screen cashier.
#include "ui/view/jxc/x_cashier_view.h"

namespace qav::ui::view {

XCashierView::XCashierView(QWidget* parent) : QWidget(parent)
{
}

XCashierView::~XCashierView() = default;

bool XCashierView::OnKeyPress(int, const QString&)
{
    return false;
}

} // namespace qav::ui::view
