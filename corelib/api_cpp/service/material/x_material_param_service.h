// The service singleton of the material parameters.
#pragma once
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::material {

// The generic service of XMaterialParamEntity over XMaterialParamRepository.
class QAV_CORE_API XMaterialParamService : public qav::core::XBaseService<qav::entity::material::XMaterialParamEntity>
{
public:
    ~XMaterialParamService() override;
    static XMaterialParamService& GetService();

private:
    XMaterialParamService();
};

} // namespace qav::service::material
