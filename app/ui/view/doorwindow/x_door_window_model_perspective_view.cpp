// The 3-D perspective view of a door/window instance.
#include "ui/view/doorwindow/x_door_window_model_perspective_view.h"

namespace qav::ui::view {

XDoorWindowModelPerspectiveView::XDoorWindowModelPerspectiveView(QWidget* parent) : XBaseView(117, parent)
{
}

XDoorWindowModelPerspectiveView::XDoorWindowModelPerspectiveView(const QString& entityId, QWidget* parent)
    : XBaseView(117, entityId, parent)
{
}

XDoorWindowModelPerspectiveView::~XDoorWindowModelPerspectiveView() = default;

} // namespace qav::ui::view
