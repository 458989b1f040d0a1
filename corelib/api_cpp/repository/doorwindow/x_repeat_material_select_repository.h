// The repository singleton of the repeat material selections (table tb_repeat_material_select).
#pragma once
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_repeat_material_select_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XRepeatMaterialSelectEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XRepeatMaterialSelectEntity; no hand-written queries.
class QAV_CORE_API XRepeatMaterialSelectRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XRepeatMaterialSelectEntity>
{
public:
    ~XRepeatMaterialSelectRepository() override;
    static XRepeatMaterialSelectRepository& GetRepository();

private:
    XRepeatMaterialSelectRepository();
};

} // namespace qav::repository::doorwindow
