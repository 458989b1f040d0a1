// A statement node without a body: the base of set, cf, create and output.
#include "api_cpp/tool/x_window_type_script_leaf.h"

namespace qav::core {

XWindowTypeScriptLeaf::XWindowTypeScriptLeaf(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex)
    : XWindowTypeScriptBase(tool, lineNumber, statementIndex)
{
}

XWindowTypeScriptLeaf::~XWindowTypeScriptLeaf() = default;

} // namespace qav::core
