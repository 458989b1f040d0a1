// The service singleton of the series.
#pragma once
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::doorwindow {

// The generic service of XSeriesEntity over XSeriesRepository.
class QAV_CORE_API XSeriesService : public qav::core::XBaseService<qav::entity::doorwindow::XSeriesEntity>
{
public:
    ~XSeriesService() override;
    static XSeriesService& GetService();

private:
    XSeriesService();
};

} // namespace qav::service::doorwindow
