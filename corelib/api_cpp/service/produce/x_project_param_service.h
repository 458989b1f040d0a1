// The service singleton of XProjectParamEntity.
#pragma once
#include "api_cpp/entity/produce/x_project_param_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::produce {

// The generic service of XProjectParamEntity over XProjectParamRepository.
class QAV_CORE_API XProjectParamService : public qav::core::XBaseService<qav::entity::produce::XProjectParamEntity>
{
public:
    ~XProjectParamService() override;
    static XProjectParamService& GetService();

private:
    XProjectParamService();
};

} // namespace qav::service::produce
