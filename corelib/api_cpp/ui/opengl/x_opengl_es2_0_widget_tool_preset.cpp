// The window design view's parametric outline presets: rectangle, right triangle, trapezoid,
// semicircle, circle and arch-top rectangle. Each reshapes the window type's outline, creates the
// size parameters with their defaults, binds the outline's points to them by formulas, sets the
// area and size-text formulas, re-runs the outline's script and evaluates the window type.
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"

namespace qav::ui::custom {

using namespace qav::core;
using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XWindowTypeParamEntity;

namespace {

struct XPresetParam
{
    const char* name;
    double value;
    int remark; // language id of the parameter's remark
};

struct XPresetShape
{
    void (XPolylineEntity::*init)();
    std::vector<XPresetParam> params;
    std::vector<const char*> formulas; // point formulas after the outline's name; sort = position + 1
    const char* areaFormula;
    const char* specsFormula;
    bool paramsInUndoGroup; // the size parameters are undone with the outline
};

// Remarks: 210 width, 211 height, 100 radius. The defaults put the points where the outline's own
// preset puts them, so the first evaluation does not move them.
const XPresetShape& Shape(int shape)
{
    static const XPresetShape shapes[] = {
        {&XPolylineEntity::InitRect,
         {{"W", 1500, 210}, {"H", 1500, 211}},
         {".x1=W", ".x2=W", ".y2=H", ".y3=H"},
         "W*H/1000000", "W*H", true},
        {&XPolylineEntity::InitTriangle,
         {{"W", 1500, 210}, {"H", 1000, 211}},
         {".x1=W", ".y2=H"},
         "W*H/2/1000000", "Rt△W*H", false},
        {&XPolylineEntity::InitTrapezoid,
         {{"W", 1500, 210}, {"HR", 1500, 211}, {"HL", 1800, 211}},
         {".x1=W", ".x2=W", ".y2=HR", ".y3=HL"},
         "(HR+HL)*W/2/1000000", "W*(HR/HL)", false},
        {&XPolylineEntity::InitSemicircle,
         {{"W", 1500, 210}, {"H", 500, 211}},
         {".x1=W", ".ah1=H"},
         "f_aa(W,H)/1000000", "W*H", false},
        {&XPolylineEntity::InitCircular,
         {{"R", 750, 100}},
         {".y0=R", ".ah0=R", ".x1=R*2", ".y1=R", ".ah1=R"},
         "C_PI*R*R/1000000", "r=R", false},
        // H is the total height and HL the height of the straight sides: the outline's preset has
        // sides of 1500 under an arch of 500.
        {&XPolylineEntity::InitCircularSquare,
         {{"W", 1500, 210}, {"H", 2000, 211}, {"HL", 1500, 211}},
         {".x1=W", ".x2=W", ".y2=HL", ".y3=HL", ".ah2=H-HL"},
         "W*H/1000000", "W*H", true},
    };
    return shapes[shape];
}

enum XPresetIndex { Rect = 0, RightTriangle, Trapezoid, Semicircle, Circular, CircularSquare };

} // namespace

void XOpenglEs20Widget::ApplyOutlinePreset(int shapeIndex)
{
    if (!windowType)
        return;
    const XPresetShape& shape = Shape(shapeIndex);
    const bool outlineExisted = !windowType->GetWtPolyline(false).isEmpty();
    XPolylineEntity* outline = windowType->GetWtPolyline(true).value(0);
    if (!outline)
        return;
    (outline->*shape.init)();
    windowType->SetParamObsoleteByProperty();

    // Undo takes back what the preset created. An outline that was there before only changed its
    // shape: undoing must not mark it deleted, or the next save would delete its stored row.
    QVector<XBaseEntity*> group;
    if (!outlineExisted)
        group.append(outline);
    for (const XPresetParam& p : shape.params) {
        auto* param = new XWindowTypeParamEntity(windowType->GetId(), QString::fromUtf8(p.name), p.value,
                                                 XLanguage::Tr(p.remark));
        if (!windowType->AppendParam(param)) {
            delete param;
            continue;
        }
        if (shape.paramsInUndoGroup)
            group.append(param);
    }
    int sort = 0;
    for (const char* suffix : shape.formulas) {
        ++sort;
        const QString text = outline->GetName() + QString::fromUtf8(suffix);
        if (!windowType->ContainsFormula(text, false))
            windowType->AppendFormula(text, false, sort);
    }
    windowType->SetAreaFormula(QString::fromUtf8(shape.areaFormula));
    windowType->SetSpecsFormula(QString::fromUtf8(shape.specsFormula));

    RefreshPolylineScriptAndEvaluate(outline);

    emit OnChanged();
    emit SendEdit();
    emit SendFormulaAndParamRefresh();
    UpdateBuffer();

    if (group.isEmpty())
        return;
    for (XBaseEntity* entity : qAsConst(group))
        entity->AddGiveUpAndRedo(1);
    DropUnreachableDeleteRecords(true);
    AddOperation(group);
}

void XOpenglEs20Widget::BeginCreateRectByPolyline()
{
    X_LOG_DEBUG << QStringLiteral("创建过程：创建多边形");
    ApplyOutlinePreset(Rect);
}

void XOpenglEs20Widget::BeginCreateRightTriangleByPolyline() { ApplyOutlinePreset(RightTriangle); }

void XOpenglEs20Widget::BeginCreateTrapezoidByPolyline() { ApplyOutlinePreset(Trapezoid); }

void XOpenglEs20Widget::BeginCreateSemicircleByPolyline() { ApplyOutlinePreset(Semicircle); }

void XOpenglEs20Widget::BeginCreateCircularByPolyline() { ApplyOutlinePreset(Circular); }

void XOpenglEs20Widget::BeginCreateCircularSquareByPolyline() { ApplyOutlinePreset(CircularSquare); }

} // namespace qav::ui::custom
