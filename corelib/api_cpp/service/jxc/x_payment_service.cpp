// Service of the payments.
#include "api_cpp/service/jxc/x_payment_service.h"
#include "api_cpp/repository/jxc/x_payment_repository.h"

namespace qav::service::jxc {

XPaymentService::XPaymentService() : XBaseService(qav::repository::jxc::XPaymentRepository::GetRepository()) {}
XPaymentService::~XPaymentService() = default;

XPaymentService& XPaymentService::GetService()
{
    static XPaymentService service;
    return service;
}

} // namespace qav::service::jxc
