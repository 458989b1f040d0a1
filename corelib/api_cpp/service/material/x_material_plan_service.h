// The service singleton of the material plan lines.
#pragma once
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::material {

// The generic service of XMaterialPlanEntity over XMaterialPlanRepository.
class QAV_CORE_API XMaterialPlanService : public qav::core::XBaseService<qav::entity::material::XMaterialPlanEntity>
{
public:
    ~XMaterialPlanService() override;
    static XMaterialPlanService& GetService();

private:
    XMaterialPlanService();
};

} // namespace qav::service::material
