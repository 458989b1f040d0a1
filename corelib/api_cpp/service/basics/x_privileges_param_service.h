// Service of the approval parameters of grants.
#pragma once
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::basics {

// Process-wide service of XPrivilegesParamEntity; records save themselves through it without the change signal.
class QAV_CORE_API XPrivilegesParamService : public qav::core::XBaseService<qav::entity::basics::XPrivilegesParamEntity>
{
public:
    ~XPrivilegesParamService() override;
    static XPrivilegesParamService& GetService();

private:
    XPrivilegesParamService();
};

} // namespace qav::service::basics
