// The service singleton of the polyline records.
#pragma once
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_polyline_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XPolylineEntity>;

namespace qav::service::doorwindow {

// The generic service of XPolylineEntity over XPolylineRepository.
class QAV_CORE_API XPolylineService : public qav::core::XBaseService<qav::entity::doorwindow::XPolylineEntity>
{
public:
    ~XPolylineService() override;
    static XPolylineService& GetService();

private:
    XPolylineService();
};

} // namespace qav::service::doorwindow
