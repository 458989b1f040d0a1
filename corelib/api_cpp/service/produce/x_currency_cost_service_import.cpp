// The catalogue import of XCurrencyCostService.
#include "api_cpp/service/produce/x_currency_cost_service.h"
#include "api_cpp/service/x_catalogue_import.h"

namespace qav::service::produce {

// Stores a downloaded JSON array for one enterprise by handing this service and the list of
// accepted field names to XCatalogueImport::SaveArray; the short overload drops the XInfo, so its
// caller learns only success or failure.
bool XCurrencyCostService::SaveByJsonArray(QString enterpriseId, const QJsonArray& array)
{
    qav::core::XInfo info;
    return SaveByJsonArray(enterpriseId, array, info);
}

bool XCurrencyCostService::SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array, qav::core::XInfo& info)
{
    return qav::core::XCatalogueImport::SaveArray(*this, enterpriseId, array, {"id", "name", "value", "remark", "type"},
                                                  QString(), info);
}

} // namespace qav::service::produce
