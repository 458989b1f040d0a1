// Repository singleton of XPrintWidgetEntity.
#include "api_cpp/repository/print/x_print_widget_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::print::XPrintWidgetEntity)

namespace qav::repository::print {

XPrintWidgetRepository::XPrintWidgetRepository() = default;
XPrintWidgetRepository::~XPrintWidgetRepository() = default;

XPrintWidgetRepository& XPrintWidgetRepository::GetRepository()
{
    static XPrintWidgetRepository repository;
    return repository;
}

} // namespace qav::repository::print

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::print::XPrintWidgetEntity>;
