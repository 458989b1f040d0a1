// The formula priority material of each placed material of one door/window.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"

namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::entity::doorwindow {
class XDoorWindowEntity;
}

namespace qav::ui::dialog {

// Shows the door/window's formula priority material choices (kind 1). This form holds the
// door/window and closes with its button; the tables per series are built by the material dialog
// work.
// Neither the door/window nor the project is owned; nothing is written to the database.
class XSetFormulaMaterialDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSetFormulaMaterialDialog(qav::entity::doorwindow::XDoorWindowEntity* doorWindow, QWidget* parent);
    ~XSetFormulaMaterialDialog() override;

    qav::entity::doorwindow::XDoorWindowEntity* GetDoorWindow() const { return doorWindowEntity; }

public slots:
    // Closes the dialog with result 1; what was chosen stays on the door/window either way.
    void Yes(bool checked);
    void Yes();

private:
    qav::entity::doorwindow::XDoorWindowEntity* doorWindowEntity;
};

} // namespace qav::ui::dialog
