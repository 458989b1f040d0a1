// The repository singleton of the series (table tb_series).
#include "api_cpp/repository/doorwindow/x_series_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_hand_query.h"

// Adds two reads to the generic series repository: window types counted per series, and the series
// a project uses. Each has a short form that runs the full one with a throwaway XInfo, so its
// caller sees a failure only as zeros or an empty list. Both build their SQL as text and run it
// through XHandQuery on this repository.
X_REGISTER_ENTITY(qav::entity::doorwindow::XSeriesEntity)

namespace qav::repository::doorwindow {

XSeriesRepository::XSeriesRepository() = default;
XSeriesRepository::~XSeriesRepository() = default;

XSeriesRepository& XSeriesRepository::GetRepository()
{
    static XSeriesRepository repository;
    return repository;
}

QList<int> XSeriesRepository::GetWindowTypeCount(const QList<QVariant>& seriesIds)
{
    qav::core::XInfo info;
    return GetWindowTypeCount(seriesIds, info);
}

QList<int> XSeriesRepository::GetWindowTypeCount(const QList<QVariant>& seriesIds, qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    qav::core::XHandQuery query(
        QStringLiteral("GetWindowTypeCount"),
        QStringLiteral("SELECT s.id, COUNT(*) FROM tb_series AS s INNER JOIN tb_window_type AS wt ON s.id=wt.series_id "
                       "WHERE s.id IN (")
            + qav::core::XBeanTool::GetIn(seriesIds) + QStringLiteral(") GROUP BY s.id"));
    // The result needs no check: without rows, the next step still yields one 0 per id, and `info`
    // carries the failure.
    query.ReadForKeys(seriesIds, *this, info);
    // The inner join returns no row for a series without window types, and GROUP BY promises no
    // order, so the rows are matched back to the ids. For ids A, B, A with three window types in A
    // and none in B, the result is 3, 0, 3.
    return qav::core::XHandQuery::CountsByKey(query.GetRows(), seriesIds);
}

QList<QVariant> XSeriesRepository::GetSeriesIdByProject(const QString& projectId)
{
    qav::core::XInfo info;
    return GetSeriesIdByProject(projectId, info);
}

QList<QVariant> XSeriesRepository::GetSeriesIdByProject(const QString& projectId, qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    qav::core::XHandQuery query(
        QStringLiteral("GetSeriesIdByProject"),
        QStringLiteral("SELECT DISTINCT wt.series_id FROM tb_engineering AS e INNER JOIN tb_door_window AS dw "
                       "ON e.id=dw.engineering_id INNER JOIN tb_window_type AS wt ON dw.window_type_id=wt.id "
                       "WHERE e.project_id=")
            + qav::core::XHandQuery::Quote(projectId));
    if (!query.Read(*this, info))
        return {};
    QList<QVariant> ids;
    // Each id is stored as a string whatever type the column delivered; a NULL series_id would
    // become an empty string.
    for (const QVariant& id : query.GetColumn(0))
        ids.append(id.toString());
    return ids;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XSeriesEntity>;
