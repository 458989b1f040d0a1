// The window design view's parametric outline presets: rectangle, right triangle, trapezoid,
// semicircle, circle and arch-top rectangle. Each reshapes the window type's outline, creates the
// size parameters with their defaults, binds the outline's points to them by formulas, sets the
// area and size-text formulas, re-runs the outline's script and evaluates the window type. A
// preset replaces what the preset before it made, and undo gives that back.
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include <QPointer>
#include <algorithm>

namespace qav::ui::custom {

using namespace qav::core;
using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XPolylinePointEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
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
};

// Remarks: 210 width, 211 height, 100 radius. The defaults put the points where the outline's own
// preset puts them, so the first evaluation does not move them. Every parameter is one of the
// window's sizes (XWindowTypeParamEntity::SizeNames), which the evaluation wants larger than 0.
const XPresetShape& Shape(int shape)
{
    static const XPresetShape shapes[] = {
        {&XPolylineEntity::InitRect,
         {{"W", 1500, 210}, {"H", 1500, 211}},
         {".x1=W", ".x2=W", ".y2=H", ".y3=H"},
         "W*H/1000000", "W*H"},
        {&XPolylineEntity::InitTriangle,
         {{"W", 1500, 210}, {"H", 1000, 211}},
         {".x1=W", ".y2=H"},
         "W*H/2/1000000", "Rt△W*H"},
        {&XPolylineEntity::InitTrapezoid,
         {{"W", 1500, 210}, {"HR", 1500, 211}, {"HL", 1800, 211}},
         {".x1=W", ".x2=W", ".y2=HR", ".y3=HL"},
         "(HR+HL)*W/2/1000000", "W*(HR/HL)"},
        {&XPolylineEntity::InitSemicircle,
         {{"W", 1500, 210}, {"H", 500, 211}},
         {".x1=W", ".ah1=H"},
         "f_aa(W,H)/1000000", "W*H"},
        {&XPolylineEntity::InitCircular,
         {{"R", 750, 100}},
         {".y0=R", ".ah0=R", ".x1=R*2", ".y1=R", ".ah1=R"},
         "C_PI*R*R/1000000", "r=R"},
        // H is the total height and HL the height of the straight sides: the outline's preset has
        // sides of 1500 under an arch of 500.
        {&XPolylineEntity::InitCircularSquare,
         {{"W", 1500, 210}, {"H", 2000, 211}, {"HL", 1500, 211}},
         {".x1=W", ".x2=W", ".y2=HL", ".y3=HL", ".ah2=H-HL"},
         "W*H/1000000", "W*H"},
    };
    return shapes[shape];
}

enum XPresetIndex { Rect = 0, RightTriangle, Trapezoid, Semicircle, Circular, CircularSquare };
constexpr int SHAPE_COUNT = 6;

// The parameters a preset takes away from an outline: the window's sizes and the position
// parameters of the outline's dividers (W0 of "po0.sep_i0.value=W0").
bool IsOutlineParam(const XWindowTypeParamEntity* param, const XPolylineEntity* outline)
{
    return param->IsSize() || param->GetPolylineId() == outline->GetId();
}

// The point formulas any preset writes for this outline.
QSet<QString> PresetFormulaTexts(const QString& outlineName)
{
    QSet<QString> texts;
    for (int shape = 0; shape < SHAPE_COUNT; ++shape) {
        for (const char* suffix : Shape(shape).formulas)
            texts.insert(outlineName + QString::fromUtf8(suffix));
    }
    return texts;
}

} // namespace

