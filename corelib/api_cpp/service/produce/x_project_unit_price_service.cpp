// The service singleton of XProjectUnitPriceEntity.
#include "api_cpp/service/produce/x_project_unit_price_service.h"
#include "api_cpp/repository/produce/x_project_unit_price_repository.h"

namespace qav::service::produce {

XProjectUnitPriceService::XProjectUnitPriceService() : XBaseService(qav::repository::produce::XProjectUnitPriceRepository::GetRepository()) {}
XProjectUnitPriceService::~XProjectUnitPriceService() = default;

XProjectUnitPriceService& XProjectUnitPriceService::GetService()
{
    static XProjectUnitPriceService service;
    return service;
}

} // namespace qav::service::produce
