// Repository of the records of XWindowTypeDrawEntity.
#include "api_cpp/repository/produce/x_window_type_draw_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::produce::XWindowTypeDrawEntity)

namespace qav::repository::produce {

XWindowTypeDrawRepository::XWindowTypeDrawRepository() = default;
XWindowTypeDrawRepository::~XWindowTypeDrawRepository() = default;

XWindowTypeDrawRepository& XWindowTypeDrawRepository::GetRepository()
{
    static XWindowTypeDrawRepository repository;
    return repository;
}

} // namespace qav::repository::produce

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::produce::XWindowTypeDrawEntity>;
