// The service singleton of XProjectUnitPriceEntity.
#pragma once
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_project_unit_price_service.cpp.
extern template class qav::core::XBaseService<qav::entity::produce::XProjectUnitPriceEntity>;

namespace qav::service::produce {

// The generic service of XProjectUnitPriceEntity over XProjectUnitPriceRepository.
class QAV_CORE_API XProjectUnitPriceService : public qav::core::XBaseService<qav::entity::produce::XProjectUnitPriceEntity>
{
public:
    ~XProjectUnitPriceService() override;
    static XProjectUnitPriceService& GetService();

    // Per series id of the enterprise the unit price for the project: the first project row for
    // the series, else the series' own price.
    QMap<QString, double> GetSeriesUnitPrice(const QString& enterpriseId, const QString& projectId);

private:
    XProjectUnitPriceService();
};

} // namespace qav::service::produce
