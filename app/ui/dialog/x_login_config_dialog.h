// The login configuration: function modules, network profile and touch-screen mode.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"

class QCheckBox;
class QGridLayout;
class QLabel;

namespace qav::core {
class XBaseNetwork;
}
namespace qav::ui::custom {
class XCheckBox;
class XComboBox;
}

namespace qav::ui::dialog {

// Every change takes effect in the application object at once; OK and Cancel only close.
class XLoginConfigDialog : public XBaseDialog
{
    Q_OBJECT
public:
    // `network` is the application's cloud client (not owned; may be null).
    XLoginConfigDialog(qav::core::XBaseNetwork* network, QWidget* parent);
    ~XLoginConfigDialog() override;

    QString GetMessage() const;

    // Which optional modules the program offers: purchase-sale-inventory (0x10) on, site building
    // (0x20) off. A module not offered has no check box here and is cleared at every login.
    static bool IS_INVENTORY_OFFERED;
    static bool IS_SITE_OFFERED;
    // The grid row of the network profile, after the module check boxes offered.
    int GetNetworkRow() const { return networkRow; }

public slots:
    void Yes(bool checked = false);
    void Cancel(bool checked = false);
    void OnNetworkChanged(int index);
    // Sets or clears the module bit that `box` stands for (state 2: checked).
    void OnFunctionSelected(qav::ui::custom::XCheckBox* box, int state);
    void OnIsTouchScreen(int state);

private:
    void AddModule(int bit, int textId, int row);

    qav::core::XBaseNetwork* network = nullptr;
    QGridLayout* grid = nullptr;
    qav::ui::custom::XComboBox* networkCombo = nullptr;
    QCheckBox* touchCheck = nullptr;
    QLabel* msgLabel = nullptr;
    int networkRow = 0;
};

} // namespace qav::ui::dialog
