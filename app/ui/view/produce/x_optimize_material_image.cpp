// The picture of a bar cutting job's material, shared by the job's views and its printed form.
#include "ui/view/produce/x_optimize_material_image.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"

namespace qav::ui::view {

// Goes from job to picture in three steps: it settles the material id, looks that id up in the
// current enterprise's list, then takes the material's default image. A step that finds nothing
// ends in a null pixmap, so a caller tests isNull() instead of handling an error.
QPixmap OptimizeMaterialPixmap(const qav::entity::produce::XOptimizeEntity* job)
{
    qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    if (!job || !enterprise)
        return QPixmap();
    const qav::entity::material::XMaterialPlanEntity* plan = job->GetMaterialPlanEntity();
    // A plan that is present decides alone: when its id is empty, the job's own id is not tried.
    const QString materialId = plan ? plan->GetMaterialId() : job->GetMaterialId();
    if (materialId.isEmpty() || materialId == qav::core::NULL_STRING)
        return QPixmap();
    qav::entity::material::XMaterialEntity* material = nullptr;
    // The loop runs to the end, so of two entries with the same id the later one is used.
    for (qav::entity::material::XMaterialEntity* candidate : enterprise->GetMaterialList())
        if (candidate->GetId() == materialId)
            material = candidate;
    if (!material)
        return QPixmap();
    // A list that already holds an image is used as it is, without a query.
    if (material->GetMaterialImageList().isEmpty())
        qav::service::material::XMaterialService::GetService().QueryParam(
            {material}, qav::core::XBeanTool::InitLoadMap(
                            {QStringLiteral("mi"), qav::X_APPLICATION.GetClientType() == 2 ? QStringLiteral("min") : QString()}));
    qav::entity::material::XMaterialImageEntity* image = material->GetDefMaterialImage();
    return image ? image->GetPixmap() : QPixmap();
}

} // namespace qav::ui::view
