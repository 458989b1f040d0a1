// The offcut-coin dialog.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"

class QLabel;

namespace qav::ui::dialog {

// Shows the offcut-coin balance that the ribbon read from the cloud service, and what the coins are for.
class XLtbDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XLtbDialog(int ltb, QWidget* parent);
    ~XLtbDialog() override;

    QLabel* GetBalanceLabel() const { return balanceLabel; }

public slots:
    void OnCancel(bool checked);

private:
    QLabel* balanceLabel = nullptr;
};

} // namespace qav::ui::dialog
