// The catalogue import of XMaterialService.
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/x_catalogue_import.h"

namespace qav::service::material {

// `enterpriseId` goes on unchanged, while the details of a refusal stay in a local `info` and are
// lost.
bool XMaterialService::SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array)
{
    qav::core::XInfo info;
    return SaveByJsonArray(enterpriseId, array, info);
}

bool XMaterialService::SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array, qav::core::XInfo& info)
{
    // Passing `*this` makes the import run through this service; the listed names belong to the
    // material and have to follow its fields.
    return qav::core::XCatalogueImport::SaveArray(
        *this, enterpriseId, array,
        {"id", "name", "remark", "brand_id", "type_id", "code", "def_line_width", "accessories_image_type",
         "accessories_width", "accessories_height", "accessories_image_path"},
        QString(), info);
}

} // namespace qav::service::material
