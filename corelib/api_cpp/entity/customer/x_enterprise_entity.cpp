// An enterprise (workshop) with the master data its window types read.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"

namespace qav::entity::customer {

XEnterpriseEntity::XEnterpriseEntity() = default;

XEnterpriseEntity::~XEnterpriseEntity()
{
    qDeleteAll(materialTypes_);
    qDeleteAll(materials_);
}

void XEnterpriseEntity::AppendMaterialType(qav::entity::material::XMaterialTypeEntity* type)
{
    if (type)
        materialTypes_.append(type);
}

void XEnterpriseEntity::AppendMaterial(qav::entity::material::XMaterialEntity* material)
{
    if (material)
        materials_.append(material);
}

} // namespace qav::entity::customer
