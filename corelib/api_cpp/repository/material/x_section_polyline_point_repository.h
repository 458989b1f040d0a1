// The repository singleton of the section polyline points (table tb_section_polyline_point).
#pragma once
#include "api_cpp/entity/material/x_section_polyline_point_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_section_polyline_point_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::material::XSectionPolylinePointEntity>;

namespace qav::repository::material {

// Generic SQL of XSectionPolylinePointEntity; no hand-written queries.
class QAV_CORE_API XSectionPolylinePointRepository : public qav::core::XBaseRepository<qav::entity::material::XSectionPolylinePointEntity>
{
public:
    ~XSectionPolylinePointRepository() override;
    static XSectionPolylinePointRepository& GetRepository();

private:
    XSectionPolylinePointRepository();
};

} // namespace qav::repository::material
