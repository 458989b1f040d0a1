// The project material chosen for each placed material of one door/window.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QVariant>

class QTabWidget;

namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::entity::doorwindow {
class XDoorWindowEntity;
}

namespace qav::ui::dialog {

// Per series of the door/window's window type, every placed material with its single material
// choice (alone selection of type 0) in an editable choice cell. A choice replaces the placement's
// choice in effect, "请选择" removes it; the change is in the door/window at once (memory only) and
// announced with SendChanged. Neither the door/window nor the project is owned.
class XSetAloneMaterialDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSetAloneMaterialDialog(qav::entity::doorwindow::XDoorWindowEntity* doorWindow, QWidget* parent);
    ~XSetAloneMaterialDialog() override;

    qav::entity::doorwindow::XDoorWindowEntity* GetDoorWindow() const { return doorWindowEntity; }
    QTabWidget* GetTabWidget() const { return tabWidget; }

public slots:
    // A choice cell changed: rowId is the placed material's id, value the chosen project material
    // id or the null marker.
    void MaterialChanged(const QString& rowId, const QString& propertyName, const QVariant& value);
    // Closes the dialog with result 1; what was chosen stays on the door/window either way.
    void Yes(bool checked);
    void Yes();

private:
    qav::entity::doorwindow::XDoorWindowEntity* doorWindowEntity;
    QTabWidget* tabWidget = nullptr;
};

} // namespace qav::ui::dialog
