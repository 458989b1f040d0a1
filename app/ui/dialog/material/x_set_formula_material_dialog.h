// The formula priority material of each placed material of one door/window.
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
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::dialog {

// Per series of the door/window's window type, every placed material with its formula priority
// choices (alone selections of type 1): one editable choice column per repeated project material of
// the series. One choice is in effect per placed material and material type: a choice replaces the
// one of its type, "请选择" removes it; the change is in the door/window at once (memory only) and
// announced with SendChanged. Neither the door/window nor the project is owned.
class XSetFormulaMaterialDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSetFormulaMaterialDialog(qav::entity::doorwindow::XDoorWindowEntity* doorWindow, QWidget* parent);
    ~XSetFormulaMaterialDialog() override;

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
    // Shows the value in every choice cell of the row whose column is of the material type.
    void ShowInRow(const QString& rowId, const QString& typeId, const QString& value);
    // The material type ids of the row's choice cells whose shown choice is the null marker.
    QStringList TypesShownEmpty(const QString& rowId) const;

    qav::entity::doorwindow::XDoorWindowEntity* doorWindowEntity;
    QTabWidget* tabWidget = nullptr;
    QList<qav::ui::custom::XEnhanceTableWidget*> tables;
};

} // namespace qav::ui::dialog
