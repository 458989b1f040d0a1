// The door/window's own default project materials among its series' project materials.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"

namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::entity::doorwindow {
class XDoorWindowEntity;
}

namespace qav::ui::dialog {

// Shows the door/window's default (repeated) material choice. This form holds the project and the
// door/window and closes with its button; the list of project materials and the toggles are built
// by the material dialog work.
// Neither the door/window nor the project is owned; nothing is written to the database.
class XSetDefMaterialDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSetDefMaterialDialog(qav::entity::customer::XProjectEntity* project,
                          qav::entity::doorwindow::XDoorWindowEntity* doorWindow, QWidget* parent);
    ~XSetDefMaterialDialog() override;

    qav::entity::doorwindow::XDoorWindowEntity* GetDoorWindow() const { return doorWindowEntity; }
    qav::entity::customer::XProjectEntity* GetProject() const { return projectEntity; }

public slots:
    // Closes the dialog with result 1; what was chosen stays on the door/window either way.
    void Yes(bool checked);
    void Yes();

private:
    qav::entity::customer::XProjectEntity* projectEntity;
    qav::entity::doorwindow::XDoorWindowEntity* doorWindowEntity;
};

} // namespace qav::ui::dialog
