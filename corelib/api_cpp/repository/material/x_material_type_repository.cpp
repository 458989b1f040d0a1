// The repository singleton of the material types (table tb_material_type).
#include "api_cpp/repository/material/x_material_type_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/doorwindow/x_placement_query.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_hand_query.h"

// Adds to the generic repository of the material types a count of the placements that use each
// type. The full form of GetUseNum starts each id at 0, reads the counts of several tables in one
// statement and adds them up; the short form drops the error report.
X_REGISTER_ENTITY(qav::entity::material::XMaterialTypeEntity)

namespace qav::repository::material {

XMaterialTypeRepository::XMaterialTypeRepository() = default;
XMaterialTypeRepository::~XMaterialTypeRepository() = default;

XMaterialTypeRepository& XMaterialTypeRepository::GetRepository()
{
    static XMaterialTypeRepository repository;
    return repository;
}

QMap<QString, int> XMaterialTypeRepository::GetUseNum(const QList<QVariant>& typeIds)
{
    qav::core::XInfo info;
    return GetUseNum(typeIds, info);
}

QMap<QString, int> XMaterialTypeRepository::GetUseNum(const QList<QVariant>& typeIds, qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    QMap<QString, int> counts;
    // Filled before the read, so unused types and a failed read both show 0.
    for (const QVariant& id : typeIds)
        counts.insert(id.toString(), 0);
    const QString in = qav::core::XBeanTool::GetIn(typeIds);
    // The %1 stays in the text as the table name's place for UnionAll.
    qav::core::XHandQuery query(
        QStringLiteral("GetUseNum"),
        qav::repository::doorwindow::XPlacementQuery::UnionAll(
            QStringLiteral("SELECT material_type_id, COUNT(*) FROM %1 WHERE material_type_id IN (") + in
            + QStringLiteral(") GROUP BY material_type_id ")));
    if (!query.ReadForKeys(typeIds, *this, info))
        return counts;
    // A type can come back once per table, so rows are added, not assigned: 3 in one table and 2
    // in another give 5. The contains test stops operator[] from creating keys nobody asked for.
    for (const QList<QVariant>& row : query.GetRows()) {
        const QString id = row.value(0).toString();
        if (counts.contains(id))
            counts[id] += row.value(1).toInt();
    }
    return counts;
}

} // namespace qav::repository::material

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::material::XMaterialTypeEntity>;
