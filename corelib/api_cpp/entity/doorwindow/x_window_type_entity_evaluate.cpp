// A window type's evaluation: inputs by precedence, formulas in list order, animation data, nested
// models on a local thread pool, area and size texts ("specs").
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_propose_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_formula_source.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_param_value_entity.h"
#include "api_cpp/entity/produce/x_project_param_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/thread/x_wt_begin_property_runnable.h"
#include "api_cpp/tool/x_animation_function_tool.h"
#include "api_cpp/tool/x_data_type_tool.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/tool/x_inverse_polish_tool.h"
#include "api_cpp/tool/x_string_tool.h"
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace qav::entity::doorwindow {

using qav::core::XBaseEntity;
using qav::core::XInfo;
using qav::core::XInversePolishTool;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::produce::XProjectMaterialEntity;

namespace {

// Both constants are read by MarkEditor, so every place that offers the editor sends the same
// command with the same parameter key.
const qav::core::XCommandType EDITOR_COMMAND = 306;
const QString CUR_ENTITY_ID = QStringLiteral("curEntityId");
// The longest interval an animation formula may ask for; it also bounds the start and end times,
// so that neither the int conversion nor the frame list can be driven out of range by a formula.
const double MAX_ANIMATION_MS = qav::core::XAnimationFunctionTool::MAX_TIME_MS;

// Offers the window-type editor on this model with the message.
void MarkEditor(XInfo& info, const QString& id)
{
    // Failure paths call this again where they fail instead of relying on the call made when the
    // evaluation starts, because the message is cleared between formulas.
    info.SetCommandType(EDITOR_COMMAND);
    info.AppendParam(CUR_ENTITY_ID, id);
}

// The first entry of the list whose Qt property `name` equals `id` (both as variants).
template <typename T>
T* FindByProperty(const QList<T*>& list, const char* name, const QString& id)
{
    // The property is looked up by its text at run time. Renaming a Q_PROPERTY in an entity
    // therefore still compiles here and shows up only as "no entry found", which silently drops
    // that value from the precedence chain.
    const QVariant sought(id);
    for (T* entry : list) {
        if (entry && entry->property(name) == sought)
            return entry;
    }
    // Callers treat null as "no value of its own" and keep the value they already hold.
    return nullptr;
}

// Linear search that skips null entries and returns the first match, or null when the id is
// missing. Used for lists whose element type offers GetId(), so it needs no property lookup.
template <typename T>
T* FindById(const QList<T*>& list, const QString& id)
{
    for (T* entry : list) {
        if (entry && entry->GetId() == id)
            return entry;
    }
    return nullptr;
}

double TextToDouble(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

// The material parameters (`param_type` 0) of a type with the material's own values over the
// defaults, keyed "type.parameter".
template <typename Store>
void ForEachMaterialParam(const XMaterialTypeEntity* type, const XMaterialEntity* material, Store store)
{
    // `type` must not be null, whereas `material` may be: every parameter then takes its default
    // value.
    for (auto* param : type->GetMaterialParamList()) {
        if (!param || param->GetParamType() != 0)
            continue;
        const double value = TextToDouble(material ? param->GetValueTextOf(*material) : param->GetDefValue());
        // The caller decides where a value goes: UpdateFormulaParam writes it straight into the
        // formula table, GetFormulaMaterialParams collects it in a list. A type "Glass" with a
        // parameter "thick" gives the key "Glass.thick".
        store(type->GetName() + QLatin1Char('.') + param->GetName(), value);
    }
}

// Replaces every "{expression}" part by its value, then every variable name, longest first (names
// of equal length in name order), by its value. False with the message prepared when a part fails.
bool FillSpecification(QString& text, const QHash<QString, QVariant>& table, const QStringList& names,
                       const qav::core::XFormulaEntitySource& source, const QString& failure, XInfo& info)
{
    // Messages from splitting the text go into this throwaway object, so `info` receives only
    // those of the evaluation.
    XInfo scratch;
    const QVector<QString> parts = qav::core::XStringTool::GetSubVector(text, QStringLiteral("{"), QStringLiteral("}"), scratch);
    for (const QString& part : parts) {
        QVariant result;
        // The text is edited in place, so when a later part fails the message shows the earlier
        // parts already replaced by their values, and the caller's string is left half filled.
        if (!XInversePolishTool::BeginResult(part, table, source, result, info)) {
            info.Prepend(XInfo::LINE_BREAK);
            info.Prepend(failure + text);
            info.SetError();
            info.SetIsFunResult(false);
            return false;
        }
        // Replaces every occurrence at once; a part that appears twice is evaluated twice, but the
        // second replace finds nothing left. With W = 1200 and H = 1500, "{W-100}x{H}" becomes
        // "1100x1500".
        text.replace(QLatin1Char('{') + part + QLatin1Char('}'), result.toString());
    }
    // The order of `names` matters because this is plain text replacement. With W = 1200 and W1 =
    // 600, "W1xW" becomes "600x1200"; with W first it would become "12001x1200". The caller must
    // pass the names already sorted.
    for (const QString& name : names)
        text.replace(name, table.value(name).toString());
    return true;
}

// Why a formula's value cannot be the size it sets: a bar's length, or a pane's length or width,
// that comes out zero or negative (the window smaller than its frames, a sash smaller than its
// overlaps). The setters store the absolute value, as drags and mirrored shapes need, which would
// list a bar that cannot be cut; the evaluation refuses such a value instead. Empty when the
// target is no such size or the value is positive; a value that is no number is the setter's.
QString NonPositiveSize(const XWindowTypeEntity& windowType, const QString& target, const QVariant& value)
{
    // The test below covers both a target without a dot, such as "var_a" (-1), and one that starts
    // with a dot (0): neither names a placed entity.
    const int dot = target.indexOf(QLatin1Char('.'));
    if (dot <= 0)
        return QString();
    const QString property = target.mid(dot + 1);
    // An unknown name needs no test of its own if the lookup gives null: both casts then fail,
    // `isSize` stays false and the target is left to the setter.
    const XBaseEntity* placed = windowType.GetSubByName(target.left(dot));
    bool isSize = false;
    if (qobject_cast<const XLineMaterialEntity*>(placed))
        isSize = property == QLatin1String("length") || property == QLatin1String("show_length");
    else if (qobject_cast<const XSlabMaterialEntity*>(placed))
        isSize = property == QLatin1String("length") || property == QLatin1String("width")
                 || property == QLatin1String("show_length") || property == QLatin1String("show_width");
    bool isNumber = false;
    const double size = value.toDouble(&isNumber);
    // The comparison is written as "size > 0 passes", so NaN, which compares false with
    // everything, falls through to the refusal along with zero and negative values.
    if (!isSize || !isNumber || size > 0)
        return QString();
    // FormatDouble is used only for finite values; otherwise the variant's own text is shown.
    return target.left(dot) + QStringLiteral("的") + property + QStringLiteral("计算为")
           + (std::isfinite(size) ? qav::core::XFormatTool::FormatDouble(size, 2) : value.toString())
           + QStringLiteral("，须大于0：尺寸容不下框料，或扇容不下搭接");
}

// Stores an evaluated animation time, refusing what cannot be a time of a bounded animation.
bool StoreTime(const QVariant& value, int& time)
{
    // The range is checked on the double, before the cast, because converting NaN or an
    // out-of-range double to int is undefined. A refused value leaves `time` unchanged; an
    // accepted one is cut to whole milliseconds, so 250.9 is stored as 250.
    const double ms = value.toDouble();
    if (!std::isfinite(ms) || ms < 0 || ms > MAX_ANIMATION_MS)
        return false;
    time = int(ms);
    return true;
}

} // namespace

// Runs the whole evaluation in a fixed order: outline regions, input values and size check,
// formulas, animation data, nested models, then area and specs. Each stage reads what the earlier
// ones stored, and the first failure ends the run with its reason in `info` and the result flag
// false. Assignments made before a failing formula are not rolled back.
void XWindowTypeEntity::BeginProperty(XInfo& info)
{
    X_LOG_DEBUG << QStringLiteral("计算模型属性--开始");
    X_LOG_DEBUG << QStringLiteral("创建过程：执行公式");
    // The message is opened as an error naming this model before any work starts, so the early
    // exits below need to append only their reason.
    info.Append(GetName());
    info.Append(qav::core::XLanguageContentType(508));
    info.Append(QStringLiteral(":"));
    info.SetError();
    MarkEditor(info, GetId());
    info.SetCommandTypeTitle(502);

    qav::entity::customer::XEnterpriseEntity* enterprise = GetParentByEnterprise();
    if (!enterprise) {
        X_LOG_INFO << QStringLiteral("获取企业实体失败");
        info.Append(QStringLiteral("程序异常退出，请查看日志"));
        info.SetIsFunResult(false);
        return;
    }
    // The same outlines are used again by the f_ed_r formulas, which divide the regions set up in
    // this loop; the loop therefore has to run before the formula list.
    const QVector<XPolylineEntity*> outlines = GetWtPolyline(false);
    for (XPolylineEntity* outline : outlines) {
        outline->ClearOffset();
        outline->InitFramePostRegion(info);
        if (!info.GetIsFunResult())
            return;
    }

    // The values the formulas read are gathered, and a size of zero or less is refused before any
    // formula runs: the model keeps what the last good size made of it.
    const QString badSize = GetSizeRefusal(info);
    // GetSizeRefusal does more than check: it also refills `formulaParams_`. Without that call the
    // formulas would read the table left by the previous evaluation.
    if (!badSize.isEmpty()) {
        info.Append(badSize);
        info.SetError();
        info.SetIsFunResult(false);
        return;
    }
    // One source serves the formulas as well as the area and spec texts, so these see the entity
    // values the formulas have just set. It must be invalidated when a formula renames an entity.
    XWindowTypeFormulaSource source(GetSubList(false, true));
    if (!EvaluateFormulaList(*enterprise, outlines, source, info))
        return;
    X_LOG_DEBUG << QStringLiteral("初始化动画参数");
    // The list is emptied and refilled by EvaluateFormulaList, and refilled only while animation
    // is started. In an ordinary evaluation it is empty and InitData is skipped.
    if (!animationTool_->GetFuntionParamterList().isEmpty() && !animationTool_->InitData(info)) {
        MarkEditor(info, GetId());
        info.SetIsFunResult(false);
        return;
    }
    // Nested models come after the formulas because their placement is read from properties that
    // formulas may set. When a nested model fails, area and specs are not evaluated.
    if (!EvaluateNestedModels(info) || !EvaluateAreaAndSpecs(source, info))
        return;
    // The message was opened as an error, so success has to empty the text and set the flag
    // explicitly.
    info.ClearInfo();
    info.SetIsFunResult(true);
    X_LOG_DEBUG << QStringLiteral("计算模型属性--结束");
}

// A size of zero or less would mirror the outline, and every length drawn from it would come out
// positive. The first such size in parameter order is named.
QString XWindowTypeEntity::GetSizeRefusal(XInfo& info)
{
    // Without an enterprise there are no values to judge, and the empty text means "not refused".
    // BeginProperty tests for the enterprise itself before it calls this.
    qav::entity::customer::XEnterpriseEntity* enterprise = GetParentByEnterprise();
    if (!enterprise)
        return QString();
    GatherFormulaParams(*enterprise, info);
    for (const XWindowTypeParamEntity* param : params_) {
        if (param->GetIsDelEntityState() || !param->IsSize())
            continue;
        // The size is read back from the table rather than from the parameter, so the value that
        // won the precedence is the one judged. An instance value of -200 passes when the process
        // drawing sets 900; a default of 1500 is refused when the instance sets 0.
        const QVariant value = formulaParams_.value(param->GetName());
        const double size = value.toDouble();
        // Written as "positive passes" so that NaN is refused as well.
        if (size > 0)
            continue;
        return QStringLiteral("尺寸") + param->GetTitle() + QStringLiteral("为")
               + (std::isfinite(size) ? qav::core::XFormatTool::FormatDouble(size, 2) : value.toString())
               + QStringLiteral("，须大于0");
    }
    return QString();
}

// Rebuilds the table in layers, each insert replacing an equal key from an earlier layer: general
// parameters, then this model's parameters, then material parameters. The order of the three
// blocks is therefore the precedence.
void XWindowTypeEntity::GatherFormulaParams(qav::entity::customer::XEnterpriseEntity& enterprise, XInfo& info)
{
    // The presence of the "ignorePd" key is enough, whatever its value, while "useDwProposePv" is
    // read as a boolean.
    const bool ignoreProcessDraw = info.GetParamsMap().contains(QStringLiteral("ignorePd"));
    const bool useProposal = info.GetParamByBool(QStringLiteral("useDwProposePv"));
    qav::entity::produce::XProcessDrawEntity* processDraw = nullptr;
    if (!ignoreProcessDraw) {
        if (XDoorWindowEntity* instance = GetParentByDoorWindow())
            processDraw = instance->GetParentProcessDraw();
    }
    qav::entity::customer::XProjectEntity* project = GetParentByProject();
    X_LOG_DEBUG << QStringLiteral("获取图元参数");
    QHash<QString, QVariant>& table = formulaParams_;
    // Clearing also removes the "var_" variables of the previous run. Otherwise a formula could
    // read a variable that only a later formula sets, and the result would depend on how often the
    // model had been evaluated.
    table.clear();

    // General parameters, each replaced by the project's value when it has one.
    for (auto* general : enterprise.GetCurrencyParamList()) {
        double value = general->GetValue();
        if (project) {
            if (auto* own = FindByProperty(project->GetProjectParamList(), "currency_param_id", general->GetId()))
                value = own->GetValue();
        }
        table.insert(general->GetName(), value);
    }
    // This model's parameters: process drawing over proposal (when asked for) over instance value
    // over the default; a parameter replaces a general parameter of the same name.
    for (XWindowTypeParamEntity* param : params_) {
        if (param->GetIsDelEntityState())
            continue;
        // Each source found below overwrites the one before, so the last match wins. With default
        // 1000, instance 1200, proposal 1300 and process drawing 1250 the result is 1250; with
        // "ignorePd" and the proposal asked for it is 1300; with "ignorePd" alone it is 1200.
        double value = param->GetDefVal();
        if (doorWindow_) {
            if (auto* own = FindByProperty(doorWindow_->GetDoorWindowParamValueList(), "window_type_param_id", param->GetId()))
                value = own->GetValue();
            if (useProposal) {
                if (auto* proposed = FindByProperty(doorWindow_->GetDoorWindowProposeParamValueList(),
                                                    "window_type_param_id", param->GetId()))
                    value = proposed->GetValue();
            }
            if (processDraw) {
                if (auto* drawing = FindByProperty(processDraw->GetParamValueList(), "window_type_param_id", param->GetId()))
                    value = drawing->GetValue();
            }
        }
        table.insert(param->GetName(), value);
    }
    // Material parameters are keyed "type.parameter" and come last, so they would replace an equal
    // key from the layers above.
    UpdateFormulaParam(table, enterprise.GetMaterialTypeList(), enterprise.GetMaterialList());
}

// Walks the formulas in list order and handles three kinds: animation functions, f_ed_r
// distributions and plain assignments. Order is significant, because an assignment changes an
// entity or a "var_" entry that the following formulas read. The first failure stops the walk.
bool XWindowTypeEntity::EvaluateFormulaList(qav::entity::customer::XEnterpriseEntity& enterprise,
                                            const QVector<XPolylineEntity*>& outlines, XWindowTypeFormulaSource& source,
                                            XInfo& info)
{
    // Emptied even when animation is off, so that no record of an earlier run is left for
    // BeginProperty to initialise.
    animationTool_->ClearAllList();
    X_LOG_DEBUG << QStringLiteral("计算公式");
    QHash<QString, QVariant>& table = formulaParams_;
    // Table values of material parameters that a formula material replaced for one formula;
    // nullopt marks a key the table did not have.
    QHash<QString, std::optional<QVariant>> savedMaterialValues;
    for (const XWT_Formula& record : formulas_) {
        const QString& formula = record.formula;
        // While animation is not started these formulas are passed over without being parsed, so a
        // mistake in one does not stop an ordinary evaluation.
        if (qav::core::XAnimationFunctionTool::IsAnimationFunction(formula)) {
            if (isStartAnimation_ && !EvaluateAnimationFormula(record, table, source, info))
                return false;
            continue;
        }
        if (formula.startsWith(QLatin1String("f_ed_r"))) {
            if (!EvaluateEqualDistribution(record, outlines, info))
                return false;
            continue;
        }
        // Undoes the replacement made for the previous assignment before the next one saves its
        // own, or the replaced value would be saved as the original. If "Glass.thick" was 5 and
        // became 8 for one formula, it returns to 5 here; a key that did not exist before is
        // removed again.
        for (auto it = savedMaterialValues.constBegin(); it != savedMaterialValues.constEnd(); ++it) {
            if (it.value())
                table.insert(it.key(), *it.value());
            else
                table.remove(it.key());
        }
        savedMaterialValues.clear();

        // The target is what the formula assigns to, either "entity.property" or a "var_" name.
        // Without one there is nowhere to store a result, so the formula is refused before it is
        // evaluated.
        const QString target = XInversePolishTool::GetEquationName(formula);
        if (target.isEmpty()) {
            info.Append(qav::core::XLanguageContentType(53));
            info.Append(qav::core::XLanguageContentType(10031));
            info.Append(QLatin1Char(':') + formula);
            info.SetWarning();
            MarkEditor(info, GetId());
            info.SetIsFunResult(false);
            return false;
        }
        // Only the part before the first dot names the entity: "bar1.length" looks for material
        // chosen for "bar1".
        for (const auto& [key, value] : GetFormulaMaterialParams(enterprise, target.section(QLatin1Char('.'), 0, 0), source)) {
            const auto current = table.constFind(key);
            // The old value is copied before the insert below, since inserting into a QHash can
            // invalidate the iterator `current`.
            savedMaterialValues.insert(key, current == table.constEnd() ? std::optional<QVariant>()
                                                                         : std::optional<QVariant>(*current));
            table.insert(key, value);
        }
        if (!EvaluateAssignment(record, target, source, info))
            return false;
    }
    return true;
}

// Applies one f_ed_r formula to every outline. It needs exactly two arguments, which are handed on
// as text, and it assigns no property or variable itself.
bool XWindowTypeEntity::EvaluateEqualDistribution(const XWT_Formula& record, const QVector<XPolylineEntity*>& outlines,
                                                  XInfo& info)
{
    const QVector<QString> arguments = qav::core::XDataTypeTool::GetParamByFun(record.formula);
    if (arguments.size() != 2) {
        info.Append(QStringLiteral("f_ed_r公式中缺少参数"));
        info.SetWarning();
        MarkEditor(info, GetId());
        info.SetIsFunResult(false);
        return false;
    }
    for (XPolylineEntity* outline : outlines) {
        outline->SetRegionEqualDistr(arguments.at(0), arguments.at(1), info);
        // SetRegionEqualDistr reports failure through the flag in `info`, so the flag is tested
        // after each outline, before the next call can change it.
        if (!info.GetIsFunResult()) {
            info.Prepend(QStringLiteral("f_ed_r公式执行时出现错误："));
            info.SetWarning();
            MarkEditor(info, GetId());
            return false;
        }
    }
    // The "msg" parameter is read before `info` is cleared. One signal is sent per formula, not
    // per outline.
    const QString message = info.GetParam(QStringLiteral("msg")).toString();
    info.Clear();
    emit SendFormulaResult(record.formula, record.sort, message);
    return true;
}

// Finds the values of materials chosen for one placed entity, for use during a single formula. It
// follows a chain from the choice to the placed entity, the project material, the material and its
// type; a choice with a broken link is skipped. The table is left to the caller, which must be
// able to restore it.
QList<QPair<QString, double>> XWindowTypeEntity::GetFormulaMaterialParams(
    qav::entity::customer::XEnterpriseEntity& enterprise, const QString& entityName, const XWindowTypeFormulaSource& source)
{
    QList<QPair<QString, double>> params;
    qav::entity::customer::XProjectEntity* project = GetParentByProject();
    if (!doorWindow_ || !project)
        return params;
    for (auto* select : doorWindow_->GetAloneMaterialSelectListByType(XAMS_FORMULA)) {
        if (select->GetIsDelEntityState())
            continue; // removed in a dialog, not yet saved: no longer in effect
        XBaseEntity* placed = nullptr;
        // The choice stores the entity's id, but the formula names the entity. The entity is
        // therefore found by id and its present name compared, which still works after a formula
        // has renamed it.
        for (XBaseEntity* entity : source.GetEntities()) {
            if (entity && entity->GetId() == select->GetWindowTypeMaterialId()) {
                placed = entity;
                break;
            }
        }
        if (!placed || placed->GetName() != entityName)
            continue;
        // Two ids are involved: the choice refers to the project's entry, and that entry refers to
        // the enterprise's material.
        auto* projectMaterial = FindById(project->GetProjectMaterialList(), select->GetProjectMaterialId());
        XMaterialEntity* material =
            projectMaterial ? FindById(enterprise.GetMaterialList(), projectMaterial->GetMaterialId()) : nullptr;
        XMaterialTypeEntity* type = material ? enterprise.GetMaterialTypeById(material->GetTypeId()) : nullptr;
        if (type)
            ForEachMaterialParam(type, material, [&](const QString& key, double value) { params.append({key, value}); });
    }
    return params;
}

// Evaluates the right-hand side and stores it either as a temporary variable in the table or as a
// property of an entity. `target` must be the name taken from the same formula and not empty.
bool XWindowTypeEntity::EvaluateAssignment(const XWT_Formula& record, const QString& target,
                                           XWindowTypeFormulaSource& source, XInfo& info)
{
    const QString& formula = record.formula;
    // The formula's failure, its reason in `info`: "公式错误:在第N行<-reason<-formula".
    auto failFormula = [&]() {
        // The heading is built back to front, because each Prepend puts its text ahead of the
        // previous one.
        info.Prepend(XInfo::LINE_BREAK);
        const int line = info.Prepend(qav::core::XLanguageContentType(10359));
        info.Insert(line, 1, QString::number(record.sort));
        info.Prepend(QStringLiteral(":"));
        info.Prepend(qav::core::XLanguageContentType(1045));
        info.Append(XInfo::LINE_BREAK);
        info.Append(formula);
        MarkEditor(info, GetId());
        info.SetIsFunResult(false);
        return false;
    };
    // Drops what earlier steps left in `info`, so a failure message holds the reason of this
    // formula only.
    info.Clear();
    QVariant result;
    if (!XInversePolishTool::BeginResult(record.GetEquation(), formulaParams_, source, result, info))
        return failFormula();
    // Sent before the value is stored, so listeners also receive results that the checks below
    // then refuse.
    emit SendFormulaResult(formula, record.sort, result);

    // Temporary variables live only in the table and must be numeric, since the value is stored as
    // a double. Later formulas read them by name; no entity is touched.
    if (target.startsWith(QLatin1String("var_"))) {
        bool ok = false;
        const double value = result.toDouble(&ok);
        if (!ok) {
            info.Prepend(XInfo::LINE_BREAK);
            info.Prepend(QStringLiteral("公式被识别为字符串，并且设置失败，临时变量需要数值类型。"));
            MarkEditor(info, GetId());
            info.SetIsFunResult(false);
            return false;
        }
        formulaParams_.insert(target, value);
        return true;
    }
    // Must come before the setter, which would store the absolute value: a computed length of -35
    // would otherwise become a bar of 35.
    const QString badSize = NonPositiveSize(*this, target, result);
    if (!badSize.isEmpty()) {
        info.Append(badSize);
        info.SetError();
        return failFormula();
    }
    if (!SetPropertyValByFormula(target, result, info)) {
        info.Prepend(XInfo::LINE_BREAK);
        info.Prepend(QStringLiteral("计算公式并设置属性值时出现异常:"));
        MarkEditor(info, GetId());
        info.SetIsFunResult(false);
        return false;
    }
    // The source looks entities up by name. After a rename its stored lookup must be discarded, or
    // later formulas would not find the entity under its new name.
    if (target.section(QLatin1Char('.'), -1) == QLatin1String("name"))
        source.Invalidate();
    return true;
}

// Hands its results back as parameters of `info`: "area" only when there is an area formula,
// "specs" on every success, even as an empty text. It changes neither the table nor the model's
// own formula texts.
bool XWindowTypeEntity::EvaluateAreaAndSpecs(const XWindowTypeFormulaSource& source, XInfo& info)
{
    const QHash<QString, QVariant>& table = formulaParams_;
    if (!areaFormula_.isEmpty()) {
        QVariant area;
        if (!XInversePolishTool::BeginResult(areaFormula_, table, source, area, info)) {
            info.Append(QStringLiteral("在计算模型[") + GetName() + QStringLiteral("]面积公式时出现错误。"));
            info.SetError();
            info.SetIsFunResult(false);
            return false;
        }
        // An area below 0 would take from the totals and prices it is added to.
        if (area.toDouble() < 0) {
            // Zero is accepted; only a value below zero, such as -0.25, is refused.
            info.Append(QStringLiteral("模型[") + GetName() + QStringLiteral("]的面积公式") + areaFormula_
                        + QStringLiteral("计算为") + qav::core::XFormatTool::FormatDouble(area.toDouble(), 2)
                        + QStringLiteral("，不能小于0"));
            info.SetError();
            info.SetIsFunResult(false);
            return false;
        }
        info.AppendParam(QStringLiteral("area"), area);
    }
    // Works on a copy, because FillSpecification overwrites its text and the formula is needed
    // again for the next evaluation.
    QString specs = specsFormula_;
    // The sorted name list is built once for the model's text and all semi-finished goods, and not
    // at all when there is neither.
    if (!specsFormula_.isEmpty() || !goods_.isEmpty()) {
        // Longest names first, so that "W1" is not read as "W" and "1"; equal lengths by name.
        QStringList names = table.keys();
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            return a.size() != b.size() ? a.size() > b.size() : a < b;
        });
        if (!specs.isEmpty()
            && !FillSpecification(specs, table, names, source, QStringLiteral("在计算规格公式时出现错误:"), info))
            return false;
        for (qav::entity::produce::XSemiFinishedEntity* good : goods_) {
            // Again a copy: the good keeps its formula and receives the filled text separately. A
            // good without a formula is left untouched.
            QString text = good->GetSpecsFormula();
            if (text.isEmpty())
                continue;
            if (!FillSpecification(text, table, names, source, QStringLiteral("在计算半成品规格公式时出现错误:"), info))
                return false;
            good->SetSpecsFormulaResult(text);
        }
    }
    info.AppendParam(QStringLiteral("specs"), specs);
    return true;
}

