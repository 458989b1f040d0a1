// Repository of the payments.
#include "api_cpp/repository/jxc/x_payment_repository.h"
#include "api_h/repository/x_base_repository.h"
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

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XPaymentEntity>;
