// The service singleton of the material brands.
#pragma once
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::material {

// The generic service of XMaterialBrandEntity over XMaterialBrandRepository.
class QAV_CORE_API XMaterialBrandService : public qav::core::XBaseService<qav::entity::material::XMaterialBrandEntity>
{
public:
    ~XMaterialBrandService() override;
    static XMaterialBrandService& GetService();

private:
    XMaterialBrandService();
};

} // namespace qav::service::material
