// The service singleton of the materials.
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_cpp/repository/material/x_material_repository.h"
#include "api_cpp/service/material/x_material_image_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::material {

XMaterialService::XMaterialService() : XBaseService(qav::repository::material::XMaterialRepository::GetRepository()) {}
XMaterialService::~XMaterialService() = default;

XMaterialService& XMaterialService::GetService()
{
    static XMaterialService service;
    return service;
}

void XMaterialService::QueryParam(const QList<qav::entity::material::XMaterialEntity*>& entities,
                                  const QMap<QString, QVariant>& params)
{
    using qav::entity::material::XMaterialEntity;
    using qav::entity::material::XMaterialImageEntity;
    if (!params.contains(QStringLiteral("mi")))
        return;
    qav::core::XRelationLoader::LoadToMany(
        entities, XMaterialImageService::GetService(), QStringLiteral("material_id"), params,
        [](XMaterialEntity* material, const QList<XMaterialImageEntity*>& images) { material->SetMaterialImageList(images); });
}

} // namespace qav::service::material
