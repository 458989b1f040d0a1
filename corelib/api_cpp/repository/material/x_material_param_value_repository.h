// The repository singleton of the material parameter values (table tb_material_param_value).
#pragma once
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_material_param_value_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::material::XMaterialParamValueEntity>;

namespace qav::repository::material {

// Generic SQL of XMaterialParamValueEntity; no hand-written queries.
class QAV_CORE_API XMaterialParamValueRepository : public qav::core::XBaseRepository<qav::entity::material::XMaterialParamValueEntity>
{
public:
    ~XMaterialParamValueRepository() override;
    static XMaterialParamValueRepository& GetRepository();

private:
    XMaterialParamValueRepository();
};

} // namespace qav::repository::material
