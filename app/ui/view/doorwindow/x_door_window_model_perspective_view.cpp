// The 3-D perspective view of a door/window instance.
#include "ui/view/doorwindow/x_door_window_model_perspective_view.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/other/x_language.h"

namespace qav::ui::view {

XDoorWindowModelPerspectiveView::XDoorWindowModelPerspectiveView(QWidget* parent) : XBaseView(117, parent)
{
}

XDoorWindowModelPerspectiveView::XDoorWindowModelPerspectiveView(const QString& entityId, QWidget* parent)
    : XBaseView(117, entityId, parent)
{
}

XDoorWindowModelPerspectiveView::XDoorWindowModelPerspectiveView(qav::core::XBaseEntity* doorWindow, QWidget* parent)
    : XBaseView(117, parent), doorWindow(doorWindow)
{
}

XDoorWindowModelPerspectiveView::~XDoorWindowModelPerspectiveView()
{
    delete doorWindow;
}

bool XDoorWindowModelPerspectiveView::InitUiAndData(qav::core::XInfo& info)
{
    if (!doorWindow)
        return XBaseView::InitUiAndData(info);
    SetEntityId(doorWindow->GetId());
    SetTitle(qav::core::XLanguage::Tr(314) + QStringLiteral("[") + doorWindow->GetName() + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
