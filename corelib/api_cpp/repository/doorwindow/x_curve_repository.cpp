// The repository singleton of the curves (bends) (table tb_curve).
#include "api_cpp/repository/doorwindow/x_curve_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XCurveEntity)

namespace qav::repository::doorwindow {

XCurveRepository::XCurveRepository() = default;
XCurveRepository::~XCurveRepository() = default;

XCurveRepository& XCurveRepository::GetRepository()
{
    static XCurveRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XCurveEntity>;
