// The view of one process drawing.
#include "ui/view/produce/x_process_draw_view.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"

namespace qav::ui::view {

XProcessDrawView::XProcessDrawView(qav::core::XBaseEntity* processDraw, QWidget* parent)
    : XBaseView(208, processDraw ? processDraw->GetId() : QString(), parent), processDraw(processDraw)
{
}

XProcessDrawView::~XProcessDrawView()
{
    delete processDraw;
}

bool XProcessDrawView::InitUiAndData(qav::core::XInfo& info)
{
    auto* entity = qobject_cast<qav::entity::produce::XProcessDrawEntity*>(processDraw);
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(qav::core::XLanguage::Tr(177) + QStringLiteral("[") + entity->GetName() + QStringLiteral("]"));
    return true;
}

void XProcessDrawView::Print()
{
    auto* drawing = qobject_cast<qav::entity::produce::XProcessDrawEntity*>(processDraw);
    auto* doorWindow = drawing ? drawing->GetDoorWindowEntity() : nullptr;
    auto* windowType = doorWindow ? doorWindow->GetWindowTypeEntity() : nullptr;
    if (!windowType) {
        qav::core::XInfo info(10064);
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    auto& settings = qav::service::ui::XUiConfigService::GetService();
    qav::core::XInfo info;
    info.AppendParam(QStringLiteral("isPm"), !settings.GetBoolVal(250));
    QList<qav::entity::material::XMaterialEntity*> materials;
    windowType->GetMaterial(materials, info, settings.GetIntVal(243), {}, {}, true);
    if (!info.GetIsFunResult()) {
        qDeleteAll(materials);
        emit SendCommandMsg(info);
        return;
    }
    qav::entity::produce::XProcessDrawEntity::MergeMaterial(materials, true);
    drawing->SetMaterialList(materials);
    emit SendCommand(6, 836,
                     {{QStringLiteral("baseEntity"), QVariant::fromValue<QObject*>(drawing)},
                      {QStringLiteral("curEntityId"), settings.GetStrVal(257)},
                      {QStringLiteral("XPrintTemplateType"), 7}});
}

void XProcessDrawView::ImageParamEdited()
{
    Changed();
}

} // namespace qav::ui::view
