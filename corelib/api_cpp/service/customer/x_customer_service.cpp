// Service of the customers.
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/repository/customer/x_customer_repository.h"

namespace qav::service::customer {

XCustomerService::XCustomerService() : XBaseService(qav::repository::customer::XCustomerRepository::GetRepository()) {}
XCustomerService::~XCustomerService() = default;

XCustomerService& XCustomerService::GetService()
{
    static XCustomerService service;
    return service;
}

} // namespace qav::service::customer
