// The repository singleton of the straight lines (table tb_straight_line).
#include "api_cpp/repository/doorwindow/x_straight_line_repository.h"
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
