// The repository singleton of the placed profile bars (table tb_line_material).
#include "api_cpp/repository/doorwindow/x_line_material_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XLineMaterialEntity)

namespace qav::repository::doorwindow {

XLineMaterialRepository::XLineMaterialRepository() = default;
XLineMaterialRepository::~XLineMaterialRepository() = default;

XLineMaterialRepository& XLineMaterialRepository::GetRepository()
{
    static XLineMaterialRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow
