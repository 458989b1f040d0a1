// The window-type drawings of one engineering job.
#include "ui/view/produce/x_window_type_draw_view.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include <memory>

namespace qav::ui::view {

XWindowTypeDrawView::XWindowTypeDrawView(const QString& engineeringId, QWidget* parent)
    : XBaseView(114, parent), engineeringId(engineeringId)
{
}

XWindowTypeDrawView::~XWindowTypeDrawView() = default;

bool XWindowTypeDrawView::InitUiAndData(qav::core::XInfo& info)
{
    std::unique_ptr<qav::entity::customer::XEngineeringEntity> engineering(
        qav::service::customer::XEngineeringService::GetService().Get(engineeringId));
    if (!engineering) {
        info.Append(10074);
        return false;
    }
    SetEntityId(engineering->GetId());
    SetTitle(qav::core::XLanguage::Tr(20) + QStringLiteral("[") + engineering->GetName() + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
