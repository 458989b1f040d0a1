// The service singleton of the radius dimension tags.
#pragma once
#include "api_cpp/entity/doorwindow/x_tag_radius_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_tag_radius_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XTagRadiusEntity>;

namespace qav::service::doorwindow {

// The generic service of XTagRadiusEntity over XTagRadiusRepository.
class QAV_CORE_API XTagRadiusService : public qav::core::XBaseService<qav::entity::doorwindow::XTagRadiusEntity>
{
public:
    ~XTagRadiusService() override;
    static XTagRadiusService& GetService();

private:
    XTagRadiusService();
};

} // namespace qav::service::doorwindow