// Lets the animation tool split the formula into a record, then evaluates the record's parts one
// by one and writes the numbers into that same record. It is called only while animation is
// started.
bool XWindowTypeEntity::EvaluateAnimationFormula(const XWT_Formula& record, const QHash<QString, QVariant>& table,
                                                 const qav::core::XFormulaEntitySource& source, XInfo& info)
{
    const QString& formula = record.formula;
    const int index = animationTool_->AppendDataToAnimation(formula, info);
    if (index < 0) {
        info.Append(QLatin1Char(':') + formula);
        MarkEditor(info, GetId());
        info.SetIsFunResult(false);
        return false;
    }
    // A reference into the tool's own list, so the results land where the tool keeps them. No
    // record may be added while it is in use, as the list could move its elements.
    qav::core::X_ANIMATION_FUNCTION_PARAMTER& data = animationTool_->GetFuntionParamterList()[index];
    // A formula that failed, or gave a value the record cannot take.
    auto fail = [&](const QString& part) {
        // Prepended in reverse: the finished message reads text 1309, text 1045, ":", the target's
        // name, ",", the reason, and last the part that failed.
        info.Prepend(QStringLiteral(","));
        info.Prepend(data.targetName);
        info.Prepend(QStringLiteral(":"));
        info.Prepend(qav::core::XLanguageContentType(1045));
        info.Prepend(qav::core::XLanguageContentType(1309));
        info.Append(part);
        info.SetIsFunResult(false);
        return false;
    };
    auto evaluate = [&](const QString& part, QVariant& result) {
        return XInversePolishTool::BeginResult(part, table, source, result, info);
    };
    for (const QString& part : data.endValueFormulaList) {
        QVariant result;
        if (!evaluate(part, result))
            return fail(part);
        // Appended in the order of the formulas, so value n belongs to formula n. This relies on
        // the list being empty in a newly added record.
        data.endValueList.append(result.toDouble());
        emit SendFormulaResult(formula + QStringLiteral("->") + part, record.sort, result.toDouble());
    }
    // Pointers to the three texts in x, y, z order, so that the loop index also selects the
    // component of `basePoint`.
    const QString* coordinates[] = {&data.baseXFormula, &data.baseYFormula, &data.baseZFormula};
    for (int axis = 0; axis < 3; ++axis) {
        QVariant result;
        if (!evaluate(*coordinates[axis], result))
            return fail(*coordinates[axis]);
        // Stored as float; the signal below sends this stored value, not the double that was
        // computed.
        data.basePoint[axis] = float(result.toDouble());
        emit SendFormulaResult(formula + QStringLiteral("->") + *coordinates[axis], record.sort, data.basePoint[axis]);
    }
    // The two arrays run in parallel, start before end: the check of the end time reads
    // `data.startTime`, which must already be stored.
    const QString* times[] = {&data.startTimeFormula, &data.endTimeFormula};
    int* stored[] = {&data.startTime, &data.endTime};
    for (int i = 0; i < 2; ++i) {
        QVariant result;
        if (!evaluate(*times[i], result))
            return fail(*times[i]);
        if (!StoreTime(result, *stored[i]) || (i == 1 && data.endTime - data.startTime > MAX_ANIMATION_MS)) {
            info.Append(qav::core::XLanguageContentType(10404));
            info.Append(QStringLiteral(":"));
            // Passes the whole formula rather than the single part, since here the value is at
            // fault and not the evaluation of one expression.
            return fail(formula);
        }
        emit SendFormulaResult(formula + QStringLiteral("->") + *times[i], record.sort, *stored[i]);
    }
    return true;
}

