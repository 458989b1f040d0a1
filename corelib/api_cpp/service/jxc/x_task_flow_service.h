// Service of the users' to-do tasks.
#pragma once
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XTaskFlowEntity; so far its generic finders and writes.
class QAV_CORE_API XTaskFlowService : public qav::core::XBaseService<qav::entity::jxc::XTaskFlowEntity>
{
public:
    ~XTaskFlowService() override;
    static XTaskFlowService& GetService();

private:
    XTaskFlowService();
};

} // namespace qav::service::jxc
