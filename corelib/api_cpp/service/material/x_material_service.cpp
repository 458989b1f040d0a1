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
    using qav::core::XRelationLoader;
    using qav::entity::material::XMaterialEntity;
    using qav::entity::material::XMaterialImageEntity;
    if (!params.contains(QStringLiteral("mi")) || entities.isEmpty())
        return;
    const QList<QVariant> ids = XRelationLoader::GetPropertyValueList(entities, "id");
    QList<XMaterialImageEntity*> images;
    if (!XRelationLoader::Load(XMaterialImageService::GetService(), QStringLiteral("material_id"), ids, images)) {
        qDeleteAll(images);
        return;
    }
    QList<XMaterialImageEntity*> attached;
    XRelationLoader::Distribute(entities, images, "material_id",
                                [&attached](XMaterialEntity* material, const QList<XMaterialImageEntity*>& own) {
                                    material->SetMaterialImageList(own);
                                    attached << own;
                                });
    qDeleteAll(images);
    XMaterialImageService::GetService().QueryParam(attached, params);
}

} // namespace qav::service::material
