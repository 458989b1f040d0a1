// Repository of the collections.
#pragma once
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_collection_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XCollectionEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XCollectionEntity; the generic members serve it.
class QAV_CORE_API XCollectionRepository : public qav::core::XBaseRepository<qav::entity::jxc::XCollectionEntity>
{
public:
    ~XCollectionRepository() override;
    static XCollectionRepository& GetRepository();

private:
    XCollectionRepository();
};

} // namespace qav::repository::jxc