// What a preset changes, as it was at one moment: every stored column of the outline (its fill
// and whether it is shown among them), its live points (x, y, z and arch height), the size and
// divider position parameters and whether each was in use, the formulas that are not the
// script's, and the area and size-text formulas. The dividers themselves are entities of the
// preset's undo group. Only in use or not is given back, never a stored state: a save between
// the preset and its undo has stored some of them.
struct XOpenglEs20Widget::XPresetRecord
{
    struct XState
    {
        XMap<QString, QVariant> columns;
        QVector<QVector4D> points;
        QVector<QPair<QPointer<XWindowTypeParamEntity>, bool>> params; // the parameter, in use
        QVector<XWindowTypeEntity::XWT_Formula> formulas;
        QString areaFormula;
        QString specsFormula;
    };
    int operation = -1;
    QVector<XBaseEntity*> group; // the undo group it belongs to, to know it is still that group
    QPointer<XPolylineEntity> outline;
    XState before;
    XState after;

    static XState Take(XWindowTypeEntity* windowType, XPolylineEntity* outline)
    {
        XState state;
        for (const QString& column : outline->GetMappingProperties())
            state.columns.Append(column, outline->property(column.toLatin1().constData()));
        for (XPolylinePointEntity* point : outline->GetPointVector())
            state.points.append(QVector4D(point->GetBasePoint(), float(point->GetArchHeight())));
        for (XWindowTypeParamEntity* param : windowType->GetParamList())
            if (IsOutlineParam(param, outline))
                state.params.append({param, !param->GetIsDelEntityState()});
        for (const XWindowTypeEntity::XWT_Formula& formula : windowType->GetFormulaVector())
            if (!formula.script)
                state.formulas.append(formula);
        state.areaFormula = windowType->GetAreaFormula();
        state.specsFormula = windowType->GetSpecsFormula();
        return state;
    }
    static void Put(const XState& state, XWindowTypeEntity* windowType, XPolylineEntity* outline)
    {
        // Parameters that the state does not know were made after it: they go.
        for (XWindowTypeParamEntity* param : windowType->GetParamList()) {
            if (!IsOutlineParam(param, outline))
                continue;
            const bool known = std::any_of(state.params.begin(), state.params.end(),
                                           [param](const auto& kept) { return kept.first == param; });
            if (!known)
                param->SetEntityDel();
        }
        for (const auto& kept : state.params) {
            if (!kept.first || kept.first->GetIsDelEntityState() != kept.second)
                continue;
            if (kept.second)
                kept.first->SetEntityNew();
            else
                kept.first->SetEntityDel();
        }
        QList<QVariant> ids;
        for (const XWindowTypeEntity::XWT_Formula& formula : windowType->GetFormulaVector())
            if (!formula.script)
                ids.append(formula.id);
        windowType->RemoveFormula(ids);
        for (const XWindowTypeEntity::XWT_Formula& formula : state.formulas)
            windowType->AppendFormula(formula);
        windowType->SetAreaFormula(state.areaFormula);
        windowType->SetSpecsFormula(state.specsFormula);
        // Columns that did not change are left alone (equal values are skipped).
        XInfo scratch;
        static_cast<XBaseEntity*>(outline)->SetPropertyVal(state.columns, scratch);
        outline->UpdatePointList(state.points);
        outline->SetUpdateFormePostRegion(true);
    }
};

