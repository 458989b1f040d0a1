// The repository singleton of the angle dimension tags (table tb_tag_angle).
#pragma once
#include "api_cpp/entity/doorwindow/x_tag_angle_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_tag_angle_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XTagAngleEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XTagAngleEntity; no hand-written queries.
class QAV_CORE_API XTagAngleRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XTagAngleEntity>
{
public:
    ~XTagAngleRepository() override;
    static XTagAngleRepository& GetRepository();

private:
    XTagAngleRepository();
};

} // namespace qav::repository::doorwindow
