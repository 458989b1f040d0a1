// The catalogue import of XMaterialParamValueService.
#include "api_cpp/service/material/x_material_param_value_service.h"
#include "api_cpp/service/x_catalogue_import.h"

namespace qav::service::material {

bool XMaterialParamValueService::SaveByJsonArray(const QJsonArray& array)
{
    // The reason of a refusal lands in this local and is dropped with it, so only the bool reaches
    // the caller; use the overload with `info` where the reason must be shown.
    qav::core::XInfo info;
    return SaveByJsonArray(array, info);
}

bool XMaterialParamValueService::SaveByJsonArray(const QJsonArray& array, qav::core::XInfo& info)
{
    return qav::core::XCatalogueImport::SaveArray(*this, QString(), array, {"id", "material_id", "param_id", "value"},
                                                  QString(), info);
}

} // namespace qav::service::material
