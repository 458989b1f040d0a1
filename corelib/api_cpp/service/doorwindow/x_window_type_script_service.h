// The service singleton of the window-type scripts.
#pragma once
#include "api_cpp/entity/doorwindow/x_window_type_script_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::doorwindow {

// The generic service of XWindowTypeScriptEntity over XWindowTypeScriptRepository.
class QAV_CORE_API XWindowTypeScriptService
    : public qav::core::XBaseService<qav::entity::doorwindow::XWindowTypeScriptEntity>
{
public:
    ~XWindowTypeScriptService() override;
    static XWindowTypeScriptService& GetService();

private:
    XWindowTypeScriptService();
};

} // namespace qav::service::doorwindow
