// The materials of one project.
#include "ui/view/project/x_project_material_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

// Holds one entity for a view of type 4, from the constructor that passes its id to the base,
// through InitUiAndData that puts its name in the title, to the destructor.
XProjectMaterialView::XProjectMaterialView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(4, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XProjectMaterialView::~XProjectMaterialView()
{
    // GetEntity-style pointers to it end with the view; deleting null does nothing.
    delete entity;
}

bool XProjectMaterialView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{259}) + QStringLiteral("[") + entity->GetName()
             + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
