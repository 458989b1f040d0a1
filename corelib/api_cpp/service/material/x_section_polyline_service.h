// The service singleton of the section polylines.
#pragma once
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::material {

// The generic service of XSectionPolylineEntity over XSectionPolylineRepository.
class QAV_CORE_API XSectionPolylineService : public qav::core::XBaseService<qav::entity::material::XSectionPolylineEntity>
{
public:
    ~XSectionPolylineService() override;
    static XSectionPolylineService& GetService();

private:
    XSectionPolylineService();
};

} // namespace qav::service::material
