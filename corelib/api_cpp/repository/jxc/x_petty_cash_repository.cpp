// Repository of the petty-cash records.
#include "api_cpp/repository/jxc/x_petty_cash_repository.h"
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
