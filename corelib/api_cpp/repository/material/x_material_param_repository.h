// The repository singleton of the material parameters.
#pragma once
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_material_param_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::material::XMaterialParamEntity>;

namespace qav::repository::material {

// Generic SQL of XMaterialParamEntity.
class QAV_CORE_API XMaterialParamRepository : public qav::core::XBaseRepository<qav::entity::material::XMaterialParamEntity>
{
public:
    ~XMaterialParamRepository() override;
    static XMaterialParamRepository& GetRepository();

private:
    XMaterialParamRepository();
};

} // namespace qav::repository::material
