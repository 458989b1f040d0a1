// The "else" block of a script conditional.
#pragma once
#include "api_cpp/tool/x_window_type_script_branch.h"

namespace qav::core {

// Held by its if node (which is its parent), not by any branch's children; runs as a branch.
class QAV_CORE_API XWindowTypeScriptElse : public XWindowTypeScriptBranch
{
    Q_OBJECT

public:
    XWindowTypeScriptElse(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex);
    ~XWindowTypeScriptElse() override;
};

} // namespace qav::core
