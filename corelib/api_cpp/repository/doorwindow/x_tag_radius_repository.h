// The repository singleton of the radius dimension tags (table tb_tag_radius).
#pragma once
#include "api_cpp/entity/doorwindow/x_tag_radius_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_tag_radius_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XTagRadiusEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XTagRadiusEntity; no hand-written queries.
class QAV_CORE_API XTagRadiusRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XTagRadiusEntity>
{
public:
    ~XTagRadiusRepository() override;
    static XTagRadiusRepository& GetRepository();

private:
    XTagRadiusRepository();
};

} // namespace qav::repository::doorwindow
