// The service singleton of the materials.
#pragma once
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::material {

// The generic service of XMaterialEntity over XMaterialRepository.
class QAV_CORE_API XMaterialService : public qav::core::XBaseService<qav::entity::material::XMaterialEntity>
{
public:
    ~XMaterialService() override;
    static XMaterialService& GetService();

private:
    XMaterialService();
};

} // namespace qav::service::material
