// The service singleton of the window types.
#pragma once
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::doorwindow {

// The generic service of XWindowTypeEntity over XWindowTypeRepository.
class QAV_CORE_API XWindowTypeService : public qav::core::XBaseService<qav::entity::doorwindow::XWindowTypeEntity>
{
public:
    ~XWindowTypeService() override;
    static XWindowTypeService& GetService();

private:
    XWindowTypeService();
};

} // namespace qav::service::doorwindow
