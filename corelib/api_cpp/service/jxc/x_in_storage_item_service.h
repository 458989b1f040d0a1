// Service of the stock-in lines.
#pragma once
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XInStorageItemEntity; so far its generic finders and writes.
class QAV_CORE_API XInStorageItemService : public qav::core::XBaseService<qav::entity::jxc::XInStorageItemEntity>
{
public:
    ~XInStorageItemService() override;
    static XInStorageItemService& GetService();

private:
    XInStorageItemService();
};

} // namespace qav::service::jxc
