// The service singleton of the series.
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/repository/doorwindow/x_series_repository.h"

namespace qav::service::doorwindow {

XSeriesService::XSeriesService() : XBaseService(qav::repository::doorwindow::XSeriesRepository::GetRepository()) {}
XSeriesService::~XSeriesService() = default;

XSeriesService& XSeriesService::GetService()
{
    static XSeriesService service;
    return service;
}

} // namespace qav::service::doorwindow
