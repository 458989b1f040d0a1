// The "cf" statement of a script: adds a script formula to the window type.
#include "api_cpp/tool/x_window_type_script_cf.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"

namespace qav::core {

XWindowTypeScriptCf::XWindowTypeScriptCf(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex)
    : XWindowTypeScriptLeaf(tool, lineNumber, statementIndex)
{
}

XWindowTypeScriptCf::~XWindowTypeScriptCf() = default;

bool XWindowTypeScriptCf::BeginExecute(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                                       qav::entity::doorwindow::XPolylineEntity*, QHash<QString, QString>& variables,
                                       XInfo&)
{
    windowType->AppendFormula(SubstituteVariables(formula_, variables), true, remark_);
    return true;
}

} // namespace qav::core
