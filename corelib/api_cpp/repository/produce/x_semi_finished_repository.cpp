// The repository singleton of the semi-finished goods (table tb_semi_finished).
#include "api_cpp/repository/produce/x_semi_finished_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::produce::XSemiFinishedEntity)

namespace qav::repository::produce {

XSemiFinishedRepository::XSemiFinishedRepository() = default;
XSemiFinishedRepository::~XSemiFinishedRepository() = default;

XSemiFinishedRepository& XSemiFinishedRepository::GetRepository()
{
    static XSemiFinishedRepository repository;
    return repository;
}

} // namespace qav::repository::produce

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::produce::XSemiFinishedEntity>;
