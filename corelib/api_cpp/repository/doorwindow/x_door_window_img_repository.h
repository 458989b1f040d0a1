// The repository singleton of the stored pictures of door/window instances.
#pragma once
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_door_window_img_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XDoorWindowImgEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XDoorWindowImgEntity.
class QAV_CORE_API XDoorWindowImgRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XDoorWindowImgEntity>
{
public:
    ~XDoorWindowImgRepository() override;
    static XDoorWindowImgRepository& GetRepository();

private:
    XDoorWindowImgRepository();
};

} // namespace qav::repository::doorwindow
