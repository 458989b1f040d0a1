// Service of the collections.
#pragma once
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_collection_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XCollectionEntity>;

namespace qav::service::jxc {

// Process-wide service of XCollectionEntity; so far its generic finders and writes.
class QAV_CORE_API XCollectionService : public qav::core::XBaseService<qav::entity::jxc::XCollectionEntity>
{
public:
    ~XCollectionService() override;
    static XCollectionService& GetService();

private:
    XCollectionService();
};

} // namespace qav::service::jxc
