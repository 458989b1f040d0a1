// Repository of the records of XProcessDrawImgEntity.
#include "api_cpp/repository/produce/x_process_draw_img_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::produce::XProcessDrawImgEntity)

namespace qav::repository::produce {

XProcessDrawImgRepository::XProcessDrawImgRepository() = default;
XProcessDrawImgRepository::~XProcessDrawImgRepository() = default;

XProcessDrawImgRepository& XProcessDrawImgRepository::GetRepository()
{
    static XProcessDrawImgRepository repository;
    return repository;
}

} // namespace qav::repository::produce

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::produce::XProcessDrawImgEntity>;
