// Service of the customers.
#pragma once
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_customer_service.cpp.
extern template class qav::core::XBaseService<qav::entity::customer::XCustomerEntity>;

namespace qav::service::customer {

// Process-wide service of XCustomerEntity and the loads of its related records by key maps.
class QAV_CORE_API XCustomerService : public qav::core::XBaseService<qav::entity::customer::XCustomerEntity>
{
public:
    ~XCustomerService() override;
    static XCustomerService& GetService();
    // Relations named in `params`: "customerP" the projects (loaded without "c") and their count,
    // "projectNum" (without "customerP") the count alone, "jxcClassify" an own copy of the
    // classification, "customerC" the collections. The count is read for no customers too (as a
    // read of tb_project, see XHandQuery::ReadForKeys). A failed read keeps what the customer held;
    // every customer keeps its state (XRelationLoader::XKeptStates), also for an empty map.
    void QueryParam(const QList<qav::entity::customer::XCustomerEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XCustomerService();
};

} // namespace qav::service::customer
