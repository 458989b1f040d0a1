// Service of the payments.
#pragma once
#include "api_cpp/entity/jxc/x_payment_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_payment_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XPaymentEntity>;

namespace qav::service::jxc {

// Process-wide service of XPaymentEntity with its items.
class QAV_CORE_API XPaymentService : public qav::core::XBaseService<qav::entity::jxc::XPaymentEntity>
{
public:
    ~XPaymentService() override;
    static XPaymentService& GetService();

    // Key "aci": the cost-application items it paid ("payment_id"), by descending number, loaded further
    // with the map without "pay".
    void QueryParam(const QList<qav::entity::jxc::XPaymentEntity*>& entities, const QMap<QString, QVariant>& params) override;

private:
    XPaymentService();
};

} // namespace qav::service::jxc
