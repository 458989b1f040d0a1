// The window design view's material placement tools: a profile bar, a sheet, a hardware part or
// glue of the material type the editor chose follows the cursor, turns by 90 degrees about an axis
// when "x", "y" or "z" is typed, and is dropped by a click or by three typed numbers; then the next
// one of the same type follows the cursor.
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"

namespace qav::ui::custom {

using namespace qav::core;
using namespace qav::entity::doorwindow;
using qav::entity::material::XMaterialTypeEntity;

XOpenglBaseEntity* XOpenglEs20Widget::CreatePlacedMaterial(int kind, const QString& windowTypeId,
                                                           const QString& materialTypeId, int number)
{
    const QString n = QString::number(number);
    switch (kind) {
    case qav::entity::material::XMT_LINE: {
        auto* bar = new XLineMaterialEntity(windowTypeId, materialTypeId, QStringLiteral("lm") + n);
        bar->SetShowWidth(50);
        bar->SetShowThickness(50);
        bar->SetShowLength(1000);
        return bar;
    }
    case qav::entity::material::XMT_SLAB: {
        auto* sheet = new XSlabMaterialEntity(windowTypeId, materialTypeId, QStringLiteral("sm") + n);
        sheet->SetShowThickness(20);
        // A sheet takes its shape from its own closed outline: a 900 x 900 square at its base point.
        auto* outline = new XPolylineEntity(windowTypeId);
        outline->SetIsClose(true);
        for (const QPointF& corner : {QPointF(0, 0), QPointF(900, 0), QPointF(900, 900), QPointF(0, 900)})
            outline->AppendPoint(new XPolylinePointEntity(corner.x(), corner.y()));
        sheet->SetPolylineEntity(outline);
        return sheet;
    }
    case qav::entity::material::XMT_COUNT: {
        auto* part = new XPartsMaterialEntity(windowTypeId, materialTypeId, QStringLiteral("pm") + n);
        part->SetShowWidth(20);
        part->SetShowThickness(20);
        part->SetShowLength(100);
        return part;
    }
    case qav::entity::material::XMT_LIQUID: {
        auto* glue = new XGlueMaterialEntity(windowTypeId, materialTypeId, QStringLiteral("gm") + n);
        glue->SetShowWidth(50);
        glue->SetShowThickness(50);
        glue->SetShowLength(50);
        return glue;
    }
    default: return nullptr;
    }
}

void XOpenglEs20Widget::PromptPlacing()
{
    inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(236), XOpenglUserInputWidget::WordOrPoint);
    XInfo info(XLanguageContentType(10286));
    info.Append(XLanguageContentType(941));
    info.Append(XLanguageContentType(10287));
    emit SendCommandMsg(info);
}

