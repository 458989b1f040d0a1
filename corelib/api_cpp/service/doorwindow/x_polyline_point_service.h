// The service singleton of the polyline point records.
#pragma once
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_polyline_point_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XPolylinePointEntity>;

namespace qav::service::doorwindow {

// The generic service of XPolylinePointEntity over XPolylinePointRepository.
class QAV_CORE_API XPolylinePointService : public qav::core::XBaseService<qav::entity::doorwindow::XPolylinePointEntity>
{
public:
    ~XPolylinePointService() override;
    static XPolylinePointService& GetService();

private:
    XPolylinePointService();
};

} // namespace qav::service::doorwindow
