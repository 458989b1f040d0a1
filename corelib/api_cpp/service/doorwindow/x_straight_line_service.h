// The service singleton of the straight lines.
#pragma once
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_straight_line_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XStraightLineEntity>;

namespace qav::service::doorwindow {

// The generic service of XStraightLineEntity over XStraightLineRepository.
class QAV_CORE_API XStraightLineService : public qav::core::XBaseService<qav::entity::doorwindow::XStraightLineEntity>
{
public:
    ~XStraightLineService() override;
    static XStraightLineService& GetService();

private:
    XStraightLineService();
};

} // namespace qav::service::doorwindow
