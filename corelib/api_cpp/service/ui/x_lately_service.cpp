// Service of the recently used commands.
#include "api_cpp/service/ui/x_lately_service.h"
#include "api_cpp/repository/ui/x_lately_repository.h"

namespace qav::service::ui {

XLatelyService::XLatelyService() : XBaseService(qav::repository::ui::XLatelyRepository::GetRepository()) {}
XLatelyService::~XLatelyService() = default;

XLatelyService& XLatelyService::GetService()
{
    static XLatelyService service;
    return service;
}

} // namespace qav::service::ui
