// The service singleton of the angle dimension tags.
#pragma once
#include "api_cpp/entity/doorwindow/x_tag_angle_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_tag_angle_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XTagAngleEntity>;

namespace qav::service::doorwindow {

// The generic service of XTagAngleEntity over XTagAngleRepository.
class QAV_CORE_API XTagAngleService : public qav::core::XBaseService<qav::entity::doorwindow::XTagAngleEntity>
{
public:
    ~XTagAngleService() override;
    static XTagAngleService& GetService();

private:
    XTagAngleService();
};

} // namespace qav::service::doorwindow
