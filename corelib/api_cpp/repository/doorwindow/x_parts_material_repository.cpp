// Repository of the counted pieces placed in window types.
#include "api_cpp/repository/doorwindow/x_parts_material_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/doorwindow/x_placement_query.h"
#include "api_cpp/repository/x_entity_registry.h"

// Applies the shared material switch of XPlacementQuery to the table of the counted pieces, with
// no SQL of its own. Both forms of ReplaceMaterialType end in the same single UPDATE; they differ
// only in whether the caller gets the outcome.
X_REGISTER_ENTITY(qav::entity::doorwindow::XPartsMaterialEntity)

namespace qav::repository::doorwindow {

XPartsMaterialRepository::XPartsMaterialRepository() = default;
XPartsMaterialRepository::~XPartsMaterialRepository() = default;

XPartsMaterialRepository& XPartsMaterialRepository::GetRepository()
{
    static XPartsMaterialRepository repository;
    return repository;
}

void XPartsMaterialRepository::ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId,
                                           const QString& newTypeId)
{
    qav::core::XInfo info;
    // The returned bool is dropped along with the local `info`, so a caller that must react to a
    // failure needs the other form.
    ReplaceMaterialType(enterpriseId, oldTypeId, newTypeId, info);
}

bool XPartsMaterialRepository::ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId,
                                           const QString& newTypeId, qav::core::XInfo& info)
{
    // The table name limits the UPDATE to this repository's rows; bars, sheets and liquids of the
    // same material type need their own repository's call.
    return XPlacementQuery::ReplaceMaterialType(*this, GetTableName(), GetEntityName(), enterpriseId, oldTypeId,
                                                newTypeId, info);
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XPartsMaterialEntity>;
