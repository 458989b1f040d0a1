// The repository singleton of the material extension units (table tb_material_extend_unit).
#pragma once
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_material_extend_unit_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::material::XMaterialExtendUnitEntity>;

namespace qav::repository::material {

// Generic SQL of XMaterialExtendUnitEntity; no hand-written queries.
class QAV_CORE_API XMaterialExtendUnitRepository : public qav::core::XBaseRepository<qav::entity::material::XMaterialExtendUnitEntity>
{
public:
    ~XMaterialExtendUnitRepository() override;
    static XMaterialExtendUnitRepository& GetRepository();

private:
    XMaterialExtendUnitRepository();
};

} // namespace qav::repository::material
