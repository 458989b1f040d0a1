// The repository singleton of the material pictures (table tb_material_image).
#pragma once
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_material_image_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::material::XMaterialImageEntity>;

namespace qav::repository::material {

// Generic SQL of XMaterialImageEntity; no hand-written queries.
class QAV_CORE_API XMaterialImageRepository : public qav::core::XBaseRepository<qav::entity::material::XMaterialImageEntity>
{
public:
    ~XMaterialImageRepository() override;
    static XMaterialImageRepository& GetRepository();

private:
    XMaterialImageRepository();
};

} // namespace qav::repository::material
