// Lookups that the purchase-sale-inventory records share when they fill print and table values.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QString>

namespace qav::entity::customer {
class XEnterpriseEntity;
}
namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
} // namespace qav::entity::material

namespace qav::entity::jxc {

// Finds the enterprise that a caller passes in the info parameter "enterprise" and its master data.
class QAV_CORE_API XJxcEntityTool
{
public:
    // The enterprise of the parameter "enterprise", or null when it is absent or of another kind.
    static qav::entity::customer::XEnterpriseEntity* GetEnterprise(qav::core::XInfo& info);
    // The enterprise's material with that id, or null (also for a null enterprise).
    static qav::entity::material::XMaterialEntity* GetMaterial(qav::entity::customer::XEnterpriseEntity* enterprise,
                                                               const QString& materialId);
    // The enterprise's material type of the material, or null.
    static qav::entity::material::XMaterialTypeEntity* GetMaterialType(
        qav::entity::customer::XEnterpriseEntity* enterprise, const qav::entity::material::XMaterialEntity* material);
};

} // namespace qav::entity::jxc
