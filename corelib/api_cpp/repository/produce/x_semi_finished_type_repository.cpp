// The repository singleton of the semi-finished types (table tb_semi_finished_type).
#include "api_cpp/repository/produce/x_semi_finished_type_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::produce::XSemiFinishedTypeEntity)

namespace qav::repository::produce {

XSemiFinishedTypeRepository::XSemiFinishedTypeRepository() = default;
XSemiFinishedTypeRepository::~XSemiFinishedTypeRepository() = default;

XSemiFinishedTypeRepository& XSemiFinishedTypeRepository::GetRepository()
{
    static XSemiFinishedTypeRepository repository;
    return repository;
}

} // namespace qav::repository::produce

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::produce::XSemiFinishedTypeEntity>;
