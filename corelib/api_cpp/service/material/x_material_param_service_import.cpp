// The catalogue import of XMaterialParamService.
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_cpp/service/x_catalogue_import.h"

namespace qav::service::material {

// Imports an array of downloaded material parameters through the shared catalogue import; the
// short form drops the failure text.
bool XMaterialParamService::SaveByJsonArray(const QJsonArray& array)
{
    qav::core::XInfo info;
    return SaveByJsonArray(array, info);
}

bool XMaterialParamService::SaveByJsonArray(const QJsonArray& array, qav::core::XInfo& info)
{
    // The signature takes no enterprise id, unlike the brand import; the braces name the five
    // fields handed to the import.
    return qav::core::XCatalogueImport::SaveArray(*this, QString(), array, {"id", "name", "type_id", "def_value", "remark"},
                                                  QString(), info);
}

} // namespace qav::service::material
