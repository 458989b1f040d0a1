// Service of the stock-out lines.
#pragma once
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XOutStorageItemEntity; so far its generic finders and writes.
class QAV_CORE_API XOutStorageItemService : public qav::core::XBaseService<qav::entity::jxc::XOutStorageItemEntity>
{
public:
    ~XOutStorageItemService() override;
    static XOutStorageItemService& GetService();

private:
    XOutStorageItemService();
};

} // namespace qav::service::jxc