// Places every nested model, runs the outstanding ones in parallel, waits for all of them and only
// then reads their results on the calling thread. Errors are collected from all jobs, so one run
// reports every failed model.
bool XWindowTypeEntity::EvaluateNestedModels(XInfo& info)
{
    X_LOG_DEBUG << QStringLiteral("子模型更新属性");
    // With a pool of its own the wait below covers just the jobs started here. Waiting on a shared
    // pool from inside one of its threads can block for good once every thread is waiting.
    QThreadPool pool;
    // A negative timeout keeps idle threads alive until the pool is destroyed at the end of this
    // method.
    pool.setExpiryTimeout(-1);
    // Owns the jobs until their messages have been read, and keeps each beside its nested entity
    // so that the flag can be set on the right one.
    std::vector<std::pair<std::unique_ptr<qav::XWtBeginPropertyRunnable>, XSubWindowTypeEntity*>> jobs;
    for (XBaseEntity* sub : subs_) {
        auto* nested = qobject_cast<XSubWindowTypeEntity*>(sub);
        // Null both for entities that are no nested model and for a nested entity without a model;
        // either is skipped.
        XWindowTypeEntity* model = nested ? nested->GetSubWindowTypeEntity() : nullptr;
        if (!model)
            continue;
        // QMatrix4x4 applies the last added operation to a point first, so the model is rotated
        // about its own origin and then moved into place.
        QMatrix4x4 placement;
        placement.translate(float(nested->GetX()), float(nested->GetY()), float(nested->GetZ()));
        qav::core::XGeometricTool::SetRotationOrder(placement, nested->GetAngleOrderByEnum(), nested->GetAngleX(),
                                                    nested->GetAngleY(), nested->GetAngleZ());
        // The pivot is given relative to the position: x = 100 with rx = 50 puts it at 150.
        const QVector3D pivot(float(nested->GetX() + nested->GetRx()), float(nested->GetY() + nested->GetRy()),
                              float(nested->GetZ() + nested->GetRz()));
        QMatrix4x4 turn;
        // Move to the pivot, rotate, move back: the pivot itself stays fixed. With the pivot at
        // (150, 0, 0) and a quarter turn about z, the point (250, 0, 0) becomes (100, 0, 0)
        // relative to it, turns to (0, 100, 0) and ends at (150, 100, 0).
        turn.translate(pivot);
        qav::core::XGeometricTool::SetRotationOrder(turn, qav::core::XRotationOrder(nested->GetRAngleOrder()),
                                                    nested->GetRAngleX(), nested->GetRAngleY(), nested->GetRAngleZ());
        turn.translate(-pivot);
        // The product applies the placement first and the turn second. It is set ahead of the flag
        // test, so a model that needs no new evaluation still follows a changed position.
        model->GetAnimationFunctionTool()->SetPrevMatrix(turn * placement);
        // The flag is set only once the job has succeeded, so a model that failed is evaluated and
        // reported again by the next evaluation of its owner.
        if (nested->GetIsSubBeginProperty())
            continue;
        auto job = std::make_unique<qav::XWtBeginPropertyRunnable>(model);
        // Must be set before the start. By default the pool deletes a finished runnable, which
        // would leave `jobs` with a dangling pointer and delete the object twice.
        job->setAutoDelete(false);
        job->SetName(nested->GetName());
        // The pool keeps the raw pointer. Moving the unique_ptr into `jobs` afterwards does not
        // move the runnable itself, so that pointer stays valid.
        pool.start(job.get(), 0);
        jobs.emplace_back(std::move(job), nested);
    }
    // Waits without a time limit. After it no job is running, so the results can be read without a
    // lock.
    pool.waitForDone(-1);

    bool failed = false;
    for (auto& [job, nested] : jobs) {
        if (job->GetInfo().GetIsFunResult()) {
            // Set for each successful model even when another one fails, so the next evaluation
            // repeats only the failed ones.
            nested->SetIsSubBeginProperty(true);
            continue;
        }
        // Puts a comma between reports but none before the first. Jobs are read in the order they
        // were started, so the message does not depend on which thread finished first.
        info.Append(failed ? QStringLiteral(",") : QString());
        info.Append(qav::core::XLanguageContentType(567));
        info.Append(job->GetName());
        info.Append(QStringLiteral(":"));
        info.Append(job->GetInfo().GetInfo());
        failed = true;
    }
    if (failed) {
        MarkEditor(info, GetId());
        info.SetIsFunResult(false);
    }
    return !failed;
}

