// The "switch" statement of a script: cases compared with a value, with fall-through.
#include "api_cpp/tool/x_window_type_script_switch.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/tool/x_window_type_script_case.h"

namespace qav::core {

XWindowTypeScriptSwitch::XWindowTypeScriptSwitch(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex)
    : XWindowTypeScriptBranch(tool, lineNumber, statementIndex)
{
}

XWindowTypeScriptSwitch::~XWindowTypeScriptSwitch() = default;

// The parts are prepended last one first, so the result reads: line number, statement text, then
// the messages that were already in info.
void XWindowTypeScriptSwitch::PrependPlace(XInfo& info) const
{
    info.Prepend(XInfo::LINE_BREAK);
    info.Prepend(XLanguage::Tr(1251) + QStringLiteral(":") + GetStatementText());
    info.Prepend(XInfo::LINE_BREAK);
    info.Prepend(QStringLiteral("脚本第") + QString::number(GetLineNumber()) + QStringLiteral("行"));
}

bool XWindowTypeScriptSwitch::StructureError(XInfo& info) const
{
    info.Append(QStringLiteral("switch结构错误，请检查case、caseBreak、caseDefault是否匹配!"));
    PrependPlace(info);
    return false;
}

// A value with no dot, or with a leading one, stays plain text, and so does one whose first part
// is not a variable: "1.5" is text unless a variable is called "1". With a variable w holding
// "abc", "w.Name" is read as the path "abc.Name".
bool XWindowTypeScriptSwitch::ReadValue(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                                        const QHash<QString, QString>& variables, QVariant& value, XInfo& info) const
{
    value = value_;
    const int dot = value_.indexOf(QLatin1Char('.'));
    if (dot <= 0)
        return true;
    const auto variable = variables.constFind(value_.left(dot));
    if (variable == variables.constEnd())
        return true;
    const QString path = variable.value() + value_.mid(dot);
    // GetProperty's outcome is read from this flag, so it is set first; a false left from earlier
    // would otherwise look like a failed read.
    info.SetIsFunResult(true);
    windowType->GetProperty(path, info);
    if (!info.GetIsFunResult()) {
        PrependPlace(info);
        return false;
    }
    value = info.GetParam(QStringLiteral("value"));
    return true;
}

bool XWindowTypeScriptSwitch::BeginExecute(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                                           qav::entity::doorwindow::XPolylineEntity* region,
                                           QHash<QString, QString>& variables, XInfo& info)
{
    QVariant value;
    if (!ReadValue(windowType, variables, value, info))
        return false;
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    const QList<XWindowTypeScriptBase*>& children = GetChildren();
    int from = -1;
    for (int i = 0; i < children.size() && from < 0; ++i) {
        auto* node = qobject_cast<XWindowTypeScriptCase*>(children.at(i));
        // A statement placed directly in the switch, before the first case or after a caseBreak,
        // is a child that is not a case. It is reported when this search or the run below reaches
        // it.
        if (!node)
            return StructureError(info);
        // A default in last place is taken without comparing, once no case before it has matched.
        if (node->GetIsDefault() && i == children.size() - 1) {
            from = i;
            break;
        }
        // A case can name a variable, whose value is then compared; any other text stands for
        // itself.
        const QString caseText = variables.value(node->GetValue(), node->GetValue());
        bool caseIsNumber = false;
        const double caseNumber = caseText.toDouble(&caseIsNumber);
        // Numbers are compared only when both sides convert, so "2.50" matches a case "2.5"
        // although the texts differ.
        const bool match = isNumber && caseIsNumber ? XGeometricTool::GetDoubleEqual(number, caseNumber, 2)
                                                    : QVariant(caseText) == value;
        if (match)
            from = i;
    }
    // No match is not an error: nothing runs and the script goes on.
    if (from < 0)
        return true;
    // Starts at the match and runs on without comparing again. With cases 1, 2 (closed by
    // caseBreak) and 3, the value 1 runs the bodies of 1 and 2 and stops before 3.
    for (int i = from; i < children.size(); ++i) {
        auto* node = qobject_cast<XWindowTypeScriptCase*>(children.at(i));
        if (!node)
            return StructureError(info);
        if (!RunChild(node, windowType, region, variables, info))
            return false;
        if (node->GetIsBreak())
            return true;
    }
    return true;
}

} // namespace qav::core
