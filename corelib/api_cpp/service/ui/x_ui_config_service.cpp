// Settings service: the user-interface and behaviour settings of the signed-in user and enterprise.
#include "api_cpp/service/ui/x_ui_config_service.h"

namespace qav::service::ui {

QList<qav::entity::ui::XUiConfigEntity*> XUiConfigService::CACHE_LIST;

XUiConfigService::XUiConfigService() = default;

XUiConfigService* XUiConfigService::GetService()
{
    static XUiConfigService service;
    return &service;
}

} // namespace qav::service::ui