// For each material type, finds the one material in effect for this model and writes its
// parameters into the table. Every type contributes its keys even when no material is found, so
// formulas can still read the defaults.
void XWindowTypeEntity::UpdateFormulaParam(QHash<QString, QVariant>& table, const QList<XMaterialTypeEntity*>& types,
                                           const QList<XMaterialEntity*>& materials)
{
    if (types.isEmpty())
        return;
    QList<XRepeatMaterialSelectEntity*> repeats;
    QList<XAloneMaterialSelectEntity*> singles;
    QList<XProjectMaterialEntity*> projectMaterials;
    qav::entity::customer::XProjectEntity* project = GetParentByProject();
    // Without a door or window instance all three lists stay empty, and each type falls back to
    // its default parameter values.
    if (doorWindow_) {
        // Choices marked for removal are no longer in effect.
        for (XRepeatMaterialSelectEntity* repeat : doorWindow_->GetRepeatMaterialSelectList())
            if (!repeat->GetIsDelEntityState())
                repeats.append(repeat);
        for (XAloneMaterialSelectEntity* single : doorWindow_->GetAloneMaterialSelectListByType(XAMS_SINGLE))
            if (!single->GetIsDelEntityState())
                singles.append(single);
        if (project)
            projectMaterials = project->GetProjectMaterialList();
    }
    for (XMaterialTypeEntity* type : types) {
        XMaterialEntity* fallback = nullptr;
        XMaterialEntity* repeatChoice = nullptr;
        XMaterialEntity* singleChoice = nullptr;
        for (XProjectMaterialEntity* projectMaterial : projectMaterials) {
            // Only project materials of this model's own series count; a choice pointing to
            // another series has no effect here.
            if (projectMaterial->GetSeriesId() != seriesId_)
                continue;
            XMaterialEntity* material = FindById(materials, projectMaterial->GetMaterialId());
            if (!material || material->GetTypeId() != type->GetId())
                continue;
            // The first match is taken provisionally and replaced by an entry marked as default.
            // For A, B (default), C the result is B; without a mark it is A; with several marks
            // the last one wins.
            if (!fallback || projectMaterial->GetIsDef())
                fallback = material;
            // The first hit in the order of the project's materials is kept, not the first in the
            // order of the choices.
            if (!repeatChoice && FindByProperty(repeats, "project_material_id", projectMaterial->GetId()))
                repeatChoice = material;
            if (!singleChoice && FindByProperty(singles, "project_material_id", projectMaterial->GetId()))
                singleChoice = material;
        }
        // A single choice beats a repeat choice, which beats the project's fallback. If all three
        // are null, ForEachMaterialParam uses the type's defaults.
        XMaterialEntity* chosen = singleChoice ? singleChoice : repeatChoice ? repeatChoice : fallback;
        ForEachMaterialParam(type, chosen, [&](const QString& key, double value) { table.insert(key, value); });
    }
}

} // namespace qav::entity::doorwindow
