// Service of the recently used commands.
#include "api_cpp/service/ui/x_lately_service.h"

namespace qav::service::ui {

XLatelyService::XLatelyService() = default;

XLatelyService::~XLatelyService() = default;

XLatelyService& XLatelyService::GetService()
{
    static XLatelyService service;
    return service;
}

} // namespace qav::service::ui
