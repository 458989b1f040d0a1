// The root class of the statement nodes of a window-type script.
#include "api_cpp/tool/x_window_type_script_base.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_inverse_polish_tool.h"

namespace qav::core {

namespace {
// Gives the statement nodes of a script their common ground: where a statement stands, how
// variables enter its text, how an expression is evaluated and how a message names its place.
// SubstituteVariables splits text with IsWordChar and looks tokens up through AppendToken.
// Evaluate does not substitute by itself, so script variables have to be put in beforehand.
bool IsWordChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

// Appends the value of `token` when it names a variable, the token itself otherwise.
void AppendToken(const QString& token, const QHash<QString, QString>& variables, QString& out)
{
    const auto found = variables.constFind(token);
    out += found == variables.constEnd() ? token : found.value();
}
} // namespace

XWindowTypeScriptBase::XWindowTypeScriptBase(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex)
    : tool_(tool), lineNumber_(lineNumber), statementIndex_(statementIndex)
{
}

XWindowTypeScriptBase::~XWindowTypeScriptBase() = default;

// A node that does not override this stops the run, and does so without a message.
bool XWindowTypeScriptBase::BeginExecute(qav::entity::doorwindow::XWindowTypeEntity*,
                                         qav::entity::doorwindow::XPolylineEntity*, QHash<QString, QString>&, XInfo&)
{
    return false;
}

QString XWindowTypeScriptBase::SubstituteVariables(const QString& text, const QHash<QString, QString>& variables)
{
    if (variables.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    const int n = text.size();
    int i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (IsWordChar(c)) {
            int end = i + 1;
            // Taking the longest run means a variable matches whole names only: `i` is not
            // replaced inside "width".
            while (end < n && IsWordChar(text.at(end)))
                ++end;
            AppendToken(text.mid(i, end - i), variables, out);
            i = end;
            continue;
        }
        if (c == QLatin1Char('[')) {
            int end = i + 1;
            while (end < n && IsWordChar(text.at(end)))
                ++end;
            // With i = 2 and [i] = 5, "i*[i]" becomes "2*5". Without an entry for "[i]" the token
            // stays as written, even if `i` is a variable.
            if (end < n && text.at(end) == QLatin1Char(']')) {
                AppendToken(text.mid(i, end + 1 - i), variables, out);
                i = end + 1;
                continue;
            }
        }
        // An opening bracket that starts no such token is copied alone and scanning goes on behind
        // it, so "[i+1]" with i = 2 becomes "[2+1]".
        out += c;
        ++i;
    }
    return out;
}

bool XWindowTypeScriptBase::Evaluate(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                                     const QString& expression, QVariant& result, XInfo& info)
{
    // An empty expression is answered before `windowType` is used; any other needs it to be
    // non-null.
    if (expression.isEmpty()) {
        result = 0;
        return true;
    }
    return XInversePolishTool::BeginResult(expression, windowType->GetFormulaParamHash(),
                                           windowType->GetSubList(false, false), result, info);
}

QString XWindowTypeScriptBase::PositionPart(int lineNumber)
{
    return XLanguage::Tr(10359).arg(lineNumber);
}

QString XWindowTypeScriptBase::ScriptPart(const QString& statementText)
{
    return QStringLiteral(",") + XLanguage::Tr(1251) + QStringLiteral(":") + statementText;
}

void XWindowTypeScriptBase::AppendPlace(XInfo& info) const
{
    // Position comes before script, because the script part begins with a comma and continues the
    // sentence.
    info.Append(PositionPart());
    info.Append(ScriptPart());
}

} // namespace qav::core
