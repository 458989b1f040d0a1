// The service singleton of the production batches.
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/repository/produce/x_batch_repository.h"

namespace qav::service::produce {

XBatchService::XBatchService() : XBaseService(qav::repository::produce::XBatchRepository::GetRepository()) {}
XBatchService::~XBatchService() = default;

XBatchService& XBatchService::GetService()
{
    static XBatchService service;
    return service;
}

} // namespace qav::service::produce
