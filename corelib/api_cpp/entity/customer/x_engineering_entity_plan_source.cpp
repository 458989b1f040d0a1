// The window-type evaluation and material collection that plan generation uses by default.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"

namespace qav::entity::customer {

// Evaluation is the window type's own. Collecting the placed materials of an evaluated window type
// is not part of this library yet: until it is, the default source reports that the materials
// cannot be collected, and the stored plan stays as it is.
XMaterialPlanSource XEngineeringEntity::GetDefaultMaterialPlanSource()
{
    XMaterialPlanSource source;
    source.evaluate = [](qav::entity::doorwindow::XWindowTypeEntity* windowType, qav::core::XInfo& info) {
        windowType->BeginProperty(info);
    };
    source.collect = [](qav::entity::doorwindow::XWindowTypeEntity*, QList<qav::entity::material::XMaterialEntity*>&,
                        qav::core::XInfo& info) {
        info.SetIsFunResult(false);
        info.Append(QStringLiteral("模型物品获取不可用"));
    };
    return source;
}

} // namespace qav::entity::customer
