// Service singleton of XEngineeringEntity.
#pragma once
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"

namespace qav::service::customer {

// Process-wide typed facade of XEngineeringEntity over its repository.
class QAV_CORE_API XEngineeringService : public qav::core::XBaseService<qav::entity::customer::XEngineeringEntity>
{
public:
    ~XEngineeringService() override;
    static XEngineeringService& GetService();

private:
    XEngineeringService();
};

} // namespace qav::service::customer
