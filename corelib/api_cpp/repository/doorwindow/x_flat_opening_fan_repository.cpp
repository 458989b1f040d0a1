// The repository singleton of the flat opening sashes (table tb_flat_opening_fan).
#include "api_cpp/repository/doorwindow/x_flat_opening_fan_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XFlatOpeningFanEntity)

namespace qav::repository::doorwindow {

XFlatOpeningFanRepository::XFlatOpeningFanRepository() = default;
XFlatOpeningFanRepository::~XFlatOpeningFanRepository() = default;

XFlatOpeningFanRepository& XFlatOpeningFanRepository::GetRepository()
{
    static XFlatOpeningFanRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XFlatOpeningFanEntity>;
