// Service singleton of XProjectEntity.
#pragma once
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/customer/x_project_entity.h"

namespace qav::service::customer {

// Process-wide typed facade of XProjectEntity over its repository.
class QAV_CORE_API XProjectService : public qav::core::XBaseService<qav::entity::customer::XProjectEntity>
{
public:
    ~XProjectService() override;
    static XProjectService& GetService();

private:
    XProjectService();
};

} // namespace qav::service::customer
