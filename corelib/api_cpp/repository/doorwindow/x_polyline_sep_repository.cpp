// The repository singleton of the polyline sep records (table tb_polyline_sep).
#include "api_cpp/repository/doorwindow/x_polyline_sep_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XPolylineSepEntity)

namespace qav::repository::doorwindow {

XPolylineSepRepository::XPolylineSepRepository() = default;
XPolylineSepRepository::~XPolylineSepRepository() = default;

XPolylineSepRepository& XPolylineSepRepository::GetRepository()
{
    static XPolylineSepRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XPolylineSepEntity>;
