// The repository singleton of the placed profile bars (table tb_line_material).
#pragma once
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::doorwindow {

// Generic SQL of XLineMaterialEntity; no hand-written queries.
class QAV_CORE_API XLineMaterialRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XLineMaterialEntity>
{
public:
    ~XLineMaterialRepository() override;
    static XLineMaterialRepository& GetRepository();

private:
    XLineMaterialRepository();
};

} // namespace qav::repository::doorwindow
