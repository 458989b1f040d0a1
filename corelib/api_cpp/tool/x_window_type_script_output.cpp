// The "output" statement of a script: reports a message with the values of "{...}" expressions.
#include "api_cpp/tool/x_window_type_script_output.h"
#include "api_cpp/tool/x_string_tool.h"

namespace qav::core {

XWindowTypeScriptOutput::XWindowTypeScriptOutput(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex)
    : XWindowTypeScriptLeaf(tool, lineNumber, statementIndex)
{
}

XWindowTypeScriptOutput::~XWindowTypeScriptOutput() = default;

// Every expression is evaluated before anything is reported; the first that fails ends the
// statement with an error, so no half-filled message goes out.
bool XWindowTypeScriptOutput::BeginExecute(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                                           qav::entity::doorwindow::XPolylineEntity*,
                                           QHash<QString, QString>& variables, XInfo& info)
{
    // Messages from the brace search land here and are dropped, so they cannot mix with the text
    // reported through info.
    XInfo scratch;
    const QVector<QString> expressions =
        XStringTool::GetSubVector(message_, QStringLiteral("{"), QStringLiteral("}"), scratch);
    QString message = message_;
    for (const QString& expression : expressions) {
        const QString substituted = SubstituteVariables(expression, variables);
        QVariant result;
        if (!Evaluate(windowType, substituted, result, info)) {
            info.Append(QStringLiteral("公式中未查找到指定参数：") + expression);
            info.Append(XInfo::LINE_BREAK);
            info.Append(QStringLiteral("访问对象：") + substituted);
            info.Append(XInfo::LINE_BREAK);
            AppendPlace(info);
            info.SetError();
            return false;
        }
        // Replaces every occurrence at once, so an expression listed twice finds nothing left the
        // second time. If {1+2} evaluates to 3, "n={1+2}" becomes "n=3".
        message.replace(QStringLiteral("{") + expression + QStringLiteral("}"), result.toString());
    }
    info.Append(PositionPart() + QStringLiteral(":") + message);
    if (kind_ == QLatin1String("error")) {
        info.SetError();
        return false;
    }
    if (kind_ == QLatin1String("iinfo"))
        info.SetIInfo();
    else if (kind_ == QLatin1String("warning"))
        info.SetWarning();
    else
        info.SetInfo();
    // Slots get info by reference and Clear follows at once, so a directly connected receiver must
    // copy what it keeps. Clearing stops this message from reappearing in the report of a later
    // statement.
    emit SendCommandMsg(info);
    info.Clear();
    return true;
}

} // namespace qav::core
