// The repository singleton of the materials (table tb_material).
#pragma once
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::material {

// Generic SQL of XMaterialEntity; no hand-written queries.
class QAV_CORE_API XMaterialRepository : public qav::core::XBaseRepository<qav::entity::material::XMaterialEntity>
{
public:
    ~XMaterialRepository() override;
    static XMaterialRepository& GetRepository();

private:
    XMaterialRepository();
};

} // namespace qav::repository::material
