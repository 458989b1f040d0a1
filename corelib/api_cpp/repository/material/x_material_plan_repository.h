// The repository singleton of the material plan lines (table tb_material_plan).
#pragma once
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_material_plan_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::material::XMaterialPlanEntity>;

namespace qav::repository::material {

// Generic SQL of XMaterialPlanEntity; no hand-written queries.
class QAV_CORE_API XMaterialPlanRepository : public qav::core::XBaseRepository<qav::entity::material::XMaterialPlanEntity>
{
public:
    ~XMaterialPlanRepository() override;
    static XMaterialPlanRepository& GetRepository();

private:
    XMaterialPlanRepository();
};

} // namespace qav::repository::material
