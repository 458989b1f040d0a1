// The door/window table of one engineering job.
#include "ui/view/produce/x_door_window_table_view.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/other/x_language.h"

namespace qav::ui::view {

XDoorWindowTableView::XDoorWindowTableView(qav::core::XBaseEntity* engineering, QWidget* parent)
    : XBaseView(107, engineering ? engineering->GetId() : QString(), parent), engineering(engineering)
{
}

XDoorWindowTableView::~XDoorWindowTableView()
{
    delete engineering;
}

bool XDoorWindowTableView::InitUiAndData(qav::core::XInfo& info)
{
    auto* entity = qobject_cast<qav::entity::customer::XEngineeringEntity*>(engineering);
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(qav::core::XLanguage::Tr(90) + QStringLiteral("[") + entity->GetName() + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
