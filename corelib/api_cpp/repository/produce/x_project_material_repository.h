// The repository singleton of the project materials (table tb_project_material).
#pragma once
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::produce {

// Generic SQL of XProjectMaterialEntity; no hand-written queries.
class QAV_CORE_API XProjectMaterialRepository : public qav::core::XBaseRepository<qav::entity::produce::XProjectMaterialEntity>
{
public:
    ~XProjectMaterialRepository() override;
    static XProjectMaterialRepository& GetRepository();

private:
    XProjectMaterialRepository();
};

} // namespace qav::repository::produce
