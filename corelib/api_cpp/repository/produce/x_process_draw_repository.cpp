// The repository singleton of the process drawings (table tb_process_draw).
#include "api_cpp/repository/produce/x_process_draw_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::produce::XProcessDrawEntity)

namespace qav::repository::produce {

XProcessDrawRepository::XProcessDrawRepository() = default;
XProcessDrawRepository::~XProcessDrawRepository() = default;

XProcessDrawRepository& XProcessDrawRepository::GetRepository()
{
    static XProcessDrawRepository repository;
    return repository;
}

} // namespace qav::repository::produce

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::produce::XProcessDrawEntity>;
