// Lookups that the purchase-sale-inventory records share when they fill print and table values.
#include "api_cpp/entity/jxc/x_jxc_entity_tool.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"

namespace qav::entity::jxc {

using qav::entity::customer::XEnterpriseEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;

XEnterpriseEntity* XJxcEntityTool::GetEnterprise(qav::core::XInfo& info)
{
    const QVariant value = info.GetParam(QStringLiteral("enterprise"));
    if (!value.isValid())
        return nullptr;
    QObject* object = value.value<QObject*>();
    if (!object)
        object = value.value<qav::core::XBaseEntity*>();
    return qobject_cast<XEnterpriseEntity*>(object);
}

XMaterialEntity* XJxcEntityTool::GetMaterial(XEnterpriseEntity* enterprise, const QString& materialId)
{
    if (!enterprise)
        return nullptr;
    for (XMaterialEntity* material : enterprise->GetMaterialList()) {
        if (material && material->GetId() == materialId)
            return material;
    }
    return nullptr;
}

XMaterialTypeEntity* XJxcEntityTool::GetMaterialType(XEnterpriseEntity* enterprise, const XMaterialEntity* material)
{
    return enterprise && material ? enterprise->GetMaterialTypeById(material->GetTypeId()) : nullptr;
}

} // namespace qav::entity::jxc
