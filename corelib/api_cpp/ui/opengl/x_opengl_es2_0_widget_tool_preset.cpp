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

// What a preset changed, and only that: the outline's columns that it changed (its fill and
// whether it is shown among them) and its live points, the size parameters it took out of use,
// the formulas that are not the script's that it took away or wrote, and the area and size-text
// formulas. The dividers it dropped and the parameters it made are entities of its undo group;
// the dividers' position parameters and formulas follow the live dividers. Undo and redo take each
// change to the other side only while it is as the last step left it: a formula, parameter or
// formula text that the user added or changed since stays as the user left it, and the change
// stays the user's from then on. Only in use or not is given back, never a stored state: a save
// between the preset and its undo has stored some of them.
struct XOpenglEs20Widget::XPresetRecord
{
    using XFormula = XWindowTypeEntity::XWT_Formula;
    struct XFormulaChange
    {
        XFormula formula; // as the preset took it away or wrote it
        bool written = false; // written by the preset (else taken away)
        bool live = true;
    };
    struct XDroppedParam
    {
        QPointer<XWindowTypeParamEntity> param;
        QString name;
        double value = 0;
        QString remark;
        bool live = true;
    };
    struct XTextChange
    {
        QString before;
        QString after;
        bool live = true;
    };
    struct XOutlineState
    {
        XMap<QString, QVariant> columns;
        QVector<QVector4D> points;
    };

    int operation = -1;
    QVector<XBaseEntity*> group; // the undo group it belongs to, to know it is still that group
    QPointer<XPolylineEntity> outline;
    XOutlineState outlineBefore;
    XOutlineState outlineAfter;
    QVector<XDroppedParam> droppedParams;
    QVector<XFormulaChange> formulas; // in the order of the list they were taken from or written to
    // The formula ids in list order as the last step found them before it took formulas away:
    // where the formulas that go back to that side find their neighbours again.
    QStringList orderBefore;
    QStringList orderAfter;
    XTextChange area;
    XTextChange specs;

    static XOutlineState TakeOutline(XPolylineEntity* outline)
    {
        XOutlineState state;
        for (const QString& column : outline->GetMappingProperties())
            state.columns.Append(column, outline->property(column.toLatin1().constData()));
        for (XPolylinePointEntity* point : outline->GetPointVector())
            state.points.append(QVector4D(point->GetBasePoint(), float(point->GetArchHeight())));
        return state;
    }
    static QVector<XFormula> OwnFormulas(const XWindowTypeEntity* windowType)
    {
        QVector<XFormula> own;
        for (const XFormula& formula : windowType->GetFormulaVector())
            if (!formula.script)
                own.append(formula);
        return own;
    }
    static QStringList Ids(const QVector<XFormula>& list)
    {
        QStringList ids;
        for (const XFormula& formula : list)
            ids.append(formula.id);
        return ids;
    }
    static int IndexOf(const QVector<XFormula>& list, const QString& id)
    {
        for (int i = 0; i < list.size(); ++i)
            if (list.at(i).id == id)
                return i;
        return -1;
    }

    // What the preset has done, from the window type and its outline before it and now.
    void Record(const QVector<XFormula>& formulasBefore, const QVector<QPointer<XWindowTypeParamEntity>>& sizesBefore,
                const QString& areaBefore, const QString& specsBefore, XWindowTypeEntity* windowType)
    {
        // Only the columns the preset changed go back and forth.
        const XOutlineState now = TakeOutline(outline);
        XMap<QString, QVariant> changedBefore;
        for (int i = 0; i < now.columns.Size(); ++i) {
            const QString& column = now.columns.GetKeys().at(i);
            const QVariant& value = now.columns.GetValues().at(i);
            if (outlineBefore.columns.Value(column) == value)
                continue;
            changedBefore.Append(column, outlineBefore.columns.Value(column));
            outlineAfter.columns.Append(column, value);
        }
        outlineBefore.columns = changedBefore;
        outlineAfter.points = now.points;

        for (XWindowTypeParamEntity* param : sizesBefore)
            if (param && param->GetIsDelEntityState())
                droppedParams.append({param, param->GetName(), param->GetDefVal(), param->GetRemark(), true});

        const QVector<XFormula> formulasAfter = OwnFormulas(windowType);
        for (const XFormula& formula : formulasBefore)
            if (IndexOf(formulasAfter, formula.id) < 0)
                formulas.append({formula, false, true});
        for (const XFormula& formula : formulasAfter)
            if (IndexOf(formulasBefore, formula.id) < 0)
                formulas.append({formula, true, true});
        orderBefore = Ids(formulasBefore);
        area = {areaBefore, windowType->GetAreaFormula(), true};
        specs = {specsBefore, windowType->GetSpecsFormula(), true};
    }

