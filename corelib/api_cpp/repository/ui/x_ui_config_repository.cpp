// Repository of the stored settings.
#include "api_cpp/repository/ui/x_ui_config_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::ui::XUiConfigEntity)

namespace qav::repository::ui {

XUiConfigRepository::XUiConfigRepository() = default;
XUiConfigRepository::~XUiConfigRepository() = default;

XUiConfigRepository& XUiConfigRepository::GetRepository()
{
    static XUiConfigRepository repository;
    return repository;
}

} // namespace qav::repository::ui

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::ui::XUiConfigEntity>;
