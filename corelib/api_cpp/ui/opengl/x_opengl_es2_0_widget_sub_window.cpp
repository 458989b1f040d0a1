// The window design view's structural operations: another window type inserted as a sub window
// type (a dropped window type), the selected closed polylines turned into sheets of the view's slab
// material type, and one selected polyline made the window type's outline.
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/doorwindow/x_sub_window_type_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/tool/x_animation_function_tool.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QMessageBox>
#include <QPushButton>
#include <memory>

namespace qav::ui::custom {

using namespace qav::core;
using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XSlabMaterialEntity;
using qav::entity::doorwindow::XSubWindowTypeEntity;
using qav::entity::doorwindow::XWindowTypeEntity;

namespace {

// Whether the model, or a model nested in it at any depth, is the window type with that id. The
// loader leaves out models that would repeat one of their ancestors, so the walk ends.
bool HoldsWindowType(const XWindowTypeEntity* model, const QString& id)
{
    if (!model)
        return false;
    if (model->GetId() == id)
        return true;
    for (XBaseEntity* sub : model->GetSubList(false, false)) {
        auto* nested = qobject_cast<XSubWindowTypeEntity*>(sub);
        if (nested && (nested->GetSubWindowTypeId() == id || HoldsWindowType(nested->GetSubWindowTypeEntity(), id)))
            return true;
    }
    return false;
}

} // namespace

void XOpenglEs20Widget::SendWarning(const QString& text)
{
    XInfo info(text);
    info.SetWarning();
    emit SendCommandMsg(info);
}

void XOpenglEs20Widget::BeginCreateSubWindowType(const QString& polylineId, const QString& windowTypeId, const QString& name,
                                                 const QVector3D& basePoint)
{
    if (!windowType)
        return;
    using qav::service::doorwindow::XSubWindowTypeService;
    using qav::service::doorwindow::XWindowTypeService;
    XInfo check = XSubWindowTypeService::GetIsAdd(subWindowTypeList, windowType->GetId(), windowTypeId);
    if (!check.GetIsFunResult()) {
        emit SendCommandMsg(check);
        return;
    }
    // The loader reads the window type with its drawing entities, parameters, semi-finished goods
    // and nested models in one go.
    XInfo load;
    std::unique_ptr<XWindowTypeEntity> model(XWindowTypeService::GetService().Get(windowTypeId, load));
    if (!model) {
        XInfo info(XLanguageContentType(10084));
        info.SetError();
        info.SetIsFunResult(false);
        emit SendCommandMsg(info);
        return;
    }
    // The host's list of nesting rows may lag behind the store: the loaded model itself must not
    // hold this window type either, or the design would contain itself.
    if (HoldsWindowType(model.get(), windowType->GetId())) {
        XInfo info(QStringLiteral("子模型包含当前模型，会形成循环引用，不可以添加！"));
        info.SetError();
        info.SetIsFunResult(false);
        emit SendCommandMsg(info);
        return;
    }
    if (!load.GetIsEmpty())
        X_LOG_WARNING << QStringLiteral("读取子模型：") + load.GetInfo();
    auto* sub = new XSubWindowTypeEntity(windowType->GetId(), windowTypeId);
    model->SetAnimationFunctionFrame(windowType->GetAnimationFunctionTool()->GetFrame());
    sub->SetSubWindowTypeEntity(model.release());
    windowType->AppendSub(sub);
    sub->SetPolylineId(polylineId);
    sub->SetBasePoint(basePoint);
    sub->SetName(name);
    emit OnChanged();
    emit SendEdit();
    if (BeginWindowTypeProperty()) {
        isEntityBufferDirty = true;
        update();
    }
}

void XOpenglEs20Widget::BeginPolylineToSlab()
{
    if (!windowType)
        return;
    if (!slabMaterialType) {
        XInfo info(XLanguageContentType(10067));
        info.SetWarning();
        emit SendCommandMsg(info);
        StateSwitch(Select);
        return;
    }
    QVector<XBaseEntity*> sheets;
    // Kept by the delete history, so that undo gives each polyline back to the window type.
    XDeleteRecord record;
    bool anyPolyline = false;
    const QVector<XBaseEntity*> selection = selectedEntityList;
    for (XBaseEntity* entity : selection) {
        auto* polyline = qobject_cast<XPolylineEntity*>(entity);
        if (!polyline)
            continue;
        anyPolyline = true;
        // Only a polyline of the window type's own list can be handed to a sheet; a region or the
        // outline of an existing sheet belongs to its owner, which would free it a second time.
        if (!windowType->GetSubList(false, false).contains(polyline))
            continue;
        if (!polyline->GetIsClose()) {
            SendWarning(polyline->GetName() + QStringLiteral(":") + XLanguage::Tr(10316));
            continue;
        }
        auto* sheet = new XSlabMaterialEntity(windowType->GetId(), slabMaterialType->GetId(), GetNewEntityName(QStringLiteral("sm")));
        sheet->SetShowThickness(20);
        sheet->SetBasePoint(polyline->GetBasePoint());
        sheet->SetBaseAngle(polyline->GetBaseAngle());
        sheet->AddGiveUpAndRedo(1);
        // The polyline becomes the sheet's outline: it leaves the window type's list for the sheet.
        XDeletedEntity converted;
        converted.entity = sheet;
        converted.outline = polyline;
        converted.outlineSlabMaterialIdBefore = polyline->GetSlabMaterialId();
        HandOutlineToSheet(converted);
        windowType->AppendSub(sheet);
        sheets.append(sheet);
        record.entities.push_back(converted);
    }
    if (!anyPolyline)
        SendWarning(XLanguage::Tr(173) + QStringLiteral(":") + XLanguage::Tr(724));
    if (!sheets.isEmpty()) {
        selectedEntityList = sheets;
        highlightEntity = nullptr;
        emit OnChanged();
        emit SendEdit();
        isEntityBufferDirty = true;
        update();
        DropUnreachableDeleteRecords(true);
        AddOperation(sheets);
        record.operation = operationIndex;
        deleteHistory.push_back(std::move(record));
    }
    StateSwitch(Select);
}

bool XOpenglEs20Widget::ConfirmResetAllData(XLanguageContentType accept)
{
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), XLanguage::Tr(10009), QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(XLanguage::Tr(accept), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    XModalHook::Exec(&box);
    return box.clickedButton() == yes;
}

void XOpenglEs20Widget::BeginPolylineToWt()
{
    if (!windowType)
        return;
    if (selectedEntityList.size() != 1) {
        SendWarning(QStringLiteral("请选择1个多边形对象，当前选择") + QString::number(selectedEntityList.size())
                    + QStringLiteral("个对象"));
        return;
    }
    const QVector<XPolylineEntity*> outlines = windowType->GetWtPolyline(false);
    if (!outlines.isEmpty()) {
        SendWarning(QStringLiteral("已经包含多边形对象，名称：") + outlines.first()->GetName());
        return;
    }
    auto* polyline = qobject_cast<XPolylineEntity*>(selectedEntityList.first());
    if (!polyline || !windowType->GetSubList(false, false).contains(polyline))
        return;
    if (!windowType->GetParamList().isEmpty() && !ConfirmResetAllData())
        return;
    // One property change of the polyline, so that undo gives back the polyline as it was (it
    // existed before; recording it as created would delete it on undo).
    polyline->AddGiveUpAndRedo(2);
    polyline->SetBasePoint(QVector3D());
    polyline->SetIsDrawTag(true);
    polyline->SetIsClose(true);
    polyline->AddGiveUpAndRedo(3);
    RefreshPolylineScriptAndEvaluate(polyline);
    emit OnChanged();
    emit SendEdit();
    emit SendFormulaAndParamRefresh();
    UpdateBuffer();
    DropUnreachableDeleteRecords(true);
    AddOperation(polyline);
}

} // namespace qav::ui::custom
