// The door/window's own default project materials among its series' project materials.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QVariant>

namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::entity::doorwindow {
class XDoorWindowEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::dialog {

// Every project material of the door/window's series (none of a material whose deletion is saved)
// with its default state ("否", "项目默认", "图纸默认") and a button per row that toggles it as the
// door/window's drawing default (a repeat selection). One drawing default is in effect per series
// and material type: making one the default removes the other; a click on the default in effect
// removes it, a click on a removed one brings the record back. Changes stay in the door/window's
// memory and are announced with SendChanged. Neither the door/window nor the project is owned.
class XSetDefMaterialDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSetDefMaterialDialog(qav::entity::customer::XProjectEntity* project,
                          qav::entity::doorwindow::XDoorWindowEntity* doorWindow, QWidget* parent);
    ~XSetDefMaterialDialog() override;

    qav::entity::doorwindow::XDoorWindowEntity* GetDoorWindow() const { return doorWindowEntity; }
    qav::entity::customer::XProjectEntity* GetProject() const { return projectEntity; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }

public slots:
    // Rebuilds the rows from the project's materials and the door/window's selections.
    void Paging();
    // A row's button: ids holds the row's project material id.
    void SetDefBtnClicked(const QString& name, const QList<QVariant>& ids);
    // Closes the dialog with result 1; what was chosen stays on the door/window either way.
    void Yes(bool checked);
    void Yes();

private:
    qav::entity::customer::XProjectEntity* projectEntity;
    qav::entity::doorwindow::XDoorWindowEntity* doorWindowEntity;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
};

} // namespace qav::ui::dialog
