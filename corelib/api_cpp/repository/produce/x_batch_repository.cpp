// The repository singleton of the production batches (table tb_batch).
#include "api_cpp/repository/produce/x_batch_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::produce::XBatchEntity)

namespace qav::repository::produce {

XBatchRepository::XBatchRepository() = default;
XBatchRepository::~XBatchRepository() = default;

XBatchRepository& XBatchRepository::GetRepository()
{
    static XBatchRepository repository;
    return repository;
}

} // namespace qav::repository::produce

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::produce::XBatchEntity>;
