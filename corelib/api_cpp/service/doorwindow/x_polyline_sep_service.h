// The service singleton of the polyline sep records.
#pragma once
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_polyline_sep_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XPolylineSepEntity>;

namespace qav::service::doorwindow {

// The generic service of XPolylineSepEntity over XPolylineSepRepository.
class QAV_CORE_API XPolylineSepService : public qav::core::XBaseService<qav::entity::doorwindow::XPolylineSepEntity>
{
public:
    ~XPolylineSepService() override;
    static XPolylineSepService& GetService();

private:
    XPolylineSepService();
};

} // namespace qav::service::doorwindow
