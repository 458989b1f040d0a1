// Repository of the records of XProcessDrawImgEntity.
#include "api_cpp/repository/produce/x_process_draw_img_repository.h"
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
