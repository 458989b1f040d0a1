// The service singleton of the placed glue strips.
#pragma once
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::doorwindow {

// The generic service of XGlueMaterialEntity over XGlueMaterialRepository.
class QAV_CORE_API XGlueMaterialService : public qav::core::XBaseService<qav::entity::doorwindow::XGlueMaterialEntity>
{
public:
    ~XGlueMaterialService() override;
    static XGlueMaterialService& GetService();

private:
    XGlueMaterialService();
};

} // namespace qav::service::doorwindow
