// The repository singleton of the placed glue strips (table tb_glue_material).
#pragma once
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::doorwindow {

// Generic SQL of XGlueMaterialEntity; no hand-written queries.
class QAV_CORE_API XGlueMaterialRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XGlueMaterialEntity>
{
public:
    ~XGlueMaterialRepository() override;
    static XGlueMaterialRepository& GetRepository();

private:
    XGlueMaterialRepository();
};

} // namespace qav::repository::doorwindow
