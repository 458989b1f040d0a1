// The service singleton of the material pictures.
#pragma once
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include "api_h/service/x_result.h"

// Compiled once, in x_material_image_service.cpp.
extern template class qav::core::XBaseService<qav::entity::material::XMaterialImageEntity>;

namespace qav::service::material {

// The generic service of XMaterialImageEntity over XMaterialImageRepository, with the default
// picture of a material and the download of pictures from the cloud service.
class QAV_CORE_API XMaterialImageService : public qav::core::XBaseService<qav::entity::material::XMaterialImageEntity>
{
public:
    // How long the picture download waits for the cloud service.
    static constexpr int IMAGE_TIMEOUT = 300000;

    ~XMaterialImageService() override;
    static XMaterialImageService& GetService();

    // The material's default picture, else its newest, in `result` (no picture: flag true, empty,
    // the "no information" text).
    void GetDef(const QString& materialId, qav::core::XResult<qav::entity::material::XMaterialImageEntity>& result);
    // Makes the picture its material's only default (both updates in one transaction) and returns
    // its name; the empty text when there is no such picture or the writes failed (nothing changes,
    // and `info` says why).
    QString SetDef(const QString& imageId, qav::core::XInfo& info);

    // Key "min": the pictures of the list are asked from the cloud service in one form post
    // ("/client/getImage", first picture's enterprise, ids joined by ","); each delivered picture
    // goes to the first listed picture with its id. A failed post is logged and changes nothing.
    void QueryParam(const QList<qav::entity::material::XMaterialImageEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XMaterialImageService();
};

} // namespace qav::service::material
