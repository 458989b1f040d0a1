// Test fixture: a window type held by a door/window instance of a project of an enterprise.
#pragma once
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"

namespace qav::test {

// The instance owns the window type; it is destroyed first, before the records it refers to.
struct XWindowTypeWorld
{
    qav::entity::customer::XEnterpriseEntity enterprise;
    qav::entity::customer::XProjectEntity project;
    qav::entity::doorwindow::XDoorWindowEntity doorWindow;

    XWindowTypeWorld()
    {
        doorWindow.SetEnterpriseEntity(&enterprise);
        doorWindow.SetProjectEntity(&project);
        doorWindow.SetWindowTypeEntity(new qav::entity::doorwindow::XWindowTypeEntity(
            QStringLiteral("ent"), QStringLiteral("W窗"), QStringLiteral("C1")));
    }
    qav::entity::doorwindow::XWindowTypeEntity& Window() { return *doorWindow.GetWindowTypeEntity(); }
};

} // namespace qav::test
