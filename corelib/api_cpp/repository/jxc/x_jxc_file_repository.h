// Repository of the document attachments.
#pragma once
#include "api_cpp/entity/jxc/x_jxc_file_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::jxc {

// Process-wide repository of XJxcFileEntity; the generic members serve it.
class QAV_CORE_API XJxcFileRepository : public qav::core::XBaseRepository<qav::entity::jxc::XJxcFileEntity>
{
public:
    ~XJxcFileRepository() override;
    static XJxcFileRepository& GetRepository();

private:
    XJxcFileRepository();
};

} // namespace qav::repository::jxc
