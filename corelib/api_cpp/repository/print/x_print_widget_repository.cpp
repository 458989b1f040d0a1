// Repository singleton of XPrintWidgetEntity.
#include "api_cpp/repository/print/x_print_widget_repository.h"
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
