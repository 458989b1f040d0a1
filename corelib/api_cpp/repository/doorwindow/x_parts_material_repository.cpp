// The repository singleton of the placed hardware parts (table tb_parts_material).
#include "api_cpp/repository/doorwindow/x_parts_material_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XPartsMaterialEntity)

namespace qav::repository::doorwindow {

XPartsMaterialRepository::XPartsMaterialRepository() = default;
XPartsMaterialRepository::~XPartsMaterialRepository() = default;

XPartsMaterialRepository& XPartsMaterialRepository::GetRepository()
{
    static XPartsMaterialRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow
