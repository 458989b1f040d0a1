// Service of the payments.
#pragma once
#include "api_cpp/entity/jxc/x_payment_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XPaymentEntity; so far its generic finders and writes.
class QAV_CORE_API XPaymentService : public qav::core::XBaseService<qav::entity::jxc::XPaymentEntity>
{
public:
    ~XPaymentService() override;
    static XPaymentService& GetService();

private:
    XPaymentService();
};

} // namespace qav::service::jxc
