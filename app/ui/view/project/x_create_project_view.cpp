// The create/edit view of one project.
#include "ui/view/project/x_create_project_view.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/other/x_language.h"

namespace qav::ui::view {

XCreateProjectView::XCreateProjectView(qav::core::XBaseEntity* project, QWidget* parent)
    : XBaseView(3, project ? project->GetId() : QString(), parent), project(project)
{
}

XCreateProjectView::~XCreateProjectView()
{
    delete project;
}

bool XCreateProjectView::InitUiAndData(qav::core::XInfo& info)
{
    auto* entity = qobject_cast<qav::entity::customer::XProjectEntity*>(project);
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(qav::core::XLanguage::Tr(3) + QStringLiteral("[") + entity->GetName() + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
