// Repository of the profile bars placed in window types.
#include "api_cpp/repository/doorwindow/x_line_material_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/doorwindow/x_placement_query.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_hand_query.h"

// Serves the placed profile bars through one process-wide object and adds two operations to the
// generic repository. The switch of a material type goes to XPlacementQuery with this repository's
// own table name, so it changes bar rows only. The read of material types spans the four placement
// tables, although it lives here. In both operations the short form runs the form with `info` and
// drops the report.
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

QList<QVariant> XLineMaterialRepository::GetAllMaterialTypeIdByProject(const QList<QVariant>& windowTypeIds)
{
    // The local report is discarded, so a failed read and window types without placements both
    // come back as an empty list here.
    qav::core::XInfo info;
    return GetAllMaterialTypeIdByProject(windowTypeIds, info);
}

QList<QVariant> XLineMaterialRepository::GetAllMaterialTypeIdByProject(const QList<QVariant>& windowTypeIds,
                                                                       qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    // An empty list would produce "IN ()", which standard SQL rejects; returning here leaves the
    // result set to true above.
    if (windowTypeIds.isEmpty())
        return {};
    const QString in = qav::core::XBeanTool::GetIn(windowTypeIds);
    // DISTINCT works inside each SELECT and UNION ALL removes nothing between them, so a material
    // type placed both as a bar and as a sheet is listed twice. The blank after the closing
    // bracket is needed, because UnionAll puts no blank before its "UNION ALL ".
    qav::core::XHandQuery query(
        QStringLiteral("GetAllMaterialTypeIdByProject"),
        XPlacementQuery::UnionAll(QStringLiteral("SELECT DISTINCT material_type_id FROM %1 WHERE window_type_id IN (")
                                  + in + QStringLiteral(") ")));
    if (!query.Read(*this, info))
        return {};
    return query.GetColumn(0);
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XLineMaterialEntity>;
