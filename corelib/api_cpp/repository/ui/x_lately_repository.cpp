// Repository of the recently used commands.
#include "api_cpp/repository/ui/x_lately_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::ui::XLatelyEntity)

namespace qav::repository::ui {

XLatelyRepository::XLatelyRepository() = default;
XLatelyRepository::~XLatelyRepository() = default;

XLatelyRepository& XLatelyRepository::GetRepository()
{
    static XLatelyRepository repository;
    return repository;
}

} // namespace qav::repository::ui

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::ui::XLatelyEntity>;
