// The service singleton of the arcs.
#pragma once
#include "api_cpp/entity/doorwindow/x_arc_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_arc_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XArcEntity>;

namespace qav::service::doorwindow {

// The generic service of XArcEntity over XArcRepository.
class QAV_CORE_API XArcService : public qav::core::XBaseService<qav::entity::doorwindow::XArcEntity>
{
public:
    ~XArcService() override;
    static XArcService& GetService();

private:
    XArcService();
};

} // namespace qav::service::doorwindow
