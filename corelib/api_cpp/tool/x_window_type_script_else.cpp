// The "else" block of a script conditional.
#include "api_cpp/tool/x_window_type_script_else.h"

namespace qav::core {

XWindowTypeScriptElse::XWindowTypeScriptElse(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex)
    : XWindowTypeScriptBranch(tool, lineNumber, statementIndex)
{
}

XWindowTypeScriptElse::~XWindowTypeScriptElse() = default;

} // namespace qav::core
