// Repository of the profile bars placed in window types.
#include "api_cpp/repository/doorwindow/x_line_material_repository.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/doorwindow/x_placement_query.h"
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

void XLineMaterialRepository::ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId,
                                           const QString& newTypeId)
{
    qav::core::XInfo info;
    ReplaceMaterialType(enterpriseId, oldTypeId, newTypeId, info);
}

bool XLineMaterialRepository::ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId,
                                           const QString& newTypeId, qav::core::XInfo& info)
{
    return XPlacementQuery::ReplaceMaterialType(*this, GetTableName(), GetEntityName(), enterpriseId, oldTypeId,
                                                newTypeId, info);
}

} // namespace qav::repository::doorwindow
