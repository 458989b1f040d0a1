// The material plan of one engineering job or one production batch.
#include "ui/view/material/x_material_plan_view.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/other/x_language.h"

namespace qav::ui::view {

XMaterialPlanView::XMaterialPlanView(qav::entity::customer::XEngineeringEntity* engineering, QWidget* parent)
    : XBaseView(105, engineering ? engineering->GetId() : QString(), parent), engineering(engineering)
{
}

XMaterialPlanView::XMaterialPlanView(qav::entity::produce::XBatchEntity* batch, QWidget* parent)
    : XBaseView(105, batch ? batch->GetId() : QString(), parent), batch(batch)
{
}

XMaterialPlanView::~XMaterialPlanView()
{
    delete engineering;
    delete batch;
}

bool XMaterialPlanView::InitUiAndData(qav::core::XInfo& info)
{
    const qav::core::XBaseEntity* owner = engineering ? static_cast<qav::core::XBaseEntity*>(engineering)
                                                      : static_cast<qav::core::XBaseEntity*>(batch);
    if (!owner) {
        info.Append(10074);
        return false;
    }
    SetTitle(qav::core::XLanguage::Tr(604) + QStringLiteral("[") + owner->GetName() + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
