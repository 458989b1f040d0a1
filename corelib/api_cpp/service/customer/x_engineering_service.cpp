// Service singleton of XEngineeringEntity.
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/repository/customer/x_engineering_repository.h"

namespace qav::service::customer {

XEngineeringService::XEngineeringService() : XBaseService(qav::repository::customer::XEngineeringRepository::GetRepository()) {}
XEngineeringService::~XEngineeringService() = default;

XEngineeringService& XEngineeringService::GetService()
{
    static XEngineeringService service;
    return service;
}

} // namespace qav::service::customer