// The step machine the four tools share: step 0 creates the material (already a sub entity of the
// window type, so that it is drawn while it moves), step 1 places it.
void XOpenglEs20Widget::PlaceMaterial(int kind, XMaterialTypeEntity* type, XOpenglBaseEntity*& placed,
                                      OperationSource source, const QVector3D& point, const QString& word)
{
    if (!windowType)
        return;
    // A material taken from under the tool (a new window type was bound) or deleted with the rest
    // of the window type (Resetting) is given up; the tool starts afresh.
    if (operationStep == 1 && placed && placed->GetIsDelEntityState())
        DeleteMaterialBeingPlaced(placed);
    if (operationStep == 1 && !placed)
        operationStep = 0;
    if (operationStep == 0) {
        // Esc between two materials: the switch to Select that follows ends the tool.
        if (source == Cancel)
            return;
        if (!type) {
            XInfo info(XLanguageContentType(10067));
            emit SendCommandMsg(info);
            StateSwitch(Select);
            return;
        }
        placed = CreatePlacedMaterial(kind, windowType->GetId(), type->GetId(), windowType->GetSubMaxIndex() + 1);
        // It starts under the cursor, so a click before the next move does not drop it at the origin.
        placed->SetBasePoint(GetOpenglParam()->cursorWorld);
        windowType->AppendSub(placed);
        SetPlacedMaterialHidden(placed, true);
        PromptPlacing();
        operationStep = 1;
    } else if (operationStep == 1) {
        switch (source) {
        case MouseMove: placed->SetBasePoint(GetOpenglParam()->cursorWorld); break;
        case MousePress: CommitPlacedMaterial(placed); break;
        case TypedInput: {
            const QString key = word.trimmed().toLower();
            if (word.isEmpty()) {
                placed->SetBasePoint(point);
                CommitPlacedMaterial(placed);
            } else if (key == QLatin1String("x") || key == QLatin1String("y") || key == QLatin1String("z")) {
                const auto turned = [](double angle) {
                    angle += 90.0;
                    return angle > 360.0 ? angle - 360.0 : angle;
                };
                if (key == QLatin1String("x"))
                    placed->SetAngleX(turned(placed->GetAngleX()));
                else if (key == QLatin1String("y"))
                    placed->SetAngleY(turned(placed->GetAngleY()));
                else
                    placed->SetAngleZ(turned(placed->GetAngleZ()));
                PromptPlacing();
            } else {
                // Any other word changes nothing; the box, which hid itself on the entry, asks
                // again. Only the profile tool calls a word that is no number unknown.
                inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(236),
                                      XOpenglUserInputWidget::WordOrPoint);
                bool isNumber = false;
                word.toDouble(&isNumber);
                if (kind == qav::entity::material::XMT_LINE && !isNumber) {
                    XInfo info(XLanguageContentType(1041));
                    emit SendCommandMsg(info);
                }
            }
            break;
        }
        case Cancel:
            DeleteMaterialBeingPlaced(placed);
            StateSwitch(Select);
            return;
        default: break;
        }
    }
    isAuxiliaryBufferDirty = true;
}

// The material is already in the window type; the commit records it as one undo group and lets
// the next cursor event start the next one.
void XOpenglEs20Widget::CommitPlacedMaterial(XOpenglBaseEntity*& placed)
{
    XOpenglBaseEntity* material = placed;
    placed = nullptr;
    if (!material)
        return;
    SetPlacedMaterialHidden(material, false);
    emit OnChanged();
    emit SendEdit();
    isEntityBufferDirty = true;
    material->AddGiveUpAndRedo(1);
    DropUnreachableDeleteRecords(true);
    AddOperation(material);
    inputWidget->SetState(XOpenglUserInputWidget::Hide, QString());
    operationStep = 0;
    update();
}

void XOpenglEs20Widget::SetPlacedMaterialHidden(XOpenglBaseEntity* placed, bool hidden)
{
    if (!windowType || !placed)
        return;
    QList<QString> ids = windowType->GetHiddenSubIdList();
    ids.removeAll(placed->GetId());
    if (hidden)
        ids.append(placed->GetId());
    windowType->SetHiddenSubIdList(ids);
}

void XOpenglEs20Widget::BeginCreateLineMaterial(OperationSource source, const QVector3D& point, const QString& word)
{
    PlaceMaterial(qav::entity::material::XMT_LINE, lineMaterialType, lineMaterialBeingPlaced, source, point, word);
}

void XOpenglEs20Widget::BeginCreateSlabMaterial(OperationSource source, const QVector3D& point, const QString& word)
{
    PlaceMaterial(qav::entity::material::XMT_SLAB, slabMaterialType, slabMaterialBeingPlaced, source, point, word);
}

void XOpenglEs20Widget::BeginCreatePartsMaterial(OperationSource source, const QVector3D& point, const QString& word)
{
    PlaceMaterial(qav::entity::material::XMT_COUNT, partsMaterialType, partsMaterialBeingPlaced, source, point, word);
}

void XOpenglEs20Widget::BeginCreateGlueMaterial(OperationSource source, const QVector3D& point, const QString& word)
{
    PlaceMaterial(qav::entity::material::XMT_LIQUID, glueMaterialType, glueMaterialBeingPlaced, source, point, word);
}

} // namespace qav::ui::custom
