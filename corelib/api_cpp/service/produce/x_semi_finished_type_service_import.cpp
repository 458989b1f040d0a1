// The catalogue import of XSemiFinishedTypeService.
#include "api_cpp/service/produce/x_semi_finished_type_service.h"
#include "api_cpp/service/x_catalogue_import.h"

namespace qav::service::produce {

// The shorter overload supplies a throwaway XInfo and calls the longer one, which hands this
// service, the array and the keys id, name and remark to XCatalogueImport::SaveArray and returns
// its answer unchanged.
bool XSemiFinishedTypeService::SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array)
{
    qav::core::XInfo info;
    return SaveByJsonArray(enterpriseId, array, info);
}

bool XSemiFinishedTypeService::SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array, qav::core::XInfo& info)
{
    return qav::core::XCatalogueImport::SaveArray(*this, enterpriseId, array, {"id", "name", "remark"}, QString(), info);
}

} // namespace qav::service::produce
