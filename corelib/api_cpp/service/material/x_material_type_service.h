// The service singleton of the material types.
#pragma once
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::material {

// The generic service of XMaterialTypeEntity over XMaterialTypeRepository.
class QAV_CORE_API XMaterialTypeService : public qav::core::XBaseService<qav::entity::material::XMaterialTypeEntity>
{
public:
    ~XMaterialTypeService() override;
    static XMaterialTypeService& GetService();

private:
    XMaterialTypeService();
};

} // namespace qav::service::material
