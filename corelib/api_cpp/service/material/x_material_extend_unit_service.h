// The service singleton of the material extension units.
#pragma once
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_material_extend_unit_service.cpp.
extern template class qav::core::XBaseService<qav::entity::material::XMaterialExtendUnitEntity>;

namespace qav::service::material {

// The generic service of XMaterialExtendUnitEntity over XMaterialExtendUnitRepository.
class QAV_CORE_API XMaterialExtendUnitService : public qav::core::XBaseService<qav::entity::material::XMaterialExtendUnitEntity>
{
public:
    ~XMaterialExtendUnitService() override;
    static XMaterialExtendUnitService& GetService();

private:
    XMaterialExtendUnitService();
};

} // namespace qav::service::material
