// Repository of the users' to-do tasks.
#pragma once
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_task_flow_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XTaskFlowEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XTaskFlowEntity; the generic members serve it.
class QAV_CORE_API XTaskFlowRepository : public qav::core::XBaseRepository<qav::entity::jxc::XTaskFlowEntity>
{
public:
    ~XTaskFlowRepository() override;
    static XTaskFlowRepository& GetRepository();

private:
    XTaskFlowRepository();
};

} // namespace qav::repository::jxc
