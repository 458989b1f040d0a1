// The service singleton of the process drawings.
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/repository/produce/x_process_draw_repository.h"

namespace qav::service::produce {

XProcessDrawService::XProcessDrawService() : XBaseService(qav::repository::produce::XProcessDrawRepository::GetRepository()) {}
XProcessDrawService::~XProcessDrawService() = default;

XProcessDrawService& XProcessDrawService::GetService()
{
    static XProcessDrawService service;
    return service;
}

} // namespace qav::service::produce
