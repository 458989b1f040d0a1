// The repository singleton of the placed sheets (table tb_slab_material).
#pragma once
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::doorwindow {

// Generic SQL of XSlabMaterialEntity; no hand-written queries.
class QAV_CORE_API XSlabMaterialRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XSlabMaterialEntity>
{
public:
    ~XSlabMaterialRepository() override;
    static XSlabMaterialRepository& GetRepository();

private:
    XSlabMaterialRepository();
};

} // namespace qav::repository::doorwindow
