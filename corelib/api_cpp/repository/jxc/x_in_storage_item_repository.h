// Repository of the stock-in lines.
#pragma once
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::jxc {

// Process-wide repository of XInStorageItemEntity; the generic members serve it.
class QAV_CORE_API XInStorageItemRepository : public qav::core::XBaseRepository<qav::entity::jxc::XInStorageItemEntity>
{
public:
    ~XInStorageItemRepository() override;
    static XInStorageItemRepository& GetRepository();

private:
    XInStorageItemRepository();
};

} // namespace qav::repository::jxc
