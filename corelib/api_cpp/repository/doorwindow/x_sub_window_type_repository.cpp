// The repository singleton of the sub window types (table tb_sub_window_type).
#include "api_cpp/repository/doorwindow/x_sub_window_type_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XSubWindowTypeEntity)

namespace qav::repository::doorwindow {

XSubWindowTypeRepository::XSubWindowTypeRepository() = default;
XSubWindowTypeRepository::~XSubWindowTypeRepository() = default;

XSubWindowTypeRepository& XSubWindowTypeRepository::GetRepository()
{
    static XSubWindowTypeRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow
