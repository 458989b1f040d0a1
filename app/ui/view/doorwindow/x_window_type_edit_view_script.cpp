// The window-type editor view: the enterprise's scripts and the default material types.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_script_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_window_type_script_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/dialog/x_replace_text_dialog.h"
#include "api_cpp/ui/dialog/x_select_material_type_dialog.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/widget/x_code_edit.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/view/doorwindow/x_window_type_edit_view.h"
#include "x_application.h"
#include <QLabel>
#include <QPushButton>

namespace qav::ui::view {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XWindowTypeScriptEntity;
using qav::entity::material::XMaterialTypeEntity;

namespace {
constexpr int SETTING_DEFAULT_SCRIPT = 344;
// The script an enterprise without scripts starts with. It builds a whole window from the outline:
// frame bars on the outline, a mullion on every separator, sash bars in the regions of region type
// "SK" (扇) and a glass pane in every region that is not divided further and is a sash, glass
// ("BL") or not configured ("NC"). It names the material types of the base data: "PKK" (frame), "ZT"
// (mullion), "SK" (sash) and "BL" (glass), with their parameters "XM" (width) and "HD" (thickness),
// and two general parameters of the base data: a sash overlaps the frame and mullions around its
// opening by "KSDJ" (框扇搭接), and a pane is cut "BLJX" (玻璃间隙) short of the edge of its region on
// every side (the region's edge stands for the bottom of the rebate), so that it fits. A region's
// edge is its opening: the frame's inside and the mullions' sides; only the outline's own region
// (level -1) has the outline as its edge, and a sash there starts from the frame's inside too.
// Every region says where its bars' outside lies ("outsideOffset", inwards from its edge): on the
// outline for the frame, KSDJ beyond the opening for a sash. Each joint is cut from the bars' outer
// corner to their inner corner (the frame's "bc" and "ec"), so that every bar's outside ends at its
// outer corner and a bar is as long as its outside: a straight bar runs on beyond its inner corners by
// its width over the tangent of each cut. A bar on an arc is as long as the arc its outside follows
// between its outer corners; it lies on that arc's tangent at the middle of that outside arc and is
// bent round the arc's centre by a curve ("PEL_C") that names it, over the angle its length takes on
// that arc, so that it lies along it. The curve cuts from the bar's middle to both sides starting at
// the foot of the common perpendicular of its axis and the bar (start position 4): its direction
// points lie only 2000 from the axis and would miss the bar on an arc of a larger radius.
const QString DEFAULT_SCRIPT = QStringLiteral(
    "/* 外框：框的偏移是外框型材宽度，分隔的偏移是中梃宽度的一半；f是框的内边，型材外侧在外框上（outsideOffset为0），"
    "接缝从外角切到内角（f.bc、f.ec）；圆弧上的框在外弧中点相切，由弯曲沿圆弧弯成 */\n"
    "switch [r].region_level;\n"
    "case -1;cf [r].frameOffset=PKK.XM;cf [r].sepOffset=ZT.XM/2;cf [r].outsideOffset=0;\n"
    "for frame f;create PKK pkk;cf pkk.show_width=PKK.XM;cf pkk.show_thickness=PKK.HD;"
    "cf pkk.base_angle=f.bc;cf pkk.endpoint_angle=f.ec;cf pkk.z=f.bz;\n"
    "if f.ah==0;cf pkk.angle_z=f.rz;cf pkk.length=f.l+PKK.XM/f_tan(f.bc)+PKK.XM/f_tan(f.ec);cf pkk.show_length=pkk.length;"
    "cf pkk.x=f.bx-PKK.XM/f_tan(f.bc)*f_cos(f.rz)+PKK.XM*f_sin(f.rz);"
    "cf pkk.y=f.by-PKK.XM/f_tan(f.bc)*f_sin(f.rz)-PKK.XM*f_cos(f.rz);\n"
    "else;set var_s=f.ah/f_abs(f.ah);"
    "cf pkk.length=(f.r+(var_s)*PKK.XM)*f.ca*C_PI/180+PKK.XM/f_tan(f.bc)+PKK.XM/f_tan(f.ec);"
    "cf pkk.show_length=pkk.length;"
    "cf pkk.angle_z=f.rz+(var_s)*(PKK.XM/f_tan(f.ec)-PKK.XM/f_tan(f.bc))/2/(f.r+(var_s)*PKK.XM)*180/C_PI;"
    "cf pkk.x=f.cx+(var_s)*(f.r+(var_s)*PKK.XM)*f_sin(pkk.angle_z)-pkk.length/2*f_cos(pkk.angle_z);"
    "cf pkk.y=f.cy-(var_s)*(f.r+(var_s)*PKK.XM)*f_cos(pkk.angle_z)-pkk.length/2*f_sin(pkk.angle_z);\n"
    "create PEL_C pkkc;cf pkkc.entityids=pkk.id;cf pkkc.x=f.cx;cf pkkc.y=f.cy;cf pkkc.z=f.bz-1000;"
    "cf pkkc.ex=f.cx;cf pkkc.ey=f.cy;cf pkkc.ez=f.bz+1000;"
    "cf pkkc.angle=(var_s)*pkk.length/(f.r+(var_s)*PKK.XM)*180/C_PI;"
    "cf pkkc.vx=f.cx+f.r*f_cos(pkk.angle_z-(var_s)*90-pkkc.angle/2);"
    "cf pkkc.vy=f.cy+f.r*f_sin(pkk.angle_z-(var_s)*90-pkkc.angle/2);cf pkkc.vz=f.bz-1000;cf pkkc.start_position_type=4;endIf;endFor;\n"
    "caseBreak;endSwitch;\n"
    "/* 中梃：每个分隔一根，两端平切，居中在分隔上 */\n"
    "for sep s;create ZT zt;cf zt.show_width=ZT.XM;cf zt.show_thickness=ZT.HD;cf zt.length=s.l;"
    "cf zt.show_length=zt.length;cf zt.base_angle=90;cf zt.endpoint_angle=90;"
    "cf zt.x=s.bx+ZT.XM/2*f_sin(s.rz);cf zt.y=s.by-ZT.XM/2*f_cos(s.rz);cf zt.z=s.bz;cf zt.angle_z=s.rz;endFor;\n"
    "/* 扇与玻璃：不再分隔的区域；区域类型SK的区域先做扇，扇压在框和中梃上KSDJ（框扇搭接），外侧在洞口外KSDJ，玻璃装在扇内；"
    "外框本身的区域（级别-1）的洞口是框的内边；BL和未配置的区域装玻璃，玻璃每边比区域小BLJX（玻璃间隙） */\n"
    "if [r].region_count==0;\n"
    "switch [r].region_type;\n"
    "case SK;if [r].region_level==-1;cf [r].frameOffset=PKK.XM+SK.XM-KSDJ;cf [r].outsideOffset=PKK.XM-KSDJ;\n"
    "else;cf [r].frameOffset=SK.XM-KSDJ;cf [r].outsideOffset=-KSDJ;endIf;\n"
    "for frame f;create SK sk;cf sk.show_width=SK.XM;cf sk.show_thickness=SK.HD;"
    "cf sk.base_angle=f.bc;cf sk.endpoint_angle=f.ec;cf sk.z=f.bz;\n"
    "if f.ah==0;cf sk.angle_z=f.rz;cf sk.length=f.l+SK.XM/f_tan(f.bc)+SK.XM/f_tan(f.ec);cf sk.show_length=sk.length;"
    "cf sk.x=f.bx-SK.XM/f_tan(f.bc)*f_cos(f.rz)+SK.XM*f_sin(f.rz);"
    "cf sk.y=f.by-SK.XM/f_tan(f.bc)*f_sin(f.rz)-SK.XM*f_cos(f.rz);\n"
    "else;set var_s=f.ah/f_abs(f.ah);"
    "cf sk.length=(f.r+(var_s)*SK.XM)*f.ca*C_PI/180+SK.XM/f_tan(f.bc)+SK.XM/f_tan(f.ec);"
    "cf sk.show_length=sk.length;"
    "cf sk.angle_z=f.rz+(var_s)*(SK.XM/f_tan(f.ec)-SK.XM/f_tan(f.bc))/2/(f.r+(var_s)*SK.XM)*180/C_PI;"
    "cf sk.x=f.cx+(var_s)*(f.r+(var_s)*SK.XM)*f_sin(sk.angle_z)-sk.length/2*f_cos(sk.angle_z);"
    "cf sk.y=f.cy-(var_s)*(f.r+(var_s)*SK.XM)*f_cos(sk.angle_z)-sk.length/2*f_sin(sk.angle_z);\n"
    "create PEL_C skc;cf skc.entityids=sk.id;cf skc.x=f.cx;cf skc.y=f.cy;cf skc.z=f.bz-1000;"
    "cf skc.ex=f.cx;cf skc.ey=f.cy;cf skc.ez=f.bz+1000;"
    "cf skc.angle=(var_s)*sk.length/(f.r+(var_s)*SK.XM)*180/C_PI;"
    "cf skc.vx=f.cx+f.r*f_cos(sk.angle_z-(var_s)*90-skc.angle/2);"
    "cf skc.vy=f.cy+f.r*f_sin(sk.angle_z-(var_s)*90-skc.angle/2);cf skc.vz=f.bz-1000;cf skc.start_position_type=4;endIf;endFor;\n"
    "case NC;\n"
    "case BL;create BL bl;cf bl.show_thickness=BL.HD;cf bl.pointList=[r].pointList;cf bl.length=[r].length-2*BLJX;"
    "cf bl.width=[r].width-2*BLJX;cf bl.z=-(PKK.HD-BL.HD)/2;caseBreak;\n"
    "endSwitch;\n"
    "endIf;\n");

// The default material type rows: caption, material kind, setting, setter of the design widget.
struct XDefaultTypeRow
{
    int caption;
    int kind;
    int setting;
    void (qav::ui::custom::XOpenglEs20Widget::*setter)(XMaterialTypeEntity*);
};
const XDefaultTypeRow DEFAULT_TYPE_ROWS[] = {
    {121, 0, 318, &qav::ui::custom::XOpenglEs20Widget::SetLineMaterialType},
    {122, 1, 319, &qav::ui::custom::XOpenglEs20Widget::SetSlabMaterialType},
    {1161, 2, 320, &qav::ui::custom::XOpenglEs20Widget::SetPartsMaterialType},
    {124, 3, 321, &qav::ui::custom::XOpenglEs20Widget::SetGlueMaterialType}};

XMaterialTypeEntity* FindType(const QString& id)
{
    if (!qav::X_APPLICATION.enterprise || id.isEmpty())
        return nullptr;
    return qav::X_APPLICATION.enterprise->GetMaterialTypeById(id);
}
} // namespace

void XWindowTypeEditView::LoadScripts()
{
    const QString enterpriseId = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : GetEnterpriseId();
    auto& service = qav::service::doorwindow::XWindowTypeScriptService::GetService();
    scriptList = service.GetAll(QStringLiteral("enterprise_id"), QVariant(enterpriseId));
    if (!scriptList.isEmpty())
        return;
    auto* script = new XWindowTypeScriptEntity(enterpriseId, XLanguage::Tr({818, 1250}));
    script->SetContent(DEFAULT_SCRIPT);
    XInfo info;
    if (!service.Save(script, false, info))
        Report(info);
    scriptList.append(script);
}

XWindowTypeScriptEntity* XWindowTypeEditView::GetCurrentScript() const
{
    if (!scriptCombo)
        return nullptr;
    const QString id = scriptCombo->currentData().toString();
    for (XWindowTypeScriptEntity* script : scriptList)
        if (script->GetId() == id && !script->GetIsDelEntityState())
            return script;
    return nullptr;
}

void XWindowTypeEditView::MarkScriptsUnsaved(bool unsaved)
{
    scriptsUnsaved = unsaved;
    saveScriptButton->setText(XLanguage::Tr(41) + (unsaved ? QStringLiteral("*") : QString()));
}

void XWindowTypeEditView::OnDefScriptActivated(int)
{
    XWindowTypeScriptEntity* script = GetCurrentScript();
    if (!script)
        return;
    designWidget->SetWindowTypeScript(script);
    qav::service::ui::XUiConfigService::GetService().SetVal(SETTING_DEFAULT_SCRIPT, script->GetId());
    scriptEdit->SetTextNotSendEdited(script->GetContent());
}

void XWindowTypeEditView::OnDefScriptNameChanged(const QString& text)
{
    XWindowTypeScriptEntity* script = GetCurrentScript();
    if (!script || script->GetName() == text)
        return;
    scriptCombo->setItemText(scriptCombo->currentIndex(), text);
    script->SetName(text);
    MarkScriptsUnsaved(true);
    Changed();
}

void XWindowTypeEditView::OnAddScriptBtnClicked(bool)
{
    const QString enterpriseId = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : GetEnterpriseId();
    auto* script = new XWindowTypeScriptEntity(enterpriseId, XLanguage::Tr(2));
    XInfo info;
    if (!qav::service::doorwindow::XWindowTypeScriptService::GetService().Save(script, false, info)) {
        delete script;
        info.SetError();
        Report(info);
        return;
    }
    scriptList.append(script);
    scriptCombo->addItem(script->GetName(), script->GetId());
    scriptCombo->setCurrentIndex(scriptCombo->count() - 1);
    scriptEdit->SetTextNotSendEdited(script->GetContent());
    MarkScriptsUnsaved(true);
    OnDefScriptActivated();
}

void XWindowTypeEditView::OnDelScriptBtnClicked(bool)
{
    int live = 0;
    for (XWindowTypeScriptEntity* script : scriptList)
        live += script->GetIsDelEntityState() ? 0 : 1;
    XWindowTypeScriptEntity* current = GetCurrentScript();
    if (live <= 1 || !current) {
        Report(XLanguage::Tr(1092));
        return;
    }
    current->SetEntityState(3);
    scriptCombo->removeItem(scriptCombo->currentIndex());
    for (XWindowTypeScriptEntity* script : scriptList) {
        if (script->GetIsDelEntityState())
            continue;
        scriptCombo->setCurrentIndex(scriptCombo->findData(script->GetId()));
        scriptEdit->SetTextNotSendEdited(script->GetContent());
        break;
    }
    MarkScriptsUnsaved(true);
    Changed();
    OnDefScriptActivated();
}

void XWindowTypeEditView::OnWindowTypeScriptContentEdited(const QVariant& value)
{
    if (XWindowTypeScriptEntity* script = GetCurrentScript())
        script->SetContent(value.toString());
    MarkScriptsUnsaved(true);
    // Unsaved script text is covered by the close question of the view dock.
    Changed();
}

bool XWindowTypeEditView::SaveScripts()
{
    QList<qav::core::XBaseEntity*> logged(scriptList.begin(), scriptList.end());
    qav::service::ui::XUsersLogService::GetService().Info(logged);
    XInfo info;
    if (!qav::service::doorwindow::XWindowTypeScriptService::GetService().SaveList(scriptList, false, info)) {
        // The marker stays: the scripts are not stored.
        info.SetError();
        Report(info);
        return false;
    }
    MarkScriptsUnsaved(false);
    return true;
}

void XWindowTypeEditView::OnSaveScriptBtnClicked(bool)
{
    SaveScripts();
}

void XWindowTypeEditView::OnReplaceScriptBtnClicked(bool)
{
    replaceDialog->show();
}

void XWindowTypeEditView::OnRefreshScriptBtnClicked(bool)
{
    designWidget->RefreshScript();
}

void XWindowTypeEditView::OnWindowTypeScriptFind(const QString& text)
{
    scriptEdit->FindKey(text);
}

void XWindowTypeEditView::OnWindowTypeScriptReplace(const QString& find, const QString& replacement)
{
    scriptEdit->ReplaceKey(find, replacement);
}

QLabel* XWindowTypeEditView::DefaultTypeLabel(int row) const
{
    QLabel* const labels[] = {lineTypeLabel, slabTypeLabel, partsTypeLabel, glueTypeLabel};
    return labels[qBound(0, row, 3)];
}

void XWindowTypeEditView::ApplyDefaultMaterialTypes()
{
    auto& config = qav::service::ui::XUiConfigService::GetService();
    for (int row = 0; row < 4; ++row) {
        const XDefaultTypeRow& data = DEFAULT_TYPE_ROWS[row];
        XMaterialTypeEntity* type = FindType(config.GetStrVal(data.setting));
        if (!type)
            continue;
        (designWidget->*data.setter)(type->Clone());
        DefaultTypeLabel(row)->setText(XLanguage::Tr(data.caption) + QStringLiteral(":") + type->GetName()
                                       + QStringLiteral("(") + type->GetTitle() + QStringLiteral(")"));
    }
}

void XWindowTypeEditView::OnDefMaterialGroupBtnClicked(int row)
{
    const XDefaultTypeRow& data = DEFAULT_TYPE_ROWS[qBound(0, row, 3)];
    const QList<XMaterialTypeEntity*> types =
        qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetMaterialTypeList() : QList<XMaterialTypeEntity*>();
    qav::ui::dialog::XSelectMaterialTypeDialog dialog(types, data.kind, this);
    if (qav::ui::custom::XModalHook::Exec(&dialog) != QDialog::Accepted)
        return;
    XMaterialTypeEntity* type = FindType(dialog.GetSelectedMaterialTypeId());
    if (!type) {
        Report(XLanguage::Tr(10067));
        return;
    }
    DefaultTypeLabel(row)->setText(XLanguage::Tr(data.caption) + QStringLiteral(":") + type->GetName()
                                   + QStringLiteral("(") + type->GetTitle() + QStringLiteral(")"));
    (designWidget->*data.setter)(type->Clone());
    qav::service::ui::XUiConfigService::GetService().SetVal(data.setting, type->GetId());
    Report(XLanguage::Tr(305));
}

} // namespace qav::ui::view
