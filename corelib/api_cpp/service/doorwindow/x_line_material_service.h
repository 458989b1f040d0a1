// The service singleton of the placed profile bars.
#pragma once
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::doorwindow {

// The generic service of XLineMaterialEntity over XLineMaterialRepository.
class QAV_CORE_API XLineMaterialService : public qav::core::XBaseService<qav::entity::doorwindow::XLineMaterialEntity>
{
public:
    ~XLineMaterialService() override;
    static XLineMaterialService& GetService();

private:
    XLineMaterialService();
};

} // namespace qav::service::doorwindow
