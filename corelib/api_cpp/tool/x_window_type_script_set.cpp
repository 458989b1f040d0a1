// The "set" statement of a script: assigns a script variable or a property of the window type.
#include "api_cpp/tool/x_window_type_script_set.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"

namespace qav::core {

namespace {
const QString VARIABLE_PREFIX = QStringLiteral("var_");
} // namespace

XWindowTypeScriptSet::XWindowTypeScriptSet(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex)
    : XWindowTypeScriptLeaf(tool, lineNumber, statementIndex)
{
}

XWindowTypeScriptSet::~XWindowTypeScriptSet() = default;

// Adds the place below the messages the failed call left, and returns false so that a caller can
// return its result directly.
bool XWindowTypeScriptSet::Fail(XInfo& info) const
{
    info.Append(XInfo::LINE_BREAK);
    info.Append(PositionPart());
    info.Append(XInfo::LINE_BREAK);
    info.Append(ScriptPart());
    info.SetWarning();
    return false;
}

bool XWindowTypeScriptSet::BeginExecute(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                                        qav::entity::doorwindow::XPolylineEntity*, QHash<QString, QString>& variables,
                                        XInfo& info)
{
    // A variable's own name is never substituted, so "set var_a=..." can replace var_a.
    QString text;
    // Only the part from the '=' on is substituted. With var_a holding 2, "var_a=var_a+1" keeps
    // its left side, becomes "var_a=2+1" and evaluates "2+1".
    if (assignment_.startsWith(VARIABLE_PREFIX)) {
        const int eq = assignment_.indexOf(QLatin1Char('='));
        text = eq < 0 ? assignment_ : assignment_.left(eq) + SubstituteVariables(assignment_.mid(eq), variables);
    } else {
        // Here the target is substituted too, so a property path can contain a variable.
        text = SubstituteVariables(assignment_, variables);
    }
    const int eq = text.indexOf(QLatin1Char('='));
    // Zero is refused like -1, since a text that starts with '=' has no target. The first '='
    // divides; later ones, as in a comparison, stay in the expression.
    if (eq <= 0) {
        info.Append(QStringLiteral("缺少等号运算符"));
        AppendPlace(info);
        info.SetWarning();
        return false;
    }
    const QString target = text.left(eq);
    QVariant result;
    if (!Evaluate(windowType, text.mid(eq + 1), result, info))
        return Fail(info);
    if (target.startsWith(VARIABLE_PREFIX)) {
        // The value is kept as text and replaces an earlier one of the same name.
        variables.insert(target, result.toString());
        return true;
    }
    if (!windowType->SetPropertyValByFormula(target, result, info))
        return Fail(info);
    return true;
}

} // namespace qav::core
