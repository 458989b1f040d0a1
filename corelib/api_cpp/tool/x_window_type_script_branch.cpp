// A statement node with a body of statements: the root of a script and the base of every block.
#include "api_cpp/tool/x_window_type_script_branch.h"
#include "api_cpp/tool/x_window_type_script_tool.h"

namespace qav::core {

// Runs a list of statements in order and charges each one to the run's execution limit before it
// starts. BeginExecute hands the same window type, region, variable table and info to every child
// through RunChild, so a child sees what earlier siblings left there. The first false ends the
// body and goes up to the caller; an empty body succeeds.
XWindowTypeScriptBranch::XWindowTypeScriptBranch(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex)
    : XWindowTypeScriptBase(tool, lineNumber, statementIndex)
{
}

XWindowTypeScriptBranch::~XWindowTypeScriptBranch()
{
    // In order; the tree is at most the parser's bound of open blocks deep.
    for (XWindowTypeScriptBase* child : qAsConst(children_))
        delete child;
}

// The destructor deletes the child, so it must come from new and sit in one branch only.
void XWindowTypeScriptBranch::AppendChild(XWindowTypeScriptBase* child)
{
    child->SetParentNode(this);
    children_.append(child);
}

// Also used by derived blocks for nodes they keep outside children_, so that those count too. The
// limit is checked before the child runs, so a refused statement has had no effect; a child
// without a tool runs uncounted.
bool XWindowTypeScriptBranch::RunChild(XWindowTypeScriptBase* child,
                                       qav::entity::doorwindow::XWindowTypeEntity* windowType,
                                       qav::entity::doorwindow::XPolylineEntity* region,
                                       QHash<QString, QString>& variables, XInfo& info)
{
    XWindowTypeScriptTool* tool = child->GetScriptTool();
    if (tool && !tool->CountExecution()) {
        info.Append(QStringLiteral("脚本执行的语句数超过%1条，已停止执行").arg(tool->GetExecutionLimit()));
        info.Append(PositionPart(child->GetLineNumber()));
        info.Append(ScriptPart(child->GetStatementText()));
        info.SetError();
        return false;
    }
    return child->BeginExecute(windowType, region, variables, info);
}

bool XWindowTypeScriptBranch::BeginExecute(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                                           qav::entity::doorwindow::XPolylineEntity* region,
                                           QHash<QString, QString>& variables, XInfo& info)
{
    bool result = true;
    for (XWindowTypeScriptBase* child : qAsConst(children_)) {
        result = RunChild(child, windowType, region, variables, info);
        if (!result)
            break;
    }
    return result;
}

} // namespace qav::core
