// Repository of the payments.
#pragma once
#include "api_cpp/entity/jxc/x_payment_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_payment_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XPaymentEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XPaymentEntity; the generic members serve it.
class QAV_CORE_API XPaymentRepository : public qav::core::XBaseRepository<qav::entity::jxc::XPaymentEntity>
{
public:
    ~XPaymentRepository() override;
    static XPaymentRepository& GetRepository();

private:
    XPaymentRepository();
};

} // namespace qav::repository::jxc
