// The 3-D perspective view of a door/window instance.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::view {

// Shows a door/window in perspective. This form holds the instance and names its tab so that the
// dispatcher and the ribbon can recognise it; the view itself is built by the door/window work.
class XDoorWindowModelPerspectiveView : public XBaseView
{
    Q_OBJECT
public:
    explicit XDoorWindowModelPerspectiveView(QWidget* parent);
    XDoorWindowModelPerspectiveView(const QString& entityId, QWidget* parent);
    // Takes over the instance; the view's entity id becomes the instance's id when it starts.
    XDoorWindowModelPerspectiveView(qav::core::XBaseEntity* doorWindow, QWidget* parent);
    ~XDoorWindowModelPerspectiveView() override;

    qav::core::XBaseEntity* GetDoorWindow() const { return doorWindow; }
    // With an instance: its id as entity id and 314 + [name] as title; without one the view keeps
    // what it was built with.
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::core::XBaseEntity* doorWindow = nullptr;
};

} // namespace qav::ui::view
