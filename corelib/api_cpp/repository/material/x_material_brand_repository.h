// The repository singleton of the material brands (table tb_material_brand).
#pragma once
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_material_brand_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::material::XMaterialBrandEntity>;

namespace qav::repository::material {

// Generic SQL of XMaterialBrandEntity; no hand-written queries.
class QAV_CORE_API XMaterialBrandRepository : public qav::core::XBaseRepository<qav::entity::material::XMaterialBrandEntity>
{
public:
    ~XMaterialBrandRepository() override;
    static XMaterialBrandRepository& GetRepository();

private:
    XMaterialBrandRepository();
};

} // namespace qav::repository::material
