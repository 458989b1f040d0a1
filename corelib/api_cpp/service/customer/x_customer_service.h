// Service of the customers.
#pragma once
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::customer {

// Process-wide service of XCustomerEntity; so far its generic finders and writes (its key loads come later).
class QAV_CORE_API XCustomerService : public qav::core::XBaseService<qav::entity::customer::XCustomerEntity>
{
public:
    ~XCustomerService() override;
    static XCustomerService& GetService();
    // Relations named in `params`: "jxcClassify" loads each customer's classification.
    void QueryParam(const QList<qav::entity::customer::XCustomerEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XCustomerService();
};

} // namespace qav::service::customer
