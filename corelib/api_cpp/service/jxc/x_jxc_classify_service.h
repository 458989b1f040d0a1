// Service of the classification nodes (storehouse, customer and department trees).
#pragma once
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XJxcClassifyEntity; so far its generic finders and writes.
class QAV_CORE_API XJxcClassifyService : public qav::core::XBaseService<qav::entity::jxc::XJxcClassifyEntity>
{
public:
    ~XJxcClassifyService() override;
    static XJxcClassifyService& GetService();

private:
    XJxcClassifyService();
};

} // namespace qav::service::jxc
