// Repository of the classification nodes (storehouse, customer and department trees).
#include "api_cpp/repository/jxc/x_jxc_classify_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XJxcClassifyEntity)

namespace qav::repository::jxc {

XJxcClassifyRepository::XJxcClassifyRepository() = default;
XJxcClassifyRepository::~XJxcClassifyRepository() = default;

XJxcClassifyRepository& XJxcClassifyRepository::GetRepository()
{
    static XJxcClassifyRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XJxcClassifyEntity>;
