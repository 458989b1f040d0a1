// The "if" statement of a script, and each "elseIf" that continues it.
#include "api_cpp/tool/x_window_type_script_if.h"
#include "api_cpp/tool/x_window_type_script_else.h"

namespace qav::core {

// Chooses at most one block of a conditional and runs it. BeginExecute tests its own condition and
// then those of the elseIf nodes in order, stops at the first that gives 1, and falls back to the
// else node or to plain success. A condition that cannot be evaluated fails the statement instead
// of passing on to the next block.
XWindowTypeScriptIf::XWindowTypeScriptIf(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex)
    : XWindowTypeScriptBranch(tool, lineNumber, statementIndex)
{
}

// These nodes are not among the branch's children, so the base destructor does not reach them.
XWindowTypeScriptIf::~XWindowTypeScriptIf()
{
    delete else_;
    qDeleteAll(elseIfs_);
}

void XWindowTypeScriptIf::AppendElseIf(XWindowTypeScriptIf* node)
{
    node->SetParentNode(this);
    elseIfs_.append(node);
}

void XWindowTypeScriptIf::SetElseNode(XWindowTypeScriptElse* node)
{
    // Without this check, setting the same node again would delete it and then keep the dangling
    // pointer.
    if (node == else_)
        return;
    delete else_;
    else_ = node;
    if (node)
        node->SetParentNode(this);
}

// The return value says whether the condition could be evaluated; its result goes to outcome.
bool XWindowTypeScriptIf::Test(qav::entity::doorwindow::XWindowTypeEntity* windowType, const QString& condition,
                               const QHash<QString, QString>& variables, int& outcome, XInfo& info) const
{
    QVariant result;
    if (!Evaluate(windowType, SubstituteVariables(condition, variables), result, info)) {
        AppendPlace(info);
        info.SetError();
        return false;
    }
    bool isInteger = false;
    outcome = result.toInt(&isInteger);
    if (!isInteger) {
        info.Append(QStringLiteral("需要逻辑运算结果，当前运算结果：") + result.toString());
        AppendPlace(info);
        info.SetError();
        return false;
    }
    return true;
}

bool XWindowTypeScriptIf::BeginExecute(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                                       qav::entity::doorwindow::XPolylineEntity* region,
                                       QHash<QString, QString>& variables, XInfo& info)
{
    for (int k = 0; k <= elseIfs_.size(); ++k) {
        int outcome = 0;
        if (!Test(windowType, k == 0 ? condition_ : elseIfs_.at(k - 1)->GetCondition(), variables, outcome, info))
            return false;
        // Only 1 selects a block; 0, 2 or -1 all move on.
        if (outcome != 1)
            continue;
        if (k == 0)
            return XWindowTypeScriptBranch::BeginExecute(windowType, region, variables, info);
        // Goes through the node's own BeginExecute, which tests the condition again before its
        // body, and counts as one statement against the limit.
        return RunChild(elseIfs_.at(k - 1), windowType, region, variables, info);
    }
    return else_ ? RunChild(else_, windowType, region, variables, info) : true;
}

} // namespace qav::core
