// The catalogue import of XMaterialBrandService.
#include "api_cpp/service/material/x_material_brand_service.h"
#include "api_cpp/service/x_catalogue_import.h"

namespace qav::service::material {

// Imports one downloaded brand object for an enterprise by handing it to the shared catalogue
// import; the short form drops the failure text.
bool XMaterialBrandService::SaveByJsonObject(const QString& enterpriseId, const QJsonObject& object)
{
    qav::core::XInfo info;
    return SaveByJsonObject(enterpriseId, object, info);
}

bool XMaterialBrandService::SaveByJsonObject(const QString& enterpriseId, const QJsonObject& object, qav::core::XInfo& info)
{
    // The object is wrapped in an array of one element because the shared import takes arrays.
    return qav::core::XCatalogueImport::SaveArray(*this, enterpriseId, QJsonArray{object}, {QStringLiteral("id")}, QString(), info);
}

} // namespace qav::service::material
