// The repository singleton of the placed hardware parts (table tb_parts_material).
#pragma once
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::doorwindow {

// Generic SQL of XPartsMaterialEntity; no hand-written queries.
class QAV_CORE_API XPartsMaterialRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XPartsMaterialEntity>
{
public:
    ~XPartsMaterialRepository() override;
    static XPartsMaterialRepository& GetRepository();

private:
    XPartsMaterialRepository();
};

} // namespace qav::repository::doorwindow
