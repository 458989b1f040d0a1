// The repository singleton of the window types.
#pragma once
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::doorwindow {

// Generic SQL of XWindowTypeEntity.
class QAV_CORE_API XWindowTypeRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XWindowTypeEntity>
{
public:
    ~XWindowTypeRepository() override;
    static XWindowTypeRepository& GetRepository();

private:
    XWindowTypeRepository();
};

} // namespace qav::repository::doorwindow
