// Service of the enterprises.
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/repository/customer/x_enterprise_repository.h"

namespace qav::service::customer {

XEnterpriseService::XEnterpriseService() : XBaseService(qav::repository::customer::XEnterpriseRepository::GetRepository()) {}
XEnterpriseService::~XEnterpriseService() = default;

XEnterpriseService& XEnterpriseService::GetService()
{
    static XEnterpriseService service;
    return service;
}

} // namespace qav::service::customer
