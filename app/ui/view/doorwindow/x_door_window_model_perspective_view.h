// The 3-D perspective view of a door/window instance.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QVector3D>

class QHBoxLayout;

namespace qav::core {
class XBaseEntity;
}
namespace qav::ui::custom {
class XOpenglEs20Widget;
}
namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::entity::doorwindow {
class XDoorWindowEntity;
}
namespace qav::service::customer {
class XProjectService;
}
namespace qav::service::doorwindow {
class XDoorWindowService;
}

namespace qav::ui::view {

// Shows one door/window instance as its animated three-dimensional model in the window design
// widget, evaluated with the instance's own parameters and material choices. Nothing done here is
// saved. The ribbon's editor operations reach the widget through StateSwitch; "重置" returns the
// camera to the opening front view; the cursor's model coordinate goes to the status bar.
class XDoorWindowModelPerspectiveView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over the instance; the view's entity id becomes the instance's id when it starts.
    XDoorWindowModelPerspectiveView(qav::core::XBaseEntity* doorWindow, QWidget* parent = nullptr);
    ~XDoorWindowModelPerspectiveView() override;

    qav::core::XBaseEntity* GetDoorWindow() const;
    qav::ui::custom::XOpenglEs20Widget* GetDesignWidget() const { return designWidget; }
    // Loads the instance's project, job and model and builds the design widget. False with 10169
    // without an instance, with 10073 when its job or project cannot be loaded, with 10084 when its
    // window type is gone.
    bool InitUiAndData(qav::core::XInfo& info) override;
    // Hands an editor operation code to the design widget, whatever it is.
    void StateSwitch(int code);
    void ViewExtendBtn(const QString& caption) override;

public slots:
    // The model coordinate under the cursor, as "x:..,y:..,z:.." in the status bar.
    void CurCoordinate(const QVector3D& point);

protected:
    void showEvent(QShowEvent* event) override;

private:
    qav::entity::doorwindow::XDoorWindowEntity* doorWindow = nullptr;
    QHBoxLayout* layout = nullptr;
    qav::ui::custom::XOpenglEs20Widget* designWidget = nullptr;
    // Owns the job that holds the instance once loaded.
    qav::entity::customer::XProjectEntity* project = nullptr;
    qav::service::doorwindow::XDoorWindowService& doorWindowService;
    qav::service::customer::XProjectService& projectService;
};

} // namespace qav::ui::view
