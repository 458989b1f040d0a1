// Repository of the records of XStorageEntity.
#pragma once
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_storage_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XStorageEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XStorageEntity; the generic members serve it.
class QAV_CORE_API XStorageRepository : public qav::core::XBaseRepository<qav::entity::jxc::XStorageEntity>
{
public:
    ~XStorageRepository() override;
    static XStorageRepository& GetRepository();

private:
    XStorageRepository();
};

} // namespace qav::repository::jxc
