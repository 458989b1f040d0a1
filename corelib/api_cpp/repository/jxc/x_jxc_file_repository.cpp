// Repository of the document attachments.
#include "api_cpp/repository/jxc/x_jxc_file_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XJxcFileEntity)

namespace qav::repository::jxc {

XJxcFileRepository::XJxcFileRepository() = default;
XJxcFileRepository::~XJxcFileRepository() = default;

XJxcFileRepository& XJxcFileRepository::GetRepository()
{
    static XJxcFileRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XJxcFileEntity>;