void XOpenglEs20Widget::ApplyOutlinePreset(int shapeIndex)
{
    if (!windowType)
        return;
    const XPresetShape& shape = Shape(shapeIndex);
    const bool outlineExisted = !windowType->GetWtPolyline(false).isEmpty();
    XPolylineEntity* outline = windowType->GetWtPolyline(true).value(0);
    if (!outline)
        return;
    // A preset drops the dividers of the design: the user says so first (确认 or 取消).
    const QVector<qav::entity::doorwindow::XPolylineSepEntity*>& seps = outline->GetSepList();
    const bool divided = std::any_of(seps.begin(), seps.end(), [](const auto* sep) { return !sep->GetIsDelEntityState(); });
    if (divided && !ConfirmResetAllData(XLanguageContentType(1182)))
        return;
    auto record = std::make_shared<XPresetRecord>();
    record->outline = outline;
    record->before = XPresetRecord::Take(windowType, outline);
    // The new shape has no dividers. Those of the shape before are marked deleted and stay on the
    // outline (a never-saved one would otherwise be freed by the new shape), so that undo gives
    // them back with their region types; they join the preset's undo group.
    QVector<XBaseEntity*> group;
    for (qav::entity::doorwindow::XPolylineSepEntity* sep : outline->GetSepList()) {
        if (sep->GetIsDelEntityState())
            continue;
        sep->SetEntityDel();
        sep->AddGiveUpAndRedo(4);
        group.append(sep);
    }
    (outline->*shape.init)();
    // The size and divider parameters of the shape before stay in the list, marked deleted, so
    // that undo can give them back (a new parameter would otherwise be freed here).
    for (XWindowTypeParamEntity* param : windowType->GetParamList())
        if (IsOutlineParam(param, outline))
            param->SetEntityDel();
    windowType->SetParamObsoleteByProperty();
    // The point formulas of the preset before go too, also those that name a parameter inside an
    // expression ("po0.x1=R*2"): left behind they would name a parameter that is gone.
    const QSet<QString> presetTexts = PresetFormulaTexts(outline->GetName());
    QList<QVariant> stale;
    for (const XWindowTypeEntity::XWT_Formula& formula : windowType->GetFormulaVector())
        if (!formula.script && presetTexts.contains(formula.formula))
            stale.append(formula.id);
    windowType->RemoveFormula(stale);

    // Undo takes back what the preset created. An outline that was there before only changed its
    // shape: undoing must not mark it deleted, or the next save would delete its stored row.
    if (!outlineExisted)
        group.append(outline);
    for (const XPresetParam& p : shape.params) {
        auto* param = new XWindowTypeParamEntity(windowType->GetId(), QString::fromUtf8(p.name), p.value,
                                                 XLanguage::Tr(p.remark));
        if (!windowType->AppendParam(param)) {
            delete param;
            continue;
        }
        // Every preset is one undo step, also on an outline that was there before.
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
        if (!qobject_cast<qav::entity::doorwindow::XPolylineSepEntity*>(entity))
            entity->AddGiveUpAndRedo(1);
    DropUnreachableDeleteRecords(true);
    AddOperation(group);
    record->operation = operationIndex;
    record->group = group;
    record->after = XPresetRecord::Take(windowType, outline);
    presetHistory.push_back(record);
}

void XOpenglEs20Widget::RestorePreset(int operation, bool after)
{
    for (const std::shared_ptr<XPresetRecord>& record : presetHistory) {
        if (record->operation != operation || !record->outline || !windowType)
            continue;
        XPresetRecord::Put(after ? record->after : record->before, windowType, record->outline);
        // The dividers that the step took away or gave back decide their position parameters and
        // formulas, as after a divider's own step: those the record kept may be gone since (a
        // never-saved parameter is freed when its divider is undone).
        windowType->UpdatePostWtp();
        // An outline the undo took away keeps nothing the script built on it.
        if (record->outline->GetIsDelEntityState())
            windowType->SetMaterialFormulaSemiFinishedObsoleteByPolyline();
        else
            RefreshPolylineScriptAndEvaluate(record->outline);
    }
}

bool XOpenglEs20Widget::IsPresetOperation(int operation) const
{
    return std::any_of(presetHistory.begin(), presetHistory.end(),
                       [operation](const std::shared_ptr<XPresetRecord>& record) { return record->operation == operation; });
}

void XOpenglEs20Widget::DropUnreachablePresetRecords(bool beforeNewGroup)
{
    auto stale = [this, beforeNewGroup](const std::shared_ptr<XPresetRecord>& record) {
        if (record->operation < 0 || record->operation >= operationList.size())
            return true;
        if (beforeNewGroup && record->operation > operationIndex)
            return true;
        const auto& group = operationList.at(record->operation);
        if (group.size() != record->group.size())
            return true;
        for (int i = 0; i < group.size(); ++i)
            if (group.at(i).data() != record->group.at(i))
                return true;
        return false;
    };
    presetHistory.erase(std::remove_if(presetHistory.begin(), presetHistory.end(), stale), presetHistory.end());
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
