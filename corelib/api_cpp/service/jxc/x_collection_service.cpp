// Service of the collections.
#include "api_cpp/service/jxc/x_collection_service.h"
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
