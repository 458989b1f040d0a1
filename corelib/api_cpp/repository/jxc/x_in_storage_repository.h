// Repository of the stock-in documents.
#pragma once
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::jxc {

// Process-wide repository of XInStorageEntity; the generic members serve it.
class QAV_CORE_API XInStorageRepository : public qav::core::XBaseRepository<qav::entity::jxc::XInStorageEntity>
{
public:
    ~XInStorageRepository() override;
    static XInStorageRepository& GetRepository();

private:
    XInStorageRepository();
};

} // namespace qav::repository::jxc
