// The service singleton of the window type parameters.
#pragma once
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_window_type_param_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XWindowTypeParamEntity>;

namespace qav::service::doorwindow {

// The generic service of XWindowTypeParamEntity over XWindowTypeParamRepository.
class QAV_CORE_API XWindowTypeParamService : public qav::core::XBaseService<qav::entity::doorwindow::XWindowTypeParamEntity>
{
public:
    ~XWindowTypeParamService() override;
    static XWindowTypeParamService& GetService();

private:
    XWindowTypeParamService();
};

} // namespace qav::service::doorwindow
