// The service singleton of the flat opening sashes.
#pragma once
#include "api_cpp/entity/doorwindow/x_flat_opening_fan_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_flat_opening_fan_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XFlatOpeningFanEntity>;

namespace qav::service::doorwindow {

// The generic service of XFlatOpeningFanEntity over XFlatOpeningFanRepository.
class QAV_CORE_API XFlatOpeningFanService : public qav::core::XBaseService<qav::entity::doorwindow::XFlatOpeningFanEntity>
{
public:
    ~XFlatOpeningFanService() override;
    static XFlatOpeningFanService& GetService();

private:
    XFlatOpeningFanService();
};

} // namespace qav::service::doorwindow
