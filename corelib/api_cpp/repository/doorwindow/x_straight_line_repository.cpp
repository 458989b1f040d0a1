// The repository singleton of the straight lines (table tb_straight_line).
#include "api_cpp/repository/doorwindow/x_straight_line_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XStraightLineEntity)

namespace qav::repository::doorwindow {

XStraightLineRepository::XStraightLineRepository() = default;
XStraightLineRepository::~XStraightLineRepository() = default;

XStraightLineRepository& XStraightLineRepository::GetRepository()
{
    static XStraightLineRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XStraightLineEntity>;
