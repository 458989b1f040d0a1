// The window-type evaluation and material collection that plan generation uses by default.
#include "api_cpp/entity/customer/x_engineering_entity.h"

namespace qav::entity::customer {

// The window type's own evaluation and material collection are not part of this library yet:
// until they are, the default source reports that the plan cannot be computed, and the stored
// plan stays as it is.
XMaterialPlanSource XEngineeringEntity::GetDefaultMaterialPlanSource()
{
    XMaterialPlanSource source;
    source.evaluate = [](qav::entity::doorwindow::XWindowTypeEntity*, qav::core::XInfo& info) {
        info.SetIsFunResult(false);
        info.Append(QStringLiteral("模型公式计算不可用"));
    };
    source.collect = [](qav::entity::doorwindow::XWindowTypeEntity*, QList<qav::entity::material::XMaterialEntity*>&,
                        qav::core::XInfo& info) {
        info.SetIsFunResult(false);
        info.Append(QStringLiteral("模型物品获取不可用"));
    };
    return source;
}

} // namespace qav::entity::customer
