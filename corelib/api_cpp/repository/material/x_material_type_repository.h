// The repository singleton of the material types (table tb_material_type).
#pragma once
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::material {

// Generic SQL of XMaterialTypeEntity; no hand-written queries.
class QAV_CORE_API XMaterialTypeRepository : public qav::core::XBaseRepository<qav::entity::material::XMaterialTypeEntity>
{
public:
    ~XMaterialTypeRepository() override;
    static XMaterialTypeRepository& GetRepository();

private:
    XMaterialTypeRepository();
};

} // namespace qav::repository::material
