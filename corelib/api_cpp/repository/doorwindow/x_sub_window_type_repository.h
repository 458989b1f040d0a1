// The repository singleton of the sub window types (table tb_sub_window_type).
#pragma once
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::doorwindow {

// Generic SQL of XSubWindowTypeEntity; no hand-written queries.
class QAV_CORE_API XSubWindowTypeRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XSubWindowTypeEntity>
{
public:
    ~XSubWindowTypeRepository() override;
    static XSubWindowTypeRepository& GetRepository();

private:
    XSubWindowTypeRepository();
};

} // namespace qav::repository::doorwindow
