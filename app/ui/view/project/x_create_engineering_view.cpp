// The create/edit view of one engineering job.
#include "ui/view/project/x_create_engineering_view.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/other/x_language.h"

namespace qav::ui::view {

XCreateEngineeringView::XCreateEngineeringView(qav::core::XBaseEntity* project, qav::core::XBaseEntity* engineering,
                                               QWidget* parent)
    : XBaseView(103, engineering ? engineering->GetId() : QString(), parent), project(project), engineering(engineering)
{
}

XCreateEngineeringView::~XCreateEngineeringView()
{
    delete engineering;
    delete project;
}

bool XCreateEngineeringView::InitUiAndData(qav::core::XInfo& info)
{
    auto* entity = qobject_cast<qav::entity::customer::XEngineeringEntity*>(engineering);
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(qav::core::XLanguage::Tr(5) + QStringLiteral("[") + entity->GetName() + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
