// The repository singleton of the arcs (table tb_arc).
#include "api_cpp/repository/doorwindow/x_arc_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XArcEntity)

namespace qav::repository::doorwindow {

XArcRepository::XArcRepository() = default;
XArcRepository::~XArcRepository() = default;

XArcRepository& XArcRepository::GetRepository()
{
    static XArcRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XArcEntity>;
