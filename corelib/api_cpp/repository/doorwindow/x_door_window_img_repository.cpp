// The repository singleton of the stored pictures of door/window instances.
#include "api_cpp/repository/doorwindow/x_door_window_img_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XDoorWindowImgEntity)

namespace qav::repository::doorwindow {

XDoorWindowImgRepository::XDoorWindowImgRepository() = default;
XDoorWindowImgRepository::~XDoorWindowImgRepository() = default;

XDoorWindowImgRepository& XDoorWindowImgRepository::GetRepository()
{
    static XDoorWindowImgRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XDoorWindowImgEntity>;
