// The view of one process drawing.
#include "ui/view/produce/x_process_draw_view.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_language.h"

namespace qav::ui::view {

XProcessDrawView::XProcessDrawView(qav::core::XBaseEntity* processDraw, QWidget* parent)
    : XBaseView(208, processDraw ? processDraw->GetId() : QString(), parent), processDraw(processDraw)
{
}

XProcessDrawView::~XProcessDrawView()
{
    delete processDraw;
}

bool XProcessDrawView::InitUiAndData(qav::core::XInfo& info)
{
    auto* entity = qobject_cast<qav::entity::produce::XProcessDrawEntity*>(processDraw);
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(qav::core::XLanguage::Tr(177) + QStringLiteral("[") + entity->GetName() + QStringLiteral("]"));
    return true;
}

void XProcessDrawView::ImageParamEdited()
{
    Changed();
}

} // namespace qav::ui::view
