// Repository of the stock-out documents.
#pragma once
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::jxc {

// Process-wide repository of XOutStorageEntity; the generic members serve it.
class QAV_CORE_API XOutStorageRepository : public qav::core::XBaseRepository<qav::entity::jxc::XOutStorageEntity>
{
public:
    ~XOutStorageRepository() override;
    static XOutStorageRepository& GetRepository();

private:
    XOutStorageRepository();
};

} // namespace qav::repository::jxc
