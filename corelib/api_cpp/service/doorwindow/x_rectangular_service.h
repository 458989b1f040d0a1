// The service singleton of the rectangles.
#pragma once
#include "api_cpp/entity/doorwindow/x_rectangular_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_rectangular_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XRectangularEntity>;

namespace qav::service::doorwindow {

// The generic service of XRectangularEntity over XRectangularRepository.
class QAV_CORE_API XRectangularService : public qav::core::XBaseService<qav::entity::doorwindow::XRectangularEntity>
{
public:
    ~XRectangularService() override;
    static XRectangularService& GetService();

private:
    XRectangularService();
};

} // namespace qav::service::doorwindow
