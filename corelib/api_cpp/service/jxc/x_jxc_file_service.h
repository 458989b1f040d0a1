// Service of the document attachments.
#pragma once
#include "api_cpp/entity/jxc/x_jxc_file_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XJxcFileEntity; so far its generic finders and writes.
class QAV_CORE_API XJxcFileService : public qav::core::XBaseService<qav::entity::jxc::XJxcFileEntity>
{
public:
    ~XJxcFileService() override;
    static XJxcFileService& GetService();

private:
    XJxcFileService();
};

} // namespace qav::service::jxc
