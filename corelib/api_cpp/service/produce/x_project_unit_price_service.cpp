// The service singleton of XProjectUnitPriceEntity.
#include "api_cpp/service/produce/x_project_unit_price_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/repository/produce/x_project_unit_price_repository.h"
#include "api_cpp/service/doorwindow/x_series_service.h"

namespace qav::service::produce {

// Determines what each series of an enterprise costs in a given project. It reads the enterprise's
// series and the project's price rows once each and matches them in memory by series id. The
// series drive the result, so a project row for a series outside the enterprise has no effect.
XProjectUnitPriceService::XProjectUnitPriceService() : XBaseService(qav::repository::produce::XProjectUnitPriceRepository::GetRepository()) {}
XProjectUnitPriceService::~XProjectUnitPriceService() = default;

XProjectUnitPriceService& XProjectUnitPriceService::GetService()
{
    static XProjectUnitPriceService service;
    return service;
}

QMap<QString, double> XProjectUnitPriceService::GetSeriesUnitPrice(const QString& enterpriseId, const QString& projectId)
{
    QMap<QString, double> prices;
    qav::core::XResult<qav::entity::doorwindow::XSeriesEntity> series;
    qav::service::doorwindow::XSeriesService::GetService().GetAll(QStringLiteral("enterprise_id"), QVariant(enterpriseId), series);
    // With no series there can be no entries, so the project rows are not read.
    if (series.list.isEmpty())
        return prices;
    qav::core::XResult<qav::entity::produce::XProjectUnitPriceEntity> rows;
    GetAll(QStringLiteral("project_id"), QVariant(projectId), rows);
    for (const auto* one : series.list) {
        // The presence of a row decides, not its amount: a series priced 300 with a project row of
        // 0 yields 0, and without a row it yields 300.
        double price = one->GetUnitPrice();
        for (const auto* row : rows.list) {
            if (row->GetSeriesId() == one->GetId()) {
                price = row->GetUnitPrice();
                break;
            }
        }
        prices.insert(one->GetId(), price);
    }
    return prices;
}

} // namespace qav::service::produce

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::produce::XProjectUnitPriceEntity>;
