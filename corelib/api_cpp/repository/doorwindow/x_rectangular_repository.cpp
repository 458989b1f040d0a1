// The repository singleton of the rectangles (table tb_rectangular).
#include "api_cpp/repository/doorwindow/x_rectangular_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XRectangularEntity)

namespace qav::repository::doorwindow {

XRectangularRepository::XRectangularRepository() = default;
XRectangularRepository::~XRectangularRepository() = default;

XRectangularRepository& XRectangularRepository::GetRepository()
{
    static XRectangularRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XRectangularEntity>;
