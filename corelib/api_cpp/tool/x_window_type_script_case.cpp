// A "case" or "caseDefault" block of a script switch.
#include "api_cpp/tool/x_window_type_script_case.h"

namespace qav::core {

XWindowTypeScriptCase::XWindowTypeScriptCase(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex)
    : XWindowTypeScriptBranch(tool, lineNumber, statementIndex)
{
}

XWindowTypeScriptCase::~XWindowTypeScriptCase() = default;

} // namespace qav::core
