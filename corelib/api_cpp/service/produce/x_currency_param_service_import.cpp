// The catalogue import of XCurrencyParamService.
#include "api_cpp/service/produce/x_currency_param_service.h"
#include "api_cpp/service/x_catalogue_import.h"

namespace qav::service::produce {

// Stores a downloaded JSON array of parameters for one enterprise through
// XCatalogueImport::SaveArray, which receives this service and the accepted field names; the short
// overload discards the XInfo and leaves its caller just the bool.
bool XCurrencyParamService::SaveByJsonArray(QString enterpriseId, const QJsonArray& array)
{
    qav::core::XInfo info;
    return SaveByJsonArray(enterpriseId, array, info);
}

bool XCurrencyParamService::SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array, qav::core::XInfo& info)
{
    return qav::core::XCatalogueImport::SaveArray(*this, enterpriseId, array, {"id", "name", "value", "remark"}, QString(),
                                                  info);
}

} // namespace qav::service::produce
