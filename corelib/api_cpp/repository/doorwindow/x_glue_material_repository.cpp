// Repository of the liquids placed in window types.
#include "api_cpp/repository/doorwindow/x_glue_material_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/doorwindow/x_placement_query.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XGlueMaterialEntity)

namespace qav::repository::doorwindow {

XGlueMaterialRepository::XGlueMaterialRepository() = default;
XGlueMaterialRepository::~XGlueMaterialRepository() = default;

XGlueMaterialRepository& XGlueMaterialRepository::GetRepository()
{
    static XGlueMaterialRepository repository;
    return repository;
}

void XGlueMaterialRepository::ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId,
                                           const QString& newTypeId)
{
    qav::core::XInfo info;
    ReplaceMaterialType(enterpriseId, oldTypeId, newTypeId, info);
}

bool XGlueMaterialRepository::ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId,
                                           const QString& newTypeId, qav::core::XInfo& info)
{
    // The cloud service is sent the statement only, as for the sheet placements.
    return XPlacementQuery::ReplaceMaterialType(*this, GetTableName(), QString(), enterpriseId, oldTypeId,
                                                newTypeId, info);
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XGlueMaterialEntity>;
