// The editor operations: command types of the drawing groups turned into interaction states of the
// OpenGL editor of the current view.
#include "api_cpp/other/x_opengl_state.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/view/doorwindow/x_door_window_model_perspective_view.h"
#include "ui/view/doorwindow/x_window_type_edit_view.h"
#include "ui/view/material/x_material_model_data_view.h"
#include "ui/view/material/x_material_section_view.h"
#include "ui/x_main_window.h"
#include <QHash>

namespace qav::core {

namespace {
// The types of the editor operations: 304 to 366 (as far as no other family takes them), 424 and
// the light toggle 10010.
bool IsEditorOperation(XCommandType type)
{
    // Both ends of the range count: 304 and 366 pass, 303 and 367 do not. 424 is tested on its own
    // because the section table skips it, so it never gets caught there first.
    return (type >= 304 && type <= 366) || type == 424 || type == 10010;
}

// The section operations and the code each hands to a current section view.
const QHash<int, int>& SectionCodes()
{
    // Built once, on the first call, and handed out by reference. BeginEditorOperation compares an
    // iterator from one call with the end from another, which holds only because both calls return
    // the same table.
    static const QHash<int, int> codes{{411, ImportDxf}, {412, CreatePolyline}, {413, Select},
                                       {414, CancelSelect}, {416, Move}, {417, Rotate},
                                       {418, GiveUp}, {419, Redo}, {420, InsertPoint},
                                       {422, BreakSegment}, {425, ReversePoints}, {426, NeutralAxisPoint}};
    return codes;
}
} // namespace

// Turns a command type into the code the views understand. Six types are toggles whose code
// depends on "isChecked"; the others have one fixed code. So 326 gives EditMaterialOn or
// EditMaterialOff, while 313 gives CreateLine whatever the parameters say.
int XCommandAnalyzing::ViewStateCode(XCommandType type, const QMap<QString, QVariant>& params)
{
    const bool checked = params.value(QStringLiteral("isChecked")).toBool(); // missing: false
    switch (type) {
    case 304: return checked ? ShowPelNameOn : ShowPelNameOff;
    case 326: return checked ? EditMaterialOn : EditMaterialOff;
    case 328: return checked ? ReservedToggleAOn : ReservedToggleAOff;
    case 338: return checked ? RedrawOn : RedrawOff;
    case 360: return checked ? ReservedToggleBOn : ReservedToggleBOff;
    case 10010: return checked ? LightOn : LightOff;
    default: break;
    }
    // The toggles have returned by now and have no entry here. A state may also be reached from a
    // section type under another number: Move is 343 here and 416 in the section table.
    static const QHash<int, int> codes{
        {307, CreatePartsMaterial},  {308, CreateGlueMaterial},
        {309, Retired55},            {310, Retired56},
        {311, Retired57},            {312, CreateLineMaterial},
        {313, CreateLine},           {314, CreateRect},
        {315, CreateArc},            {316, CreatePolyline},
        {317, CreateHPost},          {318, CreateVPost},
        {319, CreateSlabMaterial},   {320, TagLine},
        {321, TagAlign},             {322, TagAngle},
        {323, TagArcLength},         {324, TagRadius},
        {325, TagDiam},              {330, PolylineToSlab},
        {331, ParallelFrontView},    {332, PerspectiveFrontView},
        {333, DynamicObservation},   {334, TopLeftView},
        {335, TopRightView},         {336, TopLeftPerspectiveView},
        {337, TopRightPerspectiveView}, {339, GiveUp},
        {340, Redo},                 {341, VerticalView},
        {342, SideView},             {343, Move},
        {344, Rotate},               {345, ImportDxf},
        {346, CreateRectByPolyline}, {347, CreateHPostByPolyline},
        {348, CreateVPostByPolyline}, {351, CreateRightTriangleByPolyline},
        {352, CreateTrapezoidByPolyline}, {353, CreateSemicircleByPolyline},
        {354, CreateCircularSquareByPolyline}, {355, CreateCircularByPolyline},
        {356, PolylineToWindowType}, {357, Select},
        {358, CancelSelect},         {363, SectionPreview},
        {364, RefreshFormula},       {365, CreateCurve},
        {366, GenerateVideo},        {424, InsertPoint}};
    // An accepted type without an entry, such as 305 or 349, gives None, which ViewStateSwitch
    // hands to the view like any other code.
    return codes.value(type, None);
}

// Returns true when the current view is of a kind that takes state codes. That says the code was
// delivered, not that the view changed anything.
bool XCommandAnalyzing::ViewStateSwitch(XCommandOrigin origin, XCommandType type,
                                        const QMap<QString, QVariant>& params, XInfo& info)
{
    Q_UNUSED(origin);
    qav::ui::view::XBaseView* view = mainWindow->GetViewDockwidget()->GetCurrentView();
    if (!view) {
        info.Append(10134);
        return false;
    }
    const int code = ViewStateCode(type, params);
    // qobject_cast gives null for a view of another class, so the three tests act as a choice by
    // view type and the first match ends the search.
    if (auto* editor = qobject_cast<qav::ui::view::XWindowTypeEditView*>(view)) {
        editor->StateSwitch(code);
        return true;
    }
    if (auto* model = qobject_cast<qav::ui::view::XMaterialModelDataView*>(view)) {
        // This view takes the enum where the other two take the plain integer, hence the cast.
        model->StateSwitch(static_cast<XOpenGLState>(code));
        return true;
    }
    if (auto* perspective = qobject_cast<qav::ui::view::XDoorWindowModelPerspectiveView*>(view)) {
        perspective->StateSwitch(code);
        return true;
    }
    info.Append(10134);
    return false;
}

// The result tells whether the type belongs to this family, not whether it worked. Success is
// reported through command.isDone, so a caller must not read true as done.
bool XCommandAnalyzing::BeginEditorOperation(XCommand& command)
{
    const auto section = SectionCodes().constFind(command.type);
    if (section != SectionCodes().constEnd()) {
        // Only a current section view takes them; otherwise nothing happens, silently, and a
        // section operation never counts as a done command.
        if (auto* view = qobject_cast<qav::ui::view::XMaterialSectionView*>(
                mainWindow->GetViewDockwidget()->GetCurrentView()))
            view->StateSwitch(static_cast<XOpenGLState>(section.value()));
        return true;
    }
    if (!IsEditorOperation(command.type))
        return false;
    // With no suitable view isDone becomes false and 10134 is in command.info, yet the command
    // still counts as handled here.
    command.isDone = ViewStateSwitch(command.origin, command.type, command.params, command.info);
    return true;
}

} // namespace qav::core
