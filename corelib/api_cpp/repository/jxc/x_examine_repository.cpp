// Repository of the approval records.
#include "api_cpp/repository/jxc/x_examine_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XExamineEntity)

namespace qav::repository::jxc {

XExamineRepository::XExamineRepository() = default;
XExamineRepository::~XExamineRepository() = default;

XExamineRepository& XExamineRepository::GetRepository()
{
    static XExamineRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XExamineEntity>;
