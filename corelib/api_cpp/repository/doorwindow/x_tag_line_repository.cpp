// The repository singleton of the line dimension tags (table tb_tag_line).
#include "api_cpp/repository/doorwindow/x_tag_line_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XTagLineEntity)

namespace qav::repository::doorwindow {

XTagLineRepository::XTagLineRepository() = default;
XTagLineRepository::~XTagLineRepository() = default;

XTagLineRepository& XTagLineRepository::GetRepository()
{
    static XTagLineRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XTagLineEntity>;
