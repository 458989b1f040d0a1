// The repository singleton of the door/window instances.
#pragma once
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_door_window_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XDoorWindowEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XDoorWindowEntity.
class QAV_CORE_API XDoorWindowRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XDoorWindowEntity>
{
public:
    ~XDoorWindowRepository() override;
    static XDoorWindowRepository& GetRepository();

private:
    XDoorWindowRepository();
};

} // namespace qav::repository::doorwindow
