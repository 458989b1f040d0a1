// The repository singleton of the section polylines (table tb_section_polyline).
#pragma once
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_section_polyline_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::material::XSectionPolylineEntity>;

namespace qav::repository::material {

// Generic SQL of XSectionPolylineEntity; no hand-written queries.
class QAV_CORE_API XSectionPolylineRepository : public qav::core::XBaseRepository<qav::entity::material::XSectionPolylineEntity>
{
public:
    ~XSectionPolylineRepository() override;
    static XSectionPolylineRepository& GetRepository();

private:
    XSectionPolylineRepository();
};

} // namespace qav::repository::material
