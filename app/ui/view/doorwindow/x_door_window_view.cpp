// The view of one door/window instance.
#include "ui/view/doorwindow/x_door_window_view.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/other/x_language.h"

namespace qav::ui::view {

XDoorWindowView::XDoorWindowView(qav::core::XBaseEntity* doorWindow, QWidget* parent)
    : XBaseView(112, doorWindow ? doorWindow->GetId() : QString(), parent), doorWindow(doorWindow)
{
}

XDoorWindowView::~XDoorWindowView()
{
    delete doorWindow;
}

bool XDoorWindowView::InitUiAndData(qav::core::XInfo& info)
{
    auto* entity = qobject_cast<qav::entity::doorwindow::XDoorWindowEntity*>(doorWindow);
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(qav::core::XLanguage::Tr(314) + QStringLiteral("[") + entity->GetName() + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