    // Takes the preset's changes to the side after it (redo) or back to the side before it (undo).
    void Step(bool toAfter, XWindowTypeEntity* windowType)
    {
        for (XDroppedParam& dropped : droppedParams) {
            XWindowTypeParamEntity* param = dropped.param;
            // Out of use after the preset: undo finds it so, redo finds it in use as it was.
            const bool asLeft = param && param->GetIsDelEntityState() != toAfter && param->GetName() == dropped.name
                                && param->GetDefVal() == dropped.value && param->GetRemark() == dropped.remark;
            dropped.live = dropped.live && asLeft;
            if (!dropped.live)
                continue;
            if (toAfter)
                param->SetEntityDel();
            else
                param->SetEntityNew();
        }
        StepFormulas(toAfter, windowType);
        StepText(area, toAfter, windowType->GetAreaFormula(), [windowType](const QString& text) { windowType->SetAreaFormula(text); });
        StepText(specs, toAfter, windowType->GetSpecsFormula(), [windowType](const QString& text) { windowType->SetSpecsFormula(text); });
        const XOutlineState& state = toAfter ? outlineAfter : outlineBefore;
        XInfo scratch;
        static_cast<XBaseEntity*>(outline)->SetPropertyVal(state.columns, scratch);
        outline->UpdatePointList(toAfter ? outlineAfter.points : outlineBefore.points);
        outline->SetUpdateFormePostRegion(true);
    }

    template <typename Set>
    static void StepText(XTextChange& change, bool toAfter, const QString& current, Set set)
    {
        change.live = change.live && current == (toAfter ? change.before : change.after);
        if (change.live)
            set(toAfter ? change.after : change.before);
    }

    // The formulas of the other side go, those of this side come back beside the neighbours they
    // had in the list when they went; the script's formulas stay where they are.
    void StepFormulas(bool toAfter, XWindowTypeEntity* windowType)
    {
        QVector<XFormula> list = windowType->GetFormulaVector();
        (toAfter ? orderBefore : orderAfter) = Ids(list);
        bool changed = false;
        for (XFormulaChange& change : formulas) {
            if (!change.live || change.written == toAfter)
                continue;
            const int at = IndexOf(list, change.formula.id);
            change.live = at >= 0 && list.at(at).formula == change.formula.formula
                          && list.at(at).remark == change.formula.remark && !list.at(at).script;
            if (!change.live)
                continue;
            list.remove(at);
            changed = true;
        }
        const QStringList& order = toAfter ? orderAfter : orderBefore;
        QVector<XFormulaChange*> coming;
        for (XFormulaChange& change : formulas)
            if (change.live && change.written == toAfter)
                coming.append(&change);
        std::stable_sort(coming.begin(), coming.end(), [&order](const XFormulaChange* a, const XFormulaChange* b) {
            return order.indexOf(a->formula.id) < order.indexOf(b->formula.id);
        });
        for (XFormulaChange* change : qAsConst(coming)) {
            if (IndexOf(list, change->formula.id) >= 0) {
                change->live = false;
                continue;
            }
            list.insert(PlaceFor(change->formula.id, order, list), change->formula);
            changed = true;
        }
        if (!changed)
            return;
        QList<QVariant> ids;
        for (const XFormula& formula : windowType->GetFormulaVector())
            ids.append(formula.id);
        windowType->RemoveFormula(ids);
        for (const XFormula& formula : qAsConst(list))
            windowType->AppendFormula(formula);
    }

    // Where a formula goes back into the list: behind the nearest formula before it in `order`
    // that the list holds, else in front of the nearest one after it, else at the end.
    static int PlaceFor(const QString& id, const QStringList& order, const QVector<XFormula>& list)
    {
        const int at = order.indexOf(id);
        for (int i = at - 1; at >= 0 && i >= 0; --i) {
            const int found = IndexOf(list, order.at(i));
            if (found >= 0)
                return found + 1;
        }
        for (int i = at + 1; at >= 0 && i < order.size(); ++i) {
            const int found = IndexOf(list, order.at(i));
            if (found >= 0)
                return found;
        }
        return list.size();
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
    record->outlineBefore = XPresetRecord::TakeOutline(outline);
    const QVector<XPresetRecord::XFormula> formulasBefore = XPresetRecord::OwnFormulas(windowType);
    const QString areaBefore = windowType->GetAreaFormula();
    const QString specsBefore = windowType->GetSpecsFormula();
    QVector<QPointer<XWindowTypeParamEntity>> sizesBefore;
    for (XWindowTypeParamEntity* param : windowType->GetParamList())
        if (param->IsSize() && !param->GetIsDelEntityState())
            sizesBefore.append(param);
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
    record->Record(formulasBefore, sizesBefore, areaBefore, specsBefore, windowType);
    presetHistory.push_back(record);
}

void XOpenglEs20Widget::RestorePreset(int operation, bool after)
{
    for (const std::shared_ptr<XPresetRecord>& record : presetHistory) {
        if (record->operation != operation || !record->outline || !windowType)
            continue;
        record->Step(after, windowType);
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
