// The service singleton of the material pictures.
#pragma once
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::material {

// The generic service of XMaterialImageEntity over XMaterialImageRepository.
class QAV_CORE_API XMaterialImageService : public qav::core::XBaseService<qav::entity::material::XMaterialImageEntity>
{
public:
    ~XMaterialImageService() override;
    static XMaterialImageService& GetService();

    // Load key "min": the picture of each record (read from its file under the data root).
    void QueryParam(const QList<qav::entity::material::XMaterialImageEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XMaterialImageService();
};

} // namespace qav::service::material
