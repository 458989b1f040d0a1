// Settings service: the user-interface and behaviour settings of the signed-in user and enterprise.
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"

namespace qav::service::ui {

QList<qav::entity::ui::XUiConfigEntity*> XUiConfigService::CACHE_LIST;

XUiConfigService::XUiConfigService() = default;

XUiConfigService* XUiConfigService::GetService()
{
    static XUiConfigService service;
    return &service;
}

void XUiConfigService::InitOpenglParam(qav::ui::custom::XOpenglParam* param)
{
    if (!param)
        return;
    const double defaultLineWidth = 1.0; // setting 58
    param->lineWidth = defaultLineWidth;
}

} // namespace qav::service::ui
