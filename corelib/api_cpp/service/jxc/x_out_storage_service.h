// Service of the stock-out documents.
#pragma once
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XOutStorageEntity; so far its generic finders and writes.
class QAV_CORE_API XOutStorageService : public qav::core::XBaseService<qav::entity::jxc::XOutStorageEntity>
{
public:
    ~XOutStorageService() override;
    static XOutStorageService& GetService();

private:
    XOutStorageService();
};

} // namespace qav::service::jxc
