// The window types of one series.
#include "ui/view/doorwindow/x_window_type_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XWindowTypeView::XWindowTypeView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(305, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XWindowTypeView::~XWindowTypeView()
{
    delete entity;
}

bool XWindowTypeView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(248) + QStringLiteral("[") + entity->GetName() + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
