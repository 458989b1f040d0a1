// The service singleton of the material pictures.
#include "api_cpp/service/material/x_material_image_service.h"
#include "api_cpp/repository/material/x_material_image_repository.h"

namespace qav::service::material {

XMaterialImageService::XMaterialImageService() : XBaseService(qav::repository::material::XMaterialImageRepository::GetRepository()) {}
XMaterialImageService::~XMaterialImageService() = default;

XMaterialImageService& XMaterialImageService::GetService()
{
    static XMaterialImageService service;
    return service;
}

void XMaterialImageService::QueryParam(const QList<qav::entity::material::XMaterialImageEntity*>& entities,
                                       const QMap<QString, QVariant>& params)
{
    if (!params.contains(QStringLiteral("min")))
        return;
    for (qav::entity::material::XMaterialImageEntity* image : entities)
        image->GetPixmap();
}

} // namespace qav::service::material
