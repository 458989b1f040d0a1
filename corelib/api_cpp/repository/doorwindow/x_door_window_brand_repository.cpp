// Repository of the door/window brands.
#include "api_cpp/repository/doorwindow/x_door_window_brand_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_hand_query.h"

// Serves the generic repository members for brands and adds a count of series per brand. The short
// form of GetSeriesCount hands over to the form with `info`, where the grouped rows are spread
// back over the requested ids, so the result lines up with the input by position.
X_REGISTER_ENTITY(qav::entity::doorwindow::XDoorWindowBrandEntity)

namespace qav::repository::doorwindow {

XDoorWindowBrandRepository::XDoorWindowBrandRepository() = default;
XDoorWindowBrandRepository::~XDoorWindowBrandRepository() = default;

XDoorWindowBrandRepository& XDoorWindowBrandRepository::GetRepository()
{
    static XDoorWindowBrandRepository repository;
    return repository;
}

QList<int> XDoorWindowBrandRepository::GetSeriesCount(const QList<QVariant>& brandIds)
{
    qav::core::XInfo info;
    return GetSeriesCount(brandIds, info);
}

QList<int> XDoorWindowBrandRepository::GetSeriesCount(const QList<QVariant>& brandIds, qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    // The inner join yields no row for a brand without series; its 0 comes from CountsByKey below.
    qav::core::XHandQuery query(
        QStringLiteral("GetSeriesCount"),
        QStringLiteral("SELECT dwb.id, COUNT(*) FROM tb_door_window_brand AS dwb INNER JOIN tb_series AS s "
                       "ON dwb.id=s.brand_id WHERE dwb.id IN (")
            + qav::core::XBeanTool::GetIn(brandIds) + QStringLiteral(") GROUP BY dwb.id"));
    // The result is not tested: after a failure the next line still gives one 0 per id, and `info`
    // carries the error.
    query.ReadForKeys(brandIds, *this, info);
    // Ids 7, 9, 7 with the single row (7, 3) give 3, 0, 3.
    return qav::core::XHandQuery::CountsByKey(query.GetRows(), brandIds);
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XDoorWindowBrandEntity>;
