// Repository singleton of XProjectEntity.
#include "api_cpp/repository/customer/x_project_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::customer::XProjectEntity)

namespace qav::repository::customer {

XProjectRepository::XProjectRepository() = default;
XProjectRepository::~XProjectRepository() = default;

XProjectRepository& XProjectRepository::GetRepository()
{
    static XProjectRepository repository;
    return repository;
}

} // namespace qav::repository::customer
