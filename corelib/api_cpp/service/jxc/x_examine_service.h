// Service of the approval records.
#pragma once
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XExamineEntity; so far its generic finders and writes.
class QAV_CORE_API XExamineService : public qav::core::XBaseService<qav::entity::jxc::XExamineEntity>
{
public:
    ~XExamineService() override;
    static XExamineService& GetService();

private:
    XExamineService();
};

} // namespace qav::service::jxc
