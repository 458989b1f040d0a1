// The window-type script language.
#include "api_cpp/tool/x_window_type_script_tool.h"

namespace qav::core {

const QString XWindowTypeScriptTool::XWTST_for = QStringLiteral("for");
const QString XWindowTypeScriptTool::XWTST_endFor = QStringLiteral("endFor");
const QString XWindowTypeScriptTool::XWTST_create = QStringLiteral("create");
const QString XWindowTypeScriptTool::XWTST_switch = QStringLiteral("switch");
const QString XWindowTypeScriptTool::XWTST_endSwitch = QStringLiteral("endSwitch");
const QString XWindowTypeScriptTool::XWTST_case = QStringLiteral("case");
const QString XWindowTypeScriptTool::XWTST_caseBreak = QStringLiteral("caseBreak");
const QString XWindowTypeScriptTool::XWTST_caseDefault = QStringLiteral("caseDefault");
const QString XWindowTypeScriptTool::XWTST_cf = QStringLiteral("cf");
const QString XWindowTypeScriptTool::XWTST_if = QStringLiteral("if");
const QString XWindowTypeScriptTool::XWTST_elseIf = QStringLiteral("elseIf");
const QString XWindowTypeScriptTool::XWTST_else = QStringLiteral("else");
const QString XWindowTypeScriptTool::XWTST_endIf = QStringLiteral("endIf");
const QString XWindowTypeScriptTool::XWTST_output = QStringLiteral("output");
const QString XWindowTypeScriptTool::XWTST_set = QStringLiteral("set");

} // namespace qav::core
