// Repository singleton of XPrintTemplateEntity.
#include "api_cpp/repository/print/x_print_template_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::print::XPrintTemplateEntity)

namespace qav::repository::print {

XPrintTemplateRepository::XPrintTemplateRepository() = default;
XPrintTemplateRepository::~XPrintTemplateRepository() = default;

XPrintTemplateRepository& XPrintTemplateRepository::GetRepository()
{
    static XPrintTemplateRepository repository;
    return repository;
}

} // namespace qav::repository::print

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::print::XPrintTemplateEntity>;
