// Service of the collections.
#include "api_cpp/service/jxc/x_collection_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_collection_repository.h"

namespace qav::service::jxc {

XCollectionService::XCollectionService() : XBaseService(qav::repository::jxc::XCollectionRepository::GetRepository()) {}
XCollectionService::~XCollectionService() = default;

XCollectionService& XCollectionService::GetService()
{
    static XCollectionService service;
    return service;
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XCollectionEntity>;
