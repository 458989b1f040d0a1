// The service singleton of the section polyline points.
#pragma once
#include "api_cpp/entity/material/x_section_polyline_point_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_section_polyline_point_service.cpp.
extern template class qav::core::XBaseService<qav::entity::material::XSectionPolylinePointEntity>;

namespace qav::service::material {

// The generic service of XSectionPolylinePointEntity over XSectionPolylinePointRepository.
class QAV_CORE_API XSectionPolylinePointService : public qav::core::XBaseService<qav::entity::material::XSectionPolylinePointEntity>
{
public:
    ~XSectionPolylinePointService() override;
    static XSectionPolylinePointService& GetService();

private:
    XSectionPolylinePointService();
};

} // namespace qav::service::material
