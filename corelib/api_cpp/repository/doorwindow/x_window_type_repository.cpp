// The repository singleton of the window types.
#include "api_cpp/repository/doorwindow/x_window_type_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

// Registers the window type entity and gives the process its one repository, built on the first
// GetRepository call; the private constructor keeps callers from creating another.
X_REGISTER_ENTITY(qav::entity::doorwindow::XWindowTypeEntity)

namespace qav::repository::doorwindow {

XWindowTypeRepository::XWindowTypeRepository() = default;
XWindowTypeRepository::~XWindowTypeRepository() = default;

XWindowTypeRepository& XWindowTypeRepository::GetRepository()
{
    static XWindowTypeRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow
