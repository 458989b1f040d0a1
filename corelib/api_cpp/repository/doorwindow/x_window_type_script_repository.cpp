// The repository singleton of the window-type scripts.
#include "api_cpp/repository/doorwindow/x_window_type_script_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XWindowTypeScriptEntity)

namespace qav::repository::doorwindow {

XWindowTypeScriptRepository::XWindowTypeScriptRepository() = default;
XWindowTypeScriptRepository::~XWindowTypeScriptRepository() = default;

XWindowTypeScriptRepository& XWindowTypeScriptRepository::GetRepository()
{
    static XWindowTypeScriptRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XWindowTypeScriptEntity>;
