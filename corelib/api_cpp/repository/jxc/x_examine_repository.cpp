// Repository of the approval records.
#include "api_cpp/repository/jxc/x_examine_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XExamineEntity)

namespace qav::repository::jxc {

XExamineRepository::XExamineRepository() = default;
XExamineRepository::~XExamineRepository() = default;

XExamineRepository& XExamineRepository::GetRepository()
{
    static XExamineRepository repository;
    return repository;
}

} // namespace qav::repository::jxc
