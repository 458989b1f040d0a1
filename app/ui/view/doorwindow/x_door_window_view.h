// The view of one door/window instance.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::view {

// Shows and edits one door/window instance. This form holds the instance and names its tab; the
// picture, parameters and drawings are built by the door/window work.
class XDoorWindowView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over the instance.
    XDoorWindowView(qav::core::XBaseEntity* doorWindow, QWidget* parent);
    ~XDoorWindowView() override;

    qav::core::XBaseEntity* GetDoorWindow() const { return doorWindow; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::core::XBaseEntity* doorWindow;
};

} // namespace qav::ui::view
