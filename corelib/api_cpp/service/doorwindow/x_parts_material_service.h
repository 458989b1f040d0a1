// The service singleton of the placed hardware parts.
#pragma once
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::doorwindow {

// The generic service of XPartsMaterialEntity over XPartsMaterialRepository.
class QAV_CORE_API XPartsMaterialService : public qav::core::XBaseService<qav::entity::doorwindow::XPartsMaterialEntity>
{
public:
    ~XPartsMaterialService() override;
    static XPartsMaterialService& GetService();

private:
    XPartsMaterialService();
};

} // namespace qav::service::doorwindow
