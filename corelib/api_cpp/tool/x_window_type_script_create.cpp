// The "create" statement of a script: makes a model element on the region the script runs on.
#include "api_cpp/tool/x_window_type_script_create.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/other/x_ui_config_type.h"
#include "api_cpp/service/doorwindow/x_sub_window_type_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_window_type_script_tool.h"
#include <memory>

namespace qav::core {

using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XWindowTypeEntity;

namespace {
// Turns one create statement into a new model element that joins the window type and carries the
// region's id. BeginExecute tries three enterprise lookups in turn, each answering with an
// Outcome: NotApplicable moves on to the next, while Done or Failed ends the statement. The curve
// and parameter words come after them and need no enterprise. Apart from parameters, elements take
// their names from NextElementName, whose counters live in the variable table shared by the run.
// Messages gather in info, and a false result stops the enclosing body.
const QString CURVE_TYPE = QStringLiteral("PEL_C");
const QString PARAM_TYPE = QStringLiteral("MODEL_P");
} // namespace

XWindowTypeScriptCreate::XWindowTypeScriptCreate(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex)
    : XWindowTypeScriptLeaf(tool, lineNumber, statementIndex),
      settings_(&qav::service::ui::XUiConfigService::GetService())
{
}

XWindowTypeScriptCreate::~XWindowTypeScriptCreate() = default;

// Governs the names of material types, semi-finished types and semi-finished goods. The
// "series.window type" form and the two fixed type words are compared exactly, whatever this
// setting says.
Qt::CaseSensitivity XWindowTypeScriptCreate::NameCase() const
{
    return settings_->GetBoolVal(UC_TypedCommandsScriptKeywordsMatchedCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// Returns false in every case, so that a caller can report and leave in one return statement.
bool XWindowTypeScriptCreate::Fail(const QString& text, int type, XInfo& info) const
{
    info.Append(text);
    AppendPlace(info);
    info.SetType(type);
    return false;
}

// With objectName "glass" and no entry, the result is "glass0". The next call finds "glass0",
// reads the "0" after the five letters of the name and returns "glass1". An entry whose tail is
// not a number reads as 0, so the next name ends in 1.
QString XWindowTypeScriptCreate::NextElementName(const QString& objectName, QHash<QString, QString>& variables)
{
    const auto last = variables.constFind(objectName);
    qint64 next = 0;
    // The sum is made in 64 bits, because adding 1 to the largest int would overflow.
    if (last != variables.constEnd())
        next = qint64(last.value().mid(objectName.size()).toInt()) + 1;
    const QString name = objectName + QString::number(next);
    variables.insert(objectName, name);
    return name;
}

bool XWindowTypeScriptCreate::BeginExecute(XWindowTypeEntity* windowType, XPolylineEntity* region,
                                           QHash<QString, QString>& variables, XInfo& info)
{
    if (windowType->GetParentByEnterprise()) {
        // The order decides when a name fits more than one list: a material type wins over a
        // semi-finished type of the same name, and either one wins over the fixed words tested
        // below.
        for (auto step : {&XWindowTypeScriptCreate::CreateMaterial, &XWindowTypeScriptCreate::CreateSubWindowType,
                          &XWindowTypeScriptCreate::CreateSemiFinished}) {
            // Failed has already put its message into info, so it ends the statement here instead
            // of letting a later lookup try the same name.
            const Outcome outcome = (this->*step)(windowType, region, variables, info);
            if (outcome != Outcome::NotApplicable)
                return outcome == Outcome::Done;
        }
    }
    if (typeName_ == CURVE_TYPE) {
        CreateCurve(windowType, region, variables);
        return true;
    }
    if (typeName_ == PARAM_TYPE) {
        CreateParam(windowType, region);
        return true;
    }
    if (!windowType->GetParentByEnterprise())
        // Material types, series and semi-finished types are the enterprise's: without one the
        // name cannot be looked up.
        return Fail(QStringLiteral("脚本创建图元失败，模型没有所属企业，无法查找类型：") + typeName_, 1, info);
    // There is an enterprise, but nothing matched the type name. This is marked as a warning, yet
    // the false result still ends the enclosing body.
    info.Append(XLanguageContentType(10348));
    AppendPlace(info);
    info.SetWarning();
    return false;
}

// False means only that the property could not be read. A missing argument, an empty name or a
// name that matches no good gives true with the null marker, and the material is then made without
// a semi-finished good.
bool XWindowTypeScriptCreate::GetSemiFinishedId(XWindowTypeEntity* windowType,
                                                const QHash<QString, QString>& variables, QString& id,
                                                XInfo& info) const
{
    id = NULL_STRING;
    if (third_.isEmpty())
        return true;
    QString name;
    // Text without a dot is looked up as a variable and stands for itself when there is none. Text
    // with a dot is a property path of the window type, whose value is the name.
    if (!third_.contains(QLatin1Char('.'))) {
        name = variables.value(third_, third_);
    } else {
        const QString path = SubstituteVariables(third_, variables);
        // Failure is read from this flag after the call, and info is shared with earlier
        // statements, so a false left by one of them must not be taken for a failure of this read.
        info.SetIsFunResult(true);
        windowType->GetProperty(path, info);
        if (!info.GetIsFunResult()) {
            // Prepended in reverse: the line break goes in first and the headline second, so the
            // headline ends up on its own line above the details.
            info.Prepend(XInfo::LINE_BREAK);
            info.Prepend(QStringLiteral("脚本创建图元，从属性中获取半成品名称失败，属性名称：") + path);
            return false;
        }
        name = info.GetParam(QStringLiteral("value")).toString();
    }
    if (name.isEmpty())
        return true;
    for (qav::entity::produce::XSemiFinishedEntity* good : windowType->GetSemiFinishedList()) {
        // Deleted goods stay in the list with a state mark, so they are skipped here; the first
        // live match is taken.
        if (!good->GetIsDelEntityState() && QString::compare(good->GetName(), name, NameCase()) == 0) {
            id = good->GetId();
            break;
        }
    }
    return true;
}

// The first material type with a matching name decides, and its kind number selects the entity
// class. No match leaves the name counter untouched, so the later lookups start from the same
// number.
XWindowTypeScriptCreate::Outcome XWindowTypeScriptCreate::CreateMaterial(XWindowTypeEntity* windowType,
                                                                         XPolylineEntity* region,
                                                                         QHash<QString, QString>& variables,
                                                                         XInfo& info)
{
    qav::entity::material::XMaterialTypeEntity* type = nullptr;
    for (auto* candidate : windowType->GetParentByEnterprise()->GetMaterialTypeList()) {
        if (QString::compare(candidate->GetName(), typeName_, NameCase()) == 0) {
            type = candidate;
            break;
        }
    }
    if (!type)
        return Outcome::NotApplicable;
    // The number is taken before the semi-finished good is looked up, so a failure there still
    // uses it up.
    const QString name = NextElementName(objectName_, variables);
    QString semiFinishedId;
    if (!GetSemiFinishedId(windowType, variables, semiFinishedId, info))
        return Outcome::Failed;
    XOpenglMaterialBaseEntity* material = nullptr;
    switch (type->GetType()) {
    case 0:
    {
        // A profile made by a script is cut by its own end angles (end-point type 3).
        auto* profile = new qav::entity::doorwindow::XLineMaterialEntity(windowType->GetId(), type->GetId(), name);
        profile->SetEndpointTypeToEnum(qav::entity::doorwindow::XSeriesWindowTypeMaterialType::Custom);
        material = profile;
        break;
    }
    case 1:
        material = new qav::entity::doorwindow::XSlabMaterialEntity(windowType->GetId(), type->GetId(), name);
        break;
    case 2:
        material = new qav::entity::doorwindow::XPartsMaterialEntity(windowType->GetId(), type->GetId(), name);
        break;
    case 3:
        material = new qav::entity::doorwindow::XGlueMaterialEntity(windowType->GetId(), type->GetId(), name);
        break;
    default:
        return Outcome::Done;
    }
    material->SetPolylineId(region->GetId());
    material->SetSemiFinishedId(semiFinishedId);
    windowType->AppendSubByList({material});
    return Outcome::Done;
}

// Finds the window type by its full "series.window type" name, asks whether it may be nested in
// this one, and loads it before the sub window type is built. Nothing is added to the window type
// until all three steps have succeeded.
XWindowTypeScriptCreate::Outcome XWindowTypeScriptCreate::CreateSubWindowType(XWindowTypeEntity* windowType,
                                                                              XPolylineEntity* region,
                                                                              QHash<QString, QString>& variables,
                                                                              XInfo& info)
{
    XWindowTypeEntity* chosen = nullptr;
    for (qav::entity::doorwindow::XSeriesEntity* series : windowType->GetParentByEnterprise()->GetSeriesList()) {
        // A cheap filter that spares the inner walk; the exact comparison below decides. For
        // "S60.Door" a series "S6" passes as well, but "S6.Door" is not equal, so the search goes
        // on to series "S60".
        if (!typeName_.contains(series->GetName()))
            continue;
        for (XWindowTypeEntity* candidate : GetScriptTool()->GetWindowTypeList()) {
            if (candidate->GetSeriesId() == series->GetId()
                && series->GetName() + QLatin1Char('.') + candidate->GetName() == typeName_) {
                chosen = candidate;
                break;
            }
        }
        if (chosen)
            break;
    }
    if (!chosen)
        return Outcome::NotApplicable;
    const QString name = NextElementName(objectName_, variables);
    // The answer replaces info as a whole, so the flag tested next belongs to this check.
    info = qav::service::doorwindow::XSubWindowTypeService::GetIsAdd(GetScriptTool()->GetSubWindowTypeList(),
                                                                     windowType->GetId(), chosen->GetId());
    if (!info.GetIsFunResult()) {
        info.Append(XLanguageContentType(10308));
        info.SetError();
        return Outcome::Failed;
    }
    // Reading the model reports into its own object, so that its messages can be placed after the
    // headline that names the model.
    XInfo load;
    std::unique_ptr<XWindowTypeEntity> model(qav::service::doorwindow::XWindowTypeService::GetService().Get(chosen->GetId(), load));
    if (!model) {
        // Nesting a model that cannot be read would store a sub window type that opens empty.
        info.Append(QStringLiteral("脚本创建子模型失败，无法读取模型：") + typeName_);
        info.Append(load);
        AppendPlace(info);
        info.SetError();
        // The nesting check left this flag true, so it is cleared here to agree with the failed
        // outcome.
        info.SetIsFunResult(false);
        return Outcome::Failed;
    }
    auto* sub = new qav::entity::doorwindow::XSubWindowTypeEntity(windowType->GetId(), chosen->GetId());
    // Until this release the unique_ptr frees the loaded model; from here on the sub window type
    // holds it.
    sub->SetSubWindowTypeEntity(model.release());
    windowType->AppendSubByList({sub});
    sub->SetPolylineId(region->GetId());
    sub->SetName(name);
    return Outcome::Done;
}

// Never answers Failed. The element name is drawn only after a type has matched, so a miss does
// not advance the counter.
XWindowTypeScriptCreate::Outcome XWindowTypeScriptCreate::CreateSemiFinished(XWindowTypeEntity* windowType,
                                                                             XPolylineEntity* region,
                                                                             QHash<QString, QString>& variables,
                                                                             XInfo&)
{
    for (qav::entity::produce::XSemiFinishedTypeEntity* type :
         windowType->GetParentByEnterprise()->GetSemiFinishedTypeList()) {
        if (QString::compare(type->GetName(), typeName_, NameCase()) != 0)
            continue;
        auto* good = new qav::entity::produce::XSemiFinishedEntity(type->GetId(), windowType->GetId(),
                                                                   NextElementName(objectName_, variables));
        good->SetPolylineId(region->GetId());
        windowType->AppendSemiFinished(good);
        return Outcome::Done;
    }
    return Outcome::NotApplicable;
}

// The third and fourth arguments play no part for a curve.
void XWindowTypeScriptCreate::CreateCurve(XWindowTypeEntity* windowType, XPolylineEntity* region,
                                          QHash<QString, QString>& variables)
{
    auto* curve = new qav::entity::doorwindow::XCurveEntity(windowType->GetId());
    curve->SetName(NextElementName(objectName_, variables));
    curve->SetPolylineId(region->GetId());
    windowType->AppendSubByList({curve});
}

// The parameter gets the object name exactly as written, with no counter, since scripts and
// formulas need a fixed name to refer to.
void XWindowTypeScriptCreate::CreateParam(XWindowTypeEntity* windowType, XPolylineEntity* region)
{
    bool isNumber = false;
    // The text is read as a plain number with a point: "1.5" gives 1.5, while "1,5" or an empty
    // argument gives 0. The reset also covers a number too large for a double, which converts to
    // infinity with the flag false.
    double value = third_.toDouble(&isNumber);
    if (!isNumber)
        value = 0;
    auto* param = new qav::entity::doorwindow::XWindowTypeParamEntity(windowType->GetId(), objectName_, value, fourth_);
    param->SetPolylineId(region->GetId());
    // A refused parameter has no owner and is freed here. The statement still counts as done, so
    // the script goes on.
    if (!windowType->AppendParam(param))
        delete param;
}

} // namespace qav::core
