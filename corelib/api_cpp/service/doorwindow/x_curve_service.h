// The service singleton of the curves (bends).
#pragma once
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_curve_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XCurveEntity>;

namespace qav::service::doorwindow {

// The generic service of XCurveEntity over XCurveRepository.
class QAV_CORE_API XCurveService : public qav::core::XBaseService<qav::entity::doorwindow::XCurveEntity>
{
public:
    ~XCurveService() override;
    static XCurveService& GetService();

private:
    XCurveService();
};

} // namespace qav::service::doorwindow
