// Repository of the petty-cash records.
#include "api_cpp/repository/jxc/x_petty_cash_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XPettyCashEntity)

namespace qav::repository::jxc {

XPettyCashRepository::XPettyCashRepository() = default;
XPettyCashRepository::~XPettyCashRepository() = default;

XPettyCashRepository& XPettyCashRepository::GetRepository()
{
    static XPettyCashRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XPettyCashEntity>;
