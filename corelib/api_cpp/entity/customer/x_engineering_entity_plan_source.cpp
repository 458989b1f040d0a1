// The window-type evaluation and material collection that plan generation uses by default.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"

namespace qav::entity::customer {

// Evaluation and the material listing are the window type's own: every placed material of every
// kind, no cut angle, no material filter, the process-drawing form of the listing.
XMaterialPlanSource XEngineeringEntity::GetDefaultMaterialPlanSource()
{
    XMaterialPlanSource source;
    source.evaluate = [](qav::entity::doorwindow::XWindowTypeEntity* windowType, qav::core::XInfo& info) {
        windowType->BeginProperty(info);
    };
    source.collect = [](qav::entity::doorwindow::XWindowTypeEntity* windowType,
                        QList<qav::entity::material::XMaterialEntity*>& materials, qav::core::XInfo& info) {
        windowType->GetMaterial(materials, info, 0, {}, {}, true);
    };
    return source;
}

} // namespace qav::entity::customer
