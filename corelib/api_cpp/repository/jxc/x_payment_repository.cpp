// Repository of the payments.
#include "api_cpp/repository/jxc/x_payment_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XPaymentEntity)

namespace qav::repository::jxc {

XPaymentRepository::XPaymentRepository() = default;
XPaymentRepository::~XPaymentRepository() = default;

XPaymentRepository& XPaymentRepository::GetRepository()
{
    static XPaymentRepository repository;
    return repository;
}

} // namespace qav::repository::jxc
