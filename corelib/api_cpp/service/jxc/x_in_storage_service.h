// Service of the stock-in documents.
#pragma once
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XInStorageEntity; so far its generic finders and writes.
class QAV_CORE_API XInStorageService : public qav::core::XBaseService<qav::entity::jxc::XInStorageEntity>
{
public:
    ~XInStorageService() override;
    static XInStorageService& GetService();

private:
    XInStorageService();
};

} // namespace qav::service::jxc
