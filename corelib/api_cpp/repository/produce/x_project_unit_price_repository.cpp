// The repository singleton of XProjectUnitPriceEntity.
#include "api_cpp/repository/produce/x_project_unit_price_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::produce::XProjectUnitPriceEntity)

namespace qav::repository::produce {

XProjectUnitPriceRepository::XProjectUnitPriceRepository() = default;
XProjectUnitPriceRepository::~XProjectUnitPriceRepository() = default;

XProjectUnitPriceRepository& XProjectUnitPriceRepository::GetRepository()
{
    static XProjectUnitPriceRepository repository;
    return repository;
}

} // namespace qav::repository::produce

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::produce::XProjectUnitPriceEntity>;
