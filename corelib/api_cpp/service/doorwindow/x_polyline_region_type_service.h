// The service singleton of the region types.
#pragma once
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::doorwindow {

// The generic service of XPolylineRegionTypeEntity over XPolylineRegionTypeRepository.
class QAV_CORE_API XPolylineRegionTypeService : public qav::core::XBaseService<qav::entity::doorwindow::XPolylineRegionTypeEntity>
{
public:
    ~XPolylineRegionTypeService() override;
    static XPolylineRegionTypeService& GetService();

private:
    XPolylineRegionTypeService();
};

} // namespace qav::service::doorwindow
