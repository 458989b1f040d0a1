// Service of the enterprises.
#pragma once
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::customer {

// Process-wide service of XEnterpriseEntity; so far its generic finders and writes (its key loads come later).
class QAV_CORE_API XEnterpriseService : public qav::core::XBaseService<qav::entity::customer::XEnterpriseEntity>
{
public:
    ~XEnterpriseService() override;
    static XEnterpriseService& GetService();

private:
    XEnterpriseService();
};

} // namespace qav::service::customer
