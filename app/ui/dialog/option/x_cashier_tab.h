// The cashier tab of the option dialog's view page.
#pragma once
#include "api_cpp/ui/dialog/x_option_base_tab.h"

namespace qav::ui::custom {
class XComboBoxWidget;
}

namespace qav::ui::dialog {

// Chooses the till's receipt and label printers and the templates of receipts, replenishment lists
// and order labels; every choice is written at once.
class XCashierTab : public XOptionBaseTab
{
    Q_OBJECT
public:
    explicit XCashierTab(QWidget* parent);
    ~XCashierTab() override;

    qav::ui::custom::XComboBoxWidget* GetRow(int row) const { return rows.value(row); }

private slots:
    void CBoxChanged(int index);

private:
    qav::ui::custom::XComboBoxWidget* AddPrinterRow(int row, const QString& title, int setting);
    qav::ui::custom::XComboBoxWidget* AddTemplateRow(int row, const QString& title, int type, int setting);

    QList<qav::ui::custom::XComboBoxWidget*> rows;
};

} // namespace qav::ui::dialog
