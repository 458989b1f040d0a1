// The window design view's context menu actions (selection filters, change of a material's type
// and name, parent region, opening a sub window type, the materials a curve bends) and the
// draw-mode test pattern. Every chooser runs through XModalHook, so tests answer it.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/dialog/x_change_material_type_dialog.h"
#include "api_cpp/ui/dialog/x_select_material_type_dialog.h"
#include "api_cpp/ui/dialog/x_select_pel_dialog.h"
#include "api_cpp/ui/dialog/x_select_pel_type_dialog.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QAction>

namespace qav::ui::custom {

using namespace qav::core;
using qav::entity::doorwindow::XCurveEntity;
using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XSubWindowTypeEntity;
using qav::entity::material::XMaterialTypeEntity;

namespace {
// The kind value under which the material type chooser offers every kind.
constexpr int EVERY_MATERIAL_KIND = 4;
} // namespace

void XOpenglEs20Widget::RightTriggered(QAction* action)
{
    if (!action || !windowType)
        return;
    if (action == materialFilterAction)
        FilterByMaterialType();
    else if (action == pelFilterAction)
        FilterByPelClass();
    else if (action == changeMaterialTypeAction)
        ChangeMaterialType();
    else if (action == parentRegionAction)
        SelectParentRegion();
    else if (action == openModelAction)
        OpenSubWindowTypeModel();
    else if (action == bendPelAction)
        ChooseBendPels();
}

QList<XMaterialTypeEntity*> XOpenglEs20Widget::GetEnterpriseMaterialTypes() const
{
    qav::entity::customer::XEnterpriseEntity* enterprise = windowType ? windowType->GetParentByEnterprise() : nullptr;
    return enterprise ? enterprise->GetMaterialTypeList() : QList<XMaterialTypeEntity*>();
}

void XOpenglEs20Widget::SendMenuMessage(const QString& text)
{
    XInfo info(text);
    emit SendCommandMsg(info);
}

void XOpenglEs20Widget::SendSelectionCount()
{
    SendMenuMessage(XLanguage::Tr(423) + QStringLiteral(":") + QString::number(selectedEntityList.size())
                    + XLanguage::Tr(606));
}

// The entity when exactly one of that kind is selected, else null.
template <typename T>
static T* OnlySelected(const QVector<XBaseEntity*>& selection)
{
    return selection.size() == 1 ? qobject_cast<T*>(selection.first()) : nullptr;
}

// The filters add to the selection; an entity already selected is not listed a second time (a
// doubled entry would be copied, pasted and deleted twice).
template <typename Match>
static int AppendMatching(const QVector<XBaseEntity*>& subs, QVector<XBaseEntity*>& selection, Match match)
{
    int added = 0;
    for (XBaseEntity* sub : subs) {
        if (sub->GetIsDelEntityState() || !match(sub) || selection.contains(sub))
            continue;
        selection.append(sub);
        ++added;
    }
    return added;
}

void XOpenglEs20Widget::FilterByMaterialType()
{
    const QList<QVariant> used = windowType->GetMaterialTypeIdListBySub();
    QList<XMaterialTypeEntity*> offer;
    for (XMaterialTypeEntity* type : GetEnterpriseMaterialTypes()) {
        if (used.contains(QVariant(type->GetId())))
            offer.append(type);
    }
    if (offer.isEmpty()) {
        SendMenuMessage(QStringLiteral("没有可选择对象"));
        return;
    }
    qav::ui::dialog::XSelectMaterialTypeDialog dialog(offer, EVERY_MATERIAL_KIND, nullptr);
    if (XModalHook::Exec(&dialog) != 1)
        return;
    const QString typeId = dialog.GetSelectedMaterialTypeId();
    AppendMatching(windowType->GetSubList(false, false), selectedEntityList, [&typeId](XBaseEntity* sub) {
        auto* material = qobject_cast<XOpenglMaterialBaseEntity*>(sub);
        return material && material->GetMaterialTypeId() == typeId;
    });
    isAuxiliaryBufferDirty = true;
    update();
    SendSelectionCount();
}

void XOpenglEs20Widget::FilterByPelClass()
{
    const QList<XOpenglBaseEntity*> offer = windowType->GetSubListByNonRepeatingClass();
    if (offer.isEmpty()) {
        SendMenuMessage(QStringLiteral("没有可选择对象"));
        return;
    }
    qav::ui::dialog::XSelectPelTypeDialog dialog(offer, nullptr);
    if (XModalHook::Exec(&dialog) != 1)
        return;
    const QString className = dialog.GetSelectedPelClassName();
    AppendMatching(windowType->GetSubList(false, false), selectedEntityList, [&className](XBaseEntity* sub) {
        return QLatin1String(sub->metaObject()->className()) == className;
    });
    isAuxiliaryBufferDirty = true;
    update();
    SendSelectionCount();
}

// The new name goes through RenameMaterial, which rewrites "old." in the formulas only where the old
// name stands as a whole name. A refused name changes nothing, not even the type.
void XOpenglEs20Widget::ChangeMaterialType()
{
    auto* material = OnlySelected<XOpenglMaterialBaseEntity>(selectedEntityList);
    if (!material) {
        SendMenuMessage(XLanguage::Tr(1320));
        return;
    }
    qav::ui::dialog::XChangeMaterialTypeDialog dialog(material->GetMaterialTypeId(), material->GetName(),
                                                      GetEnterpriseMaterialTypes(), nullptr);
    if (XModalHook::Exec(&dialog) != 1)
        return;
    const QString typeId = dialog.GetSelectedMaterialTypeId();
    const QString newName = dialog.GetNewMaterialName();
    if (newName != material->GetName()) {
        XInfo info;
        if (!RenameMaterial(material, newName, info)) {
            info.SetType(1);
            emit SendCommandMsg(info);
            return;
        }
    }
    // Without a current type the dialog answers the null marker: the type stays as it is.
    if (typeId != NULL_STRING && typeId != material->GetMaterialTypeId())
        material->SetMaterialTypeId(typeId);
    // The change stays when the evaluation fails (its error goes out instead of the success
    // message); the host is told either way, so that the changed material gets saved.
    if (BeginWindowTypeProperty())
        SendMenuMessage(XLanguage::Tr(305));
    isEntityBufferDirty = true;
    update();
    emit OnChanged();
    emit SendEdit();
}

void XOpenglEs20Widget::SelectParentRegion()
{
    auto* region = OnlySelected<XPolylineEntity>(selectedEntityList);
    if (!region || !region->GetParentRegion()) {
        SendMenuMessage(QStringLiteral("请选择一个子区域"));
        return;
    }
    XPolylineEntity* parent = region->GetParentRegion();
    selectedEntityList.clear();
    selectedEntityList.append(parent);
    isAuxiliaryBufferDirty = true;
    update();
}

void XOpenglEs20Widget::OpenSubWindowTypeModel()
{
    auto* sub = OnlySelected<XSubWindowTypeEntity>(selectedEntityList);
    if (!sub) {
        SendMenuMessage(QStringLiteral("请选择一个子模型"));
        return;
    }
    emit SendOpenSubWindowTypeView(sub->GetSubWindowTypeId());
}

// The chosen materials become the curve's "entityids" as one undo step of the curve.
void XOpenglEs20Widget::ChooseBendPels()
{
    auto* curve = OnlySelected<XCurveEntity>(selectedEntityList);
    if (!curve) {
        SendMenuMessage(QStringLiteral("请选择一个弯曲实体"));
        return;
    }
    const QStringList preselected = curve->GetEntityids().split(QLatin1Char(','), Qt::SkipEmptyParts);
    qav::ui::dialog::XSelectPelDialog dialog(GetEnterpriseMaterialTypes(), windowType->GetSubByMaterialList(),
                                             preselected, true, nullptr);
    if (XModalHook::Exec(&dialog) != 1)
        return;
    const QString ids = dialog.GetSelectedIdList().join(QLatin1Char(','));
    if (ids != curve->GetEntityids()) {
        curve->AddGiveUpAndRedo(2);
        curve->SetEntityids(ids);
        curve->AddGiveUpAndRedo(3);
        DropUnreachableDeleteRecords(true);
        AddOperation(curve);
    }
    isEntityBufferDirty = true;
    update();
    SendSelectionCount();
    emit OnChanged();
    emit SendEdit();
}

// Seven black items, one per draw mode, for checking how the GL core draws each primitive type.
void XOpenglEs20Widget::TestDrawMode(QVector<XOpenglVerticesItem>& items)
{
    struct Pattern
    {
        XOpenGLDrawMode mode;
        float lineWidth; // 0: the item's default
        QVector<QVector3D> points;
    };
    const Pattern patterns[] = {
        {Points, 100, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}},
        {Lines, 100, {{20, 20, 0}, {80, 80, 0}, {80, 20, 0}, {20, 80, 0}}},
        {LineLoop, 0, {{120, 0, 0}, {220, 0, 0}, {220, 100, 0}, {120, 100, 0}}},
        {LineStrip, 0, {{0, 120, 0}, {100, 120, 0}, {100, 220, 0}, {0, 220, 0}}},
        {Triangles, 0, {{120, 120, 0}, {220, 120, 0}, {170, 220, 0}, {120, 120, 20}, {220, 120, 20}, {170, 220, 20}}},
        {TriangleStrip, 0, {{240, 0, 0}, {340, 0, 0}, {240, 100, 0}, {340, 100, 0}}},
        {TriangleFan, 0, {{290, 150, 0}, {280, 200, 0}, {260, 210, 0}, {250, 210, 0}, {240, 200, 0}}},
    };
    // Items cannot be assigned, so each is made in place (default item: no entity, default width).
    for (const Pattern& pattern : patterns) {
        items.resize(items.size() + 1);
        XOpenglVerticesItem& item = items.last();
        item.SetMode(pattern.mode);
        item.SetColor(QColor(0, 0, 0, 255));
        if (pattern.lineWidth > 0)
            item.SetLineWidth(pattern.lineWidth);
        item.AppendVertices(pattern.points);
    }
}

} // namespace qav::ui::custom
